/*
 * Turns the tiles' reports into the win in two steps: a check that finds the picture complete
 * starts the level's own finale, and WinGame later closes the level. Nothing here polls, so
 * progress comes only through calls to CheckWinCondition.
 */
#include "game/levels/rotating_tiles/TilePicture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

void TilePicture::Awake() {
  if (allTiles.empty()) LogWarning(name() + ": the picture has no tiles set in the scene, so it cannot be won");
  for (size_t i = 0; i < allTiles.size(); ++i) {
    if (!allTiles[i]) LogWarning(name() + ": tile " + std::to_string(i) + " of allTiles is not set, so the picture cannot be won");
  }
}

bool TilePicture::IsPictureComplete() const {
  // An entry that is not set counts as a tile standing wrong, so the picture stays incomplete
  // while the list has such a gap.
  return std::ranges::all_of(allTiles, [](const Ref<SquareTile>& tile) { return tile && tile->IsCorrectRotation(); });
}

void TilePicture::CheckWinCondition() {
  if (finaleStarted_ || !IsPictureComplete()) return;
  // Set before PlayFinale runs, so a further check, even one made from inside the finale, returns
  // at the test above.
  finaleStarted_ = true;
  PlayFinale();
}

void TilePicture::WinGame() {
  LogInfo(kPictureFinishedLog);
  gameWon = true;
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<TilePicture>("TilePicture")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &TilePicture::allTiles)
                                               .Field("gameWon", &TilePicture::gameWon)
                                               .Method("CheckWinCondition", &TilePicture::CheckWinCondition)
                                               .Method("WinGame", &TilePicture::WinGame);
}  // namespace

}  // namespace game
