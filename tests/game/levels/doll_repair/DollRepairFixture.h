#pragma once
// The doll repair level as a player meets it (see InterfaceLevelFixture.h), with the doll's
// three jobs done as a player does them.
#include "game/levels/doll_repair/Mokri25.h"
#include "game/levels/doll_repair/MokriFinal25.h"
#include "game/mechanics/CleaningTool.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "tests/game/levels/InterfaceLevelFixture.h"

namespace game::testing {

class DollRepairTest : public InterfaceLevelTest {
 protected:
  void SetUp() override;

  // Carries a peg from where it lies to `spot` and lets go.
  void Clip(const std::string& peg, const std::string& spot) { Carry(peg, spot); }
  // The three jobs, as a player does them.
  void CleanAllSteps();
  void SewAllSeams();
  void ClipBothPegs();

  Mokri25* steps = nullptr;
  MokriFinal25* gate = nullptr;
};

}  // namespace game::testing
