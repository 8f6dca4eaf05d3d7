// The cached cast answers what dynamic_cast answers, pointer adjustments included.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"

using namespace engine;

namespace {
// Not a Component, so getting here from a Component pointer takes a cross cast through the most
// derived object.
struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
struct Widget : Component {
  double size = 0;
};
struct Button : Widget, Clickable {};     // Clickable sits past the Widget part
struct Toggle : Clickable, Widget {};     // Widget (so Component) sits past the Clickable part
// Neither a Widget nor a Clickable, so casts to those must answer null, the second time round as
// well.
struct Plain : Component {};
}  // namespace

TEST(CachedCast, AnswersAsDynamicCastForEveryMostDerivedType) {
  Button button;
  Toggle toggle;
  Plain plain;
  Widget widget;
  Component* all[] = {&button, &toggle, &plain, &widget, &button, &toggle, &plain, &widget};  // twice: cached
  for (Component* c : all) {
    // Names the dynamic type in each failure below, as the loop only holds Component pointers.
    SCOPED_TRACE(typeid(*c).name());
    EXPECT_EQ(CachedCast<Widget>(c), dynamic_cast<Widget*>(c));
    EXPECT_EQ(CachedCast<Clickable>(c), dynamic_cast<Clickable*>(c));
    EXPECT_EQ(CachedCast<Button>(c), dynamic_cast<Button*>(c));
    EXPECT_EQ(CachedCast<Toggle>(c), dynamic_cast<Toggle*>(c));
    EXPECT_EQ(CachedCast<Component>(c), c);
    const Component* constant = c;
    EXPECT_EQ(CachedCast<const Clickable>(constant), dynamic_cast<const Clickable*>(constant));
  }
  // Compared as void pointers, because comparing with &button directly would first convert it to
  // Clickable* and hide the offset.
  EXPECT_NE(static_cast<void*>(CachedCast<Clickable>(static_cast<Component*>(&button))), static_cast<void*>(&button))
      << "the cross cast moved the pointer";
  EXPECT_EQ(CachedCast<Widget>(static_cast<Component*>(nullptr)), nullptr);
}

namespace {
// Many most derived types, more than the cache has slots, so some share one.
template <int N>
struct NumberedWidget : Widget {};
// The Widget cast succeeds for one family and fails for the other, and the Plain cast the reverse,
// so an answer taken from another type's slot shows up as a mismatch.
template <int N>
struct NumberedPlain : Plain {};

template <int... N>
void CastEveryOneInTurn(std::integer_sequence<int, N...>) {
  // The tuples own the components, and the vector built below only points into them, so they must
  // stay in place until the loops end.
  std::tuple<NumberedWidget<N>...> widgets;
  std::tuple<NumberedPlain<N>...> plains;
  std::vector<Component*> all;
  std::apply([&](auto&... w) { (all.push_back(&w), ...); }, widgets);
  std::apply([&](auto&... p) { (all.push_back(&p), ...); }, plains);
  // The first round meets each type for the first time; the later ones come back after all the
  // others have been cast and may have taken its slot.
  for (int round = 0; round < 3; ++round)
    for (Component* c : all) {
      ASSERT_EQ(CachedCast<Widget>(c), dynamic_cast<Widget*>(c)) << typeid(*c).name();
      ASSERT_EQ(CachedCast<Plain>(c), dynamic_cast<Plain*>(c)) << typeid(*c).name();
    }
}
}  // namespace

// A sequence of 100 gives 200 distinct types, 100 of each family.
TEST(CachedCast, TypesSharingACacheSlotEachKeepTheirOwnAnswer) {
  CastEveryOneInTurn(std::make_integer_sequence<int, 100>{});
}
