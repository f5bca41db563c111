#pragma once
// ScreenGeometry: the triangles of one draw command as a camera puts them on the logical screen
// (x, y in pixels from the bottom-left, z the depth in front of the camera), for a back end that
// can only draw flat triangles with affine texturing.
//
// - Screen commands, and world commands seen by an orthographic view, keep their triangles.
// - World commands under a perspective view are cut at the near plane (what lies in front of it
//   stays; a triangle wholly behind it goes), then each triangle that recedes in depth is split
//   into small ones whose corners are projected exactly, so that its texture follows the
//   perspective (within a pixel or two) instead of sliding along the triangle's diagonal.
// - ClipTo then keeps only what lies inside the area the back end draws into.
#include <vector>

#include "engine/core/Rect.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

struct ScreenGeometry {
  std::vector<DrawVertex> vertices;  // position: screen x, screen y, depth
  std::vector<int> indices;          // three a triangle

  // Replaces the contents with `command` as seen by `view` (null: the command is in screen space).
  void Project(const DrawCommand& command, const DrawList& list, const CameraView* view);
  // Keeps what lies inside `area` (screen pixels): a triangle wholly inside stays as it is, one
  // wholly outside or with a corner that is not a finite number goes, and one across the edge is
  // cut to its part inside, a fan of new vertices. Positions, texture coordinates and colours are
  // affine on the screen, so the pieces cover the pixels the whole triangle covers inside `area`,
  // with the same values; the rasteriser is never handed a triangle far larger than the screen.
  void ClipTo(const Rect& area);
  // The smallest rectangle holding the vertices' screen positions (x, y), and the one holding
  // their texture coordinates.
  Rect PositionBounds() const;
  Rect UvBounds() const;

 private:
  void AddPerspectiveTriangle(const CameraView& view, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  void AddClippedTriangle(const Rect& area, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

  std::vector<int> keptIndices_;  // ClipTo's result, reused
};

}  // namespace engine
