#include "game/core/DataManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Awaiters.h"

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
  if (!SaveStore::HasKey(dataKey)) return;
  Data read;
  DataRepair repair;
  try {
    read = DataFromJson(SaveStore::Load(dataKey), &repair);
  } catch (const std::exception& e) {
    // Nothing of it can be used (not a record, not a file): it is moved out of the way for
    // the player (or us) to look at, and the game goes on fresh.
    std::string kept;
    try {
      kept = SaveStore::KeepAside(dataKey).string();
    } catch (const std::exception& moveError) {
      kept = std::string("(could not be moved: ") + moveError.what() + ")";
    }
    Log::Error(std::string("存档无法读取，已另存为 ") + kept + ": " + e.what());
    return;
  }
  for (const std::string& warning : repair.warnings) Log::Warning("存档字段使用默认值: " + warning);
  data = std::make_unique<Data>(std::move(read));
  if (!repair.replaced) return;
  // Some stored values were thrown away: the file as it was is kept beside the mended one,
  // which is written at once so the next start reads it as it is.
  try {
    Log::Warning("存档已修复，原文件另存为 " + SaveStore::KeepCopy(dataKey).string());
    SaveData();
  } catch (const std::exception& e) {
    Log::Error(std::string("修复后的存档无法保存: ") + e.what());
  }
}

void DataManager::SaveData() {
  if (!data) return;
  Log::Warning("保存数据");
  SaveStore::Save(dataKey, DataToJson(*data));
  deleted_ = false;
}

void DataManager::DeleteData() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
  SaveStore::Delete(dataKey);
  data = std::make_unique<Data>();
  deleted_ = true;
}

void DataManager::OnApplicationQuit() {
  if (deleted_) return;  // the player asked for the record to go: the quit must not write it back
  Log::Warning("退出游戏，保存数据");
  try {
    SaveData();
  } catch (const std::exception& e) {
    // The run ends without the player's changes: say so outside the debug log too.
    quitSaveError = e.what();
    Log::Error(std::string("保存数据失败: ") + e.what());
  }
}
