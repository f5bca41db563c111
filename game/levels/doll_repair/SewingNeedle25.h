#pragma once
// SewingNeedle25: the needle of the doll repair level, a cleaning tool whose allSurfaceCleaners
// are the seams in sewing order. One seam shows at a time, from seam 0; a sewn seam hides and
// the next shows; after the last, "All surfaces cleaned, marking sewing as complete" is logged
// and onSewingCompleted raised, once. The seam list must be filled in the scene: left empty, the
// tool's first frame would take every active surface of the scene.
#include "engine/ui/SceneEvent.h"
#include "game/mechanics/CleaningTool.h"

namespace game {

class SewingNeedle25 : public CleaningTool {
 public:
  engine::SceneEvent<> onSewingCompleted;
  int currentCleanerIndex = 0;  // the seam on show

  bool IsSewingComplete() const { return isSewingComplete_; }

  void Start() override;
  void OnCleanerCompleted();
  void ActivateNextCleaner();
  void CompleteSewing();

 private:
  void ShowSeam(int index, bool show);

  bool isSewingComplete_ = false;
};

}  // namespace game
