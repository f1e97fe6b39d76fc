// A forced sale of subprime mortgage securities by a bank or insurer: a
// quarter of them at the discount its management earns, to another bank or
// insurer when the discount makes them a bargain, else in the market.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "engine/banks/bank_liquidity.h"
#include "market/model_utils.h"
#include "shell/play/headlines.h"

namespace tess {
namespace {

constexpr double kReserveRefill = 250;

std::string DiscountText(int32_t d) {
  if (d == 0) return " face value";
  return " " + std::to_string(d) + "% discount";
}

// The loss falls on a bank's reserve, refilled from income when it runs
// dry, and on an insurer's income.
void BookLoss(GameState& g, int32_t S, double loss, int32_t d) {
  if (IsBank(S)) {
    g.BadDebtReserve(S) -= loss;
    if (g.BadDebtReserve(S) < 0) {
      g.PL(S) += g.BadDebtReserve(S);
      g.BadDebtReserve(S) = kReserveRefill;
      g.PL(S) -= kReserveRefill;
    }
  } else if (d > 0) {
    g.PL(S) -= loss;
  }
}

}  // namespace

void SubprimeTrade(GameState& g, int32_t S) {
  const int32_t d = PolicyScore(g, 0, static_cast<int16_t>(g.MgmtQuality(S)));
  const int64_t block = std::llround(0.25 * static_cast<double>(g.Subprime(S)));
  const auto face = static_cast<double>(block);
  const double price = d == 0 ? face : face - std::round(face * d / 100);
  g.Cash(S) += price;
  g.Subprime(S) -= block;
  const double loss = face - price;
  const auto T = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastInsurer));
  std::string lead = g.Sym(S) + " liquidates subprime mortgage securities at";
  if (T != S && g.ST(T) == 1 && d > 10 && g.Cash(T) > 1.5 * price) {
    g.Cash(T) -= price;
    g.Subprime(T) += block;
    if (IsBank(T))
      g.BadDebtReserve(T) += loss;
    else
      g.PL(T) += loss;
    lead = g.Sym(T) + " buys subprime mortgages from " + g.Sym(S) + " at";
  }
  if (d > 40) lead += " steep";
  g.Headline = lead + DiscountText(d);
  AddNews(g, S, T);
  BookLoss(g, S, loss, d);
}

}  // namespace tess
