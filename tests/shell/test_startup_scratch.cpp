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
  for (const char* name : {".tmp-Ab12Zx", ".tmp-Zz99aa", "notes.tmp-Ab12Zx"}) {
    pf.dir.Write(name, "3.5 MB of a saved game");
    fs::last_write_time(pf.dir.path() + name, long_ago);
  }
  pf.dir.Write(".tmp-Cd34Yw", "a write under way");
  pf.hp.ui.OnForm("FORM1", [](platform::headless::FormDriver& f) { f.Close(); });
  auto g = pf.NewState();
  ProgramMain(*g);
  EXPECT_FALSE(fs::exists(pf.dir.path() + ".tmp-Ab12Zx"));
  EXPECT_FALSE(fs::exists(pf.dir.path() + ".tmp-Zz99aa"));
  EXPECT_TRUE(fs::exists(pf.dir.path() + "notes.tmp-Ab12Zx"));
  EXPECT_TRUE(fs::exists(pf.dir.path() + ".tmp-Cd34Yw"));
}

}  // namespace
}  // namespace tess::startup_scratch_test
