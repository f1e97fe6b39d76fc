// Computer strategies of the financial sectors: insurers and short
// government bonds (3), banks and long government bonds (5), and funds (6).
#include "trading/funds/fund_slots.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/auto_turn.h"
#include "trading/computer_players.h"

namespace tess::autoplay {
namespace {

using text::RoundHalfEven;

// Plays a computer player's turn under three strategies: InsurersAndBonds, BanksAndBonds and
// Funds. Each entry point weighs rates, cash and the number of holdings, lets a helper choose a
// candidate, turns an amount of money into shares with SharesFor and buys through BuyAndPost.
// Company figures such as NetWorth and PublicPct sit in the shared GameState, so CorpInfoItems or
// CorpControl has to run for a company before they are read. A purchase of stock that succeeds is
// followed by SetBuyStamp, and the TurnEnd result tells the caller how the turn ended.
constexpr int32_t kFirstBondFund = 1581;
constexpr int32_t kLastBondFund = 1583;
constexpr int32_t kFirstOtherFund = 1586;

// Bonds for `amount` of the given price: count rounded, less one.
int64_t BondCount(double amount, double price) {
  // An amount of 20,000 at a price of 100 gives 20,000 / 1,000 = 20, less one is 19. An amount of
  // zero gives -1, so a caller with a varying amount has to test the count.
  return static_cast<int64_t>(RoundHalfEven(RoundHalfEven(Div(amount, 10 * price)) - 1));
}

// ---- Insurers and short bonds ----

void BuyShortBonds(const Turn& t) {
  GameState& g = t.g;
  // The cash floor is twice the 20,000 x ExchRate spent below, so about half the cash or more
  // remains for the insurer purchase that follows in the same turn.
  if (g.PrimeTarget <= 8 || g.ShortBondFace(t.p) != 0 || g.Cash(t.p) <= 40000.0 * g.ExchRate || g.Loan(t.p) != 0)
    return;
  AutoBuyGovtBonds(t, BondCount(20000.0 * g.ExchRate, g.ShortBondPrice), 1);
}

bool SoundInsurer(const Turn& t, int32_t c) {
  GameState& g = t.g;
  if (g.ST(c) != 1 || IsStoryCompany(g, c) || HoldingSlot(g, t.p, c) > 0) return false;
  CorpInfoItems(g, c);
  // Taken right after CorpInfoItems, so the ratio below does not depend on what CorpControl leaves
  // in the shared field.
  const double net_worth = g.NetWorth;
  if (g.CredRating(c) < 7) return false;
  CorpControl(g, c);
  // A net worth of 5,000 allows a MktValue of at most 150. With a negative net worth, a positive
  // MktValue fails the test.
  return g.PublicPct != 0 && 100 * g.MktValue(c) <= 3 * net_worth;
}

int32_t BestInsurer(const Turn& t) {
  int32_t best = 0;
  int32_t best_quality = 0;
  for (int32_t c = kFirstInsurer; c <= kLastInsurer; ++c) {
    // Soundness comes first, so Outranks compares a candidate with the best sound insurer so far;
    // best stays 0 when none passes.
    if (!SoundInsurer(t, c) || !Outranks(t.g, c, best, best_quality)) continue;
    best = c;
    best_quality = t.g.MgmtQuality(c);
  }
  return best;
}

// ---- Banks and long bonds ----

bool SoundBank(const Turn& t, int32_t c) {
  GameState& g = t.g;
  if (g.ST(c) != 1) return false;
  CorpInfoItems(g, c);
  CorpControl(g, c);
  if (g.PublicPct < 15 || g.CredRating(c) < 6 || g.MgmtQuality(c) < 3 || HoldingSlot(g, t.p, c) > 0) return false;
  const int32_t rating = StockRatingLine(g, c);
  return rating >= 1 && rating <= 2 && g.ProjEarn(c) > 100.0 * g.ExchRate;
}

void BuyBank(const Turn& t) {
  GameState& g = t.g;
  int32_t chosen = 0;
  for (int32_t c = kFirstBank; c <= kLastBank; ++c) {
    if (!SoundBank(t, c)) continue;
    chosen = c;
    // One chance in three to stop at each sound bank, otherwise the last one found stands. With
    // three sound banks the odds are 1/3, 2/9 and 4/9.
    if (3 * g.rng.Rnd() > 2) break;
  }
  if (chosen == 0 || Holdings(g, t.p) >= 5) return;
  const int64_t shares = SharesFor(g, RoundHalfEven(0.5 * g.Cash(t.p)), chosen, false);
  if (shares > 10 && BuyAndPost(t, chosen, shares)) SetBuyStamp(t);
}

// Losers on the projected earnings go, and winners up 40% that have stopped
// rising.
void SellBanks(const Turn& t) {
  GameState& g = t.g;
  if (Holdings(g, t.p) == 0) return;
  for (int32_t k = 1; k <= 5; ++k) {
    const int32_t c = g.HoldCorp(k, t.p);
    if (c == 0 || g.HoldShares(k, t.p) <= 0 || g.ST(c) != 1) continue;
    const double value = static_cast<double>(g.HoldShares(k, t.p)) * Price(g, c);
    // A holding that cost 10,000 must be worth more than 14,000. HoldCost includes the buying
    // commission, while the value here is before the selling one.
    const bool winner = TrendRun(g, c) == 0 && value > 1.4_sgl * static_cast<double>(g.HoldCost(k, t.p));
    if (g.ProjEarn(c) < 0 || winner) SellAllAndPost(t, c);
  }
}

void BuyLongBonds(const Turn& t) {
  GameState& g = t.g;
  if (g.PrimeTarget <= 6.5_sgl || g.LongBondFace(t.p) >= 10 || g.Loan(t.p) != 0) return;
  // At a price of 100, cash of 60,000 gives 12 - 1 = 11 bonds and is bought, while 55,000 gives 10
  // and is not.
  const int64_t count = BondCount(RoundHalfEven(g.Cash(t.p) / 5), g.LongBondPrice);
  if (count > 10) AutoBuyGovtBonds(t, count, 2);
}

// ---- Funds ----

bool Holds(GameState& g, int32_t p, int32_t c) { return HoldingSlot(g, p, c) != 0; }

bool HoldsAllBondFunds(GameState& g, int32_t p) {
  for (int32_t f = kFirstBondFund; f <= kLastBondFund; ++f)
    if (!Holds(g, p, f)) return false;
  return true;
}

void SellBondFunds(const Turn& t) {
  GameState& g = t.g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, t.p);
    if (c >= kFirstBondFund && c <= kLastBondFund) AutoStockSale(g, t.p, c, g.HoldShares(k, t.p));
  }
  // The stamp is set whether or not a bond fund was held.
  SetBuyStamp(t);
}


