#pragma once
// A table file that could not be fetched (missing, unreadable, the request failed). Its
// body, if any, is never parsed: the error says why the fetch failed instead of what a
// half-read file looked like.
#include <string>

#include "game/assets/config/ConfigError.h"

class ConfigFetchError : public cfg::ConfigError {
 public:
  // `fileName` is the table file ("lb_caritem.bytes"), `requestError` the request's error text.
  ConfigFetchError(const std::string& fileName, const std::string& requestError)
      : cfg::ConfigError(fileName, "cannot be fetched: " + requestError) {}
};
