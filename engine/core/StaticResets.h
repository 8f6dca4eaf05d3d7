#pragma once
// Process-wide state that tests put back to how a fresh process has it between cases. Each piece
// of mutable static state registers its own reset where it is defined, so no list elsewhere has
// to be kept in step with the code:
//
//   ENGINE_RESET_FOR_TESTS(CarScore, engine::ResetOrder::State, [] { CarScore::ResetForTests(); });
//
// at namespace scope, in the .cpp that defines the static or, for a static defined in a header
// (`static inline`), in that header. Either way the registration is linked exactly when the
// static is: a static library drops an object file that nothing uses, and its reset with it, but
// then nothing in the program can have changed that state.
namespace engine {

// Groups of resets, run in this order; within a group, in the order they were registered.
enum class ResetOrder {
  Settings,     // settings overrides and the settings file: read again when next asked
  Preferences,  // the preference integers
  State,        // everything else
  Queues,       // last, so that work queued by the other resets is dropped too
};

class StaticResets {
 public:
  using Reset = void (*)();

  struct Registrar {
    Registrar(ResetOrder order, Reset reset);
  };

  // Runs every registered reset.
  static void RunAll();
};

}  // namespace engine

// `name` makes the registration's variable unique in the program (a header's registration is an
// inline variable shared by every file that includes it).
#define ENGINE_RESET_FOR_TESTS(name, order, ...) \
  inline const ::engine::StaticResets::Registrar engineResetForTests_##name { order, __VA_ARGS__ }
