/*
 * Runs delayed actions as coroutines and announces its own destruction. DoItAfter checks the
 * action and starts EnumDoItAfter on this behaviour; OnDestroy raises destroyEvent.
 */
#include "game/framework/QRVMono.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVMono>("QRVMono").Base<engine::Behaviour>();
}  // namespace

void QRVMono::DoItAfter(float after, Action action) {
  if (!action) {
    engine::LogError("QRVMono.DoItAfter on '" + name() + "' needs an action; nothing is scheduled");
    return;
  }
  StartCoroutine(EnumDoItAfter(after, std::move(action)));
}

engine::Routine QRVMono::EnumDoItAfter(float after, Action action) {
  co_await engine::WaitForSeconds(after);
  // Tested again because EnumDoItAfter can be started directly, without the check in DoItAfter.
  if (!action) {
    engine::LogError("QRVMono: a delayed action on '" + name() + "' is empty; nothing to run");
    co_return;
  }
  action();
}

void QRVMono::OnDestroy() { destroyEvent.Invoke(); }

}  // namespace game
