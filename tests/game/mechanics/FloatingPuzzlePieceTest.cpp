// The floating puzzle piece and the swipe pan through the real input path: the piece's states
// (Floating, Carried, Placed) under pick, miss, snap and pause, the front-most pick among
// overlapping sprites, the pick-up order, the slot's highlights and finished picture, the drag
// bounds, and the pan with its clamp and its freeze while a piece is carried.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/Drag2DMobile.h"
#include "game/mechanics/Lv15_PuzzlePiece.h"
#include "tests/game/mechanics/DragAndInteractFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

// Sets up the keeper, the sound player and one pan that every piece made here shares, so a test
// can see a carried piece lock the pan.
class PuzzlePieceTest : public DragAndInteractTest {
 protected:
  void SetUp() override {
    DragAndInteractTest::SetUp();
    AddShell();
    pan = GameObject::Create("Pan")->AddComponent<Drag2DMobile>();
  }

  // A slot at `at` with a sprite highlight (switched off) and, when asked, a child highlight.
  engine::Transform& MakeSlot(Vector3 at, bool withChild = false) {
    GameObject* slot = GameObject::Create("Slot");
    slot->transform().SetPosition(at);
    // The two highlights are switched differently: this one by its renderer's enabled flag, the
    // child by its object's active flag. The tests read each accordingly.
    slot->AddComponent<SpriteRenderer>()->SetEnabled(false);
    if (withChild) {
      GameObject* glow = GameObject::Create("Glow");
      glow->transform().SetParent(&slot->transform(), false);
      glow->SetActive(false);
    }
    return slot->transform();
  }

  // A piece at `at` (a 2 x 2 box and a sprite of `order`) for `slot`, made inactive so that its
  // fields are set before it wakes, as a scene sets them.
  Lv15_PuzzlePiece& MakePiece(Vector3 at, engine::Transform& slot, int order = 10) {
    GameObject* object = GameObject::Create("Piece");
    object->SetActive(false);
    object->transform().SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(2, 2));
    object->AddComponent<SpriteRenderer>()->sortingOrder = order;
    Lv15_PuzzlePiece& piece = *object->AddComponent<Lv15_PuzzlePiece>();
    piece.correctPosition = &slot;
    piece.drag2DMobile = pan;
    object->SetActive(true);
    // Gives the piece its first frame. It may float from here on, so tests aim at its current
    // position rather than at the one passed in.
    test.Step();
    return piece;
  }

  static Vector3 At(const Lv15_PuzzlePiece& piece) { return piece.transform().position(); }
  // The order of the tests matters: placed wins over carried, and the floating flag counts only
  // when neither holds.
  static std::string StateOf(const Lv15_PuzzlePiece& piece) {
    if (piece.isPlacedCorrectly) return "Placed";
    if (piece.isDragging) return "Carried";
    return piece.isFloatingObj ? "Floating" : "Still";
  }

  Drag2DMobile* pan = nullptr;
};

