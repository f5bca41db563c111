#pragma once
// The beat of a level's finished picture (a picture, a heart, a doll) once the level is won: a
// uniform local scale of minScale + 0.1 sin(time x speed) + 0.1, time the game clock in seconds.
// With minScale 1 and speed 2 it swings between 1.0 and 1.2 every pi seconds.
#include "engine/scene/GameObject.h"

namespace game {

float WonPictureScale(float minScale, float speed, float time);

// The scale of a won doll that first grows and then beats, stepped once a frame by the game's
// frame time: from minScale to maxScale over the first second (`scaleTimer` counts it; at its end
// `isScalingUp` goes off and `scaleTimer` starts again from 0), then WonPictureScale. It never
// grows twice.
float GrowThenPulseScale(float& scaleTimer, bool& isScalingUp, float minScale, float maxScale, float speed);

// Sets `picture`'s local scale for this frame of the game clock; null does nothing.
void PulseWonPicture(engine::GameObject* picture, float minScale, float speed);

}  // namespace game
