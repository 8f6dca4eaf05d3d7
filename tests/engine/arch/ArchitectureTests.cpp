/*
 * Checks that the container initialises registered objects in registration order, finds them only
 * under the type they were registered as, applies commands to them and delivers events until a
 * handler is removed. The stub models and system push their names onto the shared gInits, so a
 * test that reads it must clear it first.
 */
#include <gtest/gtest.h>

#include "engine/arch/Architecture.h"

using namespace engine::arch;

namespace {
std::vector<std::string> gInits;
struct IAds : IModel {
  virtual int Shown() const = 0;
};
struct Ads : IAds {
  int Shown() const override { return 3; }
  void Init() override { gInits.push_back("ads"); }
};
struct Config : IModel {
  int value = 0;
  void Init() override { gInits.push_back("config"); }
};
struct Flow : ISystem {
  void Init() override { gInits.push_back("flow"); }
};
struct Bump : ICommand {
  int by;
  explicit Bump(int b) : by(b) {}
  void Execute(Architecture& a) override { a.GetModel<Config>().value += by; }
};
struct Moved {
  bool isAnim;
};
}  // namespace

TEST(Architecture, ModelsUnderInterfacesInitInRegistrationOrder) {
  gInits.clear();
  Architecture a;
  a.RegisterModel(std::make_shared<Config>());
  a.RegisterModel<IAds>(std::make_shared<Ads>());
  a.RegisterSystem(std::make_shared<Flow>());
  EXPECT_TRUE(gInits.empty());
  a.InitAll();
  EXPECT_EQ(gInits, (std::vector<std::string>{"config", "ads", "flow"}));
  EXPECT_EQ(a.GetModel<IAds>().Shown(), 3);
  EXPECT_THROW(a.GetModel<Ads>(), std::logic_error) << "registered under the interface only";
  EXPECT_THROW(a.RegisterModel(std::make_shared<Config>()), std::logic_error);
  a.SendCommand(Bump(4));
  EXPECT_EQ(a.GetModel<Config>().value, 4);
}

TEST(Architecture, EventsReachRegisteredHandlersUntilUnregistered) {
  Architecture a;
  std::vector<bool> seen;
  EventToken t = a.RegisterEvent<Moved>([&](const Moved& m) { seen.push_back(m.isAnim); });
  EventToken self;
  // The handler captures self by reference because its token exists only once RegisterEvent has
  // returned. It removes itself in the middle of the first SendEvent, which must not cost the
  // other handler the second event.
  self = a.RegisterEvent<Moved>([&](const Moved&) { a.UnRegisterEvent(self); });
  a.SendEvent(Moved{true});
  a.SendEvent(Moved{false});
  a.UnRegisterEvent(t);
  a.SendEvent(Moved{true});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(a.HandlerCount(typeid(Moved)), 0u);
}
