/*
 * Tests music, effects and named players of the SoundManager with made-up clips instead of sound
 * files. The fixture's clipLoader builds each clip and counts the requests, so the tests can tell
 * a cached clip from one that was loaded again. Effects and players borrow sources from one pool,
 * and most checks follow those sources between its using and idle lists as frames run. Preferences
 * and the volumes in the player's record are set before playing, to see how they change what is
 * heard.
 */
#include <set>
#include <cmath>

#include "GameTestFixture.h"
#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/EventLog.h"
#include "engine/store/Prefs.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"

namespace {
// A constant signal in mono at 8000 samples a second; half a second makes 4000 samples.
SoundManager::ClipPtr Clip(const std::string& name, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.1f);
  return engine::AudioClip::FromSamples(name, 8000, 1, samples);
}
}  // namespace

class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The music lasts 8 seconds and every other clip half a second, so effects run out within a
    // test while music goes on. The name "missing" stands for a clip that cannot be loaded.
    SoundManager::clipLoader = [this](const std::string& name) -> SoundManager::ClipPtr {
      ++loads;
      if (name == "missing") return nullptr;
      return Clip(name, name == "背景音乐" ? 8.0 : 0.5);
    };
  }
  void TearDown() override {
    // The loader holds a pointer to this fixture, so it is removed before the fixture goes away.
    SoundManager::clipLoader = nullptr;
    GameTest::TearDown();
  }
  // The using list also holds the sources of named players, which may be silent, so its length
  // alone would not do.
  int PlayingSources() {
    int n = 0;
    for (auto* info : SoundManager::Instance().soundSource().usingList())
      if (info->source->isPlaying()) ++n;
    return n;
  }
  int loads = 0;
};

TEST_F(SoundTest, FirstMusicOnAFreshInstallBuildsTheManagerAndLoops) {
  SoundManager& sm = SoundManager::Instance();
  EXPECT_TRUE(sm.PlayBGM("背景音乐", 1.0f, 1.0f));
  engine::Object& root = sm.object();
  ASSERT_NE(root.FindPath("[_BGM]"), nullptr);
  engine::Object* pool = root.FindPath("[_SOUND]");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->children().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pool->children()[i]->name(), "sound_" + std::to_string(i));
    EXPECT_FALSE(pool->children()[i]->activeSelf());
  }
  auto* music = sm.m_BGM();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  EXPECT_FLOAT_EQ(music->pitch, 1.0f);
  EXPECT_EQ(root.scene(), &app->persistentScene());

  sm.SetBGMVolume(0.3f);
  // The clip is already playing, yet the call still sets the volume it was given, so the 0.3 does
  // not last.
  sm.PlayBGM("背景音乐", 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(music->volume, 1.0f) << "a new opening asks for full volume again";
}

TEST_F(SoundTest, PreferencesSwitchMusicAndTwoDimensionalEffects) {
  // A 1 in either preference switches that kind of sound off. Music still gets its clip, so one
  // load is counted, and 3D effects are not affected by UI_SoundOff.
  engine::Prefs::SetInt("UI_BGM", 1);
  engine::Prefs::SetInt("UI_SoundOff", 1);
  SoundManager& sm = SoundManager::Instance();
  EXPECT_TRUE(sm.PlayBGM("背景音乐", 1.0f, 1.0f));
  EXPECT_FALSE(sm.IsBGMPlaying());
  EXPECT_NE(sm.m_BGM()->clip(), nullptr) << "set up, not started";
  EXPECT_FALSE(sm.PlaySound2D("项目合格", 1.0f));
  EXPECT_EQ(loads, 1) << "with effects off the clip is not even looked up";
  EXPECT_TRUE(sm.PlaySound3D("项目合格", {1, 2, 3}, 1.0f));
  EXPECT_EQ(PlayingSources(), 1);
}

TEST_F(SoundTest, AValueOtherThanOneLeavesEffectsOn) {
  engine::Prefs::SetInt("UI_SoundOff", 2);
  EXPECT_TRUE(SoundManager::Instance().PlaySound2D("项目合格", 1.0f));
  EXPECT_EQ(PlayingSources(), 1);
}

