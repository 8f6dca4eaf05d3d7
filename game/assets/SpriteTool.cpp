/*
 * Serves atlases along two routes that share LoadAtlas and one map. GetSprite looks in the map
 * first and loads only when it finds no atlas, while RequestAtlas loads on each call and replaces
 * the entry.
 */
#include "game/assets/SpriteTool.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::assets::SpriteAtlas;

void SpriteTool::InitSelf() {
  // The subscription id doubles as the guard: zero means not subscribed yet.
  if (subscription_ != 0) return;
  subscription_ = engine::assets::SpriteAtlasRequests::Subscribe(&SpriteTool::RequestAtlas);
}

std::shared_ptr<const SpriteAtlas> SpriteTool::LoadAtlas(const std::string& atlasName, bool& started) {
  auto* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
  // Set before the early return, so callers can tell a request that came too early, which they do
  // not record, from a load that failed, which they record as null.
  started = package != nullptr;
  if (!package) {
    Log::Warning("图集 " + atlasName + " 请求于资源包启动之前，暂无");
    return nullptr;
  }
  auto handle = package->LoadAssetSync(atlasName, "atlas");
  std::shared_ptr<const SpriteAtlas> atlas = handle.Get<SpriteAtlas>();
  if (!atlas) Log::Error("图集加载失败：" + atlasName + "（" + handle.Error() + "）");
  // The decoded atlas holds its own pixels: the bundle bytes may go.
  handle.Release();
  return atlas;
}

void SpriteTool::RequestAtlas(const std::string& atlasName,
                              const engine::assets::SpriteAtlasRequests::Callback& callback) {
  Log::Error("请求加载图集资源" + atlasName);
  bool started = false;
  auto atlas = LoadAtlas(atlasName, started);
  if (started) _mAtlasDict[atlasName] = atlas;
  if (callback) callback(atlas);
}

std::shared_ptr<const engine::assets::Sprite> SpriteTool::GetSprite(const std::string& spriteName,
                                                                   const std::string& atlasName) {
  auto it = _mAtlasDict.find(atlasName);
  // A missing entry and a null one are treated alike, which is what makes a failed atlas load
  // again.
  std::shared_ptr<const SpriteAtlas> atlas = it != _mAtlasDict.end() ? it->second : nullptr;
  if (!atlas) {
    bool started = false;
    atlas = LoadAtlas(atlasName, started);
    if (started) _mAtlasDict[atlasName] = atlas;
  }
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}
