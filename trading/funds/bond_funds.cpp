// The bond funds and the cryptocurrency trusts: the government bond fund
// (1581) moves between the long and the short government bond by the rate
// outlook and repays its loan; the corporate bond funds (1582 investment
// grade, 1583 high yield) sell what no longer fits and buy bonds of issuers
// found at random; companies without a business park cash in bond-fund
// shares while rates are high; the trusts (1579, 1580) repay their loans by
// selling coins and put spare cash into coins.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/junk_bonds.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bonds.h"
#include "trading/commodities/draws.h"
#include "trading/funds.h"
#include "trading/funds/fund_slots.h"
#include "trading/govt_bonds.h"
#include "trading/market_steps.h"
#include "trading/physical.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

using commod::Fraction;
using commod::WholeFrom;

using funds::ActiveFund;
using funds::kGovBondFund;
using funds::kHighYieldFund;
constexpr int32_t kGradeFund = funds::kGradeBondFund;
constexpr int32_t kLongBond = 1;
constexpr int32_t kShortBond = 2;
constexpr int32_t kBuy = 1;
constexpr int32_t kSell = 2;

double Positive(double v) { return v > 0 ? v : 0; }

// Cash the fund may spend: realised gains gathered in XORD are held back, while a negative XORD
// adds nothing. Cash 100 with XORD 30 leaves 70; with XORD -30 it leaves 100.
double Spare(const GameState& g, int32_t F) { return g.Cash(F) - Positive(static_cast<double>(g.XORD(F))); }

// Pays up to `most` of the loan to the lending bank; the amount paid.
double Repay(GameState& g, int32_t F, double most, int32_t bank) {
  // Capped by the loan, so the loan can't go below zero; a `most` of zero or less pays nothing.
  // Without a bank number the fund still pays, but no bank is credited.
  const double paid = std::min<double>(most, static_cast<double>(g.Loan(F)));
  if (paid <= 0) return 0;
  g.Loan(F) -= paid;
  g.Cash(F) -= paid;
  if (bank >= 1) g.Cash(bank) += paid;
  return paid;
}

// ---- Government bonds ----

float& Price(GameState& g, int32_t type) { return type == kLongBond ? g.LongBondPrice : g.ShortBondPrice; }
int64_t& Face(GameState& g, int32_t E, int32_t type) {
  return type == kLongBond ? g.LongBondFace(E) : g.ShortBondFace(E);
}
long double& Cost(GameState& g, int32_t E, int32_t type) {
  return type == kLongBond ? g.LongBondCost(E) : g.ShortBondCost(E);
}

// Prices are per 100 of face: 50 of face at 98 costs 49. Accrued interest is charged to PL and
// stays out of the cost, so that a later sale measures its gain on the price alone. Neither cash
// nor the sign of n is checked here; the callers size the order.
void BuyGovBonds(GameState& g, int32_t E, int64_t n, int32_t type) {
  const double C = Price(g, type) * static_cast<double>(n) / 100;
  const double A = BondAccruedInterest(g, n, type) * 0.001;
  Face(g, E, type) += n;
  Cost(g, E, type) += C;
  g.PL(E) -= A;
  g.Cash(E) -= A + C;
}

void SellGovBonds(GameState& g, int32_t E, int64_t n, int32_t type) {
  int64_t& face = Face(g, E, type);
  if (n > face || n <= 0) return;
  long double& cost = Cost(g, E, type);
  // The sold part carries its proportional cost: selling 25 of a face of 100 that cost 80 takes K
  // = 20. This has to be worked out before face and cost are reduced, since both are references to
  // the stored holding.
  const double K = static_cast<double>(cost) * static_cast<double>(n) / static_cast<double>(face);
  const double R = Price(g, type) * static_cast<double>(n) / 100;
  const double A = BondAccruedInterest(g, n, type) * 0.001;
  // A fund's gain or loss goes to XORD, which Spare and BuyGovernment hold back from new
  // purchases; any other entity books it in PL. Accrued interest is PL for both.
  if (g.IndNum(E) == kFundIndustry) g.XORD(E) += ToInt64(R - K);
  else g.PL(E) += R - K;
  g.PL(E) += A;
  face -= n;
  // An emptied holding gets a cost of exactly 0, so no rounding remainder is carried into the next
  // purchase.
  cost = face == 0 ? 0 : cost - K;
  g.Cash(E) += R + A;
}

