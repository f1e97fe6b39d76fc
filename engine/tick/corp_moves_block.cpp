// A corporation's own moves for the quarter: dividend rounding, futures,
// the offers board, a fund's adviser and purchases, thinning a full
// holdings table, special levies, spin-off candidates, capital needs,
// capital from the parent, strikes, and for an operating company its
// spending.
#include <cmath>
#include <algorithm>
#include <string>

#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_steps.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/funds.h"
#include "trading/futures.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr int32_t kLastBuyer = 1599;   // the last fund buys nothing on the offers board
constexpr int32_t kFullTable = 15;

void ScheduledMgmtChanges(GameState& g, TickContext& t) {
  const auto shift = static_cast<int32_t>(text::Int(g.LongBondPrice));
  if (g.COCNT == 400 + shift || g.COCNT == 1100 + shift) MgmtChangeBlock(g, t);
}

// A positive dividend rate is kept in whole cents.
void RoundDividend(GameState& g, TickContext& t) {
  const int32_t n = g.COCNT;
  if (g.DV(n) > 0) g.DV(n) = text::RoundHalfEven(100 * g.DV(n)) * 0.01_sgl;
  t.DividendBefore = g.DV(n);
}

// In the game's first quarter a corporation books a quarter of last year's
// profit of the companies it holds that come after it in the pass.
void OpeningEquityIncome(GameState& g, int32_t N) {
  if (N <= 10 || g.Quarter != 1 || g.Year != g.StartYear) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t b = g.HoldCorp(k, N);
    if (b > N) g.EQN(N) += g.PL1(b) * 0.25_sgl * 0.01_sgl * static_cast<double>(g.HoldShares(k, N));
  }
}

void PrivateDealAndValue(GameState& g, int32_t N) {
  PrivateDeal(g);
  CorpInfoItems(g, N);
}

// A weak corporation offers what it can; a strong one with cash to spare
// buys a business or a block of stock.
void OffersBoard(GameState& g, int32_t N) {
  const double cash = g.Cash(N);
  const double rate = g.ExchRate;
  if (g.CredRating(N) < 7 || g.CreditAvail == 0) {
    if (cash < 0.05_sgl * g.TotalAssets || g.IndNum(N) == kBankIndustry) MakeOffer(g);
  } else if (N >= kFirstCompany && N <= kLastBuyer) {
    if (cash <= 0.3_sgl * g.WorkingCapital(N) || cash <= 500 * rate || g.BorrowPower <= 0.2_sgl * g.TotalAssets)
      return;
    if (g.IndNum(N) > kUtilityIndustry || BuyBusiness(g) == 0) PrivateDealAndValue(g, N);
  } else if (IsInsurer(N)) {
    if (cash > 500 * rate && cash > 0.2_sgl * g.TotalAssets) PrivateDeal(g);
  }
}

// A fund pays its adviser a quarter of the fee on its net worth; an adviser
// that is gone, of the wrong kind or on an odd fee is replaced, and the fund
// then pays a tenth of a percent of its assets to nobody.
void FundFees(GameState& g, int32_t N) {
  double f = std::max(0.0, 0.001_sgl * g.TotalAssets);
  const int32_t a = g.FundAdviser(N);
  const float fee = g.FundFee(N);
  const bool adviser_ok = a > kLastBank && a <= kMaxEntity && g.ST(a) == 1 && fee >= 0.2f && fee <= 1.0f;
  const bool adviser_kind = adviser_ok && (g.IndNum(a) == 37 || g.IndNum(a) == kInsurerIndustry);
  if (adviser_kind) {
    f = std::max(0.0, 0.0025_sgl * fee * g.NetWorth);
    g.Cash(a) += f;
    g.PL(a) += f;
  } else {
    ReplaceFundAdviser(g, N, 0, 0);
  }
  g.Cash(N) -= f;
  g.PL(N) -= f;
  CorpInfoItems(g, N);
}

void FundPurchase(GameState& g, TickContext& t, int32_t N) {
  if (g.HoldCorp(0, N) >= kFullTable) return;
  const int32_t c = PickFundStock(g, N, 0);
  t.TGT = c;
  if (c <= 10 || g.CredRating(N) <= 8 || g.BorrowPower <= 10 * g.MktValue(c)) return;
  g.PassVal1 = static_cast<double>(g.rng.Range(5, 10));
  BuyStock(g, N, c);
}

void ThinFullTable(GameState& g, TickContext& t, int32_t N) {
  if (g.HoldCorp(0, N) != kFullTable) return;
  const int32_t c = SmallestHolding(g, N);
  t.TGT = c;
  if (c > 10) SellStake(g, N, c);
}

