/*
 * Rebuilds the level grid from the catalogue and stores the result of a won level. A build clears
 * the old tiles, copies the templates in display order, fits the content's height and then shows
 * the star total. The list spawnedObjects ties these steps together: Spawn fills it,
 * FitContentToRows counts it and ClearSpawnedButtons empties it. SaveLevelProgress is static and
 * uses none of this state.
 */
#include "game/shell/LevelButtonManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelButton.h"
#include "game/shell/LevelButtonShared.h"
#include "game/shell/LevelProgress.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using namespace engine;

void LevelButtonManager::Start() { SpawnAllLevelButtons(); }

// The component's own catalogue wins over the keeper's. The pointer is borrowed from a shared_ptr,
// so use it within the build and do not store it.
const LevelDatabase* LevelButtonManager::Catalogue() const {
  if (levelDatabase) return levelDatabase.get();
  const GameStateChecker* keeper = GameStateChecker::Instance();
  return keeper ? keeper->levelDatabase.get() : nullptr;
}

void LevelButtonManager::SpawnAllLevelButtons() {
  ClearSpawnedButtons();
  const LevelDatabase* catalogue = Catalogue();
  if (!catalogue) {
    LogWarning("LevelButtonManager: no levelDatabase here nor on the GameStateChecker, so the grid shows no level");
  } else {
    for (size_t i = 0; i < catalogue->levels.size(); ++i) {
      GameObject* tile = Spawn(levelButtonPrefab, "levelButtonPrefab");
      // Spawn gives null for an unset template; going on would only repeat its warning for every
      // remaining level.
      if (!tile) break;
      if (LevelButton* button = tile->GetComponent<LevelButton>()) {
        button->Setup(catalogue->levels[i], static_cast<int>(i));
      } else {
        LogError("LevelButtonManager: levelButtonPrefab has no LevelButton, so its tiles show nothing");
      }
    }
    // With 5 levels the filler becomes the 6th tile and the closing tile the 7th.
    if (catalogue->levels.size() % 2 == 1) Spawn(additionalGameObject, "additionalGameObject");
  }
  // Added without a catalogue too, so the grid then holds just this tile.
  Spawn(levelComingSoon, "levelComingSoon");
  // Has to follow the last Spawn, because the rows are computed from the number of tiles in the
  // list.
  FitContentToRows();
  LevelButtonShared::ShowConfirmedStarTotal();
}

void LevelButtonManager::FitContentToRows() const {
  auto* content = dynamic_cast<RectTransform*>(contentParent.Get());
  const GridLayoutGroup* grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr;
  // Other layouts keep their height. The test for a positive column count also protects the
  // division below.
  if (!grid || grid->constraint != GridConstraint::FixedColumnCount || grid->constraintCount <= 0) return;
  const int tiles = static_cast<int>(spawnedObjects.size());
  // Rounds up: 7 tiles in 2 columns give (7 + 2 - 1) / 2 = 4 rows, so the height is 4 cells, 3
  // gaps and the padding. With no tiles, the max below keeps the gap count at 0 instead of -1.
  const int rows = (tiles + grid->constraintCount - 1) / grid->constraintCount;
  const float height = static_cast<float>(grid->padding.vertical()) + static_cast<float>(rows) * grid->cellSize.y +
                       static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y;
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

GameObject* LevelButtonManager::Spawn(const Ref<GameObject>& tile, const char* field) {
  const GameObject* original = tile.Get();
  if (!original) {
    LogWarning(std::string("LevelButtonManager: ") + field + " is not set, so that tile is left out");
    return nullptr;
  }
  GameObject* copy = Instantiate(*original, contentParent.Get());
  // Recorded at once, so that a later clear reaches this copy; a tile missing from the list would
  // survive the next build.
  if (copy) spawnedObjects.emplace_back(copy);
  return copy;
}

void LevelButtonManager::ClearSpawnedButtons() {
  for (const Ref<GameObject>& spawned : spawnedObjects) {
    // A tile may already be gone, hence the test. The list is emptied right away although the
    // objects last until the end of the frame, so a rebuild counts only its new tiles.
    if (GameObject* tile = spawned.Get()) Destroy(tile);
  }
  spawnedObjects.clear();
}

void LevelButtonManager::ResetSpawnedButtons() { SpawnAllLevelButtons(); }

void LevelButtonManager::SaveLevelProgress(const std::string& level, int stars) {
  // Comes before the catalogue lookup, so the stars are recorded even when nothing can be
  // unlocked.
  LevelProgress::RecordStars(level, stars);
  const GameStateChecker* keeper = GameStateChecker::Instance();
  const LevelDatabase* catalogue = keeper ? keeper->levelDatabase.get() : nullptr;
  if (!catalogue) {
    LogWarning("SaveLevelProgress: no GameStateChecker with a levelDatabase, so '" + level +
               "' unlocks nothing; the loading scene's keeper needs the catalogue");
  } else if (const LevelData* next = catalogue->NextLevelAfter(level)) {
    LevelProgress::UnlockWonAndNext(level, next->levelName);
  }
  // One commit at the end covers the stars and the unlocks, and is reached on every path.
  Prefs().Save();
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<LevelButtonManager>("LevelButtonManager")
        .Base<Behaviour>()
        .Field("levelDatabase", &LevelButtonManager::levelDatabase)
        .Field("levelButtonPrefab", &LevelButtonManager::levelButtonPrefab)
        .Field("contentParent", &LevelButtonManager::contentParent)
        .Field("additionalGameObject", &LevelButtonManager::additionalGameObject)
        .Field("levelComingSoon", &LevelButtonManager::levelComingSoon)
        .Method("SpawnAllLevelButtons", &LevelButtonManager::SpawnAllLevelButtons)
        .Method("ClearSpawnedButtons", &LevelButtonManager::ClearSpawnedButtons)
        .Method("ResetSpawnedButtons", &LevelButtonManager::ResetSpawnedButtons);
}  // namespace

}  // namespace game
