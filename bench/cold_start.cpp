// Cold start, as a player meets it: the whole process of `tinytasks --frames 1` (first scene
// loaded, one frame stepped and presented, quit) with a fresh data directory, next to
// bench_bare_window, which opens the same window and presents once. Each runs in a window (an X
// server on $DISPLAY; skipped without one) and headless. The programs are the ones built next to
// this bench. Wall time per process, in milliseconds; the goal is at most twice the bare program.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path BuiltProgram(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs the program to its end with its output thrown away; false when it does not exit with 0.
bool RunToEnd(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TimeProcess(benchmark::State& state, const char* program, bool headless, bool game) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
    return;
  }
  for (auto _ : state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("cold_start." + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> arguments{BuiltProgram(program).string()};
    if (headless) arguments.push_back("--headless");
    if (game) arguments.insert(arguments.end(), {"--frames", "1", "--data-dir", data.string()});
    const auto start = std::chrono::steady_clock::now();
    const bool ran = RunToEnd(arguments);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::filesystem::remove_all(data);
    if (!ran) {
      state.SkipWithError((arguments[0] + " failed").c_str());
      return;
    }
  }
}

void BM_BareWindow(benchmark::State& state) { TimeProcess(state, "bench_bare_window", false, false); }
void BM_BareHeadless(benchmark::State& state) { TimeProcess(state, "bench_bare_window", true, false); }
void BM_GameWindow(benchmark::State& state) { TimeProcess(state, "tinytasks", false, true); }
void BM_GameHeadless(benchmark::State& state) { TimeProcess(state, "tinytasks", true, true); }

#define COLD_START(bench) BENCHMARK(bench)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
COLD_START(BM_BareWindow);
COLD_START(BM_GameWindow);
COLD_START(BM_BareHeadless);
COLD_START(BM_GameHeadless);

}  // namespace

BENCHMARK_MAIN();
