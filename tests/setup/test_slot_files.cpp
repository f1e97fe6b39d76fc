#include <gtest/gtest.h>

#include "platform/ui.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "setup_fixture.h"

namespace tess::slot_files_test {
namespace {

class SlotFilesTest : public testing::SetupTest {
 protected:
  SlotFilesTest() {
    g.Version = "4.11";
    g.ProgTitle = "Tessarine: The Stock Trading Simulation";
    hp.ui.AcceptAllBoxes();
  }
  std::vector<std::string> Lines(const std::string& name) { return g.files().ReadLines(name); }
  bool ToSlot(const std::string& slot) {
    int32_t mode = 2;
    return MailGame(g, mode, dir.path() + slot);
  }
  bool FromSlot(const std::string& slot) {
    int32_t mode = 1;
    return MailGame(g, mode, slot);
  }
  // Every character a record file may hold.
  static std::string AllCharacters() {
    std::string s = "\t";
    for (int c = 32; c < 256; ++c)
      if (c != 127) s += static_cast<char>(c);
    return s;
  }
};

TEST_F(SlotFilesTest, SlotNamesAndFreeSlots) {
  EXPECT_EQ(SlotFileName(7), "GAME07.DAT");
  EXPECT_EQ(SlotFileName(50), "GAME50.DAT");
  g.files().WriteLines("GAME07.DAT", {"@DUMMY placeholder"});
  g.files().WriteLines("GAME08.DAT", {"@EC4.11", "x"});
  g.files().WriteLines("GAME09.DAT", {"@EC4.11", "@DUMMY"});
  EXPECT_TRUE(SlotFree(g, 6));
  EXPECT_TRUE(SlotFree(g, 7));
  EXPECT_FALSE(SlotFree(g, 8));
  EXPECT_FALSE(SlotFree(g, 9));  // only the first line counts
}

// The rule is one to one over the characters of record files, and no image
// is a line break or "@".
TEST_F(SlotFilesTest, ScramblingRuleIsReversibleAndSafe) {
  const std::string all = AllCharacters();
  const auto scrambled = MailGameScramble(g, all);
  ASSERT_TRUE(scrambled);
  EXPECT_EQ(scrambled->size(), all.size());
  EXPECT_EQ(scrambled->find_first_of("\r\n@"), std::string::npos);
  std::string sorted = *scrambled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  bool failed = false;
  EXPECT_EQ(MailGameUnscramble(g, *scrambled, failed), all);
  EXPECT_FALSE(failed);
}

TEST_F(SlotFilesTest, SaveWritesTheVersionAndScramblesAllButMarkerLines) {
  const std::vector<std::string> work = {"5", "", "@END", "@ITEM 12", "\"A \xA3 name\",-1.5E+20",
                                         "@EC"};
  g.files().WriteLines(kWorkFile, work);
  g.hForm1 = 0;
  ASSERT_TRUE(ToSlot("GAME07.DAT"));
  const auto slot = Lines("GAME07.DAT");
  ASSERT_EQ(slot.size(), work.size() + 1);
  EXPECT_EQ(slot[0], "@EC4.11");
  EXPECT_EQ(slot[2], "");
  EXPECT_EQ(slot[3], "@END");
  EXPECT_EQ(slot[4], "@ITEM 12");
  for (size_t i : {1u, 5u, 6u}) {
    EXPECT_EQ(slot[i].size(), work[i - 1].size());
    EXPECT_NE(slot[i], work[i - 1]);
  }
  EXPECT_FALSE(g.files().Exists(kWorkFile));
  EXPECT_EQ(hp.ui.BoxTexts().back(), "Game saved to disk as file " + dir.path() + "GAME07.DAT");

  // Back to the work file, and once more into a slot: the same bytes.
  const std::string bytes = g.files().ReadAll("GAME07.DAT");
  ASSERT_TRUE(FromSlot("GAME07.DAT"));
  EXPECT_EQ(Lines(kWorkFile), work);
  ASSERT_TRUE(ToSlot("GAME07.DAT"));
  EXPECT_EQ(g.files().ReadAll("GAME07.DAT"), bytes);
}

// The conversion splits the work file at CR, LF and CR LF alike, keeps a
// last line without a break, and writes every line back with CR LF.
TEST_F(SlotFilesTest, AnyLineBreakEndsALine) {
  const std::vector<std::string> lines = {"a,1", "b", "", "\"c\"", "@END", "", "@ITEM 3", "last"};
  g.files().WriteAll(kWorkFile, "a,1\rb\n\n\"c\"\r\n@END\r\r\n@ITEM 3\nlast");
  g.hForm1 = 0;
  ASSERT_TRUE(ToSlot("GAME07.DAT"));
  std::string expected = "@EC4.11\r\n";
  for (const std::string& line : lines) expected += *MailGameScramble(g, line) + "\r\n";
  EXPECT_EQ(g.files().ReadAll("GAME07.DAT"), expected);
  ASSERT_TRUE(FromSlot("GAME07.DAT"));
  std::string plain;
  for (const std::string& line : lines) plain += line + "\r\n";
  EXPECT_EQ(g.files().ReadAll(kWorkFile), plain);
}

// Lone line ends become CR LF, so a file of short lines converts into text
// up to twice its size; nothing of it may be lost on the way.
TEST_F(SlotFilesTest, TextLongerThanItsFileConvertsWhole) {
  std::string work;
  for (int i = 0; i < 3000; ++i) work += i % 3 == 0 ? "7\n" : "\n";
  work += "@END\n";
  g.files().WriteAll(kWorkFile, work);
  g.hForm1 = 0;
  ASSERT_TRUE(ToSlot("GAME07.DAT"));
  ASSERT_TRUE(FromSlot("GAME07.DAT"));
  std::string plain;
  for (int i = 0; i < 3000; ++i) plain += i % 3 == 0 ? "7\r\n" : "\r\n";
  EXPECT_EQ(g.files().ReadAll(kWorkFile), plain + "@END\r\n");
}

TEST_F(SlotFilesTest, QuarterEndSaveConfirmsThroughThePopUp) {
  g.files().WriteLines(kWorkFile, {"1"});
  g.COCNT = 1600;
  g.AutoSaveSetting = 1;
  g.Quarter = 2;
  g.Year = 2027;
  const size_t boxes = hp.ui.Boxes().size();
  ASSERT_TRUE(ToSlot("GAME02.DAT"));
  EXPECT_EQ(hp.ui.Boxes().size(), boxes);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(), "Game saved, at end of quarter # 2 of 2027....");
}

// A slot of version 1 up to the program's own loads; one of an older or a
// later version is refused with a notice that says which; a first line
// that is no version line is a damaged slot.
TEST_F(SlotFilesTest, SlotsOfOlderAndLaterVersionsAreRefused) {
  const std::string prior = "Unable to read data file, GAME07.DAT from prior Tessarine: The Stock Trading "
                            "Simulation versions, earlier than v. 4.11....";
  const auto later = [](const std::string& v) {
    return "Unable to read data file, GAME07.DAT saved by a later Tessarine: The Stock Trading Simulation "
           "version (v. " + v + ") than this one (v. 4.11)....";
  };
  const struct {
    std::string first;
    bool loads;
    std::string notice;  // "" = none, or the damaged slot's report
  } cases[] = {{"@EC4.11", true, ""},       {"@EC2.5", true, ""},          {"@EC1", true, ""},
               {"@EC0.5", false, prior},    {"@EC", false, prior},         {"@EC4.12", false, later("4.12")},
               {"@EC99.99", false, later("99.99")}, {"4.11", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    g.files().WriteLines("GAME07.DAT", {c.first, "@END"});
    g.files().WriteLines(kWorkFile, {"old"});
    const size_t notices = hp.processes.Notices().size();
    EXPECT_EQ(FromSlot("GAME07.DAT"), c.loads);
    EXPECT_EQ(g.files().Exists(kWorkFile), c.loads);
    if (c.loads) continue;
    if (c.notice.empty()) {
      errors.Expect("MailGame", kErrTypeMismatch);
      errors.Check();
      continue;
    }
    ASSERT_EQ(hp.processes.Notices().size(), notices + 1);
    EXPECT_EQ(hp.processes.Notices().back(), c.notice);
  }
}

// A character the rule cannot take stops the save before the slot changes.
TEST_F(SlotFilesTest, CharacterOutsideTheRuleLeavesTheSlotAlone) {
  g.files().WriteLines("GAME07.DAT", {"@EC4.11", "kept"});
  const std::string before = g.files().ReadAll("GAME07.DAT");
  g.files().WriteLines(kWorkFile, {"ok", std::string("bell\x07")});
  EXPECT_FALSE(ToSlot("GAME07.DAT"));
  EXPECT_EQ(g.files().ReadAll("GAME07.DAT"), before);
  const auto texts = hp.ui.BoxTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts.back().find("code 7"), std::string::npos);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.rfind("Game saved", 0) == 0; }),
            0);
}

}  // namespace
}  // namespace tess::slot_files_test
