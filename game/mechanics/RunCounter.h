#pragma once
// RunCounter: whole numbers that last as long as the game runs. A counter survives every scene
// load and is never reset; it is kept per Runtime (on one hidden long-lived object), so each run
// of the program, and each test, starts it afresh. The pieces whose last pick is drawn on top
// of every earlier one take their sorting orders from one counter each.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

class RunCounter : public engine::Behaviour {
 public:
  // The value of the counter `name` (starting at `first` the first time it is asked for), which
  // then grows by one.
  static int Take(std::string_view name, int first);

 private:
  static RunCounter& Counters();

  std::map<std::string, int, std::less<>> next_;
};

}  // namespace game
