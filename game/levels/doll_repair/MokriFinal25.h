#pragma once
// MokriFinal25: the requirement gate of the doll repair level. It gathers the level's three
// jobs into flags (cleaning from Mokri25, sewing from SewingNeedle25, pegs from the pegs'
// sticks; an empty peg list counts as done) in whatever order they finish, and adopts at its
// first frame what is done already. Once all three are set it raises onAllRequirementsMet, logs
// "All requirements met! Mokri can now be moved." and calls Win by name 2 s later, once per
// level; Win ends the level through GameStateChecker. Flags are never cleared.
//
// One gate per scene: the first one created is Instance(); a second one removes its own
// component at creation and leaves the first in place.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SceneEvent.h"
#include "game/levels/doll_repair/ClothesPeg25.h"
#include "game/levels/doll_repair/Mokri25.h"
#include "game/levels/doll_repair/SewingNeedle25.h"

namespace game {

class MokriFinal25 : public engine::Behaviour {
 public:
  static constexpr float kWinDelay = 2.0f;

  // The registered gate, or null.
  static MokriFinal25* Instance();

  engine::Ref<Mokri25> mokri25;
  engine::Ref<SewingNeedle25> sewingNeedle25;
  std::vector<engine::Ref<ClothesPeg25>> clothesPegs;
  bool _isCleaningComplete = false;
  bool _isSewingComplete = false;
  bool _arePegsComplete = false;
  engine::SceneEvent<> onAllRequirementsMet;
  bool _areAllRequirementsMet = false;
  bool _hasNotifiedCompletion = false;

  void Awake() override;
  void Start() override;

  void SubscribeToEvents();
  void CheckInitialCompletionState();
  void OnCleaningCompleted();
  void SetSewingComplete();
  void CheckPegsCompletion();
  void CheckAllRequirements();
  void Win();
};

}  // namespace game
