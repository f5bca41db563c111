#pragma once
// PuzzleWear: a clothing item of the princess level, pressed, dragged and released through
// DragAndInteract (down, move and up hooks; the base's own scale pop and return stay off). A
// press pops it to 1.1 of its authored scale; dragged, it stands upright at order 100, hanging
// `clickOffset` above the finger (whose point is held within the drag bounds). Released within
// `snapThreshold` of its spot on the doll: the hint nudge stops, it jumps onto the spot (0.3 s,
// OutBack, growing to 1.2 times, then back in 0.15 s, InBack) and is then on for good: its
// sprite and the spot hide (the doll wears it now), sound 14 and a burst, then PlayAnimSpine.
// Released elsewhere: back to its authored scale, tilted by 10 degrees, sound 5.
//
// PlayAnimSpine: with every partner (`otherParts`) on too, the doll plays
// `AnimationIfAllPartnersPlaced` on track 1 and the box may give again; otherwise
// `AnimationIfAlone`, and the box stays as it is. Then "eye2" on track 0, and the box is opened
// or shut to match. `isAllowNextSpawn` off: releasing this item shuts the box until a group is
// complete. Missing partners in the list are logged and skipped.
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class PuzzleWearManager;

class PuzzleWear : public DragAndInteract {
 public:
  static constexpr int kDressedSound = 14;
  static constexpr int kMissSound = 5;
  static constexpr int kDragOrder = 100;
  static constexpr int kEffectOrder = 999;
  static constexpr float kEffectScale = 2.5f;
  static constexpr float kMissTiltDegrees = 10.0f;
  static constexpr const char* kHappyBlink = "eye2";

  engine::Ref<engine::Transform> correctPosition;  // the spot on the doll
  bool isPlacedCorrectly = false;                  // never cleared
  float snapThreshold = 0.75f;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Skeleton> skeletonAnimation;
  engine::Ref<PuzzleWearManager> puzzleWearManager;
  engine::Vector3 originalScaleObject = engine::Vector3::one();
  std::vector<engine::Ref<PuzzleWear>> otherParts;  // the other items of its group
  std::string AnimationIfAlone;
  std::string AnimationIfAllPartnersPlaced;
  bool allPartnersPlaced = false;
  bool isAllowNextSpawn = true;
  engine::Vector2 minDragPosition{-20.0f, -20.0f};
  engine::Vector2 maxDragPosition{20.0f, 20.0f};
  engine::Vector3 clickOffset{0.0f, 0.5f, 0.0f};

  void Awake() override;
  void PlayAnimSpine();

 protected:
  void InteractOnMouseDown() override;
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  void PutOn();
  void TweenScale(const engine::Vector3& to, engine::Ease ease);

  engine::TweenHandle scaleTween_;
};

}  // namespace game
