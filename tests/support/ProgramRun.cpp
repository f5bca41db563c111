/*
 * Runs the binary through a shell pipe, drains its output, then decodes its wait status.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

#include "BuildPaths.h"

namespace engine::testing {

ProgramRun RunProgram(const std::string& arguments, const std::string& prefix) {
  ProgramRun run;
  const std::string command = prefix + TINYTASKS_BINARY + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  // Comes after reading to end of file, since closing earlier could cut off a child that is still
  // writing.
  const int status = pclose(pipe);
  run.crashed = WIFSIGNALED(status);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace engine::testing
