/*
 * Steps time-driven components once a frame and supplies the default particle picture. The module
 * is created through a factory that a static initialiser registers. Components are held as Refs,
 * so one that is gone reads as null, is skipped, and is erased at the start of the next
 * LateAdvance.
 */
#include "engine/render/EffectsModule.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterModule(ModuleOrder::Effects, [](Runtime& runtime) { return std::make_unique<EffectsModule>(runtime.time); });
  return true;
}();

constexpr int kDotSize = 64;
}  // namespace

void EffectsModule::LateAdvance() {
  std::erase_if(effects_, [](const Ref<Behaviour>& effect) { return !effect; });
  // By index: an effect's step may add another (a child system waking up).
  for (size_t i = 0; i < effects_.size(); ++i) {
    // Fetched anew each turn, because an Add during a step can reallocate effects_. An effect
    // added that way lands past i and is still reached in this pass.
    Behaviour* effect = effects_[i].Get();
    if (!effect || !effect->isActiveAndEnabled()) continue;
    dynamic_cast<TimedEffect&>(*effect).AdvanceEffect(time_.deltaTime, time_.unscaledDeltaTime);
  }
}

void EffectsModule::Add(Behaviour& effect) {
  assert(dynamic_cast<TimedEffect*>(&effect) && "only a TimedEffect joins the effects module");
  effects_.emplace_back(&effect);
}

const std::shared_ptr<Texture2D>& EffectsModule::defaultParticleTexture() {
  if (particleTexture_) return particleTexture_;
  particleTexture_ = std::make_shared<Texture2D>(kDotSize, kDotSize);
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      const float dx = (x + 0.5f) / (kDotSize / 2.0f) - 1.0f;
      const float dy = (y + 0.5f) / (kDotSize / 2.0f) - 1.0f;
      // Opaque up to half the radius, then a smooth fall to clear at the rim: at distance 0.75
      // edge is 0.5 and alpha 0.25 * 2 = 0.5.
      const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.5f, 0.0f, 1.0f);
      particleTexture_->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, edge * edge * (3.0f - 2.0f * edge)));
    }
  }
  particleTexture_->Apply();
  return particleTexture_;
}

EffectsModule& Effects() {
  EffectsModule* effects = Runtime::Current().FindModule<EffectsModule>();
  assert(effects && "the effects module registers itself; is the engine library linked whole?");
  return *effects;
}

}  // namespace engine
