/*
 * Turns a graphic's local geometry into coloured screen-space triangles. SubmitDraws first rejects
 * whatever cannot show, then has the derived class fill mesh_ through BuildMesh, and finally
 * converts each vertex through the root canvas. mesh_ is cleared on every submit, so nothing in it
 * carries over.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = rectTransform();
  return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

Color Graphic::DrawColor() const {
  Color drawn = color * tint;
  drawn.a *= CanvasGroup::EffectOn(transform()).alpha;
  return drawn;
}

void Graphic::SubmitDraws(DrawList& list) {
  RectTransform* rect = rectTransform();
  Canvas* nearest = canvas();
  if (!rect || !nearest || !nearest->isActiveAndEnabled()) return;
  Canvas& root = nearest->rootCanvas();
  if (!root.isActiveAndEnabled()) return;
  const Color drawColor = DrawColor();
  // Returning here skips the clip lookup and mesh building for invisible graphics, such as those
  // under a group with alpha 0.
  if (drawColor.a <= 0.0f) return;
  const std::optional<Rect> clip = RectMask2D::ClipFor(transform(), root);
  // No clip means the graphic draws unclipped, while a clip without area hides it completely.
  if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;

  mesh_.Clear();
  const Texture* texture = BuildMesh(list, rect->rect(), mesh_);
  if (mesh_.indices.empty()) return;
  const Matrix4x4 toWorld = rect->localToWorldMatrix();
  for (DrawVertex& vertex : mesh_.vertices) {
    // Positions are flattened to z 0, so front and back come from the sort key and submission
    // order.
    const Vector2 screen = root.WorldToScreenPoint(toWorld.MultiplyPoint3x4(vertex.position));
    vertex.position = Vector3(screen.x, screen.y, 0.0f);
    vertex.color = vertex.color * drawColor;
  }
  DrawState state;
  state.space = DrawSpace::Screen;
  // The key uses the root canvas even for graphics under a nested one. ActiveRootCanvases sorts by
  // the same values in reverse; change both together, or touches will hit something other than
  // what is seen in front.
  state.key = {root.eventCamera() ? SortKey::kCameraCanvas : SortKey::kOverlayCanvas, root.sortingOrder,
               root.CameraDistance()};
  state.texture = texture;
  state.material = material.get();
  state.clip = clip;
  list.AddTriangles(state, mesh_.vertices, mesh_.indices);
}

namespace {
[[maybe_unused]] const auto graphicType = RegisterType<Graphic>("Graphic")
                                              .Base<Behaviour>()
                                              .Field("color", &Graphic::color)
                                              .Field("raycastTarget", &Graphic::raycastTarget)
                                              .Field("material", &Graphic::material);
}  // namespace

}  // namespace engine
