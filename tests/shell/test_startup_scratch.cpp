// What a save killed half-way left in the program folder goes when the
// program starts again; a scratch file young enough to be another write
// under way, or a file of another name, stays.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/ui.h"
#include "shell/program_folder.h"
#include "shell/windows/startup.h"

namespace tess::startup_scratch_test {
namespace {

namespace fs = std::filesystem;

TEST(StartupScratch, StaleScratchFilesOfTheGamesNamingGoAtStart) {
  testing::ProgramFolder pf;
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(3);
  const struct {
    const char* name;
    bool stale, stays;
  } files[] = {
      {".tmp-Ab12Zx", true, false},
      {".tmp-Zz99aa", true, false},
      {"notes.tmp-Ab12Zx", true, true},  // not a name the game gives
      {".tmp-Cd34Yw", false, true},      // a write under way
  };
  for (const auto& f : files) {
    pf.dir.Write(f.name, "3.5 MB of a saved game");
    if (f.stale) fs::last_write_time(pf.dir.path() + f.name, long_ago);
  }
  pf.hp.ui.OnForm("FORM1", [](platform::headless::FormDriver& f) { f.Close(); });
  auto g = pf.NewState();
  ProgramMain(*g);
  for (const auto& f : files) EXPECT_EQ(fs::exists(pf.dir.path() + f.name), f.stays) << f.name;
}

// The work file a save or a load killed half-way left goes at the next
// start too, whatever the case of its name (the game finds its files so);
// one written within the last minute may be another copy's save under way,
// and a file of another name is not the game's.
TEST(StartupScratch, StaleWorkFileGoesAtStart) {
  const struct {
    const char* name;
    std::chrono::seconds age;
    bool stays;
  } cases[] = {
      {"OLDGAME.DAT", std::chrono::hours(3), false},
      {"OLDGAME.DAT", std::chrono::seconds(65), false},
      {"OLDGAME.DAT", std::chrono::seconds(0), true},
      {"oldgame.dat", std::chrono::hours(3), false},
      {"OLDGAME.DAT.bak", std::chrono::hours(3), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.age.count()) + " s");
    testing::ProgramFolder pf;
    pf.dir.Write(c.name, "@IT the plain lines of a saved game");
    fs::last_write_time(pf.dir.path() + c.name, fs::file_time_type::clock::now() - c.age);
    pf.hp.ui.OnForm("FORM1", [](platform::headless::FormDriver& f) { f.Close(); });
    auto g = pf.NewState();
    ProgramMain(*g);
    EXPECT_EQ(pf.MainWindows(), 1);
    EXPECT_EQ(fs::exists(pf.dir.path() + c.name), c.stays);
  }
}

}  // namespace
}  // namespace tess::startup_scratch_test