void SpecialLevies(GameState& g, TickContext& t, int32_t N) {
  t.LevyTotal = SpecialLevy(g, N);
  t.CarbonTax = g.CarbonTaxAmt;
  t.OilTax = g.OilTaxAmt;
  t.SharesTax = g.SharesTaxAmt;
  t.HealthTax = g.HealthTaxAmt;
  t.LABEL = "25514A";
  g.Cash(N) -= t.LevyTotal;
  CorpInfoItems(g, N);
  t.LABEL = "25514B";
  CorpControl(g, N);
  t.LABEL = "25515";
}

// A subsidiary of more than five years of a strong parent may be put
// forward for a spin-off, one at a time.
void SpinOffCandidate(GameState& g, int32_t N) {
  const int32_t p = g.TaxParent;
  const int32_t ind = g.IndNum(N);
  if (g.SpinRumor2 != 0 || p <= 10 || ind <= kInsurerIndustry || ind >= kHoldingIndustry) return;
  if (g.SubsidSince(N) >= g.Year - 5 || g.CredRating(p) <= 7) return;
  if (p > kLastBank && g.HoldCorp(0, p) < kFullTable) return;
  if (g.ProjEarn(N) > 0 && 4 * g.rng.Rnd() > 1) return;
  g.SpinRumor1 = p;
  g.SpinRumor2 = -N;
}

void WeakRatingFutures(GameState& g, TickContext& t, int32_t N) {
  t.RatingTextCopy = g.RatingText;
  t.RATING = g.CredRating(N);
  if (t.RATING >= 5 || CashInFutures(g, N, 2, 1) <= 0) return;
  g.Headline = "Due to " + t.RatingTextCopy + " credit rating, " + g.Sym(N) + " liquidates futures";
  AddNews(g, N, 0);
}

void NeedsCapitalFlag(GameState& g, TickContext& t, int32_t N) {
  t.TotalAssetsCopy = g.TotalAssets;
  t.NeedsCapital = 0;
  const int32_t ind = g.IndNum(N);
  const double rate = g.ExchRate;
  if (ind < 3 && g.NetWorth < 0) t.NeedsCapital = 1;
  if (ind == kInsurerIndustry && g.CredRating(N) > 7 && g.JBOS(N) == 0 &&
      (g.Loan(N) > 10000 * rate || g.Cash(N) < 10000 * rate))
    t.NeedsCapital = 1;
  if (ind >= 3 && g.TotalAssets > 1000000 * rate && g.Cash(N) < 1000 * rate) t.NeedsCapital = 1;
}

void EmptyHoldingCompany(GameState& g, const TickContext& t, int32_t N) {
  if (g.IndNum(N) != kHoldingIndustry || t.TotalAssetsCopy >= 5 * g.ExchRate) return;
  if (CountFuturesPositions(g, N) == 0 && CancelSwaps(g, N, 2) == 0) Liquidate2(g, N);
}

// A wholly owned subsidiary may get capital from its parent, or, owned by
// a bank, go public.
void ParentCapital(GameState& g, int32_t N, int32_t w) {
  if (g.PublicPct == 0 && w > 10 && 3 * g.rng.Rnd() > 2 &&
      (10 * g.rng.Rnd() > 9 || g.TaxLossCarry(N) < -1000 * g.ExchRate))
    Infusion(g, w, N);
  if (w <= 10 || w > kLastBank || 3 * g.rng.Rnd() <= 2 || RecentIssuerCheck(g, N) == 1) return;
  const auto k = static_cast<double>(g.rng.Range(20, 25));
  if (g.RecentIssuer(10) == 0) g.RecentIssuer(10) = N;
  g.PassVal1 = k;
  PubStockIssue(g, N, 1);
  CorpControl(g, N);
}

bool DownstreamCase(GameState& g, int32_t N, int32_t w) {
  const double rate = g.ExchRate;
  return w > 10 && g.PublicPct == 0 && g.IndNum(w) > kInsurerIndustry && g.IndNum(N) == g.IndNum(w) &&
         g.IndNum(N) < kHoldingIndustry && g.TaxLossCarry(N) < -500 * rate && g.TaxLossCarry(w) >= 0 &&
         (g.Quarter + w) % 4 == 3 && 0.65_sgl * g.WorkingCapital(w) > 300 * rate && g.WorkingCapital(N) > 50 &&
         0.4_sgl * g.WorkingCapital(N) < g.WorkingCapital(w);
}

