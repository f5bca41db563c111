/*
 * Settles a released necklace: it glides back while dirt is listed or when it is off its place,
 * and otherwise is put on and reported to the manager.
 */
#include "game/levels/doll_grooming/Lv5_Necklace.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_grooming/ToolReach.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv5_Necklace::InteractOnMouseUp() {
  Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance();
  if (manager && !manager->dirtSpots.empty()) {
    manager->EffectDislike();
    TweenBackToStart();
    return;
  }
  Collider2D* place = FirstTouched(*this);
  // The tag is tested on the first touched collider alone, so the result depends on which one
  // FirstTouched returns.
  if (!place || !place->CompareTag(kPlaceTag)) {
    TweenBackToStart();
    LogInfo("ko chammmmmmmmmmmm, chay anim ko thich");
    return;
  }
  LogInfo("chammmmmmmmmmmm");
  Tween::Move(transform(), place->transform().position(), kPutOnSeconds).SetEase(Ease::OutQuad);
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  // Without a manager the necklace still goes on; just the flag and the cheer are left out.
  if (manager) {
    manager->necklaceWorn = true;
    manager->EffectCatLove();
  }
  KillHintHighlight();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv5_Necklace>("Lv5_Necklace").Base<DragAndInteract>();
}  // namespace

}  // namespace game
