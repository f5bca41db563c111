#pragma once
// WaterTap25: the tap of the doll repair level, a cleaning tool whose running water shows while
// it is pressed.
#include "game/mechanics/JetCleaningTool.h"

namespace game {

class WaterTap25 : public JetCleaningTool {};

}  // namespace game
