// Charges that fall on corporations outside their normal business: the
// goodwill write-down, the asbestos claims, the special levies and the
// write-down of subprime mortgage securities. Amounts are in millions.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/industry_codes.h"
#include "core/int_set.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/corp_summary.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/short_positions.h"

namespace tess {

// Membership is an exact match against this fixed list; OperatingLevies charges no carbon levy to
// an industry outside it.
bool CarbonUser(int32_t ind) {
  static constexpr int32_t kCarbonIndustries[] = {3, 7, 8, 9, 11, 12, 16, 18, 20, 23, 25,
                                                  33, 50, 51, 52, 55, 67, 68, 69};
  return std::find(std::begin(kCarbonIndustries), std::end(kCarbonIndustries), ind) !=
         std::end(kCarbonIndustries);
}

namespace {

// ---- Goodwill ----

// The operating result of the last quarterly summary: negative when the
// company's operations lose money; 0 without a full record.
double OperatingSign(GameState& g, int32_t N) {
  // The summary fields are read only once FullSummary has accepted the record. The 0 returned
  // otherwise is not negative, so it cannot trigger the unprofitable write-down.
  if (!FullSummary(g, N)) return 0;
  return text::RoundHalfEven(SummaryField(g, N, 14) + SummaryField(g, N, 29));
}

double PositiveGoodwillCharge(GameState& g, int32_t N, int32_t mode) {
  const double G = g.Goodwill(N);
  const double base = g.WorkingCapital(N);
  // Goodwill this small, in absolute terms or against working capital, is charged off whole and
  // without a headline.
  if (G < 10 * g.ExchRate || G < 0.005 * base) return G;
  double charge = 0;
  std::string headline;
  // Goodwill may stay at up to three quarters of working capital: with G 100 and working capital
  // 100, the excess of 25 is charged.
  if (G > 0.75 * base) {
    charge = G - 0.75 * base;
    if (charge < 1) charge += 1;
    headline = "Accountants for " + g.Sym(N) + " require large charge-off of goodwill.";
  }
  // Losing operations raise the charge to half the goodwill, replacing the first headline; a
  // charge that is already half or more stands.
  if (OperatingSign(g, N) < 0 && charge < 0.5 * G) {
    charge = 0.5 * G;
    headline = g.Sym(N) + " operations unprofitable, takes large goodwill write-down.";
  }
  // The charge is at least 5.4 % of goodwill. With G 100 and working capital 130 the excess is
  // only 2.5, so 5.4 is charged, and the headline is dropped because the charge is now routine.
  if (charge < 0.054 * G) {
    charge = 0.054 * G;
    headline.clear();
  }
  if (mode == 0 && !headline.empty()) {
    g.Headline = headline;
    AddNews(g, N, 0);
  }
  // Goodwill itself is not reduced here; the caller gets the amount.
  return charge;
}

// ---- Special levies ----

void OperatingLevies(GameState& g, int32_t N) {
  const double B = g.WorkingCapital(N);
  const int32_t ind = g.IndNum(N);
  if (g.CarbonTaxRate > 0 && !In(g.Country(N), {8, 21}) && CarbonUser(ind))
    g.CarbonTaxAmt = g.CarbonTaxRate * B * 0.0025;
  if (g.HealthTaxRate > 0 && In(ind, {4, 21, 22, 56})) g.HealthTaxAmt = g.HealthTaxRate * B * 0.0025;
  // The oil levy's factor rises with the price until it reaches its cap at an OilPrice of 2; at
  // 1.6 it is 0.002.
  if (g.OilTaxRate > 0 && In(ind, {7, 8, 63}) && g.OilPrice > 0.8f)
    g.OilTaxAmt = B * g.OilTaxRate * std::min(0.00125 * g.OilPrice, 0.0025);
}

// Stakes from 1 up to (not including) 80 % in home or taxed-country
// companies other than funds.
double SharesTax(GameState& g, int32_t N) {
  double tax = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, N);
    const int64_t pct = g.HoldShares(k, N);
    if (!IsCorp(c) || pct < 1 || pct >= 80 || g.IndNum(c) == kFundIndustry) continue;
    // The stake is worth pct times MktValue, so the tax is half a percent of that: 20 % at a
    // MktValue of 50 is a stake of 1000 and costs 5.
    if (g.Country(c) <= 0 || g.Country(c) == g.SharesTaxCountry)
      tax += 0.005 * static_cast<double>(pct) * g.MktValue(c);
  }
  return tax;
}

