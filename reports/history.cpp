// Keeping the monthly histories: recording a value into the current month,
// closing the month, synthesising a company's first months, and lowering a
// fund's history after a distribution.
#include "reports/history.h"

#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "market/valuation.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {

// How the value of a subject is taken: ChartsInsert and ChartsUpdate differ
// only for players and for GDP growth.
enum class Taking { kInsert, kUpdate };


bool IsSubject(int32_t n) { return n >= 1 && n <= kLastSeries; }

long Slot(const GameState& g, int32_t n) {
  return static_cast<long>(text::RoundHalfEven(static_cast<double>(g.SP_LAST(0, n))));
}

// GDP growth stays within -23..8.9 in GDPRate itself; a recording also
// rounds it to one decimal there.
long double GdpGrowth(GameState& g, Taking how) {
  if (g.GDPRate < -23.0_sgl) g.GDPRate = -23.0f;
  if (g.GDPRate > 8.9_sgl) g.GDPRate = 8.9f;
  if (how == Taking::kInsert) g.GDPRate = static_cast<float>(0.1 * text::RoundHalfEven(10.0 * g.GDPRate));
  return g.GDPRate;
}

long double SeriesValue(GameState& g, int32_t n, Taking how) {
  switch (n) {
    case kPrimeSeries: return g.PrimeRate;
    case kLongBondSeries: return g.LongBondYield;
    case kShortBondSeries: return g.ShortBondYield;
    case kGdpSeries: return GdpGrowth(g, how);
    case kStockIndexSeries: return g.StockIndex;
    case kOilSeries: return 100.0L * g.OilPrice;
    case kGoldSeries: return g.GoldPrice;
    case kSilverSeries: return g.SilverPrice;
    case kWheatSeries: return g.WheatPrice;
    case kCornSeries: return g.CornPrice;
    case kBitcoinSeries: return g.BitcoinPrice;
    default: return g.EthereumPrice;
  }
}

// A player's net worth: a recording keeps it at least 0.01 and gives an
// empty seat 0; the month's close skips an empty seat.
bool PlayerValue(GameState& g, int32_t n, Taking how, long double& v) {
  if (g.PlayerStatus(n) == "...OUT...") return false;
  if (n > g.NumPlayers) {
    v = 0;
    return how == Taking::kInsert;
  }
  CorpInfoItems(g, n);
  v = g.NetWorth;
  if (how == Taking::kInsert && v < 0.01) v = 0.01;
  return true;
}

// The value subject n records, or false when n is not recorded.
bool SubjectValue(GameState& g, int32_t n, Taking how, long double& v) {
  if (IsCorp(n)) {
    if (g.ST(n) != 1) return false;
    v = g.MktValue(n);
    return true;
  }
  if (IsPlayer(n)) return PlayerValue(g, n, how, v);
  if (!IsSeries(n)) return false;
  v = SeriesValue(g, n, how);
  return true;
}

void SetMonth(GameState& g, long slot, int32_t n, long double v) {
  g.SP_LAST(slot, n) = g.HistHigh(slot, n) = g.HistLow(slot, n) = v;
}

// Enters v into n's current month (opening month 1 for a subject without a
// history) and raises the month's high; returns the month's slot.
long EnterValue(GameState& g, int32_t n, long double v) {
  if (g.SP_LAST(0, n) == 0) {
    g.SP_LAST(0, n) = 1;
    SetMonth(g, 1, n, v);
  }
  const long c = Slot(g, n);
  g.SP_LAST(c, n) = v;
  if (g.HistHigh(c, n) < v) g.HistHigh(c, n) = v;
  return c;
}

// ---- the month's close ----

// A month whose range is narrow gets a random spread at its close, so that
// a chart shows the moves within the month. Players 1..5 and the market
// series keep their true range.
bool GetsSpread(int32_t n) { return n > 5 && n <= kMaxEntity; }

void SpreadHigh(GameState& g, long c, int32_t n, long double v) {
  if (g.HistHigh(c, n) >= 1.02_sgl * v) return;
  const double r1 = g.rng.Rnd();
  const double r2 = g.rng.Rnd();
  if (4 * r1 < 3) g.HistHigh(c, n) = v + v * 0.12L * r2;
}

void SpreadLow(GameState& g, long c, int32_t n, long double v) {
  if (g.HistLow(c, n) <= 0.99_sgl * v) return;
  const double r1 = g.rng.Rnd();
  const double r2 = g.rng.Rnd();
  if (3 * r1 < 2) g.HistLow(c, n) = v - v * 0.1L * r2;
}

