// Spoiled saved games opened through the File menu: each is refused with a
// report and leaves the program as it was without a game, or loads.
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "bad_saved_game_fixture.h"

namespace tess::bad_saved_games_test {
namespace {

using testing::BadSavedGameTest;
using testing::kGameBefore;
using testing::WorkLines;

TEST_F(BadSavedGameTest, TheUnspoiledFileLoads) {
  auto s = Open(AsSlot(good));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s->GameLoaded, 1);
  EXPECT_EQ(s->GameNum, 1);
  EXPECT_EQ(s->NumPlayers, 3);
}

TEST_F(BadSavedGameTest, SpoiledFilesAreRefusedOrLoadWithoutHarm) {
  const size_t middle = good.size() / 2;
  // The line of the futures ledger's count, the record of a holdings count
  // and of the first names of the headlines, found by their contents.
  const auto find = [&](const std::string& text) {
    const auto it = std::find(good.begin(), good.end(), text);
    EXPECT_NE(it, good.end()) << text;
    return static_cast<size_t>(it - good.begin());
  };
  const size_t futures = find("\"GOLD|1|5|12|2028|670000.00|1340.00\"") - 1;
  std::mt19937 rng(52);
  const auto random_bytes = [&](size_t n) {
    std::string b(n, '\0');
    for (auto& c : b) c = static_cast<char>(rng());
    return b;
  };
  const auto lines = [&](std::function<void(WorkLines&)> spoil) {
    return [&, spoil] {
      WorkLines l = good;
      spoil(l);
      return AsSlot(l);
    };
  };
  const auto set = [&](size_t at, const std::string& v) {
    return lines([at, v](WorkLines& l) { l[at] = v; });
  };
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i % 256);
  const std::string ten_mb(10 * 1024 * 1024, 'M');