// One case of the state table: what the finger (and the pause) do, from a floating piece at
// (-1.5, -2) whose slot is at (1.5, 2).
struct Step {
  enum Kind { PressOnPiece, PressAt, MoveTo, Release, Pause, Resume, Settle } kind;
  // Read for PressAt and MoveTo only. PressOnPiece takes the piece's position at that moment, and
  // Release happens wherever the finger last was.
  Vector3 at{};
};
struct StateCase {
  const char* name;
  std::vector<Step> steps;
  // Compared with the text StateOf gives once the last step is done.
  const char* state;
  std::vector<int> sounds;  // effects of the piece, in order
  // Expected value of the pan's canDraggable at the end; false only in the case that ends with the
  // piece still in hand.
  bool panFree;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

class PuzzlePieceStateTest : public PuzzlePieceTest, public ::testing::WithParamInterface<StateCase> {};

const Vector3 kSlot(1.5f, 2.0f, 0.0f);
// Three units left of the slot, far outside the snap distance, which the cases below place between
// 0.74 and 0.77.
const Vector3 kFar(-1.5f, 2.0f, 0.0f);
// The grip offset shifts the piece 0.2 left and down of the finger: the finger's point for a
// piece centre of `centre`.
Vector3 FingerFor(Vector3 centre) { return centre + Vector3(0.2f, 0.2f, 0.0f); }

// Effect 19 comes with a pick, 5 with a miss and 0 with a snap. In the 0.74 case the finger goes
// to (2.44, 2.2), which puts the piece at (2.24, 2) and snaps it; at 0.77 the same release is a
// miss. A cancelled carry plays neither 5 nor 0.
const StateCase kStateCases[] = {
    {"PickCarries", {{Step::PressOnPiece}}, "Carried", {19}, false},
    {"APressBesideThePieceMisses", {{Step::PressAt, Vector3(2.5f, -3.5f, 0)}, {Step::Release}}, "Floating", {}, true},
    {"AReleaseFarFromTheSlotFloatsAgain",
     {{Step::PressOnPiece}, {Step::MoveTo, FingerFor(kFar)}, {Step::Release}}, "Floating", {19, 5}, true},
    {"AReleaseJustInsideTheSnapDistanceSnaps",
     {{Step::PressOnPiece}, {Step::MoveTo, FingerFor(kSlot + Vector3(0.74f, 0, 0))}, {Step::Release}}, "Placed", {19, 0}, true},
    {"AReleaseJustBeyondTheSnapDistanceMisses",
     {{Step::PressOnPiece}, {Step::MoveTo, FingerFor(kSlot + Vector3(0.77f, 0, 0))}, {Step::Release}}, "Floating", {19, 5}, true},
    {"APressDuringThePauseTakesNothing", {{Step::Pause}, {Step::PressOnPiece}, {Step::Release}, {Step::Resume}}, "Floating", {}, true},
    {"AReleaseDuringThePauseCancelsTheCarry",
     {{Step::PressOnPiece}, {Step::MoveTo, FingerFor(kSlot)}, {Step::Pause}, {Step::Release}, {Step::Resume}, {Step::Settle}},
     "Floating", {19}, true},
    {"APlacedPieceIsNotPickedAgain",
     {{Step::PressOnPiece}, {Step::MoveTo, FingerFor(kSlot)}, {Step::Release}, {Step::Settle}, {Step::PressAt, kSlot}},
     "Placed", {19, 0}, true},
};

TEST_P(PuzzlePieceStateTest, FromFloating) {
  const StateCase& c = GetParam();
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), MakeSlot(kSlot));
  // Carries the last finger point from step to step, so a Release needs no point of its own.
  Vector3 finger;
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::PressOnPiece:
        // Read at the moment of the press because a floating piece drifts. Pressing its exact
        // centre also gives the grip offset that FingerFor assumes.
        finger = At(piece);
        Press(finger);
        break;
      case Step::PressAt:
        finger = step.at;
        Press(finger);
        break;
      case Step::MoveTo:
        finger = step.at;
        MoveTo(finger);
        break;
      case Step::Release:
        Release(finger);
        break;
      case Step::Pause:
        keeper->isPause = true;
        break;
      case Step::Resume:
        keeper->isPause = false;
        break;
      case Step::Settle:
        test.StepSeconds(0.5);
        break;
    }
  }
  EXPECT_EQ(StateOf(piece), c.state);
  std::vector<int> sounds;
  for (const std::string& clip : test.soundsPlayed()) {
    // Keeps only the numbered effects and turns "sfx19" into 19, in the order played.
    if (clip.starts_with("sfx")) sounds.push_back(std::stoi(clip.substr(3)));
  }
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(pan->canDraggable, c.panFree);
  if (std::string(c.state) == "Placed") {
    // A piece may be dropped up to about 0.74 away, so it gets time to reach the slot before its
    // position is compared.
    test.StepSeconds(0.5);
    EXPECT_TRUE(Near(At(piece), kSlot));
    // With its collider off, a placed piece can no longer be hit by a press.
    EXPECT_FALSE(piece.GetComponent<engine::BoxCollider2D>()->enabled());
  }
  if (std::string(c.name) == "AReleaseDuringThePauseCancelsTheCarry") {
    EXPECT_FALSE(piece.isPlacedCorrectly);
    // The carry was cancelled right over the slot, 5 units from the start, so neither a snap nor a
    // piece left hanging there could pass. The 0.6 leaves room for the bobbing, at most about 0.51
    // from its centre.
    EXPECT_LT(engine::Vector2::Distance(engine::Vector2(At(piece)), engine::Vector2(-1.5f, -2.0f)), 0.6f)
        << "back where it was picked up, floating";
    // The cancel must also undo any enlargement from the pick.
    EXPECT_NEAR(piece.transform().localScale().x, 1.0f, 1e-3f);
  }
}

