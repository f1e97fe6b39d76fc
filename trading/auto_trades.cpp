// The computer players' stock purchases and sales, the settlement of players'
// positions in a company gone private, and the pick of an industry's stock.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/auto_turn.h"
#include "trading/computer_players.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

using autoplay::IsStoryCompany;
using autoplay::Price;
using text::RoundHalfEven;

// Carries out stock trades on the game state for AutoStockBuy and AutoStockSale, and picks a stock
// for an industry in AutoPickIndustryStock. A purchase passes through BuyableShares, the ownership
// limit and AffordableShares before Buy changes anything; Sell books the gain, frees an emptied
// slot and pays down the loan. Slot 0 of HoldCorp holds the count of occupied slots and must
// change with them. Buy and Sell leave their text in g.Headline for the caller to post, whereas
// GoPrivate posts its own news. Each trade costs a flat commission of 10 x ExchRate.
double Commission(const GameState& g) { return 10.0 * g.ExchRate; }

// The company may be bought at all, and its float cut to the request.
int64_t BuyableShares(GameState& g, int32_t player, int32_t c, int64_t shares) {
  if (g.ST(c) != 1 || g.Cash(player) < 100.0 * g.ExchRate || IsStoryCompany(g, c)) return 0;
  // Has to run before PublicPct is read, as it works out the ownership figures for this company.
  CorpControl(g, c);
  if (g.PublicPct == 0) return 0;
  const auto available = static_cast<int64_t>(RoundHalfEven(static_cast<double>(TradableShares(g, c))));
  if (shares > available) shares = available;
  if (shares <= 0 || c < kFirstCorp || player > kMaxPlayers) return 0;
  return shares;
}

// Cuts the purchase to what the cash pays for; 0 below 5 shares.
int64_t AffordableShares(GameState& g, int32_t player, int32_t c, int64_t shares) {
  const double price = Price(g, c);
  if (g.Cash(player) >= Commission(g) + price * static_cast<double>(shares)) return shares;
  // With cash of 1,000, a price of 10 and ExchRate 1, a request for 200 becomes 100, then 90, then
  // 89 shares, costing 900 with commission. A zero price does not get here, because BuyableShares
  // has already required cash well above the commission.
  shares = static_cast<int64_t>(RoundHalfEven(g.Cash(player) / price));
  shares = static_cast<int64_t>(RoundHalfEven(0.9_sgl * static_cast<double>(shares))) - 1;
  return shares < 5 ? 0 : shares;
}

std::string BuyHeadline(GameState& g, int32_t player, int32_t c, bool added) {
  static const char* const kVerbs[] = {"acquires new position in", "takes position in", "buys shares of",
                                       "adds to portfolio, buying stock in"};
  // Adding 4 before the second remainder keeps the index within 0 to 3 for a negative Seed: -3
  // gives 1.
  const char* verb = kVerbs[((g.Seed % 4) + 4) % 4];
  ++g.Seed;
  if (!added) return g.CorpName(player) + " " + verb + " " + g.Sym(c);
  const char* what = 2 * g.rng.Rnd() > 1 ? " adds to holdings of " : " adds to position in ";
  return g.CorpName(player) + what + g.Sym(c);
}

