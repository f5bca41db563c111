// The peer scene on our engine and on the peer engine (Godot 3, GLES2, the project in
// bench/peer_godot), run alternately in the same X server with the floor of its picture
// (bench_peer_floor: SDL and the driver alone): each prints `us_per_frame=<x>` for frames 61 to
// 600 of the same workload (shared/bench/peer-scene.md). Prints every run, the medians and the
// ratios to the peer engine (ours: the goal is at most 0.4; the floor: what no work of ours
// below SDL's renderer can go under):
//   peer_ratio runs=<n> ours_us_per_frame=<m> floor_us_per_frame=<m> peer_us_per_frame=<m> ratio=<ours/peer> floor_ratio=<floor/peer>
// Without godot3 on the PATH (scripts/install-deps bench installs it) it says so and does nothing.
//   bench_peer_ratio [--runs N] [--layout PATH]   (default: shared/bench/layout.csv beside the checkout)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ChildProcess.h"

namespace {

constexpr const char* kPeerEngine = "godot3";

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The figure of a run's `us_per_frame=` when it ran the whole workload, else nothing.
std::optional<double> FrameMicros(std::vector<std::string> arguments) {
  std::string output;
  if (!bench::RunReadingOutput(arguments, output)) return std::nullopt;
  const size_t figure = output.find("us_per_frame=");
  if (figure == std::string::npos || output.find("sprites=1000") == std::string::npos) return std::nullopt;
  if (output.find("floor ") != 0 && output.find("steps=600") == std::string::npos) return std::nullopt;
  return std::strtod(output.c_str() + figure + std::strlen("us_per_frame="), nullptr);
}

// shared/bench/layout.csv beside the checkout or beside a folder above it (a work tree's).
std::filesystem::path SharedLayout() {
  for (std::filesystem::path folder = TINYTASKS_SOURCE_DIR; folder != folder.parent_path(); folder = folder.parent_path()) {
    const std::filesystem::path layout = folder.parent_path() / "shared/bench/layout.csv";
    if (std::filesystem::exists(layout)) return layout;
  }
  return "shared/bench/layout.csv";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string layout = SharedLayout().string();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--layout") layout = argv[i + 1];
  }
  if (!OnPath(kPeerEngine)) {
    std::printf("peer_ratio: %s is not installed (scripts/install-deps bench); skipped\n", kPeerEngine);
    return 0;
  }
  if (!std::getenv("DISPLAY") || !std::filesystem::exists(layout)) {
    std::fprintf(stderr, "peer_ratio: needs a display and the layout %s\n", layout.c_str());
    return 1;
  }
  struct Contender {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> figures;
  };
  std::vector<Contender> contenders = {
      {"ours", {bench::BuiltProgram("bench_peer_scene").string()}, {}},
      {"floor", {bench::BuiltProgram("bench_peer_floor").string()}, {}},
      {"peer",
       {kPeerEngine, "--path", TINYTASKS_SOURCE_DIR "/bench/peer_godot", "--video-driver", "GLES2", "--fixed-fps", "60",
        "--audio-driver", "Dummy", "--", layout},
       {}},
  };
  for (int run = 1; run <= runs; ++run) {
    std::printf("run %d:", run);
    for (Contender& contender : contenders) {
      const std::optional<double> figure = FrameMicros(contender.command);
      if (!figure) {
        std::fprintf(stderr, "\npeer_ratio: run %d: %s did not finish the workload\n", run, contender.command[0].c_str());
        return 1;
      }
      std::printf(" %s %.1f us", contender.name, *figure);
      std::fflush(stdout);
      contender.figures.push_back(*figure);
    }
    std::printf("\n");
  }
  const double ours = Median(contenders[0].figures);
  const double floor = Median(contenders[1].figures);
  const double peer = Median(contenders[2].figures);
  std::printf("peer_ratio runs=%d ours_us_per_frame=%.1f floor_us_per_frame=%.1f peer_us_per_frame=%.1f ratio=%.2f "
              "floor_ratio=%.2f\n",
              runs, ours, floor, peer, ours / peer, floor / peer);
  return 0;
}
