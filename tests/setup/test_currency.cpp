#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/currency.h"
#include "setup_fixture.h"
#include "support/typed_answers.h"
#include "shell/main_ids.h"
#include "text/record.h"

namespace tess::currency_test {
namespace {

using platform::Answer;
using platform::Files;

class CurrencyTest : public testing::SetupTest {
 protected:
  // MenuText finds the item by kMenuCurrency, so it must exist before SetGameCurrency runs. Its
  // first text differs from the ones the tests expect, which shows that the call has replaced it.
  CurrencyTest() {
    // A main window with the Settings menu's currency line.
    g.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    const auto bar = hp.ui.NewMenu();
    const auto settings = hp.ui.NewMenu();
    hp.ui.AppendItem(settings, kMenuCurrency, "Reselect Currenc&y: (USA)");
    hp.ui.AppendPopup(bar, settings, "&Settings");
    hp.ui.AttachMenuBar(g.hForm1, bar);
  }
  std::string MenuText() { return hp.ui.MenuItem(g.hForm1, kMenuCurrency).text; }
  // The picker's stand-in writes `record` as the exchange file, or nothing.
  void Picker(const std::string& record) {
    hp.processes.Register("currency", [record](const std::vector<std::string>& args) {
      // The single argument has the form folder|code|name|, so the folder is what stands before
      // the first bar.
      const std::string folder = args.at(0).substr(0, args.at(0).find('|'));
      if (!record.empty()) Files(folder).WriteAll("TMPDAT.ZEP", record);
      return 0;
    });
  }
};

TEST_F(CurrencyTest, DollarGameAsksNothingAndPostsTheCurrencyLines) {
  g.CurrencyCode = "";
  SetGameCurrency(g);
  EXPECT_EQ(g.CurrencyCode, "USA");
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(g.CurrencySym, "$ ");
  EXPECT_EQ(g.CentralBank, "Federal Reserve");
  EXPECT_FLOAT_EQ(g.ExchRate, 1.0f);
  EXPECT_TRUE(Posted("Currency configured as:    U.S. Dollar ($)...."));
  EXPECT_TRUE(Posted("Amounts for corporations, except per-share amounts, are in $ millions."));
  EXPECT_TRUE(Posted("(Commodity prices per ounce, etc., are always quoted in U.S. dollars.)"));
  EXPECT_EQ(MenuText(), "&Currency (This game): The U.S. Dollar");
}

TEST_F(CurrencyTest, EuroGameAsksForTheRateUntilItFitsAndShowsTheNotice) {
  g.CurrencyCode = "EUR";
  hp.ui.AnswerBox("Change Currency Conversion Rate?", Answer::kYes);
  // 0.3 is under the lower limit of 0.5 and is refused; the 0 that follows keeps the default of
  // 0.93. That makes two inputs and two notices, the refusal and the currency's own.
  hp.ui.AnswerInput("exchange rate", "0.3");
  hp.ui.AnswerInput("exchange rate", "0");
  SetGameCurrency(g);
  EXPECT_FLOAT_EQ(g.ExchRate, 0.93f);
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "0.93");
  EXPECT_EQ(hp.ui.Inputs()[0].title, "Change Currency Conversion Rate");
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "Enter an exchange rate, as the number of European Common Currency (EURO) currency "
            "units per U.S. Dollar (value must be between 0.5 and 100).");
  const auto& box = hp.ui.Boxes().at(0).box;
  EXPECT_EQ(box.icon, platform::Icon::kQuestion);
  const std::string opening =
      "You have chosen the currency for this game to be the European Common Currency (EURO), "
      "with the default exchange rate of 0.93 Euros per U.S. dollar.\r\rSince that";
  // rfind with position 0 finds the opening only at the very start of the text, so this checks the
  // beginning and leaves the rest open.
  EXPECT_EQ(box.text.rfind(opening, 0), 0u) << box.text;

  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[0], "The rate must be a number from 0.5 to 100, or 0 to keep the rate of 0.93.");
  EXPECT_EQ(Notices()[1],
            "Starting cash amount converted from $100,000 U.S. dollars.\r\n\r\n"
            "Conversion rate of 0.93 Euros per U.S. dollar.... "
            "Amounts for corporations, except per-share amounts, are in millions Euros. \r\n\r\n"
            "(Commodity prices per ounce, etc., are always quoted in U.S. dollars.)");
  EXPECT_TRUE(Posted("Currency configured as:    European Common Currency (EURO)."));
  EXPECT_TRUE(Posted("Starting cash amount converted from $100,000 U.S. dollars."));
  EXPECT_EQ(MenuText(), "&Currency (This game): The Euro");
}

