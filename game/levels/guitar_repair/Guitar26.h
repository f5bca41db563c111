#pragma once
// Guitar26: the washing steps of the guitar repair level (see CleaningSteps), washed with the
// spray Water26.
#include "game/mechanics/CleaningSteps.h"

namespace game {

class Guitar26 : public CleaningSteps {};

}  // namespace game