  const auto cut = [&](size_t bytes) {
    return [&, bytes] {
      const std::string whole = AsSlot(good);
      return whole.substr(0, whole.size() - bytes);
    };
  };
  const struct {
    std::string name;
    std::function<std::string()> slot;
    bool loads;
    int error;  // the read error reported; 0: refused before it is read, or loaded
    const char* routine = "ReadAll";  // that reports it
  } cases[] = {
      {"empty file", [] { return std::string(); }, false, 13, "MailGame"},
      {"version line alone", [] { return std::string("@EC4.11\r\n"); }, false, 62},
      {"cut in the header", lines([](WorkLines& l) { l.resize(50); }), false, 62},
      {"cut in the middle", lines([&](WorkLines& l) { l.resize(middle); }), false, 62},
      {"last line missing", lines([](WorkLines& l) { l.pop_back(); }), false, 62},
      {"last line cut in half",
       lines([](WorkLines& l) { l.back().resize(l.back().size() / 2); }), false, 62},
      // The last line "0,0,3100,0,17" cut to "0,0,3100,0,1", to the line
      // without its line end (the reader finds the game ends there), and
      // without its LF.
      {"last field cut by a byte", cut(3), false, 62},
      {"last line end missing", cut(2), false, 62},
      {"last line feed missing", cut(1), false, 62, "MailGame"},
      {"random bytes", [&] { return random_bytes(AsSlot(good).size()); }, false, 13, "MailGame"},
      {"random bytes after the version",
       [&] { return "@EC4.11\r\n" + random_bytes(60000); }, false, 0},
      {"binary", [&] { return "@EC4.11\r\n" + binary; }, false, 0},
      {"slot of an old version", [&] { return AsSlot(good, "@EC0.5"); }, false, 0},
      {"record file of an old version", set(Record(7), "\"0.9\""), false, 0},
      {"no version line", [&] { return AsSlot(good).substr(9); }, false, 13, "MailGame"},
      {"header missing", lines([](WorkLines& l) { l.erase(l.begin(), l.begin() + 110); }), false, 13},
      // The records that move up put a share count into a lending bank's
      // cell, which holds no more than a bank's number.
      {"100 records gone from the middle",
       lines([&](WorkLines& l) { l.erase(l.begin() + middle, l.begin() + middle + 100); }), false, 9},
      {"a record twice", lines([&](WorkLines& l) { l.insert(l.begin() + middle, l[middle]); }),
       false, 13},
      {"an early record twice", lines([](WorkLines& l) { l.insert(l.begin() + 200, l[200]); }),
       false, 13},
      {"huge whole number", set(Record(23), "1E+300"), false, 6},
      {"huge single", set(Record(27), "1E+300"), false, 6},
      {"negative counter", set(Record(23), "-5"), false, 9},
      {"NaN", set(Record(15), "NaN"), false, 13},
      {"inf", set(Record(15), "inf"), false, 13},
      {"extra field", set(Record(1), "0,0"), false, 13},
      {"missing field",
       lines([](WorkLines& l) { l[110] = l[110].substr(0, l[110].rfind(',')); }), false, 13},
      {"unterminated quote", set(Record(9), "\"SELLS UNIT"), false, 13},
      {"text where a number is due", set(Record(23), "\"11\""), false, 13},
      {"counter far beyond the pass", set(Record(23), "99999"), false, 9},
      {"player count beyond ten", set(Record(69), "11"), false, 9},
      {"player beyond the players", set(Record(67), "4"), false, 9},
      {"ledger count beyond its table", set(futures, "\"1001\""), false, 9},
      {"records after the end", lines([](WorkLines& l) { l.push_back("0"); }), false, 13},
      {"a 10 MB text", set(Record(9), "\"" + ten_mb + "\""), false, 9},
      {"blank lines after the end", lines([](WorkLines& l) { l.insert(l.end(), 3, ""); }), true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Open(c.slot());
    if (c.loads) {
      EXPECT_EQ(s->GameLoaded, 1);
      EXPECT_EQ(s->GameNum, 1);
      EXPECT_TRUE(errors.empty());
    } else {
      ExpectNoGame(*s);
      if (c.error != 0) errors.Expect(c.routine, c.error);
    }
  }
}

// A damaged file opened while a game is in memory leaves that game whole:
// still loaded, with its slot, players, counter and year, and every table
// as it was.
TEST_F(BadSavedGameTest, AFailedLoadOverALoadedGameLeavesThatGameWhole) {
  auto s = Open(AsSlot(good));
  ASSERT_EQ(s->GameLoaded, 1);
  const std::string before = Written(*s);
  const int32_t players = s->NumPlayers, counter = s->COCNT, year = s->Year;
  const auto set = [&](size_t at, const std::string& v) {
    WorkLines l = good;
    l[at] = v;
    return AsSlot(l);
  };
  const std::string whole = AsSlot(good);
  const struct {
    std::string name, slot;
    int error;  // the read error reported; 0: refused before it is read
    const char* routine = "ReadAll";  // that reports it
  } cases[] = {
      {"cut in the middle", AsSlot(WorkLines(good.begin(), good.begin() + good.size() / 2)), kErrPastEnd},
      {"last field cut by a byte", whole.substr(0, whole.size() - 3), kErrPastEnd},
      {"record file of an old version", set(Record(7), "\"0.9\""), 0},
      {"player count beyond ten", set(Record(69), "11"), kErrOutOfRange},
      {"huge whole number", set(Record(23), "1E+300"), kErrOverflow},
      {"records after the end", [&] {
         WorkLines l = good;
         l.push_back("0");
         return AsSlot(l);
       }(), kErrTypeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOver(*s, c.slot);
    if (c.error != 0) errors.Expect(c.routine, c.error);
    EXPECT_EQ(s->GameLoaded, 1);
    EXPECT_EQ(s->GameNum, 1);
    EXPECT_EQ(s->NoGame, "N");  // the main loop builds the window again
    EXPECT_EQ(s->NumPlayers, players);
    EXPECT_EQ(s->COCNT, counter);
    EXPECT_EQ(s->Year, year);
    EXPECT_TRUE(Written(*s) == before);
    EXPECT_FALSE(g.files().Exists(kWorkFile));
  }
}

// The notice of a damaged saved game names the slot the player chose, not
// the work file it was read through, and says what is wrong.
TEST_F(BadSavedGameTest, TheNoticeNamesTheSlotAndWhatIsWrong) {
  auto s = Open(AsSlot(WorkLines(good.begin(), good.begin() + 50)));
  ExpectNoGame(*s);
  errors.Expect("ReadAll", kErrPastEnd);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "ReadAll");
  EXPECT_EQ(errors[0].number, kErrPastEnd);
  EXPECT_EQ(errors[0].diagnostic, "the saved game GAME01.DAT is damaged: it ends too early (the header)");
  for (const auto& e : errors) EXPECT_EQ(e.diagnostic.find(kWorkFile), std::string::npos);
}

// A save cut off anywhere is refused as cut short: after the CR of a line
// end before it is read; anywhere else by its reader, which misses the
// records after the cut, or finds that the game ends in a last line that
// has lost its line end, and maybe more. Every cut of the last lines is
// tried, and cuts spread over the rest of the file.
TEST_F(BadSavedGameTest, ASaveCutAnywhereIsRefused) {
  const std::string whole = AsSlot(good);
  constexpr size_t kLastBytes = 200;
  std::vector<size_t> cuts;
  for (size_t at = 997; at < whole.size() - kLastBytes; at += 997) cuts.push_back(at);
  for (size_t at = whole.size() - kLastBytes; at < whole.size(); ++at) cuts.push_back(at);
  for (const size_t at : cuts) {
    SCOPED_TRACE(at);
    auto s = Open(whole.substr(0, at));
    ExpectNoGame(*s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, kErrPastEnd);
    // A cut after the CR of a line end is seen at once; any other, by the
    // reader, which finds the game does not end there.
    EXPECT_EQ(errors[0].routine, whole[at - 1] == '\r' ? "MailGame" : "ReadAll");
    errors.Allow(errors[0].routine, kErrPastEnd);
  }
  auto s = Open(whole.substr(0, whole.size() - 3));
  ExpectNoGame(*s);
  errors.Expect("ReadAll", kErrPastEnd);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].diagnostic, "the saved game GAME01.DAT is damaged: it ends too early (in its last line)");
}

