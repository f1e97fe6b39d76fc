// The fuzz targets' checks on a fixed set of spoiled files; the libFuzzer
// run itself is tools/fuzz/run_fuzz.sh (the test "fuzz_targets").
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "saved_game_fixture.h"
#include "setup/slot_files.h"
#include "tools/fuzz/fuzz_targets.h"

namespace tess::fuzz_targets_test {
namespace {

class FuzzTargetsTest : public testing::SavedGameTest {
 protected:
  // The fixture's work-file lines.
  std::vector<std::string> WorkLines() {
    const auto slot = g.files().ReadLines(testing::SourcePath("fixtures/GAME01.DAT"));
    std::vector<std::string> lines;
    bool failed = false;
    for (size_t i = 1; i < slot.size(); ++i)
      if (auto l = MailGameUnscramble(g, slot[i], failed)) lines.push_back(*l);
    return lines;
  }
  std::string AsSlot(const std::vector<std::string>& lines) {
    std::string out = "@EC4.11\r\n";
    for (const auto& l : lines) out += *MailGameScramble(g, l) + "\r\n";
    return out;
  }
};

TEST_F(FuzzTargetsTest, SpoiledSavedGamesLeaveAFreshState) {
  std::filesystem::copy_file(testing::SourcePath("../../data/CORPNAME.DAT"),
                             fuzz::Folder().path() + "CORPNAME.DAT",
                             std::filesystem::copy_options::overwrite_existing);
  const auto good = WorkLines();
  ASSERT_GT(good.size(), 1000u);
  EXPECT_TRUE(fuzz::LoadSlot(AsSlot(good)));
  // Only a completed load writes the last game's number.
  EXPECT_TRUE(std::filesystem::exists(fuzz::Folder().path() + kLastGameFile));
  const std::vector<std::string> bad_fields = {"\"99999\"", "1E+30", "-5", "\"\"", "abc",
                                               "\"16\"", "\"1001\"", "\"x|0|1\""};
  std::mt19937 rng(11);
  for (int i = 0; i < 40; ++i) {
    auto lines = good;
    const size_t at = rng() % lines.size();
    switch (i % 4) {
      case 0: lines.resize(at); break;
      case 1: lines.erase(lines.begin() + static_cast<long>(at)); break;
      case 2: lines[at] = bad_fields[rng() % bad_fields.size()]; break;
      default: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
    }
    EXPECT_TRUE(fuzz::LoadSlot(AsSlot(lines))) << "case " << i << " at line " << at + 1;
  }
  std::string raw = AsSlot(good);
  for (int i = 0; i < 10; ++i) raw[rng() % raw.size()] = static_cast<char>(rng());
  EXPECT_TRUE(fuzz::LoadSlot(raw));
  EXPECT_TRUE(fuzz::LoadSlot(""));
}

// A file cut off before its end mark or inside its last line, a line naming
// no entity, a line without a name or with a control byte in it lowers the
// game flag; the lines read before the fault are kept, trimmed.
TEST_F(FuzzTargetsTest, CompanyNameFilesOfAnyShapeAreRead) {
  const struct {
    std::string bytes;
    const char* no_game;
    const char* symbol;  // of entity 131
    const char* name;
  } cases[] = {
      {"", "Y", "", ""},
      {"|||", "Y", "", ""},
      {"99999|1|X|Y", "Y", "", ""},
      {"131|5\r\n@END", "Y", "", ""},
      {"0131|05|ABC|  A |\n\n", "Y", "ABC", "A"},
      {"131|2| XY |Some Name\r\n@END\r\n", "N", "XY", "Some Name"},
      {std::string("1600|\xff|X|") + std::string(40, 'x') + "\r\n", "N", "", ""},
      {std::string("1600|\xff|X|") + std::string(40, 'x'), "Y", "", ""},  // cut inside its line
      {std::string("1600|\xff|\x01|") + std::string(40, 'x') + "\r\n", "Y", "", ""},  // no text
      {std::string("1600|\xff|X|") + std::string(5000, 'x') + "\r\n", "Y", "", ""},  // no room for it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 30));
    fuzz::TheHarness().Next().Sym(131) = fuzz::TheHarness().Next().CorpName(131) = "";
    fuzz::ReadNames(c.bytes);
    const GameState& g = fuzz::TheHarness().state();
    EXPECT_EQ(g.NoGame, c.no_game);
    EXPECT_EQ(g.Sym(131), c.symbol);
    EXPECT_EQ(g.CorpName(131), c.name);
  }
}

// The settings target must get past the start-up check for the program's
// files, or it never reads the bytes it is given.
TEST(FuzzTargets, SettingsFilesReachTheirReader) {
  ASSERT_TRUE(fuzz::ReadSettings("CAN|4|50|0|0|0|1|0|2|0|0|1|0|0|0|0\r\n"
                                 "Ann|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|Jo\r\n"));
  EXPECT_EQ(fuzz::TheHarness().state().CurrencyCode, "CAN");
  EXPECT_EQ(fuzz::TheHarness().state().SetupName(10), "Jo");
  EXPECT_TRUE(fuzz::ReadSettings(std::string("\xff|\r\n|", 6)));
}

// Whatever shape the news-item file has, the news window either shows an item
// or reports the file, and the caller's amount and entity are used up.
TEST(FuzzTargets, NewsItemFilesOfAnyShapeAreRead) {
  std::string long_item = "@IT002\r\n";
  for (int i = 0; i < 400; ++i) long_item += "\xc1\xc2 line\r\n";
  const std::vector<std::string> files = {
      "",
      "@END",
      "@IT001",
      "@IT001\r\n\xb8\xb7 plain and \xff\x01 bytes\r\n@END\r\n",
      "@IT007\r\n@IT007\r\n@IT007\r\n",
      "@ITxyz\r\n@IT\r\n@END",
      std::string("@IT003\0\r\n\0\0\r\n@END", 17),
      long_item + "@END\r\n",
  };
  for (const auto& bytes : files) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 40)));
    EXPECT_TRUE(fuzz::ReadNews(bytes));
  }
  EXPECT_EQ(fuzz::FirstNewsItem("x\n@ITab1\n@IT042\n"), 42);
}

