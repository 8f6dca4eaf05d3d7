#pragma once
// Sprites by atlas and sprite name, and the answer to the engine's late-binding atlas
// requests. Atlases load synchronously from the default package on first use and are kept
// for the process; a failed load is tried again on the next use. Before the package has
// started every request answers none and nothing is remembered.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasRequests.h"
#include "engine/core/StaticResets.h"

class SpriteTool {
 public:
  static constexpr const char* GameUI = "GameUI";
  static constexpr const char* CarModelImg = "CarModelImg";  // the car thumbnails of the garage

  // Answers the engine's atlas requests from now on (once per process; again is harmless).
  static void InitSelf();
  static void RequestAtlas(const std::string& atlasName, const engine::assets::SpriteAtlasRequests::Callback& callback);

  // The sprite, or null when the atlas or the sprite is missing.
  static std::shared_ptr<const engine::assets::Sprite> GetSprite(const std::string& spriteName, const std::string& atlasName);
  static std::shared_ptr<const engine::assets::Sprite> GetCarModelImgSprite(const std::string& spriteName) {
    return GetSprite(spriteName, CarModelImg);
  }
  static std::shared_ptr<const engine::assets::Sprite> GetGameUISprite(const std::string& spriteName) {
    return GetSprite(spriteName, GameUI);
  }

  // Atlas name -> atlas; an entry may hold none when its load failed.
  static inline std::unordered_map<std::string, std::shared_ptr<const engine::assets::SpriteAtlas>> _mAtlasDict;

  // Forgets the atlases (tests start each runtime afresh); the subscription stays.
  static void ResetForTests() { _mAtlasDict.clear(); }

 private:
  // The atlas from the default package; none when it is missing, not an atlas, or the
  // package has not started (`started` tells which).
  static std::shared_ptr<const engine::assets::SpriteAtlas> LoadAtlas(const std::string& atlasName, bool& started);
  static inline int subscription_ = 0;
};
ENGINE_RESET_FOR_TESTS(SpriteTool, engine::ResetOrder::State, [] { SpriteTool::ResetForTests(); });
