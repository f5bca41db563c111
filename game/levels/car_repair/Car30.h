#pragma once
// Car30: the washing steps of the car repair level (see CleaningSteps), washed with the water
// sprayer WaterSprayer30.
#include "game/mechanics/CleaningSteps.h"

namespace game {

class Car30 : public CleaningSteps {};

}  // namespace game