// The case name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, PuzzlePieceStateTest, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzlePieceTest, AMissFloatsAroundTheDropPointAndAFloatingPieceBobsWithinItsAmplitude) {
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), MakeSlot(kSlot));
  for (int frame = 0; frame < 400; ++frame) {
    test.Step();
    // Adding 1.5 gives the distance from the start at x = -1.5. The limits are 0.1 sideways and
    // 0.5 up and down, with 1e-4 for rounding.
    ASSERT_LE(std::abs(At(piece).x + 1.5f), 0.1f + 1e-4f);
    ASSERT_LE(std::abs(At(piece).y + 2.0f), 0.5f + 1e-4f);
  }
  Press(At(piece));
  MoveTo(FingerFor(kFar));
  Release(FingerFor(kFar));
  // A miss makes the drop point the new centre of the floating, so the piece does not drift back
  // to where it began.
  EXPECT_TRUE(Near(piece.startPosition, kFar));
  test.StepSeconds(2.0);
  // The farthest corner of the bobbing is sqrt(0.1² + 0.5²), about 0.51, hence 0.52.
  EXPECT_LE(engine::Vector2::Distance(engine::Vector2(At(piece)), engine::Vector2(kFar)), 0.52f);
}

TEST_F(PuzzlePieceTest, OnlyTheFrontMostSpriteUnderTheFingerIsPicked) {
  engine::Transform& slot = MakeSlot(kSlot);
  Lv15_PuzzlePiece& back = MakePiece(Vector3(0, 0, 0), slot, 10);
  Lv15_PuzzlePiece& front = MakePiece(Vector3(0, 0, 0), slot, 12);
  // Floating is switched off to keep both pieces at the origin, where their boxes overlap under
  // (0.5, 0.5).
  back.isFloatingObj = front.isFloatingObj = false;
  Press(Vector3(0.5f, 0.5f, 0));
  EXPECT_TRUE(front.isDragging);
  EXPECT_FALSE(back.isDragging);
  Release(Vector3(0.5f, 0.5f, 0));

  // A sprite drawn above them that is no piece (a chest) takes the press from both; a collider
  // without a sprite blocks nothing.
  GameObject* chest = GameObject::Create("Chest");
  chest->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(4, 4));
  // Must stay above the orders handed out at a pick, which start at 20, or the piece just picked
  // would be drawn over the chest.
  chest->AddComponent<SpriteRenderer>()->sortingOrder = 500;
  GameObject* area = GameObject::Create("TapArea");
  area->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(6, 6));
  // Cleared again because the release above was a miss, and a missed piece floats.
  back.isFloatingObj = front.isFloatingObj = false;
  Press(Vector3(0.5f, 0.5f, 0));
  EXPECT_FALSE(front.isDragging || back.isDragging);
  Release(Vector3(0.5f, 0.5f, 0));
  chest->SetActive(false);
  Press(Vector3(0.5f, 0.5f, 0));
  // The tap area still covers this point, so the pick also shows that a collider without a sprite
  // does not block.
  EXPECT_TRUE(front.isDragging);
  Release(Vector3(0.5f, 0.5f, 0));
}

TEST_F(PuzzlePieceTest, EveryPickUpGivesThePieceAndItsSpritesTheNextOrderOfOneCounter) {
  engine::Transform& slot = MakeSlot(kSlot);
  Lv15_PuzzlePiece& left = MakePiece(Vector3(-1.5f, -2.0f, 0), slot);
  Lv15_PuzzlePiece& right = MakePiece(Vector3(1.5f, -2.0f, 0), slot);
  GameObject* shine = GameObject::Create("Shine");
  shine->transform().SetParent(&left.transform(), false);
  // Added after the piece has had its first frame, so the piece must look for its sprites later
  // than that for the last check to hold.
  SpriteRenderer* shineSprite = shine->AddComponent<SpriteRenderer>();
  std::vector<int> orders;
  for (Lv15_PuzzlePiece* piece : {&left, &right, &left}) {
    Press(At(*piece));
    // Read while the piece is held, so the order comes from the pick and not from the release.
    orders.push_back(piece->sprite->sortingOrder);
    Release(At(*piece));
  }
  // Picking the left piece twice gives it 20 and then 22: the counter goes on and is not kept per
  // piece. The list holds only if the counter stands at 20 at this test's first pick.
  EXPECT_THAT(orders, ::testing::ElementsAre(20, 21, 22));
  // The child is never pressed itself; it takes the order of the last pick of its parent.
  EXPECT_EQ(shineSprite->sortingOrder, 22);
}

