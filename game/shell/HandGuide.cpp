/*
 * Runs the common life of a moving hand: Start hides it and schedules the derived class's start
 * operation, which calls BeginLoop, appends its motion to guideSequence and closes the loop.
 * Update watches for the touch that ends it.
 */
#include "game/shell/HandGuide.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void HandGuide::Start() {
  spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  // Hidden until the first motion, whatever the scene data says, so no still hand shows first.
  if (SpriteRenderer* hand = spriteRenderer.Get()) hand->SetEnabled(false);
  // The call goes by name, so a derived guide must register its start operation under exactly the
  // string it returns.
  Invoke(StartOperationName(), StartDelay());
}

void HandGuide::Update() {
  if (guideSequence.IsActive() && StopsOnTouch() && PlayerTouchesLevel()) StopGuide();
}

void HandGuide::StopGuide() {
  guideSequence.Kill();
  gameObject().SetActive(false);
}

bool HandGuide::BeginLoop(const std::vector<Vector3>& path) {
  if (path.empty()) return false;
  if (SpriteRenderer* hand = spriteRenderer.Get()) {
    hand->SetEnabled(true);
    // Full white also restores the alpha after a fade. Without a renderer the guide only warns,
    // and the motion still runs unseen.
    hand->color = Color::white();
  } else {
    LogWarning(gameObject().name() + ": a hand guide needs a SpriteRenderer on its object to show the hand");
  }
  transform().SetPosition(path.front());
  // Ends a loop left from an earlier start, so two sequences never move the same hand.
  guideSequence.Kill();
  guideSequence = Sequence::Create();
  return true;
}

void HandGuide::LoopForEver() { guideSequence.SetLoops(TweenNode::kInfiniteLoops, LoopType::Restart); }

void HandGuide::WarnIfSinglePoint(std::string_view field, int count) const {
  if (count >= 2) return;
  LogWarning(gameObject().name() + ": " + std::string(field) + " " + std::to_string(count) +
             " gives a path of one point, so the hand stays on it; set 2 or more");
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<HandGuide>("HandGuide").Base<Behaviour>().Method("StopGuide", &HandGuide::StopGuide);
}  // namespace

}  // namespace game
