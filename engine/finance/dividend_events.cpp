// Dividend moves between the companies' own quarterly decisions: high-yield
// payers cut or end their dividend under pressure from lenders or
// regulators, and cash-rich companies put spare cash into stock and then
// raise their dividend.
#include "engine/finance/dividend_events.h"

#include <string>

#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr long kEarningsField = 3;
constexpr long kLastRaiseField = 11;

bool IsFundCo(const GameState& g, int32_t n) { return g.IndNum(n) == kFundIndustry; }
bool Regulated(const GameState& g, int32_t n) {
  return g.IndNum(n) == kBankIndustry || g.IndNum(n) == kInsurerIndustry;
}
bool OperatingCompany(const GameState& g, int32_t n) { return g.IndNum(n) >= 3 && g.IndNum(n) <= 69; }

// ---- Cuts ---------------------------------------------------------------------

// The companies one sweep examines: a third of them at each of the three ticks.
bool SweepRange(int32_t cocnt, int32_t& first, int32_t& last) {
  switch (cocnt) {
    case 220: first = 1021, last = kMaxEntity; return true;
    case 780: first = kFirstCorp, last = 510; return true;
    case 1240: first = 511, last = 1020; return true;
    default: return false;
  }
}

bool CutCandidate(GameState& g, int32_t n) {
  if (g.ST(n) != 1 || g.DV(n) == 0 || IsFundCo(g, n) || DivYield(g, n) < 10) return false;
  CorpInfoItems(g, n);
  return !(g.Cash(n) > 100000 * g.ExchRate && g.CredRating(n) > 8);
}

// Who demands the cut: lenders of a weak credit, or the regulators of a
// bank or insurer; empty when nobody does.
std::string CutReason(const GameState& g, int32_t n) {
  if (g.IndNum(n) == kBankIndustry) return "banking regulators";
  if (g.IndNum(n) == kInsurerIndustry) return "insurance regulators";
  return g.CredRating(n) < 6 ? "debt covenants" : "";
}

bool PlayerConcerned(GameState& g, int32_t n) {
  if (g.SingleScreen == 1) return g.Owner(n) == g.PLAYER;
  return HoldingSlot(g, g.PLAYER, n) != 0;
}

// The cut's headline; a second one giving the same reason while the first
// is still listed is dropped.
void CutHeadline(GameState& g, int32_t n) {
  if (!PlayerConcerned(g, n)) return;
  std::string verb = " reduces";
  if (g.DV(n) == 0) verb = Regulated(g, n) ? " ends" : " eliminates";
  std::string text = g.Sym(n) + verb + " dividend payout";
  const std::string reason = CutReason(g, n);
  if (g.Loan(n) > 10 && g.CredRating(n) < 5) {
    if (HeadlineListed(g, "conserve") > 0) return;
    text += ", to conserve cash";
  } else {
    if (HeadlineListed(g, "covenants") > 0 || HeadlineListed(g, "regulators") > 0) return;
    if (!reason.empty()) text += ", as required by " + reason;
  }
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = text;
  AddNews(g, n, 0);
}

void MaybeCut(GameState& g, int32_t n) {
  if (!CutCandidate(g, n)) return;
  const double e = FullSummary(g, n) ? SummaryField(g, n, kEarningsField) : 0;
  if (DivPolicy(g, n, e, g.NetWorth, 0) >= 0) return;
  CutHeadline(g, n);
}

// ---- Raises -------------------------------------------------------------------

int32_t DrawRaiseCandidate(GameState& g) {
  const int32_t c = g.COCNT;
  int32_t n;
  if (c <= 550) n = static_cast<int32_t>(g.rng.Range(550, 1000));
  else if (c < 1000) n = static_cast<int32_t>(g.rng.Range(1001, kMaxEntity));
  else n = static_cast<int32_t>(g.rng.Range(kFirstInsurer, 550));
  if (g.Selected > 10 && 15 * g.rng.Rnd() > 14 && g.Selected != g.FailedBuyer) n = g.Selected;
  return n;
}

bool CashRich(GameState& g, int32_t n) {
  if (g.ST(n) != 1) return false;
  if (g.IndNum(n) == kInsurerIndustry && g.Cash(n) <= 5000 * g.ExchRate) return false;
  if (g.Cash(n) <= 1000 * g.ExchRate) return false;
  if (OperatingCompany(g, n) && g.Cash(n) <= 0.3 * g.WorkingCapital(n)) return false;
  CorpInfoItems(g, n);
  if (g.Cash(n) <= g.TotalAssets * (0.1 * g.rng.Rnd() + 0.2)) return false;
  return g.CredRating(n) >= 6;
}

int16_t PublicPctOf(GameState& g, int32_t c) {
  CorpControl(g, c);
  return g.PublicPct;
}

// Another held company with a float worth buying into, scanning n's slots
// in order and passing over slot `skip`; 0 when none.
int32_t ScanForTarget(GameState& g, int32_t n, int32_t skip) {
  const bool fund = IsFundCo(g, n);
  for (int32_t i = 1; i <= g.HoldCorp(0, n); ++i) {
    if (i == skip) continue;
    const int32_t c = g.HoldCorp(i, n);
    const int64_t stake = g.HoldShares(i, n);
    if (!IsCorp(c)) continue;
    if (fund && (stake > 9 || 5 * g.rng.Rnd() < 4)) continue;
    if (!fund && stake == 100) continue;
    if (PublicPctOf(g, c) > 3) return c;
  }
  return 0;
}

