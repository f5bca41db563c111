#pragma once
// Mask painting shared by the 3D surface painters (WaterPainter, WetPainter, CleaningManager):
// how a paint mask is made, where a stamp goes in it, and the compositing functions their
// materials name.
//
// Masks are RGBA32 render textures, transparent black when made and never cleared afterwards
// (CleaningManager clears its own to opaque black). Texture coordinates and texel rows both run
// from the bottom, so a stamp lands at the hit's uv on the surface, centred on it.
//
// Shaders registered here (materials name them):
//   "MaskSpot"       the spot drawn by WaterPainter: a filled disc of "_Color", "_Radius" (uv
//                    units) around "_UV" (x, y), over the blitted source.
//   "WetSurface"     a surface that darkens where "_WetMask" is painted: "_MainTex" times
//                    "_WetColor" (a dark tint) in proportion to the mask's red, tinted by "_Color".
//   "MaskCleaning"   a surface cleaned through "_MaskTex": "_MainTex" where the mask is black,
//                    "_CleanTex" (or plain "_Color" without one) where it is white.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace game {

// A side x side RGBA32 mask, as the surface painters make theirs.
std::shared_ptr<engine::RenderTexture> MakePaintMask(int side);

// The texel rectangle (bottom-left origin) of a `side` x `side` stamp centred on `uv` in a
// `width` x `height` mask: x = trunc(u * width) - side / 2, y likewise with v (integer halving).
engine::Rect CentredStampRect(engine::Vector2 uv, int width, int height, int side);

}  // namespace game
