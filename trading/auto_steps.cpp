// The steps the computer players' strategy blocks share: prices and share
// counts, the once-a-quarter buy stamp, tax prepayment, margin borrowing,
// government bond purchases and the rebalancing of stocks against the other
// assets.
#include <cstdlib>

#include "core/errors.h"
#include "core/trading_levels.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/account_upkeep.h"
#include "trading/auto_turn.h"
#include "trading/bonds.h"
#include "trading/computer_players.h"

namespace tess::autoplay {

using text::RoundHalfEven;

double Price(GameState& g, int32_t c) { return Div(g.MktValue(c), g.Shares(c)); }

int32_t Holdings(GameState& g, int32_t p) { return g.HoldCorp(0, p); }

bool Outranks(GameState& g, int32_t c, int32_t best, int32_t best_quality) {
  if (g.MgmtQuality(c) < best_quality) return false;
  return g.MgmtQuality(c) > best_quality || best <= 10 || g.CredRating(best) <= g.CredRating(c);
}

bool IsStoryCompany(const GameState& g, int32_t c) {
  return c == std::abs(g.AsbestosCorp) || c == std::abs(static_cast<int32_t>(g.SuperfundCorp));
}

// The stamp is Year + 0.101 x Quarter, so it stays above Year + 0.1 x
// Quarter for the rest of the quarter and below every later quarter.
bool BoughtThisQuarter(const Turn& t) {
  const double now = t.g.Year + 0.1_sgl * t.g.Quarter;
  return now < static_cast<double>(t.g.AutoBuyStamp(t.p));
}

void SetBuyStamp(const Turn& t) { t.g.AutoBuyStamp(t.p) = static_cast<float>(t.g.Year + 0.101_sgl * t.g.Quarter); }

int64_t SharesFor(GameState& g, double amount, int32_t c, bool rounded) {
  const double n = Div(amount, Price(g, c));
  return static_cast<int64_t>(rounded ? RoundHalfEven(n) : text::Fix(n));
}

void AutoPrepayTax(const Turn& t) {
  GameState& g = t.g;
  if (g.Difficulty == 1) return;
  const double tax = PlayerIncomeTax(g, t.p, 0);
  const auto prepaid = static_cast<double>(g.TaxLossClaimed(t.p));
  if (tax <= 0 || prepaid > tax) return;
  double x = tax - prepaid;
  if (x <= 0 || g.Cash(t.p) <= 0) return;
  if (g.Cash(t.p) < x) x = g.Cash(t.p);
  g.TaxLossClaimed(t.p) += x;
  g.Cash(t.p) -= x;
}

// Draws the whole unused credit of the turn's start, when margin trading is
// allowed.
void AutoBorrow(const Turn& t) {
  GameState& g = t.g;
  if (g.TradingLevel(t.p) < kMarginLevel || t.credit_avail <= 0) return;
  g.Cash(t.p) += t.credit_avail;
  g.Loan(t.p) += t.credit_avail;
}

void AutoBuyGovtBonds(const Turn& t, int64_t count, int32_t kind) {
  GameState& g = t.g;
  const int32_t p = t.p;
  if (g.Cash(p) < 10000) return;
  const bool short_bond = kind == 1;
  const double price = short_bond ? g.ShortBondPrice : g.LongBondPrice;
  // The accrued interest names the long bond 1 and the short bond 2.
  const int32_t bond = short_bond ? 2 : 1;
  double cost = 50 + 10 * price * static_cast<double>(count);
  auto accrued = static_cast<double>(BondAccruedInterest(g, count, bond));
  if (g.Cash(p) < accrued + cost) {
    count = static_cast<int64_t>(RoundHalfEven(0.9_sgl * static_cast<double>(count)));
    if (count < 1) return;
    cost = 50 + 10 * price * static_cast<double>(count);
    accrued = static_cast<double>(BondAccruedInterest(g, count, bond));
  }
  if (g.Cash(p) < accrued + cost) return;
  g.Cash(p) -= accrued + cost;
  if (short_bond) {
    g.ShortBondFace(p) += count;
    g.ShortBondCost(p) += cost;
  } else {
    g.LongBondFace(p) += count;
    g.LongBondCost(p) += cost;
  }
  g.Headline = g.CorpName(p) + " buying government bonds";
}

bool BuyAndPost(const Turn& t, int32_t company, int64_t shares) {
  if (AutoStockBuy(t.g, t.p, company, shares) == 0) return false;
  AddNews(t.g, company, 0);
  return true;
}

bool SellAllAndPost(const Turn& t, int32_t company) {
  if (AutoStockSale(t.g, t.p, company, 999999999999LL) == 0) return false;
  AddNews(t.g, 0, 0);
  return true;
}

namespace {

// The rebalancing step in percent of each long position: -20 or -15 sells,
// +20 buys, 0 leaves the stocks alone.
int32_t RebalanceStep(const GameState& g) {
  if (g.StockPortVal > 0.8_sgl * g.TotalAssets) return -20;
  if (g.StockPortVal > 0.7_sgl * g.TotalAssets) return -15;
  if (g.StockPortVal >= 0.5_sgl * g.TotalAssets) return 0;
  return 20;
}

// A fifth more of the position in slot k, or what 95% of the cash buys.
int64_t TopUpShares(Turn& t, int32_t k) {
  GameState& g = t.g;
  const int32_t c = g.HoldCorp(k, t.p);
  int64_t shares = static_cast<int64_t>(RoundHalfEven(0.2_sgl * static_cast<double>(g.HoldShares(k, t.p)) - 1));
  if (shares < 10) shares = 10;
  const double price = Price(g, c);
  if (g.Cash(t.p) < 10.0 * g.ExchRate + price * static_cast<double>(shares)) {
    if (g.Cash(t.p) > 0) t.rebalance_cut = true;
    const double x = RoundHalfEven(0.95_sgl * g.Cash(t.p));
    shares = static_cast<int64_t>(RoundHalfEven(Div(x, price) - 1));
  }
  return shares;
}

}  // namespace

TurnEnd AutoRebalance(Turn& t) {
  GameState& g = t.g;
  const int32_t p = t.p;
  CorpInfoItems(g, p);
  if (g.StockPortVal == 0) return TurnEnd::kBlockDone;
  const int32_t step = RebalanceStep(g);
  if (step == 0) return TurnEnd::kBlockDone;
  int32_t trades = 0;
  const int32_t count = Holdings(g, p);
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c == 0 || g.HoldShares(k, p) <= 0) continue;
    const int64_t shares = step > 0 ? TopUpShares(t, k)
                                    : static_cast<int64_t>(RoundHalfEven(-step * static_cast<double>(g.HoldShares(k, p)) / 100));
    if (shares < 5) continue;
    const bool done = step > 0 ? AutoStockBuy(g, p, c, shares) != 0 : AutoStockSale(g, p, c, shares) != 0;
    if (!done) continue;
    ++trades;
    if (step > 0) SetBuyStamp(t);
    if (trades < 5) AddNews(g, c, 0);
    if (step > 0 && g.Cash(p) <= 100.0 * g.ExchRate && g.TradingLevel(p) == 0) return TurnEnd::kAtOnce;
  }
  AddNews(g, g.HoldCorp(count, p), 0);
  return TurnEnd::kBlockDone;
}

TurnEnd RunStrategy(Turn& t, int32_t strategy) {
  using Block = TurnEnd (*)(Turn&);
  static constexpr Block kBlocks[] = {TrendFollower,  FiveIndustries,   InsurersAndBonds, TenIndustries,
                                      BanksAndBonds,  Funds,            IndustryGiants,   AnalystFollower,
                                      Oil,            CorporateBonds,   HoldingCompanies, TrustsAndLeaders};
  if (strategy < 1 || strategy > 12) return TurnEnd::kBlockDone;
  return kBlocks[strategy - 1](t);
}

}  // namespace tess::autoplay
