/*
 * Turns the held state of four keys per axis into a raw value; names are matched exactly,
 * including case.
 */
#include "engine/platform/InputAxes.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

float Pair(const Input& input, Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
  const bool minus = input.KeyHeld(negative) || input.KeyHeld(negativeAlt);
  const bool plus = input.KeyHeld(positive) || input.KeyHeld(positiveAlt);
  // Each side counts once however many of its keys are down: A and Left together give -1, and
  // adding D gives 0.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace

float GetAxis(const Input& input, std::string_view name) {
  if (name == "Horizontal") return Pair(input, Key::A, Key::Left, Key::D, Key::Right);
  if (name == "Vertical") return Pair(input, Key::S, Key::Down, Key::W, Key::Up);
  throw std::invalid_argument("no input axis named \"" + std::string(name) + "\"");
}

}  // namespace engine
