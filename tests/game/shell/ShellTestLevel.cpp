/*
 * Sets both keeper flags on creation, copies their values at the start and, if a delay is given,
 * schedules the win by its registered name.
 */
#include "tests/game/shell/ShellTestLevel.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameStateChecker.h"

namespace game::testing {

void ShellTestLevel::Awake() {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->isPause = true;
    keeper->timeStop = true;
  }
}

void ShellTestLevel::Start() {
  if (const GameStateChecker* keeper = GameStateChecker::Instance()) {
    pauseAtStart = keeper->isPause;
    timeStopAtStart = keeper->timeStop;
  }
  // A delay of 0 still schedules a win; the default of -1 schedules none.
  if (winAfterSeconds >= 0.0f) Invoke("Win", winAfterSeconds);
}

void ShellTestLevel::Win() {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->GameWin();
}

namespace {
// The constant is never read; its initializer performs the registration, and the name given to
// Method must match the one Invoke uses.
[[maybe_unused]] const auto registration = engine::RegisterType<ShellTestLevel>("ShellTestLevel")
                                               .Base<engine::Behaviour>()
                                               .Field("winAfterSeconds", &ShellTestLevel::winAfterSeconds)
                                               .Method("Win", &ShellTestLevel::Win);
}  // namespace

}  // namespace game::testing
