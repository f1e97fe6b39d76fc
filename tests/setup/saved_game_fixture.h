// A game generated on the shipped world and filled with values in every
// part of the saved-game file, plus helpers to read back what was written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/setup_dialog.h"
#include "setup_fixture.h"
#include "shell/play/symbol_box.h"
#include "text/currency.h"

namespace tess::testing {

inline constexpr const char* kTitle = "Tessarine: The Stock Trading Simulation";

inline std::string SourcePath(const std::string& relative) {
  return (std::filesystem::path(TESS_SOURCE_DIR) / "tests/setup" / relative).string();
}

class SavedGameTest : public SetupTest {
 protected:
  SavedGameTest() { Prepare(g); }

  // What start-up gives a state before a game: the program's own cells.
  void Prepare(GameState& s) {
    s.Version = "4.11";
    s.ProgTitle = kTitle;
    s.PathSpec = dir.path();
    s.NoGame = "N";
    errors.Watch(s);
  }

  // A second state over the same program folder, as a new run of the
  // program has it.
  std::unique_ptr<GameState> Fresh() {
    auto s = MakeGameState(hp.platform);
    s->rng.Fix(7);
    Prepare(*s);
    return s;
  }

  void CopyShipped(const std::string& name) {
    std::filesystem::copy_file(SourcePath("../../data/" + name), dir.path() + name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The shipped world in the program folder and the answers of a set-up of
  // three players, one of them human.
  void ScriptSetUp() {
    CopyShipped("ZEP101.DAT");
    CopyShipped("CORPNAME.DAT");
    GetCorpNames(g);
    g.CurrencyCode = "USA";
    g.NextCurrency = "USA";
    g.GameYears = 3;
    g.Difficulty = 2;
    hp.ui.AnswerBox("Number of Players?", platform::Answer::kYes);
    hp.ui.OnForm("FORM5", [](platform::headless::FormDriver& f) {
      f.Type(kInBoxEntry, "3");
      f.Click(kInBoxOk);
    });
    hp.ui.AnswerInput("HUMAN players", "1");
    hp.ui.OnForm("FORM6", [](platform::headless::FormDriver& f) {
      for (int i = 0; i < 3; ++i) f.Type(kSetupNameBox1 + i, "Trader " + std::to_string(i + 1));
      f.Type(kSetupLevelBox, "2");
      f.Click(kSetupOk);
    });
    hp.ui.AcceptAllBoxes();
  }

  // A new game of that set-up, in slot 1.
  void Generate() {
    ScriptSetUp();
    g.GameNum = 1;
    g.IndexStart = 5000;
    g.rng.Fix(7);
    try {
      Getdata(g);
    } catch (const platform::headless::ScriptFailure& f) {
      FAIL() << f.message;
    }
    ASSERT_EQ(g.GameLoaded, 1);
    errors.Check();
  }

  // The first active company of a range.
  int32_t ActiveIn(int32_t lo, int32_t hi, int32_t skip = 0) {
    for (int32_t n = lo; n <= hi; ++n)
      if (g.ST(n) == 1 && n != skip) return n;
    return 0;
  }

  // Puts a value into the cells that a fresh game leaves empty, so that
  // every section of the file carries something.
  void Enrich() {
    c1 = ActiveIn(131, 1578);
    c2 = ActiveIn(c1 + 1, 1578);
    g.AssetSaleText = "SELLS UNIT";
    g.Defendant = c1;
    g.SuitDamages = 123456789012;
    g.MergerPrice = text::Currency(1234.5678);
    g.StrikeState = 20000 + c2;
    g.EventCount = 4;
    g.ReservedText57 = "R57";
    g.Reserved58 = 58;
    g.DataDirWord = "DIR";
    g.IndexPrev = 1234.5;
    g.SpareName10(5) = "five";
    g.SpareAmount10(9) = 999;
    g.BrokerName = "Merrill & Sons";
    g.MarketCycleYears = "2030|2034";
    g.CreditMultiple = 2.5;
    g.BitcoinTarget = 61000;
    g.PANDEMIC = 1;
    g.MarketMoveTick = 77;
    g.IndAdjust = 1;
    g.OilTarget = 0.85f;
    g.GoldTarget = 1900.5f;
    g.CornCeiling = 7.25f;
    g.CommodCarry(3) = -20;
    g.CommodDeskMode = "FUTURES";
    g.BubbleInd = 38;
    g.BubbleStage = 120;
    g.IndictedPlayer = 2;
    g.TipPlayer = 1;
    g.InsiderMerger = static_cast<int16_t>(c2);
    g.InsiderEarn = static_cast<int16_t>(-c1);  // bad news
    g.TipDue = 900;
    g.TipExpiry = 3;
    g.TipIndustry = 22;
    g.SecCaseStage(1) = 3;
    g.SecCaseStage(2) = -1;
    g.InsiderTrades(2) = -1;
    g.CheatMark(1) = 60;
    g.CheatMark(2) = 9;
    g.Strategy(1) = 7;
    g.EthereumTarget = 3100;
    g.CryptoPeakYear = 17;
    g.TaxLossClaimed(1) = 123.25;
    g.CapGains(2) = -55.5;
    g.InsiderTrades(1) = 2;
    g.RecentPlaintiff(3) = c1;
    g.SuitQueue(2) = "1|400|38|12|9|1|";
    g.ScenState(5) = 3;
    g.Spare200(150) = 77;
    g.ContingencyReserve(11) = 12;
    g.ContingencyReserve(c1) = 3.5;
    g.SuppressCashWarn(1) = 1;
    g.WatchCorp(0, 1) = 2;
    g.WatchCorp(1, 1) = c1;
    g.WatchCorp(2, 1) = c2;
    g.WatchText2(1, 1) = "12.50";
    g.WatchValue(2, 1) = -1;
    g.HoldCorp(0, 1) = 2;
    g.HoldCorp(1, 1) = static_cast<int16_t>(c1);
    g.HoldShares(1, 1) = 100;
    g.HoldCost(1, 1) = 1234.5;
    g.HoldCorp(2, 1) = static_cast<int16_t>(c2);
    g.HoldShares(2, 1) = -50;
    g.HoldCost(2, 1) = 640;
    const std::string next = std::to_string(g.Year + 1);
    g.OptionLedger(0) = "2";
    g.OptionLedger(1) = std::to_string(c1) + "|1|1|2|140|12|" + next + "|1500";
    g.OptionLedger(2) = std::to_string(c2) + "|2|2|-1|60|6|" + next + "|800";
    g.FuturesLedger(0) = "3";
    g.FuturesLedger(1) = "GOLD|1|5|12|" + next + "|950000.00|1900.00";
    g.FuturesLedger(2) = "OIL|2|-3|12|" + next + "|25500.00|85.00";
    g.FuturesLedger(3) = "CORN|" + std::to_string(c1) + "|10|12|" + next + "|0.3|6.00";
    g.CommodMargin(1) = 950;
    g.CommodMargin(2) = -120.5;
    g.CommodMargin(c1) = 30;
    g.SwapLedger(0) = "1";
    g.SwapLedger(1) = std::to_string(c1) + "|" + std::to_string(c2) + "|5.50|P|" + next + ".2|" +
                      std::to_string(g.Year + 3) + ".2|100";
    g.PhysLedger(0) = "1";
    g.PhysLedger(1) = "GOLD|1|10|1850";
    g.Offers(0) = "1";
    g.Offers(1) = std::to_string(c2) + "|" + std::to_string(c1) + "|25|S|4|" + next;
    g.Alerts(0) = "2";
    g.Alerts(1) = std::to_string(c1) + "|1|UP|15.5|2|2031|300";
    g.Alerts(2) = "3009|2|DN|5200|4|2030|1200";
    g.SP_LAST(0, c1) = 5;
    for (int m = 1; m <= 60; ++m) {
      g.SP_LAST(m, c1) = 100 + m;
      g.HistHigh(m, c1) = 110.5 + m;
      g.HistLow(m, c1) = 90.25 + m;
      g.SP_LAST(m, 1) = 100000 + m;
      g.SP_LAST(m, 1605) = 5000 + m / 3.0;
      g.SP_LAST(m, 1611) = 40000 + m;
    }
    g.SP_LAST(0, 1) = 3;
  }

  // The lines of a file of the program folder.
  std::vector<std::string> Lines(const std::string& name) { return g.files().ReadLines(name); }
  std::string Bytes(const std::string& name) { return g.files().ReadAll(name); }

  int32_t c1 = 0, c2 = 0;
};

}  // namespace tess::testing
