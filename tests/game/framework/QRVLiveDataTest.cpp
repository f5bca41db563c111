// Live values: loading once, saving on Set, and who hears of a change, in which order, with
// which value, also when callbacks change the bindings or the value while being notified.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/QRVLiveData.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks live values by what their callbacks write down. StoredInt gives a value storage whose use
// can be counted, and Recorder makes callbacks that append "who:value" to the fixture's shared
// heard list. Binding already calls the new callback with the current value, so tests clear heard
// after binding and compare only what later notifications add. Phase lets an enum be tried as the
// value type; its default is First, the enumerator with the value 0.
enum class Phase { First, Second };

// A live int whose load and save functions are counted and write to `stored`.
struct StoredInt {
  // Differs from 0, the default of int, so reading 7 proves that the load function ran.
  int stored = 7;
  int loads = 0;
  std::vector<std::string> saves;
  // Declared last because both functions use the members above through `this`. A copied or moved
  // StoredInt would keep functions that point at the old object, so tests use it in place.
  QRVLiveData<int> value{"Coins",
                         [this](QRVLiveData<int>& live) { saves.push_back(live.name + "=" + std::to_string(live.Get())); },
                         [this](QRVLiveData<int>&) {
                           ++loads;
                           return stored;
                         }};
};

class QRVLiveDataTest : public ::testing::Test {
 protected:
  engine::testing::TestRuntime test;
  std::vector<std::string> heard;
  QRVLiveData<int>::Callback Recorder(std::string who) {
    // Captures the fixture, which outlives the live values that tests keep as locals; `who` is
    // copied because the callback runs after Recorder has returned.
    return [this, who](const int& value) { heard.push_back(who + ":" + std::to_string(value)); };
  }
};

TEST_F(QRVLiveDataTest, WithoutALoadFunctionTheTypesDefaultIsReadUntilSet) {
  QRVLiveData<int> number("n");
  QRVLiveData<bool> flag("f");
  QRVLiveData<Phase> phase("p");
  QRVLiveData<std::string> text("t");
  EXPECT_EQ(number.Get(), 0);
  EXPECT_FALSE(flag.Get());
  EXPECT_EQ(phase.Get(), Phase::First);
  EXPECT_EQ(text.Get(), "");
  number.Set(4);
  EXPECT_EQ(number.Get(), 4);
}

