#include "trading/account_review.h"

#include <cmath>

#include "engine/finance/liquidity.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/account_upkeep.h"
#include "trading/futures.h"
#include "trading/options.h"
#include "trading/short_positions.h"

namespace tess {
namespace review {

bool IsOut(GameState& g, int32_t p) { return g.PlayerStatus(p) == kOut; }
bool IsHuman(GameState& g, int32_t p) { return g.IsComputer(p) != 1; }

void PostPending(GameState& g, int32_t first, int32_t second) {
  if (!g.Headline.empty()) AddNews(g, first, second);
}

void Post(GameState& g, const std::string& headline, int32_t first, int32_t second) {
  PostPending(g);
  g.Headline = headline;
  AddNews(g, first, second);
}

std::string MoneyText(GameState& g, const char* mask, double value, const std::string& unit) {
  return text::Trim(g.CurrencySym) + text::Trim(text::Using(mask, value)) + unit;
}

namespace {

// Amounts in the tax headlines: cents up to 9,999, whole above, where
// `scale` decides which.
std::string TaxAmount(GameState& g, double value, double scale) {
  return MoneyText(g, scale > 9999 ? "* ####," : "##############.00", value, g.CurrencyUnit);
}

struct TaxBill {
  double gains = 0;    // capital gains of the year before the settlement
  double tax = 0;      // the tax of the year so far
  double taxable = 0;  // the taxable income
};

TaxBill ComputeTax(GameState& g, int32_t p) {
  TaxBill b;
  b.gains = static_cast<double>(g.CapGains(p));
  b.tax = PlayerIncomeTax(g, p, g.Quarter == 4 ? 1 : 0);
  b.taxable = g.PassVal1;
  g.PassVal1 = 0;
  return b;
}

// The quarter's estimated payment, 90 % of the tax still due. False when
// the player cannot pay even half of it: the review then only runs the
// margin calls.
bool EstimatedPayment(GameState& g, int32_t p, double due, double& payment) {
  payment = 0.9_sgl * due;
  if (payment <= 0) {
    if (p == g.PLAYER) {
      Post(g, "No quarterly estimated tax payment required for " + g.PlayerStatus(p));
    } else {
      g.Headline.clear();
    }
    payment = 0;
    return true;
  }
  CorpInfoItems(g, p);
  const double room = g.NetWorth - static_cast<double>(g.TaxLossClaimed(p));
  if (payment > room) payment /= 2;
  if (payment > room) {
    Post(g, g.PlayerStatus(p) + " unable to pay, skips quarterly tax payment.");
    return false;
  }
  g.TaxLossClaimed(p) += payment;
  return true;
}

void PaymentHeadline(GameState& g, int32_t p, double payment) {
  if (IsHuman(g, p) && std::fabs(payment) > 0.5) {
    const char* label = "quarterly estimated tax";
    if (g.Quarter == 4) label = payment > 0 ? "year-end Income Tax payment" : "year-end Income Tax refund";
    g.Headline = g.PlayerStatus(p) + " " + label + " is " + TaxAmount(g, std::fabs(payment), std::fabs(payment));
  }
  PostPending(g);
}

// The year's closing lines: the tax of the year, for a human player also
// the capital gains and the taxable income.
void YearEndLines(GameState& g, int32_t p, const TaxBill& b) {
  const std::string name = g.PlayerStatus(p);
  const std::string year = text::Str(g.Year);
  g.Headline = name + " total Income Tax for" + year + " was: " +
               (b.tax <= 0 ? " ...NONE..." : TaxAmount(g, b.tax, b.tax));
  if (!IsHuman(g, p)) {
    g.Headline.clear();
    return;
  }
  if (b.gains > 0) {
    PostPending(g);
    g.Headline = name + " had net capital gains of " + TaxAmount(g, b.gains, b.tax);
  }
  PostPending(g);
  Post(g, name + " had" + year + " Taxable Income of " + TaxAmount(g, b.taxable, b.tax));
}

// The quarter's tax: an estimated payment in quarters 1 to 3, the
// settlement of the year in quarter 4. False when the review stops here.
bool IncomeTax(GameState& g, Review& r) {
  const int32_t p = r.p;
  const TaxBill b = ComputeTax(g, p);
  const double due = b.tax - static_cast<double>(g.TaxLossClaimed(p));
  double payment = due;
  if (g.Quarter != 4) {
    if (!EstimatedPayment(g, p, due, payment)) {
      MarginCallBlock(g, r);
      return false;
    }
  } else {
    g.TaxLossClaimed(p) = 0;
  }
  g.Cash(p) -= payment;
  PaymentHeadline(g, p, payment);
  if (g.Quarter == 4) YearEndLines(g, p, b);
  return true;
}

// The income of the year starts again from 0; a net capital loss carries
// into the next year except at the easiest difficulty.
void YearEndReset(GameState& g, int32_t p) {
  g.PL(p) = 0;
  g.XORD(p) = 0;
  g.DV1(p) = 0;
  g.DV2(p) = 0;
  if (g.CapGains(p) > 0 || g.Difficulty == 1) g.CapGains(p) = 0;
}

bool Short(GameState& g, int32_t p) { return g.Cash(p) < 0; }

// Long options are closed a piece at a time while the cash is negative.
void CloseLongOptions(GameState& g, int32_t p) {
  for (int32_t pass = 0; pass < 1001; ++pass) {
    const int32_t code = FindOptionPositions(g, p, 0, 0, 0);
    if (code <= 40 || !Short(g, p)) return;
    if (CloseOptions(g, p, 0, 0, 0) < 1) return;  // nothing more can be closed
  }
}

// Raises cash for a negative balance: futures marked, the credit line
// drawn, long options, bonds and, for a player not at the screen, stock sold.
void CashShortageLadder(GameState& g, int32_t p) {
  int32_t who = p;
  MarkFuturesToMarket(g, who);
  if (!Short(g, p)) return;
  CorpInfoItems(g, p);
  DrawCredit(g, p);
  const int32_t code = FindOptionPositions(g, p, 0, 0, 0);
  if (Short(g, p) && (code == 41 || code == 42)) CloseLongOptions(g, p);
  if (Short(g, p)) BondLiq(g, p, 1);
  if (Short(g, p)) BondLiq(g, p, 2);
  if (Short(g, p) && p != g.PLAYER) StockLiq(g, p);
}

void QuarterlyReview(GameState& g, Review& r) {
  const int32_t p = r.p;
  if (g.Difficulty != 1 && !IncomeTax(g, r)) return;
  if (g.Quarter == 4) YearEndReset(g, p);
  GetShortData(g, 0, 0);
  if (Short(g, p)) CashShortageLadder(g, p);
  MarginCallBlock(g, r);
}

void PeriodicReview(GameState& g, Review& r) {
  MarginCallBlock(g, r);
  if (IsOut(g, r.p)) return;
  if (r.p != g.PLAYER && IsHuman(g, r.p)) return;
  CommodityAccountCheck(g, r.p);
}

}  // namespace
}  // namespace review

void PlayerAccountReview(GameState& g, int32_t player, int32_t mode) {
  review::Review r;
  r.p = player;
  Trap(
      g, "PlayerAccountReview",
      [&] {
        if (player < 1 || player > g.NumPlayers || review::IsOut(g, player)) return;
        if (mode == 1) {
          review::PeriodicReview(g, r);
        } else {
          review::QuarterlyReview(g, r);
        }
      },
      {}, [&] { return player; });
}

}  // namespace tess
