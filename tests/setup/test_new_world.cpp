// A whole new game built headless from the shipped world files, with a short
// report of the largest companies per industry in the test's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/initial_financials.h"
#include "setup/new_game.h"
#include "setup/setup_dialog.h"
#include "setup/world_data.h"
#include "setup/world_symbols.h"
#include "setup_fixture.h"
#include "shell/main_ids.h"
#include "shell/play/main_refresh.h"

namespace tess::new_world_test {
namespace {

using platform::Answer;
using platform::ControlKind;
using platform::ControlSpec;
using platform::headless::FormDriver;

const std::filesystem::path kDataDir =
    std::filesystem::path(TESS_SOURCE_DIR) / "data";

class NewWorldTest : public testing::SetupTest {
 protected:
  NewWorldTest() {
    for (const char* file : {"ZEP101.DAT", "CORPNAME.DAT"})
      std::filesystem::copy_file(kDataDir / file, std::filesystem::path(dir.path()) / file);
    Prepare(g);
    ScriptSetUp();
    hp.ui.AcceptAllBoxes();
  }

  // A main window and the settings of a five-year game in slot 1.
  void Prepare(GameState& s) {
    s.PathSpec = dir.path();
    s.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    for (int id : {kTickerLine, kPlayerLabel})
      hp.ui.AddControl(s.hForm1, ControlSpec{ControlKind::kLabel, id, ""});
    s.CurrencyCode = s.NextCurrency = "USA";
    s.GameYears = 5;
    s.Difficulty = 2;
    s.GameNum = 1;
    s.IndexStart = 5000;
    s.NoGame = "N";
  }

  // The answers of a set-up of two human players.
  void ScriptSetUp() { ScriptTwoHumans("First Trader", "Second Trader"); }

  // Every entity's cash, shares and value, and the prime rate.
  static std::vector<double> Fingerprint(const GameState& s) {
    std::vector<double> cells = {s.PrimeRate};
    for (int n = 1; n <= kMaxEntity; ++n)
      for (double v : {s.Cash(n), s.Shares(n), s.MktValue(n)}) cells.push_back(v);
    return cells;
  }

  void Build(GameState& s) {
    GetCorpNames(s);
    Getdata(s);
  }
  void Build() { Build(g); }

  bool IsCompany(int n) const { return g.ST(n) == 1 && g.IndNum(n) >= 3 && g.IndNum(n) <= 69; }

  // The largest company of each industry by market value.
  std::map<int, int> LargestPerIndustry() const {
    std::map<int, int> largest;
    for (int n = 131; n <= kMaxEntity; ++n) {
      if (!IsCompany(n)) continue;
      auto [it, fresh] = largest.emplace(g.IndNum(n), n);
      if (!fresh && g.MktValue(n) > g.MktValue(it->second)) it->second = n;
    }
    return largest;
  }

