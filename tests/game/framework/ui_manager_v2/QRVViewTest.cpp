// The second view manager: sub-views out of the pool, history and Back, initialization once,
// hiding, windows by level, and what a scene without the needed parts reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QRVPoolingGameManager.h"
#include "game/framework/ui_manager_v2/QRVInitView.h"
#include "game/framework/ui_manager_v2/QRVWindow.h"
#include "tests/support/Journal.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace QRVUIManagerV2 {
namespace {

using engine::testing::Journal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A view that journals its Init and Hide under a serial number: the count of views initialized
// in the test so far (the root is 1).
class TestCountingView : public QRVView {
 public:
  int serial = 0;
  // The serial stays 0 until Init runs. A view that comes back from the pool keeps its number, so
  // a second Init would show up as a new one.
  void Init() override {
    serial = ++InitCount();
    Journal().push_back("Init " + std::to_string(serial));
  }
  using QRVView::Hide;
  // Declaring this override would hide the base's Hide(bool), which is why the using line above
  // brings it back. The entry is written before the base does its work.
  void Hide() override {
    Journal().push_back("Hide " + std::to_string(serial));
    QRVView::Hide();
  }
  // Reset by the fixture.
  static int& InitCount() {
    static int count = 0;
    return count;
  }
};
// This class has its own name in the view table, but the template listed for it does not carry it
// on its root. It serves the case where a template loads and the view is still not found.
class TestViewOnAPlainTemplate : public TestCountingView {};

// The variables exist only to run the registration before the tests start, so that templates and
// the view table can refer to the classes by name.
[[maybe_unused]] const auto countingType =
    engine::RegisterType<TestCountingView>("TestCountingView").Base<QRVView>();
[[maybe_unused]] const auto plainType =
    engine::RegisterType<TestViewOnAPlainTemplate>("TestViewOnAPlainTemplate").Base<TestCountingView>();

// Opening a view takes four parts: the opener, the QRVInitView that makes views, its table from
// view name to template, and the pool that hands out the copies. SetUp puts them all in the scene
// under a root view. Tests then open sub-views from the root and compare its history with the
// journal of Init and Hide calls.
class QRVViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    TestCountingView::InitCount() = 0;
    engine::RectTransform& canvas = engine::RectTransform::CreateObject("Canvas");
    canvas.gameObject().AddComponent<engine::Canvas>();
    engine::GameObject::Create("Pool")->AddComponent<game::QRVPoolingGameManager>();
    maker = engine::GameObject::Create("InitView")->AddComponent<QRVInitView>();
    maker->ViewInfoSystem = engine::Assets().Load<QRVViewInfoSystem>("data/TestViewTable.json");
    engine::RectTransform& rootRect = engine::RectTransform::CreateObject("Root", &canvas);
    // Anchors at opposite corners and no size difference stretch the root over the whole canvas.
    rootRect.SetAnchorMin(engine::Vector2::zero());
    rootRect.SetAnchorMax(engine::Vector2::one());
    rootRect.SetSizeDelta(engine::Vector2::zero());
    root = rootRect.gameObject().AddComponent<TestCountingView>();
    // The root takes serial 1, so the first sub-view of each test is 2. Clearing the journal
    // afterwards removes the root's own entry.
    root->InitIfNeed();
    Journal().clear();
  }
  TestCountingView* Open(QRVView& opener) { return opener.ShowSubView<TestCountingView>(); }
  // Lists the serials from oldest to newest. The cast is unchecked and the entry is read directly,
  // so each view in the history must be a living TestCountingView.
  std::vector<int> History(const QRVView& view) const {
    std::vector<int> serials;
    for (const auto& entry : view._history) serials.push_back(static_cast<TestCountingView*>(entry.Get())->serial);
    return serials;
  }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  QRVInitView* maker = nullptr;
  TestCountingView* root = nullptr;
};

TEST_F(QRVViewTest, ASubViewIsMadeOnceFromThePoolPlacedOverItsOpenerAndShown) {
  TestCountingView* sub = Open(*root);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->parentView.Get(), root);
  EXPECT_EQ(sub->transform().parent(), &root->transform());
  // The last sibling is drawn on top, so a new view covers what its opener already shows.
  EXPECT_EQ(sub->transform().GetSiblingIndex(), root->transform().childCount() - 1);
  auto* rect = dynamic_cast<engine::RectTransform*>(&sub->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->offsetMin(), engine::Vector2::zero());
  EXPECT_EQ(rect->offsetMax(), engine::Vector2::zero());
  EXPECT_EQ(sub->transform().localScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(sub->gameObject().activeInHierarchy());
  EXPECT_TRUE(sub->isInit);
  // When no content is set, the view uses its own transform.
  EXPECT_EQ(sub->content.Get(), &sub->transform());
  ASSERT_TRUE(sub->canvasGroup);
  EXPECT_TRUE(sub->canvasGroup->interactable);
  EXPECT_EQ(root->LastView(), sub);
  EXPECT_EQ(QRVView::Instance(), sub) << "the most recently created view";
  EXPECT_THAT(Journal(), ElementsAre("Init 2"));
}

