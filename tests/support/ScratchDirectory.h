#pragma once
// ScratchDirectory: a fresh, empty directory for one test under the system's temporary
// directory, removed with everything in it when the test's object goes.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

class ScratchDirectory {
 public:
  // `purpose` goes into the name ("tinytasks-<purpose>-XXXXXX"), so a leftover says whose it is.
  explicit ScratchDirectory(std::string_view purpose = "test");
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
