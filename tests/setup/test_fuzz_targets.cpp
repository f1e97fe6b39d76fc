// The fuzz targets' checks on a fixed set of spoiled saved games; the
// libFuzzer run itself is tools/fuzz/run_fuzz.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "saved_game_fixture.h"
#include "setup/slot_files.h"
#include "tools/fuzz/fuzz_targets.h"

namespace tess {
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

TEST_F(FuzzTargetsTest, CompanyNameFilesOfAnyShapeAreRead) {
  const std::vector<std::string> files = {
      "", "|||", "99999|1|X|Y", "131|5\r\n@END", "0131|05|ABC|  A |\n\n",
      std::string("1600|\xff|\x01|") + std::string(5000, 'x')};
  for (const auto& bytes : files) fuzz::ReadNames(bytes);
}

// The libFuzzer run, when asked for with TESS_FUZZ_SECONDS and clang is at
// hand; it builds its own sanitized copy of the game first.
TEST(FuzzRun, ShortLibFuzzerRunFindsNothing) {
  const char* seconds = std::getenv("TESS_FUZZ_SECONDS");
  if (!seconds || std::system("command -v clang++ >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "set TESS_FUZZ_SECONDS (and install clang) to run the fuzzers";
  const std::string script = testing::SourcePath("../../tools/fuzz/run_fuzz.sh");
  EXPECT_EQ(std::system((script + " " + seconds + " >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
}  // namespace tess
