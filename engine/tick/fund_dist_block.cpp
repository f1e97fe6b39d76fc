// The quarter's payout of a corporation: a company's regular or special
// dividend, or a fund's distribution with its capital gains and returns of
// capital; paid to the players long the stock, charged to those short it,
// and paid to and booked by the corporate holders.
#include <algorithm>
#include <vector>

#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "market/holder_lists.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/convertibles.h"
#include "trading/funds.h"
#include "trading/player_divs.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr int32_t kCryptoTrusts[] = {1579, 1580};
constexpr int32_t kNoExcessReturn[] = {1579, 1580, 1584, 1585, 1600};
constexpr int32_t kNoReinvesting = 1600;

template <std::size_t S>
bool Among(const int32_t (&list)[S], int32_t n) {
  for (int32_t e : list)
    if (e == n) return true;
  return false;
}

bool SpareCash(GameState& g, int32_t n) {
  return g.Cash(n) > 1000 * g.ExchRate && g.Cash(n) > 0.3_sgl * g.TotalAssets;
}

// The trusts may pay out at most a quarter of their value as income; the
// rest goes back as capital.
void CapTrustPayout(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double cap = 0.25_sgl * g.MktValue(n);
  if (!Among(kCryptoTrusts, n) || t.Distribution <= cap || g.CredRating(n) <= 4) return;
  t.ReturnOfCapital = t.Distribution - cap;
  t.Distribution = cap;
  PlayerDivs(g, n, t.ReturnOfCapital, kReturnOfCapital);
  AdjustCVTerms(g, n, t.ReturnOfCapital, 0);
}

// A fund whose payout would exceed its net worth loses its fund status.
bool Disqualified(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double payout = t.ExtraItems + t.Distribution;
  if (payout <= 0 || payout <= g.NetWorth) return false;
  const bool gains = t.ExtraItems > 0 && t.ExtraItems > g.NetWorth;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(n) + " can't legally distribute " + (gains ? "capital gains" : "gains") +
               "; disqualified as ETF";
  AddNews(g, n, g.PLAYER);
  g.IndNum(n) = kHoldingIndustry;
  g.DV(n) = 0;
  t.Distribution = t.ExtraItems = 0;
  return true;
}

bool ExcessCashDue(GameState& g, const TickContext& t, bool reinvested) {
  const int32_t n = t.N;
  const double x = g.ExchRate;
  const double free_cash = g.Cash(n) - std::max<double>(static_cast<double>(g.XORD(n)), 0);
  return SpareCash(g, n) && !reinvested && g.CredRating(n) > 8 && !Among(kNoExcessReturn, n) &&
         free_cash >= 4000 * x && free_cash > 0.3_sgl * g.TotalAssets && t.ExtraItems <= 100 &&
         g.HoldCorp(0, n) > 13 && g.Year > g.StartYear + 5 && g.NetWorth > 10000 * x;
}

void ReturnExcessCash(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.ReturnOfCapital = 0.2_sgl * g.Cash(n);
  t.Distribution += t.ReturnOfCapital;
  PlayerDivs(g, n, t.ReturnOfCapital, kReturnOfCapital);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(n) + " distributes excess cash as a nontaxable return of capital";
  AddNews(g, n, 0);
  SubtractFromHistory(g, n, t.ReturnOfCapital);
}

// 90 % of the income, the year's capital gains in the fourth quarter, and
// the returns of capital; false when the fund is disqualified instead.
bool FundDistribution(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (t.NetIncome > 0) t.Distribution = 0.9_sgl * t.NetIncome;
  CapTrustPayout(g, t);
  if (Disqualified(g, t)) return false;
  bool reinvested = false;
  if (n != kNoReinvesting && SpareCash(g, n)) reinvested = ETFAddToPositions(g, n, t.Distribution) != 0;
  if (ExcessCashDue(g, t, reinvested)) ReturnExcessCash(g, t);
  g.Cash(n) -= t.Distribution;
  if (t.ExtraItems > 0) {
    t.CapitalGains = t.ExtraItems;
    g.Cash(n) -= t.CapitalGains;
    PlayerDivs(g, n, t.CapitalGains, kCapitalGainDividend);
    SubtractFromHistory(g, n, t.CapitalGains);
    AdjustCVTerms(g, n, t.CapitalGains, 0);
    g.XORD(n) = 0;
  }
  t.DividendBefore = 0;
  g.DV(n) = 0;
  const double ordinary = t.Distribution - t.ReturnOfCapital - t.CapitalGains;
  if (ordinary > 0) PlayerDivs(g, n, ordinary, kOrdinaryDividend);
  return true;
}

