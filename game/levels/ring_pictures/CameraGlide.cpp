/*
 * Moves the main camera as a coroutine that blends from the view it finds to the target view, one
 * step per frame.
 */
#include "game/levels/ring_pictures/CameraGlide.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

Routine GlideCamera(Vector3 target, float size, float seconds) {
  const Ref<Camera> camera(Camera::main());
  if (!camera) {
    LogWarning("The ring pictures' camera move found no main camera, so the view stays");
    co_return;
  }
  const Vector3 startPosition = camera->transform().position();
  const float startSize = camera->orthographicSize;
  for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time().deltaTime) {
    // The camera may be destroyed while the routine waits, so the Ref is tested again after each
    // wait.
    if (!camera) co_return;
    const float t = Mathf::Clamp01(elapsed / seconds);
    camera->transform().SetPosition(startPosition + (target - startPosition) * t);
    camera->orthographicSize = startSize + (size - startSize) * t;
    co_await NextFrame();
  }
  if (!camera) co_return;
  // The last step of the loop has t below 1, so the exact end is written here. With seconds at 0
  // the loop is skipped, nothing is divided by it, and this is the whole move.
  camera->transform().SetPosition(target);
  camera->orthographicSize = size;
}

}  // namespace game