TEST_F(PuzzlePieceTest, TheSlotLightsWhileTheCarriedPieceIsNearByItsThreeDimensionalDistance) {
  engine::Transform& slot = MakeSlot(kSlot, true);
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), slot);
  SpriteRenderer& highlight = *slot.GetComponent<SpriteRenderer>();
  GameObject& glow = slot.GetChild(0)->gameObject();
  Press(At(piece));
  // Half a unit from the slot counts as near; the next move, three units away, must turn both
  // highlights off again.
  MoveTo(FingerFor(kSlot + Vector3(0.5f, 0, 0)));
  EXPECT_TRUE(highlight.enabled());
  EXPECT_TRUE(glow.activeSelf());
  MoveTo(FingerFor(kFar));
  EXPECT_FALSE(highlight.enabled());
  EXPECT_FALSE(glow.activeSelf());
  MoveTo(FingerFor(kSlot));
  Release(FingerFor(kSlot));
  EXPECT_TRUE(piece.isPlacedCorrectly);
  EXPECT_FALSE(highlight.enabled()) << "the snap turns the sprite highlight off";
  EXPECT_TRUE(glow.activeSelf()) << "the child keeps what the last drag frame gave it";

  // A slot at another depth: the highlight stays dark, the drop (x and y only) still snaps.
  engine::Transform& deep = MakeSlot(Vector3(-2.0f, 2.0f, 5.0f));
  Lv15_PuzzlePiece& other = MakePiece(Vector3(1.5f, -2.0f, 0), deep);
  Press(At(other));
  MoveTo(FingerFor(Vector3(-2.0f, 2.0f, 0)));
  // The piece is exactly over the slot in x and y, but 5 units apart in depth, so the highlight's
  // distance is 5 while the drop's is 0.
  EXPECT_FALSE(deep.GetComponent<SpriteRenderer>()->enabled());
  Release(FingerFor(Vector3(-2.0f, 2.0f, 0)));
  EXPECT_TRUE(other.isPlacedCorrectly);
}

TEST_F(PuzzlePieceTest, ASlotWithAFinishedPictureShowsItInThePiecesPlace) {
  GameObject* slotObject = GameObject::Create("PictureSlot");
  slotObject->transform().SetPosition(kSlot);
  engine::MeshRenderer* picture = slotObject->AddComponent<engine::MeshRenderer>();
  picture->SetEnabled(false);
  GameObject* glow = GameObject::Create("Glow");
  glow->AddComponent<SpriteRenderer>();
  glow->transform().SetParent(&slotObject->transform(), false);
  glow->SetActive(false);
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), slotObject->transform());
  // This slot has no sprite, so the piece finds no sprite highlight and must work without one.
  EXPECT_FALSE(piece.spriteCorrectPos);
  Press(At(piece));
  MoveTo(FingerFor(kSlot));
  EXPECT_TRUE(glow->activeSelf());
  Release(FingerFor(kSlot));
  test.StepSeconds(0.3);
  // Still hidden 0.3 s after the release and shown at 0.45 s, so the swap falls in between.
  // Changing the snap's timing means moving both waits.
  EXPECT_FALSE(picture->enabled());
  test.StepSeconds(0.15);
  EXPECT_TRUE(picture->enabled());
  // Unlike a plain slot, where the child stays lit after the snap, the finished picture turns it
  // off and takes the piece's place.
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FALSE(piece.gameObject().activeSelf());
  EXPECT_EQ(Played("sfx14"), 1);
}