TEST(FuzzTargets, LawsuitRepliesOfAnyShapeAreRead) {
  std::string verdict = "\"Y\"\r\n\"A drops suit\"\r\n1,2,3.5,4\r\n5,6,7,8\r\n9,10,11\r\n12,13\r\n14\r\n";
  for (int k = 0; k < 10; ++k) verdict += "0\r\n";
  const std::vector<std::string> replies = {"", "\"N\"", "\"Y\"\r\n\"\"", verdict, verdict.substr(0, 40),
                                            std::string("\"Y\r\n\xff,,,\r\n", 10)};
  // Only the whole verdict is applied: the defendant's and the plaintiff's
  // cash become 5 and 9; a reply that breaks off leaves them as they were.
  for (const auto& bytes : replies) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 20)));
    GameState& g = fuzz::TheHarness().Next();
    g.Cash(131) = g.Cash(132) = -1;
    fuzz::ReadLawsuitReply(bytes);
    const bool whole = bytes == verdict;
    EXPECT_EQ(fuzz::TheHarness().state().Cash(131), whole ? 5 : -1);
    EXPECT_EQ(fuzz::TheHarness().state().Cash(132), whole ? 9 : -1);
  }
}

// Every input a fuzzer once failed on is kept under tests/fuzz_inputs/ by
// its target's name and replayed here.
TEST(FuzzInputs, KeptInputsRunThroughTheirReadersAgain) {
  const auto& readers = fuzz::Targets();
  const std::filesystem::path kept = testing::SourcePath("../fuzz_inputs");
  ASSERT_TRUE(std::filesystem::is_directory(kept)) << kept;
  int replayed = 0;
  for (const auto& target : std::filesystem::directory_iterator(kept)) {
    const auto reader = readers.find(target.path().filename().string());
    ASSERT_NE(reader, readers.end()) << "no fuzz target named " << target.path();
    for (const auto& input : std::filesystem::directory_iterator(target.path())) {
      SCOPED_TRACE(input.path().string());
      std::ifstream in(input.path(), std::ios::binary);
      EXPECT_TRUE(reader->second(std::string(std::istreambuf_iterator<char>(in), {})));
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace tess::fuzz_targets_test
