/*
 * Keeps one entry per open panel, pairing a weak handle to the panel with the callback that gives
 * its template back. Opening reuses a live entry or builds one through the template loader;
 * closing runs the panel's callbacks, drops the entry and then releases the template. Panel
 * callbacks may hide, close or destroy panels, so the code checks its handles and the closing and
 * hiding flags again after calling them.
 */
#include "engine/panels/PanelManager.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/serial/Document.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::panels {
namespace {

const char* const kLevelNames[] = {"Common", "PopUp"};

// The run's event log hears every change of a panel: open, show (a hidden one again), hide, close.
void Report(const std::string& name, const char* action) {
  EventLog::Emit("panel", {{"name", name}, {"action", action}});
}

Object& MakeLevel(Object& root, const char* name) {
  Object& level = root.AdoptChild(std::make_unique<Object>(name));
  auto& rt = level.AddComponent<ui::RectTransform>();
  rt.SetAnchors(Vec2(0.0f), Vec2(1.0f));
  rt.SetSizeDelta(Vec2(0.0f));
  return level;
}

}  // namespace

PanelManager::PanelManager() { EnsureRoot(); }

PanelManager::~PanelManager() { ReleaseAll(); }

PanelManager& PanelManager::Get() { return App::Current().Service<PanelManager>(); }

// Gives null when no app is current, so it can be called outside an app's lifetime.
PanelManager* PanelManager::Find() { return App::HasCurrent() ? App::Current().FindService<PanelManager>() : nullptr; }

void PanelManager::EnsureRoot() {
  if (root_ && levels_[0] && levels_[1]) return;
  App& app = App::Current();
  Object& root = app.CreateObject("UIRoot");
  app.MarkPersistent(root);
  root.AddComponent<ui::Canvas>();
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = Vec2(1920.0f, 1080.0f);
  scaler.matchWidthOrHeight = 1.0f;
  root_.Reset(&root);
  // Pop-ups come later among the root's children, so they draw over (and take pointers
  // before) every common panel.
  for (int i = 0; i < 2; ++i) levels_[i].Reset(&MakeLevel(root, kLevelNames[i]));
}

Object& PanelManager::root() {
  EnsureRoot();
  return *root_;
}

ui::Canvas& PanelManager::canvas() { return *root().GetComponent<ui::Canvas>(); }

ui::CanvasScaler& PanelManager::scaler() { return *root().GetComponent<ui::CanvasScaler>(); }

Object& PanelManager::levelRoot(PanelLevel level) {
  EnsureRoot();
  return *levels_[level == PanelLevel::PopUp ? 1 : 0];
}

// Drops entries whose panel is gone. The handle is the only sign of that, as the manager gets no
// notice when something else destroys a panel.
void PanelManager::Prune() {
  std::erase_if(entries_, [](const Entry& e) {
    if (e.panel) return false;
    // Destroyed by someone else (its scene, say): still give its template back.
    if (e.release) e.release();
    return true;
  });
}

// A closing panel counts as absent even while its entry or object still exists, so opening the
// same name from its OnClose makes a new instance.
UIPanel* PanelManager::Find(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name)
      if (UIPanel* p = e.panel.Get(); p && !p->closing_) return p;
  return nullptr;
}

std::vector<UIPanel*> PanelManager::OpenPanels() const {
  std::vector<UIPanel*> out;
  for (const Entry& e : entries_)
    if (UIPanel* p = e.panel.Get(); p && !p->closing_) out.push_back(p);
  return out;
}

// Shared by first openings and reopenings. The data is stored first so that data() is already
// right inside OnOpen. If OnOpen or the activation closes or destroys the panel, the remaining
// steps are skipped and OnShow isn't called.
void PanelManager::Show(UIPanel& panel, const std::shared_ptr<UIPanelData>& data) {
  Handle<UIPanel> alive(&panel);
  panel.data_ = data;
  panel.OnOpen(data);
  if (!alive || panel.closing_) return;
  panel.object().SetActive(true);
  if (!alive || panel.closing_) return;
  panel.OnShow();
}