// A code the table lacks (a damaged settings file) plays the game in
// dollars, and says so, instead of in a currency without name or sign.
TEST_F(CurrencyTest, AnUnknownCodeFallsBackToTheDollarWithANotice) {
  g.CurrencyCode = "XYZ";
  // The code for the next game is spoiled as well, since the fallback has to replace both;
  // otherwise the unknown code would stay as the next choice.
  g.NextCurrency = "XYZ";
  SetGameCurrency(g);
  EXPECT_EQ(g.CurrencyCode, "USA");
  EXPECT_EQ(g.NextCurrency, "USA");
  EXPECT_EQ(g.CurrencySym, "$ ");
  EXPECT_FLOAT_EQ(g.ExchRate, 1.0f);
  EXPECT_TRUE(hp.ui.Boxes().empty());  // no exchange rate to change
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            "The currency code \"XYZ\" is not one the game knows, so this game is played in "
            "U.S. dollars.");
  EXPECT_TRUE(Posted("Currency configured as:    U.S. Dollar ($)...."));
  EXPECT_EQ(MenuText(), "&Currency (This game): The U.S. Dollar");
}

// A rate outside the band is told with the band and asked again; a comma
// is read only as it separates thousands.
TEST_F(CurrencyTest, RateAnswersOutsideTheLimitsAreToldAndAskedAgain) {
  // The limits themselves are allowed, and the upper one depends on the currency: 450 passes for
  // ARG, whose limit is 500, while 150 is refused for EUR, whose limit is 100. "1,5" is no number,
  // and "1,500" is read as 1500 and so is too high. An answer of 0 or an empty one keeps the
  // table's rate. The last column counts the refusals.
  const struct {
    std::string code;
    std::vector<std::string> answers;
    float rate;
    std::size_t told;
  } cases[] = {
      {"ARG", {"450"}, 450.0f, 0},
      {"ARG", {"500"}, 500.0f, 0},
      {"ARG", {"0.5"}, 0.5f, 0},
      {"ARG", {"501", "0.4", ""}, 350.0f, 2},
      {"ARG", {"1,5", "1.5"}, 1.5f, 1},
      {"ARG", {"1,500", "0"}, 350.0f, 1},
      {"EUR", {"150", "2.5"}, 2.5f, 1},
      {"EUR", {"101", "-3", "0"}, 0.93f, 2},
      {"EUR", {"-1", "abc", ""}, 0.93f, 2},  // text that is no number is asked again too
      {"NOR", {"100"}, 100.0f, 0},
  };
  for (const auto& c : cases) {
    // A new game for each case starts again from the table's rate, so no typed rate carries over.
    auto g2 = MakeGameState(hp.platform);
    g2->PathSpec = dir.path();
    g2->CurrencyCode = c.code;
    hp.ui.AnswerBox("Change Currency Conversion Rate?", Answer::kYes);
    for (const auto& a : c.answers) hp.ui.AnswerInput("exchange rate", a);
    const std::size_t notices = Notices().size();
    SetGameCurrency(*g2);
    EXPECT_FLOAT_EQ(g2->ExchRate, c.rate) << c.code << " " << c.answers[0];
    // No answer may be left over: that would mean the asking stopped before the last one was
    // typed.
    EXPECT_TRUE(hp.ui.UnusedScript().empty()) << c.code << " " << c.answers[0];
    // The told notices come before the currency's own.
    EXPECT_EQ(Notices().size() - notices, c.told + 1) << c.code << " " << c.answers[0];
    if (c.answers[0] == "501") {
      EXPECT_EQ(Notices()[notices], "The rate must be a number from 0.5 to 500, or 0 to keep the rate of 350.00.");
    }
  }
}