// The second call in a frame returns true but starts nothing. With the repeat a frame later and
// two other clips, four sources are needed, one more than the pool starts with, so sound_3 is
// made.
TEST_F(SoundTest, AClipPlaysOncePerFrameAndThePoolGrowsForOverlaps) {
  SoundManager& sm = SoundManager::Instance();
  EXPECT_TRUE(sm.PlaySound2D("项目合格", 1.0f));
  EXPECT_TRUE(sm.PlaySound2D("项目合格", 1.0f));
  EXPECT_EQ(PlayingSources(), 1);
  app->RunFrame();
  EXPECT_TRUE(sm.PlaySound2D("项目合格", 1.0f));
  EXPECT_EQ(PlayingSources(), 2) << "the next frame plays it again, overlapping";
  sm.PlaySound2D("超车", 1.0f);
  sm.PlaySound2D("掉头", 1.0f);
  EXPECT_EQ(sm.soundSource().SourceCount(), 4);
  EXPECT_EQ(sm.object().FindPath("[_SOUND]/sound_3") != nullptr, true);
  EXPECT_TRUE(sm.IsSoundPlaying("超车"));
  app->RunFrames(60);  // every half-second clip has ended; the sweep takes them back
  EXPECT_EQ(sm.soundSource().idleList().size(), 4u);
  EXPECT_FALSE(sm.IsSoundPlaying("超车"));
  EXPECT_EQ(loads, 3) << "clips are cached";
  EXPECT_FALSE(sm.PlaySound2D("", 1.0f));
  EXPECT_FALSE(sm.PlaySound2D("missing", 1.0f));
  EXPECT_FALSE(sm.PlaySound2D("missing", 1.0f));
  // Three different clips made three loads. The empty name never reaches the loader, and each try
  // at "missing" adds one, which makes five.
  EXPECT_EQ(loads, 5) << "a clip that failed to load is tried again";
}

TEST_F(SoundTest, ClipsThatStartReachTheEventLogWithTheirKind) {
  std::vector<std::string> seen;
  // The listener writes into a local vector, so it is removed before the test ends.
  const int listener = engine::EventLog::AddListener([&seen](const nlohmann::json& e) {
    if (e["event"] == "sound") seen.push_back(e["clip"].get<std::string>() + " " + e["kind"].get<std::string>());
  });
  SoundManager& sm = SoundManager::Instance();
  sm.PlayBGM("背景音乐", 1.0f, 1.0f);
  sm.PlaySound2D("项目合格", 1.0f);
  // Neither this repeat nor the clip that fails to load leaves an entry, so four sounds are listed
  // for six plays.
  sm.PlaySound2D("项目合格", 1.0f);  // once a frame
  sm.PlaySound3D("碰撞", engine::Vec3(1.0f, 0.0f, 2.0f), 1.0f);
  sm.PlaySound2D("missing", 1.0f);
  auto player = sm.CreateSoundPlayer("engine");
  ASSERT_NE(player, nullptr);
  player->SetIs2D(false);
  player->Play("car_run");
  engine::EventLog::RemoveListener(listener);
  EXPECT_EQ(seen, (std::vector<std::string>{"背景音乐 music", "项目合格 2d", "碰撞 3d", "car_run 3d"}));
}

TEST_F(SoundTest, StopsByNameAndNamedPlayersKeepTheirSources) {
  SoundManager& sm = SoundManager::Instance();
  auto& pool = sm.soundSource();
  auto a = sm.CreateSoundPlayer("a");
  auto b = sm.CreateSoundPlayer("b");
  ASSERT_TRUE(a && b);
  sm.PlaySound2D("超车", 1.0f);
  sm.PlaySound2D("掉头", 1.0f);
  sm.StopSound("超车");
  EXPECT_FALSE(sm.IsSoundPlaying("超车"));
  EXPECT_TRUE(sm.IsSoundPlaying("掉头"));
  app->RunFrame();  // the sweep must not take the idle players' sources
  // Two players and two effects used four sources. The sweep takes back the stopped effect and
  // leaves three, although neither player has played anything yet.
  EXPECT_EQ(pool.usingList().size(), 3u);
  sm.StopAllSound();
  EXPECT_EQ(pool.usingList().size(), 2u) << "players keep their sources";
  sm.StopAndReleaseSoundPlayer("a");
  EXPECT_EQ(pool.playerCount(), 1u);
  EXPECT_EQ(pool.usingList().size(), 1u);
  b->Play(std::string("超车"));
  EXPECT_TRUE(b->IsPlaying());
  // The released source is lent again to a new effect, never to two users at once.
  sm.PlaySound2D("靠边停车", 1.0f);
  // A set drops duplicates, so a source lent twice would make it smaller than the list.
  std::set<const void*> lent(pool.usingList().begin(), pool.usingList().end());
  EXPECT_EQ(lent.size(), pool.usingList().size());
}

