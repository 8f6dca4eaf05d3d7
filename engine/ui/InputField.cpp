/*
 * Stores the field's text as UTF-8 but filters, counts and deletes by code point. Setters and
 * typing go through Filter, then Change stores the result, refreshes the display and raises the
 * event if asked. Gaining focus switches the UI service's text input on and losing it switches it
 * off; in between, OnUpdateSelected takes text and keys and Update blinks the caret.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/render/text/Utf8.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/UiService.h"

namespace engine::ui {
namespace {

constexpr double kCaretBlinkSeconds = 0.5;

// Encodes one code point in one to four bytes: U+00E9 takes the second branch and gives 0xC3 (0xC0
// | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

void InputField::Reflect(TypeBuilder<InputField>& t) {
  ReflectSelectable(t);
  t.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("text", &InputField::text_);
}

// `have` starts as the current text and grows with each accepted character, so the limit and the
// position rules see the text as it would then stand; only the accepted additions are returned.
// With "1." present, typing "2.5" into a decimal field returns "25", since the second point is
// refused.
std::string InputField::Filter(const std::string& current, const std::string& utf8, ContentType type, int limit) {
  std::vector<char32_t> have = render::DecodeUtf8(current);
  std::string out;
  for (char32_t c : render::DecodeUtf8(utf8)) {
    // Refused characters do not count towards the limit; zero or a negative limit means none.
    if (limit > 0 && static_cast<int>(have.size()) >= limit) break;
    bool ok = true;
    switch (type) {
      case ContentType::Standard:
        // Drops control characters, line breaks and tabs among them, as well as DEL and the
        // decoder's replacement character.
        ok = c >= 0x20 && c != 0x7F && c != render::kReplacementCharacter;
        break;
      case ContentType::IntegerNumber:
        ok = IsDigit(c) || (c == U'-' && have.empty());
        break;
      case ContentType::DecimalNumber:
        ok = IsDigit(c) || (c == U'-' && have.empty()) ||
             (c == U'.' && std::find(have.begin(), have.end(), U'.') == have.end());
        break;
      case ContentType::Alphanumeric:
        ok = IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        break;
    }
    if (!ok) continue;
    have.push_back(c);
    AppendUtf8(out, c);
  }
  return out;
}

// Assigns the text directly instead of through Change, so starting up raises no onValueChanged.
void InputField::Awake() {
  Selectable::Awake();
  // Authored text obeys the field's own rules too.
  text_ = Filter("", text_, contentType, characterLimit);
  Show();
}

void InputField::Change(std::string next, bool notify) {
  if (next == text_) return;
  text_ = std::move(next);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Change(Filter("", text, contentType, characterLimit), true); }
void InputField::SetTextWithoutNotify(const std::string& text) {
  Change(Filter("", text, contentType, characterLimit), false);
}

void InputField::AppendTyped(const std::string& utf8) {
  const std::string add = Filter(text_, utf8, contentType, characterLimit);
  if (!add.empty()) Change(text_ + add, true);
}

// Removes a whole code point, not a byte, so a multi-byte character never leaves a broken sequence
// behind.
void InputField::Backspace() {
  std::vector<char32_t> cps = render::DecodeUtf8(text_);
  if (cps.empty()) return;
  cps.pop_back();
  std::string next;
  for (char32_t c : cps) AppendUtf8(next, c);
  Change(std::move(next), true);
}

void InputField::ActivateInputField() {
  // A press can arrive both through OnPointerDown and OnSelect; whichever comes second finds the
  // field focused and does nothing.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  UiService::Get().SetTextInputActive(true);
  Show();
}

void InputField::DeactivateInputField() {
  // Keeps onEndEdit to one call per edit, even if a deselection follows the Return key.
  if (!focused_) return;
  focused_ = false;
  caretOn_ = false;
  if (UiService* ui = UiService::Find()) ui->SetTextInputActive(false);
  Show();
  // Raised last, so a handler sees the field already unfocused and its caret gone.
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnUpdateSelected(const Input& input) {
  if (!focused_) return;
  // Text comes before the keys, so characters typed in the same frame as Return are still part of
  // the finished edit.
  if (!input.Text().empty()) AppendTyped(input.Text());
  if (input.KeyPressed(Key::Backspace)) Backspace();
  if (input.KeyPressed(Key::Return) || input.KeyPressed(Key::Escape)) {
    DeactivateInputField();
    if (UiService* ui = UiService::Find()) ui->eventSystem().SetSelected(nullptr);
  }
}

void InputField::OnDisable() {
  // Leaving the screen drops the focus quietly.
  if (focused_) {
    // Repeats the steps of DeactivateInputField except for onEndEdit, which is not raised here.
    focused_ = false;
    caretOn_ = false;
    if (UiService* ui = UiService::Find()) ui->SetTextInputActive(false);
    Show();
  }
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  // The caret shows in the first half of each second: at 3.2 s the remainder 0.2 is below 0.5
  // (on), at 3.7 s it is not (off). Unscaled time keeps it blinking when game time is slowed or
  // paused.
  const bool on = std::fmod(App::Current().time().unscaledTime, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (on != caretOn_) {
    caretOn_ = on;
    Show();
  }
}

// The caret is added only to the displayed copy, so `text_` and the events never contain it.
void InputField::Show() {
  if (Text* t = textComponent.Get()) t->text = focused_ && caretOn_ ? text_ + "|" : text_;
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC_DEFINITION(engine::ui::ContentType)
