#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>

#include "libs/fenwold/hiscore.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/score_record.h"

namespace tess::fenwold {
namespace {

using platform::Answer;

// A freshly loaded library over a program folder, with a clock on
// 5 April 2031.
struct Library {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessUi ui;
  platform::VirtualClock clock{{2031, 4, 5, 10, 0, 0, 0.0}};
  Session session;

  Library() {
    ui.AcceptAllBoxes();
    session.ui = &ui;
    session.clock = &clock;
  }
  void Stored(const std::string& name, const std::string& score) const {
    dir.Write("SCORES.KLV", testing::ScoreFileRecord(name, score));
  }
  std::string File() const { return platform::Files(dir.path()).ReadAll("SCORES.KLV"); }
  int32_t Offer(int64_t score, const std::string& name = "Ann") {
    return OfferScore(session, score, name, dir.path());
  }
  std::vector<std::string> Shown() const { return ui.BoxTexts(); }
};

TEST(HiScore, AQueryReturnsTheRecordAndShowsItOnlyAboveOneHundred) {
  const struct {
    const char* stored;
    int32_t result;
    const char* shown;
  } cases[] = {
      {" 0", 0, nullptr},  // the lowest score a record holds
      {" 50", 50, nullptr},
      {" 100", 100, nullptr},
      {" 101", 101, "Best score to date (in U.S. dollars) is $101, by Bob on 01-02-2030."},
      {" 123456", 123456, "Best score to date (in U.S. dollars) is $123,456, by Bob on 01-02-2030."},
      {" 99999999999", std::numeric_limits<int32_t>::max(),
       "Best score to date (in U.S. dollars) is $99,999,999,999, by Bob on 01-02-2030."},
  };
  for (const auto& c : cases) {
    Library lib;
    lib.Stored("Bob", c.stored);
    EXPECT_EQ(lib.Offer(-1), c.result) << c.stored;
    if (!c.shown) {
      EXPECT_TRUE(lib.Shown().empty()) << c.stored;
      continue;
    }
    ASSERT_EQ(lib.ui.Boxes().size(), 1u) << c.stored;
    EXPECT_EQ(lib.ui.Boxes()[0].box.text, c.shown);
    EXPECT_EQ(lib.ui.Boxes()[0].box.caption, "Record High Score");
    EXPECT_TRUE(lib.ui.Boxes()[0].box.system_modal);
  }
}

TEST(HiScore, AHigherScoreIsWrittenAsTheNewRecord) {
  Library lib;
  lib.Stored("Bob", " 5000");
  EXPECT_EQ(lib.Offer(123456), 2);
  const std::regex form(R"re("Ann \|  123456 \| 04-05-2031 \| [A-Z]{18} \|"\r\n)re");
  EXPECT_TRUE(std::regex_match(lib.File(), form)) << lib.File();
  EXPECT_TRUE(lib.Shown().empty());
  // The query still works in the same run and finds the new record.
  EXPECT_EQ(lib.Offer(-1), 123456);
  EXPECT_EQ(lib.Shown().back(), "Best score to date (in U.S. dollars) is $123,456, by Ann on 04-05-2031.");
}

TEST(HiScore, OnlyTheFirstRealScoreOfARunIsExamined) {
  Library lib;
  lib.Stored("Bob", " 5000");
  EXPECT_EQ(lib.Offer(5000), 1) << "equal is no record";
  EXPECT_EQ(lib.File(), testing::ScoreFileRecord("Bob", " 5000"));
  std::filesystem::remove(lib.dir.path() + "SCORES.KLV");
  EXPECT_EQ(lib.Offer(900000), 1);
  EXPECT_TRUE(lib.Shown().empty()) << "the file was not even looked for";

  Library fresh;
  fresh.Stored("Bob", " 5000");
  EXPECT_EQ(fresh.Offer(6000), 2);
  EXPECT_EQ(fresh.Offer(7000), 1);
  EXPECT_NE(fresh.File().find("  6000 |"), std::string::npos);
}

TEST(HiScore, AMissingFileIsReportedAndTheFirstScoreStillCounts) {
  Library lib;
  EXPECT_EQ(lib.Offer(-1), 1);
  EXPECT_EQ(lib.Offer(500000), 1);
  EXPECT_EQ(lib.Shown(), std::vector<std::string>(2, "Unable to find file SCORES.KLV at " + lib.dir.path()));
  lib.Stored("Bob", " 5000");
  EXPECT_EQ(lib.Offer(600000), 1) << "the failed first score used up the run's offer";
  EXPECT_EQ(lib.Shown().size(), 2u);
}

TEST(HiScore, AnEmptyFileIsReadPastItsEnd) {
  Library lib;
  lib.dir.Write("SCORES.KLV", "");
  EXPECT_EQ(lib.Offer(-1), 1);
  EXPECT_EQ(lib.Offer(500000), 1);
  EXPECT_EQ(lib.Shown(), std::vector<std::string>(2, "Error # 62 in FENWOLD.DLL"));
  EXPECT_EQ(lib.File(), "");
}

// A score file the library did not write in this form is told, with the
// error of what was found, and stays as it is: neither a query nor a real
// score, however high, replaces it unseen.
TEST(HiScore, ADamagedFileIsToldAndNotOverwritten) {
  const struct {
    const char* what;
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0|\x90\x90|\xff\r\n", 17), "Error # 13 in FENWOLD.DLL"},
      {"a NUL in the name", std::string("\"Bob\0 |  5000 | 01-02-2030 | ABC |\"\r\n", 37),
       "Error # 13 in FENWOLD.DLL"},
      {"1E+400", "\"Bob |  1E+400 | 01-02-2030 | ABCDEFGHIJKLMNOPQ |\"\r\n", "Error # 6 in FENWOLD.DLL"},
      {"-1E+400", "\"Bob | -1E+400 | 01-02-2030 | ABCDEFGHIJKLMNOPQ |\"\r\n", "Error # 6 in FENWOLD.DLL"},
      {"one field", "\"Bob\"\r\n", "Error # 13 in FENWOLD.DLL"},
      // A score below nothing, and records whose check code does not fit
      // the score: none of them the library wrote.
      {"a negative score", "\"Bob | -5000 | 01-02-2030 | ABCDEFGHIJKLMNOP |\"\r\n", "Error # 6 in FENWOLD.DLL"},
      // Just below nothing, with a code of the shape a score of two
      // characters takes.
      {"a score of -1", "\"Bob | -1 | 01-02-2030 | ABQWERTYUIOPAS |\"\r\n", "Error # 6 in FENWOLD.DLL"},
      {"a check code a letter short", "\"Bob |  5000 | 01-02-2030 | ABCDEFGHIJKLMNO |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a check code a letter long", "\"Bob |  5000 | 01-02-2030 | ABCDEFGHIJKLMNOPQ |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a check code with a digit", "\"Bob |  5000 | 01-02-2030 | ABCDEFGHIJKLMNO1 |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a check code in lower case", "\"Bob |  5000 | 01-02-2030 | abcdefghijklmnop |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"no check code", "\"Bob |  5000 | 01-02-2030 |\"\r\n", "Error # 13 in FENWOLD.DLL"},
      // Codes of the right shape whose letters do not carry the score's
      // digits: F, A, A, A (or P, K, K, K) would carry 5000.
      {"a check code of another score", "\"Bob |  5000 | 01-02-2030 | ABCDEFGHIJKLMNOP |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a check code wrong in the last digit", "\"Bob |  5000 | 01-02-2030 | FAABQWERTYUIOPAS |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a check code with a letter past T for a digit", "\"Bob |  5000 | 01-02-2030 | ZAAAQWERTYUIOPAS |\"\r\n",
       "Error # 13 in FENWOLD.DLL"},
      {"a higher score under the code of a lower one",
       "\"Bob |  99999999 | 01-02-2030 | BAAAAAAAQWERTYUIOPAS |\"\r\n", "Error # 13 in FENWOLD.DLL"},
      {"two fields", "\"Bob |  5000\"\r\n", "Error # 13 in FENWOLD.DLL"},
      {"a word for the score", "\"Bob | lots | 01-02-2030 | ABC |\"\r\n", "Error # 13 in FENWOLD.DLL"},
      {"NaN for the score", "\"Bob | NaN | 01-02-2030 | ABC |\"\r\n", "Error # 13 in FENWOLD.DLL"},
      {"a number run into a word", "\"Bob |  5000x | 01-02-2030 | ABC |\"\r\n", "Error # 13 in FENWOLD.DLL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Library lib;
    lib.dir.Write("SCORES.KLV", c.bytes);
    EXPECT_EQ(lib.Offer(-1), 1);
    EXPECT_EQ(lib.Offer(900000000), 1);
    EXPECT_EQ(lib.Shown(), std::vector<std::string>(2, c.shown));
    EXPECT_EQ(lib.File(), c.bytes);
  }
  // The record as the library writes it, a fraction rounded, still reads.
  Library lib;
  lib.Stored("Bob", " 5000.4");
  EXPECT_EQ(lib.Offer(-1), 5000);
  EXPECT_EQ(lib.Offer(5001), 2);
}

// Every record the library writes reads back, whichever of the two letters
// of each digit its code took; so does the record a program folder starts
// with, at 0, whose code carries no digits, and any real score replaces it.
TEST(HiScore, EveryRecordTheLibraryWritesReadsBack) {
  for (const int64_t score : {1LL, 7LL, 100001LL, 1234567890LL, 9876543210123LL}) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      Session writer;
      writer.letters.seed(seed);
      Library lib;
      lib.dir.Write("SCORES.KLV", "\"" + ScoreRecord(writer, score, "Ann", "04-05-2031") + "\"\r\n");
      const auto expected = static_cast<int32_t>(std::min<int64_t>(score, std::numeric_limits<int32_t>::max()));
      ASSERT_EQ(lib.Offer(-1), expected) << score << " " << lib.File();
    }
  }
  Library lib;
  std::filesystem::copy_file(std::string(TESS_SOURCE_DIR) + "/data/initial/SCORES.KLV", lib.dir.path() + "SCORES.KLV");
  EXPECT_EQ(lib.Offer(-1), 0);
  EXPECT_EQ(lib.Offer(1), 2);
  EXPECT_TRUE(lib.Shown().empty());
  EXPECT_EQ(lib.Offer(-1), 1);
}

// The new record replaces the file whole, through a file of its own that
// leaves nothing behind; a folder the library may not write to keeps the
// old record, and the player is told.
TEST(HiScore, TheRecordIsReplacedWholeOrNotAtAll) {
  Library lib;
  lib.Stored("Bob", " 5000");
  EXPECT_EQ(lib.Offer(6000), 2);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(lib.dir.path())) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"SCORES.KLV"});

  Library locked;
  locked.Stored("Bob", " 5000");
  namespace fs = std::filesystem;
  const auto read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(locked.dir.path(), read_only);
  // Root writes anywhere: the write is made as an ordinary user would.
  const bool root = geteuid() == 0;
  if (root) setfsuid(65534);
  const int32_t result = locked.Offer(6000);
  if (root) setfsuid(0);
  fs::permissions(locked.dir.path(), fs::perms::owner_all);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(locked.Shown(), std::vector<std::string>{"Error # 70 in FENWOLD.DLL"});
  EXPECT_EQ(locked.File(), testing::ScoreFileRecord("Bob", " 5000"));
}

TEST(HiScore, ANameCannotBreakTheRecord) {
  Library lib;
  lib.Stored("Bob", " 5000");
  EXPECT_EQ(lib.Offer(250000, "Al \"Ace\" | Co\r\nX"), 2);
  Library reader;
  reader.dir.Write("SCORES.KLV", lib.File());
  EXPECT_EQ(reader.Offer(-1), 250000);
  EXPECT_EQ(reader.Shown().back(),
            "Best score to date (in U.S. dollars) is $250,000, by Al 'Ace' / Co  X on 04-05-2031.");
}

TEST(HiScore, TheCheckCodeHasTwelveLettersMoreThanTheScoreHasDigits) {
  Session s;
  for (const int64_t score : {7LL, 100001LL, 9876543210123LL}) {
    const std::string record = ScoreRecord(s, score, "Ann", "04-05-2031");
    const std::string code = record.substr(record.rfind(" | ") + 3, record.size() - record.rfind(" | ") - 5);
    EXPECT_EQ(code.size(), std::to_string(score).size() + 12) << record;
    EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z]+"))) << record;
  }
}

}  // namespace
}  // namespace tess::fenwold
