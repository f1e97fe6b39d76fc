// OilPriceNews: three times a year the markets look back over five years of
// monthly history. Rates that stayed low or high for long move the central
// bank; commodities that stayed dear or cheap for long turn their trend
// targets and bands around, with one outlook headline; a long stretch of
// strong or weak growth moves the growth target.
#include <functional>
#include <initializer_list>
#include <string>

#include "core/market_series.h"
#include "engine/news/news.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

constexpr int kMonths = 60;

const char* const kOutlook[] = {
    "Analyst says high oil prices are here to stay",
    "Economists say investors should expect no end to high oil prices",
    "Experts predict that high oil prices will continue for years",
    "Leading analyst sees long period of high oil prices finally ending soon",
    "Contrarian advisor says the days of high oil prices are almost over",
};

using formula::F;
using formula::U;

// The number of month slots 1..60 for which `test` holds.
int32_t Months(const std::function<bool(int)>& test) {
  int32_t count = 0;
  for (int m = 1; m <= kMonths; ++m)
    if (test(m)) ++count;
  return count;
}
// Months whose high was above `level`, and months with a history whose low
// was below `level`.
int32_t HighMonths(const GameState& g, int32_t n, double level) {
  return Months([&](int m) { return g.HistHigh(m, n) > level; });
}
int32_t LowMonths(const GameState& g, int32_t n, double level) {
  return Months([&](int m) { return g.HistLow(m, n) > 0 && g.HistLow(m, n) < level; });
}

// What one call knows: the threshold of "long", the drawn outlook text,
// whether a commodity took it, and the central bank's word.
struct Outlook {
  int32_t s = 0;
  std::string text;
  bool taken = false;
  std::string bank;
};

// The drawn text about commodity `word`, turned around when `low`, becomes
// the headline; the commodity is not talked about again in this run.
void Say(GameState& g, Outlook& o, bool& said, const char* word, bool low, const char* low_word = "low") {
  o.taken = true;
  said = true;
  std::string h = text::Replace(o.text, "oil", word);
  if (low) h = text::Replace(h, "high", low_word);
  g.Headline = h;
}

// ---- The central bank ----

void TightenOnLowRates(GameState& g, const Outlook& o) {
  if (g.FedRate < 10 + 5 * U(g)) g.FedRate += F(2.5 * U(g));
  if (g.FedRate < 6) g.FedRate += F(3 + g.rng.Range(0, 2));
  if (g.GDPRate < 1 && 6 * U(g) < 1) return;
  if (g.GDPRate <= 3.4f) {
    if (g.FedRate > 7) g.FedRate *= 0.8f;
    return;
  }
  if (g.FedRate < 6 + 2 * U(g)) g.FedRate += 0.5f;
  if (g.MonetaryState == 1 && g.PrimeTarget < 4.9f && 5 * U(g) < 1)
    g.Headline = o.bank + " SIGNALS TIGHTENING OF INTEREST RATES";
  g.MonetaryState = 2;
  if (g.GDPRate > 4.4f && g.PrimeTarget < 5.8f) g.FedRate = F(1.2 * g.PrimeTarget);
}

void SteadyRates(GameState& g, int32_t low, int32_t high) {
  if (low < high) {
    if (g.FedRate > 4 + 4.2 * U(g)) g.FedRate -= 0.4f;
    g.MonetaryState = 0;
    if (g.GDPTarget < 3) g.GDPTarget += 1;
  } else {
    if (g.FedRate < 5 + 5 * U(g)) g.FedRate += 0.5f;
    if (g.GDPTarget > 2) g.GDPTarget -= 1;
  }
}

