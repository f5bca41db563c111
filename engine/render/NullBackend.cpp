/*
 * Walks a frame's commands as a drawing backend would, the world ones once for each camera that
 * sees their layer and then the screen ones, and marks each resolved texture as used in the upload
 * cache, which yields the counts that stats() returns until the next Draw.
 */
#include "engine/render/NullBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawTexture.h"

namespace engine {

namespace {
constexpr int kIdleFramesBeforeRelease = 120;
}

void NullBackend::Draw(const FrameView& frame) {
  ++frame_;
  stats_ = RenderStats{};
  stats_.commands = static_cast<int>(frame.list.commands().size());
  const auto use = [&](const DrawCommand& command) {
    const ResolvedTexture resolved = ResolveDrawTexture(command.state);
    if (resolved.texture && uploads_.Use(*resolved.texture, 0, frame_).second) ++stats_.textureUploads;
  };
  const std::vector<const DrawCommand*> world = frame.list.Sorted(DrawSpace::World);
  for (const CameraPass& camera : frame.cameras) {
    for (const DrawCommand* command : world) {
      // The layer is a bit position: layer 3 is seen when the mask contains 8.
      if (camera.cullingMask & (1u << command->objectLayer)) use(*command);
    }
  }
  for (const DrawCommand* command : frame.list.Sorted(DrawSpace::Screen)) use(*command);
  // Runs after this frame's uses are marked, so a texture needed now is not taken for an idle one.
  uploads_.Evict(frame_, kIdleFramesBeforeRelease, [](NoPayload&) {});
  stats_.cachedTextures = uploads_.size();
}

bool NullBackend::SavePng(const std::string& path) {
  LogWarning("Screenshot '" + path + "' not written: this run draws nothing (no renderer)");
  return false;
}

}  // namespace engine
