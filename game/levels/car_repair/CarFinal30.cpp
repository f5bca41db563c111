/*
 * Tracks the car's repair steps and starts the ending once all are done. Start subscribes to the
 * events of the parts, and each handler sets its own flag and plays a sound. The two wheel
 * handlers also schedule CheckAllowToPaint, which needs the four repair flags to bring out the red
 * car. Painting that car sets the fifth flag, and CheckAllRequirements then notifies listeners and
 * starts the video finale, once.
 */
#include "game/levels/car_repair/CarFinal30.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/car_repair/Glasses30.h"
#include "game/levels/car_repair/Wheel30.h"
#include "game/levels/car_repair/WheelOld30.h"
#include "game/mechanics/NamedSound.h"
#include "engine/scene/InstanceClaim.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kCorrectSound = "Correct";

// Objects not set in the scene are skipped, so callers needn't test them.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

CarFinal30* CarFinal30::Instance() { return Instances().Get<CarFinal30>(); }

void CarFinal30::Awake() {
  // A second copy in the scene loses this component, not its whole object.
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsComponent, engine::InstanceLifetime::Scene, "gate"});
}

void CarFinal30::Start() { SubscribeToEvents(); }

void CarFinal30::SubscribeToEvents() {
  // Ties the listeners to this component, because their callbacks use `this`.
  const Ref<Object> owner(this);
  // Only logs, so the parts that are set still get their listeners. As all five flags are
  // required, one absent part is enough to keep the car from being finished.
  const auto missing = [this](const char* field) {
    LogWarning(name() + ": CarFinal30 has no " + field + ", so the car can never be finished");
  };
  if (Car30* car = car30.Get()) {
    car->onAllCleaningCompleted.AddListener(owner, [this] { OnCleaningCompleted(); });
  } else {
    missing("car30");
  }
  if (Glasses30* glasses = glasses30.Get()) {
    glasses->onStickToTarget.AddListener(owner, [this] { OnGlassesSnapToTarget(); });
  } else {
    missing("glasses30");
  }
  if (WheelOld30* old = wheelOld30.Get()) {
    old->onDetach.AddListener(owner, [this] { OnOldWheelDetached(); });
  } else {
    missing("wheelOld30");
  }
  if (Wheel30* wheel = wheel30.Get()) {
    wheel->onStickToTarget.AddListener(owner, [this] { OnWheelSnapToTarget(); });
  } else {
    missing("wheel30");
  }
  if (SurfaceCleaner* paint = redCar30.Get()) {
    paint->onCleaningComplete.AddListener(owner, [this] { OnRedCarPainted(); });
  } else {
    missing("redCar30");
  }
}

// Swaps the old car for the new-looking one; CheckAllowToPaint later hides that one in turn.
void CarFinal30::OnCleaningCompleted() {
  _isCleaningComplete = true;
  Show(carOld, false);
  Show(carNew, true);
  PlayNamedSound(kCorrectSound);
}

void CarFinal30::OnGlassesSnapToTarget() {
  _isGlassesSnapToTarget = true;
  PlayNamedSound(kCorrectSound);
}

void CarFinal30::OnOldWheelDetached() {
  _isOldWheelDetached = true;
  // Invoke finds the method by this name, so it must match the one registered below.
  Invoke("CheckAllowToPaint", kPaintTestDelay);
  PlayNamedSound(kCorrectSound);
}

void CarFinal30::OnWheelSnapToTarget() {
  _isWheelSnapToTarget = true;
  // Fitting the new wheel schedules the same test as taking off the old one. A test that finds a
  // flag still unset changes nothing, so the earlier of the two may come to nothing.
  Invoke("CheckAllowToPaint", kPaintTestDelay);
  PlayNamedSound(kCorrectSound);
}

// Needs all four flags set by the time it runs, after the delay, not when it was scheduled.
void CarFinal30::CheckAllowToPaint() {
  if (!_isCleaningComplete || !_isGlassesSnapToTarget || !_isOldWheelDetached || !_isWheelSnapToTarget) return;
  // The two cars trade places, so only one of them is on show.
  Show(carNew, false);
  Show(redCar, true);
}

void CarFinal30::OnRedCarPainted() {
  // Must be set before the check, which reads it as the fifth requirement.
  _isRedCarPainted = true;
  CheckAllRequirements();
  PlayNamedSound(kCorrectSound);
}

void CarFinal30::CheckAllRequirements() {
  // Worked out afresh from the flags on each call: with four of the five set it is false and
  // nothing is announced.
  _areAllRequirementsMet = _isCleaningComplete && _isGlassesSnapToTarget && _isOldWheelDetached &&
                           _isWheelSnapToTarget && _isRedCarPainted;
  if (!_areAllRequirementsMet || _hasNotifiedCompletion) return;
  // Set before the listeners run, so one that calls this method again can't announce the win or
  // start the finale twice.
  _hasNotifiedCompletion = true;
  onAllRequirementsMet.Invoke();
  LogInfo("All requirements met! Car can now be moved.");
  // The canvas is switched on before the finale starts, and listeners of onAllRequirementsMet have
  // run before either.
  Show(canvasVideo, true);
  if (VideoFinale* finale = videoFinale.Get()) {
    finale->StartFinale();
  } else {
    LogWarning(name() + ": CarFinal30 has no videoFinale, so the car is painted but the level never ends");
  }
}

namespace {
// The scene sets the parts and objects through these field names, and the delayed paint test is
// looked up by its method name, so a rename has to be made here too.
[[maybe_unused]] const auto registration = RegisterType<CarFinal30>("CarFinal30")
                                               .Base<Behaviour>()
                                               .Field("car30", &CarFinal30::car30)
                                               .Field("glasses30", &CarFinal30::glasses30)
                                               .Field("wheelOld30", &CarFinal30::wheelOld30)
                                               .Field("wheel30", &CarFinal30::wheel30)
                                               .Field("redCar30", &CarFinal30::redCar30)
                                               .Field("onAllRequirementsMet", &CarFinal30::onAllRequirementsMet)
                                               .Field("carOld", &CarFinal30::carOld)
                                               .Field("carNew", &CarFinal30::carNew)
                                               .Field("redCar", &CarFinal30::redCar)
                                               .Field("canvasVideo", &CarFinal30::canvasVideo)
                                               .Field("videoFinale", &CarFinal30::videoFinale)
                                               .Method("CheckAllowToPaint", &CarFinal30::CheckAllowToPaint)
                                               .Method("CheckAllRequirements", &CarFinal30::CheckAllRequirements);
}  // namespace

}  // namespace game
