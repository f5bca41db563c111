#pragma once
// Mokri25: the cleaning steps of the doll repair level and the hand-over of their tools. The
// steps (objects carrying a SurfaceCleaner) are shown one at a time in list order, so only the
// step on show can be cleaned; when it is clean the win effect plays, the next step shows at
// once and the finished step's tool is taken away while the next one comes in (entry i of
// cleaningTools serves step i). After the last step "All cleaning steps completed!" is logged,
// finalObject shows and onAllCleaningCompleted is raised once.
//
// Timeline with the defaults, from the moment a step is clean: the old tool's drag is ended by
// hand at 0.1 s (as if the finger were lifted) and its drag switched off a frame later; it grows
// from 0.4 s and is gone at 1.1 s; the next tool appears at 1.4 s and can be dragged from 1.96 s.
// The first tool appears 1 s after the level starts. An empty step entry counts as done at once;
// a step object without a SurfaceCleaner never finishes. A scene without an SFXController or
// without tools is logged and goes on without them.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/SceneEvent.h"
#include "game/mechanics/CleaningTool.h"

namespace game {

class Mokri25 : public engine::Behaviour {
 public:
  static constexpr float kFirstToolDelay = 1.0f;
  static constexpr float kDragEndDelay = 0.1f;
  static constexpr float kHideDelay = 0.3f;

  std::vector<engine::Ref<engine::GameObject>> surfaceCleaners;  // the steps, in order
  std::vector<engine::Ref<CleaningTool>> cleaningTools;          // the tool of each step
  engine::Ref<engine::GameObject> finalObject;
  float toolHideDuration = 1.0f;   // seconds; scales the hide animation's timings
  float toolShowDuration = 0.8f;   // seconds; scales the show animation's timings
  float transitionDelay = 0.3f;    // seconds between one tool going and the next coming
  engine::SceneEvent<> onAllCleaningCompleted;
  int currentCleanerIndex = -1;

  bool IsAllCleaningCompleted() const { return isAllCleaningCompleted_; }

  void Start() override;

  void ActivateNextCleaner();
  // Some step's surface is clean; it is taken to be the step on show.
  void OnCleanerCompleted();
  void DisableAllTools();
  void ShowFirstTool();
  void ShowToolWithAnimation(CleaningTool* tool, float delay);
  CleaningTool* GetCurrentTool() const;
  CleaningTool* GetNextTool() const;
  // Ends the tool's drag as if the finger had been lifted.
  void CompleteDragCycle(CleaningTool& tool);
  void DisableToolDrag(CleaningTool& tool);

  engine::Routine TransitionToNextTool(engine::Ref<CleaningTool> currentTool);
  engine::Routine HideToolWithAnimation(engine::Ref<CleaningTool> tool);
  engine::Routine ShowToolCoroutine(engine::Ref<CleaningTool> tool, float delay);

 private:
  CleaningTool* ToolAt(int index) const;

  bool isAllCleaningCompleted_ = false;
};

}  // namespace game
