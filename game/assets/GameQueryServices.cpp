/*
 * Answers the built-in file query by passing all three values on to the streaming assets lookup.
 */
#include "game/assets/GameQueryServices.h"

#include "game/assets/StreamingAssetsHelper.h"

bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) {
  return StreamingAssetsHelper::FileExists(packageName, fileName, fileCRC);
}
