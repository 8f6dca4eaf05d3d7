#pragma once
// Late-binding sprite atlases: a sprite reference that names its atlas but was built without
// it asks here when it is first used, and whoever serves atlases (the game) answers through
// the callback. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"

namespace engine::assets {

class SpriteAtlasRequests {
 public:
  using Callback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;
  using Handler = std::function<void(const std::string& atlasName, const Callback& callback)>;

  // Returns an id for Unsubscribe.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);
  static std::size_t HandlerCount();

  // Asks every handler in turn; the first atlas one hands back is the answer (null: none).
  static std::shared_ptr<const SpriteAtlas> Request(const std::string& atlasName);
};

}  // namespace engine::assets
