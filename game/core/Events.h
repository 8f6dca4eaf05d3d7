#pragma once
// The typed events sent through the game's architecture container.

struct Events {
  // false: the home display car releases the car model; true: it mounts the model again.
  struct AnimCarMove {
    bool isAnim;
    explicit AnimCarMove(bool anim) : isAnim(anim) {}
  };
};
