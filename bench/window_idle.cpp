// Idle in a window: a program left alone for kSettleSeconds, then sampled from outside for
// kSampleSeconds: the share of one core it used (every thread, the GL driver's too) and its
// resident memory at the end. Needs an X server on $DISPLAY (skipped without one: run under
// xvfb-run -a -s "-screen 0 1080x1920x24"). Each with a fresh data directory:
//   Home        `tinytasks --scene Home` (its next level's tile pulses); goals: at most 25% of
//               a core, at most 120 MB
//   FirstStart  `tinytasks` as a new player first sees it: the first level behind the consent form
//   Lv8, Lv30   a level opened from the shell and left at rest, with a services file that asks
//               for no consent form (so that nothing covers it)
//   BareWindow  the floor: `bench_bare_window --idle`, the same window cleared and presented 60
//               times a second
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// `program` started with `arguments`, and the game with a fresh data directory of its own.
enum class Consent { AsShipped, NoForm };

// `program` started with `arguments`; the game with a fresh data directory of its own.
void IdleInAWindow(benchmark::State& state, const char* program, std::vector<std::string> arguments, Consent consent) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
    return;
  }
  for (auto _ : state) {
    const bench::FreshDataDirectory data;
    std::vector<std::string> command{bench::BuiltProgram(program).string()};
    if (std::string(program) == "tinytasks") command.insert(command.end(), {"--data-dir", data.path.string()});
    if (consent == Consent::NoForm) {
      const std::filesystem::path services = data.path / "bench-services.json";
      std::filesystem::create_directories(data.path);
      std::ofstream(services) << R"({"consent": {"formRequired": false}})";
      command.insert(command.end(), {"--services", services.string()});
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t child = bench::StartProgram(command);
    if (child < 0) {
      state.SkipWithError("the program did not start");
      return;
    }
    std::this_thread::sleep_for(kSettleSeconds);
    const double before = CpuSeconds(child);
    std::this_thread::sleep_for(kSampleSeconds);
    state.counters["core_percent"] = 100.0 * (CpuSeconds(child) - before) / static_cast<double>(kSampleSeconds.count());
    state.counters["rss_mb"] = ResidentMegabytes(child);
    kill(child, SIGTERM);
    bench::ExitedCleanly(child);
  }
}
BENCHMARK_CAPTURE(IdleInAWindow, Home, "tinytasks", {"--scene", "Home"}, Consent::AsShipped)
    ->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInAWindow, FirstStart, "tinytasks", {}, Consent::AsShipped)
    ->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInAWindow, Lv8, "tinytasks", {"--level", "Lv8"}, Consent::NoForm)
    ->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInAWindow, Lv30, "tinytasks", {"--level", "Lv30"}, Consent::NoForm)
    ->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInAWindow, BareWindow, "bench_bare_window", {"--idle"}, Consent::AsShipped)
    ->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
