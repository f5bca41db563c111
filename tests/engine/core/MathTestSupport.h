/*
 * Near and SameRotation return assertion results for EXPECT_TRUE that print both values on
 * failure. LogCapture redirects engine logging for its own scope: the constructor installs its
 * logger and the destructor puts the former one back, so captures must end in reverse order of
 * creation.
 */
#pragma once
// Tolerant comparisons and a log capture for the math tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine::math_test {

// Measures the length of the difference, not each axis. The limit is inclusive, so equal vectors
// pass with tolerance 0.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not within " << tolerance << " of (" << expected.x << ", "
                                       << expected.y << ", " << expected.z << ")";
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so the
  // default tolerance allows about half a degree. Abs folds q and -q together.
  if (1.0f - Mathf::Abs(Quaternion::Dot(actual.normalized(), expected.normalized())) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ") is not the rotation (" << expected.x << ", "
                                       << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

// Makes itself the current logger and keeps the error lines.
class LogCapture {
 public:
  LogCapture() {
    logger_.SetEcho(false);
    logger_.AddSink([this](const LogEntry& entry) {
      if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    });
    previous_ = Logger::Current();
    Logger::SetCurrent(&logger_);
  }
  ~LogCapture() { Logger::SetCurrent(previous_); }
  // The sink holds this object's address, so a copy would log into the original.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Declared before logger_, so it outlives the logger whose sink writes to it.
  std::vector<std::string> errors;

 private:
  Logger logger_;
  Logger* previous_ = nullptr;
};

}  // namespace engine::math_test
