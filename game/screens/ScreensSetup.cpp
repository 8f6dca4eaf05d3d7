/*
 * Install hands three callbacks to the panel manager, the UI service and the render service, which
 * call them later whenever they need a template or a sprite. UI sprites pass through SheetCache,
 * which converts an atlas on first use; mesh pictures take the atlas pixels directly.
 * CreateTipOverlay stands apart and builds one object tree from a document on disk.
 */
#include "game/screens/ScreensSetup.h"

#include <unordered_map>

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/graphics/RenderService.h"
#include "engine/panels/PanelManager.h"
#include "engine/serial/Document.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiService.h"
#include "game/assets/ResLoader.h"
#include "game/assets/SpriteTool.h"

namespace {
// The UI draws sheets of its own kind; each atlas of the package is turned into one once.
class SheetCache : public engine::AppService {
 public:
  engine::ui::SpritePtr Get(const std::string& atlasName, const std::string& spriteName) {
    auto sprite = SpriteTool::GetSprite(spriteName, atlasName);
    if (!sprite || !sprite->atlas) return nullptr;
    const auto& atlas = *sprite->atlas;
    // The lookup inserts an empty slot for a new atlas name, filled just below through the
    // reference. Later sprites of that atlas share the sheet and skip the pixel copy.
    auto& sheet = sheets_[atlasName];
    if (!sheet) {
      std::vector<std::uint8_t> rgba(atlas.Pixels().begin(), atlas.Pixels().end());
      sheet = engine::ui::SpriteSheet::FromPixels(atlasName, atlas.Width(), atlas.Height(), std::move(rgba));
    }
    const auto& r = sprite->rect;
    return std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{sheet, spriteName, {r.x, r.y, r.width, r.height}});
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<engine::ui::SpriteSheet>> sheets_;
};
}  // namespace

void ScreensSetup::Install() {
  engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) -> engine::panels::PanelTemplate {
    auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(name);
    if (!handle) return {};
    auto tmpl = handle->Get<engine::assets::ObjectTemplate>();
    if (!tmpl) return {};
    // A template is the built tree plus the function that gives the asset back. `name` is captured
    // by value because the release runs long after this call has returned.
    return {tmpl->Build(engine::assets::AssetRuntime::DefaultResolver(name)), [name] {
              // The release must not create a loader just to use it; with none left there is
              // nothing to do.
              if (ResLoader* loader = ResLoader::InstanceNotAutoCreate()) loader->ReleaseAsset(name);
            }};
  });
  engine::ui::UiService::Get().SetSpriteResolver([](const std::string& atlas, const std::string& sprite) {
    return engine::App::Current().Service<SheetCache>().Get(atlas, sprite);
  });
  // Pictures on the scenes' meshes (the road signs' faces) come from the same atlases.
  engine::RenderService::Get().SetSpriteFinder(
      [](const std::string& atlas, const std::string& sprite, engine::RenderService::SpritePixels& out) {
        // Mind the order: the callbacks receive the atlas first, GetSprite takes the sprite first.
        const auto found = SpriteTool::GetSprite(sprite, atlas);
        if (!found || !found->atlas) return false;
        out.sheetWidth = found->atlas->Width();
        out.sheetHeight = found->atlas->Height();
        out.rgba = found->atlas->Pixels();
        out.rect = {found->rect.x, found->rect.y, found->rect.width, found->rect.height};
        // The sprite travels with its pixels as their owner, so the receiver can hold on to both.
        out.owner = found;
        return true;
      });
}

engine::Object& ScreensSetup::CreateTipOverlay(const std::filesystem::path& document) {
  auto tree = engine::ReadObjectDocumentText(engine::ReadWholeFile(document), document.string());
  engine::Object& overlay = engine::PlaceTree(std::move(tree));
  engine::App::Current().MarkPersistent(overlay);
  return overlay;
}
