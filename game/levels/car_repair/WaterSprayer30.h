#pragma once
// WaterSprayer30: the water sprayer of the car repair level, a cleaning tool whose water jet
// shows while it is pressed.
#include "game/mechanics/JetCleaningTool.h"

namespace game {

class WaterSprayer30 : public JetCleaningTool {};

}  // namespace game
