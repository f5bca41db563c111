#pragma once
// Whether a letter let go on its place in the letter box is posted: its turn has come (the
// letters go in by indexToBox, 1, 2, 3 ...) and its stamp is on.
namespace game {

inline bool MayPost(int indexToBox, int currentIndexToBox, bool stamped) {
  return stamped && indexToBox == currentIndexToBox;
}

}  // namespace game