void EaseOnHighRates(GameState& g, const Outlook& o) {
  if (g.FedRate > 2.5 + 2 * U(g)) g.FedRate -= F(0.5 + U(g));
  if (g.FedRate > 7) g.FedRate -= 3;
  if (g.GDPRate > 3.4f && 6 * U(g) < 1) {
    if (g.FedRate < 5) g.FedRate *= 1.3f;
    return;
  }
  if (g.GDPRate < 3.3f && g.MonetaryState < 2) {
    if (5 * U(g) < 1 && g.MonetaryState == 1 && g.PrimeTarget > 9.4f) {
      g.PrimeTarget -= 0.5f;
      g.MonetaryState = 0;
      g.Headline = o.bank + " MOVES TO EASE INTEREST RATES";
    }
    if (g.GDPRate < -8.5f && g.FedRate > 5.5 + U(g)) g.FedRate -= 0.3f;
  } else if (g.GDPRate > 4.1f && g.FedRate > 7.5f) {
    g.FedRate *= 0.9f;
  }
}

void RatePolicy(GameState& g, const Outlook& o) {
  const int32_t mid = Months([&](int m) {
    const long double v = g.SP_LAST(m, kPrimeSeries);
    return v >= 5.25 && v <= 7.5;
  });
  const int32_t low = LowMonths(g, kPrimeSeries, 5.25);
  const int32_t high = HighMonths(g, kPrimeSeries, 7.5);
  if (high > o.s && g.PrimeTarget > 4.2f)
    EaseOnHighRates(g, o);
  else if (low > o.s && g.PrimeTarget < 6.5f && g.MonetaryState > 0)
    TightenOnLowRates(g, o);
  else if (mid > o.s + 3)
    SteadyRates(g, low, high);
  AddNews(g, 0, 0);
}

// ---- Commodities ----

void OilTurn(GameState& g, Outlook& o) {
  if (g.OilCrisis == 1) return;
  if (HighMonths(g, kOilSeries, 125) > o.s && g.OilTarget > 0.8f) {
    g.OilTarget *= 0.77f;
    if (!g.OutlookOilSaid && g.OilPrice > 1.25f) Say(g, o, g.OutlookOilSaid, "oil", false);
  } else if (LowMonths(g, kOilSeries, 80) > o.s && g.OilTarget < 1.25f) {
    g.OilTarget *= 1.3f;
    if (!g.OutlookOilSaid && g.OilPrice < 0.8f)
      Say(g, o, g.OutlookOilSaid, "oil", true, 2 * U(g) < 1 ? "cheap" : "low");
  }
}

// The turn of a precious metal, in prices net of the gold drift d: dear for
// long, its target is cut and its floor lowered; cheap for long, its target
// is raised and its ceiling lifted.
struct MetalRule {
  int32_t series;
  const char* word;
  float high, low;             // a dear and a cheap month; the headline's prices too
  float dear_from, cheap_below;  // the price at which a turn is considered
  float cut_above, cut;        // target above d + cut_above is multiplied by cut
  float floor_above, floor_to;
  float raise_below, raise;
  float ceiling_below, ceiling_to;
};

constexpr MetalRule kGoldRule = {kGoldSeries, "gold", 2300, 1200, 1225, 1350, 900, 0.83f, 500, 500, 3200, 1.2f, 4000, 4200};
constexpr MetalRule kSilverRule = {kSilverSeries, "silver", 28, 15, 18.5f, 19, 13, 0.75f, 9, 8, 39, 1.32f, 45, 45};

struct MetalCells {
  float &target, &floor, &ceiling;
  bool& said;
};

void MetalTurn(GameState& g, Outlook& o, const MetalRule& r, MetalCells c, double p, float d) {
  if (HighMonths(g, r.series, r.high) > o.s && p > r.dear_from) {
    if (c.target > d + r.cut_above) c.target *= r.cut;
    if (c.floor > d + r.floor_above) c.floor = d + r.floor_to;
    if (!c.said && p > r.high) Say(g, o, c.said, r.word, false);
  } else if (LowMonths(g, r.series, r.low) > o.s && p < r.cheap_below) {
    if (c.target < d + r.raise_below) c.target *= r.raise;
    if (c.ceiling < d + r.ceiling_below) c.ceiling = d + r.ceiling_to;
    if (!c.said && p < r.low) Say(g, o, c.said, r.word, true);
  }
}