// The caller shares the player with the pool, so releasing it must leave an object that can still
// be called. Without a source it reports volume 0, and Play and SetVolume change nothing.
TEST_F(SoundTest, AReleasedPlayerStaysAValidObjectThatHasLetGoOfItsSource) {
  SoundManager& sm = SoundManager::Instance();
  auto& pool = sm.soundSource();
  auto player = sm.CreateSoundPlayer("engine");
  ASSERT_TRUE(player);
  player->Play(std::string("超车"));
  ASSERT_TRUE(player->IsPlaying());
  player->Release();
  EXPECT_EQ(pool.playerCount(), 0u);
  EXPECT_TRUE(pool.usingList().empty()) << "the source went back to the pool";
  // The holder still has the object: it reads as a player without a source, and a second
  // release or a play does nothing to the pool.
  EXPECT_EQ(player->Name(), "engine");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
  player->Release();
  player->Play(std::string("超车"));
  player->SetVolume(0.7f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(pool.usingList().empty());

  // Released by name, the holder's pointer stays valid as well.
  auto named = sm.CreateSoundPlayer("horn");
  sm.StopAndReleaseSoundPlayer("horn");
  EXPECT_FALSE(named->IsPlaying());
  named->Release();
  // Every source is idle again, and just once: a source given back by both releases would make the
  // idle list longer than the count.
  EXPECT_EQ(pool.idleList().size(), static_cast<std::size_t>(pool.SourceCount()));
}

TEST_F(SoundTest, FadesFinishOnTimeAndANoOpFadeStillFinishes) {
  SoundManager& sm = SoundManager::Instance();
  bool finished = false;
  sm.StopBGMFadeOut(1.0f, [&] { finished = true; });
  EXPECT_TRUE(finished) << "no music: the finish runs at once";

  finished = false;
  app->RunFrame();  // calls come from inside frames, which have a time step
  // A fade of no length reaches full volume in its first step, but the finish still comes a frame
  // later and not inside the call, unlike the fade-out without music above.
  ASSERT_TRUE(sm.PlayBGMFadeIn("背景音乐", 0.0f, 1.0f, [&] { finished = true; }));
  EXPECT_FLOAT_EQ(sm.m_BGM()->volume, 1.0f) << "full volume after the first step";
  EXPECT_FALSE(finished);
  app->RunFrame();
  EXPECT_TRUE(finished) << "and the finish one frame later";

  const auto before = sm.m_BGM()->clip();
  sm.CrossFadeBGM("背景音乐", 1.0f, 1.0f, 1.0f);
  app->RunFrames(5);
  EXPECT_EQ(sm.m_BGM()->clip(), before);
  EXPECT_FLOAT_EQ(sm.m_BGM()->volume, 1.0f) << "crossing to the playing clip does nothing";

  finished = false;
  sm.StopBGMFadeOut(0.5f, [&] { finished = true; });
  // Checks the half-second fade from both sides: a finish that comes early fails after 20 frames,
  // one that never comes fails after 40.
  app->RunFrames(20);
  EXPECT_FALSE(finished);
  app->RunFrames(20);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(sm.IsBGMPlaying());
}

// The volume asked for is multiplied by the saved one: 1.0 becomes 0.4 for music and 0.25 for a 2D
// effect, while the 3D effect stays at 1.0. The record has to be loaded before its volumes can be
// set.
TEST_F(SoundTest, TheSavedVolumesScaleMusicAndTwoDimensionalEffects) {
  engine::tasks::Scheduler::Get().Forget(DataManager::Instance().InitData());
  app->RunFrames(2);
  DataManager::Instance().data->beiJIngVolume = 0.4f;
  DataManager::Instance().data->yinXiaoVolume = 0.25f;
  SoundManager& sm = SoundManager::Instance();
  sm.PlayBGM("背景音乐", 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(sm.m_BGM()->volume, 0.4f);
  sm.PlaySound2D("超车", 1.0f);
  // The source lent last is at the back of the list, so this is the effect just started.
  EXPECT_FLOAT_EQ(sm.soundSource().usingList().back()->source->volume, 0.25f);
  sm.PlaySound3D("掉头", {0, 0, 0}, 1.0f);
  EXPECT_FLOAT_EQ(sm.soundSource().usingList().back()->source->volume, 1.0f);
}