// Sells a crypto trust when its coin is dear; else picks one whose coin is
// cheap and buys it with half the cash, borrowed on margin.
void TradeTrusts(const Turn& t) {
  GameState& g = t.g;
  // The limit is redrawn on each call, between 300,000 and 400,000, so the selling price cannot be
  // foretold exactly.
  const bool bitcoin_dear = g.BitcoinPrice > 300000 + 100000 * g.rng.Rnd();
  if (bitcoin_dear && Holds(g, t.p, kBitcoinTrust)) {
    if (funds::ActiveFund(g, kBitcoinTrust)) SellAllAndPost(t, kBitcoinTrust);
    return;
  }
  if (g.EthereumPrice > 4500 + 1200 * g.rng.Rnd() && Holds(g, t.p, kEthereumTrust)) {
    if (funds::ActiveFund(g, kEthereumTrust)) SellAllAndPost(t, kEthereumTrust);
    return;
  }
  int32_t trust = 0;
  if (g.BitcoinPrice < 20000 + 8000 * g.rng.Rnd() && !Holds(g, t.p, kBitcoinTrust))
    trust = kBitcoinTrust;
  else if (g.EthereumPrice < 1300 + 700 * g.rng.Rnd() && !Holds(g, t.p, kEthereumTrust))
    trust = kEthereumTrust;
  if (trust == 0 || !funds::ActiveFund(g, trust)) return;
  if (g.Cash(t.p) + t.credit_avail < 12000 || Holdings(g, t.p) >= 15 || BoughtThisQuarter(t)) return;
  // Borrowing comes before the share count, so the half of the cash spent below includes the
  // borrowed money.
  AutoBorrow(t);
  const int64_t shares = SharesFor(g, 0.5 * g.Cash(t.p), trust, false);
  if (shares > 10 && BuyAndPost(t, trust, shares)) SetBuyStamp(t);
}

