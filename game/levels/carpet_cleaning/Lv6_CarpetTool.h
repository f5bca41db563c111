#pragma once
// Lv6_CarpetTool: what the four carpet tools share over DragAndInteract_LockXYZ. While dragged a
// tool at work (Working(): its step is open) shows its water or stream and keeps its loop sound
// going; released, it hides them and stops the sound. The tools that leave things on the carpet
// space them: a new one only once the tool has moved `spawnDistance` from where it left the last,
// and before the first from where the tool started (not from the world's origin, which may lie
// anywhere on the carpet).
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/levels/carpet_cleaning/Lv6_GameManager.h"
#include "game/mechanics/DragAndInteract_LockXYZ.h"

namespace game {

class Lv6_CarpetTool : public DragAndInteract_LockXYZ {
 public:
  void Start() override;

 protected:
  explicit Lv6_CarpetTool(int loopSound) : loopSound_(loopSound) {}

  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;
  // The tool's job is open now (its effects and sound only show then).
  virtual bool Working(const Lv6_GameManager& /*manager*/) const { return true; }
  virtual void ShowWork(bool /*shown*/) {}

  bool MovedSinceLastSpawn(float spawnDistance) const;
  void MarkSpawn() { lastSpawnPosition_ = transform().position(); }
  // A copy of `objSpawn` laid on `touched` at its point nearest to the tool, turned flat onto the
  // carpet, at the offset's height.
  engine::GameObject* LayOnCarpet(const engine::GameObject& objSpawn, const engine::Collider& touched,
                                  const engine::Vector3& offsetPosSpawn) const;
  // A copy of `objSpawn` at `position`, turned flat onto the carpet.
  static engine::GameObject* LayAt(const engine::GameObject& objSpawn, const engine::Vector3& position);
  static bool Tagged(const engine::Collider& collider, const std::string& tag) {
    return !tag.empty() && collider.gameObject().CompareTag(tag);
  }

 private:
  int loopSound_;
  engine::Vector3 lastSpawnPosition_;
};

}  // namespace game