// The government bond fund's figures for one run.
struct GovFund {
  int32_t F = kGovBondFund;
  double assets = 0;   // TotalAssets
  double bonds = 0;    // GovBondVal
  bool near = false;   // the short bond falls due soon or the game ends
  // Long and Short read the current price and face at each call, so they follow the trades of this
  // run, while `assets` and `bonds` stay as they were at its start.
  double Long(const GameState& g) const { return g.LongBondPrice * static_cast<double>(g.LongBondFace(F)) / 100; }
  double Short(const GameState& g) const { return g.ShortBondPrice * static_cast<double>(g.ShortBondFace(F)) / 100; }
};

// At least 1, so a small holding still shrinks; a tenth of 4 rounds to 0 and becomes 1. The
// callers ask only with a face above 1, which keeps the result within the holding.
int64_t Part(int64_t face, double share) {
  return std::max<int64_t>(1, static_cast<int64_t>(text::RoundHalfEven(share * static_cast<double>(face))));
}

bool YieldCurveUp(const GameState& g) { return g.ShortBondYield < g.LongBondYield; }

void SellGovernment(GameState& g, const GovFund& f) {
  const double PT = g.PrimeTarget;
  // With a low prime target a tenth of the long bonds goes when they exceed half of the assets.
  if (PT < 4 && f.Long(g) > 0.5 * f.assets && !f.near && g.LongBondFace(f.F) > 1)
    GovBondTrades(g, f.F, Part(g.LongBondFace(f.F), 0.1), kLongBond, kSell);
  // One reason is enough: a high prime target, the near end, a value more than 20 % above cost, or
  // a loan to repay. Even then the short bonds must be worth more than 15 % of the assets.
  const bool reason = PT > 7 || f.near || f.Short(g) > 1.2 * static_cast<double>(g.ShortBondCost(f.F)) ||
                      g.Loan(f.F) > 0;
  if (!reason || f.Short(g) <= 0.15 * f.assets || g.ShortBondFace(f.F) <= 1) return;
  // Later tests override earlier ones: a prime target of 11 sells 15 %, 13 sells 20 %, and the
  // near end with the long bond yielding more sells half whatever the target.
  double share = 0.1;
  if (PT > 10) share = 0.15;
  if (PT > 12) share = 0.2;
  if (f.near && PT > 4.5 && YieldCurveUp(g)) share = 0.5;
  GovBondTrades(g, f.F, Part(g.ShortBondFace(f.F), share), kShortBond, kSell);
}

void BuyGovernment(GameState& g, const GovFund& f) {
  if (g.Cash(f.F) <= 0.05 * f.bonds) return;
  // Bonds of 1,000, cash of 100 and XORD of 20 leave S = 100 - 30 - 20 = 50. At a prime target of
  // 9 the long bond then gets 0.3 x 50 = 15, which at a price of 75 buys a face of 20.
  const double S = g.Cash(f.F) - 0.03 * f.bonds - Positive(static_cast<double>(g.XORD(f.F)));
  const double PT = g.PrimeTarget;
  if (PT <= 4.5 || S <= 0) return;
  if (f.Long(g) < 0.85 * f.assets) {
    const double amount = f.near && YieldCurveUp(g) ? S : (PT >= 8.5 ? 0.3 : 0.2) * S;
    // The price is a divisor in the next step, so a price of 0 is first set to 100, in the game
    // state itself.
    if (g.LongBondPrice == 0) g.LongBondPrice = 100;
    const double face = text::RoundHalfEven(amount / (g.LongBondPrice / 100));
    if (face >= 2) GovBondTrades(g, f.F, static_cast<int64_t>(face), kLongBond, kBuy);
  } else if (f.Short(g) < 0.25 * f.assets && !f.near) {
    if (g.ShortBondPrice == 0) g.ShortBondPrice = 100;
    const double face = text::RoundHalfEven(0.1 * S / (g.ShortBondPrice / 100));
    if (face >= 50) GovBondTrades(g, f.F, static_cast<int64_t>(face), kShortBond, kBuy);
  }
}

