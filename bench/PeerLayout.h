#pragma once
// The layout of the peer scene (shared/bench/peer-scene.md): its generator, which gives what
// its layout.csv holds, in the file's pixel coordinates (origin top-left, y down).
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

constexpr int kSprites = 1000;
constexpr int kBodies = 200;
constexpr float kPi = 3.14159265358979f;

class Layout {
 public:
  struct Sprite {
    engine::Vector2 base;
    float phase;
    // At time t (frame / 60): turned by phase + 90 degrees a second, on a circle of 50 px.
    float AngleAt(float t) const { return phase + t * kPi * 0.5f; }
    engine::Vector2 PositionAt(float t) const {
      return base + engine::Vector2(std::cos(AngleAt(t)), std::sin(AngleAt(t))) * 50.0f;
    }
  };
  Layout() {
    for (int i = 0; i < kSprites; ++i) {
      const float x = 96.0f + 888.0f * Next();
      const float y = 96.0f + 1728.0f * Next();
      sprites.push_back({{x, y}, 2.0f * kPi * Next()});
    }
    while (static_cast<int>(bodies.size()) < kBodies) {
      const engine::Vector2 candidate(17.0f + 1046.0f * Next(), 17.0f + 927.0f * Next());
      bool clear = true;
      for (const engine::Vector2& body : bodies) clear = clear && engine::Vector2::Distance(body, candidate) >= 34.0f;
      if (clear) bodies.push_back(candidate);
    }
  }
  std::vector<Sprite> sprites;
  std::vector<engine::Vector2> bodies;

 private:
  float Next() {  // xorshift32, u = x / 2^32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 4294967296.0);
  }
  uint32_t state_ = 0x2545F491u;
};

}  // namespace bench
