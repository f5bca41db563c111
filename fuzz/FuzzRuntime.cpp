/*
 * Writes one input to a file under a scratch folder shared by the whole process, then starts a
 * Runtime whose assets folder is that one, so loaders meet the bytes as an ordinary file.
 */
#include "fuzz/FuzzRuntime.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {
// One scratch folder per process, made at the first input and removed at exit.
const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "tinytasks-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's inside `pattern` itself, so the string holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code error;
      fs::remove_all(ScratchFolder(), error);
    });
    return fs::path(pattern);
  }();
  return folder;
}
}  // namespace

std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

FuzzRuntime::FuzzRuntime(std::string_view assetPath, std::string_view bytes) {
  const fs::path assets = ScratchFolder() / "assets";
  std::error_code error;
  // What the previous input left goes first, so one input cannot affect the next.
  fs::remove_all(assets, error);
  const fs::path file = assets / assetPath;
  fs::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before
  // the Runtime is built.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  engine::RuntimeConfig config;
  config.assetsDirectory = assets.string();
  config.prefsOnDisk = false;
  config.echoLog = false;
  runtime_ = std::make_unique<engine::Runtime>(config);
}

}  // namespace fuzz
