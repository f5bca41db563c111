#pragma once
// What every fuzz target shares: a fresh Runtime for each input over an assets folder of its
// own, into which the input is written at the path a loader reads, so the input goes through
// the same asset database, loaders and log as a shipped file does. Each input is logged to
// nothing: a bad file's log lines are expected, a crash or a sanitizer report is the finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"

namespace fuzz {

// The input as text.
std::string_view AsText(const uint8_t* data, size_t size);

// A runtime whose assets folder holds only `bytes` at `assetPath` ("scenes/Fuzz.json"), with
// prefs in memory. Made for one input.
class FuzzRuntime {
 public:
  FuzzRuntime(std::string_view assetPath, std::string_view bytes);
  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace fuzz
