#pragma once
// LevelButtonManager: the menu's level grid, built from the level catalogue each time its scene
// starts: one tile (levelButtonPrefab, with a LevelButton) per level in play order under
// `contentParent`, a filler tile after an odd number of levels, and the closing "coming soon"
// tile. Then the pending stars are confirmed into the total shown by the active text named
// "Txt_Stars" (without that label the total is neither confirmed nor shown).
//
// The UI toolkit has no content size fitter, so when the content lays its tiles out in a
// GridLayoutGroup of fixed columns, the build also sets the content's height to its rows: the
// scroll view's bounds then end at the last row.
//
// It also saves a won level's progress, which the level state keeper calls at every win.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/shell/LevelDatabase.h"

namespace game {

class LevelButtonManager : public engine::Behaviour {
 public:
  // The catalogue; when not set, the level state keeper's.
  std::shared_ptr<LevelDatabase> levelDatabase;
  engine::Ref<engine::GameObject> levelButtonPrefab;     // one tile, with a LevelButton
  engine::Ref<engine::Transform> contentParent;          // the grid's content
  engine::Ref<engine::GameObject> additionalGameObject;  // the filler after an odd count
  engine::Ref<engine::GameObject> levelComingSoon;       // the closing tile
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;  // every tile of the last build

  // Clears the last build, then builds the tiles and shows the confirmed star total.
  void SpawnAllLevelButtons();
  // Destroys every tile of the last build (at the end of the frame) and forgets them.
  void ClearSpawnedButtons();
  void ResetSpawnedButtons();

  // Keeps the level's best stars (the gain goes to the pending pool) and, when the catalogue
  // (GameStateChecker's levelDatabase) holds a level after it, marks both unlocked and the next
  // one as the newest; the last level and a level outside the catalogue unlock nothing. Commits.
  static void SaveLevelProgress(const std::string& level, int stars);

  void Start() override;

 private:
  const LevelDatabase* Catalogue() const;
  // A copy of `tile` under the content, kept in spawnedObjects; null when the template is unset.
  engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& tile, const char* field);
  void FitContentToRows() const;
};

}  // namespace game
