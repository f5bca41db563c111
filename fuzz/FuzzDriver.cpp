// A small stand-in for libFuzzer's own main where the compiler has none (GCC): it runs every
// file of the corpus folders given, then -runs=N inputs made by mutating them (bit flips, byte
// changes, insertions, cuts, repeats, and tokens that loaders trip on), from a fixed seed so a
// run can be repeated. It understands libFuzzer's -runs=N and -seed=N and ignores its other
// flags, so one command line serves both. It never writes into the corpus folders.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

using Input = std::vector<uint8_t>;

// The input about to run is kept in "fuzz-last-input" (in the working folder), so the one a
// sanitizer stops on can be read back and added to the corpus once it is mended.
void Run(const Input& input) {
  std::ofstream("fuzz-last-input", std::ios::binary)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

Input ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const char* const kTokens[] = {"{",  "}",     "[",     "]",    "\"",   ":",    ",",       "null", "true",
                               "-1", "0",     "1e308", "-0.0", "nan",  "inf",  "\\u0000", "999999999999",
                               "<",  "/>",    "<svg",  "</svg>", "=\"", "RIFF", "WAVE",    "fmt ", "data"};

void Mutate(Input& input, std::mt19937& random) {
  const auto below = [&random](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const int changes = 1 + static_cast<int>(below(4));
  for (int i = 0; i < changes; ++i) {
    switch (below(7)) {
      case 0:
        if (!input.empty()) input[below(input.size())] ^= static_cast<uint8_t>(1u << below(8));
        break;
      case 1:
        if (!input.empty()) input[below(input.size())] = static_cast<uint8_t>(below(256));
        break;
      case 2:
        input.insert(input.begin() + static_cast<long>(below(input.size() + 1)), static_cast<uint8_t>(below(256)));
        break;
      case 3:
        if (!input.empty()) {
          const size_t at = below(input.size());
          input.erase(input.begin() + static_cast<long>(at),
                      input.begin() + static_cast<long>(std::min(input.size(), at + 1 + below(16))));
        }
        break;
      case 4:
        if (!input.empty()) input.resize(below(input.size()));
        break;
      case 5:
        if (!input.empty() && input.size() < (1u << 20)) {
          const size_t at = below(input.size());
          const size_t length = std::min(input.size() - at, 1 + below(64));
          const Input piece(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + length));
          input.insert(input.begin() + static_cast<long>(below(input.size() + 1)), piece.begin(), piece.end());
        }
        break;
      default: {
        const char* token = kTokens[below(std::size(kTokens))];
        input.insert(input.begin() + static_cast<long>(below(input.size() + 1)), token, token + std::strlen(token));
        break;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  unsigned seed = 1;
  std::vector<Input> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("-runs=", 0) == 0) runs = std::stol(argument.substr(6));
    else if (argument.rfind("-seed=", 0) == 0) seed = static_cast<unsigned>(std::stoul(argument.substr(6)));
    else if (argument.rfind("-", 0) == 0) continue;
    else if (fs::is_directory(argument)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(argument)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::ranges::sort(files);
      for (const fs::path& file : files) corpus.push_back(ReadFile(file));
    } else if (fs::is_regular_file(argument)) {
      corpus.push_back(ReadFile(argument));
    }
  }
  for (const Input& input : corpus) Run(input);
  if (corpus.empty()) corpus.emplace_back();
  std::mt19937 random(seed);
  for (long run = 0; run < runs; ++run) {
    Input input = corpus[std::uniform_int_distribution<size_t>(0, corpus.size() - 1)(random)];
    Mutate(input, random);
    Run(input);
  }
  std::printf("fuzz driver: %zu corpus inputs and %ld mutations ran without a finding\n", corpus.size(), runs);
  return 0;
}
