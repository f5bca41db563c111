#pragma once
// CarFinal30: the requirement gate of the car repair level, which also swaps the car pictures
// and runs the video finale. Five requirements: the car washed (Car30), the new glass on
// (Glasses30), the old wheel out (WheelOld30), the new wheel on (Wheel30) and the red car
// painted (its paint surface). Each plays "Correct" when it is met.
//
// | step                | needs first                              | what it does                                  |
// |---------------------|------------------------------------------|-----------------------------------------------|
// | washing finishes    | -                                        | the old picture gives way to the clean one     |
// | glass dropped on    | washing (else refused, logged)           | the glass is on                               |
// | old wheel pulled out| - (any time)                             | 0.5 s later: the paint test                   |
// | new wheel dropped on| washing, glass, old wheel (else refused) | 0.5 s later: the paint test                   |
// | paint test          | washing, glass, old wheel, new wheel     | the clean picture gives way to the red car    |
// | painting finishes   | (only shown once the paint test passed)  | the finale                                    |
//
// The finale, once: onAllRequirementsMet, the log "All requirements met! Car can now be moved.",
// the video layer shown and the level's VideoFinale started (in the scene: the picture fades in
// over 1 s, then the video; 6.5 s after the start it fades out over 1.5 s and the level is won). Flags are never cleared and
// states reached before the gate's first frame are not adopted. One gate per scene: a second
// one removes its own component at creation.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/SceneEvent.h"
#include "game/levels/car_repair/Car30.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Glasses30;
class Wheel30;
class WheelOld30;

class CarFinal30 : public engine::Behaviour {
 public:
  static constexpr float kPaintTestDelay = 0.5f;

  // The registered gate, or null.
  static CarFinal30* Instance();

  engine::Ref<Car30> car30;
  engine::Ref<Glasses30> glasses30;
  engine::Ref<WheelOld30> wheelOld30;
  engine::Ref<Wheel30> wheel30;
  engine::Ref<SurfaceCleaner> redCar30;
  bool _isCleaningComplete = false;
  bool _isGlassesSnapToTarget = false;
  bool _isOldWheelDetached = false;
  bool _isWheelSnapToTarget = false;
  bool _isRedCarPainted = false;
  engine::SceneEvent<> onAllRequirementsMet;
  engine::Ref<engine::GameObject> carOld;
  engine::Ref<engine::GameObject> carNew;
  engine::Ref<engine::GameObject> redCar;
  bool _areAllRequirementsMet = false;
  bool _hasNotifiedCompletion = false;
  engine::Ref<engine::GameObject> canvasVideo;  // the layer holding the video surface
  engine::Ref<VideoFinale> videoFinale;

  void Awake() override;
  void Start() override;

  void SubscribeToEvents();
  void OnCleaningCompleted();
  void OnGlassesSnapToTarget();
  void OnOldWheelDetached();
  void OnWheelSnapToTarget();
  void OnRedCarPainted();
  void CheckAllowToPaint();
  void CheckAllRequirements();
};

}  // namespace game
