// The home scene's dressing: the display car mounted and released on the AnimCarMove event,
// spinning wheels, the sun's countdown and turn, and the clip player's routine.
#include "game/core/CarSubject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audioscene/AudioService.h"
#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/graphics/LightComponent.h"
#include "game/core/Events.h"
#include "game/vehicle/display/AICar.h"
#include "game/vehicle/display/AnimationCarMove.h"
#include "game/vehicle/display/CarAudio.h"
#include "game/vehicle/display/LightSystem.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"

using vehicletest::VehicleTest;

namespace {

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. The dot is the cosine of half the angle between the two, so the limit accepts
// differences up to about half a degree.
bool SameRotation(const engine::Quat& a, const engine::Quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-5f; }
// A turn about the x axis in degrees. The tests multiply it on the right (start * Roll(8)), which
// turns about the object's own x axis; on the left it would turn about the parent's.
engine::Quat Roll(float degrees) { return glm::angleAxis(glm::radians(degrees), engine::kRight); }

class DisplayCarTest : public VehicleTest {
 protected:
  // MakeModel has already made this model the manager's current one. The frame at the end
  // completes the set-up: the tests expect the model on the carrier from here on, with no event
  // sent. Parked at y = -10000 beforehand, it cannot meet ExpectMounted by accident.
  DisplayCarTest() {
    model = &MakeModel();
    manager = &CarManager::Instance();
    model->transform().SetParent(&manager->transform());
    model->transform().SetPosition({0.0f, -10000.0f, 0.0f});
    display = &Place(R"({"name": "Display", "components": [{"type": "AnimationCarMove", "CarmodelAnimTran": {"ref": "Carrier"}}],
                         "children": [{"name": "Carrier", "position": [4, 0.5, 2], "rotation": [0, 135, 0]}]})");
    carrier = display->FindDeep("Carrier");
    Frame();
  }
  // The tests check the result straight after this call without running a frame, so the handler
  // has to do its work inside SendEvent.
  void Send(bool isAnim) { GetArchitecture().SendEvent(Events::AnimCarMove(isAnim)); }
  // The position is compared exactly, so mounting must assign a zero local pose; keeping the world
  // pose while changing parent would fail here.
  void ExpectMounted() {
    EXPECT_EQ(model->transform().parent(), &carrier->transform());
    EXPECT_EQ(model->transform().localPosition(), engine::Vec3(0.0f));
    EXPECT_TRUE(SameRotation(model->transform().localRotation(), engine::QuatIdentity()));
  }

  CarModel* model = nullptr;
  CarManager* manager = nullptr;
  engine::Object* display = nullptr;
  engine::Object* carrier = nullptr;
};

TEST_F(DisplayCarTest, MountsTheModelAndReleasesItOnTheEvent) {
  AnimationCarMove& anim = *display->GetComponent<AnimationCarMove>();
  EXPECT_TRUE(anim.isAnimToogle);
  ExpectMounted();

  // The mounted model follows as a child, so the pose recorded below is the carrier's new one, (7,
  // 0.5, -3), not the (4, 0.5, 2) it was mounted at. The release must keep that world pose while
  // the parent changes to the manager.
  carrier->transform().SetPosition({7.0f, 0.5f, -3.0f});  // the carrier moves on
  const engine::Vec3 where = model->transform().position();
  const engine::Quat facing = model->transform().rotation();
  Send(false);
  EXPECT_FALSE(anim.isAnimToogle);
  EXPECT_EQ(model->transform().parent(), &manager->transform());
  EXPECT_NEAR(glm::length(model->transform().position() - where), 0.0f, 1e-4f) << "released where it stood";
  EXPECT_TRUE(SameRotation(model->transform().rotation(), facing));

  Send(false);  // a second release changes nothing
  EXPECT_EQ(model->transform().parent(), &manager->transform());
  EXPECT_NEAR(glm::length(model->transform().position() - where), 0.0f, 1e-4f);

  Send(true);
  EXPECT_TRUE(anim.isAnimToogle);
  ExpectMounted();
  // Knocks the model off its zero pose while it stays mounted. A handler that returned early
  // because the toggle is already true would leave it at (1, 0, 0).
  model->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  Send(true);  // mounted again: back to zero pose on the carrier
  ExpectMounted();
}