// A last-game file that holds no game number (empty, cut, binary, of
// another shape) is no last game: Open asks for the number as without one,
// loads the game and writes the file anew; over a running game, the player
// who then cancels keeps that game as it was. A file the program may not
// read is told with the error of its step first.
TEST_F(BadSavedGameTest, ALastGameFileWithoutAGameNumberIsNoLastGame) {
  const std::string slot = AsSlot(good);
  const std::string kPermissionBox = "Error # 70 in OpenFile_Select SUB  TestCode = LASTGAME1";
  const struct {
    std::string name, bytes;
    bool unreadable = false;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\r\n", 12)},
      {"cut before its line end", "1"},
      {"a number run into binary bytes", std::string("1\0\xff\r\n", 5)},
      {"a text", "\"1\"\r\n"},
      {"a fraction", "1.5\r\n"},
      {"a number too large for any", "1E+400\r\n"},
      {"a second record", "1\r\n1\r\n"},
      {"a number beyond the slots", "51\r\n"},
      {"not readable", "1\r\n", true},
  };
  const auto count = [&](const std::string& part) {
    const auto texts = hp.ui.BoxTexts();
    return std::count_if(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.find(part) != std::string::npos; });
  };
  // Runs File > Open with the last-game file holding the case's bytes,
  // answering the number asked for.
  const auto open = [&](GameState& s, const auto& c, const std::string& answer) {
    dir.Write(kLastGameFile, c.bytes);
    const auto inputs = hp.ui.Inputs().size();
    hp.ui.AnswerInput("Enter number of game", answer);
    errors.Check();
    namespace fs = std::filesystem;
    if (c.unreadable) {
      fs::permissions(dir.path(), fs::perms::all);
      fs::permissions(dir.path() + kLastGameFile, fs::perms::none);
    }
    // Root reads every file: the check is made as an ordinary user would.
    const bool as_user = c.unreadable && geteuid() == 0;
    if (as_user) setfsuid(65534);
    OpenFile_Select(s);
    if (as_user) setfsuid(0);
    if (fs::exists(dir.path() + kLastGameFile)) fs::permissions(dir.path() + kLastGameFile, fs::perms::owner_all);
    EXPECT_EQ(hp.ui.Inputs().size(), inputs + 1) << "the number is asked for";
    EXPECT_TRUE(errors.empty());
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("GAME01.DAT", slot);
    auto s = Fresh();
    GiveMainWindow(*s);
    s->GameNum = kGameBefore;
    hp.ui.AcceptAllBoxes();
    const auto boxes = count(kPermissionBox);
    open(*s, c, "1");
    EXPECT_EQ(count("continue the last game"), 0);
    EXPECT_EQ(count(kPermissionBox), boxes + (c.unreadable ? 1 : 0));
    ASSERT_EQ(s->GameLoaded, 1);
    EXPECT_EQ(s->GameNum, 1);
    EXPECT_EQ(g.files().ReadAll(kLastGameFile), "1\r\n");

    const std::string before = Written(*s);
    open(*s, c, "");
    EXPECT_EQ(count("continue the last game"), 0);
    EXPECT_EQ(s->GameLoaded, 1);
    EXPECT_EQ(s->GameNum, 1);
    EXPECT_EQ(g.files().ReadAll(kLastGameFile), c.bytes);
    EXPECT_TRUE(Written(*s) == before);
  }
}