TEST_F(QRVViewTest, ShowingAViewPlaysItsShowStateEveryTime) {
  TestCountingView* opened = Open(*root);
  ASSERT_TRUE(opened->animator);
  // The animator reaches the state on its next update, so a frame is stepped before it is read.
  test.Step();
  EXPECT_TRUE(opened->animator->GetCurrentAnimatorStateInfo().IsName("Show"));
  root->Back();
  test.Step();
  EXPECT_EQ(Open(*root), opened);
  test.Step();
  EXPECT_TRUE(opened->animator->GetCurrentAnimatorStateInfo().IsName("Show"));
}

TEST_F(QRVViewTest, OpeningOneClassTwiceGivesTwoViewsAndBackOnAnEmptyViewClosesItsOpenersNewest) {
  TestCountingView* first = Open(*root);
  // The first view is still in use, so the pool has to make another copy.
  TestCountingView* second = Open(*root);
  ASSERT_NE(first, second);
  EXPECT_THAT(History(*root), ElementsAre(2, 3));

  first->Back();  // its own history is empty: it asks its opener, which closes its newest
  EXPECT_THAT(History(*root), ElementsAre(2));
  // The view that was asked to go back stays open, and the newer one beside it is closed.
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_THAT(Journal(), ElementsAre("Init 2", "Init 3", "Hide 3"));
}

TEST_F(QRVViewTest, BackToAPositionClosesNewestFirstAndIgnoresPositionsOutOfRange) {
  TestCountingView* a = Open(*root);
  Open(*root);
  Open(*root);
  Journal().clear();
  root->Back(5);
  // Three open views have positions 0 to 2, so 3 is one past the end and closes nothing.
  root->Back(3);
  EXPECT_THAT(History(*root), ElementsAre(2, 3, 4));
  EXPECT_EQ(root->IndexOf(*root), -1);
  EXPECT_EQ(root->IndexOf(*a), 0);

  // Back(1) closes positions 2 and 1 and keeps position 0. The given position is itself closed.
  root->Back(1);
  EXPECT_THAT(History(*root), ElementsAre(2));
  root->Back(0);
  EXPECT_TRUE(root->_history.empty());
  EXPECT_THAT(Journal(), ElementsAre("Hide 4", "Hide 3", "Hide 2"));
  // With nothing open, 0 is out of range as well, and that is not an error.
  root->Back(0);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(QRVViewTest, AClosedViewComesBackFromThePoolWithoutASecondInit) {
  TestCountingView* opened = Open(*root);
  root->Back();
  EXPECT_FALSE(opened->gameObject().activeSelf());
  EXPECT_FALSE(opened->canvasGroup->interactable);
  // A closed view waits under the pool's object, so it no longer depends on its opener. Opening it
  // again has to restore the parent, the active flag and the input that closing took away.
  EXPECT_EQ(opened->transform().parent(), &game::QRVPoolingGameManager::Instance()->transform());

  TestCountingView* again = Open(*root);
  EXPECT_EQ(again, opened);
  EXPECT_TRUE(again->canvasGroup->interactable);
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
  EXPECT_THAT(Journal(), ElementsAre("Init 2", "Hide 2"));
}

TEST_F(QRVViewTest, HideWithAndWithoutDestroy) {
  TestCountingView* opened = Open(*root);
  // With false the object stays active, and with true it is switched off. Neither call takes the
  // view out of its opener's history.
  opened->Hide(false);
  EXPECT_TRUE(opened->gameObject().activeSelf());
  opened->Hide(true);
  EXPECT_FALSE(opened->gameObject().activeSelf());
  EXPECT_TRUE(opened->canvasGroup->interactable) << "Hide(true) leaves the group alone";
  EXPECT_THAT(History(*root), ElementsAre(2)) << "a direct hide stays in the history until Back";
  root->Back();
  EXPECT_TRUE(root->_history.empty());
}

TEST_F(QRVViewTest, BackOnARootWithNothingToCloseHidesItAndARootThePoolDidNotMakeIsDestroyed) {
  // The reference turns empty when its object is destroyed, so the test can ask about the view
  // afterwards, which a plain pointer would not allow.
  engine::Ref<TestCountingView> placed = root;
  root->Back();
  test.Step();
  EXPECT_FALSE(placed);
}

TEST_F(QRVViewTest, GetViewMakesAnInactiveViewThatIsNeitherPushedNorShown) {
  TestCountingView* view = root->GetView<TestCountingView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf());
  // Init waits until the view is first shown, so a caller of GetView gets a view that has not been
  // set up.
  EXPECT_FALSE(view->isInit);
  EXPECT_TRUE(root->_history.empty());
  EXPECT_EQ(view->transform().parent(), &root->transform());
}

