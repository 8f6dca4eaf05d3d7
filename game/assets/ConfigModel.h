#pragma once
// The model that reads the three configuration tables at start-up (task 2) and holds them
// for the rest of the process.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/tasks/Task.h"
#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/Tables.h"

class ConfigModel : public engine::arch::IModel {
 public:
  // The ids a new player record starts with; a saved id the tables lack falls back to these.
  static constexpr std::int32_t kDefaultCarId = 1001;
  static constexpr std::int32_t kDefaultWheelId = 1002;

  // The tables, set only once all three files have been fetched and read; null before, and
  // still null after a failed read (nobody ever sees a partial set).
  std::shared_ptr<const cfg::Tables> tables;

  void Init() override {}

  // Start-up task 2: fetches and reads the three files once. A failed fetch or a bad file
  // fails the task with an error naming the file.
  engine::tasks::Task<void> InitConfig();

  // Fetches one table file ("lb_caritem", no extension) through a web request over the
  // read-only data folder. Throws ConfigFetchError when the request fails.
  engine::tasks::Task<cfg::ConfigByteBuffer> LoadConfig(std::string file);

  // Reads a file of the table generator's own output folder synchronously
  // (<data>/../../GenerateDatas/bytes/<file>.bytes), for development runs.
  static cfg::ConfigByteBuffer LoadByteBuf(const std::string& file);

  // The car or wheel row of a saved id; an id the table lacks gives the default row
  // (1001 or 1002) with a warning. Throws when the tables are not loaded or the default
  // row is missing too.
  const cfg::CarItem& GetCarItemOrDefault(std::int32_t id) const;
  const cfg::WheelItem& GetWheelItemOrDefault(std::int32_t id) const;

  bool IsLoading() const { return loading_; }

 private:
  const cfg::Tables& LoadedTables() const;
  bool loading_ = false;
};
