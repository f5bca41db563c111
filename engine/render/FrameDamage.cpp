/*
 * Measure turns a frame into a list of paints, compares it with the list kept from the previous
 * call, and returns the rectangle that has to be redrawn. ListPaints builds the new list, Same
 * decides whether two paints match, and Union gathers the bounds of those that do not. Paints hold
 * indices rather than data, so `now` must be looked up in the frame being measured and `before` in
 * last_. For that reason last_ is replaced only after the comparison has finished.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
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

bool SameView(const CameraView& x, const CameraView& y) {
  return SameBits(x.position, y.position) && SameBits(x.rotation, y.rotation) && x.orthographic == y.orthographic &&
         SameBits(x.orthographicSize, y.orthographicSize) && SameBits(x.fieldOfView, y.fieldOfView) &&
         SameBits(x.nearClipPlane, y.nearClipPlane) && SameBits(x.pixelRect, y.pixelRect);
}

// True when both tokens share one owner that is still alive. The address alone would not do: a new
// texture can be allocated where a destroyed one was. Two empty tokens count as expired and so do
// not match.
bool SameLifetime(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}

bool IsEmpty(const Rect& rect) { return rect.width <= 0.0f || rect.height <= 0.0f; }

Rect Union(const Rect& a, const Rect& b) {
  // An empty rectangle must not take part: a zero Rect at the origin joined with one at (100, 100)
  // would stretch the damage to the screen's corner.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

// Where a command's vertices land on the screen: their hull as `view` projects them (null: they
// are screen positions). A perspective view with a vertex at or behind its near plane may
// show the command anywhere in its viewport.
Rect Hull(const DrawCommand& command, const DrawList& list, const CameraView* view) {
  const DrawVertex* first = list.vertices().data() + command.firstVertex;
  Vector2 low(INFINITY, INFINITY);
  Vector2 high(-INFINITY, -INFINITY);
  for (int i = 0; i < command.vertexCount; ++i) {
    Vector3 position = first[i].position;
    if (view) {
      position = view->WorldToScreenPoint(position);
      // Written as a negated "greater than" so that a NaN depth also falls back to the whole
      // viewport.
      if (!view->orthographic && !(position.z > view->nearClipPlane)) return view->pixelRect;
    }
    low = Vector2::Min(low, Vector2(position));
    high = Vector2::Max(high, Vector2(position));
  }
  // With no vertices low is still +infinity and high -infinity; the command then has an empty
  // hull.
  if (!(low.x <= high.x && low.y <= high.y)) return Rect();
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}
}  // namespace

void FrameDamage::ListPaints(const FrameView& frame, std::vector<Paint>& paints) const {
  paints.clear();
  const Rect screen(0.0f, 0.0f, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight));
  const DrawList& list = frame.list;
  const auto add = [&](const DrawCommand& command, int camera) {
    const CameraView* view = camera >= 0 ? &frame.cameras[static_cast<size_t>(camera)].view : nullptr;
    Rect area = view ? Intersection(screen, view->pixelRect) : screen;
    if (command.state.clip) area = Intersection(area, *command.state.clip);
    Paint paint;
    // The index comes from the command's address, so `command` must be an element of
    // list.commands() itself and not a copy.
    paint.command = static_cast<int>(&command - list.commands().data());
    paint.camera = camera;
    // When the area is empty the bounds stay at zero size, yet the paint is still listed: it keeps
    // its place in the pairing and adds nothing to the damage.
    if (!IsEmpty(area)) paint.bounds = Intersection(area, Hull(command, list, view));
    if (const Texture* texture = command.state.texture) {
      // Version and filter are copied now because the texture can change before the next frame is
      // compared; the pointer alone would then show no difference.
      paint.texture = TextureMark{texture, texture->lifetimeToken(), texture->contentVersion(),
                                  static_cast<int>(texture->filterMode)};
    }
    paints.push_back(std::move(paint));
  };
  const std::vector<const DrawCommand*> world = list.Sorted(DrawSpace::World);
  for (size_t camera = 0; camera < frame.cameras.size(); ++camera) {
    const CameraPass& pass = frame.cameras[camera];
    if (pass.clearFlags == CameraClearFlags::SolidColor) {
      Paint fill;
      fill.camera = static_cast<int>(camera);
      fill.bounds = Intersection(screen, pass.view.pixelRect);
      paints.push_back(fill);
    }
    for (const DrawCommand* command : world) {
      // A command is listed once for each camera whose mask has the bit of its layer: layer 3 is
      // tested against 8.
      if (pass.cullingMask & (1u << command->objectLayer)) add(*command, static_cast<int>(camera));
    }
  }
  for (const DrawCommand* command : list.Sorted(DrawSpace::Screen)) add(*command, -1);
}

bool FrameDamage::Same(const FrameView& frame, const Paint& now, const Paint& before) const {
  // A negative command marks a camera's fill. A fill matches only another fill, by viewport and
  // colour; past this block both command indices are valid.
  if (now.command < 0 || before.command < 0) {
    if (now.command != before.command) return false;
    const CameraPass& a = frame.cameras[static_cast<size_t>(now.camera)];
    const CameraPass& b = last_.cameras[static_cast<size_t>(before.camera)];
    return SameBits(a.view.pixelRect, b.view.pixelRect) && SameBits(a.backgroundColor, b.backgroundColor);
  }
  // The camera indices may differ between the frames, as long as both paints are world commands or
  // both are screen commands. What counts is the view, compared next.
  if (!SameBits(now.bounds, before.bounds) || (now.camera < 0) != (before.camera < 0)) return false;
  if (now.camera >= 0 &&
      !SameView(frame.cameras[static_cast<size_t>(now.camera)].view, last_.cameras[static_cast<size_t>(before.camera)].view)) {
    return false;
  }
  const DrawList& list = frame.list;
  const DrawCommand& a = list.commands()[static_cast<size_t>(now.command)];
  const DrawCommand& b = last_.commands[static_cast<size_t>(before.command)];
  if (a.state.material || b.state.material) return false;
  if (a.state.space != b.state.space || a.state.texture != b.state.texture ||
      a.state.clip.has_value() != b.state.clip.has_value() || (a.state.clip && !SameBits(*a.state.clip, *b.state.clip)) ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) {
    return false;
  }
  if (a.state.texture && !(now.texture.version == before.texture.version && now.texture.filter == before.texture.filter &&
                           SameLifetime(now.texture.lifetime, before.texture.lifetime))) {
    return false;
  }
  // The counts are equal by now, so both ranges have the same length. firstVertex and firstIndex
  // are not compared, only the bytes they lead to, since an earlier command that grew or shrank
  // shifts the ranges behind it.
  return std::memcmp(list.vertices().data() + a.firstVertex, last_.vertices.data() + b.firstVertex,
                     static_cast<size_t>(a.vertexCount) * sizeof(DrawVertex)) == 0 &&
         std::memcmp(list.indices().data() + a.firstIndex, last_.indices.data() + b.firstIndex,
                     static_cast<size_t>(a.indexCount) * sizeof(int)) == 0;
}

Rect FrameDamage::Measure(const FrameView& frame) {
  ListPaints(frame, paints_);
  const Rect screen(0.0f, 0.0f, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight));
  Rect damage;
  if (!known_ || frame.screenWidth != screenWidth_ || frame.screenHeight != screenHeight_) {
    damage = screen;
  } else {
    const std::vector<Paint>& before = last_.paints;
    const size_t shorter = std::min(paints_.size(), before.size());
    size_t start = 0;
    while (start < shorter && Same(frame, paints_[start], before[start])) ++start;
    size_t end = 0;  // paints in common at the end
    // Bounding by shorter - start keeps the common end from reusing paints already matched at the
    // start. Going from A A to A A A gives start 2 and end 0, so the third A is damage.
    while (end < shorter - start &&
           Same(frame, paints_[paints_.size() - 1 - end], before[before.size() - 1 - end])) {
      ++end;
    }
    // The middles are paired one to one; what has no pair is damage as well.
    const size_t nowMiddleEnd = paints_.size() - end;
    const size_t beforeMiddleEnd = before.size() - end;
    // Example: A B C D becomes A X Y C D. start is 1 and end 2, so the middles are index 1 to 2
    // now and index 1 before. X is paired with B and both bounds are added; Y has no pair and adds
    // its own.
    for (size_t i = start; i < std::max(nowMiddleEnd, beforeMiddleEnd); ++i) {
      const bool now = i < nowMiddleEnd;
      const bool then = i < beforeMiddleEnd;
      if (now && then && Same(frame, paints_[i], before[i])) continue;
      if (now) damage = Union(damage, paints_[i].bounds);
      if (then) damage = Union(damage, before[i].bounds);
    }
    // Whole pixels, a pixel more each way for what rounding moves.
    if (!IsEmpty(damage)) {
      // A span from 10.2 to 19.5 becomes 9 to 21. The intersection keeps the added margin from
      // reaching outside the screen.
      damage = Intersection(screen, Rect::MinMaxRect(std::floor(damage.xMin()) - 1.0f, std::floor(damage.yMin()) - 1.0f,
                                                     std::ceil(damage.xMax()) + 1.0f, std::ceil(damage.yMax()) + 1.0f));
    }
  }
  last_.commands.assign(frame.list.commands().begin(), frame.list.commands().end());
  last_.vertices.assign(frame.list.vertices().begin(), frame.list.vertices().end());
  last_.indices.assign(frame.list.indices().begin(), frame.list.indices().end());
  last_.cameras.assign(frame.cameras.begin(), frame.cameras.end());
  // The new paints join the copies their indices refer to. The older list goes to paints_, where
  // ListPaints clears it and reuses its storage.
  std::swap(last_.paints, paints_);
  screenWidth_ = frame.screenWidth;
  screenHeight_ = frame.screenHeight;
  known_ = true;
  return damage;
}

}  // namespace engine