TEST_F(DisplayCarTest, WheelsSpinOnlyWhileMounted) {
  engine::Object& wheel = *model->Wheel_Models[0];
  const engine::Quat start = wheel.transform().localRotation();
  // The spin is 8 degrees for each physics step, not for each frame: one step gives 8, and the
  // single 0.04 s frame below adds two steps, 16 more, for 24.
  app->RunFrame(0.02f);  // one physics step
  EXPECT_TRUE(SameRotation(wheel.transform().localRotation(), start * Roll(8.0f)));
  app->RunFrame(0.04f);  // two more
  EXPECT_TRUE(SameRotation(wheel.transform().localRotation(), start * Roll(24.0f)));
  for (auto& w : model->Wheel_Models) EXPECT_TRUE(SameRotation(w->transform().localRotation(), Roll(24.0f)));

  Send(false);
  // Time for about five steps, which would add some 40 degrees if the wheels still turned.
  app->RunFrame(0.1f);
  EXPECT_TRUE(SameRotation(wheel.transform().localRotation(), start * Roll(24.0f)));
}

TEST_F(DisplayCarTest, TheRegistrationEndsWithTheDisplay) {
  // Counted relative to the present number, so other handlers of the same event do not disturb the
  // test.
  const auto before = GetArchitecture().HandlerCount(typeid(Events::AnimCarMove));
  EXPECT_GE(before, 1u);
  // While mounted, the model is a descendant of the display. It has to be handed back to the
  // manager before the display is destroyed, since the last check still reads it.
  Send(false);  // the home screen hides before its scene goes
  app->Destroy(*display);
  Frame();
  EXPECT_EQ(GetArchitecture().HandlerCount(typeid(Events::AnimCarMove)), before - 1);
  Send(true);  // nobody mounts the model any more
  EXPECT_EQ(model->transform().parent(), &manager->transform());
}

TEST_F(VehicleTest, DecorativeCarSpinsItsFourWheels) {
  // w3 faces backwards, so its own x axis points opposite to the parent's. A spin about the
  // parent's axis would turn it 15 degrees the other way and miss the expected rotation by 30.
  engine::Object& car = Place(R"({"name": "AICar", "components": [{"type": "AICar", "rotateSpeed": 5,
      "wheel_1": {"ref": "w1"}, "wheel_2": {"ref": "w2"}, "wheel_3": {"ref": "w3"}, "wheel_4": {"ref": "w4"}}],
      "children": [{"name": "w1"}, {"name": "w2"}, {"name": "w3", "rotation": [0, 180, 0]}, {"name": "w4"}]})");
  const engine::Quat w3 = car.FindDeep("w3")->transform().localRotation();
  // rotateSpeed counts degrees per physics step: 3 steps x 5 = 15.
  app->RunFrame(0.06f);  // three physics steps
  for (const char* name : {"w1", "w2", "w4"})
    EXPECT_TRUE(SameRotation(car.FindDeep(name)->transform().localRotation(), Roll(15.0f))) << name;
  EXPECT_TRUE(SameRotation(car.FindDeep("w3")->transform().localRotation(), w3 * Roll(15.0f))) << "about its own x";
  EXPECT_EQ(car.transform().position(), engine::Vec3(0.0f)) << "the car itself stays";
}

