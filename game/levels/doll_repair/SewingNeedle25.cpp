/*
 * Walks through a list of seams one at a time, driven by their completion events. A finished seam
 * is hidden and the index raised; the next seam is then shown or, past the end of the list, the
 * sewing is marked complete and announced once.
 */
#include "game/levels/doll_repair/SewingNeedle25.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void SewingNeedle25::Start() {
  if (allSurfaceCleaners.empty()) {
    LogWarning(name() + ": no seams listed in allSurfaceCleaners, so every active surface of the scene counts as a seam");
  }
  CleaningTool::Start();
  for (const Ref<SurfaceCleaner>& entry : allSurfaceCleaners) {
    if (SurfaceCleaner* seam = entry.Get()) seam->onCleaningComplete.AddListener(Ref<Object>(this), [this] { OnCleanerCompleted(); });
  }
  // Runs after the base Start, which therefore meets the seams as the scene left them. From here
  // on only seam 0 is on show.
  for (int index = 0; index < static_cast<int>(allSurfaceCleaners.size()); ++index) ShowSeam(index, index == 0);
}

void SewingNeedle25::ShowSeam(int index, bool show) {
  // Absorbs an index outside the list, so OnCleanerCompleted can pass its index on without a test.
  if (index < 0 || index >= static_cast<int>(allSurfaceCleaners.size())) return;
  if (SurfaceCleaner* seam = allSurfaceCleaners[index].Get()) seam->gameObject().SetActive(show);
}

void SewingNeedle25::OnCleanerCompleted() {
  ShowSeam(currentCleanerIndex, false);
  ActivateNextCleaner();
}

void SewingNeedle25::ActivateNextCleaner() {
  ++currentCleanerIndex;
  // With three seams, finishing the one at index 2 raises the index to 3, which ends the sewing.
  if (currentCleanerIndex >= static_cast<int>(allSurfaceCleaners.size())) {
    CompleteSewing();
    return;
  }
  ShowSeam(currentCleanerIndex, true);
}

void SewingNeedle25::CompleteSewing() {
  if (isSewingComplete_) return;
  // Set before the event, so a listener that calls back in finds the sewing done and cannot raise
  // the event twice.
  isSewingComplete_ = true;
  LogInfo("All surfaces cleaned, marking sewing as complete");
  onSewingCompleted.Invoke();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SewingNeedle25>("SewingNeedle25")
                                               .Base<CleaningTool>()
                                               .Field("onSewingCompleted", &SewingNeedle25::onSewingCompleted)
                                               .Method("CompleteSewing", &SewingNeedle25::CompleteSewing);
}  // namespace

}  // namespace game
