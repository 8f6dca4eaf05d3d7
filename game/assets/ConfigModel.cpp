/*
 * Loads the configuration tables through web requests, one file after another, and publishes them
 * as a single shared set. InitConfig collects the bytes from LoadConfig and assigns the tables
 * only once all of them have been built, so the row lookups either see the full set or throw.
 * LoadByteBuf is a separate synchronous route that leaves the model's state alone.
 */
#include "game/assets/ConfigModel.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/OperationAwait.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/tasks/Awaiters.h"
#include "game/assets/ConfigFetchError.h"

using engine::Log;
using engine::tasks::Task;

Task<void> ConfigModel::InitConfig() {
  Log::Warning("开始初始化配置表");
  // After a successful read later calls end here; after a failed one the tables are still null, so
  // a new call reads the files again.
  if (tables) co_return;
  if (loading_) {
    // A second caller waits for the read already under way instead of starting another.
    engine::tasks::WaitUntil firstRead{[this] { return !loading_; }};
    co_await firstRead;
    // The flag drops on failure too, so the tables themselves must tell a waiting caller how the
    // first read ended.
    if (!tables) throw std::runtime_error("configuration tables: the read under way failed");
    co_return;
  }
  loading_ = true;
  // Clears the flag on every way out, a thrown error included; without it, waiting callers would
  // never resume and no later call could retry.
  struct Done {
    bool& loading;
    ~Done() { loading = false; }
  } done{loading_};

  std::vector<cfg::ConfigByteBuffer> buffers;
  buffers.reserve(cfg::Tables::kFileNames.size());
  for (const auto name : cfg::Tables::kFileNames) buffers.push_back(co_await LoadConfig(std::string(name)));
  // The buffers are passed by position, so the order of kFileNames must match the order of the
  // constructor's parameters.
  tables = std::make_shared<const cfg::Tables>(std::move(buffers[0]), std::move(buffers[1]), std::move(buffers[2]));
  Log::Warning("配置表初始化完成");
}

// The name is taken by value so that it lives in the coroutine's own frame, whatever becomes of
// the caller's string.
Task<cfg::ConfigByteBuffer> ConfigModel::LoadConfig(std::string file) {
  const std::string fileName = cfg::Tables::FileLabel(file);
  const std::string path = (engine::DataFolder::ReadOnly() / "Config" / "bytes" / fileName).string();
  auto request = engine::assets::AssetRuntime::Get().Web().Get(path);
  co_await engine::assets::WaitForOperation(request);
  if (!request->Succeeded()) {
    Log::Error("Failed to load config: " + request->Error());
    throw ConfigFetchError(fileName, request->Error());
  }
  co_return cfg::ConfigByteBuffer(request->Bytes(), fileName);
}

cfg::ConfigByteBuffer ConfigModel::LoadByteBuf(const std::string& file) {
  const std::string fileName = cfg::Tables::FileLabel(file);
  const auto path = engine::DataFolder::ReadOnly() / ".." / ".." / "GenerateDatas" / "bytes" / fileName;
  try {
    return cfg::ConfigByteBuffer(engine::assets::ReadFileBytes(path), fileName);
  } catch (const std::exception& e) {
    // Whatever went wrong while reading or wrapping the bytes reaches the caller as one error type
    // that names the table file.
    throw ConfigFetchError(fileName, e.what());
  }
}

const cfg::Tables& ConfigModel::LoadedTables() const {
  if (!tables) throw std::logic_error("configuration tables: asked for a row before start-up task 2 read them");
  return *tables;
}

// If the table has no row 7, for example, asking for 7 logs a warning and gives row 1001.
const cfg::CarItem& ConfigModel::GetCarItemOrDefault(std::int32_t id) const {
  const auto& table = LoadedTables().LBCarItem();
  if (auto row = table.GetOrDefault(id)) return *row;
  Log::Warning("车辆配置中没有 " + std::to_string(id) + "，改用默认车辆 " + std::to_string(kDefaultCarId));
  return table.Get(kDefaultCarId);
}

const cfg::WheelItem& ConfigModel::GetWheelItemOrDefault(std::int32_t id) const {
  const auto& table = LoadedTables().LBWheelItem();
  if (auto row = table.GetOrDefault(id)) return *row;
  Log::Warning("轮胎配置中没有 " + std::to_string(id) + "，改用默认轮胎 " + std::to_string(kDefaultWheelId));
  return table.Get(kDefaultWheelId);
}
