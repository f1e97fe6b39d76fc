// Real programs started and waited for, with and without a waiter that
// passes the time of the wait.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/headless/headless.h"
#include "platform/processes.h"

namespace tess::platform {
namespace {

using headless::TempFolder;

// Marks "started", waits for "go" (ten seconds at most, so a wait that is
// never passed fails instead of hanging), marks "done" and ends.
const std::string kWaitsForGo =
    "touch \"$1started\"; i=0; "
    "while [ ! -e \"$1go\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done; "
    "[ -e \"$1go\" ] && touch \"$1done\"";

bool Exists(const TempFolder& dir, const std::string& name) {
  return std::filesystem::exists(dir.path() + name);
}

// True when no started program is left to collect.
bool NoChildLeft() {
  int status = 0;
  return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// This program's children in the process table, running or ended and
// waiting to be collected (a defunct entry, "Z").
int ChildEntries() {
  int children = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    if (!std::getline(in, stat)) continue;
    // pid (name) state ppid ...: the name may hold blanks and parentheses.
    std::istringstream after(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    long parent = 0;
    if (after >> state >> parent && parent == ::getpid()) ++children;
  }
  return children;
}

TEST(PosixProcesses, TheWaiterPassesTheWaitAndStartReturnsOnceTheProgramEnded) {
  TempFolder dir;
  int asked = 0;
  bool ran_meanwhile = false;
  PosixProcesses processes([&](const std::function<bool()>& ended) {
    while (!ended()) {
      ++asked;
      // Lets the program end only once the waiter has seen it running.
      if (Exists(dir, "started") && !Exists(dir, "go")) {
        ran_meanwhile = !Exists(dir, "done");
        dir.Write("go");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  EXPECT_TRUE(processes.Start("/bin/sh", {"-c", kWaitsForGo, "sh", dir.path()}, true));
  EXPECT_TRUE(ran_meanwhile);
  EXPECT_GT(asked, 0);
  EXPECT_TRUE(Exists(dir, "done"));
  EXPECT_TRUE(NoChildLeft());
}

TEST(PosixProcesses, WithoutAWaiterTheWaitBlocksUntilTheProgramEnded) {
  TempFolder dir;
  dir.Write("go");
  PosixProcesses processes;
  EXPECT_TRUE(processes.Start("/bin/sh", {"-c", kWaitsForGo, "sh", dir.path()}, true));
  EXPECT_TRUE(Exists(dir, "done"));
  EXPECT_TRUE(NoChildLeft());
}

TEST(PosixProcesses, NoWaitAndNoProgramNeedNoWaiter) {
  TempFolder dir;
  dir.Write("plain.txt", "not a program");
  bool waited = false;
  PosixProcesses processes([&](const std::function<bool()>&) { waited = true; });
  for (const std::string& path : {dir.path() + "missing", dir.path() + "plain.txt", dir.path()})
    EXPECT_FALSE(processes.Start(path, {}, true)) << path;
  dir.Write("go");
  EXPECT_TRUE(processes.Start("/bin/sh", {"-c", kWaitsForGo, "sh", dir.path()}, false));
  EXPECT_FALSE(waited);
  for (int i = 0; i < 1000 && !Exists(dir, "done"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Exists(dir, "done")) << "the program ran";
}

// A program the game does not wait for (the help viewer, the other
// edition, a document's viewer) leaves no defunct entry once it has ended.
TEST(PosixProcesses, AProgramNotWaitedForIsCollectedOnceItEnds) {
  TempFolder dir;
  dir.Write("go");
  PosixProcesses processes;
  ASSERT_TRUE(processes.Start("/bin/sh", {"-c", kWaitsForGo, "sh", dir.path()}, false));
  bool collected = false;
  for (int i = 0; i < 1000 && !collected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    collected = Exists(dir, "done") && ChildEntries() == 0;
  }
  EXPECT_TRUE(collected) << ChildEntries() << " left in the process table";
}

}  // namespace
}  // namespace tess::platform
