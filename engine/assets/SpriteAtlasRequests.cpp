/*
 * Keeps one process-wide list of handlers and asks them in subscription order until one supplies a
 * non-null atlas.
 */
#include "engine/assets/SpriteAtlasRequests.h"

#include <utility>
#include <vector>

namespace engine::assets {
namespace {
struct Entry {
  int id;
  SpriteAtlasRequests::Handler handler;
};
std::vector<Entry>& Handlers() {
  static std::vector<Entry> handlers;
  return handlers;
}
int gNextId = 1;
}  // namespace

int SpriteAtlasRequests::Subscribe(Handler handler) {
  const int id = gNextId++;
  Handlers().push_back({id, std::move(handler)});
  return id;
}

void SpriteAtlasRequests::Unsubscribe(int id) {
  std::erase_if(Handlers(), [id](const Entry& e) { return e.id == id; });
}

std::size_t SpriteAtlasRequests::HandlerCount() { return Handlers().size(); }

std::shared_ptr<const SpriteAtlas> SpriteAtlasRequests::Request(const std::string& atlasName) {
  std::shared_ptr<const SpriteAtlas> answer;
  // One unsubscribed during the loop is still asked this time, and a new one waits for the next
  // request.
  const auto snapshot = Handlers();  // a handler may subscribe or unsubscribe
  for (const auto& entry : snapshot) {
    // The callback writes to a local variable, so a handler must call it before returning and not
    // keep it for later.
    entry.handler(atlasName, [&answer](std::shared_ptr<const SpriteAtlas> atlas) {
      if (!answer) answer = std::move(atlas);
    });
    if (answer) break;
  }
  return answer;
}

}  // namespace engine::assets
