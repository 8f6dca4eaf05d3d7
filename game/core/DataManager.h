#pragma once
// Holds the live record and writes it to the save store.
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/Data.h"
#include "game/core/SceneSingleton.h"

class DataManager : public SceneSingleton<DataManager> {
 public:
  const char* TypeName() const override { return "DataManager"; }

  // Start-up task 1: reads the record (or the defaults), then waits one frame.
  engine::tasks::Task<void> InitData();
  void ReadData();
  // Writes the live record. A save that fails never ends the game: the live record keeps what
  // the player has, the stored one stays the last good one, the failure is said (on standard
  // error and in the log, once for one and the same cause), `Events::RecordNotSaved` is raised
  // for the tip banner, and the next save tries again. Returns whether the record was written.
  bool SaveData();
  // Removes the stored record and starts over with the defaults; nothing saves it again
  // before the process ends.
  void DeleteData();
  void OnInit() override {}

  std::unique_ptr<Data> data;  // none until start-up task 1
  std::string path;
  int loseTimes = 0;
  static constexpr const char* dataKey = "Data";
  // Why the quit save failed (empty when it did not); the runner reports it.
  static inline std::string quitSaveError;

 protected:
  void OnApplicationQuit() override;

 private:
  // Writes the live record; throws engine::StoreError when it cannot.
  void WriteRecord();

  bool deleted_ = false;
  // The cause of the last failed save, said already; cleared by a save that works.
  std::string saidFailure_;
};
