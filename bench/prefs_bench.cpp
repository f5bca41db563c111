// Cost of prefs writes and reads. SetInt + Save includes the fsync of a durable commit, so its
// figure depends on the disk under the temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PrefsStore.h"

namespace {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void BM_SetIntAndSave(benchmark::State& state) {
  const TempDir dir;
  engine::PrefsStore store(dir.File("prefs.db"));
  int value = 0;
  for (auto _ : state) {
    store.SetInt("coins", ++value);
    store.Save();
  }
}
BENCHMARK(BM_SetIntAndSave);

void BM_SetInt(benchmark::State& state) {
  const TempDir dir;
  engine::PrefsStore store(dir.File("prefs.db"));
  int value = 0;
  for (auto _ : state) store.SetInt("coins", ++value);
  store.Save();  // after the loop, so not timed
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  const TempDir dir;
  engine::PrefsStore store(dir.File("prefs.db"));
  for (int i = 0; i < 200; ++i) store.SetInt("level" + std::to_string(i), i);
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("level117"));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
