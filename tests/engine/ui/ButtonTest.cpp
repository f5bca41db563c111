// Buttons: listeners wired in scene data (with each argument kind) and added at run time,
// RemoveAllListeners, interactable, and the colour tint of the states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Loads a scene of buttons for each test and clicks them by tapping screen positions, so a click
// takes the whole way through the UI input. The listeners, whether wired in the scene or added
// here, append a line to the shared Journal, and its content and order are then compared. Buttons
// are picked by index for clicking and by name for changing them, and both must fit the scene
// file. A separate test loads a scene with malformed listeners.
class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(test.LoadScene("UiButtons"));
    // Loading must log nothing, so errors found later in a test come from that test. The message
    // reads front() only when the check fails, that is, when there is an error to show.
    ASSERT_TRUE(test.Errors().empty()) << test.Errors().front();
    test.Step();
  }
  Button& ButtonNamed(const std::string& name) {
    GameObject* object = Find("Canvas/" + name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<Button>();
  }
  // Buttons are 200 x 100 at x = 100, one every 150 pixels up from y = 100, in file order.
  void Click(int index) { Tap(Vector2(150.0f, 150.0f + 150.0f * static_cast<float>(index))); }
};

TEST_F(ButtonTest, PersistentListenersCallTheirMethodWithTheArgumentFromTheFile) {
  struct Case {
    int button;
    std::vector<std::string> expected;
  };
  // The index gives the place to tap: button 2 is hit at y = 150 + 150 x 2 = 450, the middle of
  // its span from 400 to 500.
  const Case cases[] = {
      {0, {"Called"}},
      {1, {"Int 3"}},
      {2, {"Float 2.500000"}},
      {3, {"String Lv12"}},
      {4, {"Bool true"}},
      {5, {"Int 7", "Float 7.000000", "Called"}},  // several, in file order; numbers convert
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The journal carries over from one case to the next unless it is emptied.
    Journal().clear();
    Click(c.button);
    EXPECT_EQ(Journal(), c.expected);
  }
}

