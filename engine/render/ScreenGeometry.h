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
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

struct ScreenGeometry {
  std::vector<DrawVertex> vertices;  // position: screen x, screen y, depth
  std::vector<int> indices;          // three a triangle

  // Replaces the contents with `command` as seen by `view` (null: the command is in screen space).
  void Project(const DrawCommand& command, const DrawList& list, const CameraView* view);

 private:
  void AddPerspectiveTriangle(const CameraView& view, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
};

}  // namespace engine
