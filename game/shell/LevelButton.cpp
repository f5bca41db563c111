/*
 * Fills one grid tile from a catalogue entry and the stored progress, then binds the tap that
 * opens the level. The drawing of stars, the shake and the opening are delegated to
 * LevelButtonShared.
 */
#include "game/shell/LevelButton.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/LevelButtonShared.h"
#include "game/shell/LevelProgress.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

// Meant to run once per tile, since each call adds another click listener and can start another
// shake. An unset reference skips just its own part of the tile.
void LevelButton::Setup(const LevelData& data, int index) {
  indexLv = index + 1;
  if (Text* label = levelNameText.Get()) label->text = std::to_string(indexLv);
  if (Image* thumbnail = thumbnailImage.Get()) {
    thumbnail->sprite = data.levelThumbnail;
    thumbnail->color = Color::white();
  }
  if (GameObject* lock = lockedOverlay.Get()) lock->SetActive(false);
  LevelButtonShared::ShowStars(starImages, filledStar, emptyStar,
                               Prefs().GetInt(LevelProgress::StarsKey(data.levelName), 0));

  const std::string justUnlockedKey(LevelProgress::JustUnlockedLevelKey);
  // Once the key exists, its value alone decides, so a stored name that matches no tile leaves
  // them all still. Without the key, the entry at index 0 shakes, as its indexLv is 1.
  const bool newest = Prefs().HasKey(justUnlockedKey)
                          ? Prefs().GetString(justUnlockedKey, "") == data.levelName
                          : indexLv == 1;
  if (newest) LevelButtonShared::StartNewestLevelShake(transform());

  if (Button* button = playButton.Get()) {
    // The entry is captured by value: the tap comes long after Setup returns, when the caller's
    // reference may no longer be valid.
    button->onClick.AddListener(Ref<Object>(this), [this, data] { OnLevelButtonClicked(data); });
  }
}

void LevelButton::OnLevelButtonClicked(const LevelData& data) { LevelButtonShared::OpenLevel(data.levelName); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<LevelButton>("LevelButton")
                                               .Base<Behaviour>()
                                               .Field("levelNameText", &LevelButton::levelNameText)
                                               .Field("thumbnailImage", &LevelButton::thumbnailImage)
                                               .Field("playButton", &LevelButton::playButton)
                                               .Field("lockedOverlay", &LevelButton::lockedOverlay)
                                               .Field("starImages", &LevelButton::starImages)
                                               .Field("filledStar", &LevelButton::filledStar)
                                               .Field("emptyStar", &LevelButton::emptyStar);
}  // namespace

}  // namespace game