// A quarter of the yearly dividend per share; none when it would exceed a
// positive net worth (the rate is then halved, except for banks) or comes
// to less than 1.
void CompanyDividend(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.Distribution = g.DV(n) == 0 ? 0 : g.Shares(n) * g.DV(n) * 25;
  if (g.NetWorth > 0 && t.Distribution > g.NetWorth) {
    t.Distribution = 0;
    if (g.IndNum(n) != kBankIndustry) g.DV(n) /= 2;
  } else if (t.Distribution < 1) {
    t.Distribution = 0;
    g.DV(n) = 0;
  } else {
    g.Cash(n) -= t.Distribution;
  }
  if (g.DV(n) > 0) g.DV(n) = text::RoundHalfEven(100 * g.DV(n)) / 100;
  PlayerDivs(g, n, t.Distribution, kOrdinaryDividend);
}

void CovenantNews(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const int32_t owner = g.Owner(n);
  if (0.97_sgl * t.DividendBefore <= g.DV(n) || g.CredRating(n) >= 5 || owner < 1 ||
      owner > g.NumPlayers || t.SpecialFlag != 0)
    return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(n) + " forced to slash dividend, to comply with debt covenants.";
  AddNews(g, 0, 0);
}

int32_t FirstSlotHolding(const GameState& g, int32_t h, int32_t n) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, h) == n) return k;
  return 0;
}

// Takes a fund's return of capital off the holding's cost; what goes below
// 0 is a gain.
void LowerCost(GameState& g, int32_t h, int32_t k, double amount) {
  g.HoldCost(k, h) -= amount;
  if (g.HoldCost(k, h) >= 0) return;
  g.XORD(h) += ToInt64(static_cast<double>(-g.HoldCost(k, h)));
  g.HoldCost(k, h) = 0;
}

// Holder h of stake p % in slot k receives its shares and books them: a
// small stake as dividend income (a fund's gains and returns apart), a
// stake from 20 % as dividends the equity method stands for, a controlling
// stake of 80 % or more against the cost of the holding.
void PayHolder(GameState& g, TickContext& t, int32_t h, int32_t k, bool same_controller) {
  const int32_t n = t.N;
  const auto p = static_cast<double>(g.HoldShares(k, h));
  const bool fund = g.IndNum(n) == kFundIndustry;
  if (t.SpecialFlag == -1) t.SpecialFlag = 1;
  const double ordinary = 0.01_sgl * (t.Distribution - t.ReturnOfCapital) * p;
  const double gains = fund && t.CapitalGains > 0 ? 0.01_sgl * p * t.CapitalGains : 0;
  const double returned = fund ? 0.01_sgl * p * t.ReturnOfCapital : 0;
  g.Cash(h) += ordinary + gains + returned;
  if (p >= 80) {
    g.HoldCost(k, h) -= ordinary;  // a cost below 0 is the holding's excess-loss account
  } else if (p >= 20 || same_controller) {
    g.DV1(h) += ordinary;
  } else {
    g.DV2(h) += ordinary;
    if (!fund) return;
    if (t.CapitalGains > 0) {
      g.XORD(h) += ToInt64(gains);
    } else {
      LowerCost(g, h, k, returned);
    }
  }
}

void CorporateHolders(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const bool paying = t.Distribution > 0 || t.CapitalGains > 0 || t.ReturnOfCapital > 0;
  const std::vector<int16_t> holders = StockHolders(g, n);  // a copy: paying changes the holdings
  for (const int32_t h : holders) {
    if (h < 11 || g.ST(h) != 1) continue;
    const int32_t k = FirstSlotHolding(g, h, n);
    if (k == 0) continue;
    const bool same_controller = g.Owner(h) != 0 && g.Owner(h) == g.Owner(n);
    if (paying) PayHolder(g, t, h, k, same_controller);
    if (t.SpecialFlag != 0) continue;
    const auto p = static_cast<double>(g.HoldShares(k, h));
    if (p > 19 || same_controller) {
      g.EQN(h) += 0.01_sgl * t.NetIncome * p;
      g.EQX(h) += 0.01_sgl * t.ExtraItems * p;
    }
  }
}

void Payment(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  CovenantNews(g, t);
  if (t.Distribution > 0) ShortDividends(g, t.Distribution, n);
  if (g.IndNum(n) == kFundIndustry && t.CapitalGains > 0) ShortDividends(g, t.CapitalGains, n);
  CorporateHolders(g, t);
}

}  // namespace

void FundDistBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "29850";
  CorpInfoItems(g, n);
  if (g.IndNum(n) == kFundIndustry) t.SpecialFlag = 0;
  if (t.SpecialFlag == -1) {
    // A special dividend reaches the players long the stock like a regular one.
    PlayerDivs(g, n, t.Distribution, kOrdinaryDividend);
  } else if (g.IndNum(n) == kFundIndustry) {
    if (!FundDistribution(g, t)) return;
  } else {
    CompanyDividend(g, t);
  }
  Payment(g, t);
}

}  // namespace tess
