#pragma once
// Vibrator: the device's vibration motor, reached by the game through Handheld::Vibrate(). The
// desktop has no motor: it records each call (frame and unscaled time), quietly, for tests and
// scripted runs to read. A phone build drives its motor from Vibrate.
#include <vector>

#include "engine/time/TimeState.h"

namespace engine {

struct VibrationCall {
  int frame = 0;
  double unscaledTime = 0.0;  // seconds
};

class Vibrator {
 public:
  explicit Vibrator(const TimeState& time) : time_(time) {}

  void Vibrate();  // one short buzz

  int count() const { return static_cast<int>(calls_.size()); }
  const std::vector<VibrationCall>& calls() const { return calls_; }

 private:
  const TimeState& time_;
  std::vector<VibrationCall> calls_;
};

}  // namespace engine
