/*
 * Registers the manager as its scene's instance, which the pieces look up through Manager(), and
 * leaves the whole play to the polled base classes.
 */
#include "game/levels/picture_puzzles/Lv7_8_Puzzle.h"

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

Lv7_8_PuzzleManager* Lv7_8_PuzzleManager::Instance() { return Instances().Get<Lv7_8_PuzzleManager>(); }

// A second copy stays unregistered but still checks its own piece list in the base Awake.
void Lv7_8_PuzzleManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  PolledPuzzleManager::Awake();
}

namespace {
[[maybe_unused]] const auto managerRegistration =
    RegisterType<Lv7_8_PuzzleManager>("Lv7_8_PuzzleManager").Base<PolledPuzzleManager>();
[[maybe_unused]] const auto pieceRegistration = RegisterType<Lv7_8_PuzzlePiece>("Lv7_8_PuzzlePiece").Base<PolledPuzzlePiece>();
}  // namespace

}  // namespace game