TEST_F(QRVViewTest, ADestroyedViewRaisesItsDestroyEventAndForgetsItsOpener) {
  TestCountingView* opened = Open(*root);
  int raised = 0;
  opened->destroyEvent.Add([&] { ++raised; });
  engine::Destroy(&opened->gameObject());
  test.Step();
  EXPECT_EQ(raised, 1);
  // The history does not keep a view alive: the entry stays in the list and reads as null.
  EXPECT_EQ(root->LastView(), nullptr) << "the history entry reads empty";
  // An empty entry still counts as something to close. If it were skipped, the root would have
  // nothing open and would hide itself.
  root->Back();  // closes the empty entry, nothing else
  EXPECT_TRUE(root->gameObject().activeSelf());
}

TEST_F(QRVViewTest, WhatCannotBeOpenedIsReportedAndNothingIsOpened) {
  struct Case {
    const char* viewName;
    const char* error;
  };
  // The cases fail at three successive stages: the name is not in the table, the listed template
  // does not exist, and the loaded template lacks the view.
  const Case cases[] = {
      {"TestNeverListed", "no entry for the view 'TestNeverListed'"},
      {"TestViewWithoutTemplate", "resources/Views/Nowhere.json"},
      {"TestViewOnAPlainTemplate", "must carry that view on its root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewName);
    // The log is cleared so that the last error belongs to this case and not to the one before.
    test.ClearLog();
    EXPECT_EQ(root->ShowSubView(std::string_view(c.viewName)), nullptr);
    ASSERT_FALSE(test.Errors().empty());
    EXPECT_THAT(test.Errors().back(), HasSubstr(c.error));
  }
  EXPECT_TRUE(root->_history.empty());

  engine::Destroy(&maker->gameObject());
  test.Step();
  test.ClearLog();
  EXPECT_EQ(Open(*root), nullptr);
  EXPECT_THAT(test.Errors().back(), HasSubstr("put a QRVInitView in the scene"));
}

TEST(QRVViewInfoSystemTest, ARepeatedViewNameIsAnErrorAndTheFirstEntryCounts) {
  engine::testing::TestRuntime test;
  QRVViewInfoSystem table;
  table.ViewInfos = {{"DemoView1", "Views/DemoView1"}, {"DemoView1", "Views/Other"}, {"DemoView2", "Views/DemoView2"}};
  EXPECT_EQ(table.GetStringAddress("DemoView1"), "Views/DemoView1");
  EXPECT_EQ(table.GetStringAddress("DemoView2"), "Views/DemoView2");
  // Two lookups lead to one error, so the repeat is not reported again on each call.
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], HasSubstr("'DemoView1' is listed more than once"));
  // A new entry starts with the common folder, to which only the template's name has to be added.
  EXPECT_EQ(QRVViewInfo{}.Address, "Views/");
}

TEST(QRVWindowTest, TheTopWindowHasTheHighestLevelAndTheEarliestAmongEquals) {
  engine::testing::TestRuntime test;
  // The object is inactive while the component is added, so the window already has its level when
  // it becomes active.
  auto make = [](const char* name, int level) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* window = object->AddComponent<QRVWindow>();
    window->level = level;
    object->SetActive(true);
    return window;
  };
  EXPECT_EQ(QRVWindow::FindTopWindow(), nullptr);
  make("One", 1);
  QRVWindow* firstThree = make("FirstThree", 3);
  QRVWindow* secondThree = make("SecondThree", 3);
  EXPECT_EQ(QRVWindow::FindTopWindow(), firstThree);
  EXPECT_EQ(QRVView::Instance(), nullptr) << "windows do not register as the latest view";

  engine::Destroy(&firstThree->gameObject());
  test.Step();
  EXPECT_EQ(QRVWindow::FindTopWindow(), secondThree);
  // The destroyed window has left the list, and "One" and "SecondThree" remain.
  EXPECT_EQ(QRVWindow::windows().size(), 2u);
}

}  // namespace
}  // namespace QRVUIManagerV2
