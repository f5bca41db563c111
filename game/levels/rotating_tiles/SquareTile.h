#pragma once
// SquareTile: one square piece of a tile picture (TilePicture), shown at a wrong angle and turned
// a quarter turn clockwise by each press on its 2D collider, until it stands at one of its
// `correctAngles`. The two tile levels differ only in a tile's style:
//
//   | style             | Lv10 (Lv10_SquareTile)                    | Lv18 (Lv18_SquareTile)  |
//   |-------------------|-------------------------------------------|-------------------------|
//   | correctAngles     | upright only: {0}                         | the scene's list        |
//   | popOnTurn         | grows to 1.15 (0.12 s), then turns (0.3 s) | turns at once (0.3 s)   |
//   |                   | while it shrinks back (0.18 s)            |                         |
//   | lockWhenRight     | a turn ending right: sound 0, the correct | none: a right tile can  |
//   |                   | burst, and its collider goes off for good | be turned away again    |
//
// A press while the level is paused or the tile is still turning does nothing (sound 3 starts a
// turn). When a turn ends the picture checks whether every tile is right; the lock comes after
// that check. Angles are read back as the transform reports them (TileAngles.h).
#include <vector>

#include "engine/physics/ColliderPointerHandler.h"
#include "engine/scene/Behaviour.h"

namespace game {

class TilePicture;

struct SquareTileStyle {
  bool popOnTurn = false;
  bool lockWhenRight = false;
};

class SquareTile : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kTurnSound = 3;
  static constexpr int kLockSound = 0;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kPopScale = 1.15f;
  static constexpr float kPopSeconds = 0.12f;
  static constexpr float kShrinkSeconds = 0.18f;
  static constexpr int kCorrectEffectLayer = 6;
  static constexpr float kCorrectEffectScale = 2.5f;

  bool isRotating = false;
  std::vector<float> correctAngles{0.0f};  // degrees; see IsAtAcceptedAngle

  // The tile's angle about the screen axis, as read back.
  float Reading() const;
  bool IsCorrectRotation() const;
  void RotateTile();

  void OnMouseDown() override;

 protected:
  explicit SquareTile(SquareTileStyle style) : style_(style) {}
  // The picture this tile belongs to; null when the scene has none.
  virtual TilePicture* Picture() const = 0;

 private:
  void TurnToNextQuarter();
  void TurnEnded();

  SquareTileStyle style_;
};

}  // namespace game