  void PrintReport(const std::map<int, int>& largest) const {
    int companies = 0, losing = 0;
    for (int n = 131; n <= kMaxEntity; ++n) {
      if (!IsCompany(n)) continue;
      ++companies;
      losing += g.PL1(n) < 0 ? 1 : 0;
    }
    std::printf("%d operating companies, %d with a loss last year.\n", companies, losing);
    std::printf("Largest company per industry (market value in millions, share price):\n");
    for (const auto& [industry, n] : largest)
      std::printf("  %2d %-34.34s %-5s %-30.30s %12.0f %9.2f\n", industry,
                  g.IndName(industry).c_str(), g.Sym(n).c_str(), g.CorpName(n).c_str(),
                  100 * g.MktValue(n), g.MktValue(n) / g.Shares(n));
  }
};

TEST_F(NewWorldTest, TheShippedWorldMakesASaneMarket) {
  Build();
  ASSERT_TRUE(errors.empty()) << errors[0].routine << " error " << errors[0].number
                              << " entity " << errors[0].entity;
  ASSERT_EQ(g.GameLoaded, 1);
  EXPECT_EQ(g.SetupFlag, 1);
  EXPECT_EQ(g.PhaseCount, 25);
  EXPECT_EQ(g.IndexRatio, 0);  // the first refresh of the game sets it
  const std::vector<std::string> brokers = {
      "McSwindle, Churn & Tout", "Painless, Whipsaw & Downtick",
      "Fastbuck, Filcher, & Waterstock", "Whiteshoe, Finagle & Fleecem"};
  EXPECT_NE(std::find(brokers.begin(), brokers.end(), g.BrokerName), brokers.end()) << g.BrokerName;

  // The second earnings draw of the new game, as the File menu runs it.
  InitEarnings(g);
  ASSERT_TRUE(errors.empty()) << errors[0].routine << " error " << errors[0].number;

  int active = 0;
  double total = 0;
  for (int n = 11; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    ++active;
    EXPECT_FALSE(g.Sym(n).empty()) << n;
    ASSERT_GT(g.Shares(n), 0) << n;
    EXPECT_GE(g.MktValue(n) / g.Shares(n), 0.02 - 1e-9) << n << " " << g.Sym(n);
    EXPECT_TRUE(std::isfinite(g.MktValue(n))) << n;
    CorpInfoItems(g, n);
    EXPECT_TRUE(std::isfinite(g.NetWorth)) << n;
    if (g.IndNum(n) != 71) total += g.MktValue(n);
  }
  EXPECT_GT(active, 900);
  // MktValue is the value of one percent of a company, in millions: a world
  // market of some tens of trillions of dollars.
  EXPECT_GT(100 * total, 5e6) << total;
  EXPECT_LT(100 * total, 5e8) << total;

  const std::map<int, int> largest = LargestPerIndustry();
  PrintReport(largest);
  EXPECT_GT(largest.size(), 50u);
  double biggest = 0;
  for (const auto& [industry, n] : largest) {
    // From a hundred million to five trillion dollars.
    EXPECT_GT(g.MktValue(n), 1) << industry << " " << g.Sym(n);
    EXPECT_LT(g.MktValue(n), 50000) << industry << " " << g.Sym(n);
    biggest = std::max(biggest, g.MktValue(n));
  }
  EXPECT_GT(biggest, 1000);
  // The special slots carry their symbols and got their prices.
  for (const SymbolSlot& s : kSpecialSlots) {
    if (g.ST(s.slot) != 1 || g.Sym(s.slot) != s.symbol) continue;
    EXPECT_GT(g.MktValue(s.slot) / g.Shares(s.slot), 50) << s.symbol;
  }

  // The first refresh of the screen opens the market: the index starts at
  // the level the File menu set.
  UpdateAll(g);
  EXPECT_NE(g.IndexRatio, 0);
  EXPECT_NEAR(g.StockIndex, 5000, 0.5);
}

// A test or benchmark that fixes the seed gets one world per seed: the
// generation no longer draws its numbers from a reseed by the time of day.
// (The clock still moves the running counter Seed, so it stands still here.)
TEST_F(NewWorldTest, AFixedSeedDecidesTheWorld) {
  const uint32_t seeds[] = {1, 1, 2};
  std::vector<std::vector<double>> worlds;
  for (uint32_t seed : seeds) {
    auto s = MakeGameState(hp.platform);
    Prepare(*s);
    if (!worlds.empty()) ScriptSetUp();
    hp.clock.Set({2026, 1, 1, 9, 0, 0, 0.0});
    s->rng.Fix(seed);
    Build(*s);
    ASSERT_EQ(s->GameLoaded, 1);
    worlds.push_back(Fingerprint(*s));
  }
  EXPECT_TRUE(worlds[0] == worlds[1]) << "one seed made two worlds";
  EXPECT_FALSE(worlds[0] == worlds[2]) << "two seeds made one world";
}

}  // namespace
}  // namespace tess::new_world_test
