#pragma once
// The piece list of a picture puzzle's manager, the same for every kind of piece: what a list with
// a missing entry or no entry at all means (reported once, when the manager wakes; a missing piece
// is left out, and a list without any piece is never finished) and whether every piece is placed.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {

template <class Piece>
void ReportPieceList(const std::string& manager, const std::vector<engine::Ref<Piece>>& pieces) {
  if (pieces.empty()) engine::LogWarning(manager + ": the picture has no pieces, so it is never finished");
  if (std::ranges::any_of(pieces, [](const engine::Ref<Piece>& piece) { return !piece; })) {
    engine::LogWarning(manager + ": a piece of the picture is missing from the scene; the picture is finished without it");
  }
}

// Whether every piece of the list is placed (`placed` names the piece's flag).
template <class Piece>
bool EveryPiecePlaced(const std::vector<engine::Ref<Piece>>& pieces, bool Piece::*placed) {
  bool anyPiece = false;
  for (const engine::Ref<Piece>& piece : pieces) {
    if (!piece) continue;
    if (!((*piece).*placed)) return false;
    anyPiece = true;
  }
  return anyPiece;
}

}  // namespace game
