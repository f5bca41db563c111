#pragma once
// SlashEffect: the trail a cutting swipe leaves. A press puts the object under the finger with a
// fresh trail, which follows the finger until the release ends it. Nothing while paused.
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Behaviour.h"

namespace game {

class SlashEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::TrailRenderer> trail;

  bool isSlashing() const { return isSlashing_; }

  void Update() override;

 private:
  void FollowPointer();

  bool isSlashing_ = false;
};

}  // namespace game
