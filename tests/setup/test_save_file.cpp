#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/ui.h"
#include "saved_game_fixture.h"
#include "setup/save_io.h"
#include "setup/slot_files.h"
#include "text/numbers.h"
#include "trading/gold.h"
#include "trading/short_positions.h"

namespace tess::save {

// Feeds one number field to the walk without a range, as a cell added to the
// walk without one would come.
struct UnrangedField {
  static void Feed(RecordIo& io, int32_t& cell) { io.Field(cell, k32); }
};

}  // namespace tess::save

namespace tess::save_file_test {
namespace {

using platform::Icon;

class SaveFileTest : public testing::SavedGameTest {
 protected:
  // Saves g into the work file and returns its lines.
  std::vector<std::string> Save() {
    EXPECT_TRUE(WriteAll(g, kWorkFile));
    save::PrepareAsSaved(g);  // the game as the file records it
    return Lines(kWorkFile);
  }
  void Put(const std::vector<std::string>& lines) { g.files().WriteLines(kWorkFile, lines); }
  // The first line index at or after `from` equal to `text`; -1 when none.
  static long Find(const std::vector<std::string>& lines, const std::string& text, long from = 0) {
    for (long i = from; i < static_cast<long>(lines.size()); ++i)
      if (lines[i] == text) return i;
    return -1;
  }
};

// Save, convert to a slot, convert back and load in a new state, then save
// that state again: the two slot files are the same bytes.
TEST_F(SaveFileTest, RoundTripThroughASlotRestoresTheGameAndResavesIdentically) {
  Generate();
  Enrich();
  for (int16_t names : {0, 1}) {
    SCOPED_TRACE(names);
    g.NamesChanged = names;
    // A game without a names table has every company as the company-name
    // file names it: the trusts the set-up renamed are named so again.
    for (int32_t n : {1579, 1580}) {
      if (names == 1) break;
      g.CorpName(n) = g.StartCorpName(n);
      g.Sym(n) = g.StartSym(n);
      g.Country(n) = g.StartCountry(n);
    }
    g.SaveToggle = 0;
    ASSERT_TRUE(WriteAll(g, kWorkFile));
    save::PrepareAsSaved(g);  // the game as the file records it
    int32_t save = 2, load = 1;
    ASSERT_TRUE(MailGame(g, save, dir.path() + "GAME03.DAT"));
    const std::string first = Bytes("GAME03.DAT");

    auto fresh = Fresh();
    GameState& h = *fresh;
    ASSERT_TRUE(MailGame(h, load, "GAME03.DAT"));
    ASSERT_TRUE(ReadAll(h, kWorkFile));
    ASSERT_TRUE(errors.empty()) << errors[0].routine << " " << errors[0].number << " "
                                << errors[0].diagnostic;
    MarkToMarket(h);

    // A value from every part of the file.
    EXPECT_EQ(h.COCNT, g.COCNT);
    EXPECT_EQ(h.Year, g.Year);
    EXPECT_EQ(h.StartYear, g.StartYear);
    EXPECT_EQ(h.EndYear, g.EndYear);
    EXPECT_EQ(h.AssetSaleText, "SELLS UNIT");
    EXPECT_EQ(h.SuitDamages, 123456789012);
    EXPECT_EQ(h.MergerPrice, text::Currency(1234.5678));
    EXPECT_EQ(h.StrikeState, g.StrikeState);
    EXPECT_EQ(h.ExchRate, g.ExchRate);
    EXPECT_EQ(h.PrimeRate, g.PrimeRate);
    EXPECT_EQ(h.GoldTarget, 1900.5f);
    EXPECT_EQ(h.SpareName10(5), "five");
    EXPECT_EQ(h.SpareAmount10(9), 999);
    EXPECT_EQ(h.BrokerName, "Merrill & Sons");
    EXPECT_EQ(h.MarketCycleYears, "2030|2034");
    EXPECT_EQ(h.CreditMultiple, 2.5);
    EXPECT_EQ(h.BitcoinTarget, 61000);
    EXPECT_EQ(h.MarketMoveTick, 77);
    EXPECT_EQ(h.WatchCorp(2, 1), c2);
    EXPECT_EQ(h.WatchText2(1, 1), "12.50");
    EXPECT_EQ(h.TaxLossClaimed(1), 123.25L);
    EXPECT_EQ(h.CorpName(1), g.CorpName(1));
    EXPECT_EQ(h.Headlines(60), g.Headlines(60));
    EXPECT_EQ(h.SuitQueue(2), g.SuitQueue(2));
    EXPECT_EQ(h.CountryName(3), g.CountryName(3));
    EXPECT_EQ(h.ContingencyReserve(11), 12);
    EXPECT_EQ(h.ContingencyReserve(c1), 3.5);
    EXPECT_EQ(h.ST(c1), 1);
    EXPECT_EQ(h.CorpSummary(c1), g.CorpSummary(c1));
    // Reals carry 15 significant digits in the file.
    EXPECT_NEAR(h.Cash(1), g.Cash(1), 1e-9);
    EXPECT_NEAR(static_cast<double>(h.ShortMargin(1)), static_cast<double>(g.ShortMargin(1)), 1e-9);
    EXPECT_NEAR(h.MktValue(c1), g.MktValue(c1), 1e-9);
    EXPECT_EQ(h.BondPrice(c1), g.BondPrice(c1));
    EXPECT_EQ(h.HoldShares(2, 1), -50);
    EXPECT_EQ(h.HoldCost(1, 1), 1234.5L);
    EXPECT_EQ(h.OptionLedger(2), g.OptionLedger(2));
    // The margins as the writer's marking to market left them.
    for (int32_t n : {1, 2, c1})
      EXPECT_NEAR(static_cast<double>(h.CommodMargin(n)), static_cast<double>(g.CommodMargin(n)),
                  1e-9 * (1 + std::fabs(static_cast<double>(g.CommodMargin(n)))))
          << n;
    EXPECT_EQ(h.SP_LAST(37, c1), 137);
    EXPECT_EQ(h.HistLow(60, c1), 150.25L);
    EXPECT_EQ(h.SP_LAST(12, 1611), 40012);
    EXPECT_EQ(h.Offers(1), g.Offers(1));
    EXPECT_EQ(h.Alerts(2), g.Alerts(2));
    // The insider scalars, the players' standing with the regulator and the
    // cheat marks.
    EXPECT_EQ(h.IndictedPlayer, 2);
    EXPECT_EQ(h.InsiderMerger, c2);
    EXPECT_EQ(h.InsiderEarn, -c1);
    EXPECT_EQ(h.TipPlayer, 1);
    EXPECT_EQ(h.TipDue, 900);
    EXPECT_EQ(h.TipExpiry, 3);
    EXPECT_EQ(h.TipIndustry, 22);
    EXPECT_EQ(h.SecCaseStage(1), 3);
    EXPECT_EQ(h.SecCaseStage(2), -1);
    EXPECT_EQ(h.InsiderTrades(1), 2);
    EXPECT_EQ(h.InsiderTrades(2), -1);
    EXPECT_EQ(h.CheatMark(1), 60);
    EXPECT_EQ(h.CheatMark(2), 9);
    EXPECT_EQ(h.Strategy(1), 7);
    EXPECT_EQ(h.IsComputer(1), g.IsComputer(1));
    EXPECT_EQ(h.EthereumTarget, 3100);
    EXPECT_EQ(h.CryptoPeakYear, 17);
    EXPECT_EQ(h.Sym(c2), g.Sym(c2));
    EXPECT_EQ(h.Country(c2), g.Country(c2));

    h.SaveToggle = 0;
    ASSERT_TRUE(WriteAll(h, kWorkFile));
    ASSERT_TRUE(MailGame(h, save, dir.path() + "GAME04.DAT"));
    EXPECT_EQ(Bytes("GAME04.DAT"), first);
  }
}

TEST_F(SaveFileTest, HeaderKeepsYearsAsOffsetsAndIgnoresItsSpareRecords) {
  Generate();
  g.StartYear = 2026;
  g.Year = 2028;
  g.EndYear = 2031;
  auto lines = Save();
  EXPECT_EQ(lines[93], "24");
  EXPECT_EQ(lines[108], "25");
  EXPECT_EQ(lines[109], "225");
  EXPECT_EQ(lines[34], "5");  // the game's length
  EXPECT_EQ(lines[6], "\"4.11\"");
  // Records 35, 43, 75, 89, 105 and 107 are read and thrown away.
  for (int record : {35, 43, 75, 89, 105, 107}) lines[record - 1] = "1999";
  Put(lines);
  auto fresh = Fresh();
  ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
  EXPECT_EQ(fresh->StartYear, 2026);
  EXPECT_EQ(fresh->Year, 2028);
  EXPECT_EQ(fresh->EndYear, 2031);
  EXPECT_EQ(fresh->FileVersion, "4.11");
}

// The saved speed is taken only when the program has none, and then kept
// within the ticker's 1..100 as the settings file's is.
TEST_F(SaveFileTest, TickerSpeedFromTheFileOnlyWhenTheProgramHasNone) {
  Generate();
  const struct {
    int32_t saved, own, after;
  } cases[] = {{3, 0, 3},        {3, 5, 5},     {-1000000, 0, 1},
               {2147483647, 0, 100}, {0, 0, 50}, {-1000000, 7, 7}};
  for (const auto& c : cases) {
    g.TickerSpeed = c.saved;
    Save();
    auto fresh = Fresh();
    fresh->TickerSpeed = c.own;
    ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
    EXPECT_EQ(fresh->TickerSpeed, c.after) << c.saved << " " << c.own;
  }
}

TEST_F(SaveFileTest, PoundAndYenSignsFollowTheCurrencyCode) {
  Generate();
  const struct {
    std::string code, sym;
  } cases[] = {{"UK", "\xA3 "}, {"JAP", "\xA5 "}, {"EUR", "E$ "}};
  for (const auto& c : cases) {
    g.CurrencyCode = c.code;
    g.CurrencySym = "E$ ";
    Save();
    auto fresh = Fresh();
    ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
    EXPECT_EQ(fresh->CurrencySym, c.sym) << c.code;
  }
}

// The commodity market and the coins come back exactly as saved.
TEST_F(SaveFileTest, CommodityAndCryptoStateRoundTrip) {
  Generate();
  g.Year = g.StartYear + 5;
  g.EndYear = std::max(g.EndYear, g.Year);
  g.Quarter = 3;
  (void)GoldBasePrice(g);  // the drift of the game's age
  ASSERT_GT(g.GoldDrift, 0);
  float v = 1000.25f;
  for (float* cell : {&g.GoldPrice, &g.GoldTarget, &g.GoldFloor, &g.GoldCeiling, &g.SilverPrice,
                      &g.SilverTarget, &g.SilverFloor, &g.SilverCeiling, &g.WheatPrice, &g.WheatTarget,
                      &g.WheatFloor, &g.WheatCeiling, &g.CornPrice, &g.CornTarget, &g.CornFloor,
                      &g.CornCeiling}) {
    *cell = v;
    v = v / 2 + 0.125f;
  }
  for (int32_t n = 1; n <= 10; ++n) g.CommodCarry(n) = static_cast<int16_t>(-30 + 23 * n);
  g.BitcoinPrice = 87654;
  g.EthereumPrice = 4321;
  g.EthereumTarget = 4400;
  g.CryptoBan = -1;
  g.CryptoPeakYear = 18;
  Save();
  auto fresh = Fresh();
  GameState& h = *fresh;
  ASSERT_TRUE(ReadAll(h, kWorkFile));
  EXPECT_EQ(h.GoldDrift, g.GoldDrift);
  const float loaded[] = {h.GoldPrice,  h.GoldTarget,  h.GoldFloor,  h.GoldCeiling,
                          h.SilverPrice, h.SilverTarget, h.SilverFloor, h.SilverCeiling,
                          h.WheatPrice, h.WheatTarget, h.WheatFloor, h.WheatCeiling,
                          h.CornPrice,  h.CornTarget,  h.CornFloor,  h.CornCeiling};
  v = 1000.25f;
  for (float x : loaded) {
    EXPECT_EQ(x, v);
    v = v / 2 + 0.125f;
  }
  for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(h.CommodCarry(n), g.CommodCarry(n)) << n;
  EXPECT_EQ(h.BitcoinPrice, 87654);
  EXPECT_EQ(h.EthereumPrice, 4321);
  EXPECT_EQ(h.EthereumTarget, 4400);
  EXPECT_EQ(h.CryptoBan, -1);
  EXPECT_EQ(h.CryptoPeakYear, 18);
}

TEST_F(SaveFileTest, EverySaveFlipsTheToggle) {
  Generate();
  g.SaveToggle = 0;
  EXPECT_EQ(Save()[1], "1");
  EXPECT_EQ(Save()[1], "0");
}

// A file written by an older version lacks the blocks added since; the
// reader follows the file's version and stays in step to the last record.
TEST_F(SaveFileTest, OlderVersionsAreReadWithoutTheirLaterBlocks) {
  Generate();
  Enrich();
  g.NamesChanged = 1;
  g.Sym(1600) = "LASTS";
  const struct {
    std::string version;
    bool cash_warn, new_funds, crypto;
  } cases[] = {{"1.5", false, false, false}, {"2.1", true, true, false},
               {"4.11", true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    g.Version = c.version;
    Save();
    auto fresh = Fresh();
    ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
    ASSERT_TRUE(errors.empty()) << errors[0].number << " " << errors[0].diagnostic;
    EXPECT_EQ(fresh->SuppressCashWarn(1), c.cash_warn ? 1 : 0);
    EXPECT_EQ(fresh->Alerts(0), c.new_funds ? "2" : "");
    EXPECT_EQ(fresh->EthereumTarget, c.crypto ? 3100 : 0);
    EXPECT_EQ(fresh->Sym(1600), "LASTS");
  }
}

// Entry 0 of the alert list counts every alert ever set and may pass 100;
// the file carries it and entries 1..100, empty ones included.
TEST_F(SaveFileTest, TheAlertListRoundTripsPastAHundredAlertsSet) {
  Generate();
  for (int i = 1; i <= 100; ++i)
    g.Alerts(i) = i % 7 == 0 ? "" : std::to_string(130 + i) + "|" + std::to_string(1 + i % 3) + "|UP|" +
                                         std::to_string(i) + ".25|3|2031|" + std::to_string(5 * i);
  g.Alerts(0) = "137";
  Save();
  auto fresh = Fresh();
  ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
  ASSERT_TRUE(errors.empty()) << errors[0].number << " " << errors[0].diagnostic;
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(fresh->Alerts(i), g.Alerts(i)) << i;
}

TEST_F(SaveFileTest, VersionBelowOneIsRefused) {
  Generate();
  auto lines = Save();
  lines[6] = "\"0.9\"";
  Put(lines);
  auto fresh = Fresh();
  fresh->Selected = 500;
  fresh->SelectedName = "X";
  const size_t boxes = hp.ui.Boxes().size();
  EXPECT_FALSE(ReadAll(*fresh, kWorkFile));
  ASSERT_EQ(hp.ui.Boxes().size(), boxes + 1);
  const auto& box = hp.ui.Boxes().back().box;
  EXPECT_EQ(box.text,
            "Terminating ... Cannot read data files saved by prior version of the program "
            "(v. 0.9).");
  EXPECT_EQ(box.caption, testing::kTitle);
  EXPECT_EQ(box.icon, Icon::kStop);
  EXPECT_EQ(fresh->Selected, 0);
  EXPECT_EQ(fresh->SelectedName, "");
  EXPECT_EQ(fresh->NoGame, "Y");
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFileTest, WatchListsAndFuturesLedgerHaveTheirShapes) {
  Generate();
  Enrich();
  g.WatchCorp(0, 1) = 0;
  const size_t empty_list = Save().size();
  g.WatchCorp(0, 1) = 1;
  const auto lines = Save();
  EXPECT_EQ(lines.size(), empty_list + 15);

  // The count, then each futures record followed by its holder's margin.
  const long count = Find(lines, "\"3\"", Find(lines, "\"" + g.OptionLedger(2) + "\""));
  ASSERT_GE(count, 0);
  // The margins are those the writer's marking to market left.
  const auto margin = [&](long line, int32_t owner) {
    const double m = static_cast<double>(g.CommodMargin(owner));
    EXPECT_NEAR(text::Val(lines[line]), m, 1e-9 * (1 + std::fabs(m))) << owner;
  };
  EXPECT_EQ(lines[count + 1], "\"" + g.FuturesLedger(1) + "\"");
  margin(count + 2, 1);
  EXPECT_EQ(lines[count + 3], "\"" + g.FuturesLedger(2) + "\"");
  margin(count + 4, 2);
  margin(count + 6, c1);
  EXPECT_EQ(lines[count + 7], "\"1\"");  // the swap ledger follows
}

TEST_F(SaveFileTest, GoneCompanyKeepsOnlyItsLenderAndIndustry) {
  Generate();
  const int32_t n = ActiveIn(131, 1578);
  g.HoldCorp(0, n) = 0;
  g.SP_LAST(0, n) = 0;
  const size_t active = Save().size();
  g.ST(n) = 2;
  // Sections 17 and 18 keep one record each (6 and 7 fewer); 19, 20, 22, 26,
  // 27, 28 (two records) and 33 drop theirs.
  EXPECT_EQ(Save().size(), active - 6 - 7 - 8);
}

// Values that a double cannot hold, as the histories compute them at
// extended precision, come back to the last bit.
TEST_F(SaveFileTest, HistoriesRoundTripAtExtendedPrecision) {
  Generate();
  const int32_t subjects[] = {1, 2, 3, ActiveIn(11, 85), ActiveIn(131, 1578), 1601, 1604, 1605, 1610, 1611, 1612};
  for (int32_t n : subjects) {
    ASSERT_GT(n, 0);
    g.SP_LAST(0, n) = 1 + n % 60;
    for (int m = 1; m <= 60; ++m) {
      g.SP_LAST(m, n) = (n + m) / 3.0L + 1e-17L * m;
      g.HistHigh(m, n) = 1e9L / (7 * m + n);
      // A market series may fall below 0 (GDP growth); an entity's value not.
      g.HistLow(m, n) = (n <= kMaxEntity ? 0.1L : -0.1L) / (m + 3);
    }
  }
  g.HistLow(7, 1605) = 0;
  ASSERT_TRUE(WriteAll(g, kWorkFile));
  auto fresh = Fresh();
  GameState& h = *fresh;
  ASSERT_TRUE(ReadAll(h, kWorkFile));
  ASSERT_TRUE(errors.empty()) << errors[0].routine << " " << errors[0].diagnostic;
  // Every subject the file carries: the active players and corporations and
  // the market series.
  for (int32_t n = 1; n <= kLastSeries; ++n) {
    if (n <= kMaxEntity && g.ST(n) != 1) continue;
    SCOPED_TRACE(n);
    ASSERT_EQ(h.SP_LAST(0, n), g.SP_LAST(0, n));
    for (int m = 1; m <= 60; ++m) {
      ASSERT_EQ(h.SP_LAST(m, n), g.SP_LAST(m, n)) << m;
      ASSERT_EQ(h.HistHigh(m, n), g.HistHigh(m, n)) << m;
      ASSERT_EQ(h.HistLow(m, n), g.HistLow(m, n)) << m;
    }
  }
}

// The current month's slot indexes the months: a file that puts it outside
// 0..60 is refused instead of loaded.
TEST_F(SaveFileTest, ACurrentMonthOutsideTheFiveYearsIsRefused) {
  Generate();
  const int32_t n = ActiveIn(131, 1578);
  g.SP_LAST(0, n) = 61;
  // The game's own save refuses to write it; a file that holds it all the
  // same is refused by the reader.
  EXPECT_FALSE(WriteAll(g, kWorkFile));
  EXPECT_FALSE(g.files().Exists(kWorkFile));
  g.files().WriteAll(kWorkFile, save::MapFields(g).bytes);
  auto fresh = Fresh();
  errors.Expect("ReadAll", kErrOutOfRange);
  EXPECT_FALSE(ReadAll(*fresh, kWorkFile));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].number, kErrOutOfRange);
}

TEST_F(SaveFileTest, NamesTableLinesAndTheCompanyNameFileInstead) {
  g.Country(1600) = 0;
  g.Sym(1600) = "ABCDEFG";
  g.CorpName(1600) = "Z";
  EXPECT_EQ(save::NamesLine(g, 1600), "1600|00|ABCDE|  Z |");
  g.Country(131) = 5;
  g.Sym(131) = "ABC";
  g.CorpName(131) = "ACME STEEL";
  EXPECT_EQ(save::NamesLine(g, 131), "0131|05|ABC  |  ACME STEEL |");
  g.Country(140) = 123;
  EXPECT_EQ(save::NamesLine(g, 140).substr(0, 8), "0140|23|");

  Generate();
  const int32_t n = ActiveIn(131, 1578);
  g.NamesChanged = 1;
  EXPECT_EQ(Save().back(), save::NamesLine(g, 1600));
  g.NamesChanged = 0;
  Save();
  // Without the table the names come from CORPNAME.DAT.
  auto names = Lines("CORPNAME.DAT");
  for (auto& line : names)
    if (line.rfind(save::NamesLine(g, n).substr(0, 5), 0) == 0)
      line = save::NamesLine(g, n).substr(0, 14) + "  RENAMED CORP |";
  g.files().WriteLines("CORPNAME.DAT", names);
  auto fresh = Fresh();
  ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
  EXPECT_EQ(fresh->CorpName(n), "RENAMED CORP");
}

TEST_F(SaveFileTest, ADoubleQuoteInANameIsSavedAsAnApostrophe) {
  Generate();
  const int32_t n = ActiveIn(131, 1578);
  g.NamesChanged = 1;
  g.CorpName(1) = g.PlayerStatus(1) = "Joe \"Ace\" Smith";
  g.TickerText = "Buy \"ABC\" now";
  Save();
  auto fresh = Fresh();
  ASSERT_TRUE(ReadAll(*fresh, kWorkFile));
  EXPECT_EQ(fresh->CorpName(1), "Joe 'Ace' Smith");
  EXPECT_EQ(fresh->TickerText, "Buy 'ABC' now");
  EXPECT_NEAR(fresh->MktValue(n), g.MktValue(n), 1e-9);
}

// Every kind of bad file ends in one report under ReadAll, with NoGame "Y";
// the diagnostic says which file and what is wrong, and where the reading was.
TEST_F(SaveFileTest, ReadErrorsAreReportedWithTheirLabels) {
  Generate();
  Enrich();
  g.NamesChanged = 1;
  const auto good = Save();
  const long futures = Find(good, "\"" + g.FuturesLedger(1) + "\"");
  const long options = Find(good, "\"" + g.OptionLedger(1) + "\"");
  const long players = 68;  // record 69
  const struct {
    std::string name;
    std::function<void(std::vector<std::string>&)> spoil;
    int number;
    std::string diagnostic;
  } cases[] = {
      {"truncated", [&](auto& l) { l.resize(futures + 1); }, kErrPastEnd,
       "it ends too early (Step 3: the futures ledger, record 1)"},
      {"names cut", [](auto& l) { l.pop_back(); }, kErrPastEnd, "it ends too early (NewNames%: the names table)"},
      {"players", [&](auto& l) { l[players] = "11"; }, kErrOutOfRange,
       "a number in it is outside what the game allows (the header)"},
      {"ledger count", [&](auto& l) { l[futures - 1] = "\"1001\""; }, kErrOutOfRange,
       "a number in it is outside what the game allows (Step 3: the futures ledger)"},
      {"option count", [&](auto& l) { l[options - 1] = "\"1001\""; }, kErrOutOfRange,
       "a number in it is outside what the game allows (Step 3: the option ledger)"},
      {"negative option count", [&](auto& l) { l[options - 1] = "\"-1\""; }, kErrOutOfRange,
       "a number in it is outside what the game allows (Step 3: the option ledger)"},
      {"futures holder", [&](auto& l) { l[futures] = "\"GOLD|0|5|12|2031|1.00|1.00\""; }, kErrOutOfRange,
       "a number in it is outside what the game allows (Step 3: the futures ledger, record 1)"},
      {"not a number", [&](auto& l) { l[22] = "1E+300"; }, kErrOverflow,
       "a number in it is too large (the header)"},
      {"text for a number", [&](auto& l) { l[22] = "\"11\""; }, kErrTypeMismatch,
       "an entry in it is not in the form the game writes (the header)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = good;
    c.spoil(lines);
    Put(lines);
    errors.Check();
    auto fresh = Fresh();
    EXPECT_FALSE(ReadAll(*fresh, kWorkFile));
    errors.Expect("ReadAll", c.number);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].routine, "ReadAll");
    EXPECT_EQ(errors[0].number, c.number);
    EXPECT_EQ(errors[0].diagnostic, "the saved game OLDGAME.DAT is damaged: " + c.diagnostic);
    EXPECT_EQ(fresh->NoGame, "Y");
  }
  errors.Check();
  g.files().Delete(kWorkFile);
  auto fresh = Fresh();
  EXPECT_FALSE(ReadAll(*fresh, kWorkFile));
  errors.Expect("ReadAll", kErrFileNotFound);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrFileNotFound);
  EXPECT_EQ(errors[0].diagnostic, "the saved game OLDGAME.DAT cannot be used: it is missing");
}

