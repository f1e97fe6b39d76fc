#include "soak/earnings_multiples.h"

#include <algorithm>
#include <cstdio>

#include "core/entity_ranges.h"

namespace tess::soak {
namespace {

// Market value is held in hundredths of the money unit of the earnings.
constexpr double kValueUnit = 100;

// The value at fraction q of the sorted samples, nearest rank.
double Quantile(const std::vector<double>& sorted, double q) {
  const auto last = static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<std::size_t>(q * last + 0.5)];
}

std::string Spread(const char* what, std::vector<double>& v) {
  if (v.empty()) return std::string(what) + ": no samples";
  std::sort(v.begin(), v.end());
  char text[160];
  std::snprintf(text, sizeof text, "%s: median %.1f, 1%% %.1f, 99%% %.1f (of %zu)", what,
                Quantile(v, 0.5), Quantile(v, 0.01), Quantile(v, 0.99), v.size());
  return text;
}

}  // namespace

void SampleMultiples(const GameState& g, Multiples& m) {
  for (int32_t n = kFirstBank; n <= kLastCompany; ++n) {
    if (g.ST(n) != 1 || g.MktValue(n) <= 0) continue;
    const double value = kValueUnit * g.MktValue(n);
    if (g.PL1(n) > 0) {
      m.trailing.push_back(value / g.PL1(n));
    } else {
      m.losses += 1;
    }
    if (g.ProjEarn(n) > 0) m.forward.push_back(value / (4 * g.ProjEarn(n)));
  }
}

std::string DescribeMultiples(Multiples m) {
  return Spread("trailing", m.trailing) + "; " + Spread("forward", m.forward) + "; " +
         std::to_string(m.losses) + " samples after a losing year";
}

}  // namespace tess::soak
