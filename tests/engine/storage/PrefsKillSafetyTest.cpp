// The store survives the program being killed at any moment. The program plays level 1 from
// the loading screen to its win (consent, settings, stars, stickers and unlocks are saved on the
// way) and is killed at 30 random moments. Each time it is first frozen, so what the store held
// committed at the kill can be read from outside; after the kill the file must open undamaged
// and hold exactly that: nothing committed is lost, nothing half-written shows. "Committed" is
// what the store's files hold at the freeze, read from a copy of them: a program frozen inside a
// commit has its transaction in the log but not yet announced to other readers, and the reopened
// store rightly keeps it.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/storage/PrefsStore.h"
#include "tests/support/ScratchDirectory.h"

extern char** environ;

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 30;  // all run side by side
constexpr const char* kWinScript = TINYTASKS_SOURCE_DIR "/tests/game/levels/doll_grooming/Lv1-win.input.json";
constexpr int kFrames = 1800;  // 1/60 s each: the last step at 21.3 s, the win and its saves by 30 s

// Every row of the store's table as "<type>:<value>", by key; empty for no file or no table yet.
using Rows = std::map<std::string, std::string>;

struct Database {
  sqlite3* db = nullptr;
  ~Database() { sqlite3_close(db); }
};

Rows ReadRows(const fs::path& file, int flags, std::string* problem) {
  Rows rows;
  if (!fs::exists(file)) return rows;
  Database handle;
  if (sqlite3_open_v2(file.c_str(), &handle.db, flags, nullptr) != SQLITE_OK) {
    *problem = "cannot open: " + std::string(sqlite3_errmsg(handle.db));
    return rows;
  }
  sqlite3_busy_timeout(handle.db, 2000);
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(handle.db, "SELECT key, typeof(value), value FROM prefs", -1, &query, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(handle.db);
    if (message.find("no such table") == std::string::npos) *problem = "cannot read: " + message;
    return rows;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(query)) == SQLITE_ROW) {
    const auto text = [&](int column) {
      const unsigned char* value = sqlite3_column_text(query, column);
      return std::string(value ? reinterpret_cast<const char*>(value) : "");
    };
    rows[text(0)] = text(1) + ":" + text(2);
  }
  if (step != SQLITE_DONE) *problem = "reading stopped: " + std::string(sqlite3_errmsg(handle.db));
  sqlite3_finalize(query);
  return rows;
}

// The rows the store's files hold durably at this moment (the program frozen): a copy of the
// database and its log, opened as the next program would open them, without the shared index.
Rows DurableRows(const fs::path& file, std::string* problem) {
  const ScratchDirectory copy("kill-safety-copy");
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const fs::path part = file.string() + suffix;
    if (fs::exists(part)) fs::copy_file(part, copy.path() / (file.filename().string() + suffix));
  }
  return ReadRows(copy.path() / file.filename(), SQLITE_OPEN_READWRITE, problem);
}

std::string IntegrityCheck(const fs::path& file) {
  if (!fs::exists(file)) return "ok";
  Database handle;
  if (sqlite3_open_v2(file.c_str(), &handle.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return "cannot open";
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(handle.db, "PRAGMA integrity_check", -1, &query, nullptr) != SQLITE_OK) {
    return sqlite3_errmsg(handle.db);
  }
  std::string result = sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0))
                                                         : sqlite3_errmsg(handle.db);
  sqlite3_finalize(query);
  return result;
}

// One program run in its own data directory.
class Session {
 public:
  Session() {
    const std::vector<std::string> arguments = {TINYTASKS_BINARY, "--headless", "--fixed-dt", "0.0166667",
                                                "--level",        "Lv1",        "--input",    kWinScript,
                                                "--frames",       std::to_string(kFrames), "--data-dir", data_.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&quiet);
  }
  ~Session() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }
  fs::path store() const { return data_.path() / "prefs.sqlite"; }
  // The processor time the program has used: how far its frames have got, however busy the
  // machine is.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    if (end == std::string::npos) return 0.0;
    std::istringstream fields(line.substr(end + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
      if (index == 14) user = std::stoull(field);
      if (index == 15) {
        system = std::stoull(field);
        break;
      }
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // Whether the program has ended by itself (then its exit code is kept).
  bool Ended() {
    if (ended_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return ended_;
  }
  int exitCode() const { return exitCode_; }
  // Freezes the program; false when it had already ended.
  bool Freeze() {
    if (Ended()) return false;
    kill(pid_, SIGSTOP);
    int status = 0;
    return waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
  }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    ended_ = true;
  }

 private:
  ScratchDirectory data_{"kill-safety"};
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

TEST(PrefsKillSafetyTest, AKilledProgramLosesNothingItHadSaved) {
  if (kSanitizedBuild) GTEST_SKIP() << "thirty runs of the program take too long in the sanitizer build";

  // The whole session once, for the processor time it takes and what it saves.
  Session whole;
  ASSERT_TRUE(whole.started());
  double seconds = 0.0;
  while (!whole.Ended()) {
    seconds = std::max(seconds, whole.CpuSeconds());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(whole.exitCode(), 0);
  ASSERT_GT(seconds, 0.2) << "a session long enough to be killed at many moments";
  std::string problem;
  const Rows saved = ReadRows(whole.store(), SQLITE_OPEN_READONLY, &problem);
  ASSERT_TRUE(problem.empty()) << problem;
  ASSERT_TRUE(saved.contains("Lv1_Stars")) << "the session wins level 1";

  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> moment(0.05, seconds);
  int killedWithProgress = 0;
  std::vector<double> killAt;
  for (int i = 0; i < kKills; ++i) killAt.push_back(moment(random));
  std::vector<std::unique_ptr<Session>> sessions;
  for (int i = 0; i < kKills; ++i) {
    sessions.push_back(std::make_unique<Session>());
    ASSERT_TRUE(sessions.back()->started());
  }
  std::vector<bool> done(kKills, false);
  for (int left = kKills; left > 0;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (size_t i = 0; i < sessions.size(); ++i) {
      Session& session = *sessions[i];
      if (done[i] || (session.CpuSeconds() < killAt[i] && !session.Ended())) continue;
      done[i] = true;
      --left;
      SCOPED_TRACE(::testing::Message() << "killed " << killAt[i] << " s of processor time into the session");
      if (!session.Freeze()) continue;  // it ended first: nothing to kill
      const Rows committed = DurableRows(session.store(), &problem);
      ASSERT_TRUE(problem.empty()) << problem;
      session.Kill();

      EXPECT_EQ(IntegrityCheck(session.store()), "ok");
      const Rows after = ReadRows(session.store(), SQLITE_OPEN_READWRITE, &problem);
      ASSERT_TRUE(problem.empty()) << problem;
      EXPECT_EQ(after, committed) << "the store after the kill is what it held committed at the kill";
      {
        const PrefsStore reopened(session.store().string());
        for (const auto& [key, value] : committed) EXPECT_TRUE(reopened.HasKey(key)) << key;
      }
      for (const auto& entry : fs::directory_iterator(session.store().parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
      }
      killedWithProgress += committed.contains("Lv1_Stars") ? 1 : 0;
    }
  }
  RecordProperty("killsAfterTheWinWasSaved", killedWithProgress);
}

}  // namespace
}  // namespace engine::testing