// The sun is dark and its countdown still while no mode is chosen; with a mode it turns by
// dt x 10 degrees about its own x axis on every tenth frame.
TEST_F(VehicleTest, SunTurnsEveryTenthFrameOnceAModeIsChosen) {
  engine::Object& sun = Place(R"({"name": "Sun", "rotation": [50, 30, 0],
      "components": [{"type": "Light"}, {"type": "LightSystem", "light": {"ref": ""}}]})");
  engine::LightComponent& light = *sun.GetComponent<engine::LightComponent>();
  LightSystem& system = *sun.GetComponent<LightSystem>();
  const engine::Quat start = sun.transform().rotation();
  // More than two full countdowns' worth of frames, yet the counter must still read 10 afterwards.
  Frame(25);
  EXPECT_FALSE(light.enabled());
  EXPECT_EQ(system.indexFrame, 10);
  EXPECT_TRUE(SameRotation(sun.transform().rotation(), start));

  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::Animation);
  const float dt = 0.05f;
  // Nine frames take the counter from 10 to 1 without a turn; the next one turns the sun and
  // reloads it to 10.
  for (int frame = 1; frame <= 9; ++frame) app->RunFrame(dt);
  EXPECT_TRUE(light.enabled());
  EXPECT_EQ(system.indexFrame, 1);
  EXPECT_TRUE(SameRotation(sun.transform().rotation(), start));
  app->RunFrame(dt);  // the tenth
  EXPECT_EQ(system.indexFrame, 10);
  EXPECT_TRUE(SameRotation(sun.transform().rotation(), start * Roll(dt * 10.0f)));
  // Each turn uses the dt of its own frame, not the time of all ten: 0.05 x 10 = 0.5 degrees, so
  // twenty frames make 1 degree in total.
  for (int frame = 1; frame <= 10; ++frame) app->RunFrame(dt);
  EXPECT_TRUE(SameRotation(sun.transform().rotation(), start * Roll(2.0f * dt * 10.0f)));

  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::None);
  Frame();
  EXPECT_FALSE(light.enabled());
}

// The clip player plays its clips one after another while switched on; switched off, its
// routine ends at its next step; switched on again, a new routine starts at once.
TEST_F(VehicleTest, ClipPlayerPlaysItsClipsInTurn) {
  // Stands in for real audio files with silent clips of known length: 4800 samples at 48 kHz last
  // 0.1 s. A null clip plays the part of an address that does not load.
  engine::AudioService::SetClipResolver([](const std::string& address) -> engine::AudioClipPtr {
    if (address == "missing") return nullptr;
    const int frames = address == "long" ? 48000 : 4800;  // 1 s or 0.1 s at 48 kHz
    return engine::AudioClip::FromSamples(address, 48000, 1, std::vector<float>(static_cast<std::size_t>(frames), 0.0f));
  });
  engine::Object& player = Place(R"({"name": "Radio", "components": [{"type": "AudioSource"},
      {"type": "CarAudio", "audios": ["short", "missing", "long"]}]})");
  Frame();
  CarAudio& audio = *player.GetComponent<CarAudio>();
  engine::AudioSourceComponent& source = *player.GetComponent<engine::AudioSourceComponent>();

  audio.click();
  EXPECT_TRUE(audio.isClick);
  EXPECT_TRUE(source.isPlaying()) << "the first step runs at once";
  EXPECT_EQ(source.clip()->Name(), "short");
  // Longer than the 0.1 s clip, so it has run out; by the end of the next short frame the routine
  // has passed over "missing" and started "long". The index is the place in the audios list, with
  // the skipped entry counted, hence 2.
  app->RunFrame(0.15f);
  app->RunFrame(0.01f);
  EXPECT_EQ(source.clip()->Name(), "long") << "one after the other, skipping what does not load";
  EXPECT_EQ(audio.currentIndex(), 2);

  audio.click();
  EXPECT_FALSE(audio.isClick);
  EXPECT_TRUE(source.isPlaying()) << "the routine ends at its next step";
  // Lets the old routine take its last step, which stops the source, before the next click starts
  // a new one.
  Frame();
  EXPECT_FALSE(source.isPlaying());

  audio.click();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip()->Name(), "short") << "a new routine starts from the first clip";
  // The resolver is set through a static function rather than on the fixture, so it is cleared
  // here to keep these made-up clips out of later tests.
  engine::AudioService::SetClipResolver(nullptr);
}

}  // namespace
