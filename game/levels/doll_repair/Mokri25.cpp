/*
 * Runs two chains from one index: the surfaces advance at once, the tools follow through
 * coroutines. A step's completion event reaches OnCleanerCompleted, which hides the step,
 * activates the next one and then starts TransitionToNextTool for the old step's tool. That
 * coroutine ends the drag, hides the old tool, waits and shows the tool at the index, which has
 * moved on by then. The coroutines hold their tool as a Ref and resolve it again after waiting,
 * since the object may be gone.
 */
#include "game/levels/doll_repair/Mokri25.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/SFXController.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

void Mokri25::Start() {
  for (const Ref<GameObject>& entry : surfaceCleaners) {
    GameObject* step = entry.Get();
    if (!step) continue;
    step->SetActive(false);
    if (SurfaceCleaner* surface = step->GetComponent<SurfaceCleaner>()) {
      surface->onCleaningComplete.AddListener(Ref<Object>(this), [this] { OnCleanerCompleted(); });
    }
  }
  DisableAllTools();
  Invoke("ShowFirstTool", kFirstToolDelay);
  // Has to follow the loop: it raises the index from -1 to 0 and shows step 0, which the loop
  // would otherwise switch off again.
  ActivateNextCleaner();
}

void Mokri25::ActivateNextCleaner() {
  if (isAllCleaningCompleted_) return;
  // Raised before the range test, so an index equal to the list size means finished. Three steps
  // give 0, 1 and 2 in turn, and 3 falls through to the completion part.
  ++currentCleanerIndex;
  if (currentCleanerIndex < static_cast<int>(surfaceCleaners.size())) {
    if (GameObject* step = surfaceCleaners[currentCleanerIndex].Get()) {
      step->SetActive(true);
    } else {
      // Passes over an empty entry by recursion. If entry 1 of three is empty, finishing step 0
      // takes the index from 0 through 1 to 2 within one call.
      OnCleanerCompleted();
    }
    return;
  }
  LogInfo("All cleaning steps completed!");
  // Set before the event is raised, so listeners already read IsAllCleaningCompleted() as true and
  // a call back into this class returns early.
  isAllCleaningCompleted_ = true;
  if (GameObject* finalPicture = finalObject.Get()) finalPicture->SetActive(true);
  onAllCleaningCompleted.Invoke();
}

void Mokri25::OnCleanerCompleted() {
  if (isAllCleaningCompleted_) return;
  // Must be read before ActivateNextCleaner raises the index; afterwards the same call would
  // return the next step's tool, and that one would be hidden.
  CleaningTool* finishedTool = GetCurrentTool();
  if (currentCleanerIndex >= 0 && currentCleanerIndex < static_cast<int>(surfaceCleaners.size())) {
    if (GameObject* step = surfaceCleaners[currentCleanerIndex].Get()) step->SetActive(false);
  }
  if (SFXController* effect = SFXController::Instance()) {
    effect->PlayWinParticles();
  } else {
    LogWarning("Mokri25: the scene has no SFXController, so a finished step shows no win effect");
  }
  ActivateNextCleaner();
  if (finishedTool) StartCoroutine(TransitionToNextTool(finishedTool));
}

void Mokri25::DisableAllTools() {
  for (const Ref<CleaningTool>& entry : cleaningTools) {
    if (CleaningTool* tool = entry.Get()) tool->gameObject().SetActive(false);
  }
}

void Mokri25::ShowFirstTool() {
  if (cleaningTools.empty()) {
    LogWarning("Mokri25: cleaningTools is empty, so no tool ever comes into view");
    return;
  }
  ShowToolWithAnimation(cleaningTools.front().Get(), 0.0f);
}

void Mokri25::ShowToolWithAnimation(CleaningTool* tool, float delay) {
  if (tool) StartCoroutine(ShowToolCoroutine(tool, delay));
}

// Gives null for the index -1 before the first step and for steps beyond a shorter tool list, so
// callers need only a null test.
CleaningTool* Mokri25::ToolAt(int index) const {
  if (index < 0 || index >= static_cast<int>(cleaningTools.size())) return nullptr;
  return cleaningTools[index].Get();
}

CleaningTool* Mokri25::GetCurrentTool() const { return ToolAt(currentCleanerIndex); }

// Uses the same index as GetCurrentTool and is "next" only because the transition calls it after
// the index has moved. After the last of three steps the index is 3, so the result is null even if
// more tools are listed, and no tool comes in.
CleaningTool* Mokri25::GetNextTool() const {
  if (currentCleanerIndex >= static_cast<int>(surfaceCleaners.size())) return nullptr;
  return ToolAt(currentCleanerIndex);
}

void Mokri25::CompleteDragCycle(CleaningTool& tool) {
  // If the finger was lifted during the short delay, there is no drag left to end.
  if (!tool.IsDragging()) return;
  PointerEventData lifted;
  const Vector3 pointer = Input().mousePosition();
  lifted.position = Vector2(pointer.x, pointer.y);
  // Press and release share one position, so the made-up event describes no movement.
  lifted.pressPosition = lifted.position;
  tool.OnEndDrag(lifted);
  tool.OnPointerUp(lifted);
  LogInfo("Completed drag cycle for CleaningTool: " + tool.name());
}

// ShowToolCoroutine turns both switches back on at its end, so a tool listed for several steps can
// be dragged again.
void Mokri25::DisableToolDrag(CleaningTool& tool) {
  tool.SetEnabled(false);
  if (CanvasGroup* group = tool.canvasGroup.Get()) group->blocksRaycasts = false;
}

