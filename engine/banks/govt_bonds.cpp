// The two government bond issues: the coupon paid each quarter, the payoff
// of the short issue at maturity with the roll of the long issue and a new
// auction, and the bond portfolio of banks and insurers.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "engine/banks/govt_bonds.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/events.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr int32_t kBondFund = 1581;  // the government bond fund
constexpr int32_t kBondLot = 1000;       // face sold at a time by a bank or insurer

// The issue's terms as its text gives them: the year from the first four
// characters, the coupon from the last five, each read as far as it is a
// number.
int32_t DueYear(const std::string& due) { return static_cast<int32_t>(text::Val(text::Left(due, 4))); }
double DueCoupon(const std::string& due) { return text::Val(text::Right(due, 5)); }

template <typename F>
void ForEachHolder(F&& f) {
  for (int32_t i = 1; i <= kLastInsurer; ++i) f(i);
  f(kBondFund);
}

// One issue's cells, so the long and the short bond share the code.
struct Issue {
  Table<int64_t>& face;
  Table<long double>& cost;
  const std::string& due;
  bool is_long;
};

std::string InterestAmount(double t) {
  return t > 5000 ? text::Trim(text::Using("* ###,", text::RoundHalfEven(t)))
                  : text::Trim(text::Using("* ###,.00", t));
}

void InterestHeadline(GameState& g, const Issue& b, double t, int32_t year) {
  const std::string amount = text::Trim(g.CurrencySym) + InterestAmount(t);
  const std::string y = std::to_string(year);
  g.Headline = b.is_long ? g.CurPlayerName + " collects interest of " + amount + " on " + y + " gov't. bonds"
                         : g.CurPlayerName + " earns interest of " + amount + " on gov't bonds of " + y;
  AddNews(g, 0, 0);
}

void PayIssueInterest(GameState& g, const Issue& b) {
  const double c = DueCoupon(b.due);
  const int32_t y = DueYear(b.due);
  const int32_t n = std::max(1, (y - g.Year) * 4 - (g.Quarter - 1));
  ForEachHolder([&](int32_t i) {
    if (g.ST(i) != 1 || b.face(i) == 0) return;
    const bool player = IsPlayer(i);
    const long double face = static_cast<long double>(b.face(i)) * (player ? 1000 : 1);
    const double t = static_cast<double>(face) * 0.0025 * c;
    long double v = (face - b.cost(i)) / n;
    if (player && g.Difficulty == 1) v = 0;
    b.cost(i) += v;
    g.PL(i) += t + static_cast<double>(v);
    g.Cash(i) += t;
    if (i == g.PLAYER) InterestHeadline(g, b, t, y);
  });
}

Issue LongIssue(GameState& g) { return {g.LongBondFace, g.LongBondCost, g.LongBondDue, true}; }
Issue ShortIssue(GameState& g) { return {g.ShortBondFace, g.ShortBondCost, g.ShortBondDue, false}; }

// The short issue is repaid at par; a player's gain is a capital gain
// except in the game's final year.
void RepayShortBonds(GameState& g) {
  ForEachHolder([&](int32_t i) {
    if (g.ShortBondFace(i) == 0) return;
    const long double a = static_cast<long double>(g.ShortBondFace(i)) * (IsPlayer(i) ? 1000 : 1);
    g.Cash(i) += static_cast<double>(a);
    g.ShortBondFace(i) = 0;
    const long double gain = a - g.ShortBondCost(i);
    if (i <= g.NumPlayers && g.EndYear != g.Year)
      g.CapGains(i) += gain;
    else
      g.PL(i) += static_cast<double>(gain);
    g.ShortBondCost(i) = 0;
  });
}

void RollLongToShort(GameState& g) {
  g.ShortBondDue = g.LongBondDue;
  g.ShortBondPrice = g.LongBondPrice;
  for (int32_t i = 1; i <= kBondFund; ++i) {
    if (g.ST(i) != 1 || g.LongBondFace(i) == 0) continue;
    g.ShortBondFace(i) = g.LongBondFace(i);
    g.ShortBondCost(i) = g.LongBondCost(i);
    g.LongBondFace(i) = 0;
    g.LongBondCost(i) = 0;
  }
}

// A new twenty-year long bond at the yield rounded down to a quarter point.
void AuctionLongBond(GameState& g) {
  const std::string coupon = AuctionCoupon(g.LongBondYield);
  const double c = text::Val(coupon);
  const std::string due = std::to_string(g.Year + 20);
  g.LongBondDue = due + "@" + coupon;
  g.LongBondPrice = 100;
  const std::string shown = c < 10 ? text::Right(coupon, 4) : coupon;
  g.Headline = "Govt. successfully auctions new " + shown + "% long bonds, due " + due + ".";
  AddNews(g, 0, 0);
}

