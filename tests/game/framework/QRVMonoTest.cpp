// The toolkit's base behaviour (delayed actions on scaled time, the destroy event) and the
// singleton base.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVMono.h"
#include "game/framework/QRVSingletonMB.h"
#include "tests/support/TestRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A singleton type of the tests' own, so that they can create and destroy instances without
// touching one that the game uses.
class Lonely : public QRVSingletonMB<Lonely> {};
// The registration happens while this constant is initialised, before the tests run. Nothing reads
// the constant afterwards, hence the attribute.
[[maybe_unused]] const auto lonelyType = engine::RegisterType<Lonely>("TestLonely").Base<engine::Behaviour>();

class QRVMonoTest : public ::testing::Test {
 protected:
  QRVMono& Make(const char* name = "Mono") { return *engine::GameObject::Create(name)->AddComponent<QRVMono>(); }
  engine::testing::TestRuntime test;
  std::vector<std::string> ran;
};

TEST_F(QRVMonoTest, DoItAfterWaitsScaledSecondsAndHoldsWhileTimeIsStopped) {
  QRVMono& mono = Make();
  mono.DoItAfter(0.5f, [this] { ran.push_back("done"); });
  // Steps of 0.1 bring the wait to 0.4 of 0.5 seconds. The 2 seconds at time scale 0 add nothing,
  // and the last 0.2 bring it to 0.6, past the delay.
  test.StepSeconds(0.4, 0.1f);
  EXPECT_THAT(ran, IsEmpty());

  engine::Time().timeScale = 0.0f;
  test.StepSeconds(2.0, 0.1f);
  EXPECT_THAT(ran, IsEmpty()) << "a time scale of 0 holds the wait";

  engine::Time().timeScale = 1.0f;
  test.StepSeconds(0.2, 0.1f);
  EXPECT_THAT(ran, ElementsAre("done"));
  test.StepSeconds(1.0, 0.1f);
  EXPECT_THAT(ran, ElementsAre("done")) << "once only";
}

TEST_F(QRVMonoTest, ADelayOfZeroOrLessRunsOnALaterFrameNeverInsideTheCall) {
  for (float delay : {0.0f, -1.0f}) {
    SCOPED_TRACE(delay);
    // Both rows share the list, so the entry of the first delay must go before the second is
    // tried.
    ran.clear();
    QRVMono& mono = Make();
    mono.DoItAfter(delay, [this] { ran.push_back("done"); });
    EXPECT_THAT(ran, IsEmpty());
    // One step is enough for both delays: -1 behaves like 0 and does not count as an error or as
    // "never".
    test.Step();
    EXPECT_THAT(ran, ElementsAre("done"));
  }
}

TEST_F(QRVMonoTest, DeactivatingOrDestroyingTheObjectDropsTheAction) {
  QRVMono& deactivated = Make("Deactivated");
  QRVMono& destroyed = Make("Destroyed");
  deactivated.DoItAfter(0.5f, [this] { ran.push_back("deactivated"); });
  destroyed.DoItAfter(0.5f, [this] { ran.push_back("destroyed"); });
  test.Step();
  deactivated.gameObject().SetActive(false);
  engine::Destroy(&destroyed.gameObject());
  test.StepSeconds(0.2, 0.1f);
  // Switching the object back on must not resume the wait. The following second is well past the
  // 0.5 second delay, so a surviving action would have run.
  deactivated.gameObject().SetActive(true);
  test.StepSeconds(1.0, 0.1f);
  EXPECT_THAT(ran, IsEmpty());
}

TEST_F(QRVMonoTest, AnEmptyActionIsLoggedAndNothingIsScheduled) {
  QRVMono& mono = Make();
  mono.DoItAfter(0.1f, {});
  test.StepSeconds(0.5, 0.1f);
  // One error, and it names the method, so the faulty call can be found from the log.
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_NE(test.Errors()[0].find("DoItAfter"), std::string::npos);
}

TEST_F(QRVMonoTest, TheDestroyEventRunsItsActionsOnceInTheOrderAdded) {
  QRVMono& mono = Make();
  mono.destroyEvent.Add([this] { ran.push_back("first"); });
  // Adding returns a connection, and that is what removes exactly this action while its neighbours
  // keep their order.
  const engine::EventConnection removed = mono.destroyEvent.Add([this] { ran.push_back("removed"); });
  mono.destroyEvent.Add([this] { ran.push_back("second"); });
  mono.destroyEvent.Remove(removed);
  engine::Destroy(&mono.gameObject());
  EXPECT_THAT(ran, IsEmpty()) << "destroys are deferred to the end of the frame";
  test.Step();
  // The second step would show an action that ran again after the object was gone.
  test.Step();
  EXPECT_THAT(ran, ElementsAre("first", "second"));
}

TEST_F(QRVMonoTest, SingletonInstanceMakesOneObjectWhenNoneExistsAndKeepsReturningIt) {
  // Counting the root objects beforehand keeps the check independent of what the scene already
  // holds. Two calls to Instance must add one object between them.
  const size_t before = engine::Scenes().GetActiveScene().rootCount();
  Lonely* first = Lonely::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Lonely::Instance(), first);
  EXPECT_EQ(engine::Scenes().GetActiveScene().rootCount(), int(before) + 1);
}

TEST_F(QRVMonoTest, AfterTheStoredOneIsDestroyedInstanceFindsAnotherOrMakesOne) {
  Lonely* older = engine::GameObject::Create("Older")->AddComponent<Lonely>();
  Lonely* newer = engine::GameObject::Create("Newer")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), newer);

  engine::Destroy(&newer->gameObject());
  // The destroy is deferred, so the frame has to end before the stored instance is gone and the
  // search for another one can be tested.
  test.Step();
  EXPECT_EQ(Lonely::Instance(), older) << "found in the scene";

  engine::Destroy(&older->gameObject());
  test.Step();
  Lonely* made = Lonely::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "GameObject") << "a new, empty object";
}

// The newest instance wins and the older one stays alive. The pool and the sound player have the
// opposite rule: there the second one removes itself.
TEST_F(QRVMonoTest, EachNewSingletonOverwritesTheInstance) {
  Lonely* first = engine::GameObject::Create("A")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), first);
  Lonely* second = engine::GameObject::Create("B")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), second);
}

}  // namespace
}  // namespace game