TEST_F(PuzzlePieceTest, TheBoundsClampThePointerNotThePiece) {
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), MakeSlot(kSlot));
  piece.maxDragPosition = engine::Vector2(1.0f, 1.0f);
  Press(At(piece));
  // Taken right after the press, since the offset is fixed there and then added to the clamped
  // pointer.
  const float offsetX = piece.offset.x;
  MoveTo(Vector3(2.5f, 3.0f, 0));
  // The finger at (2.5, 3) is clamped to (1, 1) and the offset of about -0.2 is added, so the
  // piece rests near (0.8, 0.8). Clamping the piece itself would give 1.
  EXPECT_NEAR(At(piece).x, 1.0f + offsetX, 1e-3f);
  EXPECT_NEAR(At(piece).y, 1.0f + piece.offset.y, 1e-3f);
}

// It is a Behaviour so that it can sit on an object, and a listener so that the piece can find it
// among its parents.
class PuzzlePieceListenerProbe : public engine::Behaviour, public PuzzlePieceListener {
 public:
  int calls = 0;
  void CheckCorrectPiecesBeforeContinue() override { ++calls; }
};

TEST_F(PuzzlePieceTest, ASnapTellsTheListenerAboveThePieceAndAMissDoesNot) {
  PuzzlePieceListenerProbe* room = GameObject::Create("Room")->AddComponent<PuzzlePieceListenerProbe>();
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), MakeSlot(kSlot));
  // Parented only after the piece's first frame, so the listener has to be looked up later than
  // that, not once at the start.
  piece.transform().SetParent(&room->transform(), true);
  Press(At(piece));
  MoveTo(FingerFor(kFar));
  Release(FingerFor(kFar));
  EXPECT_EQ(room->calls, 0);
  // The missed piece now floats around the drop point, so its position is read again before the
  // second pick.
  Press(At(piece));
  MoveTo(FingerFor(kSlot));
  Release(FingerFor(kSlot));
  EXPECT_EQ(room->calls, 1);
}

// The pan on its own: the finger's travel moves the object against it, clamped; a carried
// piece, the pause and the level's end hold it.
class PanTest : public PuzzlePieceTest {
 protected:
  void SetUp() override {
    // Must run first, as it creates the pan that the next lines configure.
    PuzzlePieceTest::SetUp();
    pan->dragSpeed = 0.5f;
    pan->minX = -1.0f;
    pan->maxX = 1.0f;
  }
  float X() const { return pan->transform().position().x; }
};

TEST_F(PanTest, TheObjectMovesAgainstTheFingerAndStaysInItsRange) {
  Press(Vector3(0, 0, 0));
  MoveTo(Vector3(-1.0f, 0, 0));
  // A finger travel of -1 at speed 0.5 moves the object by +0.5.
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  test.Step();  // a stationary finger moves nothing
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  MoveTo(Vector3(-2.0f, 0, 0));
  // The move before this one already brings the object to 1.0; this one would take it to 1.3, so
  // the clamp has to act.
  MoveTo(Vector3(-2.6f, 0, 0));
  EXPECT_NEAR(X(), 1.0f, 1e-3f) << "held at maxX";
  Release(Vector3(-2.6f, 0, 0));
  EXPECT_FALSE(pan->isDragging);
  MoveTo(Vector3(3.0f, 0, 0));  // no finger down
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
}

TEST_F(PanTest, ACarriedPieceThePauseAndTheLevelsEndHoldThePan) {
  Lv15_PuzzlePiece& piece = MakePiece(Vector3(-1.5f, -2.0f, 0), MakeSlot(kSlot));
  Press(At(piece));
  MoveTo(At(piece) + Vector3(-1.0f, 0, 0));
  // The piece has followed the first move, so this target lies further left again: the pan must
  // stay frozen through continued travel, not just for one frame.
  MoveTo(At(piece) + Vector3(-1.0f, 0, 0));
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  Release(At(piece));
  EXPECT_TRUE(pan->canDraggable);
  // Each flag is raised alone and lowered afterwards, so each must hold the pan by itself.
  for (bool* flag : {&keeper->isPause, &keeper->timeStop}) {
    *flag = true;
    // Pressed away from the piece, so it is the flag and not a carry that holds the pan; unheld,
    // this drag would move it by 0.5.
    Press(Vector3(0, 2, 0));
    MoveTo(Vector3(-1.0f, 2, 0));
    Release(Vector3(-1.0f, 2, 0));
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    *flag = false;
  }
}

}  // namespace
}  // namespace game::testing
