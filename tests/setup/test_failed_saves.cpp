// Saves that cannot be written: to a full disk, into a folder the program
// may not write to. The player is told in the program's own message box
// (the pop-up program's file cannot be written either), the notice names
// the slot the player chose, and a killed save's scratch file goes at the
// next save.
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui.h"
#include "saved_game_fixture.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "shell/messages.h"

namespace tess::failed_saves_test {
namespace {

namespace fs = std::filesystem;

class FailedSaveTest : public testing::SavedGameTest {
 protected:
  // A game of slot 3 whose errors go to the real reporter, as in play.
  void GameInSlot3() {
    Generate();
    g.GameNum = 3;
    InstallErrorReporter(g);
    hp.ui.AcceptAllBoxes();
  }

  // The texts of the message boxes shown since `from`.
  std::vector<std::string> BoxesFrom(size_t from) const {
    std::vector<std::string> texts;
    for (size_t i = from; i < hp.ui.Boxes().size(); ++i) texts.push_back(hp.ui.Boxes()[i].box.text);
    return texts;
  }

  // The save's error, told in the program's own box and naming the slot.
  void ExpectToldInABox(size_t from, const std::string& error) {
    const auto texts = BoxesFrom(from);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Error number " + error + " detected in subprogram or function "
                             "WriteAll.... (Diagnostic:    Unable to write file GAME03.DAT in Main OK "
                             "at Step 5) COCNT =",
                             0),
              0u)
        << texts[0];
    EXPECT_EQ(texts[0].find("Company or Player"), std::string::npos) << texts[0];
    EXPECT_TRUE(Notices().empty());
  }
};

// A small file system of its own, filled to the last block. Mounting needs
// root; elsewhere the test is skipped.
class FullDisk {
 public:
  explicit FullDisk(const std::string& at) : at_(at) {
    fs::create_directories(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) return;
    std::ofstream fill(at_ + "/fill", std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {
    }
  }
  ~FullDisk() {
    if (mounted_) ::umount(at_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  std::string at_;
  bool mounted_ = false;
};

TEST_F(FailedSaveTest, ASaveToAFullDiskIsToldInTheProgramsOwnBox) {
  GameInSlot3();
  const std::string full = dir.path() + "full";
  FullDisk disk(full);
  if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here";
  g.PathSpec = full + "/";
  const size_t boxes = hp.ui.Boxes().size();
  SaveGame(g, 0);
  ExpectToldInABox(boxes, "61 (Disk full)");
  EXPECT_FALSE(fs::exists(full + "/GAME03.DAT"));
}

TEST_F(FailedSaveTest, ASaveIntoAFolderThatMayNotBeWrittenIsToldInTheProgramsOwnBox) {
  GameInSlot3();
  const std::string locked = dir.path() + "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  g.PathSpec = locked + "/";
  // Root writes everywhere: the save is made as an ordinary user would.
  const bool root = geteuid() == 0;
  if (root) setfsuid(65534);
  const size_t boxes = hp.ui.Boxes().size();
  SaveGame(g, 0);
  if (root) setfsuid(0);
  fs::permissions(locked, fs::perms::owner_all);
  ExpectToldInABox(boxes, "70 (Permission denied)");
  EXPECT_TRUE(fs::is_empty(locked));
}

// When the slot itself cannot be written the report names it too.
TEST_F(FailedSaveTest, ASlotThatCannotBeWrittenIsNamed) {
  Generate();
  ASSERT_TRUE(WriteAll(g, kWorkFile));
  dir.Write("afile", "");
  int32_t mode = 2;
  EXPECT_FALSE(MailGame(g, mode, dir.path() + "afile/GAME05.DAT"));
  errors.Expect("MailGame", kErrPathNotFound);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].diagnostic, "  Unable to write file GAME05.DAT");
  EXPECT_EQ(errors[0].entity, 0);
}

// A notice that cannot be handed to the pop-up program is shown all the
// same, with its line breaks as they were.
TEST_F(FailedSaveTest, ANoticeThatCannotBeWrittenIsShownInABox) {
  dir.Write("afile", "");
  g.PathSpec = dir.path() + "afile/";
  hp.ui.AcceptAllBoxes();
  Notice(g, "Line one\r\n\r\nLine two");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text, "Line one\r\n\r\nLine two");
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, g.ProgTitle);
  EXPECT_TRUE(Notices().empty());
}

// The scratch file of a save killed half-way goes at the next save; one of
// another name, or young enough to be some other write under way, stays.
TEST_F(FailedSaveTest, TheNextSaveRemovesStaleScratchFilesOfItsOwnNaming) {
  GameInSlot3();
  const auto two_minutes_ago = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  const struct {
    std::string name;
    bool old;
    bool stays;
  } files[] = {
      {".tmp-Ab12Zx", true, false},  {".tmp-Cd34Yw", false, true},
      {".tmp-Ab12Zx7", true, true},  {".tmp-Ab1-Zx", true, true},
      {"GAME.tmp-Ab12Zx", true, true}, {".tmp-Ab12", true, true},
  };
  for (const auto& f : files) {
    dir.Write(f.name, "half a saved game");
    if (f.old) fs::last_write_time(dir.path() + f.name, two_minutes_ago);
  }
  SaveGame(g, 0);
  ASSERT_TRUE(fs::exists(dir.path() + "GAME03.DAT"));
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir.path() + f.name), f.stays) << f.name;
}

}  // namespace
}  // namespace tess::failed_saves_test
