/*
 * Finds UI objects by slash-separated names and works out where a pointer must press them. Resolve
 * walks from an open panel or the tip down through the children, one name at a time, without
 * asking whether the object is active; PressPoint makes that check and tests what the pointer
 * would really hit. Both report problems by throwing StepFailed.
 */
#include "game/app/UiPath.h"

#include <vector>

#include "engine/panels/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/app/StepFailed.h"
#include "game/screens/UITip.h"

namespace {

// Empty parts are kept, so "a//b" gives "a", "", "b" and an empty path gives one empty part.
// Resolve can therefore reject them and rely on parts[0].
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// A hit on a descendant, such as a label on a button, counts as the object; a null hit does not.
bool IsWithin(const engine::Object* hit, const engine::Object& object) {
  for (const engine::Object* o = hit; o; o = o->parent())
    if (o == &object) return true;
  return false;
}

}  // namespace

engine::Object& UiPath::Resolve(const std::string& path) {
  const std::vector<std::string> parts = Split(path);
  for (const auto& p : parts)
    if (p.empty()) throw StepFailed("\"" + path + "\" has an empty name in it");
  engine::Object* at = nullptr;
  if (UITip* tip = UITip::instance.Get(); tip && (parts[0] == "UITip" || parts[0] == tip->object().name())) {
    at = &tip->object();
  } else {
    engine::panels::PanelManager* panels = engine::panels::PanelManager::Find();
    engine::panels::UIPanel* panel = panels ? panels->Find(parts[0]) : nullptr;
    if (!panel) throw StepFailed("no open panel \"" + parts[0] + "\"");
    at = &panel->object();
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Depth first below the previous element, not the element itself.
    engine::Object* found = nullptr;
    // The first match is final: if two objects share a name and only the second has the next
    // element below it, the path still fails.
    for (const auto& child : at->children())
      if ((found = child->FindDeep(parts[i]))) break;
    if (!found) {
      std::string where = parts[0];
      for (std::size_t j = 1; j < i; ++j) where += "/" + parts[j];
      throw StepFailed("no object \"" + parts[i] + "\" below \"" + where + "\"");
    }
    at = found;
  }
  return *at;
}

engine::Vec2 UiPath::PressPoint(engine::Object& object, const std::string& path) {
  if (!object.activeInHierarchy()) throw StepFailed("\"" + path + "\" is not active");
  auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) throw StepFailed("\"" + path + "\" is no UI object (it has no rectangle)");
  engine::ui::UiService& ui = engine::ui::UiService::Get();
  const engine::Vec2 centre = rect->WorldRect().center();
  engine::Object* hit = ui.Raycast(centre);
  if (!IsWithin(hit, object)) {
    throw StepFailed("the pointer at the centre of \"" + path + "\" hits " +
                     (hit ? "\"" + hit->name() + "\" instead" : std::string("nothing that takes pointers")));
  }
  // The rectangle's y grows upward and input pixels count from the top, so y is flipped: 700 on a
  // screen 720 high becomes 20.
  return engine::Vec2(centre.x, ui.ScreenSize().y - centre.y);
}
