// The option premium model, in the order of its steps: the terms of the
// option, the standard premium from the table of months, the time premium
// after interest, dividends and the trims, and the option price.
#include "trading/options/premium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/industry_codes.h"
#include "market/dividends.h"
#include "reports/history.h"
#include "shell/clock.h"
#include "text/numbers.h"
#include "trading/options/option_record.h"

namespace tess {
namespace {

// One row of the table of months: the standard premium k (a fraction of the
// share price), the decay q per percent away from the money and its change x
// from the 15th percent on, the same two out of the money, and the weight c
// of the fraction of a month. The constants are single precision.
struct MonthRow {
  float k, q, x, q_out, x_out, c;
};

// The first three entries are for less than one whole month, by the fraction
// of the month (up to 0.3, below 0.65, 0.65 and above); then one entry for
// each of 1..24 whole months.
constexpr std::array<MonthRow, 27> kMonthRows{{
    {0.02436f, 0.83f, 0.1f, 0.78f, 0.12f, 0},
    {0.0286f, 0.86f, 0.05f, 0.81f, 0.1f, 0},
    {0.0338f, 0.885f, 0.045f, 0.86f, 0.01f, 0},
    {0.04f, 0.9f, 0.01f, 0.875f, 0, 0.38f},
    {0.056f, 0.924f, 0.006f, 0.91f, 0, 0.32f},
    {0.0798f, 0.938f, 0, 0.925f, 0, 0.27f},
    {0.1f, 0.945f, -0.012f, 0.94f, -0.015f, 0.13f},
    {0.1114f, 0.95f, -0.01f, 0.947f, -0.01f, 0.09f},
    {0.1271f, 0.953f, -0.008f, 0.9515f, -0.008f, 0.075f},
    {0.136f, 0.958f, -0.01f, 0.958f, -0.01f, 0.06f},
    {0.1476f, 0.959f, -0.01f, 0.959f, -0.006f, 0.05f},
    {0.1569f, 0.961f, -0.01f, 0.961f, -0.004f, 0.05f},
    {0.1648f, 0.9623f, -0.01f, 0.9623f, 0, 0.04f},
    {0.1726f, 0.9631f, -0.0081f, 0.9651f, -0.0031f, 0.04f},
    {0.1864f, 0.965f, -0.006f, 0.9672f, -0.0014f, 0.04f},
    {0.1919f, 0.965f, -0.008f, 0.97f, -0.005f, 0.03f},
    {0.1962f, 0.9651f, -0.0061f, 0.971f, -0.004f, 0.03f},
    {0.2083f, 0.9678f, -0.01f, 0.974f, -0.0091f, 0.03f},
    {0.2114f, 0.969f, -0.011f, 0.9735f, -0.0065f, 0.02f},
    {0.2148f, 0.9693f, -0.0113f, 0.974f, -0.006f, 0.02f},
    {0.2245f, 0.97f, -0.01f, 0.977f, -0.01f, 0.02f},
    {0.2279f, 0.9695f, -0.0095f, 0.976f, -0.004f, 0.02f},
    {0.23095f, 0.969f, -0.009f, 0.976f, -0.004f, 0.02f},
    {0.2424f, 0.969f, -0.0088f, 0.9774f, -0.0034f, 0.01f},
    {0.2455f, 0.9685f, -0.0085f, 0.9775f, -0.003f, 0.01f},
    {0.2486f, 0.9682f, -0.008f, 0.9785f, -0.0025f, 0.01f},
    {0.2571f, 0.968f, -0.005f, 0.98f, -0.0025f, 0.01f},
}};

constexpr int32_t kMaxWholeMonths = 24;
constexpr int32_t kMaxPctAway = 60;
constexpr int32_t kMaxPctAwayDeepPut = 90;
// Funds 1579..1585: the two cryptocurrency trusts, the bond funds and the
// two leveraged index funds.
constexpr int32_t kLastSpecialFund = 1585;

// The working quantities of one pricing.
struct Terms {
  int32_t company = 0;
  int32_t type = 0;
  double Exercise = 0;   // the strike, absolute
  double NomPrice = 0;   // the share price
  double InMoney = 0;
  double PctAway = 0;
  int32_t PctAwayCT = 0;
  bool out_of_money = false;
  double months = 0;     // months to expiry, negative once expired
  int32_t WholeMonths = 0;
  double FracMunth = 0;
  double StdPrem = 0;
  double TimePrem = 0;
  bool put() const { return type != kCallOption; }
};

// A rounded percentage, capped before it is rounded so that no distance is
// too far for the cell.
int32_t RoundedPct(double pct, int32_t cap) { return pct >= cap ? cap : ToInt32(pct); }

// The months to expiry at this tick: options expire in the middle of their
// month.
void MonthsToExpiry(GameState& g, int32_t year, int32_t month, Terms& t) {
  t.months = (static_cast<double>(year) - g.Year) * 12 + month - 0.5 - GameMonth(g, g.COCNT);
  const double whole = text::Fix(t.months);
  t.WholeMonths = ToInt32(std::min<double>(whole, kMaxWholeMonths));
  t.FracMunth = t.months - whole;
}

// The share price, the strike and the distance between them; a share price
// of 0 raises error 151.
Terms ReadTerms(GameState& g, int32_t company, double strike, int32_t year, int32_t month, int32_t type) {
  Terms t;
  t.company = company;
  t.type = type;
  t.Exercise = std::abs(strike);
  t.NomPrice = Div(g.MktValue(company), g.Shares(company));
  if (t.NomPrice == 0) Raise(kErrDivideByZero, "share price of 0");
  t.InMoney = type == kCallOption ? t.NomPrice - t.Exercise : t.Exercise - t.NomPrice;
  if (t.InMoney != 0) {
    t.PctAway = 100 * std::abs(t.InMoney) / t.NomPrice;
    t.PctAwayCT = RoundedPct(t.PctAway, kMaxPctAway);
  }
  t.out_of_money = t.InMoney < -0.01;
  if (t.InMoney < 0.001) t.InMoney = 0;
  MonthsToExpiry(g, year, month, t);
  return t;
}

const MonthRow& RowOf(const Terms& t) {
  if (t.WholeMonths >= 1) return kMonthRows[t.WholeMonths + 2];
  if (t.FracMunth <= 0.3) return kMonthRows[0];
  return t.FracMunth < 0.65 ? kMonthRows[1] : kMonthRows[2];
}

// The width of the price range raises or lowers the premium; far from the
// money a wide range counts less and a narrow one more.
void Volatility(GameState& g, Terms& t) {
  if (t.StdPrem <= 0) return;
  const float range = TwoYearPriceRange(g, t.company, 0);
  if (range <= 0) return;
  float v = std::sqrt(0.01f * range) - 1;
  v = std::clamp(v, -0.35f, 0.35f);
  if (t.PctAwayCT > 0 && v > 0.05f) v = v - v * t.PctAwayCT / 61;
  if (t.PctAwayCT > 0 && v < -0.05f) v = v + v * t.PctAwayCT / 61;
  t.StdPrem *= 1 + v;
}

// The premium of the table for the months left, decayed per percent away
// from the money, with the put, fraction and volatility adjustments.
void StandardPremium(GameState& g, Terms& t) {
  const MonthRow& row = RowOf(t);
  t.StdPrem = t.NomPrice * row.k;
  float q = t.out_of_money ? row.q_out : row.q;
  const float x = t.out_of_money ? row.x_out : row.x;
  if (t.put() && DivYield(g, t.company) <= 1.5) t.StdPrem *= t.WholeMonths <= 12 ? 0.95 : 0.96;
  t.StdPrem *= 1 + row.c * t.FracMunth;
  for (int32_t i = 1; i <= t.PctAwayCT; ++i) {
    if (i == 15) q += x;
    t.StdPrem *= q;
  }
  Volatility(g, t);
}

// Interest: (PrimeTarget / 5.5) to the power 1/8.
void Interest(GameState& g, Terms& t) {
  if (t.TimePrem <= 0) return;
  const double ratio = g.PrimeTarget / 5.5;
  if (ratio < 0) Raise(kErrIllegalCall, "negative prime-rate target");
  t.TimePrem *= std::sqrt(std::sqrt(std::sqrt(ratio)));
}

// The weight of the dividend by the months left.
double DividendWeight(double months) {
  static constexpr double kWeights[] = {0.243, 0.477, 0.702, 0.92, 1.125, 1.32, 1.51};
  for (int i = 0; i < 7; ++i)
    if (months < 3 * (i + 1)) return kWeights[i];
  return 1.71;
}

// A dividend before expiry makes a call cheaper and a put dearer.
void Dividends(GameState& g, Terms& t) {
  if (t.months < 0.1) return;
  double y = DivYield(g, t.company);
  if (t.put() && y < 2) t.TimePrem *= 0.95;
  if (t.put() && y < 1) t.TimePrem *= 0.95;
  if (y <= 0.1) return;
  y = std::min(y, 10.0);
  double d = DividendWeight(t.months);
  if (t.company < g.COCNT) {  // this quarter's dividend is already paid
    d = std::max(0.0, d - 0.2);
    if (t.months < 0.25) d = 0;
  }
  if (d <= 0 || t.TimePrem <= 0) return;
  const double prem2 = 0.01 * y * d * t.NomPrice * 0.9;
  if (t.put())
    t.TimePrem += 0.5 * prem2;
  else
    t.TimePrem = CallPremiumLessDividend(t.TimePrem, prem2 * 0.75);
}

// The trims by type and by kind of company, in this order.
void Trims(GameState& g, Terms& t) {
  const bool trust = t.company == kBitcoinTrust || t.company == kEthereumTrust;
  const bool fund = g.IndNum(t.company) == kFundIndustry;
  if (!trust) t.TimePrem *= 0.7;
  if (t.put()) t.TimePrem *= 0.93;
  if (fund && t.company <= kLastSpecialFund) {
    if (t.InMoney > 0 && 0.2 * t.InMoney > t.TimePrem) t.TimePrem *= 2;
    if (t.InMoney == 0 && trust && t.TimePrem > 0) t.TimePrem *= 1.3;
    return;
  }
  t.TimePrem *= 0.8;
  if (fund) {
    t.TimePrem *= 0.8;
    return;
  }
  if (!t.put() && g.ProjEarn(t.company) < 0) t.TimePrem *= 0.9;
  if (t.put() && g.ProjEarn(t.company) > 0.25 * g.PL1(t.company)) t.TimePrem *= 0.9;
}

// Deep out-of-the-money puts lose most of their premium.
void DeepPuts(Terms& t) {
  if (!t.out_of_money || !t.put() || t.PctAwayCT <= 30) return;
  t.TimePrem *= 1 - (24.0 + t.PctAwayCT - t.WholeMonths) / 100;
  t.PctAwayCT = RoundedPct(t.PctAway, kMaxPctAwayDeepPut);
  if (t.PctAwayCT > 60) t.TimePrem *= 1 - 0.01 * t.PctAwayCT;
}

// Far from the money the premium is a small share of the larger of strike
// and price, growing with the months beyond three.
void FarFromMoneyCap(Terms& t) {
  const double base = std::max(t.Exercise, t.NomPrice);
  if (t.PctAwayCT <= 50 || t.TimePrem <= 0.03 * base) return;
  t.TimePrem = 0.005 * base;
  if (t.WholeMonths > 3) t.TimePrem *= 1 + 0.1 * (t.WholeMonths - 3);
}

void TimePremium(GameState& g, Terms& t) {
  t.TimePrem = t.StdPrem;
  Interest(g, t);
  Dividends(g, t);
  if (t.TimePrem < 0) t.TimePrem = 0;
  Trims(g, t);
  DeepPuts(t);
  FarFromMoneyCap(t);
}

// A long option is never priced at nothing.
double LongOptionFloor(const Terms& t, double price) {
  if (price >= 0.02 || t.WholeMonths <= 3) return price;
  price = std::max(price, 0.01);
  if (t.NomPrice > 25) price *= 1 + 0.2 * (t.WholeMonths - 3);
  return price;
}

double Price(GameState& g, int32_t company, double strike, int32_t year, int32_t month, int32_t type) {
  Terms t = ReadTerms(g, company, strike, year, month, type);
  StandardPremium(g, t);
  TimePremium(g, t);
  return LongOptionFloor(t, t.TimePrem + t.InMoney);
}

}  // namespace

double CallPremiumLessDividend(double time_prem, double prem2) {
  for (int cuts = 0; 0.8 * time_prem < prem2; ++cuts) {
    if (cuts == 999) return time_prem;
    prem2 *= 0.8;
  }
  return time_prem - 0.5 * prem2;
}

double GetOptionPrice(GameState& g, int32_t company, double strike, int32_t year, int32_t month,
                      int32_t type, int32_t record) {
  double price = 0;
  Trap(
      g, "GetOptionPrice",
      [&] {
        if (record > 0) {
          const OptionRecord r = ParseOptionRecord(g.OptionLedger(record));
          company = ToInt32(r.company);
          type = ToInt32(r.type);
          strike = std::abs(r.strike);
          month = ToInt32(r.month);
          year = ToInt32(r.year);
        }
        price = Price(g, company, strike, year, month, type);
      },
      [&] { return "Corp =" + text::Str(company); }, [&] { return company; });
  return price;
}

double MoneynessFactor(GameState& g, int32_t type, int32_t company, double strike) {
  double factor = 0;
  Trap(
      g, "MoneynessFactor",
      [&] {
        if (company == 0 || g.ST(company) != 1) return;
        const double price = Div(g.MktValue(company), g.Shares(company));
        strike = std::abs(strike);
        const double gap = std::abs(strike - price);
        if (0.02 * price > gap) {
          factor = 1.02;
          return;
        }
        if (price == 0 || strike == 0) Raise(kErrDivideByZero, "price or strike of 0");
        const double ratio = gap / (strike < price ? strike : price);
        factor = 1 + std::max(0.02, 0.4 * ratio);
        const bool in_money = type == kCallOption ? strike < price : price < strike;
        if (in_money) factor = std::min(factor, 1.05);
        factor = std::min(factor, 1.15);
      },
      [&] { return "Corp =" + text::Str(company); }, [&] { return company; });
  return factor;
}

float TwoYearPriceRange(GameState& g, int32_t company, int32_t mode) {
  float range = -1;
  Trap(
      g, "TwoYearPriceRange",
      [&] {
        if (g.ST(company) != 1) return;
        long n = ToInt32(g.SP_LAST(0, company));
        if (n <= 0 || g.SP_LAST(n, company) <= 0 || g.SP_LAST(24, company) <= 0) return;
        ChartsInsert(g, company);
        long double high = g.HistHigh(n, company);
        long double low = g.HistLow(n, company);
        for (int i = 1; i <= 23; ++i) {
          n = n == 1 ? 60 : n - 1;
          high = std::max(high, g.HistHigh(n, company));
          if (g.HistLow(n, company) < low && g.HistLow(n, company) > 0) low = g.HistLow(n, company);
          if (mode == 1 && i == 11) {
            g.PassVal1 = static_cast<double>(high);
            g.PassVal2 = static_cast<double>(low);
          }
        }
        if (low > 0) range = static_cast<float>(100 * (high - low) / low);
      },
      [&] { return "Corp =" + text::Str(company); }, [&] { return company; });
  return range;
}

}  // namespace tess