int32_t Buy(GameState& g, int32_t player, int32_t c, int64_t shares) {
  shares = BuyableShares(g, player, c, shares);
  if (shares == 0) return 0;
  // The slot is either the one already holding c or one to fill; 0 means there is no room and the
  // purchase is refused.
  const int32_t k = FindHoldingSlot(g, player, c);
  if (k == 0) return 0;
  // With Shares(c) at 0.2 the limit is 5% of 20,000,000, or 1,000,000 shares. A request that would
  // pass it is refused outright, not trimmed, and is tested before the cut to the available cash.
  const double limit = 0.05_sgl * RoundHalfEven(100000000.0 * g.Shares(c));
  if (static_cast<double>(g.HoldShares(k, player) + shares) > limit) return 0;
  shares = AffordableShares(g, player, c, shares);
  if (shares == 0) return 0;
  const double cost = Commission(g) + Price(g, c) * static_cast<double>(shares);
  // Must be read before the slot is written below, or a new position would look like an old one.
  const bool held = g.HoldCorp(k, player) == c;
  const int64_t before = held ? g.HoldShares(k, player) : 0;
  if (!held) {
    g.HoldCorp(k, player) = static_cast<int16_t>(c);
    ++g.HoldCorp(0, player);
  }
  g.HoldShares(k, player) += shares;
  // The commission becomes part of the cost basis, so it lowers the gain when the shares are sold.
  g.HoldCost(k, player) += cost;
  g.Cash(player) -= cost;
  g.Headline = BuyHeadline(g, player, c, before > 0);
  // A small investor's new stake spurs an operating company's management.
  if (!held && g.IndNum(c) < kHoldingIndustry && g.AutoTurnWorth < 300000.0 * g.ExchRate) {
    g.MgmtQuality(c) += 2;
    g.SpendRate(c) = static_cast<int16_t>(g.SpendRate(c) + 2);
  }
  return 1;
}

// Repays part of the margin loan from the proceeds of a sale.
void PayDownLoan(GameState& g, int32_t player) {
  // With ExchRate 1 the instalment lies between 400 and 500. A draw of 450 against a loan of 300
  // repays 300, and nothing is paid unless the cash exceeds the instalment.
  const double f = 400 + 100.0 * g.ExchRate * g.rng.Rnd();
  if (g.Cash(player) <= f || g.Loan(player) <= 0) return;
  const double x = f > g.Loan(player) ? g.Loan(player) : f;
  g.Cash(player) -= x;
  g.Loan(player) -= x;
}

// Call it once for an occupied slot, since it always lowers the count. Other slots stay where they
// are, which leaves gaps but keeps a loop over slot numbers valid.
void EmptySlot(GameState& g, int32_t player, int32_t k) {
  g.HoldCorp(k, player) = 0;
  g.HoldShares(k, player) = 0;
  g.HoldCost(k, player) = 0;
  --g.HoldCorp(0, player);
}

std::string SaleHeadline(GameState& g, int32_t player, int32_t c, int64_t shares, bool all, double gain) {
  static const char* const kVerbs[] = {"sells", "exits", "sells off", "unloads", "dumps"};
  std::string verb = kVerbs[((g.Seed % 5) + 5) % 5];
  ++g.Seed;
  std::string what = " all holdings";
  if (!all) {
    what = text::Str(shares) + (shares == 1 ? " share" : " shares");
    // The verb would claim a full exit, which is untrue for a partial sale.
    if (verb == "exits") verb = "has disposed of";
  }
  return g.CorpName(player) + " " + verb + what + " of " + g.Sym(c) + " stock at a " + (gain < 0 ? "loss" : "gain");
}

int32_t Sell(GameState& g, int32_t player, int32_t c, int64_t shares) {
  const int32_t k = FindHoldingSlot(g, player, c);
  if (k == 0 || g.HoldCorp(k, player) != c) return 0;
  const int64_t held = g.HoldShares(k, player);
  // Short positions have negative share counts and are turned away here.
  if (held < 1) return 0;
  if (shares > held) shares = held;
  const double proceeds = static_cast<double>(shares) * Price(g, c) - Commission(g);
  g.Cash(player) += proceeds;
  long double basis = g.HoldCost(k, player);
  // Selling 40 of 100 shares that cost 1,010 takes a basis of 404 and leaves 606. At a price of 12
  // and a commission of 10 the proceeds are 470 and the gain 66. A full sale takes the whole cost,
  // so no rounding remainder is left.
  if (shares < held) basis = basis * shares / held;
  const double gain = proceeds - static_cast<double>(basis);
  g.HoldCost(k, player) -= basis;
  g.CapGains(player) += gain;
  g.HoldShares(k, player) -= shares;
  const bool all = g.HoldShares(k, player) == 0;
  if (all) {
    EmptySlot(g, player, k);
    if (g.IndNum(c) < kHoldingIndustry) g.MgmtQuality(c) -= 2;
  }
  g.Headline = SaleHeadline(g, player, c, shares, all, gain);
  // Runs after the proceeds are credited, so they count towards the cash available for the loan.
  PayDownLoan(g, player);
  return 1;
}

