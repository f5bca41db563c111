// A press on the shell's interface is the shell's, never the level's: in the levels that read the
// pointer themselves each frame, a press on the HUD's pause button lying over a piece (or, for
// the levels driven towards the finger, anywhere) picks up, turns or drives nothing, while the
// button still takes the tap.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/ball_bins/MoveBall.h"
#include "game/levels/ball_tubes/Lv33_GameManager.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "game/levels/fan_ribs/Lv11_RotatingCircle.h"
#include "game/levels/fish_ropes/SwipeDetector.h"
#include "game/levels/grass_cutter/Lv23_Cut.h"
#include "game/levels/letters_stamps/Lv19_Item.h"
#include "game/levels/shoe_shelves/ShoeDrag.h"
#include "game/levels/torn_picture/Lv12_PicturePiece.h"
#include "game/levels/toy_collecting/Lv24_GameManager.h"
#include "game/levels/toy_collecting/Lv24_MokriMove.h"
#include "game/levels/toy_collecting/Lv24_TouchHandler.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using namespace engine;

// What a row finds in its level: the object the button is laid over (none: the button stays
// where it is) and whether the level took the press.
struct Pressed {
  GameObject* under = nullptr;
  std::function<bool()> taken;
};

struct ShellPressCase {
  std::string level;
  std::string next;
  std::function<Pressed()> find;
  std::string stage = "";  // which part of the level, where it has more than one
};

std::string NameOf(const ShellPressCase& row) { return row.level + row.stage; }
void PrintTo(const ShellPressCase& row, std::ostream* out) { *out << NameOf(row); }

template <class T>
T* First(const std::function<bool(const T&)>& fits = [](const T&) { return true; }) {
  for (T* found : FindObjectsOfType<T>()) {
    if (fits(*found)) return found;
  }
  return nullptr;
}

bool Pressable(const Component& part) {
  const Collider2D* collider = part.GetComponent<Collider2D>();
  return collider && collider->enabled() && part.gameObject().activeInHierarchy();
}

template <class T>
Pressed PieceUnderButton(bool (*held)(const T&), const std::function<bool(const T&)>& fits = [](const T&) { return true; }) {
  T* piece = First<T>([&](const T& candidate) { return Pressable(candidate) && fits(candidate); });
  EXPECT_NE(piece, nullptr);
  if (!piece) return {};
  return {&piece->gameObject(), [piece = Ref<T>(piece), held] { return piece && held(*piece); }};
}

template <class T>
Pressed DrivenTowardsTheButton(bool (*driving)(const T&)) {
  T* driven = First<T>();
  EXPECT_NE(driven, nullptr);
  if (!driven) return {};
  return {nullptr, [driven = Ref<T>(driven), driving] { return driven && driving(*driven); }};
}

class ShellPressTest : public LevelPlayTest, public ::testing::WithParamInterface<ShellPressCase> {};

TEST_P(ShellPressTest, APressOnThePauseButtonIsNotAPressOnTheLevel) {
  OpenLevel(GetParam().level, GetParam().next);
  test.StepSeconds(0.5);
  const Pressed pressed = GetParam().find();
  ASSERT_TRUE(pressed.taken);
  RectTransform& button = *Find("GameStateChecker/HUD/PauseButton")->GetComponent<RectTransform>();
  if (pressed.under) {
    // Overlay canvas points are screen points: the button's middle laid on the piece's middle.
    const Vector2 piece = engine::testing::TestRuntime::Point(pressed.under->transform().position()).OnScreen();
    const Vector2 middle = engine::testing::TestRuntime::CentreOnOverlay(button);
    button.SetPosition(button.position() + Vector3(piece.x - middle.x, piece.y - middle.y, 0.0f));
  }
  test.Press(engine::testing::TestRuntime::CentreOnOverlay(button));
  test.StepFrames(5);
  EXPECT_FALSE(pressed.taken()) << NameOf(GetParam()) << " took the press on the pause button";
  test.Release();
  test.Step();
  EXPECT_TRUE(keeper->isPause) << "the tap reached the pause button";
}

INSTANTIATE_TEST_SUITE_P(
    PollingLevels, ShellPressTest,
    ::testing::Values(
        // A swipe begins only with a press on the level, so a finger that goes on from the pause
        // button across a rope cuts nothing.
        ShellPressCase{"Lv9", "Lv10",
                       [] { return DrivenTowardsTheButton<SwipeDetector>([](const SwipeDetector& swipe) { return swipe.isSwiping(); }); }},
        // The ribs take presses through their collider hooks, which leave the UI's presses alone.
        ShellPressCase{"Lv11", "Lv21",
                       [] { return PieceUnderButton<Lv11_RotatingCircle>([](const Lv11_RotatingCircle& rib) { return rib.isDragging(); }); }},
        ShellPressCase{"Lv12", "Lv13",
                       [] { return PieceUnderButton<Lv12_PicturePiece>([](const Lv12_PicturePiece& piece) { return piece.isDragging; }); }},
        ShellPressCase{"Lv19", "Lv21",
                       [] { return PieceUnderButton<Lv19_Item>([](const Lv19_Item& item) { return item.isDragging(); }); }},
        ShellPressCase{"Lv20", "Lv21",
                       [] {
                         // With the door open, the top doll of a stack.
                         Lv20_GameManagere::Instance()->isDoorOpen = true;
                         return PieceUnderButton<Lv20_Move>([](const Lv20_Move& doll) { return doll.isDragging; },
                                                            [](const Lv20_Move& doll) { return doll.IsLastChild(); });
                       }},
        ShellPressCase{"Lv21", "Lv25",
                       [] { return PieceUnderButton<ShoeDrag>([](const ShoeDrag& shoe) { return shoe.isDragging; }); }},
        ShellPressCase{"Lv23", "Lv25",
                       [] { return DrivenTowardsTheButton<Lv23_Cut>([](const Lv23_Cut& mower) { return mower.isDragging; }); }},
        ShellPressCase{"Lv24", "Lv25",
                       [] {
                         // With both bins on their spots, the doll walks towards a held finger.
                         Lv24_GameManager::Instance()->trashBinToFalse = 0;
                         return DrivenTowardsTheButton<Lv24_MokriMove>([](const Lv24_MokriMove& doll) { return doll.isDragging; });
                       }},
        ShellPressCase{"Lv24", "Lv25",
                       [] {
                         // Every toy in its bin: the pieces of the last stage are shown.
                         Lv24_GameManager& manager = *Lv24_GameManager::Instance();
                         manager.trashBinToFalse = 0;
                         manager.listMokri.clear();
                         manager.lastGameObject->SetActive(true);
                         return PieceUnderButton<Lv24_TouchHandler>([](const Lv24_TouchHandler& piece) { return piece.isDragging; });
                       },
                       "LastStage"},
        ShellPressCase{"Lv29", "Lv30",
                       [] {
                         Lv33_GameManager* manager = First<Lv33_GameManager>();
                         Tube* tube = First<Tube>([](const Tube& candidate) { return !candidate.IsEmpty(); });
                         EXPECT_TRUE(manager && tube);
                         if (!manager || !tube) return Pressed{};
                         return Pressed{&tube->gameObject(), [manager = Ref<Lv33_GameManager>(manager)] {
                                          return manager && manager->floatingBall;
                                        }};
                       }},
        ShellPressCase{"Lv30", "Lv31",
                       [] { return PieceUnderButton<MoveBall>([](const MoveBall& ball) { return ball.isDragging; }); }}),
    [](const ::testing::TestParamInfo<ShellPressCase>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace game::testing
