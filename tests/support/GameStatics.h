#pragma once
// Puts the game's process-wide state back to a fresh start between tests.
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "game/assets/GameQueryServices.h"
#include "game/assets/SpriteTool.h"
#include "game/assets/StreamingAssetsHelper.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/core/GameArchitecture.h"
#include "game/flow/SceneCommandGate.h"
#include "game/core/LocalizationMgr.h"
#include "game/flow/GameComposition.h"
#include "game/flow/Main.h"
#include "game/exam/CarPos.h"
#include "game/exam/CarScore.h"
#include "game/vehicle/AllUIControlManager.h"

namespace testsupport {

inline void ResetGameStatics() {
  engine::Settings::ClearOverrides();
  engine::Settings::Reload();
  engine::Prefs::Reload();
  Main::isInit = false;
  Main::bootError.clear();
  Main::bootDone = false;
  Main::onBootFailed = nullptr;
  LocalizationMgr::currentLanguageName = LanguageName::c_chs;
  UseGameComposition();
  GameArchitecture::ResetForTests();
  StreamingAssetsHelper::ResetForTests();
  SpriteTool::ResetForTests();
  GameQueryServices::CompareFileCRC = false;
  CarPos::ResetForTests();
  CarScore::ResetForTests();
  SceneCommandGate::ResetForTests();
  AsyncLoadScen::ResetForTests();
  AllUIControlManager::Instance().ResetForTests();
  engine::sdk::AdNetwork::Get().ResetForTests();
  engine::sdk::MainThreadQueue::Clear();
}

}  // namespace testsupport
