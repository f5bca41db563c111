/*
 * Runs a scene change as a chain of callbacks. LoadScene checks the name and raises
 * isTransitioning, PlayScaleIn grows the shape, and its completion calls LoadCovered, which
 * subscribes to the load event and starts the load. OnSceneLoaded then drops that subscription,
 * waits briefly, starts PlayScaleOut and lowers the flag. If the chain breaks before that last
 * step, the flag stays up and later requests are refused. Both animations scale the same
 * transform, so each kills the other's tween before starting its own.
 */
#include "game/shell/SceneTransition.h"

#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/EventTracker.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneManager.h"

namespace game {

using namespace engine;

SceneTransition* SceneTransition::Instance() { return Instances().Get<SceneTransition>(); }

void SceneTransition::Awake() {
  const engine::InstanceRule rule{engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes};
  // A copy that fails the claim leaves before it touches the shape.
  if (!engine::ClaimInstance(*this, rule)) return;
  if (Image* shape = transitionImage.Get()) {
    shape->gameObject().SetActive(true);
    // The large scale is the covered state, so despite its name startScale is where the shrink
    // begins and where the growth ends.
    shape->transform().SetLocalScale(Vector3::one() * startScale);
  } else {
    LogWarning("SceneTransition: transitionImage is not set, so scene changes are not covered; "
               "give it the covering shape's Image");
  }
}

void SceneTransition::Start() {
  if (hasPlayedInitialOut) return;
  hasPlayedInitialOut = true;
  PlayScaleOut();
}

void SceneTransition::OnDestroy() { Scenes().sceneLoaded.Remove(sceneLoaded_); }

GameObject* SceneTransition::FullCover() const {
  Image* shape = transitionImage.Get();
  // The child count is tested first because GetChild(0) needs at least one child.
  if (!shape || shape->transform().childCount() == 0) return nullptr;
  return &shape->transform().GetChild(0)->gameObject();
}

void SceneTransition::PlayScaleOut() {
  Image* shape = transitionImage.Get();
  if (!shape) return;
  shape->gameObject().SetActive(true);
  // The full cover has to go before the shrink, or it would keep hiding the new scene behind the
  // shrinking shape.
  if (GameObject* cover = FullCover()) cover->SetActive(false);
  Transform& transform = shape->transform();
  Tween::KillAll(transform);
  transform.SetLocalScale(Vector3::one() * startScale);
  Tween::Scale(transform, endScale, transitionTime)
      .SetEase(Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([shapeObject = Ref<GameObject>(&shape->gameObject())] {
        if (shapeObject) shapeObject->SetActive(false);
      });
}

void SceneTransition::PlayScaleIn(std::function<void()> onComplete) {
  Image* shape = transitionImage.Get();
  if (!shape) {
    // With no shape to animate, the completion runs at once, inside this call, so scene changes
    // still work but without a cover.
    if (onComplete) onComplete();
    return;
  }
  const Color color(kCoverColors[Random().Range(0, static_cast<int>(std::size(kCoverColors)))]);
  shape->gameObject().SetActive(true);
  shape->color = color;
  if (GameObject* cover = FullCover()) {
    if (Image* coverImage = cover->GetComponent<Image>()) coverImage->color = color;
    cover->SetActive(false);
  }
  Transform& transform = shape->transform();
  // A shrink still running would hide the shape when it ends, in the middle of this cover.
  Tween::KillAll(transform);
  transform.SetLocalScale(Vector3::one() * endScale);
  // InQuart starts slowly and ends fast. With the default scales, halfway through the time the
  // shape has made 1/16 of its growth: 1.5 + 20.5 / 16, or about 2.8 out of 22.
  Tween::Scale(transform, startScale, kCoverSeconds)
      .SetEase(Ease::InQuart)
      .SetUpdate(true)
      .OnComplete([self = Ref<SceneTransition>(this), onComplete = std::move(onComplete)] {
        if (!self) return;
        // The cover goes up before the completion runs, so the load it starts happens behind a
        // full screen.
        if (GameObject* cover = self->FullCover()) cover->SetActive(true);
        if (onComplete) onComplete();
      });
}

bool SceneTransition::ChangeUnderway() {
  const SceneTransition* transition = Instance();
  return transition && transition->isTransitioning;
}

bool SceneTransition::LoadScene(const std::string& sceneName) {
  if (isTransitioning) return false;
  std::string target = sceneName;
  if (!Scenes().HasScene(target)) {
    LogWarning("Scene '" + sceneName + "' không tồn tại. Chuyển về scene 'Home'.");
    target = FallbackScene;
    if (!Scenes().HasScene(target)) {
      LogError("SceneTransition: neither '" + sceneName + "' nor 'Home' is in assets/scenes/, so nothing is loaded");
      return false;
    }
  }
  // Raised before PlayScaleIn, which without a shape runs the load before it returns. The target
  // is captured by value because the caller's string may be gone when the cover finishes.
  isTransitioning = true;
  PlayScaleIn([self = Ref<SceneTransition>(this), target] {
    if (self) self->LoadCovered(target);
  });
  return true;
}

void SceneTransition::LoadCovered(const std::string& sceneName) {
  // Subscribed before the load is requested, so the event is caught even if the load finishes
  // inside the call.
  sceneLoaded_ = Scenes().sceneLoaded.Add(Ref<Object>(this), [this](Scene& scene) { OnSceneLoaded(scene); });
  Scenes().LoadScene(sceneName);
  // Receives the scene actually requested from the manager, so after a fallback the event says
  // "Home" and not the unknown name.
  if (EventTracker* tracker = EventTracker::Instance()) tracker->TrackLevelStart(sceneName);
}

void SceneTransition::OnSceneLoaded(Scene&) {
  // One subscription serves one load. Left in place, it would join the one added by the next
  // change, and that load would schedule two shrinks.
  Scenes().sceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
  Tween::DelayedCall(kUncoverDelaySeconds, [self = Ref<SceneTransition>(this)] {
    if (!self) return;
    self->PlayScaleOut();
    // Lowered as the shrink starts, not when it ends, so a new request can interrupt the shrink;
    // PlayScaleIn then kills it.
    self->isTransitioning = false;
  })
      .SetUpdate(true)
      .SetTarget(this);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SceneTransition>("SceneTransition")
                                               .Base<Behaviour>()
                                               .Field("transitionImage", &SceneTransition::transitionImage)
                                               .Field("transitionTime", &SceneTransition::transitionTime)
                                               .Field("startScale", &SceneTransition::startScale)
                                               .Field("endScale", &SceneTransition::endScale);
}  // namespace

}  // namespace game
