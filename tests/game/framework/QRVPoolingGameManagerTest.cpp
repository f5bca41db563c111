// The object pool: reuse order, placement of reused objects, double returns, timed releases
// and the pool's life with its scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/scene/Prefab.h"
#include "game/framework/QRVPoolingGameManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/time/TimeState.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Each test starts from a freshly loaded scene with its own pool, a holder object to put things
// under, and the coin prefab as template.
class QRVPoolingGameManagerTest : public ::testing::Test {
 protected:
  // A failed assertion in here keeps the test body from running, so the tests can use the three
  // pointers without checking them.
  void SetUp() override {
    ASSERT_TRUE(test.LoadScene("FrameworkPool"));
    pool = QRVPoolingGameManager::Instance();
    ASSERT_NE(pool, nullptr);
    holder = &engine::Find("Holder")->transform();
    // This is the root of the prefab itself and not a copy of it. The pool makes its copies from
    // this object and derives the key of the free list from it.
    coin = engine::Assets().Load<engine::Prefab>("prefabs/FrameworkCoin.json")->root.Get();
    ASSERT_NE(coin, nullptr);
  }
  // Without a parent the object goes under the holder.
  GameObject* Generate(engine::Transform* parent = nullptr) {
    return pool->GenerateObject(*coin, parent ? parent : holder);
  }
  // Counts the free objects of the coin template alone; those of other templates have their own
  // key.
  size_t FreeCoins() const { return pool->FreeCount(QRVPoolingGameManager::KeyOf(*coin)); }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  QRVPoolingGameManager* pool = nullptr;
  engine::Transform* holder = nullptr;
  GameObject* coin = nullptr;
};

TEST_F(QRVPoolingGameManagerTest, FreeObjectsAreHandedOutAgainOldestFirst) {
  engine::Ref<GameObject> a = Generate();
  engine::Ref<GameObject> b = Generate();
  ASSERT_NE(a.Get(), b.Get());
  pool->DestroyObject(*a);
  pool->DestroyObject(*b);
  EXPECT_EQ(FreeCoins(), 2u);

  // The object returned first comes out first. A stack would hand out b here.
  EXPECT_EQ(Generate(), a.Get());
  EXPECT_EQ(Generate(), b.Get());
  EXPECT_EQ(FreeCoins(), 0u);
  EXPECT_EQ(Generate()->name(), "Coin(Clone)") << "an empty list makes a new copy";
}

TEST_F(QRVPoolingGameManagerTest, AFreeObjectIsInactiveUnderThePoolAndMarkedFree) {
  GameObject* made = Generate();
  auto* item = made->GetComponent<QRVPoolingGameItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isUsing);
  EXPECT_EQ(item->key, QRVPoolingGameManager::KeyOf(*coin));
  EXPECT_EQ(made->transform().parent(), holder);

  pool->DestroyObject(*made);
  EXPECT_FALSE(item->isUsing);
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(made->transform().parent(), &pool->transform());
}

TEST_F(QRVPoolingGameManagerTest, ReturningTwiceKeepsOneEntryAndDoesNotMoveTheObjectAgain) {
  GameObject* made = Generate();
  pool->DestroyObject(*made);
  made->transform().SetParent(holder);  // someone moves the free object; a second return ignores it
  pool->DestroyObject(*made);
  // A second entry would let the pool hand the same object to two users at once.
  EXPECT_EQ(FreeCoins(), 1u);
  EXPECT_EQ(made->transform().parent(), holder);
}

TEST_F(QRVPoolingGameManagerTest, TheTwoFormsPlaceAReusedObjectAsAsked) {
  GameObject* made = Generate();
  // Position, rotation and scale are all moved away from their defaults, so that a reset left out
  // on reuse shows up.
  made->transform().SetLocalPosition(Vector3(3, 4, 5));
  made->transform().SetLocalRotation(Quaternion::Euler(0, 0, 40));
  made->transform().SetLocalScale(Vector3(7, 7, 7));
  pool->DestroyObject(*made);

  GameObject* other = GameObject::Create("Other");
  // The new parent stands away from the origin, so a local position of zero can be told apart from
  // a world position of zero.
  other->transform().SetPosition(Vector3(10, 0, 0));
  GameObject* reused = Generate(&other->transform());
  ASSERT_EQ(reused, made);
  EXPECT_EQ(reused->transform().parent(), &other->transform());
  EXPECT_EQ(reused->transform().localPosition(), Vector3());
  EXPECT_EQ(reused->transform().localRotation(), Quaternion::identity());
  // This form sets the scale to 1 on reuse, although the template itself has the scale 2.
  EXPECT_EQ(reused->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(reused->activeInHierarchy());

  // A scale of 3 is neither the reset value 1 nor the template's 2, so finding it again proves
  // that this form left it untouched.
  reused->transform().SetLocalScale(Vector3(3, 3, 3));
  pool->DestroyObject(*reused);
  GameObject* placed = pool->GenerateObject(*coin, Vector3(1, 2, 0), Quaternion::Euler(0, 0, 90), holder);
  ASSERT_EQ(placed, made);
  EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 0));
  EXPECT_NEAR(placed->transform().eulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(placed->transform().localScale(), Vector3(3, 3, 3)) << "the second form leaves the scale";
}

// With nothing free to reuse, the object is a new copy. It takes the position from the call but
// keeps the scale from the template.
TEST_F(QRVPoolingGameManagerTest, ANewObjectOfTheSecondFormStartsAtTheGivenPose) {
  GameObject* placed = pool->GenerateObject(*coin, Vector3(-2, 1, 0), Quaternion::identity(), holder);
  EXPECT_EQ(placed->transform().position(), Vector3(-2, 1, 0));
  EXPECT_EQ(placed->transform().localScale(), Vector3(2, 2, 2)) << "the template's scale";
}

