// Corporations that depend on a commodity (and the insurers, the brokers of
// industry 37 and the commodity fund) open futures positions on their own:
// the corporation of the tick picks a delivery, decides by its group's
// tables, sizes the position from its working capital, pays the margin and
// records it; a large position nudges the commodity's price. The weighted
// result of those positions enters the corporation's projected income.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/hedge_rules.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

using commod::Fraction;
using hedge::Decision;

// One call of HedgeFutures gives one entity, the one whose number equals the current tick, a
// chance to open one position. A single Decision is filled in step by step, and a refusal by
// Eligible, hedge::Decide or Trade ends the call with no position opened. The order matters, since
// the prices need the delivery date and Trade needs the chosen action. ProjHedgeIncome is a
// separate path that values positions already in the ledger.
constexpr int32_t kInsurers = 2;
constexpr int32_t kBrokers = 37;
constexpr long kMostRecords = 750;
constexpr int32_t kDiag = 114;  // labels the price look-ups' error reports

bool Hedger(int32_t code) {
  for (int32_t c : {2, 7, 8, 11, 15, 16, 23, 25, 28, 37, 50, 52, 69, 71})
    if (code == c) return true;
  return false;
}

bool Fund(GameState& g, Decision& d) {
  if (d.E != funds::kCommodityFund) return false;
  d.n = CountFuturesPositions(g, d.E);
  d.speculation = 3 * Fraction(g) > 2 || g.CredRating(d.E) < 8;
  if (!d.speculation && g.Loan(d.E) > 15) return false;
  return d.n <= 9;
}

// An entity gets a turn only in quarters of its own parity, odd numbers in odd quarters. Insurers
// skip the capital test and the first position test. The draws stack: with three positions held
// and no speculation, another industry passes 1/3 x 1/3, or one time in nine.
bool Corporation(GameState& g, Decision& d) {
  if (g.COCNT % 2 != g.Quarter % 2) return false;
  if (d.code > 2 && g.WorkingCapital(d.E) < 150 * g.ExchRate) return false;
  d.n = CountFuturesPositions(g, d.E);
  d.speculation = 3 * Fraction(g) > 2;
  if (d.n > 1 && d.code > 2 && !d.speculation && 3 * Fraction(g) > 1) return false;
  if (d.n > 2 && 3 * Fraction(g) > 1) return false;
  return d.n <= 5;
}

bool Eligible(GameState& g, Decision& d) {
  if (g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < 501) return false;
  if (StatedCount(g.FuturesLedger) > kMostRecords) return false;
  d.E = g.COCNT;
  if (d.E < kFirstInsurer || d.E > kMaxEntity || g.ST(d.E) != 1) return false;
  d.code = g.IndNum(d.E);
  if (!Hedger(d.code)) return false;
  return d.code == kFundIndustry ? Fund(g, d) : Corporation(g, d);
}

// Deliveries start out 4 to 58 months ahead. With m0 = 11 and a draw of 6, a delivery this year
// gets month 20, which is month 8 of next year. Five years out, m0 = 3 and a draw of 6 give -4,
// which is month 8 four years ahead.
void Delivery(GameState& g, Decision& d) {
  const auto m0 = static_cast<int32_t>(std::ceil(GameMonth(g, g.COCNT)));
  d.month = m0;
  d.year = g.Year + commod::WholeFrom(g, 0, 5);
  if (d.code == kInsurers && d.year > g.Year + 2) d.year = g.Year + 2;
  if (d.year == g.Year) {
    d.month = m0 + 3 + commod::WholeFrom(g, 1, 8);
    if (d.month > 12) {
      d.month -= 12;
      ++d.year;
    }
  }
  if (d.year == g.Year + 5) {
    d.month = m0 - 1 - commod::WholeFrom(g, 1, 10);
    if (d.month < 1) {
      d.month += 12;
      --d.year;
    }
  }
}

