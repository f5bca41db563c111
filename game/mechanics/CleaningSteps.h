#pragma once
// CleaningSteps: the washing steps of a repair level without tools of its own (the guitar and
// the car). The steps (objects carrying a SurfaceCleaner) are shown one at a time in list order,
// so only the step on show can be cleaned. When it is clean it hides, the next one shows at once
// and "Correct" plays; after the last "All cleaning steps completed" is logged, finalObject
// shows (it is hidden at the first frame) and onAllCleaningCompleted is raised once.
//
// An empty step entry counts as done at once; a step object without a SurfaceCleaner is shown
// but never finishes, so the level stays on it.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class CleaningSteps : public engine::Behaviour {
 public:
  static constexpr const char* kCorrectSound = "Correct";

  std::vector<engine::Ref<engine::GameObject>> surfaceCleaners;  // the steps, in order
  engine::Ref<engine::GameObject> finalObject;
  engine::SceneEvent<> onAllCleaningCompleted;
  int currentCleanerIndex = -1;

  bool IsAllCleaningCompleted() const { return isAllCleaningCompleted_; }

  void Start() override;
  void ActivateNextCleaner();
  // Some step's surface is clean; it is taken to be the step on show.
  void OnCleanerCompleted();

 protected:
  // Only the levels' own controllers are steps.
  CleaningSteps() = default;

 private:
  bool isAllCleaningCompleted_ = false;
};

}  // namespace game
