#pragma once
// Doll: one doll of the claw level, with a 2D body (no gravity until dropped) and one direct child
// whose name contains "UpperBody".
//
// Dropped, it falls at half gravity. Touching a trigger tagged "Hole" it is placed for good and
// 0.5 s later it turns static and reports to the level (sound 0). Touching one tagged "Ground" it
// is fetched back to the paw (sound 4), and so is a doll still not in a hole 3 s after its drop.
// A placed doll is never fetched, and a fetch or a placement cancels the drop's pending miss
// check, so a check left over from an earlier drop never takes a doll away.
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Doll : public engine::Behaviour {
 public:
  static constexpr float kFallGravityScale = 0.5f;
  static constexpr float kMissSeconds = 3.0f;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr int kGroundSound = 4;
  static constexpr int kPlacedSound = 0;
  static constexpr const char* kHoleTag = "Hole";
  static constexpr const char* kGroundTag = "Ground";

  bool isFalling = false;
  bool isPlacedCorrectly = false;  // never cleared
  bool isGround = false;           // a ground contact was handled; cleared when a fetch begins

  void Drop();
  // A fetch of this doll begins: its ground contact may be handled again, and no miss check from
  // its drop is left.
  void OnFetched();
  void CheckTimeMissDoll();
  void OnStaticRB();

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }

 private:
  void OnContact(const engine::Collider2D& other);

  engine::Ref<engine::Rigidbody2D> rb_;
};

}  // namespace game