double Price(GameState& g, const char* name, const Decision& d) {
  return CommodPriceValue(g, name, d.month, d.year, kDiag);
}

// The fund borrows a group's rules; the prices of the group's commodities.
void Prices(GameState& g, Decision& d) {
  // The borrowed role replaces the fund's own code in d, so later steps that need the real
  // industry ask g.IndNum or compare d.E.
  if (d.code == kFundIndustry) {
    constexpr int32_t kRoles[] = {8, 11, 15, 28, 50};
    const int32_t s5 = g.Seed % 5;
    d.code = kRoles[s5 > 0 ? s5 : 0];
    d.k = 4 * Fraction(g);
  }
  switch (d.code) {
    case 15: case 28:
      d.C = Price(g, "CORN", d);
      d.W = Price(g, "WHEAT", d);
      d.name = "WHEAT";
      break;
    case 50:
      d.S = Price(g, "SILVER", d);
      d.G = Price(g, "GOLD", d);
      d.name = "GOLD";
      break;
    case kInsurers: case kBrokers:
      d.F = Price(g, "STOCKS", d);
      d.name = "STOCKS";
      break;
    default:
      d.F = Price(g, "OIL", d);
      d.name = "OIL";
  }
}

// ---- The trade ----

// The carry decides: no purchase in backwardation; deliveries move toward
// the cheaper end of the curve.
bool CarryAllows(GameState& g, Decision& d) {
  const auto number = static_cast<int32_t>(text::Val(text::ParseField(GetCommodData(g, d.name, kDiag), "|", 3)));
  const int32_t c = number >= 1 && number <= 10 ? g.CommodCarry(number) : 0;
  if (d.action == "BUY") {
    if (c < 0) return false;
    // A purchase at carry 60 for three years ahead moves to two, but one for next year stays, so
    // this shift never pulls a delivery into the current year.
    if (c > 50 && d.year > g.Year + 1) --d.year;
  } else if (c > 150 && d.year < g.Year + 4) {
    ++d.year;
  }
  return true;
}

