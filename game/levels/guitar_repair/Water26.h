#pragma once
// Water26: the spray bottle of the guitar repair level, a cleaning tool whose spray shows while
// it is pressed.
#include "game/mechanics/JetCleaningTool.h"

namespace game {

class Water26 : public JetCleaningTool {};

}  // namespace game