TEST_F(SaveFileTest, WriteFailureIsReportedAndLeavesLastGameAlone) {
  Generate();
  g.files().WriteLines(kLastGameFile, {"7"});
  std::filesystem::create_directory(dir.path() + kWorkFile);
  EXPECT_FALSE(WriteAll(g, kWorkFile));
  errors.Expect("WriteAll", kErrMedia);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "WriteAll");
  EXPECT_EQ(errors[0].diagnostic, "  Unable to write file OLDGAME.DAT in Main OK at Step 5");
  EXPECT_EQ(Lines(kLastGameFile), std::vector<std::string>{"7"});
}

}  // namespace
}  // namespace tess::save_file_test

namespace tess::save_file_test {
namespace {

// A game saved by release 4.11 (a small world of three players) keeps
// loading in later releases.
TEST_F(SaveFileTest, SavedGameOfRelease411Loads) {
  std::filesystem::copy_file(testing::SourcePath("fixtures/GAME01.DAT"), dir.path() + "GAME01.DAT");
  CopyShipped("CORPNAME.DAT");
  int32_t mode = 1;
  ASSERT_TRUE(MailGame(g, mode, "GAME01.DAT"));
  ASSERT_TRUE(ReadAll(g, kWorkFile));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g.FileVersion, "4.11");
  EXPECT_EQ(g.NumPlayers, 3);
  EXPECT_EQ(g.Year, 2027);
  EXPECT_EQ(g.CorpName(1), "Trader 1");
  EXPECT_EQ(g.ST(300), 1);
  EXPECT_EQ(g.ST(302), 0);
  EXPECT_EQ(g.HoldShares(1, 1), 100);
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|5|12|2028|670000.00|1340.00");
  EXPECT_EQ(g.SP_LAST(37, 300), 137);
  EXPECT_EQ(g.BitcoinTarget, 61000);
  EXPECT_FALSE(g.Sym(300).empty());  // from CORPNAME.DAT, as the file has no names table
}

}  // namespace
}  // namespace tess::save_file_test

