/*
 * Runs the tap, lift and drop cycle of the tubes. Update finds the tapped tube and HandleTubeClick
 * picks the move from floatingBall and selectedTube, which are set and cleared together. Moves are
 * tweens whose callbacks finish the job: they put the ball into a tube's list, clear the selection
 * or lift the next ball. isBallMoving is raised when a move starts and shuts out taps until its
 * callback lowers it, so no tap sees a half-finished move.
 */
#include "game/levels/ball_tubes/Lv33_GameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void Lv33_GameManager::Awake() {
  if (tubes.empty()) LogWarning(name() + ": Lv33_GameManager has no tubes set in the scene, so it cannot be won");
}

void Lv33_GameManager::Update() {
  if (LevelInputStopped() || isBallMoving || !PointerPressedOnLevel()) return;
  const Vector3 point = PointerWorldPosition(transform());
  const Collider2D* hit = Physics2D::OverlapPoint(Vector2(point.x, point.y));
  if (!hit) return;
  if (Tube* tube = hit->GetComponent<Tube>()) HandleTubeClick(*tube);
}

// The room test applies even when the colours match: a tube with four red balls refuses a fifth
// red one.
bool Lv33_GameManager::Accepts(const Tube& tube, const Ball& ball) {
  const Ball* top = tube.TopBall();
  return (!top || top->ballColor == ball.ballColor) && !tube.IsFull();
}

void Lv33_GameManager::HandleTubeClick(Tube& clickedTube) {
  Ball* lifted = floatingBall.Get();
  // If either reference is empty, the tap counts as a first tap and can only lift.
  if (!lifted || !selectedTube) {
    if (!clickedTube.IsEmpty()) LiftTopBall(clickedTube);
    return;
  }
  if (&clickedTube == selectedTube.Get()) {
    ReturnHome([this] { ClearLifted(); });
    return;
  }
  if (Accepts(clickedTube, *lifted)) {
    // The callback runs after the whole path, so it holds references and tests them again before
    // use. The ball must join the list before CheckWin, which counts only listed balls.
    MoveBallToSlot(*lifted, clickedTube, [this, ball = Ref<Ball>(lifted), into = Ref<Tube>(&clickedTube)] {
      if (into && ball) into->AddBall(*ball);
      ClearLifted();
      PlaySfx(kDropSound);
      CheckWin();
    });
    return;
  }
  // The next ball is lifted only once the first is back home, because LiftTopBall overwrites
  // floatingBall and selectedTube. That is also why this branch needs no ClearLifted.
  ReturnHome([this, next = Ref<Tube>(&clickedTube)] {
    if (next && !next->IsEmpty()) {
      LiftTopBall(*next);
    } else {
      ClearLifted();
    }
  });
}

void Lv33_GameManager::LiftTopBall(Tube& tube) {
  // The ball leaves the list at once, so the tube's ball count is then the index of the place it
  // came from.
  Ball* top = tube.RemoveTopBall();
  if (!top) return;
  floatingBall = Ref<Ball>(top);
  selectedTube = Ref<Tube>(&tube);
  MoveBallToTop(*top, tube);
}

void Lv33_GameManager::ClearLifted() {
  floatingBall = {};
  selectedTube = {};
  isBallMoving = false;
}

// Needs a lifted ball and its tube, since both references are used untested; HandleTubeClick
// checks them first.
void Lv33_GameManager::ReturnHome(std::function<void()> then) {
  Ball& ball = *floatingBall;
  Tube& home = *selectedTube;
  isBallMoving = true;
  PlaySfx(kReturnSound);
  // With three balls before the lift, two remain, and index 2 is the third place, the one just
  // left.
  Tween::Move(ball.transform(), home.BallPosition(home.balls.size()), kReturnSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([ball = Ref<Ball>(&ball), home = Ref<Tube>(&home), then = std::move(then)] {
        // The ball is back in its list before `then` runs, so whatever follows sees complete
        // tubes.
        if (home && ball) home->AddBall(*ball);
        then();
      });
}

void Lv33_GameManager::MoveBallToTop(Ball& ball, Tube& fromTube) {
  isBallMoving = true;
  PlaySfx(kLiftSound);
  Tween::Move(ball.transform(), fromTube.MouthPosition(), kLiftSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
    isBallMoving = false;
  });
}

void Lv33_GameManager::MoveBallToSlot(Ball& ball, Tube& toTube, std::function<void()> onComplete) {
  isBallMoving = true;
  const Vector3 top = toTube.MouthPosition();
  // Balls fill from the bottom, so the count is the next free index: two balls give index 2. The
  // cap holds it at 3, the last place.
  const Vector3 target = toTube.BallPosition(std::min<size_t>(toTube.balls.size(), Tube::kCapacity - 1));
  const Vector3 from = ball.transform().position();
  // The first leg keeps the ball's own height and depth, the second brings it to the mouth, and
  // the third lowers it into its place.
  Sequence::Create()
      .Append(Tween::Move(ball.transform(), Vector3(top.x, from.y, from.z), kSidewaysSeconds).SetEase(Ease::OutQuad))
      .Append(Tween::Move(ball.transform(), top, kOverMouthSeconds).SetEase(Ease::InOutQuad))
      .Append(Tween::Move(ball.transform(), target, kDownSeconds).SetEase(Ease::InOutQuad))
      .AppendCallback([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // Lowered after the callback, so taps stay shut out while the list and the win test are
        // updated, and open again even when no callback was given.
        isBallMoving = false;
      });
}

// Empty tubes are passed over, but one partly filled or mixed tube ends the test. Four red, four
// blue and an empty tube count 2 and win; four red and three blue do not.
void Lv33_GameManager::CheckWin() {
  int complete = 0;
  for (const Ref<Tube>& entry : tubes) {
    const Tube* tube = entry.Get();
    if (!tube || tube->IsEmpty()) continue;
    if (tube->balls.size() != Tube::kCapacity) return;
    const Ball* bottom = tube->balls.front().Get();
    for (const Ref<Ball>& ball : tube->balls) {
      if (!ball || !bottom || ball->ballColor != bottom->ballColor) return;
    }
    ++complete;
  }
  // Needed because a level with only empty tubes gets through the loop with a count of 0.
  if (complete < kTubesToWin) return;
  // The string must match the method name registered at the end of the file.
  Invoke("Win", kWinDelaySeconds);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
}

void Lv33_GameManager::Win() { EndLevelAsWon(name()); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv33_GameManager>("Lv33_GameManager")
                                               .Base<Behaviour>()
                                               .Field("tubes", &Lv33_GameManager::tubes)
                                               .Method("Win", &Lv33_GameManager::Win);
}  // namespace

}  // namespace game
