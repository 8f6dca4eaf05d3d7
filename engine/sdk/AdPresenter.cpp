/*
 * Builds the ad banner and the full-screen ad card from plain UI objects and takes them down
 * again. Each hangs from its own persistent canvas root and is held through a handle, so an object
 * that has died reads as not shown. Showing a card first hides the previous one, and its kind and
 * placement are recorded once the new card is built. Close and finish are only reported through
 * callbacks; the card stays up until HideCard runs.
 */
#include "engine/sdk/AdPresenter.h"

#include <cmath>
#include <utility>

#include "engine/core/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {

constexpr int kBannerSortOrder = 3000;  // above the panels and the tip banner
// One above the banner, so an open card covers the strip.
constexpr int kCardSortOrder = 3001;

Object& Root(const std::string& name, int sortOrder) {
  App& app = App::Current();
  Object& root = app.CreateObject(name);
  app.MarkPersistent(root);
  root.AddComponent<ui::Canvas>().sortOrder = sortOrder;
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1280.0f, 720.0f};
  scaler.matchWidthOrHeight = 1.0f;
  return root;
}

// Where the two anchors differ on an axis, `size` is added to the parent's length instead of being
// the length itself, which is why some callers pass negative values.
ui::RectTransform& Child(Object& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                         Vec2 position, Vec2 size) {
  Object& child = App::Current().CreateObject(name);
  child.transform().SetParent(&parent.transform(), false);
  auto& rt = child.AddComponent<ui::RectTransform>();
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

ui::Image& Fill(Object& object, render::Color color, bool blocksPointer) {
  auto& image = object.AddComponent<ui::Image>();
  image.color = color;
  image.raycastTarget = blocksPointer;
  return image;
}

ui::Text& Label(Object& object, const std::string& text, float size, render::Color color) {
  auto& label = object.AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = ui::HorizontalAlign::Center;
  label.verticalAlignment = ui::VerticalAlign::Middle;
  // Text lets touches through, so a tap on a caption reaches the filled shape under it.
  label.raycastTarget = false;
  return label;
}

// Counts the video down and shows the seconds left.
class VideoCountdown : public Component {
 public:
  float secondsLeft = 0.0f;
  Handle<ui::Text> label;
  std::function<void()> onFinish;

  void Update() override {
    // An empty onFinish means done or never armed; without a callback the seconds stay as they
    // were set.
    if (!onFinish) return;
    secondsLeft -= App::Current().time().unscaledDeltaTime;
    if (secondsLeft <= 0.0f) {
      secondsLeft = 0.0f;
      // Moved out before the call, because the callback may hide the card that carries this
      // component. The member is then cleared explicitly, as a moved-from std::function has no
      // specified content.
      auto finish = std::move(onFinish);
      onFinish = nullptr;
      finish();
      return;
    }
    // Rounded up, so 2.1 seconds left reads as 3 and the text never shows 0 while time remains.
    if (ui::Text* t = label.Get())
      t->text = "看完 " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " 秒后获得奖励";
  }
};

}  // namespace

bool AdPresenter::BannerShown() const { return banner_.Alive(); }

