#pragma once
// EffectsModule: moves the drawables that change with time (particle systems, trail renderers,
// video players) at frame step 7, in its LateAdvance, after every LateUpdate: so they start from
// where the game's scripts left their objects this frame. Registered at ModuleOrder::Effects;
// reached as Effects().
//
// A component joins from its Awake (Add) and is advanced, in the order they joined, in every
// frame it is active and enabled, until it is destroyed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/runtime/Module.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/time/TimeState.h"

namespace engine {

// The frame step of a component the module advances; `deltaTime` is scaled, `unscaledDeltaTime`
// real, both seconds.
class TimedEffect {
 public:
  virtual void AdvanceEffect(float deltaTime, float unscaledDeltaTime) = 0;

 protected:
  ~TimedEffect() = default;
};

class EffectsModule : public Module {
 public:
  explicit EffectsModule(const TimeState& time) : time_(time) {}

  void LateAdvance() override;

  // `effect` must also be a TimedEffect.
  void Add(Behaviour& effect);

  // A new seed for each particle system, so effects never draw from the game's random numbers
  // and a test run replays them exactly.
  uint64_t NextRandomSeed() { return 0x9e3779b97f4a7c15ull * ++seeds_; }
  // A soft white dot (64 x 64): what a particle looks like without a sprite.
  const std::shared_ptr<Texture2D>& defaultParticleTexture();

 private:
  const TimeState& time_;
  std::vector<Ref<Behaviour>> effects_;
  uint64_t seeds_ = 0;
  std::shared_ptr<Texture2D> particleTexture_;
};

// The effects module of the current Runtime.
EffectsModule& Effects();

}  // namespace engine