namespace tess::save_file_test {
namespace {

// The number fields of a record file: the fields that are not quoted texts
// (a text holds no double quote).
long NumberFields(const std::vector<std::string>& lines) {
  long count = 0;
  for (const auto& line : lines) {
    for (size_t i = 0;;) {
      const bool text = i < line.size() && line[i] == '"';
      if (text) i = line.find('"', i + 1);
      const size_t comma = i == std::string::npos ? i : line.find(',', i);
      count += text ? 0 : 1;
      if (comma == std::string::npos) break;
      i = comma + 1;
    }
  }
  return count;
}

std::string Listed(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

std::string Listed(const std::vector<save::CellFault>& v) {
  std::string out;
  for (const auto& f : v) out += f.Text() + "\n";
  return out;
}

// Every number the writer puts in the file comes with the range the reader
// holds it to, and a game's numbers lie within theirs: a cell added to the
// walk without a range fails here, as does a range too narrow for the game.
TEST_F(SaveFileTest, EveryNumberWrittenComesWithItsRangeAndLiesWithinIt) {
  Generate();
  Enrich();
  g.NamesChanged = 0;  // the names table's lines are plain texts
  const auto lines = Save();
  const save::FieldSurvey survey = save::SurveyFields(g);
  EXPECT_TRUE(survey.unranged.empty()) << Listed(survey.unranged);
  EXPECT_TRUE(survey.outside.empty()) << Listed(survey.outside);
  // The survey saw every number field of the file.
  EXPECT_EQ(survey.fields, NumberFields(lines));
}

// The walk's own guards. Every cell of the walk comes with a range, so a
// game's save never meets them: a number field fed without one is refused
// by the reader, whatever it holds, before it reaches its cell, and listed
// by the survey of the writer, with where the walk was.
TEST(RecordIoGuards, AFieldWithoutARangeIsRefusedAndListed) {
  text::RecordReader reader("5\r\n");
  reader.SetStrict(true);
  save::RecordIo in(reader);
  in.label = "Probe%";
  in.section = "the probe";
  int32_t cell = 7;
  try {
    save::UnrangedField::Feed(in, cell);
    ADD_FAILURE() << "the reader took a field without a range";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrOutOfRange);
    EXPECT_EQ(std::string(e.what()), "a field in Probe% without a range");
  }
  EXPECT_EQ(cell, 7);

  int32_t written = 5;
  const save::FieldSurvey survey = save::SurveyWalk([&](save::RecordIo& out, text::RecordWriter&) {
    out.label = "Probe%";
    out.section = "the probe";
    save::UnrangedField::Feed(out, written);
  });
  EXPECT_EQ(survey.unranged, std::vector<std::string>{"the probe Probe% #0 field 1"});
  EXPECT_TRUE(survey.outside.empty());
  EXPECT_EQ(survey.fields, 1);
}

}  // namespace
}  // namespace tess::save_file_test