UIPanel& PanelManager::Open(const std::string& name, PanelLevel level, std::shared_ptr<UIPanelData> data) {
  Prune();
  if (UIPanel* existing = Find(name)) {
    const bool wasHidden = !existing->object().activeSelf();
    Handle<UIPanel> alive(existing);
    Show(*existing, data);
    // Reopening a panel that was already visible runs OnOpen and OnShow again but logs nothing.
    if (wasHidden && alive && existing->object().activeSelf()) Report(name, "show");
    return *existing;
  }
  if (!loader_) throw PanelError("panel '" + name + "': no template loader is set");
  PanelTemplate tmpl = loader_(name);
  // A loader may return a release callback without a tree, so it is run before the throw.
  if (!tmpl.tree) {
    if (tmpl.release) tmpl.release();
    throw PanelError("panel '" + name + "': its template could not be loaded");
  }
  UIPanel* panel = nullptr;
  // The component's registered name must equal `name`, so a panel registered under another name
  // doesn't count. If several match, the last one wins.
  for (const auto& c : tmpl.tree->components())
    if (auto* p = dynamic_cast<UIPanel*>(c.get())) {
      const ComponentTypeInfo* info = ComponentRegistry::Get().Find(*p);
      if (info && info->name == name) panel = p;
    }
  if (!panel) {
    if (tmpl.release) tmpl.release();
    throw PanelError("panel '" + name + "': the template's root has no '" + name + "' panel");
  }
  panel->panelName_ = name;
  panel->level_ = level;
  Handle<UIPanel> alive(panel);
  // Recorded before the tree is placed, so that Find and Close already work for this panel from
  // code run during placement or OnInit. From here on the entry owns the release callback.
  entries_.push_back(Entry{name, alive, std::move(tmpl.release)});
  PlaceTree(std::move(tmpl.tree), &levelRoot(level).transform());
  panel->OnInit(data);
  // No cleanup is needed before this throw: Close has already removed the entry, or the next Prune
  // will, running its release.
  if (!alive || panel->closing_) throw PanelError("panel '" + name + "': it closed while it was being made");
  Show(*panel, data);
  if (alive) Report(name, "open");
  return *panel;
}

void PanelManager::Hide(UIPanel& panel) {
  if (panel.closing_ || panel.hiding_ || !panel.object().activeSelf()) return;
  Handle<UIPanel> alive(&panel);
  // Stops a nested Hide from OnHide, and tells Close not to call OnHide a second time.
  panel.hiding_ = true;
  panel.OnHide();
  if (!alive) return;
  panel.hiding_ = false;
  panel.object().SetActive(false);
  Report(panel.panelName(), "hide");
}

void PanelManager::Close(UIPanel& panel) {
  if (panel.closing_) return;
  Handle<UIPanel> alive(&panel);
  // Set before any callback, so a Close made from OnHide or OnClose returns at once.
  panel.closing_ = true;
  // Closing hides first (unless the panel is being hidden already and closes from OnHide).
  const std::string name = panel.panelName();
  if (panel.object().activeSelf() && !panel.hiding_) {
    panel.OnHide();
    if (alive) panel.object().SetActive(false);
    Report(name, "hide");
  }
  if (alive) panel.OnClose();
  // Moved out of the entry so that it can run after the entry is erased and the object's
  // destruction is requested. If a callback destroyed the panel, its handle is null and no longer
  // matches, so the first entry with a dead handle is taken instead; Prune at the end handles any
  // others.
  std::function<void()> release;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->panel.Get() == &panel || !it->panel) {
      if (it->panel.Get() != &panel && alive) continue;
      release = std::move(it->release);
      entries_.erase(it);
      break;
    }
  if (alive) App::Current().Destroy(panel.object());
  if (release) release();
  Report(name, "close");
  Prune();
}

void PanelManager::CloseAll() {
  // Works on a copy of the handles, because Close erases entries and callbacks may change the
  // list. Panels destroyed on the way read as null and are skipped; ones opened by a callback
  // aren't in the copy and stay open.
  std::vector<Handle<UIPanel>> open;
  for (const Entry& e : entries_) open.push_back(e.panel);
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (UIPanel* p = it->Get()) Close(*p);
  Prune();
}

// Gives templates back without closing panels, so no OnHide or OnClose runs. The list ends up
// empty, which makes the destructor's call after OnAppEnding do nothing.
void PanelManager::ReleaseAll() {
  for (Entry& e : entries_)
    if (e.release) {
      e.release();
      e.release = nullptr;
    }
  entries_.clear();
}

void PanelManager::OnAppEnding() {
  // Templates go back while every service still exists; the panels go with the scenes.
  ReleaseAll();
}

}  // namespace engine::panels
