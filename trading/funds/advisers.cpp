// Fund advisers: the insurers and investment firms that manage the
// exchange-traded funds for a fee. A fund gets an adviser at its set-up and
// a new one when its adviser is dismissed, leaves its line of business or
// is gone; a liquidated adviser's contracts pass to its acquirer.
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/swaps.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int32_t kBrokers = 37;
constexpr int32_t kRatedBBB = 7;

bool Charged(float fee) { return fee >= 0.2f && fee <= 1.0f; }

using funds::ActiveFund;

// The first active fund (in slot order) advised by `adviser`, 0 when none.
int32_t FirstAdvised(const GameState& g, int32_t adviser) {
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f)
    if (ActiveFund(g, f) && g.FundAdviser(f) == adviser) return f;
  return 0;
}

// The first of entities lo..hi of `industry` that passes a one-in-four
// draw, is not `exclude`, is rated BBB or better (any rating in the first
// quarter of the game) and advises no fund yet; 0 when none.
int32_t Search(GameState& g, int32_t lo, int32_t hi, int32_t industry, int32_t exclude) {
  const bool first_quarter = g.Quarter == 1 && g.Year == g.StartYear;
  for (int32_t c = lo; c <= hi; ++c) {
    if (g.ST(c) != 1 || g.IndNum(c) != industry || 4 * g.rng.Rnd() > 1 || c == exclude) continue;
    if (!first_quarter && g.CredRating(c) < kRatedBBB) continue;
    if (FundsAdvised(g, c) == 0) return c;
  }
  return 0;
}

int32_t FindAdviser(GameState& g, int32_t exclude, int32_t mode, int32_t q) {
  // `exclude` here is every adviser the fund is leaving, named in the
  // headlines or not.
  auto firms = [&] { return Search(g, kFirstCompany, kMaxEntity, kBrokers, exclude); };
  int32_t found = 0;
  if (q > 5 || (mode == 0 && 4 * g.rng.Rnd() > 1)) found = firms();
  if (found == 0) found = Search(g, kFirstInsurer, kLastInsurer, kInsurerIndustry, exclude);
  if (found == 0) found = firms();
  return found;
}

// Only a player's company hears that it was fired and who follows it.
void ChangeHeadlines(GameState& g, int32_t fund, int32_t old_adviser, int32_t found) {
  if (old_adviser <= kLastBank || !IsPlayer(g.Owner(old_adviser))) return;
  if (g.Headlines(60).find("dismissed") == std::string::npos) {
    g.Headline = "Trustees of " + g.Sym(fund) + " fire " + g.Sym(old_adviser) + " as fund manager of the ETF";
    AddNews(g, old_adviser, fund);
  }
  if (found == 0) return;
  g.Headline = g.Sym(fund) + " hires " + g.CorpName(found) + " (" + g.Sym(found) + ") as fund's new advisor";
  AddNews(g, found, fund);
}

// The replacement, never hiring `departing` (the adviser the fund leaves,
// also when it is not named as replaced).
void Replace(GameState& g, int32_t fund, int32_t exclude, int32_t mode, int32_t departing) {
  Trap(
      g, "ReplaceFundAdviser",
      [&] {
        g.FundAdviser(fund) = 0;
        const auto q = static_cast<int32_t>(mode == 1 && exclude > kLastInsurer ? g.rng.Range(2, 4)
                                                                                : g.rng.Range(2, 10));
        g.FundFee(fund) = fund < funds::kFirstStockFund ? 0.2f : static_cast<float>(0.1 * q);
        const int32_t found = FindAdviser(g, departing, mode, q);
        g.FundAdviser(fund) = found;
        ChangeHeadlines(g, fund, exclude, found);
        if (exclude > 0 || mode > 0) g.SubsidSince(fund) = g.Year;
      },
      nullptr, [fund] { return fund; });
}

}  // namespace

void ReplaceFundAdviser(GameState& g, int32_t fund, int32_t exclude, int32_t mode) {
  Replace(g, fund, exclude, mode, exclude);
}

std::string FundFeeText(float fee) {
  if (fee == 1.0f) return "1.0";
  std::string digits = text::SingleText(fee);
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  return "0" + digits;
}

int32_t FundsAdvised(GameState& g, int32_t adviser) {
  int32_t count = 0;
  int32_t last = 0;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
    if (!ActiveFund(g, f) || g.FundAdviser(f) != adviser) continue;
    ++count;
    last = f;
  }
  return count == 1 ? last : count;
}

// A quarter of the fee percent of each fund's capitalisation (100 x
// MktValue); fees outside 0.2..1.0 % are not charged.
double AdviserFeeIncome(GameState& g, int32_t N) {
  double fees = 0;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
    if (!ActiveFund(g, f) || g.FundAdviser(f) != N) continue;
    if (Charged(g.FundFee(f))) fees += 0.25 * g.FundFee(f) * g.MktValue(f);
  }
  return fees;
}

void ReadviseFund(GameState& g, int32_t adviser, int32_t mode) {
  Trap(
      g, "ReadviseFund",
      [&] {
        const int32_t f = FirstAdvised(g, adviser);
        if (f == 0) return;
        // A vacated or withdrawing adviser is not hired back.
        if (mode == 1)
          Replace(g, f, adviser, 1, adviser);
        else
          Replace(g, f, 0, 0, adviser);
      },
      nullptr, [adviser] { return adviser; });
}

void TransferAdvisory(GameState& g, int32_t acquirer, int32_t adviser) {
  Trap(
      g, "TransferAdvisory",
      [&] {
        bool moved = false;
        for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
          if (!ActiveFund(g, f) || g.FundAdviser(f) != adviser) continue;
          g.FundAdviser(f) = acquirer;
          moved = true;
        }
        if (!moved) return;
        g.Headline = "All ETF management contracts of " + g.Sym(adviser) + " have been transferred to " +
                     g.Sym(acquirer);
        AddNews(g, acquirer, adviser);
      },
      nullptr, [adviser] { return adviser; });
}

}  // namespace tess
