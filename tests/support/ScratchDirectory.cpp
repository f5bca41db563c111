/*
 * Makes a uniquely named directory and deletes it on destruction.
 */
#include "tests/support/ScratchDirectory.h"

#include <cstdlib>
#include <system_error>

namespace engine::testing {

ScratchDirectory::ScratchDirectory(std::string_view purpose) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("tinytasks-" + std::string(purpose) + "-XXXXXX")).string();
  // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code error;
  if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

}  // namespace engine::testing
