/*
 * Folds a stream of input events into the state of one frame. NextFrame first clears what belonged
 * to the old frame, then the backend pushes the new events back in through Apply, so edges, text
 * and wheel describe one frame only. Held keys, held pointers, positions, the window size and the
 * quit flag carry over from frame to frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

// Slot 0 is Key::Unknown and is never reported. The range check must come before bits.test, which
// throws std::out_of_range past the end of the set.
bool Input::Test(const KeyBits& bits, Key key) {
  const int slot = static_cast<int>(key);
  return slot > 0 && slot < kKeySlots && bits.test(static_cast<std::size_t>(slot));
}

void Input::NextFrame(InputBackend& backend) {
  BeginFrame();
  backend.Pump(*this);
}

void Input::BeginFrame() {
  pressed_.reset();
  released_.reset();
  text_.clear();
  wheel_ = Vec2(0.0f);
  resized_ = false;
  // Touches that were lifted last frame are gone; the mouse stays known while hovering.
  std::erase_if(pointers_, [](const Pointer& p) { return p.id != 0 && !p.held; });
  for (Pointer& p : pointers_) {
    p.down = false;
    p.up = false;
    p.delta = Vec2(0.0f);
  }
}

// Finds or creates the pointer while keeping pointers_ sorted by id: with ids 0 and 3 known, id 2
// is inserted between them. The reference is valid only until the next insertion or erasure.
Pointer& Input::PointerSlot(int id, Vec2 firstPosition) {
  auto it = std::lower_bound(pointers_.begin(), pointers_.end(), id,
                             [](const Pointer& p, int value) { return p.id < value; });
  if (it == pointers_.end() || it->id != id) {
    Pointer fresh;
    fresh.id = id;
    fresh.position = firstPosition;  // a new pointer has not moved yet
    fresh.pressPosition = firstPosition;
    it = pointers_.insert(it, fresh);
  }
  return *it;
}

const Pointer* Input::FindPointer(int id) const {
  for (const Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

Pointer Input::Mouse() const {
  const Pointer* mouse = FindPointer(0);
  return mouse != nullptr ? *mouse : Pointer{};
}

void Input::Apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  const int slot = static_cast<int>(event.key);
  const bool validKey = slot > 0 && slot < kKeySlots;
  switch (event.type) {
    case Type::KeyDown:
      // A repeated KeyDown for a held key adds no second pressed edge.
      if (validKey && !held_.test(static_cast<std::size_t>(slot))) {
        held_.set(static_cast<std::size_t>(slot));
        pressed_.set(static_cast<std::size_t>(slot));
      }
      break;
    case Type::KeyUp:
      if (validKey && held_.test(static_cast<std::size_t>(slot))) {
        held_.reset(static_cast<std::size_t>(slot));
        released_.set(static_cast<std::size_t>(slot));
      }
      break;
    case Type::PointerDown: {
      Pointer& p = PointerSlot(event.pointerId, event.position);
      // The delta is taken before the position is overwritten and adds up over the frame: moves
      // from x 10 to 14 to 20 give 10.
      p.delta += event.position - p.position;
      p.position = event.position;
      if (!p.held) {
        p.held = true;
        p.down = true;
        p.pressPosition = event.position;
      }
      break;
    }
    case Type::PointerMove: {
      // A touch that is not down has no position to move; only the mouse hovers.
      if (event.pointerId != 0 && FindPointer(event.pointerId) == nullptr) break;
      Pointer& p = PointerSlot(event.pointerId, event.position);
      p.delta += event.position - p.position;
      p.position = event.position;
      break;
    }
    case Type::PointerUp: {
      if (event.pointerId != 0 && FindPointer(event.pointerId) == nullptr) break;
      Pointer& p = PointerSlot(event.pointerId, event.position);
      p.delta += event.position - p.position;
      p.position = event.position;
      // A lifted touch stays in the list until the next BeginFrame, so its up edge can still be
      // read.
      if (p.held) {
        p.held = false;
        p.up = true;
      }
      break;
    }
    case Type::Wheel:
      wheel_ += event.position;
      break;
    case Type::Text:
      text_ += event.text;
      break;
    case Type::Resize:
      if (event.width != width_ || event.height != height_) {
        width_ = event.width;
        height_ = event.height;
        resized_ = true;
      }
      break;
    case Type::Quit:
      quit_ = true;
      break;
  }
}

}  // namespace engine
