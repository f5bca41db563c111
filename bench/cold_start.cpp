// Cold start, as a player meets it: the whole process of `tinytasks --frames 1` (first scene
// loaded, one frame stepped and presented, quit) with a fresh data directory, next to
// bench_bare_window, which opens the same window and presents once. Each runs in a window (an X
// server on $DISPLAY; skipped without one) and headless. The programs are the ones built next to
// this bench. Wall time per process, in milliseconds; the goal is at most twice the bare program.
//
// The machine is shared, so each repetition runs the bare program and the game one after the
// other and reports both (bare_ms, game_ms) and their ratio: the load of the moment weighs on
// both alike, and the median ratio is the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

// The process's wall time in milliseconds, or a negative number when it failed.
double TimeProcess(const char* program, bool headless, bool game) {
  const bench::FreshDataDirectory data;
  std::vector<std::string> arguments{bench::BuiltProgram(program).string()};
  if (headless) arguments.push_back("--headless");
  if (game) arguments.insert(arguments.end(), {"--frames", "1", "--data-dir", data.path.string()});
  const auto start = std::chrono::steady_clock::now();
  const bool ran = bench::ExitedCleanly(bench::StartProgram(arguments));
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return ran ? milliseconds : -1.0;
}

void ColdStart(benchmark::State& state, bool headless) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
    return;
  }
  for (auto _ : state) {
    const double bare = TimeProcess("bench_bare_window", headless, false);
    const double game = TimeProcess("tinytasks", headless, true);
    if (bare < 0.0 || game < 0.0) {
      state.SkipWithError(bare < 0.0 ? "bench_bare_window failed" : "tinytasks failed");
      return;
    }
    state.SetIterationTime(game / 1000.0);
    state.counters["bare_ms"] = bare;
    state.counters["game_ms"] = game;
    state.counters["ratio"] = game / bare;
  }
}

void BM_Window(benchmark::State& state) { ColdStart(state, false); }
void BM_Headless(benchmark::State& state) { ColdStart(state, true); }

#define COLD_START(bench)                                                                              \
  BENCHMARK(bench)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11) \
      ->ReportAggregatesOnly(true)
COLD_START(BM_Window);
COLD_START(BM_Headless);

}  // namespace

BENCHMARK_MAIN();
