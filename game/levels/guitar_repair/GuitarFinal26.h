#pragma once
// GuitarFinal26: the requirement gate of the guitar repair level: the guitar washed (Guitar26)
// and every listed string on (the sticks of the StringNew26 in `strings`). The box reads the
// washing flag. Once both hold the win is scheduled, once: onAllRequirementsMet, the log
// "All requirements met! Guitar can now be moved.", the level's stop and pause flags at once,
// and Win by name 2 s later. Each finished job plays "Correct". Flags are never cleared.
//
// | step                          | before the guitar is washed           | after                       |
// |-------------------------------|---------------------------------------|-----------------------------|
// | a listed string sticks        | counted, "Correct"; no win yet        | counted; the last one wins  |
// | the washing finishes          | -                                     | wins if every string is on  |
//
// An empty string list counts as done from the first frame (no string event would ever come to
// set it). One gate per scene: a second one removes its own component at creation.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/SceneEvent.h"
#include "game/levels/guitar_repair/Guitar26.h"
#include "game/levels/guitar_repair/StringNew26.h"

namespace game {

class GuitarFinal26 : public engine::Behaviour {
 public:
  static constexpr float kWinDelay = 2.0f;

  // The registered gate, or null.
  static GuitarFinal26* Instance();

  engine::Ref<Guitar26> guitar26;
  std::vector<engine::Ref<StringNew26>> strings;
  bool _isCleaningComplete = false;
  bool _areAllStringsStuck = false;
  engine::SceneEvent<> onAllRequirementsMet;
  bool _areAllRequirementsMet = false;
  bool _hasNotifiedCompletion = false;

  void Awake() override;
  void Start() override;

  void SubscribeToEvents();
  void CheckInitialCompletionState();
  void OnCleaningCompleted();
  void OnStringCompleted();
  void CheckAllRequirements();
  void Win();
};

}  // namespace game
