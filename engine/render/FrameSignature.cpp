/*
 * Repeats compares a frame with copies of the previous one and tells whether it can be skipped.
 * Commands, cameras, indices and vertices are compared position by position, then each textured
 * command is matched with a TextureMark in command order. Whatever the answer, copies and marks
 * are overwritten with the new frame, so a call compares with the one right before it. After
 * Forget the next call gives false but still stores its frame.
 */
#include "engine/render/FrameSignature.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Bit for bit: a float that compares equal but differs (-0 and 0) only costs a redraw.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

static_assert(sizeof(DrawVertex) == 9 * sizeof(float), "vertices compare as bytes: no padding");

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  // Offsets and sequence are compared too, so equal commands at shifted places in the lists count
  // as different. The texture is compared by address here; Repeats checks its content and
  // lifetime.
  return a.state.space == b.state.space && a.state.key.layer == b.state.key.layer &&
         a.state.key.order == b.state.key.order && SameBits(a.state.key.distance, b.state.key.distance) &&
         a.state.texture == b.state.texture && a.state.material == b.state.material &&
         a.state.clip.has_value() == b.state.clip.has_value() &&
         (!a.state.clip || SameBits(*a.state.clip, *b.state.clip)) && a.objectLayer == b.objectLayer &&
         a.sequence == b.sequence && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
         a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool SameCamera(const CameraPass& a, const CameraPass& b) {
  const CameraView& x = a.view;
  const CameraView& y = b.view;
  return SameBits(x.position, y.position) && SameBits(x.rotation, y.rotation) && x.orthographic == y.orthographic &&
         SameBits(x.orthographicSize, y.orthographicSize) && SameBits(x.fieldOfView, y.fieldOfView) &&
         SameBits(x.nearClipPlane, y.nearClipPlane) && SameBits(x.pixelRect, y.pixelRect) &&
         a.clearFlags == b.clearFlags && SameBits(a.backgroundColor, b.backgroundColor) && a.cullingMask == b.cullingMask;
}

bool SameLifetime(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  // An expired token never matches, so a new texture at a destroyed one's address is not taken for
  // it.
  return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}
}  // namespace

bool FrameSignature::Repeats(const FrameView& frame) {
  const DrawList& list = frame.list;
  // The order matters: the vertex counts are known to be equal before memcmp reads both arrays,
  // and empty arrays, whose data() may be null, never reach it.
  bool same = known_ && frame.screenWidth == screenWidth_ && frame.screenHeight == screenHeight_ &&
              std::ranges::equal(list.commands(), commands_, SameCommand) &&
              std::ranges::equal(frame.cameras, cameras_, SameCamera) && list.indices() == indices_ &&
              list.vertices().size() == vertices_.size() &&
              (vertices_.empty() ||
               std::memcmp(list.vertices().data(), vertices_.data(), vertices_.size() * sizeof(DrawVertex)) == 0);
  size_t mark = 0;
  // Runs to the end even once `same` is false, because it also refreshes the marks for the next
  // call.
  for (const DrawCommand& command : list.commands()) {
    if (command.state.material) same = false;
    const Texture* texture = command.state.texture;
    if (!texture) continue;
    if (mark < textures_.size()) {
      TextureMark& known = textures_[mark];
      same = same && known.texture == texture && known.version == texture->contentVersion() &&
             SameLifetime(known.lifetime, texture->lifetimeToken());
      known = TextureMark{texture, texture->lifetimeToken(), texture->contentVersion()};
    } else {
      same = false;
      textures_.push_back(TextureMark{texture, texture->lifetimeToken(), texture->contentVersion()});
    }
    ++mark;
  }
  // Drops marks left over from a frame with more textured commands, so that textures_ holds one
  // mark for each textured command of this frame.
  textures_.resize(mark, TextureMark{nullptr, {}, 0});
  commands_.assign(list.commands().begin(), list.commands().end());
  vertices_.assign(list.vertices().begin(), list.vertices().end());
  indices_.assign(list.indices().begin(), list.indices().end());
  cameras_.assign(frame.cameras.begin(), frame.cameras.end());
  screenWidth_ = frame.screenWidth;
  screenHeight_ = frame.screenHeight;
  known_ = true;
  return same;
}

}  // namespace engine
