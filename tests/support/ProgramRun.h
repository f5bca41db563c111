#pragma once
// RunProgram: this build's tinytasks run as a tester runs it, with its output (standard output
// and standard error together) and how it ended.
#include <string>

namespace engine::testing {

struct ProgramRun {
  int exitCode = -1;
  bool crashed = false;
  std::string output;
};

// `arguments` are appended to the program's path as a shell would split them; `prefix` goes
// before it (an `env ...` or `timeout ...` wrapper).
ProgramRun RunProgram(const std::string& arguments, const std::string& prefix = "");

}  // namespace engine::testing
