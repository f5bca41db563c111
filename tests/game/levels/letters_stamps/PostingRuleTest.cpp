// The posting rule of the letters and stamps level: a letter goes into the box only in its turn
// and only with its stamp on; the turn moves on only with a post.
#include <gtest/gtest.h>

#include <vector>

#include "game/levels/letters_stamps/PostingRule.h"

namespace game::testing {
namespace {

TEST(PostingRule, ALetterIsPostedInItsTurnWithItsStampOn) {
  struct Case {
    int indexToBox;
    int currentIndexToBox;
    bool stamped;
    bool posted;
  };
  const std::vector<Case> cases = {
      {1, 1, true, true},   {2, 2, true, true},  {2, 1, true, false},  {1, 2, true, false},
      {1, 1, false, false}, {3, 3, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayPost(c.indexToBox, c.currentIndexToBox, c.stamped), c.posted)
        << "letter " << c.indexToBox << " in turn " << c.currentIndexToBox << (c.stamped ? ", stamped" : ", no stamp");
  }
}

TEST(PostingRule, LettersTriedInAnyOrderGoInOneTwoThree) {
  struct Case {
    std::vector<int> tried;   // the letters let go on the box, in this order (all stamped)
    std::vector<int> posted;  // the ones that went in, in order
  };
  const std::vector<Case> cases = {
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 2, 1, 2, 3}, {1, 2, 3}},
      {{2, 2, 1, 3, 2, 3}, {1, 2, 3}},
      {{1, 1, 3}, {1}},
  };
  for (const Case& c : cases) {
    int turn = 1;
    std::vector<int> posted;
    for (int letter : c.tried) {
      if (!MayPost(letter, turn, true)) continue;
      posted.push_back(letter);
      ++turn;  // the turn grows only with a post
    }
    EXPECT_EQ(posted, c.posted);
  }
}

}  // namespace
}  // namespace game::testing
