/*
 * Turns a sampled key into a change on an object's transform, drawing component or active flag.
 * WriteBindings samples each curve at one time and passes the result to WriteProperty, going
 * through the list in order, so a later curve for the same property overrides an earlier one.
 */
#include "engine/anim/PropertyWriter.h"

#include "engine/scene/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Axes without a bit keep their current value, so separate curves can drive x and z. With axes
// 0b100 and scale 100, (1, 2, 3) and a key z of 0.5 give (1, 2, 50).
Vector3 WithAxes(Vector3 current, const Vector4& value, uint8_t axes, float scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (axes & (1u << axis)) current[axis] = value[axis] * scale;
  }
  return current;
}

// The colour the object is drawn with, from its sprite renderer or its UI graphic.
Color* DrawnColor(GameObject& target) {
  if (auto* renderer = target.GetComponent<SpriteRenderer>()) return &renderer->color;
  if (auto* graphic = target.GetComponent<Graphic>()) return &graphic->color;
  return nullptr;
}

// Uses the same preference as DrawnColor, so visibility and colour keys act on the same component
// when an object has both kinds.
Behaviour* Drawer(GameObject& target) {
  if (auto* renderer = target.GetComponent<SpriteRenderer>()) return renderer;
  return target.GetComponent<Graphic>();
}
}  // namespace

void WriteProperty(GameObject& target, const PropertyCurve& curve, const PropertyKey& key, float positionScale) {
  Transform& transform = target.transform();
  const Vector4& value = key.value;
  switch (curve.property) {
    case AnimatedProperty::Position:
      transform.SetLocalPosition(WithAxes(transform.localPosition(), value, curve.axes, positionScale));
      break;
    case AnimatedProperty::Rotation:
      transform.SetLocalEulerAngles(WithAxes(transform.localEulerAngles(), value, curve.axes, 1.0f));
      break;
    case AnimatedProperty::Scale:
      transform.SetLocalScale(WithAxes(transform.localScale(), value, curve.axes, 1.0f));
      break;
    case AnimatedProperty::Color:
      if (Color* color = DrawnColor(target)) *color = Color(value.x, value.y, value.z, value.w);
      break;
    case AnimatedProperty::Alpha:
      if (Color* color = DrawnColor(target)) color->a = value.x;
      break;
    case AnimatedProperty::Active:
      // Flags are numbers split at 0.5. The comparison keeps a held key from calling SetActive on
      // every frame; visibility below does the same.
      if (target.activeSelf() != (value.x > 0.5f)) target.SetActive(value.x > 0.5f);
      break;
    case AnimatedProperty::Visible:
      if (Behaviour* drawer = Drawer(target); drawer && drawer->enabled() != (value.x > 0.5f)) {
        drawer->SetEnabled(value.x > 0.5f);
      }
      break;
    case AnimatedProperty::Sprite:
      // A key without a sprite clears the one shown. Image is tried only when there is no sprite
      // renderer.
      if (auto* renderer = target.GetComponent<SpriteRenderer>()) renderer->sprite = key.sprite;
      else if (auto* image = target.GetComponent<Image>()) image->sprite = key.sprite;
      break;
  }
}

void WriteBindings(const std::vector<CurveBinding>& bindings, float clipTime, float positionScale) {
  for (const CurveBinding& binding : bindings) {
    if (GameObject* target = binding.target.Get()) {
      WriteProperty(*target, *binding.curve, binding.curve->Sample(clipTime), positionScale);
    }
  }
}

}  // namespace engine