void ManageGovernment(GameState& g) {
  GovFund f;
  f.assets = g.TotalAssets;
  f.bonds = g.GovBondVal;
  // Fewer than three years to maturity counts as near: due in 2030, the short bond is near from
  // 2028 on. So does the year before EndYear.
  const int32_t due = TermsOf(g.ShortBondTerms, g.ShortBondDue).maturity;
  f.near = due - g.Year < 3 || g.Year == g.EndYear - 1;
  const int32_t bank = g.CurLender;
  // Sales come first so that their proceeds can repay the loan, and only the cash left after that
  // is open to BuyGovernment.
  SellGovernment(g, f);
  if (g.Cash(f.F) > 0) Repay(g, f.F, g.Cash(f.F), bank);
  BuyGovernment(g, f);
}

// ---- Corporate bonds ----

struct CorpFund {
  int32_t F = 0;
  double T = 0;        // TotalAssets
  double budget = 0;   // B
  double least = 0;    // M, the smallest issue worth buying
  double W = 0;        // cash available
  // Limits purchases to issues that mature within five years.
  bool short_pref = false;
  // Number of issues held, read from slot 0 of the holdings.
  int32_t issues = 0;
};

bool Convertible(GameState& g, int32_t I) { return text::Instr(g.BCOUP(I), "cv") > 0; }

double BondValue(GameState& g, int32_t I, int64_t face) {
  return static_cast<double>(g.BondPrice(I)) * static_cast<double>(face) / 100;
}

bool LastEarningsPositive(GameState& g, int32_t I) {
  return text::Val(text::ParseField(g.CorpSummary(I), "|", 3)) > 0;
}

// Whether the fund no longer wants the issuer's bonds at any size.
bool Unwanted(GameState& g, int32_t F, int32_t I) {
  // The grade fund keeps a rating of 6 that RatingFits would not let it buy, so a one-step
  // downgrade from 7 does not force a sale.
  const int32_t r = g.CredRating(I);
  if (F == kGradeFund && r < 6) return true;
  if (F == kHighYieldFund) {
    if (r == 0 || r >= 8) return true;
    if (r == 1 && !(LastEarningsPositive(g, I) && g.ProjEarn(I) > 0)) return true;
    if (r == 7 && !Convertible(g, I) && g.Seed % 5 == 1) return true;
  }
  const double price = static_cast<double>(g.BondPrice(I));
  // The limit is drawn anew at each call, so the same dear bond may stay in one run and go in
  // another.
  if (price > 150 + 100 * Fraction(g)) return true;
  return g.Seed % 3 == 2 && price > 112 && !Convertible(g, I);
}

void SellBonds(GameState& g, int32_t F, int32_t I, double face) {
  // SellJunk takes its order through the shared PassVal fields, so they must be set directly
  // before the call.
  g.PassVal1 = face;
  g.PassVal2 = 2;
  SellJunk(g, F, I);
}

// The first holding too large or no longer fitting is sold.
void SaleCheck(GameState& g, int32_t F, double large) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t I = g.BondHoldIssuer(k, F);
    const int64_t face = g.BondHoldFace(k, F);
    if (I <= 0 || face <= 0) continue;
    // Size is tested before fit, and one sale ends the check. With assets of 10,000 the limit is
    // 2,500: a face of 3,000 at a price of 100 is cut by 900, even if the issuer is also unwanted.
    if (BondValue(g, I, face) > large) {
      SellBonds(g, F, I, text::RoundHalfEven(0.3 * static_cast<double>(face)));
      return;
    }
    if (Unwanted(g, F, I)) {
      SellBonds(g, F, I, static_cast<double>(face));
      return;
    }
  }
}

int32_t ConvertiblesHeld(GameState& g, int32_t F) {
  int32_t n = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t I = g.BondHoldIssuer(k, F);
    if (I > 0 && g.BondHoldFace(k, F) > 0 && Convertible(g, I)) ++n;
  }
  return n;
}

