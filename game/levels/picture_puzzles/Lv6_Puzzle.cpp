/*
 * Gives the polled puzzle its video ending and its pieces their extra logs and sound. The base
 * manager's CheckWinCondition calls OnPictureFinished and later GameWinDelay, and both hand over
 * to videoFinale when there is one.
 */
#include "game/levels/picture_puzzles/Lv6_Puzzle.h"

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

Lv6_PuzzleManager* Lv6_PuzzleManager::Instance() { return Instances().Get<Lv6_PuzzleManager>(); }

void Lv6_PuzzleManager::Awake() {
  // The claim's result is not used: a second copy still runs the base Awake and the check below.
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  PolledPuzzleManager::Awake();
  if (!videoFinale) LogWarning(name() + ": no videoFinale set in the scene, so the picture ends without its video");
}

void Lv6_PuzzleManager::OnPictureFinished() {
  if (VideoFinale* finale = videoFinale.Get()) finale->ShowVideo();
}

// Reached through the base class's registered method, which is virtual. With a video the base
// version is not called, so ending the level is left to the finale's Win.
void Lv6_PuzzleManager::GameWinDelay() {
  if (VideoFinale* finale = videoFinale.Get()) {
    finale->Win();
  } else {
    PolledPuzzleManager::GameWinDelay();
  }
}

// Snap calls this after the win check, so for the last piece this line follows the completion log.
void Lv6_PuzzlePiece::OnSlideStarted() { LogInfo("Puzzle piece placed correctly!22222"); }

void Lv6_PuzzlePiece::OnArrived() {
  ShowHighlight(false);
  LogInfo("Puzzle piece placed correctly!");
  PlaySfx(kSnapSound);
}

namespace {
[[maybe_unused]] const auto managerRegistration = RegisterType<Lv6_PuzzleManager>("Lv6_PuzzleManager")
                                                      .Base<PolledPuzzleManager>()
                                                      .Field("videoFinale", &Lv6_PuzzleManager::videoFinale);
[[maybe_unused]] const auto pieceRegistration = RegisterType<Lv6_PuzzlePiece>("Lv6_PuzzlePiece").Base<PolledPuzzlePiece>();
}  // namespace

}  // namespace game
