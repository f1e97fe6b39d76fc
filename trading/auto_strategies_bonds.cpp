// Computer strategies of corporate bonds (10) and of holding companies, as
// stock or convertible bonds (11).
#include "engine/finance/junk_bonds.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/account_upkeep.h"
#include "trading/auto_turn.h"
#include "trading/bonds.h"
#include "trading/computer_players.h"

namespace tess::autoplay {
namespace {

using text::RoundHalfEven;

// Plays two computer strategies that draw random companies and buy the first ones that pass a
// chain of tests. CorporateBonds sells off one stock position a turn, may sell bonds when rates
// are very low, and then searches for issues to buy; HoldingCompanies makes at most one purchase,
// in convertibles or in stock. The tests read figures that CorpInfoItems and CorpControl leave in
// the shared game state, so those calls must come just before the reads. The returned TurnEnd
// matters to the caller: kBlockDone leads to PakArray, while kFinish goes straight to paying off
// the loan.
bool IsConvertible(const GameState& g, int32_t c) { return text::Instr(g.BCOUP(c), "cv") > 0; }
// The conversion figure of a convertible issue: the descriptor's second field.
double ConversionFigure(const GameState& g, int32_t c) { return text::Val(text::ParseField(g.BCOUP(c), "|", 2)); }
// The issue's descriptor begins with the four-digit year of maturity.
int32_t MaturityYear(const GameState& g, int32_t c) { return text::CInt(text::Val(text::Left(g.BCOUP(c), 4))); }
double BondPriceOf(const GameState& g, int32_t c) { return g.BondPrice(c).ToDouble(); }

// BuyJunk gets its count through PassVal1 and PassVal2, so both must be set right before the call.
void BuyBonds(const Turn& t, int32_t c, int64_t count) {
  t.g.PassVal1 = static_cast<double>(count);
  t.g.PassVal2 = 1;
  BuyJunk(t.g, t.p, c);
}

// ---- Corporate bonds ----

// At very low rates the bond holdings go, newest slot first, except
// convertibles worth converting; the third sale finishes the turn.
TurnEnd SellBondsAtLowRates(const Turn& t) {
  GameState& g = t.g;
  int32_t sales = 0;
  // The holding count is read anew each round, so once a sale has removed the top slot the next
  // round takes the one below it.
  for (int round = 1; round <= 15; ++round) {
    const int32_t k = g.BondHoldIssuer(0, t.p);
    if (k <= 0) break;
    const int32_t c = g.BondHoldIssuer(k, t.p);
    if (c <= 0) {
      PakArray(g);
      continue;
    }
    if (IsConvertible(g, c) && ConversionFigure(g, c) < 2 * g.MktValue(c)) continue;
    g.PassVal1 = static_cast<double>(g.BondHoldFace(k, t.p));
    SellJunk(g, t.p, c);
    // Finishing here also keeps CorporateBonds from buying again in the same turn; after one or
    // two sales its search still runs.
    if (++sales == 3) return TurnEnd::kFinish;
  }
  return TurnEnd::kBlockDone;
}

// With convertible set, only convertible issues pass; without it, any issue may. The latest
// maturity counts only in the second case, and only while PrimeTarget is below 8.
struct BondSearch {
  bool convertible;
  int32_t latest_maturity;
};

bool MaturityFits(const Turn& t, const BondSearch& s, int32_t c) {
  GameState& g = t.g;
  const int32_t due = MaturityYear(g, c);
  // Outside the convertible search, low rates call for short issues and high rates for long ones.
  // In the year 2000, a PrimeTarget of 7.8 allows maturities up to 2005, and one of 9 requires
  // 2008 or later.
  if (!s.convertible && g.PrimeTarget < 8 && due > s.latest_maturity) return false;
  if (due < g.Year + 3 && g.Loan(t.p) > 0) return false;
  return !(g.PrimeTarget > 8 && !s.convertible && due < g.Year + 8);
}

bool IssueFits(const Turn& t, const BondSearch& s, int32_t c) {
  GameState& g = t.g;
  const double price = BondPriceOf(g, c);
  if (s.convertible) {
    // Convertibles may cost more and be rated lower than other issues, but must come with expected
    // profit and fair management.
    if (price > 125 || g.CredRating(c) < 4 || g.ProjEarn(c) <= 0 || g.MgmtQuality(c) < 4) return false;
    if (ConversionFigure(g, c) > 1.5_sgl * g.MktValue(c)) return false;
  } else if (price > 108 || g.CredRating(c) < 7) {
    return false;
  }
  const int32_t ind = g.IndNum(c);
  // The range test keeps IndCapacity to industries 3 to 69; companies outside them skip the
  // capacity test.
  if (ind >= 3 && ind <= 69 && g.IndCapacity(ind) < 10) return false;
  return !(g.ProjEarn(c) < 0 && g.CredRating(c) < 7);
}

// The number of bonds to buy of c, 0 when it does not qualify.
int64_t BondsToBuy(const Turn& t, const BondSearch& s, int32_t c) {
  GameState& g = t.g;
  if (g.ST(c) != 1 || g.JBOS(c) < 100) return 0;
  if (s.convertible && !IsConvertible(g, c)) return 0;
  if (!MaturityFits(t, s, c)) return 0;
  const int32_t k = FindBondSlot(g, t.p, c);
  // An issue already held is bought again only once the player holds at least 15 issues; until
  // then the money goes into new ones.
  if (k == 0 || (g.BondHoldIssuer(k, t.p) == c && g.BondHoldIssuer(0, t.p) < 15)) return 0;
  // This fills BondFaceTotal for company c, which the next line tests.
  CorpInfoItems(g, c);
  if (g.BondFaceTotal < 50 || g.BondFaceTotal < 50.0 * g.ExchRate || !IssueFits(t, s, c)) return 0;
  // About a fifth of the cash is spent: with 100000 in cash and a price of 100, 20000 / 1060 gives
  // 19 bonds. The next line then requires at least 38000 in tradable bonds, twice the face value
  // of the order.
  const auto count = static_cast<int64_t>(RoundHalfEven(0.2_sgl * g.Cash(t.p) / (50 + 10.1_sgl * BondPriceOf(g, c))));
  if (count < 10 || 1000.0 * static_cast<double>(count) > static_cast<double>(TradableBonds(g, c)) / 2) return 0;
  return count;
}

void SearchBonds(const Turn& t, int32_t purchases) {
  GameState& g = t.g;
  BondSearch s{g.PrimeTarget < 8.5_sgl, g.Year + 5};
  for (int draw = 1; draw <= 2000; ++draw) {
    // For a PrimeTarget above 7.5 and below 8.5, the second thousand draws accept other issues
    // too. At 7.5 or less, all 2000 draws insist on convertibles.
    if (draw == 1001 && s.convertible && g.PrimeTarget > 7.5_sgl) s.convertible = false;
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
    const int64_t count = BondsToBuy(t, s, c);
    if (count == 0) continue;
    BuyBonds(t, c, count);
    ++purchases;
    // Starting from 0, a search open to all issues stops after its first purchase. Starting from
    // 1, it passes that test and runs on until the count reaches 5 or cash falls below 11000.
    if (purchases >= 5 || (!s.convertible && purchases == 1) || g.Cash(t.p) < 11000) return;
  }
}

// ---- Holding companies ----

bool HoldingCompanyFits(const Turn& t, int32_t c) {
  GameState& g = t.g;
  if (g.ST(c) != 1 || g.MktValue(c) < 500.0 * g.ExchRate) return false;
  // A new company while the player holds fewer than seven, a held one after.
  if ((HoldingSlot(g, t.p, c) > 0) != (Holdings(g, t.p) >= 7) || g.ProjEarn(c) <= 100) return false;
  CorpInfoItems(g, c);
  // The market value may be at most 1.2% of the net worth in these units: a value of 600 needs a
  // net worth of about 50000.
  if (100 * g.MktValue(c) > 1.2_sgl * g.NetWorth || g.CredRating(c) < 7) return false;
  const int64_t bond_face = g.BondFaceTotal;
  CorpControl(g, c);
  // TakesConvertibles reads BondFaceTotal later for the same company, so the figure from
  // CorpInfoItems is put back after CorpControl.
  g.BondFaceTotal = bond_face;
  return g.PublicPct != 0;
}

bool TakesConvertibles(const Turn& t, int32_t c) {
  GameState& g = t.g;
  const double price = BondPriceOf(g, c);
  return g.JBOS(c) > 100.0 * g.ExchRate && IsConvertible(g, c) && price < 120 && g.Cash(t.p) >= 120 * price &&
         g.BondFaceTotal >= 50 && g.BondFaceTotal >= 50.0 * g.ExchRate;
}

TurnEnd BuyHoldingCompany(const Turn& t, int32_t c) {
  GameState& g = t.g;
  if (TakesConvertibles(t, c)) {
    // Too few tradable bonds end the turn; there is no falling back to the stock.
    if (TradableBonds(g, c) < 5000000) return TurnEnd::kFinish;
    BuyBonds(t, c, 10);
    return TurnEnd::kBlockDone;
  }
  // With 100000 in cash and a price of 40, 15000 buys 375 shares, less one makes 374. Only a stock
  // purchase sets the quarterly stamp, so buying bonds does not block the next turn.
  const int64_t shares = SharesFor(g, RoundHalfEven(0.15_sgl * g.Cash(t.p)), c, true) - 1;
  if (shares > 5 && BuyAndPost(t, c, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

}  // namespace

TurnEnd CorporateBonds(Turn& t) {
  GameState& g = t.g;
  // The opening of the turn switched sweeping off; this strategy turns it on again and sweeps
  // before any cash test.
  g.AutoSweepSetting = 1;
  g.AutoSweep(t.p) = 1;
  AutoSweepCash(g);
  int32_t purchases = 0;
  if (Holdings(g, t.p) > 0) {
    AutoStockSale(g, t.p, g.HoldCorp(1, t.p), g.HoldShares(1, t.p));
    // Selling the last stock position starts the count at 1, which changes when SearchBonds stops.
    if (Holdings(g, t.p) == 0) purchases = 1;
  }
  if (g.PrimeTarget < 4 && SellBondsAtLowRates(t) == TurnEnd::kFinish) return TurnEnd::kFinish;
  if (g.Cash(t.p) < 11000) return TurnEnd::kFinish;
  SearchBonds(t, purchases);
  return TurnEnd::kBlockDone;
}

TurnEnd HoldingCompanies(Turn& t) {
  GameState& g = t.g;
  if (g.Year == g.StartYear && g.Quarter < 2 && g.COCNT < 500) return TurnEnd::kBlockDone;
  if (BoughtThisQuarter(t) || g.Cash(t.p) < 2000.0 * g.ExchRate) return TurnEnd::kFinish;
  for (int draw = 1; draw <= 999; ++draw) {
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstHoldingSlot, 1500));
    // The first company that fits settles the turn, whether or not the purchase succeeds.
    if (HoldingCompanyFits(t, c)) return BuyHoldingCompany(t, c);
  }
  return TurnEnd::kBlockDone;
}

}  // namespace tess::autoplay
