/*
 * Runs the sorting stage from dealing to victory. Start deals the dolls to the slots; after that
 * the controller waits for calls: the key opens the door and starts the hint loop, and a slot's
 * CheckType calls CheckWinCondition when it finds its stack sorted. Winning clears isDoorOpen,
 * which also ends doll input, and chains the finale through tweens while a separate timer leads to
 * WinGame.
 */
#include "game/levels/doll_sorting/Lv20_GameManagere.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
void Play(const Ref<Skeleton>& skeleton, const char* animation, bool loop) {
  if (Skeleton* playing = skeleton.Get()) playing->SetAnimation(0, animation, loop);
}
}  // namespace

Lv20_GameManagere* Lv20_GameManagere::Instance() { return Instances().Get<Lv20_GameManagere>(); }

void Lv20_GameManagere::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (allTiles.empty()) LogWarning(name() + ": allTiles is empty, so the level cannot be won");
}

// Dealing relies on the dolls' Awake having run, since ShowAsStacked changes nothing without the
// renderer fetched there.
void Lv20_GameManagere::Start() { AssignExistingMokriToSlots(); }

void Lv20_GameManagere::AssignExistingMokriToSlots() {
  if (mokriPrefabs.size() != kDollCount) {
    LogError("mokriPrefabs ph?i ch?a ?�ng 27 Mokri ?� c� s?n trong scene.");
    return;
  }
  // The second test keeps the doll index in range: the ninth slot needs 27 dolls and passes, a
  // tenth would need 30 and gets none.
  for (size_t i = 0; i < slotPositions.size() && kDollsPerStack * (i + 1) <= mokriPrefabs.size(); ++i) {
    Transform* slot = slotPositions[i].Get();
    if (!slot) continue;
    Lv20_DollType* stack = slot->GetComponent<Lv20_DollType>();
    if (stack) stack->dollTypes.clear();
    for (size_t j = 0; j < kDollsPerStack; ++j) {
      GameObject* dollObject = mokriPrefabs[kDollsPerStack * i + j].Get();
      Lv20_Move* doll = dollObject ? dollObject->GetComponent<Lv20_Move>() : nullptr;
      // A missing doll leaves the stack's list short, so that slot does not start sorted.
      if (!doll) continue;
      const float step = static_cast<float>(j);
      // The parent is set first because the local position is measured from the slot: doll 2 sits
      // two steps off its origin.
      doll->transform().SetParent(slot);
      doll->transform().SetLocalPosition(Vector3(step * Lv20_Move::kStackStepX, step * Lv20_Move::kStackStepY, 0.0f));
      doll->ShowAsStacked(static_cast<int>(j));
      if (stack) stack->dollTypes.emplace_back(doll);
    }
    if (stack) stack->CheckType();
  }
}

void Lv20_GameManagere::CheckTypeAllPos() {
  for (const Ref<Lv20_DollType>& tile : allTiles) {
    if (tile) tile->CheckType();
  }
}

void Lv20_GameManagere::CheckWinCondition() {
  // An empty tile list must stop here, because all_of is true for an empty range and the level
  // would be won at once. gameWon matters too: OnPlace runs CheckTypeAllPos after the winning
  // stack, and sorted tiles then ask again.
  if (gameWon || allTiles.empty()) return;
  // An empty reference in allTiles counts as unsorted and so blocks the win.
  if (!std::ranges::all_of(allTiles, [](const Ref<Lv20_DollType>& tile) { return tile && tile->isDone; })) return;
  Play(door, "close", false);
  isDoorOpen = false;
  StopHintRoutine();
  EffectEndGame();
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  // Invoke takes the name as text, so it must match the method name registered at the end.
  Invoke("WinGame", kWinDelaySeconds);
  gameWon = true;
}

