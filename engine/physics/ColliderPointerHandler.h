#pragma once
// ColliderPointerHandler: the collider pointer hooks. A behaviour that takes presses on its
// object's colliders derives from this as well as from Behaviour:
//
//   class Lever : public engine::Behaviour, public engine::ColliderPointerHandler {
//     void OnMouseDown() override;  // the press on the collider under the pointer
//     void OnMouseDrag() override;  // every later frame while the pointer stays down
//     void OnMouseUp() override;    // the release, wherever the pointer is
//   };
//
// Only objects with such a behaviour, active and enabled, take presses; every other collider
// lets a press through to what lies behind it (ColliderPointerRouter.h has the rule).
namespace engine {

class ColliderPointerHandler {
 public:
  virtual ~ColliderPointerHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

 protected:
  ColliderPointerHandler() = default;
  ColliderPointerHandler(const ColliderPointerHandler&) = default;
  ColliderPointerHandler& operator=(const ColliderPointerHandler&) = default;
};

}  // namespace engine