void TradeHeadline(GameState& g, const Decision& d) {
  if ((g.Year + g.COCNT + g.Quarter) % 40 != 39) return;
  if (g.IndNum(d.E) == kBrokers) {
    std::string x = d.action == "BUY" ? "are seriously undervalued at these levels"
                                      : "overvalued, suggests shorting the market";
    if (5 * Fraction(g) > 4) x = "are a '" + text::LCase(d.action) + "' at this time";
    g.Headline = g.Sym(d.E) + " analyst says stocks " + x;
  } else if (d.n > 0) {
    g.Headline = g.Sym(d.E) + " adds to hedge positions in " + text::LCase(d.name) + " futures";
  }
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

// The initial margin comes out of cash; what the cash lacks is borrowed.
void PayMargin(GameState& g, int32_t E, double T) {
  g.Cash(E) -= kFuturesDeposit * T;
  g.CommodMargin(E) += kFuturesDeposit * T;
  if (g.Cash(E) >= 0) return;
  // With 30 in cash and a deposit of 50, the loan grows by 20 and cash ends at 0, while
  // CommodMargin still rises by the full 50.
  const long double borrowed = -g.Cash(E);
  g.Loan(E) += borrowed;
  if (E > kMaxPlayers && g.BA(E) >= 1) g.Cash(g.BA(E)) -= borrowed;
  g.Cash(E) = 0;
}

// Small positions leave the market alone. Price and target take the same 0.5%, so oil at 80 goes
// to 80.40 on a purchase without being drawn back to an old target. A STOCKS position moves
// nothing here.
void Impact(GameState& g, const Decision& d, double T) {
  if (g.ExchRate * T < 500) return;
  const double f = d.action == "BUY" ? 1.005 : 0.995;
  auto move = [f](float& price, float& target) {
    commod::Put(price, price * f);
    commod::Put(target, target * f);
  };
  if (d.name == "OIL") move(g.OilPrice, g.OilTarget);
  if (d.name == "GOLD") move(g.GoldPrice, g.GoldTarget);
  if (d.name == "SILVER") move(g.SilverPrice, g.SilverTarget);
  if (d.name == "WHEAT") move(g.WheatPrice, g.WheatTarget);
  if (d.name == "CORN") move(g.CornPrice, g.CornTarget);
}

void Trade(GameState& g, Decision& d) {
  if (d.action.empty() || !CarryAllows(g, d)) return;
  // The price is asked for again because CarryAllows may have changed the delivery year since
  // Prices ran.
  const std::string P = GetCommodPrice(g, d.name, d.month, d.year, kDiag);
  if (g.CredRating(d.E) < 7) return;
  // Contracts reads NetWorth, BorrowPower and RatingText, which carry no entity index, so this
  // call for d.E has to come first.
  CorpInfoItems(g, d.E);
  if (d.E == funds::kCommodityFund && g.CredRating(d.E) < 9) return;
  const double V = FuturesValue(g, futures::OneContract(d.name, d.E, d.month, d.year));
  // Contracts divides by V, so a zero value has to stop here.
  if (V == 0) return;
  const double Q = hedge::Contracts(g, d, V);
  if (Q == 0) return;
  TradeHeadline(g, d);
  const double T = std::fabs(Q) * V;
  PayMargin(g, d.E, T);
  FuturesUpdate(g, futures::NewRecordText({d.name, d.E, Q, d.month, d.year, T, P}), 0);
  Impact(g, d, T);
}

void Hedge(GameState& g, Decision& d) {
  if (!Eligible(g, d)) return;
  Delivery(g, d);
  Prices(g, d);
  if (!hedge::Decide(g, d)) return;
  Trade(g, d);
}

// ---- The projection ----

// The commodities whose positions count in the industry's projection.
const char* IndustryCommodities(int32_t code) {
  switch (code) {
    case 7: case 8: case 11: case 16: case 23: case 25: case 52: case 69: return "OIL";
    case 15: case 28: return "WHEATCORN";
    case kBrokers: return "STOCKS";
    case 50: return "GOLDSILVER";
    default: return "";
  }
}

// Whether the position delivers before the entity's next turn.
bool DeliversFirst(GameState& g, int32_t entity, double m, double y) {
  // The entity's next turn is in this quarter if still ahead, otherwise three months on. With its
  // month at 11.4 and the present at 11.8, t becomes 14.4, then 2.4 of next year. A delivery in
  // month 2 comes first (1.5 < 2.4), one in month 3 does not.
  double t = GameMonth(g, entity);
  if (GameMonth(g, g.COCNT) >= t) t += 3;
  double ty = g.Year;
  if (t > 12) {
    t -= 12;
    ty += 1;
  }
  return y < ty || (y == ty && m - 0.5 < t);
}

// The weight of one position: near deliveries and small positions count in
// full, the rest at a fifth, far ones at a tenth.
double Weight(GameState& g, int32_t entity, const futures::Record& r) {
  const double m = text::RoundHalfEven(r.month);
  const double y = text::RoundHalfEven(r.year);
  const double c = text::RoundHalfEven(std::fabs(r.contracts));
  const bool near = y <= g.Year || (y == g.Year + 1 && m <= 3 && g.Quarter == 4);
  if (c < 5 || (r.notional < 500 * g.ExchRate && y <= g.Year)) return 1;
  if (near && DeliversFirst(g, entity, m, y)) return 1;
  return y > g.Year + 2 ? 0.1 : 0.2;
}

double Projection(GameState& g, int32_t entity) {
  if (entity < 1 || entity > kMaxEntity || g.ST(entity) != 1) return 0;
  const long count = std::min<long>(StatedCount(g.FuturesLedger), 1000);
  if (count == 0) return 0;
  const std::string H = entity > kMaxPlayers ? IndustryCommodities(g.IndNum(entity)) : "";
  if (H.empty()) return 0;
  double sum = 0;
  const Ledger& ledger = g.FuturesLedger;
  for (const long i : futures::RecordsOf(g, entity)) {
    // Stopping at the first number past count relies on RecordsOf giving the numbers in rising
    // order.
    if (i > count) break;
    const std::string& rec = ledger(i);
    const std::string name = text::ParseField(rec, "|", 1);
    if (name.empty() || text::Instr(H, name) == 0) continue;
    const futures::Row& row = futures::RowAt(g, i);
    const futures::Record& r = row.record;
    const double V = std::fabs(FuturesValue(g, row));
    // A long position gains when its value rises above the recorded notional, a short one when it
    // falls below. At notional 1000, value 1200 and weight 0.2 that is +40 for a long and -40 for
    // a short.
    double result = Weight(g, entity, r) * (r.contracts > 0 ? V - r.notional : r.notional - V);
    // Losses count only in alternate quarters: entity 101 drops them in quarter 2, as 103 is odd,
    // and takes them in quarter 3.
    if (result < 0 && (g.Quarter + entity) % 2 == 1) result = 0;
    sum += result;
  }
  return sum;
}

}  // namespace

