#include "game/ads/TempAd.h"

// The handler is dropped unanswered, as with an ad network that never delivers.
void TempAd::ShowReward(std::function<void(bool)>) {}