// The draws in which a convertible issue is passed over.
int32_t ConvertibleAllowance(GameState& g, int32_t F) {
  // A prime target of 5 gives 20 draws and 7 gives the minimum of 6. With fewer than two
  // convertibles held it is 100 instead, and the grade fund halves the result.
  int32_t c = std::max(6, static_cast<int32_t>(text::RoundHalfEven(10 * (7 - g.PrimeTarget))));
  if (ConvertiblesHeld(g, F) < 2) c = 100;
  if (F == kGradeFund) c = static_cast<int32_t>(text::RoundHalfEven(c / 2.0));
  return c;
}

bool RatingFits(GameState& g, const CorpFund& f, int32_t I, int32_t k) {
  const int32_t r = g.CredRating(I);
  if (f.F == kGradeFund) return r >= 7;
  // The high-yield fund takes a rating of 7 only from draw 450 on, when the search has found
  // nothing else.
  if (r > 7 || (r == 7 && k < 450) || r == 0) return false;
  if (r == 1 || r == 2) {
    const double last = text::Val(text::ParseField(g.CorpSummary(I), "|", 3));
    // The weakest two ratings need a positive last figure, a higher projected one and a price
    // below 55.
    return last > 0 && last < g.ProjEarn(I) && static_cast<double>(g.BondPrice(I)) < 55;
  }
  return true;
}

// A holding in the issuer does not rule it out by itself: below 12 issues it is refused only above
// 13 % of the fund's assets, so a smaller position can be topped up.
bool Held(GameState& g, const CorpFund& f, int32_t I) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.BondHoldIssuer(k, f.F) == I && f.issues < 12 && BondValue(g, I, g.BondHoldFace(k, f.F)) > 0.13 * f.T)
      return true;
  return false;
}

// Whether draw k may buy issuer I; values I when it gets that far.
bool Eligible(GameState& g, const CorpFund& f, int32_t I, int32_t k, int32_t allowance) {
  if (I < kFirstCorp || I > kMaxEntity || I == f.F || g.ST(I) != 1 || g.JBOS(I) == 0) return false;
  const BondTerms& terms = IssueTerms(g, I);
  if (terms.convertible && k <= allowance) return false;
  if (g.PrimeTarget > 9 && terms.maturity < g.Year + 10) return false;
  if (!RatingFits(g, f, I, k) || FindBondSlot(g, f.F, I) == 0 || Held(g, f, I)) return false;
  if (f.short_pref && terms.maturity > g.Year + 5) return false;
  // Left until the cheaper tests have passed. It replaces the shared company figures with those of
  // the issuer; BondFaceTotal is needed here and again by BuyIssue, while the fund's own figures
  // survive only in `f`.
  CorpInfoItems(g, I);
  if (static_cast<double>(g.BondFaceTotal) < f.least) return false;
  return static_cast<double>(g.BondPrice(I)) <= 110;
}

// Searches up to 500 random issuers; true when one was bought.
bool BuyIssue(GameState& g, CorpFund& f) {
  if (f.W <= f.least || f.issues >= 15 || g.CredRating(f.F) <= 7) return false;
  f.budget = std::min(f.budget, f.W);
  const int32_t allowance = ConvertibleAllowance(g, f.F);
  const int32_t base = g.clock().Now().second;
  for (int32_t k = 1; k <= 500; ++k) {
    // The seconds of the clock shift the range of the draw; numbers past the last entity are
    // turned down by Eligible and use up a draw.
    const int32_t I = base + WholeFrom(g, 11, 1541);
    if (!Eligible(g, f, I, k, allowance)) continue;
    // A budget of 1,000 at a price of 80 asks for a face of 1,250. If only 1,200 is outstanding,
    // the order is cut to 90 % of that, 1,080.
    double face = text::RoundHalfEven(f.budget / (static_cast<double>(g.BondPrice(I)) / 100));
    const double outstanding = static_cast<double>(g.BondFaceTotal);
    if (face > 0.9 * outstanding) face = text::RoundHalfEven(0.9 * outstanding);
    g.PassVal1 = face;
    g.PassVal2 = 2;
    BuyJunk(g, f.F, I);
    return true;
  }
  return false;
}

