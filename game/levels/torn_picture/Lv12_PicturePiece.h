#pragma once
// Lv12_PicturePiece: a torn piece of the picture (a sprite, a 2D collider and a 2D body on it).
// The manager hands it the presses it wins and the releases; the piece moves or turns itself
// every frame.
//
//   Loose     upright; a press picks it up: sound 19, drawn above every earlier pick-up (the
//             scene's next order, from 15), it follows the finger with the grip of the press
//             (PointerCarry, so the pause rule of every draggable holds)
//   Placed    let go within snapDistance of its slot (x and y): it sits on the slot, held there,
//             turned by startAngle. Let go farther, it stays loose where it was dropped (sound 5)
//   Turning   a press on a placed piece: it turns by the angle the finger sweeps around it
//             (CirclingGesture)
//   Done      within 3 degrees of upright on either side: sound 0, the correct-placement burst,
//             set exactly upright, and the manager checks the picture. It never moves again
// Every press pops the piece to 1.05 (0.15 s, OutBack) and every release shrinks it back to 1
// (0.15 s, InBack); a release of a turned or done piece plays sound 5.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/CirclingGesture.h"
#include "game/mechanics/PointerCarry.h"

namespace game {

class Lv12_PicturePiece : public engine::Behaviour {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr int kReleaseSound = 5;
  static constexpr int kUprightSound = 0;
  static constexpr int kFirstPickUpOrder = 15;
  static constexpr float kUprightDegrees = 3.0f;
  static constexpr float kPressedScale = 1.05f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr int kEffectLayer = 9999;
  static constexpr float kEffectScale = 2.5f;

  // The piece that took the current press in `scene`, if any (kept in the scene, Scene::State).
  static Lv12_PicturePiece* activePiece(engine::Scene& scene);
  // Whether a piece turned to `degrees` counts as upright: within 3 degrees of 0, either side.
  static bool IsUpright(float degrees);

  engine::Ref<engine::Transform> targetSlot;
  float snapDistance = 0.5f;
  float startAngle = 0.0f;  // how the piece lands in its slot, in degrees
  bool isPlaced = false;
  bool isDragging = false;
  bool isRotating = false;
  bool isDone = false;

  void OnCustomMouseDown();
  void OnCustomMouseUp();

  void Start() override;
  void Update() override;

 private:
  void SetActivePiece(Lv12_PicturePiece* piece);
  void Drop();
  void TurnWithTheFinger();
  void BecomeDone();

  PointerCarry carry_;
  CirclingGesture gesture_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::Rigidbody2D> rb_;
};

}  // namespace game
