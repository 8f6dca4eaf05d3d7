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
  if (SaveStore::HasKey(dataKey)) {
    try {
      data = std::make_unique<Data>(DataFromJson(SaveStore::Load(dataKey)));
      return;
    } catch (const std::exception& e) {
      // The bad file is kept for the player (or us) to look at; the game goes on fresh.
      std::string kept;
      try {
        kept = SaveStore::KeepAside(dataKey).string();
      } catch (const std::exception& moveError) {
        kept = std::string("(could not be moved: ") + moveError.what() + ")";
      }
      Log::Error(std::string("存档无法读取，已另存为 ") + kept + ": " + e.what());
    }
  }
  data = std::make_unique<Data>();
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
    Log::Error(std::string("保存数据失败: ") + e.what());
  }
}
