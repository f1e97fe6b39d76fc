// Computer strategies that follow a theme: the industries' largest companies
// (7), the top analyst's grading wave (8), oil (9), and the crypto trusts by
// metal and coin prices with the industry leaders (12).
#include <array>

#include "trading/funds/fund_slots.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/account_upkeep.h"
#include "trading/auto_turn.h"
#include "trading/computer_players.h"
#include "trading/gold.h"
#include "trading/player_stake.h"

namespace tess::autoplay {
namespace {

using text::RoundHalfEven;

constexpr int32_t kOilFund = 1588;

int32_t LeaderOf(GameState& g, int32_t industry) {
  const int32_t c = SupplyDemand(g, static_cast<int16_t>(industry));
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return c;
}


// ---- Industry giants ----

int32_t GiantsIndustry(int32_t held) {
  static constexpr std::array<int32_t, 15> kList{4, 14, 24, 10, 28, 21, 64, 8, 62, 26, 35, 39, 61, 43, 29};
  return held >= 0 && held < 15 ? kList[held] : 0;
}

// One purchase of 10,000 x ExchRate in the next listed industry's largest
// company; kBlockDone lets the next pass run.
TurnEnd BuyGiant(Turn& t) {
  GameState& g = t.g;
  const int32_t industry = GiantsIndustry(Holdings(g, t.p));
  if (industry == 0) return AutoRebalance(t) == TurnEnd::kAtOnce ? TurnEnd::kAtOnce : TurnEnd::kFinish;
  const int32_t c = LeaderOf(g, industry);
  if (c < kFirstCorp) return TurnEnd::kFinish;
  const double amount = RoundHalfEven(10000.0 * g.ExchRate);
  if (g.Cash(t.p) - 10.0 * g.ExchRate < amount) return TurnEnd::kFinish;
  const int64_t shares = SharesFor(g, amount, c, true);
  if (shares > 10 && BuyAndPost(t, c, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

// ---- Analyst follower ----

void Sweep(const Turn& t) {
  t.g.AutoSweep(t.p) = 1;
  AutoSweepCash(t.g);
  t.g.AutoSweep(t.p) = 0;
}

void BuyGovtBondsFor(const Turn& t, double amount, int32_t kind) {
  GameState& g = t.g;
  const double price = kind == 1 ? g.ShortBondPrice : g.LongBondPrice;
  const auto count = static_cast<int64_t>(RoundHalfEven(RoundHalfEven(Div(amount, 10 * price)) - 1));
  if (count > 10) AutoBuyGovtBonds(t, count, kind);
}

void BuyBondFund(const Turn& t) {
  GameState& g = t.g;
  const double amount = RoundHalfEven(0.75_sgl * g.Cash(t.p));
  const auto fund = static_cast<int32_t>(1581 + g.rng.Range(1, 2));
  if (!funds::ActiveFund(g, fund)) return;
  CorpControl(g, fund);
  const auto limit = static_cast<int64_t>(RoundHalfEven(static_cast<double>(TradableShares(g, fund)) / 2));
  int64_t shares = SharesFor(g, amount, fund, true);
  if (shares > limit) shares = limit;
  if (shares > 10) BuyAndPost(t, fund, shares);
}

// Government bonds while rates are high, a bond fund while they are
// expected to fall.
TurnEnd BondBranch(const Turn& t) {
  GameState& g = t.g;
  const bool no_bonds = g.ShortBondFace(t.p) == 0 && g.LongBondFace(t.p) == 0;
  if (g.SingleScreen == 1) Sweep(t);
  if (no_bonds && g.PrimeTarget > 7 && 2 * g.rng.Rnd() > 1) {
    BuyGovtBondsFor(t, 0.3_sgl * g.Cash(t.p), 2);
  } else if (no_bonds && g.PrimeTarget > 7.5_sgl) {
    if (g.Loan(t.p) > 0) return TurnEnd::kFinish;
    if (g.PrimeTarget > 9.3_sgl)
      BuyGovtBondsFor(t, 0.7_sgl * g.Cash(t.p), 1);
    else if (g.PrimeTarget > 8.7_sgl)
      BuyGovtBondsFor(t, 0.6_sgl * g.Cash(t.p), 1);
    else
      BuyGovtBondsFor(t, 0.4_sgl * g.Cash(t.p), 2);
  } else if (g.PrimeTarget > 6.5_sgl && g.PrimeTarget > g.FedRate) {
    BuyBondFund(t);
  }
  return TurnEnd::kFinish;
}

// A sound bank or insurer, at most 50 draws; 0 none.
int32_t DrawFinancial(GameState& g) {
  for (int draw = 1; draw <= 50; ++draw) {
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastInsurer));
    if (g.ST(c) == 1 && g.CredRating(c) >= 7 && g.MgmtQuality(c) >= 2) return c;
  }
  return 0;
}

// One stock of the graded industry, bought with 60% of the cash on margin.
TurnEnd StockBranch(const Turn& t) {
  GameState& g = t.g;
  const int32_t industry = g.BubbleInd;
  const int32_t c = industry == 1 || industry == 2 ? DrawFinancial(g) : AutoPickIndustryStock(g, industry);
  if (c == 0) return TurnEnd::kFinish;
  AutoBorrow(t);
  const int64_t shares = SharesFor(g, RoundHalfEven(0.6_sgl * g.Cash(t.p)), c, true);
  if (shares > 10) BuyAndPost(t, c, shares);
  Sweep(t);
  return TurnEnd::kBlockDone;
}

TurnEnd WithoutStocks(const Turn& t) {
  GameState& g = t.g;
  Sweep(t);
  bool stocks = false;
  if (g.BubbleInd != 0) {
    const int64_t r = g.rng.Range(120, 140);
    stocks = r >= g.BubbleStage && g.BubbleStage % 2 == 0;
  }
  return stocks ? StockBranch(t) : BondBranch(t);
}

// The grading wave is still rising in the industry of this holding.
bool WaveRising(const GameState& g, int32_t c) {
  return g.IndNum(c) == g.BubbleInd && g.BubbleStage % 2 == 0 && 0.9_sgl * g.GradePeak >= g.BubbleStage;
}

TurnEnd WithStocks(Turn& t) {
  GameState& g = t.g;
  const int32_t c = g.HoldCorp(1, t.p);
  if ((c == 1582 || c == 1583) && g.PrimeTarget < 5.5_sgl) {
    SellAllAndPost(t, c);
    Sweep(t);
    return TurnEnd::kBlockDone;
  }
  if (c < kFirstCorp) return TurnEnd::kFinish;
  if (WaveRising(g, c)) return AutoRebalance(t) == TurnEnd::kAtOnce ? TurnEnd::kAtOnce : TurnEnd::kFinish;
  SellAllAndPost(t, c);
  if (Holdings(g, t.p) != 0) return TurnEnd::kBlockDone;
  AutoPrepayTax(t);
  return WithoutStocks(t);
}

// ---- Oil ----

bool FitsOil(GameState& g, int32_t c) {
  const int32_t ind = g.IndNum(c);
  if (ind != 7 && ind != 8 && ind != kFundIndustry) return false;
  if (c == kOilFund) return true;
  CorpInfoItems(g, c);
  return g.WorkingCapital(c) >= 0.5_sgl * g.TotalAssets;
}

TurnEnd BuyOil(const Turn& t) {
  GameState& g = t.g;
  const bool crisis = g.OilCrisis == 1;
  int32_t c = 0;
  double amount = 0;
  if (Holdings(g, t.p) == 0) {
    c = AutoPickIndustryStock(g, static_cast<int32_t>(g.rng.Range(7, 8)));
    if (3 * g.rng.Rnd() > 2 && funds::ActiveFund(g, kOilFund)) c = kOilFund;
    amount = RoundHalfEven(0.5 * g.Cash(t.p));
  } else {
    if (BoughtThisQuarter(t)) return TurnEnd::kFinish;
    c = g.HoldCorp(1, t.p);
    if (!FitsOil(g, c)) {
      SellAllAndPost(t, c);
      g.AutoBuyStamp(t.p) = 0;
      return TurnEnd::kFinish;
    }
    const bool cheap = g.OilPrice < 0.6_sgl || crisis;
    amount = RoundHalfEven((cheap ? 0.1_sgl : 0.05_sgl) * g.Cash(t.p));
  }
  if (c < kFirstCorp) return TurnEnd::kFinish;
  if (crisis && g.OilPrice < 2.5_sgl) amount = RoundHalfEven(0.98_sgl * g.Cash(t.p));
  CorpControl(g, c);
  if (g.PublicPct == 0) return TurnEnd::kFinish;
  const int64_t shares = SharesFor(g, amount, c, true) - 1;
  if (shares <= 5) return TurnEnd::kBlockDone;
  if (BuyAndPost(t, c, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

// A tenth of the first holding goes while oil is dear, a fifth when dearer.
void TrimOil(const Turn& t) {
  GameState& g = t.g;
  const int64_t held = g.HoldShares(1, t.p);
  if (g.OilPrice <= 1.2_sgl || held <= 0) return;
  int64_t shares = static_cast<int64_t>(RoundHalfEven(0.1_sgl * static_cast<double>(held)));
  if (g.OilPrice > 1.4_sgl) shares *= 2;
  if (AutoStockSale(g, t.p, g.HoldCorp(1, t.p), shares) != 0) AddNews(g, 0, 0);
}

// ---- Trusts and industry leaders ----

double SilverBase(GameState& g) { return g.SilverPrice - 0.01_sgl * g.GoldDrift; }

// Sells the trust held in slot 1 when its metal is dear; false keeps it.
bool SellDearTrust(const Turn& t, int32_t c) {
  GameState& g = t.g;
  const bool gold_dear = c == kBitcoinTrust && GoldBasePrice(g) > 2200 + 1000 * g.rng.Rnd();
  const bool silver_dear = c == kEthereumTrust && SilverBase(g) > 27 + 8 * g.rng.Rnd();
  if (!gold_dear && !silver_dear) return false;
  AutoStockSale(g, t.p, c, g.HoldShares(1, t.p));
  return true;
}

// The trust whose metal or coin is cheap, the Ethereum trust first; 0 none.
// A trust that has left the market (liquidated, its slot gone) has no price
// and cannot be bought, however cheap its coin.
int32_t WantedTrust(GameState& g) {
  const bool gold_cheap = GoldBasePrice(g) < 800 + 200 * g.rng.Rnd();
  const bool bitcoin = gold_cheap || g.BitcoinPrice < 20000 + 8000 * g.rng.Rnd();
  const bool silver_cheap = SilverBase(g) < 12 + 3 * g.rng.Rnd();
  const bool ethereum = silver_cheap || g.EthereumPrice < 1200 + 400 * g.rng.Rnd();
  if (ethereum && funds::ActiveFund(g, kEthereumTrust)) return kEthereumTrust;
  if (bitcoin && funds::ActiveFund(g, kBitcoinTrust)) return kBitcoinTrust;
  return 0;
}

// 95% of the cash in a trust whose metal or coin is cheap; true when bought.
bool BuyTrust(const Turn& t) {
  GameState& g = t.g;
  const int32_t trust = WantedTrust(g);
  if (trust == 0) return false;
  const int32_t held = g.HoldCorp(1, t.p);
  if (held != 0) AutoStockSale(g, t.p, held, g.HoldShares(1, t.p));
  const int64_t shares = SharesFor(g, RoundHalfEven(0.95_sgl * g.Cash(t.p)), trust, true) - 1;
  return shares > 5 && BuyAndPost(t, trust, shares);
}

bool LeaderQualifies(const Turn& t, int32_t c, double first, double second) {
  GameState& g = t.g;
  if (c < kFirstCorp || second < first || g.MgmtQuality(c) < 5 || HoldingSlot(g, t.p, c) != 0) return false;
  CorpInfoItems(g, c);
  // A company without net worth cannot be measured against it.
  if (g.CredRating(c) < 7 || g.NetWorth == 0) return false;
  return 100 * g.MktValue(c) / g.NetWorth <= 1.5_sgl;
}

// Half the cash in the first industry leader that fits; true when bought.
bool BuyLeader(const Turn& t) {
  GameState& g = t.g;
  for (int32_t industry = 3; industry <= 69; ++industry) {
    if (g.IndCapacity(industry) > 8) continue;
    const int32_t c = SupplyDemand(g, static_cast<int16_t>(industry));
    const double first = g.PassVal1;
    const double second = g.PassVal2;
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
    if (!LeaderQualifies(t, c, first, second)) continue;
    const int64_t shares = SharesFor(g, RoundHalfEven(0.5 * g.Cash(t.p)), c, true) - 1;
    if (shares > 5 && BuyAndPost(t, c, shares)) return true;
  }
  return false;
}

}  // namespace

TurnEnd IndustryGiants(Turn& t) {
  for (int pass = 1; pass <= 3; ++pass) {
    const TurnEnd end = BuyGiant(t);
    if (end != TurnEnd::kBlockDone) return end;
    if (t.g.Cash(t.p) <= 10100.0 * t.g.ExchRate) break;
  }
  return TurnEnd::kBlockDone;
}

TurnEnd AnalystFollower(Turn& t) { return t.stock_port_val == 0 ? WithoutStocks(t) : WithStocks(t); }

TurnEnd Oil(Turn& t) {
  GameState& g = t.g;
  if (g.Year == g.StartYear && g.Quarter < 2 && g.COCNT < 500) return TurnEnd::kFinish;
  if (g.OilPrice < 0.8_sgl || g.OilCrisis == 1) return BuyOil(t);
  TrimOil(t);
  return TurnEnd::kBlockDone;
}

TurnEnd TrustsAndLeaders(Turn& t) {
  GameState& g = t.g;
  const int32_t held = Holdings(g, t.p);
  if (held > 3) return AutoRebalance(t) == TurnEnd::kAtOnce ? TurnEnd::kAtOnce : TurnEnd::kFinish;
  if (held < 2) {
    const int32_t c = g.HoldCorp(1, t.p);
    if (c == kBitcoinTrust || c == kEthereumTrust) {
      if (!SellDearTrust(t, c)) return TurnEnd::kBlockDone;
    } else if (BuyTrust(t)) {
      return TurnEnd::kFinish;
    }
  }
  return BuyLeader(t) ? TurnEnd::kFinish : TurnEnd::kBlockDone;
}

}  // namespace tess::autoplay
