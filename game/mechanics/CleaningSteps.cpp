/*
 * Walks a list of cleaning steps with a single index that only moves forward. Start hides the
 * steps and listens to their surfaces; a finished surface leads to OnCleanerCompleted, which hides
 * the current step and calls ActivateNextCleaner to show the next. Running past the end of the
 * list finishes the sequence.
 */
#include "game/mechanics/CleaningSteps.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/NamedSound.h"
#include "game/mechanics/SurfaceCleaner.h"

namespace game {

using namespace engine;

void CleaningSteps::Start() {
  if (GameObject* finalPicture = finalObject.Get()) finalPicture->SetActive(false);
  for (const Ref<GameObject>& entry : surfaceCleaners) {
    GameObject* step = entry.Get();
    if (!step) continue;
    step->SetActive(false);
    if (SurfaceCleaner* surface = step->GetComponent<SurfaceCleaner>()) {
      surface->onCleaningComplete.AddListener(Ref<Object>(this), [this] { OnCleanerCompleted(); });
    } else {
      LogWarning(name() + ": the step '" + step->name() + "' has no SurfaceCleaner, so it never finishes");
    }
  }
  // The index is still -1 here, so this shows entry 0; an empty list finishes at once.
  ActivateNextCleaner();
}

void CleaningSteps::ActivateNextCleaner() {
  if (isAllCleaningCompleted_) return;
  ++currentCleanerIndex;
  if (currentCleanerIndex < static_cast<int>(surfaceCleaners.size())) {
    if (GameObject* step = surfaceCleaners[currentCleanerIndex].Get()) {
      step->SetActive(true);
    } else {
      // The two methods call each other until a real step or the end is reached. With A, empty, B,
      // finishing A moves the index to 1, then to 2, shows B and plays the sound twice.
      OnCleanerCompleted();
    }
    return;
  }
  LogInfo("All cleaning steps completed");
  // Set before the event, so a listener that calls back into either method returns at its first
  // check.
  isAllCleaningCompleted_ = true;
  if (GameObject* finalPicture = finalObject.Get()) finalPicture->SetActive(true);
  onAllCleaningCompleted.Invoke();
}

void CleaningSteps::OnCleanerCompleted() {
  if (isAllCleaningCompleted_) return;
  if (currentCleanerIndex >= 0 && currentCleanerIndex < static_cast<int>(surfaceCleaners.size())) {
    if (GameObject* step = surfaceCleaners[currentCleanerIndex].Get()) step->SetActive(false);
  }
  ActivateNextCleaner();
  PlayNamedSound(kCorrectSound);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<CleaningSteps>("CleaningSteps")
                                               .Base<Behaviour>()
                                               .Field("surfaceCleaners", &CleaningSteps::surfaceCleaners)
                                               .Field("finalObject", &CleaningSteps::finalObject)
                                               .Field("onAllCleaningCompleted", &CleaningSteps::onAllCleaningCompleted)
                                               .Method("ActivateNextCleaner", &CleaningSteps::ActivateNextCleaner)
                                               .Method("OnCleanerCompleted", &CleaningSteps::OnCleanerCompleted);
}  // namespace

}  // namespace game
