// Cold start, as a player meets it: the whole process of `tinytasks --frames 1` (first scene
// loaded, one frame stepped and presented, quit) with a fresh data directory, next to
// bench_bare_window, which opens the same window and presents once. Each runs in a window (an X
// server on $DISPLAY; skipped without one) and headless. The programs are the ones built next to
// this bench. Wall time per process, in milliseconds; the goal is at most twice the bare program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

void TimeProcess(benchmark::State& state, const char* program, bool headless, bool game) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
    return;
  }
  for (auto _ : state) {
    const bench::FreshDataDirectory data;
    std::vector<std::string> arguments{bench::BuiltProgram(program).string()};
    if (headless) arguments.push_back("--headless");
    if (game) arguments.insert(arguments.end(), {"--frames", "1", "--data-dir", data.path.string()});
    const auto start = std::chrono::steady_clock::now();
    const bool ran = bench::ExitedCleanly(bench::StartProgram(arguments));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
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
