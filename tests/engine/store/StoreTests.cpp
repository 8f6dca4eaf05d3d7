/*
 * Runs the save store, the preferences and the settings against real files in scratch folders.
 * Each test first points the static DataFolder at its own folder, because the stores find their
 * files through it. The atomic write calls a probe with the name of each step, and two tests use
 * that hook to break a save midway or to slip a second save into the first. The probe is shared
 * state, so those tests take it out again before they go on. Records that cannot be read raise
 * StoreError and can then be moved aside or, if readable, copied under a numbered name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/TestFolders.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveStore.h"
#include "engine/store/Settings.h"

using namespace engine;

namespace {
// The step at which CrashProbe throws; null lets each step pass. It is a global because the probe
// receives nothing but the step name.
const char* gCrashAt = nullptr;
void CrashProbe(const char* step) {
  if (gCrashAt && std::string(step) == gCrashAt) throw std::runtime_error(std::string("simulated crash at ") + step);
}
}  // namespace

TEST(SaveStore, AnInterruptedSaveNeverLeavesATruncatedRecord) {
  const auto dir = testsupport::ScratchFolder();
  DataFolder::SetPersistent(dir);
  // The old record is far longer than the one that replaces it, so a file overwritten in place
  // would no longer compare equal.
  const nlohmann::json before = {{"Gold", 1}, {"text", std::string(100000, 'x')}};
  SaveStore::Save("Data", before);
  SetAtomicWriteProbe(CrashProbe);
  for (const char* step : {"open", "write", "flush", "rename"}) {
    gCrashAt = step;
    EXPECT_THROW(SaveStore::Save("Data", {{"Gold", 2}}), std::runtime_error) << step;
    // This holds for "rename" as well, so that probe runs before the new file takes the record's
    // name.
    EXPECT_EQ(SaveStore::Load("Data"), before) << "the old record is whole after a crash at " << step;
  }
  gCrashAt = nullptr;
  SetAtomicWriteProbe(nullptr);
  // A save after four broken ones must succeed, so nothing they left behind may block it.
  SaveStore::Save("Data", {{"Gold", 3}});
  EXPECT_EQ(SaveStore::Load("Data")["Gold"], 3);
}

namespace {
// While one save is writing, another writer saves the same record from start to end.
void RivalSaveProbe(const char* step) {
  // The rival save runs through the same probe. Without this flag its own "write" step would start
  // another save, and so on without end.
  static bool inside = false;
  if (inside || std::string(step) != "write") return;
  inside = true;
  // This save finishes completely before the outer one goes on from its "write" step. Its text
  // makes it much longer than the outer record, so a temporary file shared by both would show.
  SaveStore::Save("Data", {{"Gold", 2}, {"text", std::string(5000, 'y')}});
  inside = false;
}
}  // namespace

TEST(SaveStore, TwoWritersSavingAtOnceLeaveOneWholeRecord) {
  const auto dir = testsupport::ScratchFolder();
  DataFolder::SetPersistent(dir);
  SetAtomicWriteProbe(RivalSaveProbe);
  const nlohmann::json mine = {{"Gold", 1}};
  EXPECT_NO_THROW(SaveStore::Save("Data", mine));
  SetAtomicWriteProbe(nullptr);
  // The outer save started first but renames last, so Gold is 1 and not the rival's 2.
  EXPECT_EQ(SaveStore::Load("Data"), mine) << "the save that finished last is the record, whole";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " left behind";
}

TEST(SaveStore, KeysAreCheckedAndBadFilesAreKeptAside) {
  const auto dir = testsupport::ScratchFolder();
  DataFolder::SetPersistent(dir);
  // Keys become file names, so one that climbs out of the folder or names a subfolder is refused,
  // by HasKey as well as by Save.
  EXPECT_THROW(SaveStore::Save("../escape", 1), StoreError);
  EXPECT_THROW(SaveStore::HasKey("a/b"), StoreError);
  std::ofstream(dir / "Data.json") << "garbage";
  EXPECT_THROW(SaveStore::Load("Data"), StoreError);
  // KeepAside moves the file and returns its new path. The second call finds bad-1 taken and uses
  // bad-2, and afterwards no Data.json is left, so HasKey is false.
  EXPECT_EQ(SaveStore::KeepAside("Data"), dir / "Data.bad-1.json");
  std::ofstream(dir / "Data.json") << "garbage again";
  EXPECT_EQ(SaveStore::KeepAside("Data"), dir / "Data.bad-2.json");
  EXPECT_FALSE(SaveStore::HasKey("Data"));
}

TEST(SaveStore, ARecordThatIsNotARegularFileIsRefusedWithoutWaiting) {
  const auto dir = testsupport::ScratchFolder();
  DataFolder::SetPersistent(dir);
  // A pipe with no writer would block a plain open for ever; a folder cannot be read.
  ASSERT_EQ(::mkfifo((dir / "Data.json").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "Other.json");
  for (const char* key : {"Data", "Other"}) {
    SCOPED_TRACE(key);
    // HasKey answers whether something stands under the name, not whether it can be read.
    EXPECT_TRUE(SaveStore::HasKey(key));
    try {
      SaveStore::Load(key);
      ADD_FAILURE() << "loaded";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    // A copy has to read the content and so fails, while KeepAside below succeeds for both the
    // pipe and the folder.
    EXPECT_THROW(SaveStore::KeepCopy(key), StoreError);
    const auto kept = SaveStore::KeepAside(key);
    EXPECT_EQ(kept, dir / (std::string(key) + ".bad-1.json"));
    EXPECT_FALSE(SaveStore::HasKey(key));
  }
  // A readable record is copied as it is, beside the ones already kept.
  SaveStore::Save("Data", {{"Gold", 4}});
  // The number is 2 because the pipe was moved to bad-1 in the loop above.
  const auto copy = SaveStore::KeepCopy("Data");
  EXPECT_EQ(copy, dir / "Data.bad-2.json");
  std::ifstream in(copy);
  EXPECT_EQ(nlohmann::json::parse(in), (nlohmann::json{{"Gold", 4}}));
  EXPECT_TRUE(SaveStore::HasKey("Data"));
}

TEST(Prefs, IntegersPersistAndBadFilesReadAsEmpty) {
  const auto dir = testsupport::ScratchFolder();
  DataFolder::SetPersistent(dir);
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("UI_BGM"));
  EXPECT_EQ(Prefs::GetInt("UI_BGM", 0), 0);
  Prefs::SetInt("UI_SoundOff", 1);
  // Reload drops what is held in memory, so the 1 read next must come from the file; SetInt has
  // written it without a separate save call.
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("UI_SoundOff"), 1);
  std::ofstream(dir / "prefs.json") << "[1,";
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("UI_SoundOff"));
}

TEST(Settings, OverridesBeatTheFileWhichBeatsTheShippedDefaults) {
  const auto dir = testsupport::ScratchFolder();
  const auto shipped = dir / "ro";
  const auto mine = dir / "rw";
  std::filesystem::create_directories(shipped);
  std::filesystem::create_directories(mine);
  // Key a is only in the shipped file, b is in both files, and c is in both and is overridden as
  // well, so each key shows a different layer winning.
  std::ofstream(shipped / "settings.json") << R"({"a": "shipped", "b": "shipped", "c": "shipped"})";
  std::ofstream(mine / "settings.json") << R"({"b": "mine", "c": "mine", "flag": true})";
  DataFolder::SetReadOnly(shipped);
  DataFolder::SetPersistent(mine);
  Settings::Reload();
  Settings::ClearOverrides();
  EXPECT_TRUE(Settings::OverrideFromArgument("c=cli"));
  // There is an equals sign but no key before it, so the argument is refused.
  EXPECT_FALSE(Settings::OverrideFromArgument("=x"));
  EXPECT_EQ(Settings::GetString("a", ""), "shipped");
  EXPECT_EQ(Settings::GetString("b", ""), "mine");
  EXPECT_EQ(Settings::GetString("c", ""), "cli");
  EXPECT_TRUE(Settings::GetBool("flag", false));
  EXPECT_EQ(Settings::Get("missing"), std::nullopt);
  Settings::ClearOverrides();
}
