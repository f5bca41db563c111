#pragma once
// FishController: one fish of the fish and ropes level, a dynamic 2D body with a sprite and a
// collider (a trigger while it hangs, solid while it falls free).
//
// - Hanging: tied to a hook (a trigger tagged "Hook" on a 2D body) by a distance joint that grows
//   from 0 to `targetDistance` at 3 units/s, so the fish swings under its hook; it faces the hook
//   and its Rope is drawn to it.
// - CutRope (a swipe across the rope) lets it fall free. Falling into another hook it hangs there
//   by a new rope (sound 21); landing on a character (a trigger tagged "Mokri" with a Skeleton) it
//   is eaten: "eat" on the character, sound 14, the correct-placement burst, the character's own
//   child sprites shown and the level told.
// - Hitting the "Ground" while falling free (sound 5) it breaks 0.5 s later unless a hook or a
//   character takes it first: 1 s later it shows `brokenSprite`, 1 s after that the level brings a
//   new fish, the stage's characters cry ("tear", then "idle") and the broken fish is gone.
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/levels/fish_ropes/Rope.h"

namespace game {

class FishController : public engine::Behaviour {
 public:
  static constexpr const char* kHookTag = "Hook";
  static constexpr const char* kMokriTag = "Mokri";
  static constexpr const char* kGroundTag = "Ground";
  static constexpr float kHookGap = 0.1f;       // where a caught fish is put, off its hook
  static constexpr float kRopeGrowth = 3.0f;    // units per second
  static constexpr float kBreakDelay = 0.5f;    // on the ground, before the break is sure
  static constexpr float kBreakSeconds = 1.0f;  // then until the fish shows broken
  static constexpr float kRespawnSeconds = 1.0f;
  static constexpr int kCaughtSound = 21;
  static constexpr int kEatenSound = 14;
  static constexpr int kGroundSound = 5;
  static constexpr int kCorrectEffectLayer = 99;
  static constexpr float kCorrectEffectScale = 3.5f;

  std::shared_ptr<engine::Sprite> brokenSprite;
  engine::Ref<engine::GameObject> ropePrefab;  // a Rope with its line and edge collider
  float targetDistance = 2.0f;

  bool isCut = false;       // falling free, the collider solid
  bool isBreaking = false;  // a break is pending
  bool hasBreak = false;    // broken: every trigger is ignored
  bool isDone = false;      // eaten

  engine::DistanceJoint2D* joint() const { return joint_.Get(); }
  Rope* rope() const { return rope_.Get(); }
  engine::GameObject* currentHook() const { return currentHook_.Get(); }

  // Hangs the fish from `hook` by a new rope; nothing while it already hangs.
  void AttachToHook(engine::GameObject& hook);
  // Lets a hanging fish fall free: the joint and the rope go.
  void CutRope();
  // A pending break that has not yet passed its 0.5 s is called off.
  void CancelBreak();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  engine::Routine StartBreakDelay();
  engine::Routine BreakAndRespawn();
  void Eaten(engine::GameObject& character);

  engine::Ref<engine::Collider2D> col_;
  engine::Ref<engine::SpriteRenderer> sr_;
  engine::Ref<engine::DistanceJoint2D> joint_;
  engine::Ref<Rope> rope_;
  engine::Ref<engine::GameObject> currentHook_;
  engine::Coroutine breakDelay_;
};

}  // namespace game