// A saved game without a names table takes the names from the company-name
// file. One cut inside its last line, without its end mark, or with bytes
// of a binary file in a name is refused as it is read, in a program without
// a game and over a running game, which stays as it was.
TEST_F(BadSavedGameTest, ADamagedCompanyNameFileRefusesTheLoad) {
  const std::string slot = AsSlot(good);
  const std::string shipped = g.files().ReadAll("CORPNAME.DAT");
  const size_t last = shipped.rfind("1600|");
  ASSERT_NE(last, std::string::npos);
  std::string binary = shipped;
  binary.insert(binary.find(" |") - 2, "\x01\x02");
  const struct {
    std::string name, names;
    int error;
  } cases[] = {
      {"cut inside the last company's line", shipped.substr(0, last + 20), kErrPastEnd},
      {"binary bytes in a name", binary, kErrOutOfRange},
  };
  auto running = Open(slot);
  ASSERT_EQ(running->GameLoaded, 1);
  const std::string before = Written(*running);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("CORPNAME.DAT", c.names);
    auto s = Open(slot);
    ExpectNoGame(*s);
    errors.Expect("GetCorpNames ... exiting program", c.error);
    OpenOver(*running, slot);
    errors.Expect("GetCorpNames ... exiting program", c.error);
    errors.Check();
    EXPECT_EQ(running->GameLoaded, 1);
    EXPECT_EQ(running->NoGame, "N");
    EXPECT_TRUE(Written(*running) == before);
  }
  dir.Write("CORPNAME.DAT", shipped);
}

// An entity number in a holding slot out of its table is refused as it is
// read, with the read error path's report.
TEST_F(BadSavedGameTest, EntityNumbersOutOfTheirTablesAreReadErrors) {
  // Player 1 of the fixture holds 100 shares of company 300.
  const auto it = std::find(good.begin(), good.end(), "300,100");
  ASSERT_NE(it, good.end());
  const auto at = static_cast<size_t>(it - good.begin());
  for (const std::string holding : {"1601,100", "-3,100", "0,100"}) {
    SCOPED_TRACE(holding);
    WorkLines l = good;
    l[at] = holding;
    auto s = Open(AsSlot(l));
    if (holding == "0,100") {
      EXPECT_EQ(s->GameLoaded, 1);  // an empty slot names no entity
      continue;
    }
    ExpectNoGame(*s);
    errors.Expect("ReadAll", kErrOutOfRange);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].routine, "ReadAll");
    EXPECT_EQ(errors[0].number, kErrOutOfRange);
  }
}

// A slot the player may not read is reported and loads nothing.
TEST_F(BadSavedGameTest, ASlotThatCannotBeReadLeavesNoGame) {
  const std::string slot = AsSlot(good);
  dir.Write("GAME01.DAT", slot);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(dir.path() + "GAME01.DAT", std::filesystem::perms::none);
  // Root reads every file: the check is made as an ordinary user would.
  const bool root = geteuid() == 0;
  if (root) setfsuid(65534);
  auto s = Fresh();
  s->GameNum = kGameBefore;
  hp.ui.AcceptAllBoxes();
  hp.ui.AnswerInput("Enter number of game", "1");
  OpenFile_Select(*s);
  if (root) setfsuid(0);
  std::filesystem::permissions(dir.path() + "GAME01.DAT", std::filesystem::perms::owner_all);
  errors.Expect("MailGame", kErrPermission);
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(s->GameLoaded, 0);
  EXPECT_EQ(s->GameNum, kGameBefore);
  for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(s->ST(n), 0) << n;
  EXPECT_FALSE(g.files().Exists(kWorkFile));
}

}  // namespace
}  // namespace tess::bad_saved_games_test
