#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text). It draws its
// rectangle's geometry in the colour `color`, times the tint a Selectable gives it, times the
// alpha of the canvas groups above it, clipped by the RectMask2Ds above it. Only a graphic on
// an object with a RectTransform under an active, enabled canvas draws or is hit.
//
// raycastTarget: whether the event system's raycasts hit it (its colour's alpha does not
// matter: a transparent image still takes touches). material: its own material (null draws
// the texture as it is).
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Behaviour, public Drawable {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  // The tint of a Selectable's colour transition (white: none). Set by the Selectable.
  Color tint = Color::white();

  // Null when the object has a plain Transform.
  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it, or null.
  Canvas* canvas() const;

  // Whether `screenPoint` lies on this graphic's rectangle, seen through `eventCamera` (null
  // for an overlay canvas). Canvas groups and clip masks are the event system's concern.
  bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* eventCamera) const;

  // The colour the geometry is drawn with: color x tint x the canvas groups' alpha.
  Color DrawColor() const;

  void SubmitDraws(DrawList& list) override;

 protected:
  // Fills `mesh` in the rectangle's local space and returns the texture it samples (null for a
  // flat colour).
  virtual const Texture* BuildMesh(DrawList& list, const Rect& area, UiMesh& mesh) = 0;

 private:
  UiMesh mesh_;  // reused from frame to frame
};

}  // namespace engine
