#include "game/mechanics/WonPicturePulse.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"

namespace game {

float WonPictureScale(float minScale, float speed, float time) { return minScale + 0.1f * std::sin(time * speed) + 0.1f; }

void PulseWonPicture(engine::GameObject* picture, float minScale, float speed) {
  if (!picture) return;
  const float scale = WonPictureScale(minScale, speed, static_cast<float>(engine::Time().time));
  picture->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace game
