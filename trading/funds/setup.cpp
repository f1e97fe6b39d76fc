// Opening the exchange-traded funds: every free fund slot becomes a fund
// with cash, a lending bank, an adviser and what its strategy holds (coins
// for the trusts, a stock portfolio for the sector funds, cash for the
// others); a new game also gives some funds bonds of their own.
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/funds/fund_names.h"
#include "trading/market_setup.h"
#include "trading/physical.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int32_t kLastSpecialFund = 1585;
constexpr int32_t kGovtBondFund = 1581;
constexpr int32_t kHighYieldFund = 1583;

struct Trust {
  int32_t slot;
  const char* coin;
  const char* units;
  const char* name;
  int32_t country;
};
constexpr Trust kTrusts[] = {{kBitcoinTrust, "BITCOIN", "2000", "BITCOIN TRUST", 26},
                             {kEthereumTrust, "ETHEREUM", "3000", "ETHEREUM TRUST", 30}};

// Dollars in the currency of the fund's amounts. A new game's world is
// built in dollars and converted into the game's currency once, after the
// funds have opened, along with every corporation's cash, bonds and
// results: a new game's fund opens in dollars, so that it is converted once
// as well. The funds an old game gains when it is opened open in its
// currency.
double Rate(const GameState& g) { return g.GameLoaded == 1 ? g.ExchRate : 1.0; }

// A trust holds its coins in the physical-commodity ledger from the start;
// with the ledger full it starts without them. The ledger's costs are not
// converted: they are in the game's currency from the start.
void TrustSetup(GameState& g, const Trust& t) {
  const double cost = text::RoundHalfEven(static_cast<double>(g.ExchRate) * (100000 + g.rng.Range(1, 100000)));
  PhysArrayUpdate(g, std::string(t.coin) + " | " + std::to_string(t.slot) + " | " + t.units + " |" + text::Str(cost),
                  0);
  g.CorpName(t.slot) = t.name;
  g.Country(t.slot) = t.country;
  g.Cash(t.slot) += 1000 * Rate(g);
  g.NamesChanged = 1;
  TakeTicker(g, t.slot, TrustTicker(t.slot));
}

// Cash besides the portfolio of the funds that hold no stock.
double ExtraCash(int32_t slot) {
  switch (slot) {
    case 1581: return 500000;
    case 1582: return 80000;
    case 1583: return 20000;
    case 1584:
    case 1585: return 25000;
    default: return 0;
  }
}

// Up to fifteen stakes of 5 to 10 percent in companies that fit the fund;
// once a search finds none, the remaining slots stay empty (a sector with
// few companies fills only part of the table). Cash is topped up toward
// 25,000.
void OpeningPortfolio(GameState& g, int32_t fund) {
  for (int32_t draw = 1; draw <= kHoldSlots; ++draw) {
    const int32_t c = PickFundStock(g, fund, 0);
    if (c <= 10 || HoldingSlot(g, fund, c) != 0) break;
    const int32_t k = FindHoldingSlot(g, fund, c);
    if (k == 0) break;
    g.HoldCorp(k, fund) = static_cast<int16_t>(c);
    g.HoldShares(k, fund) = ToInt64(5 + 5 * g.rng.Rnd());
    g.HoldCorp(0, fund) = static_cast<int16_t>(g.HoldCorp(0, fund) + 1);
  }
  CorpInfoItems(g, fund);
  const double X = Rate(g) * 25000 - Rate(g) * g.TotalAssets;
  g.Cash(fund) += X > 0 ? X + X * g.rng.Rnd() : Rate(g) * 10000;
}

void OpenFund(GameState& g, int32_t slot) {
  g.Cash(slot) = 0;
  for (const Trust& t : kTrusts)
    if (t.slot == slot) TrustSetup(g, t);
  g.ST(slot) = 1;
  g.IndNum(slot) = kFundIndustry;
  g.HistHigh(0, slot) = -1;
  g.Shares(slot) = 2;
  // Added to what the trusts' set-up gave them, not put in its place: the
  // trusts' 1,000 would otherwise be set only to be overwritten.
  g.Cash(slot) += Rate(g) * static_cast<double>(g.rng.Range(200, 850));
  if (slot >= kGovtBondFund && slot <= kLastSpecialFund) g.Cash(slot) += 15000 * Rate(g);
  if (slot < kGovtBondFund) g.Cash(slot) += 4500 * Rate(g);
  g.BA(slot) = static_cast<int16_t>(slot - 1540);
  ReplaceFundAdviser(g, slot, 0, 0);
  if (slot < funds::kFirstStockFund) g.FundFee(slot) = 0.2f;
  if (slot >= funds::kFirstStockFund)
    OpeningPortfolio(g, slot);
  else
    g.Cash(slot) += ExtraCash(slot) * Rate(g);
  if (3 * g.rng.Rnd() > 2) g.XORD(slot) = -g.rng.Range(1, 2000);
  if (g.SubsidSince(slot) == 0) g.SubsidSince(slot) = g.Year - 3;
  g.PriceMode = 3;
  StockPrice(g, slot);
}

// A bond issue of `face` maturing in `year` at `coupon` percent; its
// proceeds are the fund's cash.
void IssueBonds(GameState& g, int32_t fund, double year, double coupon, double face) {
  g.BCOUP(fund) = text::NumberText(year) + "@" + text::Using("0#.00", coupon);
  g.JBOS(fund) = ToInt32(face);
  g.Cash(fund) += g.JBOS(fund);
}

// A new game's funds: more cash for the commodity fund, and bonds for one
// sector fund, the government bond fund and, half the time, the high-yield
// fund.
void NewGameExtras(GameState& g) {
  g.Cash(funds::kCommodityFund) += Rate(g) * (10000 + 5000 * g.rng.Rnd());
  const auto sector = static_cast<int32_t>(kLastSpecialFund + g.rng.Range(1, 15));
  const double coupon = 0.25 * static_cast<double>(g.rng.Range(11, 19));
  const double due = text::RoundHalfEven(g.Year + 15 + 5 * g.rng.Rnd());
  IssueBonds(g, sector, due, coupon, Rate(g) * (3000 + 100 * static_cast<double>(g.rng.Range(2, 11))));
  IssueBonds(g, kGovtBondFund, g.Year + 12, 3.75,
             Rate(g) * (50000 + 5000 * static_cast<double>(g.rng.Range(2, 10))));
  if (2 * g.rng.Rnd() <= 1)
    IssueBonds(g, kHighYieldFund, g.Year + 8, 5.5, Rate(g) * (5000 + 1000 * static_cast<double>(g.rng.Range(1, 10))));
}

}  // namespace

void ETFSetup(GameState& g) {
  Trap(g, "ETFSetup", [&] {
    g.IndName(kFundIndustry) = "EXCHANGE-TRADED FUNDS";
    const int32_t last = g.GameLoaded == 1 ? kLastSpecialFund : kMaxEntity;
    for (int32_t slot = kFirstFund; slot <= last; ++slot)
      if (g.ST(slot) <= 0) OpenFund(g, slot);
    if (g.GameLoaded != 1) NewGameExtras(g);
  });
}

}  // namespace tess