Routine Mokri25::TransitionToNextTool(Ref<CleaningTool> currentTool) {
  co_await WaitForSeconds(kDragEndDelay);
  if (CleaningTool* tool = currentTool.Get()) CompleteDragCycle(*tool);
  co_await NextFrame();
  if (CleaningTool* tool = currentTool.Get()) DisableToolDrag(*tool);
  co_await HideToolWithAnimation(currentTool);
  co_await WaitForSeconds(transitionDelay);
  if (CleaningTool* next = GetNextTool()) ShowToolWithAnimation(next, 0.0f);
}

Routine Mokri25::HideToolWithAnimation(Ref<CleaningTool> tool) {
  co_await WaitForSeconds(kHideDelay);
  CleaningTool* hiding = tool.Get();
  if (!hiding) co_return;
  CanvasGroup* group = hiding->canvasGroup.Get();
  if (RectTransform* rect = hiding->rectTransform.Get()) {
    const Vector3 punch(Random().Range(-15.0f, 15.0f), Random().Range(-15.0f, 15.0f), 0.0f);
    // With toolHideDuration at 1, the tool grows from 0 to 0.3 s, then shrinks and fades from 0.3
    // to 0.7 s. The punch is inserted at 0.2 s and ends at 0.5 s, so it overlaps both parts
    // without making the sequence longer.
    Sequence hide = Sequence::Create();
    hide.Append(Tween::Scale(*rect, 1.2f, 0.3f * toolHideDuration).SetEase(Ease::OutQuad));
    hide.Append(Tween::Scale(*rect, 0.0f, 0.4f * toolHideDuration).SetEase(Ease::InBack));
    if (group) hide.Join(Tween::Fade(*group, 0.0f, 0.4f * toolHideDuration));
    hide.Insert(0.2f * toolHideDuration, Tween::PunchPosition(*rect, punch, 0.3f * toolHideDuration, 8, 0.4f));
    co_await hide.WaitForCompletion();
  }
  hiding = tool.Get();
  if (!hiding) co_return;
  hiding->gameObject().SetActive(false);
  // Scale and alpha are restored after the object is switched off, so the jump is not seen. The
  // scale matters for reuse: ShowToolCoroutine takes the current scale as its resting size, and a
  // leftover 0 would keep the tool invisible.
  hiding->transform().SetLocalScale(Vector3::one());
  if (CanvasGroup* hidden = hiding->canvasGroup.Get()) hidden->alpha = 1.0f;
}

Routine Mokri25::ShowToolCoroutine(Ref<CleaningTool> tool, float delay) {
  if (delay > 0.0f) co_await WaitForSeconds(delay);
  CleaningTool* showing = tool.Get();
  if (!showing) co_return;
  showing->gameObject().SetActive(true);
  // A tool whose transform is not a RectTransform skips the animation and can be used at once.
  if (RectTransform* rect = dynamic_cast<RectTransform*>(&showing->transform())) {
    const Vector3 restScale = rect->localScale();
    rect->SetLocalScale(Vector3::zero());
    CanvasGroup* group = showing->canvasGroup.Get();
    if (group) group->alpha = 0.0f;
    // With toolShowDuration at 0.8, the tool overshoots to 1.15 times its size by 0.32 s and
    // settles by 0.56 s. The fade takes the first 0.24 s, and the punch runs from 0.08 to 0.40 s.
    Sequence show = Sequence::Create();
    show.Append(Tween::Scale(*rect, restScale * 1.15f, 0.4f * toolShowDuration).SetEase(Ease::OutBack));
    if (group) show.Join(Tween::Fade(*group, 1.0f, 0.3f * toolShowDuration));
    show.Append(Tween::Scale(*rect, restScale, 0.3f * toolShowDuration).SetEase(Ease::OutBounce));
    show.Insert(0.1f * toolShowDuration,
                Tween::PunchPosition(*rect, Vector3(0.0f, 25.0f, 0.0f), 0.4f * toolShowDuration, 6, 0.3f));
    co_await show.WaitForCompletion();
  }
  showing = tool.Get();
  if (!showing) co_return;
  // Enabled only after the animation, so a tool that DisableToolDrag switched off cannot be
  // dragged while it is still growing.
  showing->SetEnabled(true);
  if (CanvasGroup* group = showing->canvasGroup.Get()) group->blocksRaycasts = true;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Mokri25>("Mokri25")
                                               .Base<Behaviour>()
                                               .Field("surfaceCleaners", &Mokri25::surfaceCleaners)
                                               .Field("cleaningTools", &Mokri25::cleaningTools)
                                               .Field("finalObject", &Mokri25::finalObject)
                                               .Field("toolHideDuration", &Mokri25::toolHideDuration)
                                               .Field("toolShowDuration", &Mokri25::toolShowDuration)
                                               .Field("transitionDelay", &Mokri25::transitionDelay)
                                               .Field("onAllCleaningCompleted", &Mokri25::onAllCleaningCompleted)
                                               .Method("ShowFirstTool", &Mokri25::ShowFirstTool)
                                               .Method("ActivateNextCleaner", &Mokri25::ActivateNextCleaner)
                                               .Method("OnCleanerCompleted", &Mokri25::OnCleanerCompleted)
                                               .Method("DisableAllTools", &Mokri25::DisableAllTools);
}  // namespace

}  // namespace game
