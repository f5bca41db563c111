#pragma once
// The programs built next to a bench, started as child processes with their output thrown away
// (the cold start and window idle benches time and sample them from outside), or read (the
// peer ratio reads what the peer scenes print).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline std::filesystem::path BuiltProgram(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The arguments as exec takes them; `arguments` must outlive the result.
inline std::vector<char*> ArgumentVector(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

// The child's id, or -1 when it could not start.
inline pid_t StartProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv = ArgumentVector(arguments);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// Waits for the child; true when it exited with 0.
inline bool ExitedCleanly(pid_t child) {
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program to its end and keeps what it printed on its standard output (its errors are
// thrown away); true when it exited with 0.
inline bool RunReadingOutput(std::vector<std::string> arguments, std::string& output) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  std::vector<char*> argv = ArgumentVector(arguments);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  output.clear();
  char buffer[4096];
  for (ssize_t got; spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipeEnds[0]);
  return spawned == 0 && ExitedCleanly(child);
}

// A fresh data directory for one run, removed with the object.
struct FreshDataDirectory {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tinytasks-bench." + std::to_string(getpid()));
  FreshDataDirectory() { std::filesystem::remove_all(path); }
  ~FreshDataDirectory() { std::filesystem::remove_all(path); }
};

}  // namespace bench