// A profitable parent moves part of its operations into a loss-making
// subsidiary of its own industry, whose management becomes the blend of
// the two weighted by what each brings.
void MoveDownstream(GameState& g, int32_t N, int32_t w) {
  if (!DownstreamCase(g, N, w)) return;
  const double x = 0.65_sgl * g.WorkingCapital(w);
  const double a = g.WorkingCapital(N);
  const double total = x + a;
  g.MgmtQuality(N) =
      ToInt32((100 * (a / total) * g.MgmtQuality(N) + 100 * (x / total) * g.MgmtQuality(w)) / 100);
  const int32_t s = FindHoldingSlot(g, w, N);
  if (s > 0) g.HoldCost(s, w) += x;
  g.MktValue(N) += 0.004_sgl * x;
  g.WorkingCapital(N) += x;
  g.WorkingCapital(w) -= x;
  g.Headline = g.Sym(w) + " moves part of operations (assets) downstream to " + g.Sym(N);
  AddNews(g, 0, 0);
}

std::string SettledStrike(GameState& g, int32_t N) {
  if (g.IndNum(N) < kHoldingIndustry) g.MgmtQuality(N) += 10;
  std::string t1, t2;
  if (3 * g.rng.Rnd() < 1) t1 = " costly";
  if (g.Seed % 3 == 1) t1 = " long, bitter";
  if (t1.empty()) t2 = " its union";
  return g.Sym(N) + " and" + t2 + " workers finally settle" + t1 + " strike.";
}

std::string ContinuingStrike(GameState& g, const TickContext& t, int32_t N) {
  g.MgmtQuality(N) -= 3;
  std::string t1;
  if (g.Seed % 3 == 1 && t.NAMESYM.size() < 22) t1 = 2 * g.rng.Rnd() > 1 ? ", bloody" : ", violent";
  if (2 * g.rng.Rnd() > 1) return "Still no settlement in " + t.NAMESYM + " strike.";
  return "Long" + t1 + " strike against " + t.NAMESYM + " continues.";
}

// A strike is reported on its company's tick, counted down by a stage each
// quarter and settled after the last; a company without operations simply
// has none.
void StrikeStep(GameState& g, const TickContext& t, int32_t N) {
  if (g.StrikeState % 10000 != g.COCNT || g.ST(N) != 1) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  if (g.StrikeState < 10000) {
    g.StrikeState = 0;
    g.Headline = SettledStrike(g, N);
  } else if (g.IndNum(N) < kHoldingIndustry) {
    g.Headline = ContinuingStrike(g, t, N);
  } else {
    g.StrikeState = 0;
  }
  AddNews(g, N, 0);
  if (g.StrikeState > 10000) g.StrikeState -= 10000;
}

// Bond interest, and for an operating company its spending for the
// quarter, or its withdrawal when too small to go on.
void OperatingClose(GameState& g, TickContext& t, int32_t N) {
  const int32_t ind = g.IndNum(N);
  if (ind > kBankIndustry) BondInterestBlock(g, t);
  t.LABEL = "25500";
  if (ind < 3 || ind > kUtilityIndustry) {
    t.Margin = 0;
  } else if (g.WorkingCapital(N) < 25 * g.ExchRate) {
    t.SaleSteps = 0;
    t.Margin = 0.3_sgl;
    WithdrawBlock(g, t);
    t.Margin = 0;
  } else {
    SpendLevelBlock(g, t);
    TurnaroundNews(g, t);
    SpendingBlock(g, t);
  }
}

void ActiveMoves(GameState& g, TickContext& t, int32_t N) {
  OpeningEquityIncome(g, N);
  MarkFuturesToMarket(g, N);
  CorpInfoItems(g, N);
  OffersBoard(g, N);
  if (g.IndNum(N) == kFundIndustry) {
    FundFees(g, N);
    FundPurchase(g, t, N);
  }
  ThinFullTable(g, t, N);
  SpecialLevies(g, t, N);
  SpinOffCandidate(g, N);
  WeakRatingFutures(g, t, N);
  NeedsCapitalFlag(g, t, N);
  EmptyHoldingCompany(g, t, N);
  if (t.LBOFLAG == 0) SecurityIssueBlock(g, t);
  const int32_t w = g.WhollyOwner;
  ParentCapital(g, N, w);
  MoveDownstream(g, N, w);
  StrikeStep(g, t, N);
  OperatingClose(g, t, N);
}

}  // namespace

void CorpMovesBlock(GameState& g, TickContext& t) {
  ScheduledMgmtChanges(g, t);
  RoundDividend(g, t);
  t.LABEL = "25510";
  t.N = g.COCNT;
  int32_t N = t.N;
  if (N > kLastBank) {
    CashInFutures(g, N, 3, 0);
    NewEntrantBlock(g, t);
  }
  if (g.ST(N) != 1) return;
  ActiveMoves(g, t, N);
}

}  // namespace tess
