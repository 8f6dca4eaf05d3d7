// The configuration model: the three tables fetched through the web-request layer, published
// only whole, failed fetches never parsed, and saved ids the tables lack.
#include <fstream>

#include "game/assets/ConfigFetchError.h"
#include "game/assets/ConfigModel.h"
#include "game/assets/config/ConfigByteWriter.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using ::testing::HasSubstr;

// Runs ConfigModel::InitConfig over tables that are whole, missing, cut short or emptied, and
// checks what it publishes in `tables`. UseBuiltTables copies the build's tables into the scratch
// data folder first, so a test can damage them freely. Start leaves the task running so its middle
// can be looked at, while RunToEnd steps frames until it ends and returns its error text. Model()
// reaches the model through GameArchitecture, so later calls in a test see the state that earlier
// ones left.
class ConfigModelTest : public GameAssetsTest {
 protected:
  ConfigModel& Model() { return GameArchitecture::Interface().GetModel<ConfigModel>(); }
  fs::path Table(const std::string& name) { return dataFolder / "Config" / "bytes" / (name + ".bytes"); }
};

TEST_F(ConfigModelTest, IsRegisteredFirstAndReadsTheThreeTablesOnce) {
  ASSERT_FALSE(GameArchitecture::Interface().registrationOrder().empty());
  EXPECT_THAT(GameArchitecture::Interface().registrationOrder().front(), HasSubstr("ConfigModel"));

  UseBuiltTables();
  auto& model = Model();
  auto first = Start(model.InitConfig());
  EXPECT_EQ(model.tables, nullptr) << "nothing is published while the files are fetched";
  // Joins the read already under way: both calls must end without error, yet the completion line
  // is logged once.
  auto second = Start(model.InitConfig());  // a caller that comes while the read runs
  ASSERT_TRUE(RunUntil([&] { return first->done && second->done; }, 20));
  EXPECT_EQ(first->error, "");
  EXPECT_EQ(second->error, "");
  ASSERT_NE(model.tables, nullptr);
  EXPECT_NE(model.tables->LBCarItem().GetOrDefault(1001), nullptr);
  EXPECT_NE(model.tables->LBWheelItem().GetOrDefault(1002), nullptr);
  EXPECT_FALSE(model.tables->LBNavigationPassenger().DataList().empty());
  EXPECT_EQ(log->Count("配置表初始化完成"), 1);

  const auto* tables = model.tables.get();
  RunToEnd(model.InitConfig());
  EXPECT_EQ(model.tables.get(), tables) << "no reload";
  // All three calls log the start line, including the one that joined and the one that found the
  // tables loaded. Only the first read logs a completion.
  EXPECT_EQ(log->Count("开始初始化配置表"), 3);
  EXPECT_EQ(log->Count("配置表初始化完成"), 1);
}

TEST_F(ConfigModelTest, AFailedFetchIsNotParsedAndPublishesNothing) {
  UseBuiltTables();
  fs::remove(Table("lb_wheelitem"));
  auto out = RunToEnd(Model().InitConfig());
  EXPECT_THAT(out->error, HasSubstr("lb_wheelitem.bytes: cannot be fetched"));
  EXPECT_THAT(out->error, HasSubstr("file not found"));
  EXPECT_THAT(out->error, ::testing::Not(HasSubstr("record count"))) << "the missing body was never read";
  EXPECT_TRUE(log->HasPrefix("Failed to load config: "));
  EXPECT_EQ(Model().tables, nullptr) << "the car table read before is not published alone";
  EXPECT_FALSE(Model().IsLoading());

  // Once the file is back, the next start reads all three.
  UseBuiltTables();
  EXPECT_EQ(RunToEnd(Model().InitConfig())->error, "");
  EXPECT_NE(Model().tables, nullptr);
}

TEST_F(ConfigModelTest, ABrokenTableFailsNamingTheFileAndPublishesNothing) {
  UseBuiltTables();
  const auto path = Table("lb_navigationpassenger");
  const auto size = fs::file_size(path);
  // Takes 3 bytes off the end only, so the table still begins as built and the reader has to
  // notice that it runs out.
  fs::resize_file(path, size - 3);
  auto out = RunToEnd(Model().InitConfig());
  EXPECT_THAT(out->error, HasSubstr("lb_navigationpassenger.bytes"));
  EXPECT_EQ(Model().tables, nullptr);
}

TEST_F(ConfigModelTest, SavedIdsTheTablesLackFallBackToTheDefaultsWithAWarning) {
  UseBuiltTables();
  auto& model = Model();
  EXPECT_THROW(model.GetCarItemOrDefault(1001), std::logic_error) << "no rows before task 2";
  RunToEnd(model.InitConfig());

  struct Case {
    bool car;
    std::int32_t saved;
    std::int32_t used;
    bool warns;
  };
  // The default rows are car 1001 and wheel 1002. A saved car of 9999 or -1 gives 1001 with a
  // warning and a saved wheel of 7 gives 1002 with one, while ids that have a row come back
  // unchanged and silent.
  for (const Case c : {Case{true, 1001, 1001, false}, Case{true, 1003, 1003, false}, Case{true, 9999, 1001, true},
                       Case{true, -1, 1001, true}, Case{false, 1002, 1002, false}, Case{false, 7, 1002, true}}) {
    SCOPED_TRACE((c.car ? "car " : "wheel ") + std::to_string(c.saved));
    // Warnings from earlier cases would otherwise count for this one.
    log->lines.clear();
    const std::int32_t id = c.car ? model.GetCarItemOrDefault(c.saved).Id : model.GetWheelItemOrDefault(c.saved).Id;
    EXPECT_EQ(id, c.used);
    EXPECT_EQ(log->HasPrefix(c.car ? "车辆配置中没有 " : "轮胎配置中没有 "), c.warns);
  }
}

TEST_F(ConfigModelTest, WithoutTheDefaultRowTheFallbackFailsLoudly) {
  UseBuiltTables();
  cfg::ConfigByteWriter empty;
  // A count of zero is a valid table without rows, so loading succeeds and the failure shows only
  // when a row is asked for.
  empty.WriteCount(0);
  std::ofstream(Table("lb_caritem"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(empty.Bytes().data()), static_cast<std::streamsize>(empty.Size()));
  RunToEnd(Model().InitConfig());
  ASSERT_NE(Model().tables, nullptr);
  try {
    // 1001 is both the saved id and the default, so the lookup and its fallback both find nothing.
    Model().GetCarItemOrDefault(1001);
    ADD_FAILURE() << "an empty car table has no default car";
  } catch (const cfg::ConfigKeyNotFoundError& e) {
    EXPECT_THAT(e.what(), HasSubstr("lb_caritem.bytes"));
  }
}

}  // namespace
}  // namespace assettest
