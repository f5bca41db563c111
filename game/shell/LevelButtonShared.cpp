/*
 * Holds the steps that the menu's layouts share, as static functions without state of their own:
 * the caller passes in the images or the button, while the star total's label is found by name.
 */
#include "game/shell/LevelButtonShared.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/shell/NextLevel.h"
#include "game/shell/StarManager.h"

namespace game {

using namespace engine;

void LevelButtonShared::ShowStars(const std::vector<Ref<Image>>& starImages, const std::shared_ptr<Sprite>& filledStar,
                                  const std::shared_ptr<Sprite>& emptyStar, int stars) {
  for (size_t k = 0; k < starImages.size(); ++k) {
    Image* star = starImages[k].Get();
    if (!star) continue;
    star->gameObject().SetActive(true);
    // The slot's position counts, even past an unset one: with 2 stars, slots 0 and 1 are filled
    // and slot 2 is empty. A count above the number of slots fills them all.
    star->sprite = static_cast<int>(k) < stars ? filledStar : emptyStar;
  }
}

TweenHandle LevelButtonShared::StartNewestLevelShake(Transform& button) {
  return Tween::ShakeScale(button, kShakeSeconds, Vector3::one() * kShakeStrength, kShakeVibrato, kShakeRandomness,
                           true)
      .SetEase(Ease::OutBack)
      .SetLoops(TweenNode::kInfiniteLoops);
}

void LevelButtonShared::OpenLevel(const std::string& levelName) { NextLevel::Load(levelName); }

void LevelButtonShared::ShowConfirmedStarTotal() {
  GameObject* labelObject = Find(StarTotalLabelName);
  Text* label = labelObject ? labelObject->GetComponent<Text>() : nullptr;
  if (!label) return;
  // Confirming comes before reading, so the label includes the new stars. The return above leaves
  // them pending when there is no label.
  StarManager::ConfirmStars();
  label->text = std::to_string(StarManager::GetTotalStars());
}

}  // namespace game
