// Home idle in a window: `tinytasks` started on Home with a fresh data directory, left alone
// for kSettleSeconds, then sampled from outside for kSampleSeconds: the share of one core it
// used (every thread, the GL driver's too) and its resident memory at the end. Needs an X
// server on $DISPLAY (skipped without one: run under xvfb-run -a -s "-screen 0 1080x1920x24").
// Goals: at most 25% of a core, at most 120 MB.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "ChildProcess.h"

namespace {

constexpr auto kSettleSeconds = std::chrono::seconds(5);
constexpr auto kSampleSeconds = std::chrono::seconds(10);

// User and system time the process has used, in seconds.
double CpuSeconds(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name (which may hold spaces) start after its closing parenthesis.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0.0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

void BM_HomeIdleInAWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
    return;
  }
  for (auto _ : state) {
    const bench::FreshDataDirectory data;
    const pid_t game = bench::StartProgram({bench::BuiltProgram("tinytasks").string(), "--data-dir", data.path.string()});
    if (game < 0) {
      state.SkipWithError("tinytasks did not start");
      return;
    }
    std::this_thread::sleep_for(kSettleSeconds);
    const double before = CpuSeconds(game);
    std::this_thread::sleep_for(kSampleSeconds);
    state.counters["core_percent"] = 100.0 * (CpuSeconds(game) - before) / static_cast<double>(kSampleSeconds.count());
    state.counters["rss_mb"] = ResidentMegabytes(game);
    kill(game, SIGTERM);
    bench::ExitedCleanly(game);
  }
}
BENCHMARK(BM_HomeIdleInAWindow)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
