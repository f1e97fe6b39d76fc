/*
 * Checks how LoadConfig and SaveConfig carry settings between the game state and cfig.klv, which
 * holds a line of settings parted by bars and a line of ten player names. A load falls back in two
 * ways: a file of the wrong shape, or one that cannot be read, is given up whole, while a bad
 * field costs just that setting, and either way one message box tells the player. A save fills
 * what is still empty, so its output can be loaded again. Tests write the file, script the answer
 * to an expected box and then call LoadConfig, in that order. Where cases must not affect one
 * another, each builds its own platform and game state on the fixture's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/settings.h"
#include "tests/support/error_log.h"
#include "text/strings.h"

namespace tess::settings_test {
namespace {

using platform::headless::HeadlessPlatform;
using platform::headless::TempFolder;

// Serves as the caption of the message boxes and is repeated inside the missing-files text.
const char* const kTitle = "Tessarine: The Stock Trading Simulation";

struct Settings : ::testing::Test {
  Settings() {
    errors.Watch(*g);
    // LoadConfig looks for required files first. Without lawsuit and MSCNEWS.DAT, for instance, it
    // sets NoGame to "Y" and leaves cfig.klv unread, so no settings test could work.
    for (const char* name : {"lawsuit", "SCORES.KLV", "ZEP101.DAT", "MSCNEWS.DAT"})
      dir.Write(name);
    g->PathSpec = dir.path();
    g->ProgTitle = kTitle;
    g->ExeName = "ORVO.EXE";
  }
  // The raw bytes, line ends included, for comparisons that must catch a changed separator or
  // blank.
  std::string File() { return hp.platform.files.ReadAll("cfig.klv"); }
  // Lines count from 1. A line that is not there throws instead of passing as empty text.
  std::string Line(int n) {
    const auto lines = hp.platform.files.ReadLines("cfig.klv");
    return lines.at(static_cast<std::size_t>(n - 1));
  }

  // The order of these members matters: the platform is built from the folder's path and the game
  // state from the platform, and destruction runs the other way round.
  TempFolder dir;
  HeadlessPlatform hp{dir.path()};
  testing::ErrorLog errors;  // outlives the game state that reports to it
  std::unique_ptr<GameState> g = MakeGameState(hp.platform);
};

// Exactly ten names, the number a load insists on, each short enough to be accepted.
const std::string kNames = "Ann|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|Jo";

// The settings of a program without a settings file.
void ExpectDefaults(const GameState& s) {
  EXPECT_EQ(s.TickerSpeed, 50);
  EXPECT_EQ(s.GameYears, 3);
  EXPECT_EQ(s.Difficulty, 2);
  EXPECT_EQ(s.StartMoney, 100000);
  EXPECT_EQ(s.GameStartMoney, 100000);
  EXPECT_EQ(s.ChartSize, 2);
  EXPECT_EQ(s.ExerciseSetting, 1);
  EXPECT_EQ(s.AutoAddSetting, 1);
  EXPECT_EQ(s.AutoSweepSetting, 1);
  EXPECT_EQ(s.AutoSaveSetting, 0);
  EXPECT_EQ(s.CurrencyCode, "USA");
  // NextCurrency stays empty although CurrencyCode is "USA"; a currency other than the dollar
  // fills both.
  EXPECT_EQ(s.NextCurrency, "");
  // 0 means that no players have been set up yet.
  EXPECT_EQ(s.NumPlayers, 0);
  // The load has not stopped the game, as it does when required files are missing.
  EXPECT_NE(s.NoGame, "Y");
}

// The save also completes the state: NumPlayers goes from 0 to 10, and the empty name slots
// receive the default names that are written. With an empty argument the currency comes from
// CurrencyCode.
TEST_F(Settings, WithoutFileTheDefaultsHoldAndTheFirstSaveWritesThem) {
  LoadConfig(*g);
  ExpectDefaults(*g);

  SaveConfig(*g, "");
  const std::string file = File();
  const std::string line1 = "USA| 50| 10| 100000| 3| 2| 0| 0| 0| 1| 2| 1| 1| 0| 0| 0";
  // The two extra characters are the carriage return and line feed that must follow the sixteenth
  // field directly.
  ASSERT_EQ(file.substr(0, line1.size() + 2), line1 + "\r\n");
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  const std::string line2 = Line(2);
  EXPECT_EQ(text::ParseCount(line2, "|"), 10);
  EXPECT_EQ(text::ParseField(line2, "|", 2), "Your name goes here");
  for (long i = 1; i <= 10; ++i) EXPECT_FALSE(text::ParseField(line2, "|", i).empty()) << i;
  EXPECT_EQ(g->NumPlayers, 10);
  EXPECT_EQ(g->SetupName(2), "Your name goes here");
}

// The values run in the order of the file's fields. All but the last differ from the standard
// ones, so a field left unread or taken from a neighbour with another value would show.
TEST_F(Settings, SixteenFieldsLoadIntoTheirCells) {
  dir.Write("cfig.klv", "EUR| 75| 4| 250000| 5| 3| 1| 1| 1| 0| 1| 0| 0| 1| 1| 0\r\n" + kNames + "\r\n");
  LoadConfig(*g);
  EXPECT_EQ(g->CurrencyCode, "EUR");
  EXPECT_EQ(g->NextCurrency, "EUR");
  EXPECT_EQ(g->TickerSpeed, 75);
  EXPECT_EQ(g->NumPlayers, 4);
  EXPECT_EQ(g->StartMoney, 250000);
  EXPECT_EQ(g->GameYears, 5);
  EXPECT_EQ(g->Difficulty, 3);
  EXPECT_EQ(g->SuppressPopupSetting, 1);
  EXPECT_EQ(g->SuppressEarnSetting, 1);
  EXPECT_EQ(g->AutoSaveSetting, 1);
  EXPECT_EQ(g->ExerciseSetting, 0);
  EXPECT_EQ(g->ChartSize, 1);
  EXPECT_EQ(g->AutoAddSetting, 0);
  EXPECT_EQ(g->AutoSweepSetting, 0);
  EXPECT_EQ(g->NewsSetting, 1);
  EXPECT_EQ(g->SuppressCashSetting, 1);
  EXPECT_EQ(g->SingleScreenPref, 0);
  EXPECT_EQ(g->SetupName(1), "Ann");
  EXPECT_EQ(g->SetupName(10), "Jo");
  // Read back unchanged.
  const std::string before = File();
  // The bytes must come back exactly, including the blank before each number, so a load and save
  // without changes leaves the file as it was.
  SaveConfig(*g, g->NextCurrency);
  EXPECT_EQ(File(), before);
}

// Fourteen is the smallest number of fields accepted. The file ends with the news setting, and the
// save adds the two later fields, here as 0 and 0.
TEST_F(Settings, OlderFourteenFieldFileLoadsAndIsWrittenBackWithSixteen) {
  // The old file has no field for this setting, so it is set here to make the fifteenth written
  // value known.
  g->SuppressCashSetting = 0;
  dir.Write("cfig.klv", "CAN| 20| 3| 50000| 2| 1| 1| 0| 1| 1| 2| 1| 0| 1\r\n" + kNames + "\r\n");
  LoadConfig(*g);
  EXPECT_EQ(g->CurrencyCode, "CAN");
  EXPECT_EQ(g->NewsSetting, 1);
  SaveConfig(*g, g->NextCurrency);
  EXPECT_EQ(Line(1), "CAN| 20| 3| 50000| 2| 1| 1| 0| 1| 1| 2| 1| 0| 1| 0| 0");
}

// A file of the wrong shape gives nothing of its own, but the settings of a
// program without the file, not zeros (a zero length is a thirty-year game),
// and the player is told so.
TEST_F(Settings, WrongShapesGiveTheDefaultsWithANotice) {
  // Sixteen sound fields, so that in each case the shape alone is at fault: too few or too many
  // fields, nine names, eleven names because of an extra bar, or a missing line.
  const std::string sixteen = "EUR| 75| 4| 250000| 5| 3| 1| 1| 1| 0| 1| 0| 0| 1| 1| 0";
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"13 fields", "EUR| 75| 4| 250000| 5| 3| 1| 1| 1| 0| 1| 0| 0\r\n" + kNames + "\r\n"},
      {"17 fields", sixteen + "| 1\r\n" + kNames + "\r\n"},
      {"9 names", sixteen + "\r\nAnn|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy\r\n"},
      {"a name with a bar", sixteen + "\r\n" + kNames + "|x\r\n"},
      {"one line", sixteen + "\r\n"},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    // A new platform and state for each case, because the boxes are counted and the defaults must
    // not be left over from the case before. The folder is shared, so the required files are still
    // in place.
    HeadlessPlatform each{dir.path()};
    auto fresh = MakeGameState(each.platform);
    fresh->PathSpec = dir.path();
    fresh->ProgTitle = kTitle;
    dir.Write("cfig.klv", c.file);
    // The answer is matched to a box by a piece of its text.
    each.ui.AnswerBox("settings file", platform::Answer::kOk);
    LoadConfig(*fresh);
    SCOPED_TRACE(c.what);
    ExpectDefaults(*fresh);
    // The names are dropped along with the settings, even where the second line was sound.
    EXPECT_EQ(fresh->SetupName(1), "");
    ASSERT_EQ(each.ui.Boxes().size(), 1u);
    const auto& box = each.ui.Boxes()[0].box;
    EXPECT_EQ(box.caption, kTitle);
    EXPECT_EQ(box.icon, platform::Icon::kExclamation);
    EXPECT_EQ(box.text,
              "The settings file cfig.klv is not in the form the game writes (a line of 14 to 16 "
              "settings, then a line of ten player names), so the game starts with its standard "
              "settings.");
    EXPECT_TRUE(each.ui.UnusedScript().empty());
  }
}

// The notice about fields the game cannot use, for the faults given.
std::string FieldNotice(const std::string& faults) {
  // Several faults are joined with "; " by the caller, and the sentence around them stays the
  // same.
  return "The settings file cfig.klv holds settings the game cannot use: " + faults +
         ". The game uses its standard settings for these instead, and writes them into the file "
         "when the settings are next saved.";
}

// Words in every number field: each setting takes its standard value, and
// one notice names them all.
TEST_F(Settings, WordsInTheNumberFieldsGiveTheDefaultsWithANotice) {
  hp.ui.AnswerBox("holds settings the game cannot use", platform::Answer::kOk);
  dir.Write("cfig.klv", "JAP|x|x|x|x|x|x|x|x|x|x|x|x|x|x|x\r\n" + kNames + "\r\n");
  LoadConfig(*g);
  EXPECT_EQ(g->TickerSpeed, 50);
  // No standard number of players is put in: the setting returns to 0, as if nothing had been set
  // up.
  EXPECT_EQ(g->NumPlayers, 0);
  EXPECT_EQ(g->StartMoney, 100000);
  EXPECT_EQ(g->GameYears, 3);
  EXPECT_EQ(g->Difficulty, 2);
  EXPECT_EQ(g->ChartSize, 2);
  EXPECT_EQ(g->ExerciseSetting, 1);
  EXPECT_EQ(g->AutoAddSetting, 1);
  EXPECT_EQ(g->AutoSweepSetting, 1);
  EXPECT_EQ(g->AutoSaveSetting, 0);
  // Sound parts of the same file are still used: the currency here and the names below.
  EXPECT_EQ(g->CurrencyCode, "JAP");
  EXPECT_EQ(g->SetupName(3), "Cy");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  const std::string& text = hp.ui.Boxes()[0].box.text;
  // The first 101 characters are the 63 of the fixed opening and 38 of the first fault, up to "is
  // not ", which shows that the list begins with field 2. The search below looks for field 16
  // directly before the closing sentence, which shows that the list ends there.
  EXPECT_EQ(text.substr(0, 101),
            FieldNotice("the ticker speed (field 2, \"x\" is not a number); the number of players "
                        "(field 3,")
                .substr(0, 101));
  EXPECT_NE(text.find("; the edition setting (field 16, \"x\" is not a number). The game uses"),
            std::string::npos)
      << text;
  // The save replaces the damaged numbers with standard ones, and the players become 10 as in a
  // first save.
  SaveConfig(*g, g->NextCurrency);
  EXPECT_EQ(Line(1), "JAP| 50| 10| 100000| 3| 2| 0| 0| 0| 1| 2| 1| 1| 0| 0| 0");
}

// One field the game cannot use at a time: that setting takes its standard
// value with a notice naming the field; the others are read from the file.
TEST_F(Settings, FieldsOutOfRangeOrNoNumberGiveTheirDefaultWithANotice) {
  using Cell = int32_t GameState::*;
  // The cell is a pointer to a member, so one table can check different settings. The notice
  // quotes a field without its leading blank. "2000000000" still fits 32 bits and is called out of
  // range, while "99999999999" does not fit and is "too large". For the players 0 is accepted but
  // 1 is not. "5E+5" is read as 500000, and "1x" is refused because the whole field must be a
  // number.
  const struct {
    int field;
    std::string text;
    Cell cell;
    int32_t value;
    std::string fault;
  } cases[] = {
      {3, " -3", &GameState::NumPlayers, 0, "the number of players (field 3, \"-3\" is neither 0 nor between 2 and 10)"},
      {3, " 99", &GameState::NumPlayers, 0, "the number of players (field 3, \"99\" is neither 0 nor between 2 and 10)"},
      {3, " 1", &GameState::NumPlayers, 0, "the number of players (field 3, \"1\" is neither 0 nor between 2 and 10)"},
      {3, " 2", &GameState::NumPlayers, 2, ""},
      {3, " 0", &GameState::NumPlayers, 0, ""},  // no set-up yet
      {3, " four", &GameState::NumPlayers, 0, "the number of players (field 3, \"four\" is not a number)"},
      {5, "-5", &GameState::GameYears, 3, "the game length (field 5, \"-5\" is not between 0 and 30)"},
      {5, " 99999", &GameState::GameYears, 3, "the game length (field 5, \"99999\" is not between 0 and 30)"},
      {6, " 9", &GameState::Difficulty, 2, "the difficulty (field 6, \"9\" is not between 0 and 3)"},
      {11, " 99", &GameState::ChartSize, 2, "the chart size (field 11, \"99\" is not between 0 and 2)"},
      {4, "-5", &GameState::StartMoney, 100000, "the starting money (field 4, \"-5\" is not between 0 and 1000000000)"},
      {4, " 2000000000", &GameState::StartMoney, 100000, "the starting money (field 4, \"2000000000\" is not between 0 and 1000000000)"},
      {4, " 99999999999", &GameState::StartMoney, 100000, "the starting money (field 4, \"99999999999\" is too large)"},
      {4, " 5E+5", &GameState::StartMoney, 500000, ""},
      {2, " 1E+300", &GameState::TickerSpeed, 50, "the ticker speed (field 2, \"1E+300\" is too large)"},
      {2, "NaN", &GameState::TickerSpeed, 50, "the ticker speed (field 2, \"NaN\" is not a number)"},
      {9, " 2", &GameState::AutoSaveSetting, 0, "the auto-save setting (field 9, \"2\" is not between 0 and 1)"},
      {10, "", &GameState::ExerciseSetting, 1, "the option-exercise setting (field 10, \"\" is not a number)"},
      {16, " 3.6", &GameState::SingleScreenPref, 0, "the edition setting (field 16, \"3.6\" is not between 0 and 1)"},
      {16, " 1x", &GameState::SingleScreenPref, 0, "the edition setting (field 16, \"1x\" is not a number)"},
      {6, " 0", &GameState::Difficulty, 0, ""},  // no setting yet: the next save writes 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + ":" + c.text);
    // A sound line in which one field is replaced for each case; its other values prove that the
    // rest is still read.
    std::vector<std::string> fields = {"EUR", " 75", " 4", " 250000", " 5", " 3", " 1", " 1",
                                       " 1",  " 0",  " 1", " 0",      " 0", " 1", " 1", " 0"};
    // Fields count from 1 in the notices, the vector from 0.
    fields.at(static_cast<std::size_t>(c.field - 1)) = c.text;
    std::string line1;
    // The bar is left out while line1 is empty. Field 1 is "EUR" in every case, so that happens
    // just before the first field.
    for (const auto& f : fields) line1 += (line1.empty() ? "" : "|") + f;
    HeadlessPlatform each{dir.path()};
    auto fresh = MakeGameState(each.platform);
    fresh->PathSpec = dir.path();
    fresh->ProgTitle = kTitle;
    dir.Write("cfig.klv", line1 + "\r\n" + kNames + "\r\n");
    // A box is scripted only where a fault is expected; the sound rows check further down that
    // none appeared.
    if (!c.fault.empty()) each.ui.AnswerBox("cannot use", platform::Answer::kOk);
    LoadConfig(*fresh);
    EXPECT_EQ((*fresh).*c.cell, c.value);
    // The fields around it are the file's.
    EXPECT_EQ(fresh->NumPlayers, c.field == 3 ? c.value : 4);
    // When the chart size is itself the damaged field, its own expected value applies instead of
    // the file's 1.
    EXPECT_EQ(fresh->ChartSize, c.field == 11 ? c.value : 1);
    EXPECT_EQ(fresh->SuppressCashSetting, 1);
    EXPECT_EQ(fresh->SetupName(10), "Jo");
    EXPECT_EQ(fresh->CurrencyCode, "EUR");
    if (c.fault.empty()) {
      EXPECT_TRUE(each.ui.Boxes().empty());
      continue;
    }
    ASSERT_EQ(each.ui.Boxes().size(), 1u);
    EXPECT_EQ(each.ui.Boxes()[0].box.text, FieldNotice(c.fault));
    EXPECT_EQ(each.ui.Boxes()[0].box.caption, kTitle);
    EXPECT_TRUE(each.ui.UnusedScript().empty());
  }
}

// The ticker sleeps (100 - speed) x 2 ms a step: a speed from the file is
// kept where that pause is one the ticker can take.
TEST_F(Settings, TickerSpeedFromTheFileIsKeptWithinOneToAHundred) {
  // Whole numbers outside the range are moved to the nearer end, so 101 becomes 100 (a pause of 0
  // ms) and -1000000 becomes 1 (198 ms). 0 and "NaN" take the standard 50 instead, and 37.5 is
  // rounded to 38.
  const struct {
    std::string field;
    int32_t speed;
  } cases[] = {
      {" 1", 1},           {" 100", 100},         {" 0", 50},
      {"-1000000", 1},     {" 2147483647", 100},  {"-2147483647", 1},
      {"-2147483648", 1},  {" 101", 100},         {"NaN", 50},
      {" 37.5", 38},
  };
  hp.ui.AcceptAllBoxes();  // the notice about "NaN"
  for (const auto& c : cases) {
    dir.Write("cfig.klv",
              "USA|" + c.field + "| 4| 100000| 3| 2| 0| 0| 0| 1| 2| 1| 1| 0| 0| 0\r\n" + kNames + "\r\n");
    // The state is shared by all rows. No row expects 0, so a load that left the speed untouched
    // could not pass on the value of the row before.
    g->TickerSpeed = 0;
    LoadConfig(*g);
    EXPECT_EQ(g->TickerSpeed, c.speed) << c.field;
  }
}

// Numbers no setting can hold take the standard values, and the notice
// names the file and every setting that was damaged; the other settings are
// read.
TEST_F(Settings, NumbersTooLargeForASettingGiveTheDefaultsWithANoticeNamingTheFile) {
  // Matching on the file name makes sure that the box the player sees mentions it.
  hp.ui.AnswerBox("cfig.klv", platform::Answer::kOk);
  dir.Write("cfig.klv",
            "USA| 1E+300| 4| 99999999999| 5| 2| 0| 0| 0| 1| 2| 1| 1| 0| 0| 0\r\n" + kNames + "\r\n");
  LoadConfig(*g);
  EXPECT_EQ(g->TickerSpeed, 50);
  EXPECT_EQ(g->StartMoney, 100000);
  EXPECT_EQ(g->NumPlayers, 4);
  EXPECT_EQ(g->GameYears, 5);
  EXPECT_EQ(g->SetupName(10), "Jo");
  // A number too large to convert is dealt with during the load and does not surface as a program
  // error.
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  // Both faults share one box, in the order of their fields.
  EXPECT_EQ(hp.ui.Boxes()[0].box.text,
            FieldNotice("the ticker speed (field 2, \"1E+300\" is too large); the starting money "
                        "(field 4, \"99999999999\" is too large)"));
}

// The file cannot be read at all: the standard settings, as without it, and
// the player is told; nothing goes to the error reporter.
TEST_F(Settings, AnUnreadableFileGivesTheDefaultsWithANotice) {
  // A folder under the file's name exists but cannot be read as a file, which differs from the
  // file being absent: that case gives the defaults without a notice.
  std::filesystem::create_directory(dir.path() + "cfig.klv");
  hp.ui.AnswerBox("cfig.klv", platform::Answer::kOk);
  LoadConfig(*g);
  ExpectDefaults(*g);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text,
            "The settings file cfig.klv cannot be read, so the game starts with its standard "
            "settings.");
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, kTitle);
}

// The currency code and the player names are read as the game writes them:
// a code of the currency table, names no longer than the set-up dialog
// takes. Anything else gives that field its standard value and a
// notice naming it; the rest of the file is read.
TEST_F(Settings, DamagedCurrencyCodesAndNamesGiveTheirDefaultsWithANotice) {
  // Starts with a bar, so the currency code of each case can be put directly in front.
  const std::string numbers = "| 75| 4| 250000| 5| 3| 1| 1| 1| 0| 1| 0| 0| 1| 1| 0";
  // These three bytes appear in the notice as three question marks, as does the NUL byte as one.
  const std::string bom = "\xEF\xBB\xBF";
  // Far over the limit, to show that the notice quotes just the first 24 characters of a long
  // value.
  const std::string long_name(5000, 'N');
  // A code must match the table exactly, so "eur" is refused and "UK" is accepted. Names may have
  // up to 20 characters: 20 J's are kept, 21 are refused and still quoted in full, being under the
  // 24 that a notice shows. The NUL case passes its length of 3, because the literal would
  // otherwise end at the NUL.
  const struct {
    const char* what;
    std::string code, names;
    std::string currency;  // CurrencyCode after the load
    int slot;              // the name slot left empty, 0 for none
    std::string fault;
  } cases[] = {
      {"a NUL byte", std::string("US\0", 3), kNames, "USA", 0,
       "the currency code (field 1, \"US?\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"a byte-order mark", bom + "EUR", kNames, "USA", 0,
       "the currency code (field 1, \"???EUR\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"300 characters", std::string(300, 'E'), kNames, "USA", 0,
       "the currency code (field 1, \"" + std::string(24, 'E') +
           "\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"nothing", "", kNames, "USA", 0,
       "the currency code (field 1, \"\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"small letters", "eur", kNames, "USA", 0,
       "the currency code (field 1, \"eur\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"two letters", "UK", kNames, "UK", 0, ""},
      {"the table's last code", "ICE", kNames, "ICE", 0, ""},
      {"a code the table lacks", "XYZ", kNames, "USA", 0,
       "the currency code (field 1, \"XYZ\" is not a currency the game knows, so the U.S. dollar stands in)"},
      {"a 5,000-character name", "EUR", "Ann|Bob|" + long_name + "|Di|Ed|Flo|Gus|Hal|Ivy|Jo",
       "EUR", 3,
       "the name of player 3 (line 2, \"" + std::string(24, 'N') +
           "\" is longer than 20 characters)"},
      {"a name of 21 characters", "EUR", "Ann|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|" + std::string(21, 'J'),
       "EUR", 10,
       "the name of player 10 (line 2, \"" + std::string(21, 'J') +
           "\" is longer than 20 characters)"},
      {"a name of 20 characters", "EUR", "Ann|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|" + std::string(20, 'J'),
       "EUR", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessPlatform each{dir.path()};
    auto fresh = MakeGameState(each.platform);
    fresh->PathSpec = dir.path();
    fresh->ProgTitle = kTitle;
    dir.Write("cfig.klv", c.code + numbers + "\r\n" + c.names + "\r\n");
    if (!c.fault.empty()) each.ui.AnswerBox("cannot use", platform::Answer::kOk);
    LoadConfig(*fresh);
    EXPECT_EQ(fresh->CurrencyCode, c.currency);
    // A currency that was replaced leaves NextCurrency empty, so the save further down receives an
    // empty argument and falls back on CurrencyCode.
    EXPECT_EQ(fresh->NextCurrency, c.currency == "USA" ? "" : c.currency);
    // The other fields are the file's.
    EXPECT_EQ(fresh->TickerSpeed, 75);
    EXPECT_EQ(fresh->GameYears, 5);
    EXPECT_EQ(fresh->SetupName(1), "Ann");
    if (c.slot != 0) {
      // The load leaves a refused name empty; a default name is put in by the next save.
      EXPECT_EQ(fresh->SetupName(c.slot), "");
    }
    // Sound rows end here, so the save below is tried for the damaged ones.
    if (c.fault.empty()) {
      EXPECT_TRUE(each.ui.Boxes().empty());
      continue;
    }
    ASSERT_EQ(each.ui.Boxes().size(), 1u);
    EXPECT_EQ(each.ui.Boxes()[0].box.text, FieldNotice(c.fault));
    EXPECT_TRUE(each.ui.UnusedScript().empty());
    // The next save writes sound values in their place.
    SaveConfig(*fresh, fresh->NextCurrency);
    const auto lines = each.platform.files.ReadLines("cfig.klv");
    EXPECT_EQ(text::ParseField(lines.at(0), "|", 1), c.currency);
    if (c.slot != 0) {
      // The default depends on the slot, so slots 3 and 10 are compared with their own names.
      EXPECT_EQ(text::ParseField(lines.at(1), "|", c.slot), DefaultSetupName(c.slot));
    }
  }
}

// The written code is the first of these that is not empty: the argument, CurrencyCode,
// NextCurrency, then "USA". CurrencyCode is changed only in the last case: the third row writes
// "EUR" and leaves it empty, the fourth sets it to "USA".
TEST_F(Settings, CurrencyOfTheSave) {
  const struct {
    std::string argument, code, next, written, code_after;
  } cases[] = {
      {"GBR", "USA", "EUR", "GBR", "USA"},
      {"", "USA", "EUR", "USA", "USA"},
      {"", "", "EUR", "EUR", ""},
      {"", "", "", "USA", "USA"},
  };
  for (const auto& c : cases) {
    // Both cells are set anew for each row, because a save can change CurrencyCode.
    g->CurrencyCode = c.code;
    g->NextCurrency = c.next;
    SaveConfig(*g, c.argument);
    EXPECT_EQ(text::ParseField(Line(1), "|", 1), c.written) << c.argument << "/" << c.code;
    EXPECT_EQ(g->CurrencyCode, c.code_after);
  }
}

// Slots 1 and 5 are filled and the others empty, so the test shows that names stay in their own
// slots and defaults go just into the gaps.
TEST_F(Settings, EmptyNameSlotsAreFilledAndKept) {
  g->SetupName(1) = "Ann";
  g->SetupName(5) = "Ed";
  SaveConfig(*g, "USA");
  const std::string line2 = Line(2);
  EXPECT_EQ(text::ParseField(line2, "|", 1), "Ann");
  EXPECT_EQ(text::ParseField(line2, "|", 2), "Your name goes here");
  EXPECT_EQ(text::ParseField(line2, "|", 5), "Ed");
  // The defaults are stored in the state as well as in the file, so the two agree after a save.
  for (long i = 1; i <= 10; ++i) EXPECT_EQ(g->SetupName(i), text::ParseField(line2, "|", i));
  // Every default is a name of its own.
  for (long i = 1; i <= 10; ++i)
    for (long j = i + 1; j <= 10; ++j) EXPECT_NE(g->SetupName(i), g->SetupName(j));
}

TEST_F(Settings, MissingRequiredFilesAreListedInOrderAndStopTheGame) {
  hp.platform.files.Delete("lawsuit");
  hp.platform.files.Delete("MSCNEWS.DAT");
  hp.ui.AcceptAllBoxes();
  // A sound file with another currency: if it were read, CurrencyCode would be "EUR". It ends up
  // empty, so neither the file nor the standard settings were applied.
  dir.Write("cfig.klv", "EUR| 75| 4| 250000| 5| 3| 1| 1| 1| 0| 1| 0| 0| 1| 1| 0\r\n" + kNames + "\r\n");
  LoadConfig(*g);
  // This is how the rest of the program learns that the load has given up.
  EXPECT_EQ(g->NoGame, "Y");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);  // ZEP101.DAT is there: no short box
  const auto& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.caption, kTitle);
  EXPECT_EQ(box.icon, platform::Icon::kStop);
  // The missing files are named at the end, each followed by two blanks, and the paragraphs are
  // parted by bare carriage returns.
  EXPECT_EQ(box.text,
            std::string("Unable to proceed, as we do not detect certain ") + kTitle +
                " files in the same directory as ORVO.EXE ....\r\rExiting the program now. Make "
                "sure that all the " + kTitle +
                " data and program files are in the same directory as the ORVO.EXE program "
                "file before restarting the program.\r\rThe missing file(s): ZUVIZIV.EXE  "
                "MSCNEWS.DAT  ");
  EXPECT_EQ(g->CurrencyCode, "");  // the settings file is not read
}

}  // namespace
}  // namespace tess::settings_test
