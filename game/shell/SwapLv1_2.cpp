/*
 * Makes its exchange in a single pass while the object wakes. The switch and both LevelManager
 * components are looked up before anything is written, so a button that is not wired up is logged
 * and leaves the layout untouched. A missing FirebaseInit counts as the switch being off and is
 * not logged.
 */
#include "game/shell/SwapLv1_2.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/FirebaseInit.h"
#include "game/shell/LevelManager.h"

namespace game {

using namespace engine;

void SwapLv1_2::Awake() {
  const FirebaseInit* firebase = FirebaseInit::Instance();
  if (!firebase || !firebase->isSwapLv1_2) return;
  GameObject* first = lv1.Get();
  GameObject* second = lv2.Get();
  LevelManager* firstButton = first ? first->GetComponent<LevelManager>() : nullptr;
  LevelManager* secondButton = second ? second->GetComponent<LevelManager>() : nullptr;
  if (!firstButton || !secondButton) {
    LogError("SwapLv1_2: lv1 and lv2 must be the first two buttons of the fixed layout, each with a LevelManager");
    return;
  }
  // One move is enough for neighbours: with lv1 at index 0 and lv2 at 1, putting lv2 at 0 pushes
  // lv1 to 1.
  second->transform().SetSiblingIndex(first->transform().GetSiblingIndex());
  firstButton->levelName = "Lv2";
  secondButton->levelName = "Lv1";
  if (Text* label = txt_lv1.Get()) label->text = "2";
  if (Text* label = txt_lv2.Get()) label->text = "1";
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SwapLv1_2>("SwapLv1_2")
                                               .Base<Behaviour>()
                                               .Field("lv1", &SwapLv1_2::lv1)
                                               .Field("lv2", &SwapLv1_2::lv2)
                                               .Field("txt_lv1", &SwapLv1_2::txt_lv1)
                                               .Field("txt_lv2", &SwapLv1_2::txt_lv2);
}  // namespace

}  // namespace game
