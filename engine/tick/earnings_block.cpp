// The earnings step, last of a corporation's quarterly closing steps:
// spending cuts under distress, earnings per share, bond buy-backs, calls
// and convertible redemptions, the summary record, the earnings news, the
// next estimate, the year-end roll of the profit history and profit taking
// sheltered by tax losses.
#include <algorithm>
#include <cmath>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/earnings_news.h"
#include "engine/tick/quarter_blocks.h"
#include "market/holdings.h"
#include "market/market_tables.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/convertibles.h"

namespace tess {
namespace {

constexpr int32_t kMarketingSpend = 2;

bool OperatingIndustry(int32_t ind) { return ind > kInsurerIndustry && ind < kHoldingIndustry; }

bool Distressed(const std::string& rating) { return rating == "D" || rating == "C" || rating == "CC"; }

// The coupon text begins with the year of maturity in four characters; callers subtract the
// current year to get the time left.
int32_t BondMaturity(GameState& g, int32_t n) {
  return static_cast<int32_t>(text::Val(text::Left(g.BCOUP(n), 4)));
}

bool Convertible(GameState& g, int32_t n) { return g.BCOUP(n).find("cv") != std::string::npos; }

void DistressCut(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const int32_t ind = g.IndNum(n);
  // Goes by the rating copied before this step, since EarningsBlock refreshes RatingTextCopy only
  // after this call.
  if (ind < 2 || ind > kUtilityIndustry || g.SpendRate(n) <= 0 || !Distressed(t.RatingTextCopy)) return;
  std::string subject = t.NAMESYM, object = "R & D.";
  const char* verb = g.Seed % 3 == 1 ? " cuts its" : g.Seed % 3 == 2 ? " lowers" : " reduces";
  if (SpendType(static_cast<int16_t>(ind)) == kMarketingSpend) {
    object = "advertising and marketing.";
    subject = g.Sym(n);
  }
  if (g.Seed % 11 == 2) {
    // A headline still waiting is handed on before the shared field is overwritten.
    if (!g.Headline.empty()) AddNews(g, 0, 0);
    g.Headline = subject + verb + " spending on " + object;
  }
  // A rate of 20 falls to 8 and then to 7, while 10 falls to 4 and stays there.
  g.SpendRate(n) = ToInt16(0.4_sgl * g.SpendRate(n));
  if (g.SpendRate(n) > 4) g.SpendRate(n) -= 1;
}

// Earnings per share of the quarter and of last year's average quarter;
// a company without shares shows 0.
void EarningsPerShare(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double shares = g.Shares(n);
  const double now = shares == 0 ? 0 : 0.01_sgl * t.NetIncome / shares;
  // The factor is a quarter of the 0.01 used above, because PL1 covers a whole year: 4000 over 100
  // shares gives 0.1, the same as a quarter's income of 1000.
  const double before = shares == 0 ? 0 : 0.0025_sgl * g.PL1(n) / shares;
  t.EpsText = text::Trim(text::Using(t.MASK2, now));
  t.EpsLastYearText = text::Trim(text::Using(t.MASK2, before)) + " ";
  // The printed figures are compared, not the exact ones, so the word agrees with the text and
  // amounts that print alike count as unchanged.
  const double a = text::Val(t.EpsText), b = text::Val(t.EpsLastYearText);
  t.CompareWord = a > b ? "up" : a < b ? "down" : "unchanged";
}

// Cheap bonds are bought back; a company close to maturity that cannot
// cover them becomes the weak sister.
bool BondBuyBackStep(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double jbos = g.JBOS(n);
  if (n <= 85 || jbos <= 0 || g.CredRating(n) <= 2 || static_cast<double>(g.BondPrice(n)) >= 90 ||
      g.BorrowPower <= 0.2_sgl * jbos)
    return false;
  int32_t mode = 0;
  if (BondMaturity(g, n) - g.Year <= 2) {
    mode = -1;
    // With bonds of 1000, borrowing power must exceed 200 to get this far and be below 700, with
    // no credit available, for the company to be marked.
    if (OperatingIndustry(g.IndNum(n)) && g.BorrowPower < 0.7_sgl * jbos && g.CreditAvail == 0)
      g.CashStep = n;
  }
  // PassVal3 carries the mode into BondBuyBack and the gain out of it, so the results must be
  // collected before the three cells are cleared.
  g.PassVal3 = mode;
  BondBuyBack(g, n);
  t.NewBorrowing += g.PassVal1;
  t.BondsRetired = g.PassVal2;
  t.BuyBackGain = g.PassVal3;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return true;
}

// Dear bonds of a strong company are called in part, or whole when its
// cash covers them twice.
void BondCallStep(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double jbos = g.JBOS(n);
  if (jbos <= 100 || static_cast<double>(g.BondPrice(n)) <= 106.5_sgl || g.BorrowPower <= 3 * jbos ||
      Convertible(g, n))
    return;
  if (!(3 * g.rng.Rnd() < 1) || g.CredRating(n) <= 6) return;
  // The percentage to call: all of the issue, or a drawn 20 to 40.
  g.PassVal1 = g.Cash(n) > 2 * jbos ? 100 : 100 * (0.2_sgl * g.rng.Rnd() + 0.2_sgl);
  BondCall(g, n);
}

void ConvertibleStep(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (!Convertible(g, n)) return;
  const double price = static_cast<double>(g.BondPrice(n));
  // Even-numbered companies qualify in quarters 2 and 4 of odd years, odd-numbered ones in
  // quarters 1 and 3 of even years.
  const bool timed = (g.Year + n) % 2 == 1 && (g.Quarter + n) % 2 == 0;
  const bool high = price > 140 + 20 * g.rng.Rnd() && timed;
  const bool very_high = price > 200 + 150 * g.rng.Rnd();
  if (!high && !very_high) return;
  // Even at a high price the bonds are redeemed only with nine years or less to run, or from a
  // price of 1000.
  if (BondMaturity(g, n) - g.Year <= 9 || price >= 1000) RedeemCV(g, n, 0);
}

void YearEnd(GameState& g, int32_t n) {
  // The oldest year is overwritten first; in the opposite order one figure would spread through
  // all the years.
  g.PL4(n) = g.PL3(n);
  g.PL3(n) = g.PL2(n);
  g.PL2(n) = g.PL1(n);
  g.PL1(n) = g.EarnYTD(n);
  g.EarnYTD(n) = 0;
  g.LastNetWorth(n) = g.NetWorth;
}

void AfterNews(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  EquityEarnings(g, n);
  g.PriceMode = 2;
  StockPrice(g, n);
  const int32_t ind = g.IndNum(n);
  const bool books_gain = g.SingleScreen == 1 ? OperatingIndustry(ind) : ind > kInsurerIndustry;
  if (books_gain) g.XORD(n) += ToInt64(t.AssetSaleGain);
  CorpInfoItems(g, n);
  // The roll has to follow EarningsPerShare, which reads PL1 as last year's profit.
  if (g.Quarter == 4) YearEnd(g, n);
  if (g.StockPortVal > 0 && g.TaxLossCarry(n) < -100 * g.ExchRate) TaxShelteredSale(g);
  // Ratings of 6 and above never pass this test, 5 passes about half the time, and growth then
  // loses up to 8 points.
  if (n > 85 && g.GR(n) > 10 && 2 * g.rng.Rnd() + 4 > g.CredRating(n))
    g.GR(n) = ToInt16(g.GR(n) - 8 * g.rng.Rnd());
  if (g.RatingText == "D" && OperatingIndustry(ind) && 10 * g.rng.Rnd() < 1) g.CashStep = n;
  t.LABEL = "26890-1";
}

// The first holding of C worth at least half as much again as its cost,
// unless it is a controlling stake whose gain the losses would not use up.
int32_t ProfitSlot(GameState& g, int32_t c, double loss) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t m = g.HoldCorp(k, c);
    if (m < 11) continue;
    const double value = text::RoundHalfEven(static_cast<double>(g.HoldShares(k, c)) * g.MktValue(m));
    const double cost = text::RoundHalfEven(static_cast<double>(g.HoldCost(k, c)));
    const double gain = value - cost;
    // At a cost of 100 a value of 160 qualifies with its gain of 60, but if the loss is 200, a
    // stake of 80 percent or more is passed over because 60 is less than half of it.
    if (gain < 0.5_sgl * cost || (gain < 0.5_sgl * loss && g.HoldShares(k, c) >= 80)) continue;
    return k;
  }
  return 0;
}

}  // namespace

void EarningsBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.ST(n) != 1) return;
  t.LABEL = "26890";
  DistressCut(g, t);
  EarningsPerShare(g, t);
  CorpInfoItems(g, n);
  // Taken after CorpInfoItems so that the later steps see the present rating.
  t.RatingTextCopy = g.RatingText;
  if (!BondBuyBackStep(g, t)) BondCallStep(g, t);
  ConvertibleStep(g, t);
  // Cash and loan are noted after the bond steps, so that they include what those steps moved, and
  // before the summary and news steps run.
  t.CashAtClose = g.Cash(n);
  t.LoanAtClose = g.Loan(n);
  SummaryBlock(g, t);
  EarningsHeadline(g, t);
  TickerPiece(g, t);
  EarningsSurprise(g, t);
  AfterNews(g, t);
}

// Works on the corporation in COCNT, not on one passed in, and sells from at most one holding per
// call.
void TaxShelteredSale(GameState& g) {
  const int32_t c = g.COCNT;
  if (c < 11 || c > kMaxEntity || g.ST(c) != 1 || g.IndNum(c) == kFundIndustry) return;
  const double loss = text::RoundHalfEven(std::fabs(g.TaxLossCarry(c)));
  const int32_t k = ProfitSlot(g, c, loss);
  if (k == 0) return;
  const int32_t m = g.HoldCorp(k, c);
  const double value = text::RoundHalfEven(static_cast<double>(g.HoldShares(k, c)) * g.MktValue(m));
  const double gain = value - text::RoundHalfEven(static_cast<double>(g.HoldCost(k, c)));
  int64_t pct = g.HoldShares(k, c);
  // A gain over twice the loss would outrun the shelter, so a fifth of the stake is sold: a stake
  // of 50 with a gain of 500 against a loss of 200 sells 10.
  if (gain > 2 * loss) pct = ToInt64(static_cast<double>(pct) / 5);
  g.PassVal1 = c;
  // At least 1 percent is sold, since a fifth of a very small stake can round to 0.
  g.PassVal2 = static_cast<double>(std::max<int64_t>(pct, 1));
  SellOff(g, m);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  // The sale is reported when the player holds either company, otherwise about one time in eight.
  const bool told = 8 * g.rng.Rnd() > 7 || HoldingSlot(g, g.PLAYER, c) != 0 || HoldingSlot(g, g.PLAYER, m) != 0;
  if (!told) return;
  g.Headline = g.Sym(c) + " takes profits on " + g.Sym(m) + " shares, sheltered by tax losses";
  if (2 * g.rng.Rnd() > 1) g.Headline = text::Replace(g.Headline, "sheltered by", "to use up");
  AddNews(g, c, m);
}

}  // namespace tess
