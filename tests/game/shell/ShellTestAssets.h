#pragma once
// The game's real assets with the shell tests' own scenes and catalogue laid over them
// (tests/assets/shell/): a temporary assets directory whose folders link to the game's files,
// where a file of the same path under tests/assets/shell/ takes the place of the game's. So a
// test plays the real loading scene with small test levels ("Lv1", "Lv2") and a test "Home",
// listed by a test catalogue, while the shipped catalogue lists only levels that exist.
// The directory is removed when the object goes.
#include <string>

namespace game::testing {

class ShellTestAssets {
 public:
  ShellTestAssets();
  ~ShellTestAssets();
  ShellTestAssets(const ShellTestAssets&) = delete;
  ShellTestAssets& operator=(const ShellTestAssets&) = delete;

  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};

}  // namespace game::testing
