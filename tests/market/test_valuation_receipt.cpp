// A second valuation from a kept receipt against a full second valuation,
// side by side on twin games: two shipped-world games of one seed, played
// alike, so that each is the other's copy. Whatever the two valuations leave
// (result cells, rating and bond cells, the tables they write, the next
// random number) must be the same.
#include "market/valuation_receipt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/industry_codes.h"
#include "market/stock_value.h"
#include "market/valuation.h"
#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::valuation_receipt_test {
namespace {

constexpr int32_t kTicks = 2400;  // a quarter and a half: closes, issues and ratings under way
constexpr uint32_t kSeed = 4711;

using tess::testing::ShippedDataDir;

struct Twins {
  soak::ShippedGame full{ShippedDataDir(), {6, 1, 5, kSeed}};
  soak::ShippedGame kept{ShippedDataDir(), {6, 1, 5, kSeed}};
  Twins() {
    for (soak::ShippedGame* game : {&full, &kept}) {
      EXPECT_TRUE(game->generated());
      game->AllComputer();
      game->FastForward(kTicks);
    }
  }
  GameState& a() { return *full.g; }
  GameState& b() { return *kept.g; }
};

// What a valuation of X leaves, by name. A NaN equals a NaN with the same bits.
using Cells = std::vector<std::pair<std::string, double>>;

Cells Left(GameState& g, int32_t X) {
  const GameState& c = g;
  return {{"NetWorth", g.NetWorth},
          {"TotalAssets", g.TotalAssets},
          {"TotalDebt", g.TotalDebt},
          {"AdjNetWorth", g.AdjNetWorth},
          {"CreditAvail", g.CreditAvail},
          {"LoanOwed", g.LoanOwed},
          {"StockPortVal", g.StockPortVal},
          {"CorpBondVal", g.CorpBondVal},
          {"GovBondVal", g.GovBondVal},
          {"FuturesUnreal", g.FuturesUnreal},
          {"PhysCommodVal", g.PhysCommodVal},
          {"PhysCostTotal", g.PhysCostTotal},
          {"AccruedTax", g.AccruedTax},
          {"CapitalTaxAccrued", g.CapitalTaxAccrued},
          {"CarbonTaxAmt", g.CarbonTaxAmt},
          {"SharesTaxAmt", g.SharesTaxAmt},
          {"LevyCount", g.LevyCount},
          {"BorrowPower", g.BorrowPower},
          {"BondFaceTotal", g.BondFaceTotal},
          {"CurLender", g.CurLender},
          {"BondsOut", g.BondsOut},
          {"LenderName", static_cast<double>(std::hash<std::string>{}(g.LenderName))},
          {"CredRating", g.CredRating(X)},
          {"RatingText", static_cast<double>(std::hash<std::string>{}(g.RatingText))},
          {"LoanRate", g.LoanRate},
          {"YieldAux", g.YieldAux},
          {"BondPrice", g.BondPrice(X).ToDouble()},
          {"LargestBondHolder", g.LargestBondHolder},
          {"JBOS", static_cast<double>(g.JBOS(X))},
          {"BA", c.BA(X)},
          {"Cash", g.Cash(X)},
          {"PendingCharge", g.PendingCharge(X)},
          {"CreditLine", g.CreditLine(X)},
          {"BargainCorp", g.BargainCorp},
          {"PriceMode", g.PriceMode},
          {"PassVal1", g.PassVal1},
          {"next random number", g.rng.Rnd()}};
}

bool Same(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0 || x == y; }

// The first cell in which the two differ, empty when none does.
std::string FirstDifference(const Cells& full, const Cells& kept) {
  for (std::size_t i = 0; i < full.size(); ++i)
    if (!Same(full[i].second, kept[i].second))
      return full[i].first + ": " + std::to_string(full[i].second) + " against " + std::to_string(kept[i].second);
  return "";
}

// The corporations a price sweep values with a receipt that may be used:
// active, not banks (which get no cash-flow projection).
std::vector<int32_t> Valued(GameState& g) {
  std::vector<int32_t> out;
  const GameState& c = g;
  for (int32_t x = kLastBank + 1; x <= kMaxEntity; ++x)
    if (c.ST(x) == 1) out.push_back(x);
  return out;
}

// The stock's target value as the price sweep computes it, on both twins:
// fully in the first, from the receipt in the second.
TEST(ValuationReceipt, TargetValueFromTheReceiptIsTheFullOne) {
  Twins t;
  const std::vector<int32_t> corps = Valued(t.a());
  ASSERT_GT(corps.size(), 500u);
  int32_t kept = 0;
  for (const int32_t x : corps) {
    ValuationReceipt ra, rb;
    t.a().PriceMode = t.b().PriceMode = 1;
    CorpInfoItems(t.a(), x, ra);
    const StockTarget full = StockTargetValue(t.a(), x);
    CorpInfoItems(t.b(), x, rb);
    kept += rb.entity == x;
    const StockTarget from_receipt = StockTargetValue(t.b(), x, &rb);
    ASSERT_TRUE(Same(full.value, from_receipt.value)) << "corporation " << x;
    ASSERT_EQ(full.distressed, from_receipt.distressed) << "corporation " << x;
    ASSERT_EQ(FirstDifference(Left(t.a(), x), Left(t.b(), x)), "") << "corporation " << x;
  }
  EXPECT_GT(kept, static_cast<int32_t>(corps.size()) / 2);
  EXPECT_TRUE(t.full.errors.empty());
  EXPECT_TRUE(t.kept.errors.empty());
}

// A change made to both twins after the first valuation, and whether the
// receipt may still be used after it.
struct Between {
  const char* name;
  std::function<void(GameState&, int32_t)> change;
  bool receipt_used;
};

// The issue outstanding raised, as counting an issue's holders does when
// they hold more than the issue; the lender changed; another corporation's
// receipt; nothing at all.
const Between kBetween[] = {
    {"nothing", [](GameState&, int32_t) {}, true},
    {"issue raised", [](GameState& g, int32_t x) { ++g.JBOS(x); }, false},
    {"new lender", [](GameState& g, int32_t x) { g.BA(x) = static_cast<int16_t>(g.BA(x) == 12 ? 13 : 12); },
     false},
    {"another corporation", [](GameState&, int32_t) {}, false},
};

// The first active operating company with bonds out whose receipt a
// second valuation uses, valued twice alike on both twins.
int32_t Issuer(Twins& t) {
  for (const int32_t x : Valued(t.a())) {
    const int32_t industry = t.a().IndNum(x);
    if (t.a().JBOS(x) <= 0 || industry < 3 || industry > 69) continue;
    ValuationReceipt ra, rb;
    CorpInfoItems(t.a(), x, ra);
    CorpInfoItems(t.b(), x, rb);
    const bool used = CorpInfoItemsAgain(t.a(), x, ra);
    if (CorpInfoItemsAgain(t.b(), x, rb) != used) return 0;
    if (used) return x;
  }
  return 0;
}

TEST(ValuationReceipt, UsedOnlyWhileItHolds) {
  Twins t;
  const int32_t x = Issuer(t);
  ASSERT_NE(x, 0);
  for (const Between& c : kBetween) {
    ValuationReceipt ra, rb;
    CorpInfoItems(t.a(), x, ra);
    CorpInfoItems(t.b(), x, rb);
    c.change(t.a(), x);
    c.change(t.b(), x);
    const int32_t y = std::string(c.name) == "another corporation" ? x + 1 : x;
    CorpInfoItems(t.a(), y);
    EXPECT_EQ(CorpInfoItemsAgain(t.b(), y, rb), c.receipt_used) << c.name;
    EXPECT_EQ(FirstDifference(Left(t.a(), y), Left(t.b(), y)), "") << c.name;
  }
}

// A company that holds bonds of its own issue is valued with their price,
// which the bond pricing at the end of its valuation moves: no receipt is
// used for it.
TEST(ValuationReceipt, NotUsedWhenTheOwnIssueIsHeld) {
  Twins t;
  const int32_t x = Issuer(t);
  ASSERT_NE(x, 0);
  for (GameState* g : {&t.a(), &t.b()}) {
    const GameState& c = *g;
    int32_t k = 1;
    while (k < kHoldSlots && c.BondHoldIssuer(k, x) > 0) ++k;
    g->BondHoldIssuer(k, x) = x;
    g->BondHoldFace(k, x) = 1000;
    g->BondHoldCost(k, x) = 1000;
    if (c.BondHoldIssuer(0, x) < k) g->BondHoldIssuer(0, x) = k;
  }
  ValuationReceipt ra, rb;
  CorpInfoItems(t.a(), x, ra);
  CorpInfoItems(t.b(), x, rb);
  CorpInfoItems(t.a(), x);
  EXPECT_FALSE(CorpInfoItemsAgain(t.b(), x, rb));
  EXPECT_EQ(FirstDifference(Left(t.a(), x), Left(t.b(), x)), "");
  EXPECT_GT(t.b().CorpBondVal, 0);
}

// A valuation that met an error keeps no receipt: a second one meets the
// error again and reports it as the full one does. The error may end the
// valuation (a lender with no name) or be caught inside it, the valuation
// going on (government bonds priced past what a cell holds, at a negative
// yield over eight thousand years).
struct Failing {
  const char* name;
  std::function<void(GameState&, int32_t)> set;
};

const Failing kFailing[] = {
    {"lender with no name", [](GameState& g, int32_t x) { g.BA(x) = kMaxEntity + 1; }},
    {"government bonds past a cell",
     [](GameState& g, int32_t) {
       g.LongBondDue = "9999@05.00";
       g.PrimeTarget = -100;
       g.LastTreasuryQuote.valid = false;
     }},
};

TEST(ValuationReceipt, NoneKeptAfterAnError) {
  for (const Failing& f : kFailing) {
    Twins t;
    const int32_t x = Issuer(t);
    ASSERT_NE(x, 0);
    f.set(t.a(), x);
    f.set(t.b(), x);
    ValuationReceipt ra, rb;
    CorpInfoItems(t.a(), x, ra);
    CorpInfoItems(t.b(), x, rb);
    EXPECT_EQ(rb.entity, 0) << f.name;
    CorpInfoItems(t.a(), x);
    EXPECT_FALSE(CorpInfoItemsAgain(t.b(), x, rb)) << f.name;
    EXPECT_GE(t.full.errors.size(), 2u) << f.name;
    EXPECT_EQ(t.kept.errors.size(), t.full.errors.size()) << f.name;
    EXPECT_EQ(FirstDifference(Left(t.a(), x), Left(t.b(), x)), "") << f.name;
  }
}

}  // namespace
}  // namespace tess::testing::valuation_receipt_test
