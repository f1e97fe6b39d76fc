// The trading window's sell label after an option exercise: once the player
// is long the selected stock it offers the stock, not a short sale.
#include <gtest/gtest.h>

#include <string>

#include "shell/windows_fixture.h"
#include "text/numbers.h"
#include "trading/options.h"

namespace tess::testing::exercise_caption_test {
namespace {

constexpr int kSell = 1165;
constexpr int32_t kBo = 2;      // a computer player
constexpr int32_t kBolt = 402;  // another company

std::string Rec(int32_t company, int type, int32_t holder, int contracts, double strike) {
  std::string s;
  for (double v : {double(company), double(type), double(holder), double(contracts), strike, 6.0, 2030.0, 300.0})
    s += (s.empty() ? "" : "|") + text::NumberText(v);
  return s;
}

// ACME trades at 50.00; every record below is in the money at expiry.
TEST(ExerciseCaptionTest, TheSellLabelOffersTheStockOnceTheExerciseMadeThePlayerLong) {
  struct Case {
    const char* name;
    int32_t selected;
    std::string record;
    int mode;  // 0 at expiry, 1 on the player's order
    std::string sell;
  };
  const Case cases[] = {
      {"bought calls at expiry", WindowsWorld::kAcme, Rec(WindowsWorld::kAcme, 1, 1, 2, 40), 0, "Sell ACME Stock"},
      {"bought calls on the desk", WindowsWorld::kAcme, Rec(WindowsWorld::kAcme, 1, 1, 2, 40), 1, "Sell ACME Stock"},
      {"a written put assigned", WindowsWorld::kAcme, Rec(WindowsWorld::kAcme, 2, 1, -2, 60), 0, "Sell ACME Stock"},
      {"calls on another company", kBolt, Rec(WindowsWorld::kAcme, 1, 1, 2, 40), 0, "Sell BOLT Short"},
      {"a computer player's calls", WindowsWorld::kAcme, Rec(WindowsWorld::kAcme, 1, kBo, 2, 40), 0,
       "Sell ACME Short"},
  };
  for (const Case& c : cases) {
    WindowsWorld w;
    w.g.NumPlayers = 2;
    w.g.ST(kBo) = 1;
    w.g.IsComputer(kBo) = 1;
    w.g.CorpName(kBo) = w.g.Sym(kBo) = "Bo";
    w.g.Cash(kBo) = 100000;
    w.g.HoldCorp(1, kBo) = WindowsWorld::kAcme;  // a computer player exercises only on stock it holds
    w.g.HoldShares(1, kBo) = 100;
    w.g.HoldCorp(0, kBo) = 1;
    w.g.ExerciseOpts(1) = 1;
    w.Priced(kBolt, "Bolt Rivets", "BOLT");
    w.Select(c.selected);
    w.g.OptionLedger(0) = "1";
    w.g.OptionLedger(1) = c.record;
    std::string before, after;
    int32_t result = -1;
    w.InWindow("FORM25", [&](FormDriver& f) {
      before = f.Text(kSell);
      result = ExerciseOption(w.g, 1, c.mode, 2);
      after = f.Text(kSell);
    });
    w.Desk().Click(kTradeMenuButton);
    EXPECT_EQ(result, 1) << c.name;
    EXPECT_TRUE(before.ends_with(" Short")) << c.name << ": " << before;
    EXPECT_EQ(after, c.sell) << c.name;
  }
}

}  // namespace
}  // namespace tess::testing::exercise_caption_test
