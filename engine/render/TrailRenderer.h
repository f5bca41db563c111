#pragma once
// TrailRenderer: a ribbon behind its moving object. While `emitting`, each frame at step 7
// (EffectsModule, scaled time) it records the object's position once it has moved
// `minVertexDistance` from the last point; every point fades out `time` seconds after it was
// recorded. The ribbon runs from the object (start width and colour) to the oldest point (end
// width and colour), by age. Clear drops every point (use it after moving the object a long way
// at once). With `emitting` off no point is added; the old ones still fade. Scene fields: time,
// startWidth, endWidth, startColor, endColor, minVertexDistance, emitting, and the Renderer's.
#include <deque>
#include <vector>

#include "engine/render/EffectsModule.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer, public TimedEffect {
 public:
  float time = 5.0f;  // seconds a point lasts
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Clear() { points_.clear(); }
  // The recorded points, oldest first (the object's own position is not one of them).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;
  void Awake() override;
  void AdvanceEffect(float deltaTime, float unscaledDeltaTime) override;

 private:
  struct TrailPoint {
    Vector3 position;
    double recorded;  // the trail's clock
  };

  std::deque<TrailPoint> points_;
  double clock_ = 0.0;
  std::vector<DrawVertex> vertices_;  // reused from frame to frame
  std::vector<int> indices_;
};

}  // namespace engine
