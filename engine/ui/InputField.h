#pragma once
// A one-line text field. A press selects it and it takes the frame's typed text (the input
// layer's UTF-8 text), Backspace removes the last character and Return (or a press elsewhere)
// ends the edit. The content type filters what may be typed (a number field takes digits and
// a leading minus sign) and the character limit caps the length in characters.
// `onValueChanged` fires only when the text really changes; `onEndEdit` when editing ends.
#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEnumCodec.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
inline std::span<const std::string_view> UiEnumNames(ContentType) {
  static constexpr std::string_view names[] = {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric"};
  return names;
}

}  // namespace engine::ui

UI_NAMED_ENUM_CODEC(engine::ui::ContentType)

namespace engine::ui {

// The field takes its own clicks, so a click that focuses it never reaches a clickable parent.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  Handle<Text> textComponent;  // shows the text
  Handle<Graphic> placeholder; // shown while the text is empty
  int characterLimit = 0;      // characters (code points); 0: no limit
  ContentType contentType = ContentType::Standard;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const char* TypeName() const override { return "InputField"; }
  static void Reflect(TypeBuilder<InputField>& t);

  const std::string& text() const { return text_; }
  // Sets the text, filtered by the content type and cut to the limit.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }

  // Typing into the field: what the content type and limit let through of `utf8`.
  void AppendTyped(const std::string& utf8);
  void Backspace();
  // Starts or ends editing (ending raises onEndEdit).
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& /*eventData*/) override {}
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected(const Input& input) override;

  // Filters `utf8` as typing at the end of `current` would (exposed for tests and callers
  // that validate pasted text).
  static std::string Filter(const std::string& current, const std::string& utf8, ContentType type, int limit);

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Change(std::string next, bool notify);
  void Show();

  std::string text_;
  bool focused_ = false;
  bool caretOn_ = false;
};

}  // namespace engine::ui