TEST_F(QRVPoolingGameManagerTest, TemplatesNeverShareFreeObjects) {
  // The key belongs to the template object and not to its looks or origin, so a copy of the coin
  // gets a free list of its own.
  GameObject* twin = engine::Instantiate(*coin);  // looks alike, is another template
  twin->SetActive(false);
  GameObject* fromCoin = Generate();
  pool->DestroyObject(*fromCoin);
  GameObject* fromTwin = pool->GenerateObject(*twin, holder);
  EXPECT_NE(fromTwin, fromCoin);
  // The free coin is still waiting: the request for the twin took nothing from the coin's list.
  EXPECT_EQ(FreeCoins(), 1u);
}

TEST_F(QRVPoolingGameManagerTest, AnObjectThePoolDidNotMakeIsDestroyed) {
  // The reference turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<GameObject> stranger = GameObject::Create("Stranger");
  pool->DestroyObject(*stranger);
  test.Step();
  EXPECT_FALSE(stranger);
}

// The first release would be due at 1.0 seconds. The second call comes at 0.5 and moves it to 1.5,
// so the object is still active at 1.3 and is gone at 1.6.
TEST_F(QRVPoolingGameManagerTest, ATimedReleaseScheduledTwiceReleasesOnceAfterTheSecondDelay) {
  GameObject* made = Generate();
  int actions = 0;
  pool->DestroyObject(*made, 1.0f, [&] { ++actions; });
  EXPECT_EQ(actions, 1) << "the action runs at once, not at the release";
  test.StepSeconds(0.5, 0.1f);
  pool->DestroyObject(*made, 1.0f);
  test.StepSeconds(0.8, 0.1f);
  EXPECT_TRUE(made->activeSelf()) << "the first release was replaced";
  test.StepSeconds(0.3, 0.1f);
  EXPECT_FALSE(made->activeSelf());
  // One entry and one action: the replaced release leaves nothing behind, and the second call had
  // no action to run.
  EXPECT_EQ(FreeCoins(), 1u);
  EXPECT_EQ(actions, 1);
}

TEST_F(QRVPoolingGameManagerTest, ATimedReleaseHoldsAtTimeScaleZeroAndEndsWithDeactivation) {
  GameObject* held = Generate();
  GameObject* cancelled = Generate();
  pool->DestroyObject(*held, 0.5f);
  pool->DestroyObject(*cancelled, 0.5f);
  engine::Time().timeScale = 0.0f;
  // Twice the delay passes in real time, but the release counts scaled time and does not come.
  test.StepSeconds(1.0, 0.1f);
  EXPECT_TRUE(held->activeSelf());

  // Switching the object off cancels the pending release, and switching it on again does not bring
  // it back. The other object, left alone, is released once time runs again.
  cancelled->SetActive(false);
  cancelled->SetActive(true);
  engine::Time().timeScale = 1.0f;
  test.StepSeconds(1.0, 0.1f);
  EXPECT_FALSE(held->activeSelf());
  EXPECT_TRUE(cancelled->activeSelf());
  EXPECT_TRUE(cancelled->GetComponent<QRVPoolingGameItem>()->isWaitingForDestroy)
      << "stays set until the item is handed out again";
}

// The waiting child is returned to the pool together with the parent, well before its 5 seconds
// are over. Left inside, it would go inactive with the parent, and the test above shows that
// deactivation can end a timed release.
TEST_F(QRVPoolingGameManagerTest, ReturningAParentTakesItsWaitingPooledChildrenOutFirst) {
  GameObject* parent = Generate();
  GameObject* waiting = Generate(&parent->transform());
  GameObject* staying = Generate(&parent->transform());
  pool->DestroyObject(*waiting, 5.0f);

  pool->DestroyObject(*parent);
  // The two entries are the parent and the waiting child. The staying child is not counted as free
  // and so cannot be handed out by itself.
  EXPECT_EQ(FreeCoins(), 2u);
  EXPECT_EQ(waiting->transform().parent(), &pool->transform());
  EXPECT_EQ(staying->transform().parent(), &parent->transform()) << "goes into the pool inside its parent";
}

TEST_F(QRVPoolingGameManagerTest, ASecondPoolRemovesItselfAndASceneChangeEmptiesThePool) {
  GameObject* second = GameObject::Create("SecondPool");
  second->AddComponent<QRVPoolingGameManager>();
  // The surplus pool goes away through a destroy, which takes a frame to complete.
  test.Step();
  EXPECT_EQ(engine::Find("SecondPool"), nullptr);
  EXPECT_EQ(QRVPoolingGameManager::Instance(), pool);

  engine::Ref<GameObject> freed = Generate();
  pool->DestroyObject(*freed);
  ASSERT_TRUE(test.LoadScene("FrameworkPool"));
  EXPECT_FALSE(freed) << "free objects go with their pool";
  // The pool and the holder went with the old scene, so both pointers must be fetched again before
  // the helpers are used. The coin belongs to the prefab and is kept.
  pool = QRVPoolingGameManager::Instance();
  ASSERT_NE(pool, nullptr);
  holder = &engine::Find("Holder")->transform();
  EXPECT_EQ(FreeCoins(), 0u);
  EXPECT_EQ(Generate()->name(), "Coin(Clone)");
}

}  // namespace
}  // namespace game
