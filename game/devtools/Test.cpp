/*
 * Instantiates a copy of an object and gives it the original's world pose, read before the copy is
 * made.
 */
#include "game/devtools/Test.h"

#include "engine/serial/Document.h"

engine::Object& Test::TestCreatGo(const engine::Object& go) {
  const engine::Vec3 position = go.transform().position();
  const engine::Quat rotation = go.transform().rotation();
  engine::Object& copy = engine::Instantiate(go);
  copy.transform().SetPositionAndRotation(position, rotation);
  return copy;
}