void PayOffShortIssue(GameState& g, const std::string& year) {
  RepayShortBonds(g);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = "The government bonds of " + year + " have been paid off in full, at par.";
  AddNews(g, 0, 0);
  RollLongToShort(g);
  RebaseSwapsToShort(g);
  RateChanges(g);
  AuctionLongBond(g);
}

// ---- The portfolio of a bank or insurer ----

struct Holding {
  Table<int64_t>& face;
  Table<long double>& cost;
  float price;
};

void SetInsurerHeadline(GameState& g, int32_t N, int32_t seed_mod, const char* text) {
  if (g.IndNum(N) != 2 || g.LastHeadlineInd == 2 || !g.Headline.empty() || g.Seed % 5 != seed_mod) return;
  g.Headline = g.Sym(N) + text;
  g.LastHeadlineInd = 2;
}

// One lot of 1,000 face goes at 99.8 % of the market price.
void SellLot(GameState& g, int32_t N, const Holding& h) {
  const long double k = h.cost(N) * kBondLot / static_cast<long double>(h.face(N));
  h.cost(N) -= k;
  const double p = 0.998 * h.price * 10;
  g.PL(N) += p - static_cast<double>(k);
  h.face(N) -= kBondLot;
  g.Cash(N) += p;
  SetInsurerHeadline(g, N, 3, " selling off government bonds");
}

// True when N is short of cash, whether or not it could sell.
bool SellWhenShort(GameState& g, int32_t N) {
  if (g.Cash(N) >= 2500 || g.Cash(N) > 0.25 * g.GovBondVal) return false;
  if (g.IndNum(N) == 2 && g.PrimeTarget > 5 + 1.2 * g.rng.Rnd() && g.Cash(N) > 0) return true;
  if (g.LongBondFace(N) < kBondLot && g.ShortBondFace(N) < kBondLot) return true;
  bool use_short = g.LongBondFace(N) < kBondLot;
  if (!use_short && g.ShortBondFace(N) > g.LongBondFace(N) && 3 * g.rng.Rnd() > 2) use_short = true;
  if (use_short)
    SellLot(g, N, {g.ShortBondFace, g.ShortBondCost, g.ShortBondPrice});
  else
    SellLot(g, N, {g.LongBondFace, g.LongBondCost, g.LongBondPrice});
  return true;
}

bool WantsToBuy(GameState& g, int32_t N) {
  if (g.Cash(N) <= 5000 + 5000 * g.rng.Rnd() + g.AccruedTax + g.CapitalTaxAccrued) return false;
  if (g.IndNum(N) == 2) return g.PrimeTarget > 5.5 + 2 * g.rng.Rnd();
  const double loans = g.MortgageLoans(N) + g.ConsumerLoans(N);
  const double bonds = g.CorpBondVal + g.GovBondVal;
  return 3 * loans >= bonds || g.Cash(N) > 0.25 * (bonds + loans) || g.Cash(N) > 20000;
}

// Buys 1,000 to 2,000 of face, long while the long holding is no more than
// 0.6 of the short one.
void BuyBonds(GameState& g, int32_t N) {
  const int32_t m = static_cast<int32_t>(std::lround(10 + 10 * g.rng.Rnd()));
  const bool buy_long = static_cast<double>(g.LongBondFace(N)) <= 0.6 * static_cast<double>(g.ShortBondFace(N));
  const Holding h = buy_long ? Holding{g.LongBondFace, g.LongBondCost, g.LongBondPrice}
                             : Holding{g.ShortBondFace, g.ShortBondCost, g.ShortBondPrice};
  const double paid = 1.005 * h.price * m;
  h.face(N) += 100 * m;
  g.Cash(N) -= paid;
  h.cost(N) += paid;
  SetInsurerHeadline(g, N, 4, " adding to its government bond portfolio");
}

}  // namespace

// A bond's terms keep its coupon in two digits before the point: a yield
// below nothing auctions a bond that pays none, and one of 100 or more pays
// the most those digits hold.
std::string AuctionCoupon(double yield) {
  return text::Using("0#.00", std::clamp(std::floor(4 * yield) / 4, 0.0, kHighestCoupon));
}

void TBondInterest(GameState& g) {
  PayIssueInterest(g, LongIssue(g));
  PayIssueInterest(g, ShortIssue(g));
}

void TBondPayoff(GameState& g) {
  const std::string year = text::Left(g.ShortBondDue, 4);
  Trap(
      g, "TBondPayoff",
      [&] {
        if (g.Year == static_cast<int32_t>(text::Val(year))) PayOffShortIssue(g, year);
      },
      [&] { return "  Year # " + text::Str(g.Year); });
}

void ManageTBonds(GameState& g, int32_t N) {
  Trap(g, "ManageTBonds", [&] {
    if (N < kFirstCorp || N > kMaxEntity || g.ST(N) != 1 || g.IndNum(N) > 2) return;
    CorpInfoItems(g, N);
    if (SellWhenShort(g, N)) return;
    if (WantsToBuy(g, N)) BuyBonds(g, N);
  });
}

}  // namespace tess