void CloseMonth(GameState& g, int32_t n) {
  long double v = 0;
  if (!SubjectValue(g, n, Taking::kUpdate, v)) return;
  long c = EnterValue(g, n, v);
  if (GetsSpread(n)) SpreadHigh(g, c, n, v);
  if (g.HistLow(c, n) > v) g.HistLow(c, n) = v;
  if (GetsSpread(n)) SpreadLow(g, c, n, v);
  c = c == 60 ? 1 : c + 1;
  g.SP_LAST(0, n) = c;
  SetMonth(g, c, n, v);
}

// ---- synthesised months ----

void ShiftMonths(GameState& g, int32_t n) {
  for (long to : {3L, 2L}) {
    g.SP_LAST(to, n) = g.SP_LAST(to - 1, n);
    g.HistHigh(to, n) = g.HistHigh(to - 1, n);
    g.HistLow(to, n) = g.HistLow(to - 1, n);
  }
}

// One synthetic month in slot 1 around market value M, after the months
// before it moved up a slot. Its range reaches the next month's value or,
// with `overlap`, overlaps the next month's range.
void SynthesiseMonth(GameState& g, int32_t n, long double M, bool overlap) {
  ShiftMonths(g, n);
  const long double v = 0.85L * M + 0.3L * M * g.rng.Rnd();
  g.SP_LAST(1, n) = v;
  const long double high_floor = overlap ? g.HistLow(2, n) : g.SP_LAST(2, n);
  const long double low_ceiling = overlap ? g.HistHigh(2, n) : g.SP_LAST(2, n);
  g.HistHigh(1, n) = v + 0.15L * M * g.rng.Rnd();
  if (g.HistHigh(1, n) < high_floor) g.HistHigh(1, n) = high_floor;
  g.HistLow(1, n) = v - 0.12L * M * g.rng.Rnd();
  if (g.HistLow(1, n) > low_ceiling) g.HistLow(1, n) = low_ceiling;
}

// ---- a fund's distribution ----

void LowerMonth(GameState& g, long t, int32_t n, long double d) {
  long double& value = g.SP_LAST(t, n);
  long double& high = g.HistHigh(t, n);
  long double& low = g.HistLow(t, n);
  value -= d;
  high -= d;
  low -= d;
  if (value < 0.25_sgl) value = 0.25_sgl;
  if (high < 0.26_sgl) high = 0.26_sgl;
  if (low < 0.24_sgl) low = 0.24_sgl;
  if (high < value) high = 1.01L * value;
  if (low > value) low = 0.99L * value;
}

}  // namespace

void ChartsInsert(GameState& g, int32_t n) {
  long double v = 0;
  if (!IsSubject(n) || !SubjectValue(g, n, Taking::kInsert, v)) return;
  const long c = EnterValue(g, n, v);
  if (g.HistLow(c, n) > v) g.HistLow(c, n) = v;
}

long double SeriesLevel(GameState& g, int32_t n) { return SeriesValue(g, n, Taking::kUpdate); }

void ChartsUpdate(GameState& g) {
  for (int32_t n = 1; n <= kLastSeries; ++n) CloseMonth(g, n);
}

void MakeHistory(GameState& g, int32_t n) {
  if (!IsCorp(n)) return;
  Trap(
      g, "MakeHistory",
      [&] {
        g.HistHigh(0, n) = 0;
        const bool two = g.SP_LAST(2, n) == 0;
        const long double M = g.MktValue(n);
        SynthesiseMonth(g, n, M, false);
        if (two) SynthesiseMonth(g, n, M, true);
        g.SP_LAST(0, n) = 3;
      },
      [&] { return "N1 =" + text::Str(0) + "  SP_LAST(N1,N)=" + text::Str(static_cast<double>(g.SP_LAST(0, n))); },
      [n] { return n; });
}

void SubtractFromHistory(GameState& g, int32_t fund, double amount) {
  if (!IsCorp(fund)) return;
  const double d = amount / 100;
  g.MktValue(fund) -= d;
  if (g.MktValue(fund) < 0.25_sgl) g.MktValue(fund) = 0.25_sgl;
  for (long t = 1; t <= 60; ++t)
    if (g.SP_LAST(t, fund) != 0) LowerMonth(g, t, fund, d);
  ChartsInsert(g, fund);
}

void ClearHistoryRows(GameState& g, int32_t N) {
  if (!IsSubject(N)) return;
  for (long month = 0; month <= 60; ++month) SetMonth(g, month, N, 0);
}

}  // namespace tess
