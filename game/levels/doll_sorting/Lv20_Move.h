#pragma once
// Lv20_Move: one doll of the doll sorting level. Dolls read the pointer themselves, and only
// while the door is open (Lv20_GameManagere::isDoorOpen).
//   - Pointer down: the front-most doll under the finger that is the top of its stack (its slot's
//     last child) or lies loose (FrontMostSpriteAt) is lifted: sound 19, drawn above every doll
//     before it (the scene's sortOther, +1 a lift), full colour, popped to zoomMax (0.15 s,
//     OutBack, unscaled). It stays its slot's child while carried, so the doll below it cannot be
//     lifted meanwhile; a sorted stack's top doll has no collider, so a sorted stack is locked.
//   - Held: it follows the finger with the grip's offset.
//   - Up: the nearest slot within snapDistance (x and y) takes it if the slot is of the doll's
//     layer and holds fewer than three (counting the doll itself when it came from there): sound
//     0, a frozen kinematic body, the place in the stack (OnPlace). A full slot refuses it
//     silently; with no slot in reach or one of another layer it plays sound 5. A refused doll
//     lies loose where it was let go. Either way it shrinks to zoomMin (0.15 s, InBack).
// The pause is the game's rule (PausableDrag): a lift during the pause is refused, and a release
// during the pause puts the doll back where it was lifted from, as it was drawn there.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/doll_sorting/Lv20_DollType.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class Lv20_Move;

// What the dolls of one play share, kept in their scene.
struct DollSortingState {
  int sortOther = 10;                   // the sorting order of the next doll lifted
  engine::Ref<Lv20_Move> currentDragging;  // the doll being carried
};

// Whether a doll's collider lies at `point`, other than `except`: where a dropped chocolate or key
// goes home instead of staying.
bool DollLiesAt(engine::Vector2 point, const engine::Component* except);

class Lv20_Move : public engine::Behaviour {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kPlaceSound = 0;
  static constexpr int kMissSound = 5;
  static constexpr float kZoomSeconds = 0.15f;
  // Each doll of a stack steps down and to the left of the one below it, by these units.
  static constexpr float kStackStepX = -1.0f / 12.0f;
  static constexpr float kStackStepY = -1.0f / 7.0f;

  DollType dolltype = DollType::Defautl;
  int layer = 0;  // must equal the target slot's layer
  float snapDistance = 0.5f;
  float zoomMax = 1.1f;
  float zoomMin = 1.0f;
  float dragOffsetY = 0.0f;
  bool isDragging = false;
  engine::Vector3 offset;                      // x, y from the pointer; z the doll's own depth
  engine::Ref<engine::Transform> nearestSlot;  // the slot found at the last release, even a refusing one
  engine::Ref<Lv20_DollType> dollComp;         // nearestSlot's slot

  void Awake() override;
  void Update() override;

  void StartDragging();
  void StopDragging();
  // Puts the doll, just made a child of `slot`, in its place on the stack.
  void OnPlace(engine::Transform& slot);
  // No parent, or its parent's last child: the top of a stack, or loose.
  bool IsLastChild() const;
  // Draws the doll as the `index`th of a stack (0 at the bottom): the two lower ones grey, the
  // top one in full colour.
  void ShowAsStacked(int index);

 private:
  DollSortingState& State() const;
  bool MayTakeInput() const;
  // Whether this doll is what the finger lifts now.
  bool IsPicked() const;
  void Drop();
  void SetLoose();

  PausableDrag drag_;
  engine::TweenHandle returnTween_;
  int liftedOrder_ = 0;                         // how it was drawn before the lift
  engine::Color liftedColor_ = engine::Color::white();
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Rigidbody2D> rb_;
};

}  // namespace game
