#include "market/credit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/industry_codes.h"
#include "text/numbers.h"

namespace tess {
namespace {

// Views, so that a rating is written without measuring its text each time.
constexpr std::string_view kRatingText[] = {"D", "D", "C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA"};

// Spread over the base rate by rating code: fixed part, then the weights of
// the economy term and of the difficulty.
struct Spread {
  double fixed, economy, difficulty;
};
constexpr Spread kSpread[] = {
    {5, 0, 0},        {5, 0, 0},          {4, 1.2, 1},        {3.5, 1.0, 0.75},
    {3, 0.8, 0.65},   {2.5, 0.6, 0.5},    {2, 0.4, 0.35},     {1.5, 0.2, 0.15},
    {1, 0, 0},        {0.5, 0, 0},        {0, 0, 0},
};

// Each threshold passed (strictly) moves the rating to its code.
int32_t Ladder(double q, int32_t start, std::initializer_list<std::pair<double, int32_t>> steps) {
  int32_t code = start;
  for (const auto& [threshold, to] : steps)
    if (q > threshold) code = to;
  return code;
}

// Banks by capital ratio: capital (net worth and loan-loss reserve) against
// deposits and debt.
int32_t BankCode(GameState& g, int32_t X) {
  double w = g.DemandDeposits(X) + g.CDs(X) + std::max(g.CDsExtra(X), 0.0) + g.TotalDebt;
  if (w <= 0) w = 1;
  const double r = std::max(g.BadDebtReserve(X), 0.0);
  const double q = 100 * (g.NetWorth + r) / w;
  int32_t code = Ladder(q, 3, {{1.5, 4}, {3, 5}, {4, 6}, {6, 7}, {8, 8}, {10, 9}, {15, 10}});
  if (g.NetWorth < 0) code = 2;
  if (g.NetWorth + r < 0) code = 1;
  if (g.TotalAssets + r < 0.9 * w) code = 0;
  return code;
}

// Everyone else by debt against net worth.
int32_t DebtCode(GameState& g) {
  // The single-screen edition rates against the adjusted net worth.
  const double worth = g.SingleScreen == 1 ? g.AdjNetWorth : g.NetWorth;
  const double q = worth != 0 ? g.TotalDebt / worth : 0;
  int32_t code =
      Ladder(q, 10, {{0.05, 9}, {0.2, 8}, {0.5, 7}, {1, 6}, {1.5, 5}, {2, 4}, {3, 3}, {5, 2}});
  if (g.NetWorth <= 0) code = g.TotalAssets < 0.75 * g.TotalDebt ? 0 : 1;
  return code;
}

// A top rating needs four profitable years and no loss so far this year.
bool ProfitRecordHolds(GameState& g, int32_t X) {
  return g.PL1(X) > 0 && g.PL2(X) > 0 && g.PL3(X) > 0 && g.PL4(X) > 0 && g.EarnYTD(X) >= 0;
}

void SetRates(GameState& g, bool bank, int32_t code) {
  const double economy = std::clamp(2.0 - g.GDPRate, -1.0, 2.0);
  const Spread& s = kSpread[code];
  const double base = bank ? g.LIBOR : g.PrimeRate;
  g.LoanRate = static_cast<float>(base + s.fixed + s.economy * economy + s.difficulty * g.Difficulty);
  if (bank) {
    g.InterbankRate = static_cast<float>(code < 10 ? g.LIBOR + 0.6 * (9.5 - code) : g.LIBOR);
  } else {
    g.LoanRate = static_cast<float>(text::RoundHalfEven(4.0 * g.LoanRate) / 4.0);
  }
}

}  // namespace

void GetCredRating(GameState& g, int32_t X) {
  Trap(
      g, "GetCredRating",
      [&] {
        if (X >= kFirstCorp && g.ST(X) != 1) return;
        const bool bank = X >= kFirstCorp && g.IndNum(X) == kBankIndustry;
        int32_t code = bank ? BankCode(g, X) : DebtCode(g);
        if (X >= kFirstCorp && g.IndNum(X) != kFundIndustry && code == 10 && !ProfitRecordHolds(g, X)) code = 9;
        g.CredRating(X) = code;
        g.RatingText = kRatingText[code];
        SetRates(g, bank, code);
      },
      [&] {
        const int32_t type = X >= 1 && X <= kMaxEntity ? g.IndNum(X) : 0;
        return " Industry=" + text::Str(type) + " BK##=" + text::Str(g.NetWorth);
      },
      [&] { return X; });
}

}  // namespace tess
