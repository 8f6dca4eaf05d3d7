#pragma once
// The typed events sent through the game's architecture container.
#include <string>

struct Events {
  // false: the home display car releases the car model; true: it mounts the model again.
  struct AnimCarMove {
    bool isAnim;
    explicit AnimCarMove(bool anim) : isAnim(anim) {}
  };
  // A save during play failed: the progress lives on in memory only, and the player is told.
  struct RecordNotSaved {
    std::string path;   // the record's file
    std::string cause;  // what went wrong
  };
};
