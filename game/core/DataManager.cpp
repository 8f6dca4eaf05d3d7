#include "game/core/DataManager.h"

#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Awaiters.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"

using engine::Log;
using engine::SaveStore;

engine::tasks::Task<void> DataManager::InitData() {
  path = (engine::DataFolder::Persistent() / "Data.txt").string();
  ReadData();
  co_await engine::tasks::NextFrame();
}

void DataManager::ReadData() {
  Log::Warning("读取数据");
  data = std::make_unique<Data>();
  const std::string recordPath = SaveStore::PathOf(dataKey).string();
  if (!SaveStore::HasKey(dataKey)) return;
  Data read;
  DataRepair repair;
  try {
    read = DataFromJson(SaveStore::Load(dataKey), &repair);
  } catch (const std::exception& e) {
    // Nothing of it can be used (not a record, not a file): it is moved out of the way for
    // the player (or us) to look at, and the game goes on fresh. The player hears of it with
    // or without the debug log.
    std::string kept;
    try {
      kept = "it is kept as " + SaveStore::KeepAside(dataKey).string();
    } catch (const std::exception& moveError) {
      kept = std::string("it could not be moved aside (") + moveError.what() + ")";
    }
    Log::Error(std::string("存档无法读取: ") + e.what() + "; " + kept);
    std::cerr << "roadtest: the saved record " << recordPath << " cannot be read (" << e.what() << "); " << kept
              << ", and the game starts with the defaults\n";
    return;
  }
  for (const std::string& warning : repair.warnings) Log::Warning("存档字段使用默认值: " + warning);
  data = std::make_unique<Data>(std::move(read));
  if (!repair.replaced) return;
  // Some stored values were thrown away: the file as it was is kept beside the mended one,
  // which is written at once so the next start reads it as it is.
  std::string reasons;
  for (const std::string& why : repair.thrownAway) reasons += (reasons.empty() ? "" : "; ") + why;
  std::string copy;
  try {
    copy = SaveStore::KeepCopy(dataKey).string();
  } catch (const std::exception& e) {
    // Without the copy the stored file is left as it is: mending it would lose the values.
    Log::Error(std::string("存档已修复，但原文件无法另存: ") + e.what());
    std::cerr << "roadtest: the saved record " << recordPath << " has values that cannot be used (" << reasons
              << "); they take their defaults, and the file stays as it is, since no copy of it could be made: " << e.what()
              << "\n";
    return;
  }
  Log::Warning("存档已修复，原文件另存为 " + copy);
  std::cerr << "roadtest: the saved record " << recordPath << " has values that cannot be used (" << reasons
            << "); they take their defaults, and the record as it was is kept as " << copy << "\n";
  SaveData();
}

void DataManager::WriteRecord() {
  Log::Warning("保存数据");
  SaveStore::Save(dataKey, DataToJson(*data));
  deleted_ = false;
}

bool DataManager::SaveData() {
  if (!data) return false;
  try {
    WriteRecord();
  } catch (const std::exception& e) {
    // The game goes on with the record in memory; the store keeps its last good record (the
    // write is atomic) and the next save tries again. A retry that fails for the same cause
    // says nothing new.
    const std::string recordPath = SaveStore::PathOf(dataKey).string();
    if (saidFailure_ != e.what()) {
      saidFailure_ = e.what();
      Log::Error("保存数据失败: " + recordPath + ": " + saidFailure_);
      std::cerr << "roadtest: the record could not be saved to " << recordPath << " (" << saidFailure_
                << "); the game goes on with the progress in memory and tries again at the next save\n";
    }
    if (GameArchitecture::Exists()) GetArchitecture().SendEvent(Events::RecordNotSaved{recordPath, e.what()});
    return false;
  }
  saidFailure_.clear();
  return true;
}

void DataManager::DeleteData() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
  SaveStore::Delete(dataKey);
  data = std::make_unique<Data>();
  deleted_ = true;
}

void DataManager::OnApplicationQuit() {
  if (deleted_ || !data) return;  // the player asked for the record to go: the quit must not write it back
  Log::Warning("退出游戏，保存数据");
  try {
    WriteRecord();
  } catch (const std::exception& e) {
    // The run ends without the player's changes: say so outside the debug log too.
    quitSaveError = e.what();
    Log::Error(std::string("保存数据失败: ") + e.what());
  }
}
