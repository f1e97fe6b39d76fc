// A corporation's own securities on its tick: whether it raises money, and
// then a stock issue at the market or a bond issue, part of which a bank
// and an insurer may take privately.
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/quarter_blocks.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/single.h"
#include "trading/bonds.h"

namespace tess {
namespace {

enum Decision { kNoIssue = 0, kBondIssue = 1, kStockIssue = 2 };

bool Operating(int32_t ind) { return ind > kInsurerIndustry && ind <= kUtilityIndustry; }
bool Has(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// An inactive entity, a fund or a weak credit never issues, and most
// quarters nothing is needed.
bool Idle(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  if (!IsCorp(n) || g.ST(n) != 1 || g.IndNum(n) == kFundIndustry || g.CredRating(n) < 2) return true;
  g.Seed += 1;
  return g.Seed % 7 < 3 && t.NeedsCapital == 0;
}

// A small, fast-growing company borrows, unless it is losing money, already
// large, or simply waits (two times in three).
int32_t FastGrowth(GameState& g, int32_t n) {
  if (!Operating(g.IndNum(n)) || g.Cash(n) > 50 * g.ExchRate || g.GR(n) <= 20) return kNoIssue;
  int32_t d = g.CredRating(n) > 2 ? kBondIssue : kNoIssue;
  if (g.PL1(n) < 0 || g.EarnYTD(n) < 0 || g.MktValue(n) > 175) d = kNoIssue;
  if (3 * g.rng.Rnd() < 2) d = kNoIssue;
  return d;
}

int32_t FirstDecision(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const int32_t ind = g.IndNum(n);
  int32_t d = FastGrowth(g, n);
  if (t.NeedsCapital == 1) d = ind <= kInsurerIndustry && g.JBOS(n) > 0 ? kStockIssue : kBondIssue;
  const int32_t r = g.CredRating(n);
  if (ind == kHoldingIndustry && r >= 3 && r <= 7 && g.Cash(n) < 200 * g.ExchRate) d = kBondIssue;
  if (d == kBondIssue && g.JBOS(n) > 0) d = kNoIssue;  // one bond issue at a time
  return d;
}

// A bank whose loans fill its balance sheet raises money, by stock when
// rates are high, unless its credit is poor.
int32_t BankFunding(GameState& g, int32_t n) {
  int32_t d = kBondIssue;
  if (g.PrimeTarget > 6.75_sgl + 2 * g.rng.Rnd()) d = kStockIssue;
  if (3 * g.rng.Rnd() > 1 && g.CredRating(n) < 3) d = kNoIssue;
  return d;
}

int32_t InsurerFunding(GameState& g, int32_t n, int32_t d) {
  if (g.NetWorth > 0 && g.Cash(n) <= 0 && g.JBOS(n) == 0) d = kBondIssue;
  if (g.NetWorth < 0.07_sgl * g.TotalAssets) d = kStockIssue;
  return d;
}

// A company short of cash against its working capital borrows, unless its
// cash already covers a good part of its debts and assets.
int32_t CashPoorCompany(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  if (!Operating(g.IndNum(n))) return kNoIssue;
  if (!Has(t.RatingTextCopy, 'B') && t.NeedsCapital == 0) return kNoIssue;
  if (g.Seed % 37 != 3 || g.Cash(n) > 0.15_sgl * g.WorkingCapital(n)) return kNoIssue;
  const bool rich = g.Cash(n) > 0.35_sgl * g.TotalDebt && g.Cash(n) > 0.3_sgl * g.TotalAssets;
  return rich ? kNoIssue : kBondIssue;
}

// The second look, for a corporation that has not decided yet.
int32_t SecondDecision(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const int32_t ind = g.IndNum(n);
  CorpControl(g, n);
  int32_t d = kNoIssue;
  if (g.Quarter == 2 && g.Seed % 51 == 7 && g.PrimeTarget < 4.5_sgl && Has(t.RatingTextCopy, 'A')) d = kBondIssue;
  if (ind == kBankIndustry && g.Loan(n) > 1000 && g.LoanBook > 0.9_sgl * g.TotalAssets) return BankFunding(g, n);
  if (ind == kInsurerIndustry && 3 * g.rng.Rnd() > 2) return InsurerFunding(g, n, d);
  if (g.PublicPct == 0 && g.WhollyOwner > kLastBank) return 5 * g.rng.Rnd() > 4 ? kStockIssue : d;
  const int32_t poor = CashPoorCompany(g, t);
  return poor != kNoIssue ? poor : d;
}

// ---- Stock issue ----

bool StockMarketRefuses(GameState& g) {
  return g.PrimeTarget > 5 + 3.5_sgl * g.rng.Rnd() || 2 - 1.5_sgl * g.rng.Rnd() > g.GDPRate;
}

struct StockSize {
  int32_t pct = 0;
  double amount = 0;
};

StockSize SizeStockIssue(GameState& g, int32_t n) {
  const int32_t ind = g.IndNum(n);
  StockSize s;
  s.pct = ToInt32(10 * g.rng.Rnd() + 5);
  if (ind == kUtilityIndustry) s.pct = ToInt32(1.5_sgl * s.pct);
  s.amount = s.pct * g.MktValue(n);
  if (ind > kInsurerIndustry && ind < kUtilityIndustry) {
    if (s.amount > 25000 * g.ExchRate) s.amount = 0;
  } else if (s.amount > 30000 * g.ExchRate) {
    s.pct = 5;
    s.amount = 5 * g.MktValue(n);
  }
  return s;
}

bool StockIssueDropped(GameState& g, int32_t n, double amount) {
  if (amount < 50 * g.ExchRate || g.MarketLevel < 0.78_sgl || g.PL3(n) == 0) return true;
  if (Operating(g.IndNum(n)) && g.Cash(n) > 0.7_sgl * g.WorkingCapital(n)) return true;
  return RecentIssuerCheck(g, n) == 1;
}

// The issuer takes a random empty place among the recent issuers.
void NoteRecentIssuer(GameState& g, int32_t n) {
  std::vector<int32_t> empty;
  for (int32_t k = 1; k <= 10; ++k)
    if (g.RecentIssuer(k) == 0) empty.push_back(k);
  if (empty.empty()) return;
  const auto pick = g.rng.Range(0, static_cast<int64_t>(empty.size()) - 1);
  g.RecentIssuer(empty[static_cast<std::size_t>(pick)]) = n;
}

void StockIssue(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "29710";
  if (StockMarketRefuses(g)) return;
  const StockSize s = SizeStockIssue(g, n);
  if (StockIssueDropped(g, n, s.amount)) return;
  NoteRecentIssuer(g, n);
  if (g.IndNum(n) == kBankIndustry) {
    // A bank's new money comes in as deposits.
    g.CDs(n) += 0.8_sgl * s.amount;
    g.DemandDeposits(n) += 0.2_sgl * s.amount;
    g.Cash(n) += s.amount;
  }
  g.PassVal1 = s.pct;
  PubStockIssue(g, n, 1);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

// ---- Bond issue ----

bool BondMarketRefuses(GameState& g) {
  const double ceiling = (g.SingleScreen == 1 ? 6 : 9) + 2.5_sgl * g.rng.Rnd();
  return g.PrimeTarget > ceiling || g.NetWorth < 100 * g.ExchRate;
}

double BondIssueSize(GameState& g, const TickContext& t) {
  const int32_t ind = g.IndNum(t.N);
  const double x = g.ExchRate;
  double s = 0.35_sgl * g.NetWorth;
  if (g.TotalAssets > 200000 * x) s = 0.2_sgl * g.NetWorth;
  if (g.TotalAssets > 500000 * x) s = 0.1_sgl * g.NetWorth;
  const bool doubles = ind <= kInsurerIndustry || ind >= kUtilityIndustry || t.NeedsCapital == 1;
  if (s < 5000 * x && doubles) s *= 2;
  return s;
}

bool BondIssueDropped(GameState& g, double s) {
  if (s < static_cast<double>(g.rng.Range(125, 200))) return true;
  if (g.ExchRate * s > static_cast<double>(g.MaxBondIssue)) return true;
  const double crowd = 800 + 25 * g.rng.Rnd();
  return g.GDPRate < 2 && CountBondIssuers(g) > crowd;
}

bool CanTake(GameState& g, int32_t b, int32_t n, int64_t f) {
  return g.ST(b) == 1 && b != n && g.Cash(b) > 5.0 * static_cast<double>(f);
}

// Buyer b takes face f of n's new issue at par; a buyer with every bond
// slot taken by other issuers takes nothing.
void Place(GameState& g, int32_t b, int32_t n, int64_t f) {
  const int32_t k = FindBondSlot(g, b, n);
  if (k == 0) return;
  if (g.BondHoldIssuer(k, b) != n) {
    g.BondHoldIssuer(k, b) = n;
    ++g.BondHoldIssuer(0, b);
  }
  g.BondHoldFace(k, b) += f;
  g.BondHoldCost(k, b) += static_cast<long double>(f);
  g.Cash(b) -= static_cast<double>(f);
}

int64_t PlacementFace(GameState& g, double p) { return ToInt64(p * (0.5_sgl * g.rng.Rnd() + 0.8_sgl)); }

// A bank (or, when the bank drawn is closed, any bank or insurer) takes
// part of an investment-grade issue; an insurer (with a second try) takes
// part of every issue.
void PrivatePlacement(GameState& g, int32_t n) {
  const double p = 0.2_sgl * g.JBOS(n);
  if (p < 100 + 50 * g.rng.Rnd()) return;
  if (g.CredRating(n) > 6) {
    const int64_t f = PlacementFace(g, p);
    int32_t b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
    if (g.ST(b) != 1) b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastInsurer));
    if (CanTake(g, b, n, f)) Place(g, b, n, f);
  }
  const int64_t f = PlacementFace(g, p);
  int32_t b = static_cast<int32_t>(g.rng.Range(kFirstInsurer, kLastInsurer));
  if (!CanTake(g, b, n, f)) b = static_cast<int32_t>(g.rng.Range(kFirstInsurer, kLastInsurer));
  if (CanTake(g, b, n, f)) Place(g, b, n, f);
}

void BondIssue(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (BondMarketRefuses(g)) return;
  const double s = BondIssueSize(g, t);
  if (BondIssueDropped(g, s)) return;
  IssueBonds(g, n, 100 * ToInt64(0.01_sgl * s));
  if (g.JBOS(n) > 0) PrivatePlacement(g, n);
}

void RefreshCopies(GameState& g, TickContext& t) {
  CorpInfoItems(g, t.N);
  t.RatingTextCopy = g.RatingText;
  t.TotalAssetsCopy = g.TotalAssets;
  t.PreviousLoan = g.Loan(t.N);
}

}  // namespace

void SecurityIssueBlock(GameState& g, TickContext& t) {
  t.LABEL = "29700";
  if (Idle(g, t)) return;
  const int32_t n = t.N;
  int32_t d = FirstDecision(g, t);
  if (d == kNoIssue) d = SecondDecision(g, t);
  if (d == kNoIssue) return;
  if (g.JBOS(n) > 0 || d == kStockIssue) {
    StockIssue(g, t);
  } else {
    BondIssue(g, t);
  }
  RefreshCopies(g, t);
}

}  // namespace tess
