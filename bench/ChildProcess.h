#pragma once
// The programs built next to a bench, started as child processes with their output thrown away
// (the cold start and window idle benches time and sample them from outside).
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline std::filesystem::path BuiltProgram(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The child's id, or -1 when it could not start.
inline pid_t StartProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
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

// A fresh data directory for one run, removed with the object.
struct FreshDataDirectory {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tinytasks-bench." + std::to_string(getpid()));
  FreshDataDirectory() { std::filesystem::remove_all(path); }
  ~FreshDataDirectory() { std::filesystem::remove_all(path); }
};

}  // namespace bench
