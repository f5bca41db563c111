/*
 * Holds the sticker count in memory and mirrors it to the store and the labels. Adding and
 * spending change the count and then go through Store, which writes the key, commits it and
 * rewrites the labels. CollectStickerTexts runs the other way and takes the count from the store,
 * which loses nothing that went through Store.
 */
#include "game/shell/StickerManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/AdAssignment.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

StickerManager* StickerManager::Instance() { return Instances().Get<StickerManager>(); }

void StickerManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

void StickerManager::Start() { CollectStickerTexts(); }

void StickerManager::CollectStickerTexts() {
  for (GameObject* labelObject : FindGameObjectsWithTag(StickerTextTag)) {
    Text* label = labelObject->GetComponent<Text>();
    if (!label) continue;
    const Ref<Text> ref(label);
    // Collection runs again at each scene load, so a label that outlives a scene is found again
    // and must not be listed twice.
    if (std::find(stickerTexts.begin(), stickerTexts.end(), ref) == stickerTexts.end()) stickerTexts.push_back(ref);
  }
  std::erase_if(stickerTexts, [](const Ref<Text>& label) { return !label; });
  currentSticker = Prefs().GetInt(STICKER_KEY, 0);
  WriteLabels();
}

void StickerManager::AddSticker(int amount) {
  currentSticker += amount;
  Store();
}

void StickerManager::AddStickerWithAds(int amount) {
  AdAssignment* ads = AdAssignment::Instance();
  if (!ads) {
    LogWarning("AddStickerWithAds: no AdAssignment in the loading scene, so no video and no stickers");
    return;
  }
  ads->ShowRewardedVideo(
      [self = Ref<StickerManager>(this), amount] {
        // The video ends later, when this object may be gone; the Ref then tests false and nothing
        // is added.
        if (!self) return;
        self->currentSticker += amount;
        self->Store();
      },
      {}, "Sticker");
}

bool StickerManager::CheckEnoughSpendSticker(int amount) const {
  if (currentSticker < amount) LogInfo("Kh�ng du Sticker!");
  // An exact match is enough: with 30 held, 30 can be spent and 31 cannot.
  return currentSticker >= amount;
}

void StickerManager::SpendSticker(int amount) {
  // Checked here again, so the count cannot go below zero through a positive amount. No result is
  // returned; a caller that must know asks CheckEnoughSpendSticker first.
  if (currentSticker < amount) {
    LogInfo("Kh�ng dung dc Sticker!");
    return;
  }
  currentSticker -= amount;
  Store();
}

void StickerManager::Store() {
  Prefs().SetInt(STICKER_KEY, currentSticker);
  Prefs().Save();
  WriteLabels();
}

void StickerManager::WriteLabels() const {
  const std::string shown = std::to_string(currentSticker);
  for (const Ref<Text>& label : stickerTexts) {
    if (Text* text = label.Get()) text->text = shown;
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<StickerManager>("StickerManager")
                                               .Base<Behaviour>()
                                               .Field("currentSticker", &StickerManager::currentSticker)
                                               .Method("AddSticker", &StickerManager::AddSticker)
                                               .Method("AddStickerWithAds", &StickerManager::AddStickerWithAds)
                                               .Method("SpendSticker", &StickerManager::SpendSticker)
                                               .Method("CollectStickerTexts", &StickerManager::CollectStickerTexts);
}  // namespace

}  // namespace game
