#include "tests/game/shell/ShellTestAssets.h"

#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"

namespace game::testing {

namespace fs = std::filesystem;

namespace {
const fs::path kGameAssets = TINYTASKS_SOURCE_DIR "/assets";
const fs::path kShellAssets = TINYTASKS_SOURCE_DIR "/tests/assets/shell";

// Links every entry of `from` into `into`, folders merged one level deep: an entry of the
// overlay replaces the game's entry of the same name.
void LinkEntries(const fs::path& from, const fs::path& into) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path target = into / entry.path().filename();
    fs::remove(target);
    fs::create_symlink(entry.path(), target);
  }
}
}  // namespace

ShellTestAssets::ShellTestAssets() {
  std::string pattern = (fs::temp_directory_path() / "tinytasks-shell-assets-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return;
  directory_ = pattern;
  const fs::path root(directory_);
  LinkEntries(kGameAssets, root);
  for (const fs::directory_entry& overlay : fs::directory_iterator(kShellAssets)) {
    const fs::path merged = root / overlay.path().filename();
    fs::remove(merged);
    fs::create_directory(merged);
    if (fs::is_directory(kGameAssets / overlay.path().filename())) LinkEntries(kGameAssets / overlay.path().filename(), merged);
    LinkEntries(overlay.path(), merged);
  }
}

ShellTestAssets::~ShellTestAssets() {
  std::error_code error;
  if (!directory_.empty()) fs::remove_all(directory_, error);
}

}  // namespace game::testing