TEST_F(ButtonTest, APersistentListenerCanShowOrHideAnObject) {
  // Find stops returning the panel once it is hidden, so it has to be found first; otherwise the
  // null after the click would prove nothing.
  ASSERT_NE(Find("Panel"), nullptr);
  Click(7);
  EXPECT_EQ(Find("Panel"), nullptr);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(ButtonTest, RunTimeListenersFollowThePersistentOnesAndRemoveAllListenersKeepsTheWiring) {
  Button& button = ButtonNamed("Int");
  // The returned connection may be dropped; the listener stays registered all the same.
  button.onClick.AddListener([] { Journal().push_back("first run-time"); });
  button.onClick.AddListener([] { Journal().push_back("second run-time"); });
  Click(1);
  EXPECT_THAT(Journal(), ElementsAre("Int 3", "first run-time", "second run-time"));

  Journal().clear();
  // Clears only what was added at run time; the listener from the scene file still answers the
  // next click and is still counted.
  button.onClick.RemoveAllListeners();
  Click(1);
  EXPECT_THAT(Journal(), ElementsAre("Int 3"));
  EXPECT_EQ(button.onClick.GetPersistentEventCount(), 1);
}

TEST_F(ButtonTest, ARunTimeListenerCanBeRemovedAloneAndDiesWithItsOwner) {
  Button& button = ButtonNamed("Plain");
  GameObject* owner = GameObject::Create("Owner");
  const EventConnection kept = button.onClick.AddListener([] { Journal().push_back("kept"); });
  const EventConnection removed = button.onClick.AddListener([] { Journal().push_back("removed"); });
  // Tied to the owner object: no one removes this listener, it goes when the owner is destroyed.
  button.onClick.AddListener(Ref<Object>(owner), [] { Journal().push_back("owned"); });
  button.onClick.RemoveListener(removed);
  Destroy(owner);
  // A frame passes between destroying the owner and the click.
  test.Step();
  Click(0);
  EXPECT_THAT(Journal(), ElementsAre("Called", "kept"));
  EXPECT_TRUE(static_cast<bool>(kept));
}

TEST_F(ButtonTest, ANonInteractableButtonOrOneInANonInteractableGroupDoesNotClick) {
  Button& button = ButtonNamed("Plain");
  button.interactable = false;
  Click(0);
  EXPECT_THAT(Journal(), IsEmpty());

  // Switched back on so that only the group on the parent can block the next click.
  button.interactable = true;
  auto* group = button.gameObject().transform().parent()->gameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  Click(0);
  EXPECT_THAT(Journal(), IsEmpty());
  group->interactable = true;
  // The same tap now works, which shows that the two silent ones were blocked and did not just
  // miss.
  Click(0);
  EXPECT_THAT(Journal(), ElementsAre("Called"));
}

TEST_F(ButtonTest, TheTargetGraphicIsTintedByState) {
  Button& button = ButtonNamed("Plain");
  Graphic& graphic = *button.GetComponent<Graphic>();
  EXPECT_EQ(graphic.tint, button.colors.normalColor);
  // Holds the pointer down without letting go, to see the state between press and release.
  Press(Vector2(150, 150));
  EXPECT_EQ(graphic.tint, button.colors.pressedColor);
  Release(Vector2(150, 150));
  EXPECT_EQ(graphic.tint, button.colors.selectedColor);  // selected by the press
  button.interactable = false;
  // Setting the flag does not recolour by itself here; the tint is read after a frame has passed.
  test.Step();
  EXPECT_EQ(graphic.tint, button.colors.disabledColor);
  button.SetEnabled(false);
  test.Step();
  // A disabled button takes its tint off and leaves the graphic white, not in the disabled colour.
  EXPECT_EQ(graphic.tint, Color::white());
}

TEST_F(ButtonTest, ACopyTakesTheWiringButNotTheRunTimeListeners) {
  Button& button = ButtonNamed("Int");
  button.onClick.AddListener([] { Journal().push_back("run-time"); });
  GameObject* copy = Instantiate(button.gameObject(), button.transform().parent());
  EXPECT_EQ(copy->GetComponent<Button>()->onClick.GetPersistentEventCount(), 1);
  EXPECT_EQ(copy->GetComponent<Button>()->onClick.runtimeListenerCount(), 0);
  // Called directly, so the result does not depend on which of the two buttons a tap would reach.
  copy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_THAT(Journal(), ElementsAre("Int 3"));
}

TEST_F(ButtonTest, ABrokenListenerIsLoggedAndTheOthersStillRun) {
  Click(6);
  EXPECT_THAT(Journal(), ElementsAre("Called"));
  // Both faults are reported at the click and not on loading, since SetUp has found no errors.
  // Neither keeps the working listener from being called.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("Listener 'NoSuchMethod' was not called"),
                                         HasSubstr("Listener 'TakeString' on Probe/ListenerProbe was not called: "
                                                   "its argument is of the wrong kind")));
}

// Not a ButtonTest, because that fixture insists on a scene that loads without errors. Here
// loading still succeeds, and each bad entry gives one error, in file order.
TEST(ButtonSceneErrorsTest, MalformedListenersAreReportedWithTheirPlaceInTheFile) {
  TestRuntime test{TestAssets()};
  ASSERT_TRUE(test.LoadScene("UiBadListeners"));
  EXPECT_THAT(test.Errors(),
              ElementsAre(HasSubstr("scenes/UiBadListeners.json: Canvas/Button/Button.onClick[0]: a listener needs a \"method\" name"),
                          HasSubstr("scenes/UiBadListeners.json: Canvas/Button/Button.onClick[1].argument: expected a number, a string or true/false"),
                          HasSubstr("scenes/UiBadListeners.json: Canvas/Button/Button.onClick[2].colour: unknown key of a listener")));
}

}  // namespace
}  // namespace engine::testing