// The fund to buy: one of 1586..1600 drawn, a bond fund at high rates when
// not held yet, moved on once past a non-fund and once past a held one.
int32_t ChooseFund(const Turn& t) {
  GameState& g = t.g;
  auto fund = static_cast<int32_t>(g.rng.Range(kFirstOtherFund, kMaxEntity));
  if (g.PrimeTarget > 9) {
    const auto f = static_cast<int32_t>(g.rng.Range(kFirstBondFund, kLastBondFund));
    if (!Holds(g, t.p, f)) fund = f;
  }
  // The step is skipped at kMaxEntity, so the number never runs past the last entity.
  if (g.IndNum(fund) != kFundIndustry && fund < kMaxEntity) ++fund;
  // From 12 holdings on, a fund already held is kept as the choice, and the purchase adds to that
  // position instead of opening another.
  if (Holdings(g, t.p) < 12 && Holds(g, t.p, fund)) {
    if (fund == kMaxEntity) return 0;
    ++fund;
  }
  // After the steps above the number may point at an entity that is not an active fund, so this
  // test has the last word.
  return funds::ActiveFund(g, fund) ? fund : 0;
}

}  // namespace

TurnEnd InsurersAndBonds(Turn& t) {
  GameState& g = t.g;
  // Runs before the early returns, so bonds can be bought even in the opening quarters or with
  // five holdings.
  BuyShortBonds(t);
  if (g.Year == g.StartYear && g.Quarter < 3) return TurnEnd::kFinish;
  if (Holdings(g, t.p) >= 5) {
    if (AutoRebalance(t) == TurnEnd::kAtOnce) return TurnEnd::kAtOnce;
    if (t.rebalance_cut) SetBuyStamp(t);
    return TurnEnd::kBlockDone;
  }
  if (BoughtThisQuarter(t)) return TurnEnd::kFinish;
  const int32_t c = BestInsurer(t);
  if (c == 0) return TurnEnd::kBlockDone;
  double amount = RoundHalfEven(11900.0 * g.ExchRate);
  // Keeps back 10 x ExchRate, the flat commission: with ExchRate 1 and cash of 8,000 the amount is
  // 7,990.
  if (g.Cash(t.p) < amount) amount = RoundHalfEven(g.Cash(t.p) - 10.0 * g.ExchRate);
  const int64_t shares = SharesFor(g, amount, c, false) - 1;
  if (shares <= 10) return TurnEnd::kBlockDone;
  if (BuyAndPost(t, c, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

TurnEnd BanksAndBonds(Turn& t) {
  GameState& g = t.g;
  const int32_t held = Holdings(g, t.p);
  // A purchase earlier in the quarter blocks another one unless the player holds nothing. Bonds
  // come last and use a fifth of the cash left after the bank trades.
  if (g.Cash(t.p) > 500 && held < 5 && !(BoughtThisQuarter(t) && held > 0)) BuyBank(t);
  SellBanks(t);
  BuyLongBonds(t);
  return TurnEnd::kBlockDone;
}

TurnEnd Funds(Turn& t) {
  GameState& g = t.g;
  if (g.PrimeTarget < 6) {
    SellBondFunds(t);
    if (Holdings(g, t.p) > 6) return TurnEnd::kFinish;
  }
  if (g.SingleScreen == 1) TradeTrusts(t);
  const double cap = 12000.0 * g.ExchRate;
  // Borrows for a bond fund at high rates, when the cash alone would fail the cap test below and
  // at least one bond fund is still missing.
  if (g.PrimeTarget > 9 && t.credit_avail > cap && g.Cash(t.p) < cap && Holdings(g, t.p) < 15 &&
      !HoldsAllBondFunds(g, t.p))
    AutoBorrow(t);
  if (g.Cash(t.p) <= cap) return TurnEnd::kBlockDone;
  if (BoughtThisQuarter(t)) return TurnEnd::kFinish;
  double amount = RoundHalfEven(11900.0 * g.ExchRate);
  if (Holdings(g, t.p) >= 12) amount = RoundHalfEven(0.5 * g.Cash(t.p));
  // Matters once half the cash is the amount: with ExchRate 1 and 12 holdings, cash of 20,000
  // gives 10,000 and ends the turn, and 23,600 is the least that passes.
  if (11800.0 * g.ExchRate > amount) return TurnEnd::kFinish;
  const int32_t fund = ChooseFund(t);
  if (fund == 0) return TurnEnd::kFinish;
  const int64_t shares = SharesFor(g, amount, fund, false);
  if (shares <= 10) return TurnEnd::kBlockDone;
  if (BuyAndPost(t, fund, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

}  // namespace tess::autoplay