double LevyTotal(GameState& g) {
  g.LevyCount = 0;
  // The loop goes through pointers so that a part of 1 or less is zeroed in the game state itself,
  // keeping the stored parts, their count and the total in agreement.
  for (double* part : {&g.CarbonTaxAmt, &g.HealthTaxAmt, &g.OilTaxAmt, &g.SharesTaxAmt}) {
    if (*part <= 1) *part = 0;
    if (*part > 1) ++g.LevyCount;
  }
  const double total = g.CarbonTaxAmt + g.HealthTaxAmt + g.OilTaxAmt + g.SharesTaxAmt;
  // A small total is waived entirely. At an exchange rate of 1, parts of 6, 3 and 0.8 lose the
  // 0.8, and the remaining 9 is below 10, so all are cleared.
  if (total >= 10 * g.ExchRate) return total;
  g.CarbonTaxAmt = g.HealthTaxAmt = g.OilTaxAmt = g.SharesTaxAmt = 0;
  g.LevyCount = 0;
  return 0;
}

// ---- Subprime losses ----

// The percentage written off in N's own quarter of a quiet economy.
double QuietWriteDownPct(GameState& g, int32_t N) {
  const double x = 0.3 + 0.1 * (6 - g.GDPRate);
  double y = x * (0.7 + 0.6 * g.rng.Rnd());
  if (y < 0.35) y = 0.2;
  if (g.MgmtQuality(N) > 5) y *= 0.8;
  if (g.MgmtQuality(N) < -5) y *= 1.2;
  y += 3 - g.Difficulty;
  // SubprimeLoss calls this only at stage 0 or below, so the subtraction leaves the percentage
  // alone or raises it.
  y -= g.SubprimeStage;
  // The easiest levels could take it below zero, which would write the
  // securities up.
  return std::max(0.0, y);
}

// The loss L of the quarter; a bank's lost mortgages leave MortgageLoans here.
double SubprimeLoss(GameState& g, int32_t N) {
  const double held = static_cast<double>(g.Subprime(N));
  // N % 4 spreads the write-downs over the year: entity 10 takes its turn in quarter 3.
  if (g.Quarter == 1 + N % 4 && g.GDPRate < 3 - 2 * g.rng.Rnd() && g.SubprimeStage <= 0) {
    double loss = 0.01 * QuietWriteDownPct(g, N) * held;
    if (g.SubprimeStage == -1) loss *= 0.5;
    g.Subprime(N) = ToInt64(held - loss);
    if (IsBank(N)) {
      // A bank also loses 0.2 % of its mortgages, added to the loss it reports.
      const double mortgages = 0.002 * static_cast<double>(g.MortgageLoans(N));
      g.MortgageLoans(N) = ToInt64(static_cast<double>(g.MortgageLoans(N)) - mortgages);
      loss += mortgages;
    }
    return loss;
  }
  double loss = 0;
  if (g.SubprimeStage > 0) {
    // In the crisis stages the percentage tends to fall as the stage rises, and stays within 2 to
    // 9.
    const double p = std::clamp(10 - g.SubprimeStage + 5 * g.rng.Rnd(), 2.0, 9.0);
    loss = 0.01 * p * held;
  } else if (held > 0 && (g.Year + g.Quarter) % 2 == 1) {
    loss = 0.0005 * g.Quarter * held;
  }
  g.Subprime(N) = ToInt64(held - loss);
  return loss;
}

// ---- Asbestos claims ----

int32_t Sign(int32_t v) { return v < 0 ? -1 : 1; }