// The company n adds to or buys into: one of its holdings, or else the
// bargain of the market. -1 ends the call (a slot that holds no corporation).
int32_t StakeTarget(GameState& g, int32_t n) {
  int32_t k = g.HoldCorp(0, n);
  if (k == 1 && g.HoldShares(1, n) < 10 && g.BargainCorp > 10 && 2 * g.rng.Rnd() > 1) k = 0;
  if (k > 0) {
    const auto j = static_cast<int32_t>(g.rng.Range(1, k));
    const int32_t c = g.HoldCorp(j, n);
    if (!IsCorp(c)) return -1;
    if (!IsFundCo(g, n) && PublicPctOf(g, c) > 0) return c;
    return ScanForTarget(g, n, j);
  }
  const int32_t b = g.BargainCorp;
  if (b <= 10) return 0;
  if (PublicPctOf(g, b) > 19 && 0.45 * g.Cash(n) > 25 * g.MktValue(b) && FindHoldingSlot(g, n, b) != 0)
    return b;
  return 0;
}

int64_t StakeIn(GameState& g, int32_t n, int32_t t) {
  const int32_t k = HoldingSlot(g, n, t);
  return k > 0 ? g.HoldShares(k, n) : 0;
}

// Buys into target t as far as n's cash allows. False ends the call: a
// company would not reach a 20 % stake even before counting the cost.
bool BuyInto(GameState& g, int32_t n, int32_t t) {
  const bool fund = IsFundCo(g, n);
  const int64_t s = StakeIn(g, n, t);
  int64_t p = fund ? 10 - s : ToInt64(0.9 * PublicPctOf(g, t));
  if (!fund && s + p < 20) return false;
  const auto given_up = [&] { return p <= 0 || (!fund && (p < 3 || s + p < 20)); };
  while (!given_up() && 0.35 * g.Cash(n) <= 1.2 * static_cast<double>(p) * g.MktValue(t)) --p;
  if (given_up() || IsFundCo(g, t)) return true;
  if (g.BargainCorp == t) g.BargainCorp = 0;
  g.PassVal1 = static_cast<double>(p);
  BuyStock(g, n, t);
  if (StakeIn(g, n, t) == s) g.FailedBuyer = n;
  CorpInfoItems(g, n);
  return true;
}

// The new dividend by the present yield; false leaves it alone. A company
// paying nothing starts at 1 % of its price and says nothing.
bool RaisedDividend(GameState& g, int32_t n, bool& announce) {
  const double y = DivYield(g, n);
  announce = y != 0;
  double f;
  if (y == 0) {
    g.DV(n) = g.MktValue(n) / g.Shares(n) * 0.01;
    return true;
  }
  if (y < 0.5) f = 5;
  else if (y < 0.5 * g.rng.Rnd() + 1) f = 3;
  else if (y < 3) f = 2;
  else if (y < 3 * g.rng.Rnd() + 3) f = 1.15;
  else if (y < 3 * g.rng.Rnd() + 6) f = 1.1;
  else return false;
  g.DV(n) *= f;
  return true;
}

bool MayRaise(GameState& g, int32_t n) {
  return g.IndAdjust != -1 && g.HoldCorp(0, n) < 4 && !IsFundCo(g, n) && n != g.LastRaiser &&
         g.TaxLossCarry(n) >= 0 && g.PL1(n) >= 0 && g.CredRating(n) >= 8;
}

void RaiseHeadline(GameState& g, int32_t n) {
  std::string text = g.Sym(n) + " board, citing the company's liquidity, raises dividend";
  if (SummaryField(g, n, kLastRaiseField) > 0) text += " again";
  if (HeadlineListed(g, "liquidity,") > 0 && PlayerWithStake(g, n) == 0) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = text;
  AddNews(g, n, 0);
}

void RaiseFor(GameState& g, int32_t n) {
  if (!CashRich(g, n)) return;
  const int32_t t = StakeTarget(g, n);
  if (t < 0 || (t > 0 && !BuyInto(g, n, t))) return;
  bool announce = false;
  if (!MayRaise(g, n) || !RaisedDividend(g, n, announce) || !announce) return;
  RaiseHeadline(g, n);
  if (n == g.Selected) g.LastRaiser = n;
}

}  // namespace

void DividendCuts(GameState& g) {
  int32_t first = 0, last = 0;
  if (!SweepRange(g.COCNT, first, last)) return;
  Trap(g, "DividendCuts", [&] {
    for (int32_t n = first; n <= last; ++n) MaybeCut(g, n);
  });
}

void RaiseDividendFor(GameState& g, int32_t n) {
  Trap(g, "DividendRaises", [&] { RaiseFor(g, n); }, {}, [n] { return n; });
}

void DividendRaises(GameState& g) { RaiseDividendFor(g, DrawRaiseCandidate(g)); }

}  // namespace tess