// A fund that bought nothing gives up its smallest holding when it is in
// debt or full late in the quarter.
void SellSmallest(GameState& g, const CorpFund& f) {
  if (f.issues <= 10 || g.COCNT <= 1000 || (g.Loan(f.F) <= 0 && f.issues != 15)) return;
  int32_t smallest = 0;
  double least = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t I = g.BondHoldIssuer(k, f.F);
    if (I <= 0) continue;
    const double v = BondValue(g, I, g.BondHoldFace(k, f.F));
    // The strict comparison keeps the first of equal holdings, and holdings without value are
    // passed over.
    if (v > 0 && (smallest == 0 || v < least)) {
      smallest = k;
      least = v;
    }
  }
  if (smallest != 0)
    SellBonds(g, f.F, g.BondHoldIssuer(smallest, f.F), static_cast<double>(g.BondHoldFace(smallest, f.F)));
}

void ManageCorporate(GameState& g, int32_t F) {
  const double T0 = g.TotalAssets;
  CorpFund f;
  f.F = F;
  // Taken from the figures CorpInfoItems left for the fund before any sale: 12 % of the assets
  // while bonds are under three quarters of them and the prime target is above 7.5, otherwise 10
  // %.
  f.budget = (g.CorpBondVal < 0.75 * T0 && g.PrimeTarget > 7.5 ? 0.12 : 0.1) * T0;
  f.least = 0.04 * T0;
  SaleCheck(g, F, 0.25 * T0);
  // SaleCheck may have changed cash and bonds, so the fund is valued again before its spending is
  // planned.
  CorpInfoItems(g, F);
  f.T = g.TotalAssets;
  f.W = Spare(g, F);
  f.short_pref = g.Cash(F) > 0.15 * f.T && g.PrimeTarget < 5 + 0.5 * Fraction(g) && g.TotalDebt == 0;
  f.issues = g.BondHoldIssuer(0, F);
  // With assets of 10,000 the smallest issue is 400. A fund with many issues and ample cash raises
  // it to 700, one with few issues at a high prime target lowers it to 200.
  if (f.issues > 12 && f.W > f.budget) f.least *= 1.75;
  if (f.issues < 8 && f.W > 0.15 * f.T && g.PrimeTarget > 9.5) f.least *= 0.5;
  if (g.Loan(F) > 100) f.W -= Repay(g, F, f.W, g.CurLender);
  if (f.W < 100 * g.ExchRate) return;
  // CorpBondVal is still the fund's own here; BuyIssue makes it another company's, so this test
  // has to come first. Both early returns also skip SellSmallest.
  if (g.CorpBondVal > 0.5 * f.T && g.PrimeTarget < 5) return;
  if (!BuyIssue(g, f)) SellSmallest(g, f);
}

// ---- Parking cash ----

bool HoldsMore(GameState& g, int32_t E, int32_t F, int64_t pct) {
  const int32_t k = HoldingSlot(g, E, F);
  // HoldingSlot can give a negative number, which counts as a holding too; its absolute value is
  // the slot.
  return k != 0 && g.HoldShares(std::abs(k), E) > pct;
}

// A bond fund whose shares are mostly in public hands and can still be
// bought in quantity.
bool OpenToBuyers(GameState& g, int32_t F) {
  if (!ActiveFund(g, F)) return false;
  // PublicPct is a shared result of CorpControl and belongs to F only after this call.
  CorpControl(g, F);
  if (g.PublicPct <= 50) return false;
  // With Shares at 2, at least 100,000,000 shares must be tradable.
  return static_cast<double>(TradableShares(g, F)) >= 50000000.0 * g.Shares(F);
}

