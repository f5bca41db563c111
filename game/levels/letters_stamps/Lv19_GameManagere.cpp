/*
 * Runs the stamping and posting stages on calls from the items, without polling. A stamp that
 * sticks calls CheckStamp and a posted letter calls CheckWinCondition, each after marking itself
 * done, since both checks read isDone. Items also draw their pick-up order from sortLayer here.
 */
#include "game/levels/letters_stamps/Lv19_GameManagere.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

namespace {
template <class T>
bool AllDone(const std::vector<Ref<T>>& items) {
  // An unset entry counts as not done and holds the stage back; an empty list counts as done.
  return std::ranges::all_of(items, [](const Ref<T>& item) { return item && item->isDone; });
}
}  // namespace

Lv19_GameManagere* Lv19_GameManagere::Instance() { return Instances().Get<Lv19_GameManagere>(); }

void Lv19_GameManagere::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
}

void Lv19_GameManagere::CheckStamp() {
  if (!AllDone(allStamps)) return;
  if (!boxOpen || !boxClose) {
    LogError(name() + ": boxOpen or boxClose is not set in the scene, so the letter box cannot come");
    return;
  }
  Tween::Move(boxOpen->transform(), boxClose->transform().position(), kBoxSlideSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete([box = boxOpen] {
        // The callback holds its own Ref to the box and tests it again, as the box may be gone
        // when the slide ends.
        if (!box) return;
        if (box->transform().childCount() > 0) box->transform().GetChild(0)->gameObject().SetActive(true);
        LogInfo("Box ?� di chuy?n t?i v? tr� m?i!");
      });
}

void Lv19_GameManagere::CheckWinCondition() {
  // The turn moves on before the test for the last letter. With letters numbered 1 to 3, the posts
  // take it from 1 to 2, 3 and 4.
  ++currentIndexToBox;
  if (!AllDone(allTiles)) return;
  Invoke("WinGame", kWinDelaySeconds);
  // The slide left the open box on the closed one's position, so this swap happens in place.
  if (boxOpen) boxOpen->SetActive(false);
  if (boxClose) boxClose->SetActive(true);
}

void Lv19_GameManagere::WinGame() {
  LogInfo(kPictureFinishedLog);
  gameWon = true;
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv19_GameManagere>("Lv19_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &Lv19_GameManagere::allTiles)
                                               .Field("allStamps", &Lv19_GameManagere::allStamps)
                                               .Field("sortLayer", &Lv19_GameManagere::sortLayer)
                                               .Field("boxOpen", &Lv19_GameManagere::boxOpen)
                                               .Field("boxClose", &Lv19_GameManagere::boxClose)
                                               .Method("WinGame", &Lv19_GameManagere::WinGame);
}  // namespace

}  // namespace game
