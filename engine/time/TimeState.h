#pragma once
// The clock of one Runtime (the game's Time). Times are seconds. Scaled values stand still while
// timeScale is 0; unscaled ones follow the frame clock (the wall clock in the app, exact steps in
// tests). During FixedUpdate, deltaTime reads fixedDeltaTime.
namespace engine {

struct TimeState {
  float deltaTime = 0.0f;           // scaled length of this frame
  float unscaledDeltaTime = 0.0f;   // real length of this frame, clamped to maximumDeltaTime
  double time = 0.0;                // scaled seconds since start, at the start of this frame
  double unscaledTime = 0.0;        // unscaled seconds since start
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;           // scaled time of the last fixed step
  float timeScale = 1.0f;           // 0 holds scaled waits, tweens, physics and delayed calls
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFixedTimeStep = false;
};

}  // namespace engine