// Every player's position in c is settled at the last price: shorts are
// covered with a headline each, longs are cashed out under one headline.
void GoPrivate(GameState& g, int32_t c) {
  const double price = Price(g, c);
  int32_t last_cashed = 0;
  std::string cashed_headline;
  for (int32_t r = 1; r <= g.NumPlayers && r <= kMaxPlayers; ++r) {
    const int32_t slot = HoldingSlot(g, r, c);
    if (slot == 0) continue;
    // HoldingSlot can return a negative number, so its size gives the slot and the sign of the
    // share count tells short from long.
    const int32_t k = std::abs(slot);
    const int64_t held = g.HoldShares(k, r);
    if (held < 0) {
      // ShortCover is given a positive number of shares, hence the minus sign.
      ShortCover(g, 4, r, c, -held);
      g.Headline = g.Sym(r) + " forced to cover short position, as " + g.Sym(c) + " is no longer public";
      AddNews(g, r, c);
      continue;
    }
    const double proceeds = static_cast<double>(held) * price - Commission(g);
    g.Cash(r) += proceeds;
    g.CapGains(r) += proceeds - g.HoldCost(k, r);
    EmptySlot(g, r, k);
    last_cashed = r;
    cashed_headline = g.CorpName(r) + " stock cashed out, as " + g.Sym(c) + " goes private";
  }
  if (last_cashed == 0) return;
  // Set after the loop because the headlines for covered shorts overwrite g.Headline; the text
  // names the last player cashed out.
  g.Headline = cashed_headline;
  AddNews(g, last_cashed, 0);
}

// Checks that read stored fields come first, and CorpInfoItems and CorpControl run just for
// companies that pass them. Working capital must reach half of total assets, so 400 against assets
// of 1,000 fails.
bool QualifiesForPick(GameState& g, int32_t c, int32_t industry) {
  if (g.ST(c) != 1 || g.IndNum(c) != industry || IsStoryCompany(g, c)) return false;
  if (g.WorkingCapital(c) < 1000.0 * g.ExchRate || TrendRun(g, c) < -3) return false;
  CorpInfoItems(g, c);
  if (g.CredRating(c) < 7 || g.WorkingCapital(c) < 0.5_sgl * g.TotalAssets) return false;
  CorpControl(g, c);
  return g.PublicPct >= 15;
}

}  // namespace

// Returns 1 when shares were bought and 0 when the purchase was refused. The number bought may be
// smaller than requested, so read the holding afterwards if it matters.
int32_t AutoStockBuy(GameState& g, int32_t player, int32_t company, int64_t shares) {
  int32_t result = 0;
  Trap(
      g, "AutoStockBuy", [&] { result = Buy(g, player, company, shares); },
      [&] { return " Player N =" + text::Str(player); }, [&] { return company; });
  return result;
}

int32_t AutoStockSale(GameState& g, int32_t player, int32_t company, int64_t shares) {
  int32_t result = 0;
  Trap(
      g, "AutoStockSale",
      [&] {
        // Player 0 with 0 shares is the signal that the company goes private. The result stays 0
        // in that case, so it does not show whether positions were settled.
        if (player == 0 && shares == 0)
          GoPrivate(g, company);
        else
          result = Sell(g, player, company, shares);
      },
      [&] { return "  N =" + text::Str(player); }, [&] { return company; });
  return result;
}

int32_t AutoPickIndustryStock(GameState& g, int32_t industry) {
  // Industries 1 and 2 yield 0 here; the analyst strategy draws its banks and insurers separately.
  if (industry < 3 || industry > kUtilityIndustry) return 0;
  int32_t best = 0;
  int32_t best_quality = -20;
  for (int32_t c = kFirstCompany; c <= kMaxEntity; ++c) {
    if (!QualifiesForPick(g, c, industry) || !autoplay::Outranks(g, c, best, best_quality)) continue;
    best = c;
    best_quality = g.MgmtQuality(c);
  }
  return best;
}

}  // namespace tess