namespace hedge {

double Contracts(GameState& g, const Decision& d, double V) {
  double q = 0;
  if (d.E == funds::kCommodityFund)
    q = text::RoundHalfEven(0.4 * static_cast<double>(g.Cash(d.E)) / V);
  else if (g.IndNum(d.E) == kInsurers)
    q = text::RoundHalfEven(0.2 * g.NetWorth / V);
  else
    q = text::RoundHalfEven(0.4 * g.WorkingCapital(d.E) / V);
  const double A = FuturesAllowance(g, d.E, d.name, d.action);
  if (A < q) q = A;
  q = std::min(q, MostContractsHeld(g, d.E, V));
  // Sizes under 12 lose one and the last line drops results under 5, so 6 is the least whole size
  // that opens a trade. A BBB rating needs 11, which goes to 10 and is halved to 5; 10 goes to 9,
  // then 4.5, rounded to the even 4, and opens nothing.
  if (q < 12) q -= 1;
  if (d.name == "OIL" && g.OilCrisis != 0 && g.OilCrisisLevel > 0 && A >= 100 && q > 100) q = 100;
  // Negative cash or capital also ends here, since q is then below 2.
  if (q < 2 || q * V * 0.08 > g.BorrowPower) return 0;
  double Q = d.action == "BUY" ? q : -q;
  if (g.RatingText == "BBB") Q = text::RoundHalfEven(0.5 * Q);
  if (!d.speculation && d.action == "BUY" && d.name == "OIL" && g.OilCrisis == 1 && Q > 100) Q = 100;
  return std::fabs(Q) < 5 ? 0 : Q;
}

}  // namespace hedge

void HedgeFutures(GameState& g) {
  // The decision lives outside the trapped body so that the message below can show how far it had
  // got.
  Decision d;
  const bool ok = Trap(g, "HedgeFutures", [&] { Hedge(g, d); }, [&] { return "COCNT =" + text::Str(g.COCNT); },
                       [&] { return d.E; });
  if (ok) return;
  g.ui().MessageBox({"COCNT =" + text::Str(g.COCNT) + " ID% =" + text::Str(d.code) +
                         "  HC& =" + text::Str(d.speculation ? 2 : 0) + "  CommodNam$ =" + d.name,
                     g.ProgTitle});
}

double ProjHedgeIncome(GameState& g, int32_t N) {
  double result = 0;
  // The result is assigned only once Projection returns, so a run cut short yields 0.
  Trap(g, "ProjHedgeIncome", [&] { result = Projection(g, N); }, nullptr, [N] { return N; });
  return result;
}

}  // namespace tess
