// The makeup box level played through on its real scene: the closed box tapped open (a second
// tap does nothing), the items popping in, each one straightening when held, tilting when let
// go, kept on the screen while dragged and settling on its place; then the win effect, the box
// closing and the one win 3.2 s after the last item.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/levels/makeup_box/MakeupBox.h"
#include "game/levels/makeup_box/MakeupBoxItem.h"
#include "game/levels/makeup_box/MakeupBoxListItem.h"
#include "game/mechanics/SFXController.h"
#include "tests/game/levels/InterfaceLevelFixture.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr const char* kItems[] = {"Lipstick", "Brush", "Mirror", "Palette"};

// An angle about the screen axis between -180 and 180 degrees.
float Tilt(const Transform& transform) {
  const float z = transform.localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

class MakeupBoxTest : public InterfaceLevelTest {
 protected:
  void SetUp() override {
    LoadLevel("Lv31", "Lv32");
    box = MakeupBox::Instance();
    list = MakeupBoxListItem::Instance();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
  }
  static std::string ItemPath(const std::string& name) { return "Canvas/Makeup/OpenBox/" + name; }
  MakeupBoxItem& Item(const std::string& name) { return Part<MakeupBoxItem>(ItemPath(name)); }
  int Heard(const std::string& sound) {
    return static_cast<int>(std::count(test.soundsPlayed().begin(), test.soundsPlayed().end(), sound));
  }
  void OpenTheBox() {
    Tap("Canvas/Makeup/ClosedBox");
    test.StepSeconds(1.0 + 0.5 + 0.4);
  }

  MakeupBox* box = nullptr;
  MakeupBoxListItem* list = nullptr;
};

TEST_F(MakeupBoxTest, ThePlayerOpensTheBoxPutsEveryItemInItsPlaceAndWinsOnce) {
  GameObject& closed = Object("Canvas/Makeup/ClosedBox");
  GameObject& open = Object("Canvas/Makeup/OpenBox");
  auto& skeleton = Part<SkeletonGraphic>("Canvas/Makeup/ClosedBox");
  ASSERT_EQ(list->items.size(), 4u);

  // Closed: the open box is hidden and the opening animation stands on its first frame.
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(open.activeSelf());
  EXPECT_EQ(skeleton.CurrentAnimationName(0), "open");
  EXPECT_TRUE(skeleton.freeze);
  test.StepSeconds(2.0);
  EXPECT_TRUE(closed.activeSelf());

  // A tap opens it; a second tap while it opens does nothing.
  const double tapped = Now();
  EXPECT_TRUE(Object("Canvas/Makeup/BoxTapGuide").activeSelf());
  Tap("Canvas/Makeup/ClosedBox");
  EXPECT_FALSE(Object("Canvas/Makeup/BoxTapGuide").activeSelf());  // the box's button sends the hand off
  EXPECT_FALSE(skeleton.freeze);
  EXPECT_EQ(Heard("open_box"), 1);
  test.StepSeconds(0.3);
  Tap("Canvas/Makeup/ClosedBox");
  EXPECT_EQ(Heard("open_box"), 1);
  StepUntil(tapped, 0.95);
  EXPECT_TRUE(closed.activeSelf());
  StepUntil(tapped, 1.05);
  EXPECT_FALSE(closed.activeSelf());
  EXPECT_TRUE(open.activeSelf());
  for (const char* name : kItems) EXPECT_FALSE(Item(name).gameObject().activeSelf()) << name;
  StepUntil(tapped, 1.55);
  EXPECT_EQ(Heard("show_items"), 1);
  for (const char* name : kItems) {
    EXPECT_TRUE(Item(name).gameObject().activeSelf()) << name;
    EXPECT_LT(Item(name).transform().localScale().x, 1.0f) << name;  // popping in
  }
  test.StepSeconds(0.4);
  for (const char* name : kItems) EXPECT_NEAR(Item(name).transform().localScale().x, 1.0f, 1e-3f) << name;
  test.StepSeconds(2.0);
  EXPECT_EQ(Heard("show_items"), 1);  // the second tap popped nothing in again

  // Held, an item straightens; let go away from its place it tilts and goes home.
  MakeupBoxItem& lipstick = Item("Lipstick");
  Press(ScreenOf(lipstick.transform()));
  test.StepSeconds(0.4);
  EXPECT_NEAR(Tilt(lipstick.transform()), 0.0f, 0.01f);
  Glide(ScreenOf(lipstick.transform()) + Vector2(0, 200));
  Release();
  test.StepSeconds(0.5);
  const float tilt = Tilt(lipstick.transform());
  EXPECT_GE(tilt, -30.01f);
  EXPECT_LE(tilt, 29.01f);
  EXPECT_EQ(tilt, std::round(tilt));
  EXPECT_FALSE(lipstick.IsStuck());
  EXPECT_EQ(lipstick.rectTransform->anchoredPosition(), lipstick.originalAnchoredPosition);

  // Dragged beyond the screen's edge it stops there, less the padding, and follows along it.
  const Vector2 edge(-200.0f, ScreenOf(lipstick.transform()).y + 300.0f);
  Press(ScreenOf(lipstick.transform()));
  Glide(edge);
  const Rect screen = dynamic_cast<RectTransform&>(Object("Canvas").transform()).rect();
  const float leftmost = screen.xMin() + lipstick.rectTransform->rect().width / 2 + lipstick.boundsPadding.x;
  EXPECT_NEAR(lipstick.rectTransform->anchoredPosition().x, leftmost, 0.5f);
  const float heightBefore = lipstick.rectTransform->anchoredPosition().y;
  Glide(edge + Vector2(0, 150), 4);
  EXPECT_NEAR(lipstick.rectTransform->anchoredPosition().x, leftmost, 0.5f);
  EXPECT_GT(lipstick.rectTransform->anchoredPosition().y, heightBefore + 100.0f);
  Release();
  test.StepSeconds(0.5);

  // Each item carried to its place settles there, centred and upright, and takes no more touches.
  double lastStick = 0.0;
  for (const char* name : kItems) {
    MakeupBoxItem& item = Item(name);
    RectTransform& place = Part<RectTransform>(std::string("Canvas/Makeup/OpenBox/") + name + "Place");
    EXPECT_FALSE(test.Logged("All items stuck"));
    Carry(ItemPath(name), std::string("Canvas/Makeup/OpenBox/") + name + "Place");
    lastStick = Now();
    ASSERT_TRUE(item.IsStuck()) << name;
    EXPECT_EQ(item.transform().parent(), &place);
    EXPECT_FALSE(item.image->raycastTarget);
    test.StepSeconds(0.4);
    EXPECT_NEAR(item.rectTransform->anchoredPosition().x, 0.0f, 0.01f) << name;
    EXPECT_NEAR(item.rectTransform->anchoredPosition().y, 0.0f, 0.01f) << name;
    EXPECT_NEAR(Tilt(item.transform()), 0.0f, 0.01f) << name;  // the stick comes after the release
  }
  EXPECT_EQ(test.CountLogged("All items stuck"), 1);

  // The finale: the effect at 0.75 s, the box closing with both flags at 1.2 s, the win at 3.2 s.
  ParticleSystem& effect = *SFXController::Instance()->winParticles;
  StepUntil(lastStick, 0.7);
  EXPECT_FALSE(effect.isPlaying());
  StepUntil(lastStick, 0.8);
  EXPECT_TRUE(effect.isPlaying());
  StepUntil(lastStick, 1.15);
  EXPECT_TRUE(open.activeSelf());
  EXPECT_FALSE(keeper->timeStop);
  StepUntil(lastStick, 1.25);
  EXPECT_FALSE(open.activeSelf());
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_EQ(skeleton.CurrentAnimationName(0), "close");
  EXPECT_FALSE(skeleton.freeze);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  StepUntil(lastStick, 3.15);
  EXPECT_EQ(test.runtime().time.timeScale, 1.0f);
  test.StepSeconds(0.1);
  ExpectWonAndSaved("Lv31", "Lv32");
  test.StepSeconds(3.0);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
  EXPECT_TRUE(test.Errors().empty());
  EXPECT_THAT(test.soundsPlayed(), ::testing::IsSupersetOf({"pick_up", "snap", "sparkle"}));
  EXPECT_FALSE(test.Logged("is not found"));
}

// A tap on an item (no drag) tilts it where it lies.
TEST_F(MakeupBoxTest, AnItemTappedTiltsInPlace) {
  OpenTheBox();
  MakeupBoxItem& mirror = Item("Mirror");
  const Vector2 home = mirror.rectTransform->anchoredPosition();
  Tap(ItemPath("Mirror"));
  test.StepSeconds(0.5);
  EXPECT_EQ(mirror.rectTransform->anchoredPosition(), home);
  const float tilt = Tilt(mirror.transform());
  EXPECT_GE(tilt, -30.01f);
  EXPECT_LE(tilt, 29.01f);
}

}  // namespace
}  // namespace game::testing