void Park(GameState& g, int32_t E) {
  if (HoldsMore(g, E, kGovBondFund, 3) || HoldingSlot(g, E, kGradeFund) != 0 ||
      HoldingSlot(g, E, kHighYieldFund) != 0)
    return;
  // One fund is drawn per call; if it is not open to buyers, no other is tried.
  const int32_t F = kGovBondFund + WholeFrom(g, 0, 2);
  if (!OpenToBuyers(g, F)) return;
  const bool gov = F == kGovBondFund;
  // With MktValue 40 the company needs cash of 120 for the government fund and 400 for the other
  // two, whose order in PassVal1 is also larger.
  if (g.Cash(E) < (gov ? 3 : 10) * g.MktValue(F)) return;
  g.PassVal1 = gov ? WholeFrom(g, 1, 2) : WholeFrom(g, 4, 6);
  BuyStock(g, E, F);
}

// ---- Crypto trusts ----

void TrustTrades(GameState& g, int32_t trust, const char* coin) {
  if (!ActiveFund(g, trust)) return;
  // The coin is chosen through shared state, so it must be set before either trade below.
  g.CommodSel = coin;
  // In debt the trust first pays with its cash and sells coins only when less than 1 is left. It
  // buys nothing in that run, even if the loan has just been cleared; a loan under 0.01 counts as
  // none.
  if (g.Loan(trust) >= 0.01) {
    if (g.Cash(trust) > 0) Repay(g, trust, g.Cash(trust), g.BA(trust));
    if (g.Cash(trust) < 1) FrontSellPhysCommod(g, trust, 0, 2, 3);
    return;
  }
  if (g.Cash(trust) <= 10) return;
  CorpInfoItems(g, trust);
  if (g.Cash(trust) > 0.1 * g.TotalAssets) BuyPhysCommod(g, trust, 2);
}

}  // namespace

void GovBondTrades(GameState& g, int32_t entity, int64_t face, int32_t type, int32_t operation) {
  Trap(
      g, "GovBondTrades",
      [&] {
        // Price, Face and Cost treat every type but the long bond as the short one, so other types
        // have to be stopped here. An operation that is neither buy nor sell does nothing.
        if (entity < 1 || entity > kMaxEntity || g.ST(entity) != 1 || (type != kLongBond && type != kShortBond))
          return;
        if (operation == kBuy) BuyGovBonds(g, entity, face, type);
        if (operation == kSell) SellGovBonds(g, entity, face, type);
      },
      [&] { return std::string(operation == kBuy ? "Buying" : "Selling") + " BondType=" + text::Str(type); },
      [entity] { return entity; });
}

void BondFundMgr(GameState& g) {
  for (const int32_t F : {kGovBondFund, kGradeFund, kHighYieldFund}) {
    Trap(
        g, "SUB BondFundMgr",
        [&] {
          if (!ActiveFund(g, F)) return;
          // Both managers start from the shared figures of this call, such as TotalAssets, so it
          // must run for each fund directly before its manager.
          CorpInfoItems(g, F);
          if (F == kGovBondFund) ManageGovernment(g);
          else ManageCorporate(g, F);
        },
        nullptr, [F] { return F; });
  }
}

void ParkCashInBondFunds(GameState& g) {
  // Handles just the company COCNT points at, so the caller's progress through the companies
  // decides who gets a turn.
  const int32_t E = g.COCNT;
  Trap(
      g, "SUB ParkCashInBondFunds",
      [&] {
        if (g.PrimeTarget < 8.5 || E < kFirstCorp || E > kLastCompany) return;
        // Only seeds ending in 9 pass, which leaves one seed value in ten.
        if (g.ST(E) != 1 || g.IndNum(E) != kHoldingIndustry || g.Seed % 10 != 9) return;
        Park(g, E);
      },
      nullptr, [E] { return E; });
}

// Each trust sets its own coin, so the order of the two does not matter to the trades. They share
// one Trap, which is given COCNT rather than a trust's number.
void CryptoTrustTrades(GameState& g) {
  Trap(
      g, "SUB CryptoTrustTrades",
      [&] {
        TrustTrades(g, kBitcoinTrust, "BITCOIN");
        TrustTrades(g, kEthereumTrust, "ETHEREUM");
      },
      nullptr, [&] { return g.COCNT; });
}

}  // namespace tess
