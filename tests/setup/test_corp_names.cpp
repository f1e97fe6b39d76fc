/*
 * Runs GetCorpNames on small CORPNAME.DAT files and checks what it puts into the country, symbol
 * and name tables of a GameState. A test writes its file into a temporary folder, calls the
 * reader, then looks at the tables, the error log, the message boxes and NoGame, which goes from
 * "N" to "Y" when the reading ends in a logged error. Tests that loop over several files keep one
 * GameState, so each round first empties the log and sets NoGame back to "N".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "shell/game_state.h"
#include "tests/support/error_log.h"

namespace tess::corp_names_test {
namespace {

using platform::headless::HeadlessPlatform;
using platform::headless::TempFolder;

struct CorpNames : ::testing::Test {
  CorpNames() {
    g.PathSpec = dir.path();
    g.ProgTitle = "Tessarine";
    g.NoGame = "N";
    errors.Watch(g);
  }
  void File(const std::vector<std::string>& lines) { hp.platform.files.WriteLines("CORPNAME.DAT", lines); }

  // The order of these members matters: they are built from top to bottom, hp needs the folder's
  // path, state needs hp.platform, and g refers to the game that state owns.
  TempFolder dir;
  HeadlessPlatform hp{dir.path()};
  std::unique_ptr<GameState> state = MakeGameState(hp.platform);
  GameState& g = *state;
  tess::testing::ErrorLog errors;
};

TEST_F(CorpNames, FieldsOfEachLine) {
  // Widths are free: "12|0|BNK|Bank of Tessa" has no leading zeros, padding or closing bar and
  // still gives company 12, country 0. Entity 1600 ends the reading, so the line for 200 after it
  // leaves that entry blank.
  File({"0131|05|ABC  |  ACME STEEL |", "12|0|BNK|Bank of Tessa", "1600|00|ZBASC|  BASIC SHARES |",
        "0200|07|LATE|  Read after 1600 |"});
  GetCorpNames(g);
  const struct {
    int32_t n, country;
    std::string sym, name;
  } expected[] = {{131, 5, "ABC", "ACME STEEL"},
                  {12, 0, "BNK", "Bank of Tessa"},
                  {1600, 0, "ZBASC", "BASIC SHARES"},
                  {200, 0, "", ""}};
  for (const auto& e : expected) {
    EXPECT_EQ(g.Country(e.n), e.country) << e.n;
    EXPECT_EQ(g.Sym(e.n), e.sym) << e.n;
    EXPECT_EQ(g.CorpName(e.n), e.name) << e.n;
  }
  EXPECT_EQ(g.NoGame, "N");
  EXPECT_TRUE(errors.empty());
}

TEST_F(CorpNames, StopsAtTheEndMark) {
  File({"0131|05|ABC  |  ACME STEEL |", "@END", "0132|05|DEF  |  Never Read |"});
  GetCorpNames(g);
  EXPECT_EQ(g.Sym(131), "ABC");
  EXPECT_EQ(g.Sym(132), "");
}

TEST_F(CorpNames, MissingFileIsToldAndTheTablesStay) {
  // An old symbol is planted first, so that a reader that cleared the tables before finding the
  // file missing would be noticed.
  g.Sym(131) = "OLD";
  hp.ui.AnswerBox("CORPNAME.DAT", platform::Answer::kOk);
  GetCorpNames(g);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  const auto& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.text, "Error: Can't find file CORPNAME.DAT at " + dir.path());
  EXPECT_EQ(box.caption, "Tessarine");
  EXPECT_EQ(box.icon, platform::Icon::kStop);
  EXPECT_EQ(g.Sym(131), "OLD");
  // A missing file is only told in a box; unlike a damaged one it does not end the game.
  EXPECT_EQ(g.NoGame, "N");
}

TEST_F(CorpNames, PlaceholderFileIsDeletedUnlessTheSystemIsXP) {
  // "@DUMMY" in the first line marks a placeholder. It is deleted and treated as a file not found,
  // and the company line behind it does not help.
  File({"@DUMMY", "0131|05|ABC  |  ACME STEEL |"});
  errors.Expect("GetCorpNames ... exiting program", kErrFileNotFound);
  GetCorpNames(g);
  EXPECT_FALSE(hp.platform.files.Exists("CORPNAME.DAT"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrFileNotFound);
  EXPECT_EQ(errors[0].routine, "GetCorpNames ... exiting program");
  EXPECT_EQ(errors[0].entity, 0);
  EXPECT_EQ(g.NoGame, "Y");

  g.NoGame = "N";
  errors.Check();
  g.OSWord = "XP";
  File({"0131|05|ABC  |  ACME STEEL @DUMMY|", "0132|05|DEF  |  Second |", "@END"});
  GetCorpNames(g);
  EXPECT_TRUE(hp.platform.files.Exists("CORPNAME.DAT"));
  EXPECT_EQ(g.Sym(132), "DEF");
  EXPECT_TRUE(errors.empty());
}

// A file that ends without "@END" and before entity 1600 has been cut off:
// what was read stays, and the run ends with the end-of-file error.
TEST_F(CorpNames, FileCutOffBeforeItsEndIsAnError) {
  // Three ways to end early: after 1599, one short of the last entity; after a line without its
  // closing bar; and with no line at all.
  const std::vector<std::vector<std::string>> files = {
      {"0131|05|ABC  |  ACME STEEL |", "1599|00|ZFND |  LAST FUND |"},
      {"0131|05|ABC  |  ACME STEEL |", "0132|05|DEF  |  Def Co"},
      {}};
  for (const auto& lines : files) {
    // Check also empties the log, which is why exactly one error can be expected in every round.
    errors.Check();
    errors.Expect("GetCorpNames ... exiting program", kErrPastEnd);
    g.NoGame = "N";
    File(lines);
    GetCorpNames(g);
    ASSERT_EQ(errors.size(), 1u) << lines.size();
    EXPECT_EQ(errors[0].number, kErrPastEnd);
    EXPECT_EQ(errors[0].routine, "GetCorpNames ... exiting program");
    EXPECT_EQ(errors[0].diagnostic,
              "the company-name file CORPNAME.DAT is damaged: it ends too early");
    EXPECT_EQ(errors[0].entity, 0);
    EXPECT_EQ(g.NoGame, "Y");
    // The empty file puts nothing into the tables; "ABC" would only be left over from an earlier
    // round.
    if (!lines.empty()) {
      EXPECT_EQ(g.Sym(131), "ABC");
    }
  }
}

// Every line the game writes ends with its line end. A file without "@END"
// ends with the line of the last company: cut inside that line, it would
// give that company a name cut short. A last line without its line end is
// whole only as the end mark.
TEST_F(CorpNames, AFileCutInsideItsLastLineEndsTooEarly) {
  // The first line is whole, so whatever goes wrong comes from the bytes added after it.
  const std::string head = "0131|05|ABC  |  ACME STEEL |\r\n";
  const struct {
    std::string bytes;
    std::string diagnostic;  // "": the file reads
  } cases[] = {
      {head + "1600|00|ZBASC|  BASIC MAT", "it ends too early (line 2: 1600|00|ZBASC|  BASIC MAT)"},
      {head + "1600|00|ZBASC|  BASIC MATERIALS |", "it ends too early (line 2: 1600|00|ZBASC|  BASIC MATERIALS |)"},
      {head + "0132|05|DEF  |  Def", "it ends too early (line 2: 0132|05|DEF  |  Def)"},
      {head + "1600|00|ZBASC|  BASIC MATERIALS |\r\n", ""},
      {head + "1600|00|ZBASC|  BASIC MATERIALS |\r", ""},
      {head + "1600|00|ZBASC|  BASIC MATERIALS |\r\n@EN", ""},  // read no further than 1600
      {head + "@END", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    errors.Check();
    g.NoGame = "N";
    // Cleared in each round, so that a name stored by one case cannot be taken for the result of
    // the next.
    g.CorpName(1600).clear();
    // The bytes are written as they stand, because WriteLines works in whole lines and could not
    // leave the last one open.
    dir.Write("CORPNAME.DAT", c.bytes);
    if (!c.diagnostic.empty()) errors.Expect("GetCorpNames ... exiting program", kErrPastEnd);
    GetCorpNames(g);
    EXPECT_EQ(g.Sym(131), "ABC");
    if (c.diagnostic.empty()) {
      EXPECT_EQ(g.NoGame, "N");
      EXPECT_TRUE(errors.empty());
      continue;
    }
    EXPECT_EQ(g.NoGame, "Y");
    // The cut line is dropped as a whole: even "BASIC MATERIALS |", complete up to its bar, is not
    // stored without a line end.
    EXPECT_EQ(g.CorpName(1600), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].diagnostic, "the company-name file CORPNAME.DAT is damaged: " + c.diagnostic);
  }
}

TEST_F(CorpNames, LineNamingNoEntityStopsTheReading) {
  // The two numbers lie just outside the entities 1 to 1600 on either side.
  for (const std::string bad : {"0000|05|ZERO |  Nobody |", "1601|05|PRIME|  Prime Rate |"}) {
    errors.Check();
    errors.Expect("GetCorpNames ... exiting program", kErrOutOfRange);
    g.NoGame = "N";
    g.Sym(132) = "";
    File({"0131|05|ABC  |  ACME STEEL |", bad, "0132|05|DEF  |  After |"});
    GetCorpNames(g);
    EXPECT_EQ(g.Sym(131), "ABC");
    EXPECT_EQ(g.Sym(132), "") << "nothing is read after the bad line";
    ASSERT_EQ(errors.size(), 1u) << bad;
    EXPECT_EQ(errors[0].number, kErrOutOfRange);
    EXPECT_EQ(errors[0].diagnostic,
              "the company-name file CORPNAME.DAT is damaged: a number in it is outside what "
              "the game allows (line 2: " + bad + ")");
    EXPECT_EQ(g.NoGame, "Y");
  }
}

// A company without a name, in a country the game does not have, listed a
// second time, or with a name or symbol longer than the game has room for
// stops the reading at its line: the lists and reports would show it blank,
// cut, or fail on it, in every game.
TEST_F(CorpNames, LineWithoutANameOrAKnownCountryStopsTheReading) {
  // The limits are tried one step beyond: country 54 after 53, and "DEFGHI" with six characters
  // where five fit. The line with the zero byte needs an explicit length, since a plain literal
  // would end at that byte, and "\x7f" is split from "F" because F would be read as another hex
  // digit.
  const struct {
    std::string bad, problem;
  } cases[] = {
      {"0132|05|DEF  |   |", "company 132 has no name"},
      {"0132|999|DEF  |  Def Corp |", "the country number 999 is not between 0 and 53"},
      {"0132|54|DEF  |  Def Corp |", "the country number 54 is not between 0 and 53"},
      {"0131|05|DEF  |  Def Corp |", "company 131 is listed twice"},
      {"0132|05|DEF  |  " + std::string(10000, 'D') + " |",
       "the name of company 132 is longer than 40 characters"},
      {"0132|05|" + std::string(40, 'S') + "|  Def Corp |",
       "the symbol of company 132 is longer than 5 characters"},
      {"0132|05|DEFGHI|  Def Corp |", "the symbol of company 132 is longer than 5 characters"},
      // Bytes of a binary file in a name or a symbol.
      {"0132|05|DEF  |  Def\x01\x02Corp |", "the name or symbol of company 132 holds a byte that is no text"},
      {std::string("0132|05|DEF  |  Def\0Corp |", 25), "the name or symbol of company 132 holds a byte that is no text"},
      {"0132|05|D\x7f""F  |  Def Corp |", "the name or symbol of company 132 holds a byte that is no text"},
      {"0132|05|DEF  |  Def\tCorp |", "the name or symbol of company 132 holds a byte that is no text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad.substr(0, 40));
    errors.Check();
    errors.Expect("GetCorpNames ... exiting program", kErrOutOfRange);
    g.NoGame = "N";
    File({"0131|53|ABC  |  ACME STEEL |", c.bad, "0133|05|GHI  |  After |", "@END"});
    GetCorpNames(g);
    EXPECT_EQ(g.Country(131), 53);
    // The bad line leaves no part behind, even where its symbol and country were good.
    EXPECT_EQ(g.Sym(132), "");
    EXPECT_EQ(g.Country(132), 0);
    EXPECT_EQ(g.Sym(133), "") << "nothing is read after the bad line";
    ASSERT_EQ(errors.size(), 1u);
    // The diagnostic quotes at most 80 bytes of the line: of the 10000 letters D, 64 follow the 16
    // characters before them.
    EXPECT_EQ(errors[0].diagnostic, "the company-name file CORPNAME.DAT is damaged: " + c.problem +
                                        " (line 2: " + c.bad.substr(0, 80) + ")");
    EXPECT_EQ(g.NoGame, "Y");
  }
}

}  // namespace
}  // namespace tess::corp_names_test