void AdPresenter::ShowBanner() {
  if (banner_.Alive()) return;
  Object& root = Root("[AdBanner]", kBannerSortOrder);
  auto& strip = Child(root, "BannerStrip", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {320.0f, 50.0f});
  Fill(strip.object(), {0.98f, 0.76f, 0.18f, 1.0f}, true);
  // The tag covers x 4 to 38 of the strip and is 50 - 16 = 34 high, a square. The text is 320 - 48
  // = 272 wide and sits 20 right of centre, so it runs from 44 to 316 and clears the tag.
  auto& tag = Child(strip.object(), "AdTag", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {34.0f, -16.0f});
  Fill(tag.object(), {0.2f, 0.2f, 0.22f, 1.0f}, false);
  auto& tagText = Child(tag.object(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Label(tagText.object(), "广告", 13.0f, {1, 1, 1, 1});
  auto& text = Child(strip.object(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {20.0f, 0.0f}, {-48.0f, 0.0f});
  Label(text.object(), "驾校预约 · 就近练车", 18.0f, {0.15f, 0.12f, 0.05f, 1.0f});
  banner_.Reset(&root);
}

void AdPresenter::HideBanner() {
  if (Object* b = banner_.Get()) App::Current().Destroy(*b);
  banner_.Reset();
}

// kind_ counts only while the card object lives; if the card went away by another route, the
// leftover value is masked here.
AdPresenter::Card AdPresenter::CardKind() const { return card_.Alive() ? kind_ : Card::None; }

Object& AdPresenter::MakeCard(const std::string& title, const std::string& body, std::function<void()> onClose) {
  Object& root = Root("[AdCard]", kCardSortOrder);
  // The backdrop takes every touch, as a full-screen ad does.
  auto& backdrop = Child(root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(backdrop.object(), {0.03f, 0.04f, 0.06f, 0.97f}, true);
  auto& card = Child(backdrop.object(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760.0f, 440.0f});
  Fill(card.object(), {0.16f, 0.38f, 0.62f, 1.0f}, true);
  auto& titleRt = Child(card.object(), "Title", {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -40.0f}, {-80.0f, 70.0f});
  Label(titleRt.object(), title, 44.0f, {1, 1, 1, 1});
  auto& bodyRt = Child(card.object(), "Body", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10.0f}, {-100.0f, 120.0f});
  Label(bodyRt.object(), body, 28.0f, {0.9f, 0.95f, 1.0f, 1.0f});
  auto& close = Child(card.object(), "CloseBtn", {1, 1}, {1, 1}, {1, 1}, {-16.0f, -16.0f}, {110.0f, 52.0f});
  Fill(close.object(), {0.08f, 0.1f, 0.14f, 0.9f}, true);
  auto& closeText = Child(close.object(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Label(closeText.object(), "关闭", 26.0f, {1, 1, 1, 1});
  // The tap is only passed on. The check allows a card without a callback, since calling an empty
  // std::function throws.
  close.object().AddComponent<ui::Button>().onClick.AddListener(
      [onClose = std::move(onClose)] { if (onClose) onClose(); });
  card_.Reset(&root);
  return root;
}

void AdPresenter::ShowInterstitial(const std::string& placementId, std::function<void()> onClose) {
  HideCard();
  MakeCard("精选推荐", "考前冲刺题库 · 科目一到科目四全覆盖", std::move(onClose));
  kind_ = Card::Interstitial;
  placement_ = placementId;
}

void AdPresenter::ShowVideo(const std::string& placementId, float seconds, std::function<void()> onClose,
                            std::function<void()> onFinish) {
  HideCard();
  Object& root = MakeCard("激励视频", "新车试驾 · 到店有礼", std::move(onClose));
  // MakeCard returns the canvas root, so the panel is found by the name given there; renaming it
  // in MakeCard breaks this lookup.
  Object* card = root.FindDeep("Card");
  auto& countdownRt = Child(*card, "Countdown", {0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 40.0f}, {-80.0f, 60.0f});
  auto& label = Label(countdownRt.object(), "", 30.0f, {1.0f, 0.9f, 0.4f, 1.0f});
  auto& countdown = root.AddComponent<VideoCountdown>();
  countdown.secondsLeft = seconds;
  countdown.label.Reset(&label);
  countdown.onFinish = std::move(onFinish);
  // Update rewrites the text only when it next runs, so the first value is set here.
  label.text = "看完 " + std::to_string(static_cast<int>(std::ceil(seconds))) + " 秒后获得奖励";
  kind_ = Card::Video;
  placement_ = placementId;
}

float AdPresenter::VideoSecondsLeft() const {
  if (CardKind() != Card::Video) return 0.0f;
  const auto* countdown = card_.Get()->GetComponent<VideoCountdown>();
  return countdown ? countdown->secondsLeft : 0.0f;
}

void AdPresenter::HideCard() {
  if (Object* c = card_.Get()) App::Current().Destroy(*c);
  card_.Reset();
  kind_ = Card::None;
  placement_.clear();
}

void AdPresenter::Reset() {
  // Destroying needs a current App; without one the handles and state are simply dropped below.
  if (App::HasCurrent()) {
    HideBanner();
    HideCard();
  }
  banner_.Reset();
  card_.Reset();
  kind_ = Card::None;
  placement_.clear();
}

}  // namespace engine::sdk
