// Real programs started and waited for, with and without a waiter that
// passes the time of the wait.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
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
  int status = 0;
  EXPECT_GT(::waitpid(-1, &status, 0), 0);
}

}  // namespace
}  // namespace tess::platform
