#pragma once
// StickerManager: the sticker currency. It keeps the count ("Sticker" in the store, committed at
// every change) and writes it into every sticker label: a text on an active object tagged
// "StickerText", in any scene, the long-lived heads-up display included. Long-lived: it stands
// in the loading scene; a second copy removes its own object.
//
// Labels are collected when it starts and again at every scene load (GameStateChecker calls
// CollectStickerTexts), so a label that becomes active later in a scene is written from the next
// load on. Labels of unloaded scenes are dropped at the next collection.
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class StickerManager : public engine::Behaviour {
 public:
  static constexpr std::string_view STICKER_KEY = "Sticker";
  static constexpr std::string_view StickerTextTag = "StickerText";

  static StickerManager* Instance();

  std::vector<engine::Ref<engine::Text>> stickerTexts;
  int currentSticker = 0;

  void AddSticker(int amount);
  // Asks for a rewarded video (placement "Sticker"); only a watched one adds `amount`.
  void AddStickerWithAds(int amount);
  // Whether `amount` can be spent (logged when not).
  bool CheckEnoughSpendSticker(int amount) const;
  // Spends `amount`; refused (logged, nothing changes) when the player has fewer.
  void SpendSticker(int amount);
  int GetSticker() const { return currentSticker; }

  // Adds the labels of the active objects tagged "StickerText", drops the labels that are gone,
  // reloads the count from the store and writes the labels.
  void CollectStickerTexts();

  void Awake() override;
  void Start() override;

 private:
  void Store();
  void WriteLabels() const;
};

}  // namespace game