// The payment of the quarter on total assets and net worth; `plural` is
// cleared for the small fixed payment.
double AsbestosPayment(GameState& g, bool& plural) {
  double P = text::RoundHalfEven(g.TotalAssets * (0.12 + 0.25 * g.rng.Rnd()));
  if (g.AsbestosCorp < 0) P *= 1.4;
  // A payment that is light against positive net worth is drawn again as a share of net worth.
  if (P < 0.15 * g.NetWorth && g.NetWorth > 0) P = text::RoundHalfEven(g.NetWorth * (0.2 + 0.1 * g.rng.Rnd()));
  // A payment beyond the company's means is cut to 35 %: 2000 against a net worth of 1000 becomes
  // 700. Negative net worth also leads here.
  if (P > 1.1 * g.NetWorth) P = text::RoundHalfEven(0.35 * P);
  plural = true;
  if (P < 250 * g.ExchRate) {
    P = text::RoundHalfEven(100.0 * g.ExchRate * g.Quarter);
    plural = false;
  }
  return P;
}

void BookAsbestosPayment(GameState& g, int32_t A, double P, bool plural) {
  g.Cash(A) -= P;
  g.PL(A) -= P;
  const double T = text::RoundHalfEven(P - P * g.CorpTaxRate / 100.0);
  // Cash and PL bear the full payment, while the reserve is released into EQN against the
  // after-tax cost T. With P 1000 and tax at 35 %, T is 650: a reserve of 500 is used up, while
  // one of 600 gives 552.5 and keeps 47.5.
  if (0.9 * T > g.ContingencyReserve(A)) {
    g.EQN(A) += g.ContingencyReserve(A);
    g.ContingencyReserve(A) = 0;
  } else {
    g.EQN(A) += 0.85 * T;
    g.ContingencyReserve(A) -= 0.85 * T;
  }
  std::string h = g.Sym(A) + " must pay " + text::Trim(g.CurrencySym) +
                  text::Replace(text::Using("##############,", P), " ", "") + " " + g.UnitLetter + ".";
  const std::string ending = plural ? "s." : ".";
  if (g.Quarter >= 3) {
    h += " to asbestos lawsuit claimant" + ending;
  } else {
    h += std::string(", awarded by ") + (g.Quarter == 2 ? "court" : "U.S. jury") + " in asbestos lawsuit.";
  }
  g.Headline = h;
  AddNews(g, g.AsbestosCorp, 0);
}

// The claims may move on or lapse after a payment.
void AsbestosDrift(GameState& g) {
  // Only claims held with a positive sign can move to another company.
  if (g.AsbestosCorp > 0 && g.Seed % 10 == 7)
    g.AsbestosCorp = static_cast<int32_t>(g.rng.Range(kFirstCompany, kLastCompany));
  const int32_t A = std::abs(g.AsbestosCorp);
  if (A <= kLastInsurer) return;
  const bool shell = g.WorkingCapital(A) == 0;
  if (shell ? g.rng.Rnd() * 2 < 1 : g.rng.Rnd() * 40 < 1) g.AsbestosCorp = 0;
}

// A company that paid while a player was short of it may turn on the short
// sellers, whether or not its claims have since moved on or lapsed.
void ShortSellerBacklash(GameState& g, int32_t E, bool shorted) {
  // E is the company whose turn it was, passed in because AsbestosDrift may already have changed
  // AsbestosCorp.
  if (shorted && g.rng.Rnd() * 3 < 1) {
    g.AsbestosCorp = 0;
    g.PricePremium(E) = 40;
    if (g.IndNum(E) < kHoldingIndustry && g.Difficulty > 1) g.MgmtQuality(E) += 8;
  } else {
    g.MgmtQuality(E) -= 1;
  }
}

void FinalSettlement(GameState& g) {
  const int32_t A = std::abs(g.AsbestosCorp);
  // AsbestosCorp is read afresh, so a company that has just inherited the claims can settle them
  // at once.
  if (A == 0 || (A + g.Year) % 5 != 2 || g.Seed % 5 > g.Quarter) return;
  if (g.ST(A) == 1 && g.IndNum(A) > kInsurerIndustry && g.IndNum(A) < kHoldingIndustry)
    g.MgmtQuality(A) += ToInt32(10 * g.rng.Rnd());
  g.AsbestosCorp = 0;
  g.Headline = g.Sym(A) + " has finally settled all asbestos liability claims.";
  AddNews(g, 0, 0);
}

