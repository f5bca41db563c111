// The first view manager: one current view, the back stack, switching by class, initialization
// once, and the one manager of the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/ui_manager/QRVResourceView.h"
#include "game/framework/ui_manager/QRVViewManagement.h"
#include "tests/support/TestRuntime.h"

namespace QRVUIManager {
namespace {

using ::testing::ElementsAre;

// Writes what happens to it into a shared journal.
class JournalView : public QRVView {
 public:
  // The views share one list, so it shows the order of calls across views as well as within one.
  // It must be set before the first call that writes, as Write does not check for null.
  std::shared_ptr<std::vector<std::string>> journal;
  void InitView() override { Write("init"); }
  void WillHide() override { Write("willHide"); }
  void Hide() override {
    Write("hide");
    // The base call does the actual hiding; without it the journal would look right while the
    // object stayed active.
    QRVView::Hide();
  }
  void WillShow() override { Write("willShow"); }
  void Show() override {
    Write("show");
    QRVView::Show();
  }

 private:
  void Write(const char* what) { journal->push_back(name() + "." + what); }
};
// It adds nothing but a type of its own, so that a lookup by OtherView matches O1 and O2 and
// passes over the plain journal views.
class OtherView : public JournalView {};

// These variables exist for the effect of their initializers, which register each class and its
// base before a test adds the components.
[[maybe_unused]] const auto journalType = engine::RegisterType<JournalView>("TestJournalView").Base<QRVView>();
[[maybe_unused]] const auto otherType = engine::RegisterType<OtherView>("TestOtherView").Base<JournalView>();

class QRVViewManagementTest : public ::testing::Test {
 protected:
  // The starting view and the list are assigned before the first step, because that is when the
  // manager shows the starting view. Clearing the journal afterwards removes that opening, which
  // is why no later expectation contains "Start.init".
  void SetUp() override {
    starting = Make<JournalView>("Start");
    a = Make<JournalView>("A");
    b = Make<JournalView>("B");
    o1 = Make<OtherView>("O1");
    o2 = Make<OtherView>("O2");
    manager = engine::GameObject::Create("Views")->AddComponent<QRVViewManagement>();
    manager->_startingView = starting;
    manager->_views = {starting, a, b, o1, o2};
    test.Step();
    journal->clear();
  }
  template <class T>
  T* Make(const char* name) {
    auto* view = engine::GameObject::Create(name)->AddComponent<T>();
    view->journal = journal;
    return view;
  }
  // Names come oldest first, so the last one is the view that ShowLast would return to.
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (const auto& view : manager->_history) names.push_back(view->name());
    return names;
  }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  JournalView *starting, *a, *b;
  OtherView *o1, *o2;
  QRVViewManagement* manager = nullptr;
};

TEST_F(QRVViewManagementTest, TheStartingViewIsShownOnTheFirstFrame) {
  EXPECT_EQ(manager->_currentView.Get(), starting);
  EXPECT_TRUE(starting->isInit);
  EXPECT_TRUE(manager->_history.empty());
}

// Remembering pushes the view being left, not the one being shown: opening A and then B leaves
// Start and A on the stack. ShowLast takes the newest entry off and does not push the view it
// leaves, so repeated calls end at Start instead of alternating between two views.
TEST_F(QRVViewManagementTest, ShowLastWalksTheBackStackAndThenDoesNothing) {
  QRVViewManagement::Show(*a, true);
  QRVViewManagement::Show(*b, true);
  EXPECT_THAT(History(), ElementsAre("Start", "A"));
  journal->clear();

  QRVViewManagement::ShowLast();
  EXPECT_EQ(manager->_currentView.Get(), a);
  EXPECT_THAT(*journal, ElementsAre("B.willHide", "B.hide", "A.willShow", "A.show"));
  EXPECT_FALSE(b->gameObject().activeSelf());
  QRVViewManagement::ShowLast();
  EXPECT_EQ(manager->_currentView.Get(), starting);
  QRVViewManagement::ShowLast();
  EXPECT_EQ(manager->_currentView.Get(), starting);
  EXPECT_TRUE(manager->_history.empty());
}

// The old view is fully hidden before the new one is initialized and shown. On its second visit A
// has no "init" entry, since isInit outlives the hiding.
TEST_F(QRVViewManagementTest, ShowWithoutRememberLeavesTheBackStackAndEachViewInitsOnce) {
  QRVViewManagement::Show(*a, false);
  QRVViewManagement::Show(*b, false);
  QRVViewManagement::Show(*a, false);
  EXPECT_TRUE(manager->_history.empty());
  EXPECT_THAT(*journal, ElementsAre("Start.willHide", "Start.hide",                          //
                                    "A.init", "A.willShow", "A.show",                        //
                                    "A.willHide", "A.hide", "B.init", "B.willShow", "B.show",  //
                                    "B.willHide", "B.hide", "A.willShow", "A.show"));
}

// The current view gets no shortcut. It is hidden first and shown last, so it ends up active, and
// it is also pushed as its own predecessor.
TEST_F(QRVViewManagementTest, ShowingTheCurrentViewHidesAndShowsItAgain) {
  QRVViewManagement::Show(*starting, true);
  EXPECT_THAT(*journal, ElementsAre("Start.willHide", "Start.hide", "Start.willShow", "Start.show"));
  EXPECT_THAT(History(), ElementsAre("Start"));
  EXPECT_TRUE(starting->gameObject().activeSelf());
}

// Each match is a full switch of its own: Start is pushed for O1, then O1 is pushed for O2. The
// last match stays current, whereas GetView returns the first one in the list.
TEST_F(QRVViewManagementTest, ShowByClassSwitchesToEveryMatchInOrder) {
  QRVViewManagement::Show<OtherView>(true);
  EXPECT_EQ(manager->_currentView.Get(), o2);
  EXPECT_THAT(History(), ElementsAre("Start", "O1"));
  EXPECT_FALSE(o1->gameObject().activeSelf());
  EXPECT_EQ(QRVViewManagement::GetView<OtherView>(), o1);
  EXPECT_EQ(QRVViewManagement::GetView<QRVResourceView>(), nullptr);
  journal->clear();
  // A class without a match in the list leaves the current view on screen and calls none of its
  // hooks.
  QRVViewManagement::Show<QRVResourceView>(true);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(manager->_currentView.Get(), o2);
}

// Initialization also covers the view being hidden, so WillHide and Hide can rely on InitView
// having run.
TEST_F(QRVViewManagementTest, AViewIsInitializedByTheFirstSwitchThatTouchesItEvenWhenHidden) {
  manager->_currentView = a;  // current without ever having been switched to
  QRVViewManagement::Show(*b, false);
  EXPECT_THAT(*journal, ElementsAre("A.init", "A.willHide", "A.hide", "B.init", "B.willShow", "B.show"));
}

// The manager survives the scene change, and a manager that comes with a later scene finds it
// registered and removes its own object.
TEST_F(QRVViewManagementTest, TheManagerLastsTheRunAndALaterOneRemovesItself) {
  ASSERT_TRUE(test.LoadScene("Empty"));
  EXPECT_EQ(QRVViewManagement::Instance(), manager);
  engine::GameObject::Create("Later")->AddComponent<QRVViewManagement>();
  test.Step();
  EXPECT_EQ(engine::Find("Later"), nullptr);
  EXPECT_EQ(QRVViewManagement::Instance(), manager);
}

// InitIfNeed looks up the template by path and keeps a reference to it without creating a copy. An
// unknown path leaves the reference empty and logs nothing, so users of the view must check it.
TEST(QRVResourceViewTest, KeepsTheTemplateOfItsPathOrNothing) {
  engine::testing::TestRuntime test(engine::testing::TestAssets());
  auto* found = engine::GameObject::Create("Found")->AddComponent<QRVResourceView>();
  found->pathResource = "Views/Plain";
  auto* missing = engine::GameObject::Create("Missing")->AddComponent<QRVResourceView>();
  missing->pathResource = "Views/Nowhere";
  found->InitIfNeed();
  missing->InitIfNeed();
  ASSERT_TRUE(found->view);
  EXPECT_EQ(found->view->name(), "Plain");
  EXPECT_FALSE(found->view->activeInHierarchy()) << "a template, not a copy";
  EXPECT_FALSE(missing->view);
  EXPECT_TRUE(test.Errors().empty());
}

}  // namespace
}  // namespace QRVUIManager