// An answer that is no number, or none a rate can be, is told with what
// the box takes and asked again; the rate typed next is the game's.
TEST_F(CurrencyTest, RateAnswersThatAreNoNumberAreToldAndAskedAgain) {
  // A row whose told text is empty has nothing to refuse. Its typed text is then left out and only
  // "2.5" is entered, which gives one input instead of two.
  for (const auto& row : testing::AnswerRows("2.5")) {
    SCOPED_TRACE(row.typed);
    auto g2 = MakeGameState(hp.platform);
    g2->PathSpec = dir.path();
    g2->CurrencyCode = "NZ";
    hp.ui.AnswerBox("Change Currency Conversion Rate?", Answer::kYes);
    if (*row.told) hp.ui.AnswerInput("exchange rate", row.typed);
    hp.ui.AnswerInput("exchange rate", "2.5");
    const std::size_t inputs = hp.ui.Inputs().size();
    const std::size_t notices = Notices().size();
    SetGameCurrency(*g2);
    EXPECT_FLOAT_EQ(g2->ExchRate, 2.5f);
    EXPECT_EQ(hp.ui.Inputs().size() - inputs, *row.told ? 2u : 1u);
    EXPECT_EQ(hp.ui.Inputs().back().default_text, "1.70");
    // What is told comes before the currency's own notice.
    ASSERT_GE(Notices().size(), notices + 1);
    // Takes the notices of this round except the last, which is the currency's own. The check
    // before it guarantees at least one new notice, without which the end of the range would lie
    // before its start.
    EXPECT_EQ(std::vector<std::string>(Notices().begin() + static_cast<std::ptrdiff_t>(notices), Notices().end() - 1),
              testing::ToldFor(row, "The rate must be a number from 0.5 to 100, or 0 to keep the rate of 1.70."));
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
}

TEST_F(CurrencyTest, TableRowsShapeTheHeadlines) {
  // The rows differ in form: SWI names its unit in the rate line, JAP and UK do not, and JAP
  // counts in billions. The signs for yen and pound are the single bytes A5 and A3, not UTF-8.
  const struct {
    std::string code;
    std::string rate_line;
    std::string amounts_line;
  } cases[] = {
      {"SWI", "Conversion rate of 0.88 Swiss Francs per U.S. dollar....",
       "Amounts for corporations, except per-share amounts, are in millions SwFr."},
      {"JAP", "Conversion rate of 146.00 per U.S. dollar....",
       "Amounts for corporations, except per-share amounts, are in \xA5 billions."},
      {"UK", "Conversion rate of 0.79 per U.S. dollar....",
       "Amounts for corporations, except per-share amounts, are in \xA3 millions."},
  };
  for (const auto& c : cases) {
    auto g2 = MakeGameState(hp.platform);
    g2->PathSpec = dir.path();
    g2->CurrencyCode = c.code;
    // No keeps the table's rate, so the lines show the values of the row itself.
    hp.ui.AnswerBox("Change Currency Conversion Rate?", Answer::kNo);
    SetGameCurrency(*g2);
    EXPECT_TRUE(PostedIn(*g2, c.rate_line)) << c.code;
    EXPECT_TRUE(PostedIn(*g2, c.amounts_line)) << c.code;
  }
}

TEST_F(CurrencyTest, RowsSetOnlyTheirCells) {
  g.CurrencyName = "kept";
  // An unknown code returns false but still sets the defaults, such as rate 1 and unit letter "M".
  // CurrencyName is not among them and keeps its old value.
  EXPECT_FALSE(ApplyCurrencyRow(g, "XYZ"));
  EXPECT_FLOAT_EQ(g.ExchRate, 1.0f);
  EXPECT_EQ(g.CentralBank, "Central Bank");
  EXPECT_EQ(g.UnitLetter, "M");
  EXPECT_EQ(g.MillionWord, "m");
  EXPECT_EQ(g.CurrencyName, "kept");

  EXPECT_TRUE(ApplyCurrencyRow(g, "KOR"));
  EXPECT_FLOAT_EQ(g.ExchRate, 1.324f);
  EXPECT_EQ(g.CentralBank, "Central Bank");  // the row leaves it
  EXPECT_EQ(g.UnitLetter, "B");
  EXPECT_EQ(g.MillionWord, "b");
  EXPECT_EQ(g.CurrencyUnit, " Won");

  // KOR has just set the unit letter to "B" and CHN expects "M", so this order shows that nothing
  // of the row before remains.
  EXPECT_TRUE(ApplyCurrencyRow(g, "CHN"));
  EXPECT_EQ(g.UnitLetter, "M");  // defaults come back before each row
  EXPECT_EQ(g.CentralBank, "People's Bank of China");
}

TEST_F(CurrencyTest, PickerChoiceBecomesTheNextCurrency) {
  g.CurrencyCode = "USA";
  // The choice is written as a quoted field with a line end; the quotes do not become part of the
  // code.
  Picker("\"EUR\"\r\n");
  PickCurrency(g, 0);
  ASSERT_EQ(hp.processes.Started().size(), 1u);
  const auto& run = hp.processes.Started()[0];
  EXPECT_EQ(run.name, "currency");
  EXPECT_TRUE(run.wait);
  EXPECT_EQ(run.args, std::vector<std::string>{dir.path() + "|USA||"});
  EXPECT_EQ(g.CmdWord, dir.path() + "|USA||");
  EXPECT_EQ(g.NextCurrency, "EUR");
  // The exchange file is removed once read, so that a later pick cannot take it for its own
  // answer.
  EXPECT_FALSE(g.files().Exists("TMPDAT.ZEP"));
  EXPECT_TRUE(errors.empty());
  bool named = false;
  // The choice has to be named somewhere in headlines 57 to 60; which of them holds it is left
  // open.
  for (int i = 57; i <= 60; ++i) named |= g.Headlines(i).find("EUR") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(CurrencyTest, PickerWithoutACurrencyStartsFromTheDollar) {
  Picker("\"UK\"\r\n");
  PickCurrency(g, 0);
  // With no currency set, the picker is given the dollar's code together with its name, while the
  // test above passes the code "USA" with the name left blank.
  EXPECT_EQ(hp.processes.Started().at(0).args[0], dir.path() + "|USA|U.S. dollar|");
  EXPECT_EQ(g.NextCurrency, "UK");
}

TEST_F(CurrencyTest, NoUsableChoiceKeepsTheNextCurrencyAndIsReported) {
  // In turn: no file at all, a code containing the bar that separates fields, and a code with a
  // control byte. None of them may reach NextCurrency.
  const std::string records[] = {"", "\"EU|R\"\r\n", "\"E\x01R\"\r\n"};
  for (const auto& record : records) {
    errors.Check();
    g.NextCurrency = "UK";
    Picker(record);
    PickCurrency(g, 0);
    EXPECT_EQ(g.NextCurrency, "UK") << record;
    // The error is named only after the call here, and the Check at the start of the next round
    // then empties the log.
    errors.Expect("ShowDialog 9");
    ASSERT_EQ(errors.size(), 1u) << record;
    EXPECT_EQ(errors[0].routine, "ShowDialog 9");
    EXPECT_EQ(errors[0].diagnostic, "");
    EXPECT_EQ(errors[0].entity, 0);
    // A refused record is deleted just like an accepted one.
    EXPECT_FALSE(g.files().Exists("TMPDAT.ZEP"));
  }
}

TEST_F(CurrencyTest, CountryTableHoldsFiftyFourPlaces) {
  LoadCountries(g);
  EXPECT_EQ(g.CountryName(0), "UNITED STATES");
  EXPECT_EQ(g.CountryCity(0), "WALL STREET");
  EXPECT_EQ(g.CountryName(11), "CZECH REPUBLIC");
  EXPECT_EQ(g.CountryCity(11), "PRAGUE");
  EXPECT_EQ(g.CountryName(53), "VIETNAM");
  EXPECT_EQ(g.CountryCity(53), "HANOI");
  // Places run from 0 to 53; asking for 54 is still possible and gives a blank name.
  EXPECT_EQ(g.CountryName(54), "");
}

}  // namespace
}  // namespace tess::currency_test
