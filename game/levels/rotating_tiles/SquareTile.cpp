/*
 * Runs a tile's turn as a chain of tweens: the press, an optional pop, the quarter turn, then
 * TurnEnded, which has the picture checked and may lock the tile. isRotating is held for the whole
 * chain, and the subclass supplies the picture and the style.
 */
#include "game/levels/rotating_tiles/SquareTile.h"

#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/rotating_tiles/TileAngles.h"
#include "game/levels/rotating_tiles/TilePicture.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

float SquareTile::Reading() const { return transform().eulerAngles().z; }

bool SquareTile::IsCorrectRotation() const { return IsAtAcceptedAngle(Reading(), correctAngles); }

void SquareTile::OnMouseDown() {
  RotateTile();
  // Called even when the turn was refused, so a press during a turn still restarts the idle count
  // of Lv10.
  if (TilePicture* picture = Picture()) picture->OnTilePressed();
}

void SquareTile::RotateTile() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  if ((keeper && keeper->isPause) || isRotating) return;
  // Set before the pop, so a second tap cannot start another turn from a half-turned reading.
  isRotating = true;
  PlaySfx(kTurnSound);
  if (!style_.popOnTurn) {
    TurnToNextQuarter();
    return;
  }
  // The tween may outlast the tile, so the callback holds a Ref and tests it before use.
  Tween::Scale(transform(), kPopScale, kPopSeconds).SetEase(Ease::OutBack).OnComplete([self = Ref<SquareTile>(this)] {
    if (!self) return;
    Tween::Scale(self->transform(), 1.0f, kShrinkSeconds).SetEase(Ease::InOutCubic);
    self->TurnToNextQuarter();
  });
}

void SquareTile::TurnToNextQuarter() {
  Tween::Rotate(transform(), Vector3(0.0f, 0.0f, QuarterTurnClockwise(Reading())), kTurnSeconds)
      .OnComplete([self = Ref<SquareTile>(this)] {
        if (self) self->TurnEnded();
      });
}

void SquareTile::TurnEnded() {
  isRotating = false;
  // The win check comes before the lock, and the lock does not depend on its result, so the tile
  // that completes the picture still locks.
  if (TilePicture* picture = Picture()) picture->CheckWinCondition();
  if (!style_.lockWhenRight || !IsCorrectRotation()) return;
  PlaySfx(kLockSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->EffectCorrect(transform(), kCorrectEffectLayer, kCorrectEffectScale);
  }
  // With its collider off the tile takes no more taps, so it stays at its right angle.
  if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SquareTile>("SquareTile")
                                               .Base<Behaviour>()
                                               .Field("isRotating", &SquareTile::isRotating)
                                               .Method("RotateTile", &SquareTile::RotateTile);
}  // namespace

}  // namespace game