void Lv20_GameManagere::EffectEndGame() {
  Skeleton* character = mokri_1.Get();
  if (!character) {
    LogWarning(name() + ": no mokri_1, so the finale has no doll character");
    return;
  }
  Transform& walker = character->transform();
  Vector3 scale = walker.localScale();
  scale.x = -std::abs(scale.x);  // faces the way back
  walker.SetLocalScale(scale);
  // The callback holds a Ref and tests it, because the controller may be gone when the walk ends
  // six seconds later.
  Tween::MoveX(walker, walker.position().x + kWalkBackDistance, kWalkBackSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([self = Ref<Lv20_GameManagere>(this)] {
        if (self) self->JoinSecondDoll();
      });
}

void Lv20_GameManagere::JoinSecondDoll() {
  Skeleton* character = mokri_1.Get();
  if (!character) return;
  Transform& walker = character->transform();
  Vector3 scale = walker.localScale();
  scale.x = std::abs(scale.x);
  walker.SetLocalScale(scale);
  Play(mokri_1, "kheu_mokri", false);
  if (Skeleton* second = mokri_2.Get()) {
    second->gameObject().SetActive(true);
    Transform& joiner = second->transform();
    joiner.SetPosition(joiner.position() + Vector3(0.0f, kJoinDrop, 0.0f));
    joiner.SetLocalScale(Vector3(kJoinStartScale, kJoinStartScale, kJoinStartScale));
    const Vector3 beside = walker.position();
    // x and y run as separate tweens so the fall can bounce while the sideways move stays even.
    // With the first doll at x 5, the second lands at x 0.
    Tween::MoveY(joiner, beside.y, kJoinSeconds).SetEase(Ease::OutBounce);
    Tween::MoveX(joiner, beside.x - kJoinBeside, kJoinSeconds).SetEase(Ease::Linear);
    Tween::Scale(joiner, 1.0f, kJoinSeconds).SetEase(Ease::OutBack);
  }
  // One second after the six of the walk, which leaves three before WinGame.
  Tween::DelayedCall(kCheerDelaySeconds, [self = Ref<Lv20_GameManagere>(this)] {
    if (!self) return;
    PlaySfx(kCheerSound);
    Play(self->mokri_1, "yeh", true);
    Play(self->mokri_2, "animation", false);
    PlaySfx(kHintSound);
  }).SetUpdate(true);
}

void Lv20_GameManagere::WinGame() {
  LogInfo("Ch�c m?ng! B?n ?� Win!");
  EndLevelAsWon(name());
}

void Lv20_GameManagere::TryStartHintRoutine() {
  if (!isDoorOpen || checkMokriRoutine) return;
  checkMokriRoutine = StartCoroutine(ShakeMatchingMokriRoutine());
}

// Clearing isDoorOpen alone would not end a loop during its wait, as the flag is read only before
// the wait; so the routine is stopped outright. The handle is emptied because TryStartHintRoutine
// takes a set handle for a running loop.
void Lv20_GameManagere::StopHintRoutine() {
  if (checkMokriRoutine) StopCoroutine(checkMokriRoutine);
  checkMokriRoutine = {};
}

Routine Lv20_GameManagere::ShakeMatchingMokriRoutine() {
  while (isDoorOpen) {
    co_await WaitForSeconds(checkInterval);
    std::vector<DollType> candidates;
    for (int kind = static_cast<int>(DollType::Mokri_1); kind <= static_cast<int>(DollType::Mokri_9); ++kind) {
      candidates.push_back(static_cast<DollType>(kind));
    }
    for (const Ref<Lv20_DollType>& tile : allTiles) {
      if (tile && tile->isDone) std::erase(candidates, tile->type);
    }
    // Goes back to the wait rather than ending, and keeps Range from being asked for an empty
    // span.
    if (candidates.empty()) continue;
    // The index relies on Range leaving out its upper end: four candidates give 0 to 3.
    const DollType kind = candidates[static_cast<size_t>(Random().Range(0, static_cast<int>(candidates.size())))];
    LogInfo("?ang highlight Mokri lo?i: " + DollTypeName(kind));
    PulseKind(kind);
  }
  checkMokriRoutine = {};
}

void Lv20_GameManagere::PulseKind(DollType kind) {
  for (const Ref<GameObject>& dollObject : mokriPrefabs) {
    const Lv20_Move* doll = dollObject ? dollObject->GetComponent<Lv20_Move>() : nullptr;
    if (!doll || doll->dolltype != kind) continue;
    PlaySfx(kHintSound);
    Transform& pulsing = dollObject->transform();
    // The scale is read at the start and restored after 0.18 + 0.18 = 0.36 s. checkInterval must
    // stay longer than that, or a new pulse of the same kind could take a half-grown scale as its
    // rest.
    const Vector3 rest = pulsing.localScale();
    Tween::Scale(pulsing, rest * kHintScale, kHintSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([target = Ref<Transform>(&pulsing), rest] {
          if (target) Tween::Scale(*target, rest, kHintSeconds).SetEase(Ease::InOutCubic);
        });
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv20_GameManagere>("Lv20_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("slotPositions", &Lv20_GameManagere::slotPositions)
                                               .Field("allTiles", &Lv20_GameManagere::allTiles)
                                               .Field("mokriPrefabs", &Lv20_GameManagere::mokriPrefabs)
                                               .Field("door", &Lv20_GameManagere::door)
                                               .Field("mokri_1", &Lv20_GameManagere::mokri_1)
                                               .Field("mokri_2", &Lv20_GameManagere::mokri_2)
                                               .Field("isDoorOpen", &Lv20_GameManagere::isDoorOpen)
                                               .Field("checkInterval", &Lv20_GameManagere::checkInterval)
                                               .Method("WinGame", &Lv20_GameManagere::WinGame);
}  // namespace

}  // namespace game