void GoldTurn(GameState& g, Outlook& o) {
  const double base = GoldBasePrice(g);  // recomputes the drift first
  MetalTurn(g, o, kGoldRule, {g.GoldTarget, g.GoldFloor, g.GoldCeiling, g.OutlookGoldSaid}, base, F(g.GoldDrift));
}

void SilverTurn(GameState& g, Outlook& o) {
  const float d = F(g.GoldDrift / 100.0);
  MetalTurn(g, o, kSilverRule, {g.SilverTarget, g.SilverFloor, g.SilverCeiling, g.OutlookSilverSaid},
            g.SilverPrice - d, d);
}

void GrainTurn(GameState& g, Outlook& o) {
  if (HighMonths(g, kWheatSeries, 8.8) > o.s && g.WheatPrice > 5.5f && g.CornPrice > 5.2f) {
    if (g.WheatTarget > 4.6f) {
      g.WheatTarget *= 0.85f;
      g.CornTarget *= 0.83f;
    }
    if (g.WheatFloor > 2.4f) {
      g.WheatFloor = 1.7f;
      g.CornFloor = 1.8f;
    }
    if (!g.OutlookGrainSaid && g.WheatPrice > 8.8f) Say(g, o, g.OutlookGrainSaid, "grain", false);
  } else if (LowMonths(g, kWheatSeries, 4.95) > o.s && g.WheatPrice < 5.4f && g.CornPrice < 5) {
    if (g.WheatTarget < 9) {
      g.WheatTarget *= 1.2f;
      g.CornTarget *= 1.2f;
    }
    if (g.WheatCeiling < 14) {
      g.WheatCeiling = 14.7f;
      g.CornCeiling = 13.9f;
    }
    if (!g.OutlookGrainSaid && g.WheatPrice < 4.95f) Say(g, o, g.OutlookGrainSaid, "grain", true);
  }
}

// A long stretch of strong growth lowers the growth target; a long weak
// one raises it.
void GrowthTarget(GameState& g, const Outlook& o) {
  if (g.Year - g.StartYear < 4) return;
  const int32_t weak = Months([&](int m) {
    const long double v = g.SP_LAST(m, kGdpSeries);
    return v != 0 && v < 0.4;
  });
  const int32_t strong = Months([&](int m) { return g.SP_LAST(m, kGdpSeries) > 2.3; });
  if (strong > o.s || weak < 10) {
    if (g.GDPTarget > 1) g.GDPTarget -= F(g.rng.Range(1, 4));
  } else if (weak > o.s || strong < 10) {
    if (g.GDPTarget < 3) g.GDPTarget += F(g.rng.Range(1, 3));
  }
}

bool Quiet(const GameState& g) {
  return (g.Year + g.Quarter) % 4 == 3 || g.PANDEMIC > 0 || g.OilCrisis > 0 || g.SubprimeStage > 0 ||
         g.SP_LAST(48, kGoldSeries) == 0;
}

}  // namespace

void OilPriceNews(GameState& g) {
  if (Quiet(g)) return;
  Outlook o;
  o.bank = g.CurrencyCode == "USA" ? "FED" : text::UCase(g.CentralBank);
  o.s = 39 + static_cast<int32_t>(g.rng.Range(1, 6));
  RatePolicy(g, o);
  o.text = kOutlook[g.rng.Range(1, 5) - 1];
  for (auto* turn : {OilTurn, GoldTurn, SilverTurn, GrainTurn})
    if (!o.taken) turn(g, o);
  if (!o.taken) GrowthTarget(g, o);
  if (!g.Headline.empty() && g.SuppressPopupSetting == 0) {
    std::string notice = g.Headline;
    ShowMesg(g, notice);
  }
  AddNews(g, 0, 0);
}

}  // namespace tess
