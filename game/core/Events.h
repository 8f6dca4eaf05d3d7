#pragma once
// The typed events sent through the game's architecture container.
#include <string>

#include "game/core/Enums.h"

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
  // The player asks for a drive of a mode (the home screen's test and free-driving buttons).
  struct StartGameRequested {
    Enums::CarCurrentSubject mode;
  };
  // The player asks for the last loaded mode once more (the failed panel's again button).
  struct StartGameAgainRequested {};
  // The player leaves the drive for the home screen.
  struct EndGameRequested {};
};