void AsbestosPayBody(GameState& g) {
  const int32_t E = g.COCNT;
  if (IsCorp(E) && g.IndNum(E) == kFundIndustry && std::abs(g.AsbestosCorp) == E) {
    g.AsbestosCorp = 0;
    return;
  }
  int32_t A = std::abs(g.AsbestosCorp);
  if (A == 0) return;
  if (!IsCorp(A) || g.ST(A) != 1) {
    A = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
    // The sign is carried over to the new holder because AsbestosPayment charges 40 % more when it
    // is negative.
    g.AsbestosCorp = Sign(g.AsbestosCorp) * A;
  }
  // The remainder is fixed within a year, so a company pays in at most one quarter of it: number
  // 101 in year 2001 gives 2.
  if (E != A || g.ST(A) != 1 || (g.COCNT + g.Year) % 4 != g.Quarter) return;
  // This must come before TotalAssets and NetWorth are read, here and in AsbestosPayment, so that
  // they describe A.
  CorpInfoItems(g, A);
  if (g.TotalAssets < 1000 * g.ExchRate + 500 * g.rng.Rnd()) {
    g.AsbestosCorp = 0;
    return;
  }
  bool plural = true;
  const double P = AsbestosPayment(g, plural);
  const bool shorted = GetShortData(g, A, 0) == 2;
  // A shorted company escapes the payment one time in three. ShortSellerBacklash makes its own
  // draw, so either can happen without the other.
  if (!(shorted && g.rng.Rnd() * 3 < 1)) BookAsbestosPayment(g, A, P, plural);
  AsbestosDrift(g);
  ShortSellerBacklash(g, E, shorted);
  FinalSettlement(g);
}

}  // namespace

double GetGdWillCharge(GameState& g, int32_t N, int32_t mode) {
  double charge = 0;
  Trap(
      g, "GetGdWillCharge",
      [&] {
        if (N < kFirstCompany || N > kMaxEntity || g.Goodwill(N) == 0) return;
        // Negative goodwill is taken into XORD as a gain and cleared, in mode 0 only; the charge
        // returned stays 0.
        if (g.Goodwill(N) < 0) {
          if (mode != 0) return;
          g.XORD(N) += ToInt64(std::fabs(g.Goodwill(N)));
          g.Goodwill(N) = 0;
          return;
        }
        charge = PositiveGoodwillCharge(g, N, mode);
      },
      {}, [N] { return N; });
  return charge;
}

void AsbestosPay(GameState& g) {
  Trap(g, "AsbestosPay", [&] { AsbestosPayBody(g); }, {}, [&g] { return g.COCNT; });
}

double SpecialLevy(GameState& g, int32_t N) {
  double total = 0;
  Trap(
      g, "SpecialLevy",
      [&] {
        // Cleared before the entity is tested, so that one which owes nothing does not keep the
        // amounts of the corporation examined before it.
        g.CarbonTaxAmt = g.HealthTaxAmt = g.OilTaxAmt = g.SharesTaxAmt = 0;
        g.LevyCount = 0;
        if (!IsCorp(N) || g.ST(N) != 1 || g.IndNum(N) == kFundIndustry) return;
        if (N >= kFirstCompany) OperatingLevies(g, N);
        if (g.SharesTaxCountry > 0) g.SharesTaxAmt = SharesTax(g, N);
        total = LevyTotal(g);
      },
      {}, [N] { return N; });
  return total;
}

double SubprimeLosses(GameState& g, int32_t N) {
  double charged = 0;
  Trap(
      g, "SubprimeLosses",
      [&] {
        if (N < kFirstBank || N > kLastInsurer) return;
        const double loss = SubprimeLoss(g, N);
        if (IsBank(N)) {
          // A bank's loss comes out of its reserve and not out of PL here, yet the whole loss is
          // returned.
          g.BadDebtReserve(N) -= loss;
          charged = loss;
          return;
        }
        if (g.ContingencyReserve(N) >= loss) {
          g.ContingencyReserve(N) -= loss;
          return;
        }
        // An insurer's reserve absorbs what it can and only the rest reaches PL: a loss of 50
        // against a reserve of 30 charges 20.
        charged = loss - g.ContingencyReserve(N);
        g.ContingencyReserve(N) = 0;
        g.PL(N) -= charged;
      },
      {}, [N] { return N; });
  return charged;
}

}  // namespace tess