TEST_F(QRVLiveDataTest, TheLoadFunctionRunsOnceOnTheFirstReadOfAnyKind) {
  struct Case {
    const char* name;
    void (*firstRead)(QRVLiveData<int>&);
  };
  const Case cases[] = {
      {"Get", [](QRVLiveData<int>& v) { v.Get(); }},
      {"Notify", [](QRVLiveData<int>& v) { v.Notify(); }},
      {"Binding", [](QRVLiveData<int>& v) { v.Binding([](const int&) {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoredInt live;
    EXPECT_EQ(live.loads, 0) << "the constructor loads nothing";
    c.firstRead(live.value);
    EXPECT_EQ(live.loads, 1);
    // A second load would now give 99, so the 7 below shows that the first loaded value was kept.
    live.stored = 99;
    EXPECT_EQ(live.value.Get(), 7);
    live.value.Notify();
    EXPECT_EQ(live.loads, 1);
  }
}

TEST_F(QRVLiveDataTest, ASetBeforeTheFirstReadIsReplacedByTheLoadedValue) {
  StoredInt live;
  live.value.Set(3);
  // The first read still runs the load, and its 7 overwrites the 3 that was set.
  EXPECT_EQ(live.value.Get(), 7);
  EXPECT_EQ(live.loads, 1);
}

TEST_F(QRVLiveDataTest, SetSavesThroughTheValueItselfAndNotifiesOnlyWhenAsked) {
  StoredInt live;
  // Loads first; a value set before the load would be lost to the loaded 7.
  live.value.Get();
  live.value.Binding(Recorder("a"));
  heard.clear();

  live.value.Set(10);
  EXPECT_THAT(live.saves, ElementsAre("Coins=10"));
  EXPECT_THAT(heard, IsEmpty());

  // Set alone saves but stays silent. Notify then sends the current value, so 11 is heard and the
  // earlier 10 is not.
  live.value.Set(11);
  live.value.Notify();
  EXPECT_THAT(heard, ElementsAre("a:11"));

  live.value.Set(12, true);
  EXPECT_THAT(live.saves, ElementsAre("Coins=10", "Coins=11", "Coins=12"));
  EXPECT_THAT(heard, ElementsAre("a:11", "a:12"));

  live.value.Set(13, false);
  EXPECT_THAT(heard, ElementsAre("a:11", "a:12"));
  EXPECT_EQ(live.value.Get(), 13);
}

TEST_F(QRVLiveDataTest, BindingCallsAtOnceAndEachBindingIsItsOwnHandle) {
  QRVLiveData<int> value("v");
  // Without a load function nothing replaces an early Set, so the first binding hears 5 and not 0.
  value.Set(5);
  const QRVBindingHandle first = value.Binding(Recorder("x"));
  EXPECT_THAT(heard, ElementsAre("x:5")) << "called before Binding returns";
  const QRVBindingHandle second = value.Binding(Recorder("x"));
  EXPECT_NE(first, second);
  heard.clear();

  value.Set(6, true);
  EXPECT_THAT(heard, ElementsAre("x:6", "x:6"));

  value.UnBinding(first);
  heard.clear();
  value.Set(7, true);
  EXPECT_THAT(heard, ElementsAre("x:7"));
  EXPECT_EQ(value.bindingCount(), 1u);

  value.UnBinding(first);  // already gone: nothing happens
  // A default handle belongs to no binding, so the count stays at 1.
  value.UnBinding(QRVBindingHandle{});
  EXPECT_EQ(value.bindingCount(), 1u);
}

TEST_F(QRVLiveDataTest, ANestedSetNotifiesEveryoneBeforeTheOuterNotificationGoesOn) {
  QRVLiveData<int> value("v");
  value.Binding(Recorder("a"));
  value.Binding([&](const int& v) {
    heard.push_back("b:" + std::to_string(v));
    // Holds only for the value 1: the call made by Binding passes 0 and the nested round passes 2,
    // so the nesting ends after one level.
    if (v == 1) value.Set(2, true);
  });
  value.Binding(Recorder("c"));
  heard.clear();

  value.Set(1, true);
  // Outer: a:1, b:1 (sets 2: nested a:2 b:2 c:2), then the outer goes on with c at the new value.
  EXPECT_THAT(heard, ElementsAre("a:1", "b:1", "a:2", "b:2", "c:2", "c:2"));
}

TEST_F(QRVLiveDataTest, BindingAndUnbindingDuringANotificationIsSafeAndDefined) {
  QRVLiveData<int> value("v");
  QRVBindingHandle later;
  QRVBindingHandle self;
  self = value.Binding([&](const int& v) {
    heard.push_back("self:" + std::to_string(v));
    // Binding calls this with 0 before it has returned, when self and later are still unset; the
    // test for 1 keeps that first call from using them.
    if (v == 1) {
      // The callback goes on using its captures after this line, so the live value must keep it
      // alive until it returns.
      value.UnBinding(self);               // removes itself
      value.UnBinding(later);              // and one that has not been called yet
      value.Binding(Recorder("added"));    // called once, at once, not again by this notification
    }
  });
  later = value.Binding(Recorder("later"));
  value.Binding(Recorder("last"));
  heard.clear();

  value.Set(1, true);
  EXPECT_THAT(heard, ElementsAre("self:1", "added:1", "last:1"));

  heard.clear();
  value.Set(2, true);
  // The binding added during the first round comes after the older one.
  EXPECT_THAT(heard, ElementsAre("last:2", "added:2"));
}

TEST_F(QRVLiveDataTest, AnEmptyCallbackIsLoggedAndNotBound) {
  QRVLiveData<int> value("Stars");
  const QRVBindingHandle handle = value.Binding({});
  EXPECT_FALSE(handle);
  EXPECT_EQ(value.bindingCount(), 0u);
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_NE(test.Errors()[0].find("Stars"), std::string::npos);
  // Had the empty callback been bound, this notification would call it.
  value.Set(1, true);
}

}  // namespace
}  // namespace game
