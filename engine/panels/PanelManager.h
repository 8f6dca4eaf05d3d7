#pragma once
// Opens, hides and closes the game's panels. One instance per panel type, made from the
// template named after the panel's registered class name and placed under the UI root at the
// common or the pop-up level (pop-ups above). The UI root, with its canvas and scaler, is a
// persistent object: it and the open panels survive scene loads.
//
//   Open<T>     makes the panel on first use (OnInit), then every time: OnOpen, activate, OnShow.
//               An open panel, hidden or shown, is reused; it keeps its level.
//   Hide        OnHide and deactivate (a hidden panel is not hidden again).
//   Close       hide first, OnClose, forget the panel, destroy its object at the end of the
//               frame and release its template. The next Open makes a new one.
//   CloseAll    closes every open panel, newest first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/panels/PanelError.h"
#include "engine/panels/PanelTemplate.h"
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {
class Canvas;
class CanvasScaler;
}  // namespace engine::ui

namespace engine::panels {

class PanelManager : public AppService {
 public:
  PanelManager();
  ~PanelManager() override;
  static PanelManager& Get();
  static PanelManager* Find();

  void SetTemplateLoader(PanelTemplateLoader loader) { loader_ = std::move(loader); }
  const PanelTemplateLoader& templateLoader() const { return loader_; }

  // The UI root and its parts (made again if something destroyed them).
  Object& root();
  ui::Canvas& canvas();
  ui::CanvasScaler& scaler();
  Object& levelRoot(PanelLevel level);

  // Opens the panel of type T (registered under its class name). Throws PanelError when the
  // type is not registered, no template loads, or the template's root has no T.
  template <class T>
  T& Open(PanelLevel level = PanelLevel::Common, std::shared_ptr<UIPanelData> data = nullptr) {
    UIPanel& panel = Open(NameOf<T>(), level, std::move(data));
    if (T* t = dynamic_cast<T*>(&panel)) return *t;
    const std::string name = panel.panelName();
    Close(panel);
    throw PanelError("panel '" + name + "': the template's panel is of another class");
  }
  UIPanel& Open(const std::string& name, PanelLevel level = PanelLevel::Common, std::shared_ptr<UIPanelData> data = nullptr);

  // The open panel (shown or hidden) of type T or of that name, or null.
  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(Find(NameOf<T>()));
  }
  UIPanel* Find(const std::string& name) const;
  template <class T>
  bool IsShown() const {
    const T* t = Get<T>();
    return t && t->isShown();
  }

  template <class T>
  void Hide() {
    if (T* t = Get<T>()) Hide(*t);
  }
  void Hide(UIPanel& panel);
  template <class T>
  void Close() {
    if (T* t = Get<T>()) Close(*t);
  }
  void Close(UIPanel& panel);
  void CloseAll();

  // Open panels in the order they were made.
  std::vector<UIPanel*> OpenPanels() const;

  void OnAppEnding() override;

  template <class T>
  static std::string NameOf() {
    const ComponentTypeInfo* info = ComponentRegistry::Get().Find(typeid(T));
    if (!info) throw PanelError(std::string("panel class ") + typeid(T).name() + " is not registered");
    return info->name;
  }

 private:
  struct Entry {
    std::string name;
    Handle<UIPanel> panel;
    std::function<void()> release;
  };
  void EnsureRoot();
  void Show(UIPanel& panel, const std::shared_ptr<UIPanelData>& data);
  void Prune();
  void ReleaseAll();

  PanelTemplateLoader loader_;
  Handle<Object> root_;
  Handle<Object> levels_[2];
  std::vector<Entry> entries_;
};

}  // namespace engine::panels
