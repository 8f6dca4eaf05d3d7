#pragma once
// The asset type name ("document", "clip"...) whose decoder makes objects of type T, so a
// typed load can ask the package for that type and fail cleanly on anything else. Types
// without a decoder of their own answer "" (any asset type).
#include <string_view>

namespace engine {
class AudioClip;
}
namespace engine::anim {
class AnimatorController;
class Avatar;
}  // namespace engine::anim

namespace engine::assets {

class ObjectTemplate;
class SceneDocument;
class SpriteAtlas;
class AssetData;

template <class T>
struct AssetTypeOf {
  static constexpr std::string_view value = "";
};
template <>
struct AssetTypeOf<ObjectTemplate> {
  static constexpr std::string_view value = "document";
};
template <>
struct AssetTypeOf<SceneDocument> {
  static constexpr std::string_view value = "scene";
};
template <>
struct AssetTypeOf<AudioClip> {
  static constexpr std::string_view value = "clip";
};
template <>
struct AssetTypeOf<SpriteAtlas> {
  static constexpr std::string_view value = "atlas";
};

template <>
struct AssetTypeOf<anim::AnimatorController> {
  static constexpr std::string_view value = "animcontroller";
};
template <>
struct AssetTypeOf<anim::Avatar> {
  static constexpr std::string_view value = "avatar";
};

}  // namespace engine::assets
