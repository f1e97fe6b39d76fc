// The outlook's second paragraph for the industries that live by interest
// rates (homebuilding, building materials, furniture and appliances,
// utilities) and for the brokers, who live by the stock market.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"

namespace tess {
namespace {

// The suffering of an unprofitable industry under high rates, with the
// central bank's part when it is restricting money.
std::string SufferingHighRates(const GameState& g) {
  std::string s = "The industry is suffering from high interest rates";
  // Only the verb phrase changes, and the ending is added afterwards, so both callers get the same
  // facts. The phrase searched for must match the line above.
  if (SecondHalf(g)) Sub(s, "suffering from", "being adversely affected by");
  if (g.MonetaryState == 2) return s + " and a restrictive " + g.CentralBank + " monetary policy. ";
  return s + ". ";
}

std::string HighRates(GameState& g, const OutlookValues& v, int32_t bond_run) {
  const int16_t n = v.IndNo;
  std::string s;
  if (v.OutlookClass > 6) {
    s = SufferingHighRates(g);
  } else if (v.OutlookClass < 5) {
    // More than 3 months is the same limit as the 4 that RateSensitive sets for bond_run, so
    // "rising" here goes together with the closing sentence on long-term rates.
    s = std::string("Profits are holding up well, despite ") +
        (TrendRun(g, kLongBondSeries) > 3 ? "rising interest rates" : "a high interest rate environment");
    if (n == 69 && g.OilPrice > 1.2f) s += ", while the high costs of energy are being passed on to consumers";
    s += ". ";
  } else if (n == 69 && g.OilPrice > 1.15f + 0.05f * g.Quarter * g.rng.Rnd()) {
    // Reached only by industry 69 in class 5 or 6. The oil threshold in the condition takes a
    // random draw, which the && skips for other industries.
    s = "Utilities are being hurt by high oil prices, soaring interest rates and tight money. ";
  } else {
    s = "High interest rates and tight money are not helping the industry. ";
  }
  // Only a rising run is told here; a falling one would contradict the text and is passed over.
  if (bond_run > 0) s += "Long-term interest rates have been rising now for" + Words(g, bond_run) + " months. ";
  return s;
}

std::string HighMortgageRates(const GameState& g, const OutlookValues& v) {
  std::string s;
  if (v.OutlookClass > 4) {
    s = "High mortgage interest rates are tending to reduce demand for housing";
    // State 0 can occur here although rates are high: HighRatesAt refuses it, so an easing central
    // bank leads builders past HighRates to this function.
    s += g.MonetaryState == 0 ? ", but easier monetary policies should lead to lower rates. " : ". ";
  } else {
    s = "High mortgage rates have had little effect on the industry so far. ";
    if (g.IndGrowth(5) > 6) s += "The demand for housing is still growing at a healthy pace. ";
  }
  // Industry 6 gets its own text. The assignment discards the housing sentences built above, and
  // the mortgage crisis is mentioned only in this version.
  if (v.IndNo == 6 && g.PrimeTarget > 8.0f) {
    s = "High interest rates are cutting housing construction, and with it the demand for building materials. ";
    if (g.SubprimeStage > 0) s += "The subprime mortgage crisis is making matters worse. ";
  }
  return s;
}

std::string LowRates(GameState& g, const OutlookValues& v, int32_t bond_run) {
  const int16_t n = v.IndNo;
  std::string s;
  // Easing is tested before the level of rates, so an unprofitable industry hears of coming
  // improvement first, and of low rates that do not suffice only when there is no easing.
  if (v.OutlookClass > 6 && g.MonetaryState == 0) {
    s = "Conditions should improve, thanks to aggressive easing of interest rates by the " + g.CentralBank + ". ";
  } else if (v.OutlookClass > 6 && g.PrimeTarget < 4.1f) {
    s = std::string("Low interest rates") + (n == 69 && g.OilPrice < 0.83f ? " and low energy prices" : "") +
        " are helping, but do not offset the industry's negative profit picture. ";
  } else if (v.OutlookClass < 5) {
    s = "The industry is a major beneficiary of low interest rates at present";
    if ((n == 6 || n == 60) && g.IndGrowth(5) > 10) s += ", which has stimulated new home contruction";
    if (n == 69 && g.OilPrice < 0.8f) s += ", as well as low oil and gas prices";
    s += ". ";
  } else {
    // Takes classes 5 and 6, and also a class above 6 when there is no easing and the prime target
    // is 4.1 or more.
    s = "Low interest rates are aiding industry profits somewhat, at present. ";
  }
  if (bond_run < 0) s += "Long-term interest rates have been declining for" + Words(g, bond_run) + " months. ";
  return s;
}

std::string NeitherHighNorLow(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  // Silence is the usual result between the bands. Industry 69 speaks only in the middle classes,
  // and industry 60 only when its own growth and the economy are both strong.
  if (n == 69 && g.OilPrice > 1.2f && (v.OutlookClass == 5 || v.OutlookClass == 6))
    return "Utility profits are little affected by high energy prices, since the costs are passed on to "
           "ratepayers. ";
  if (n == 60 && g.IndGrowth(n) > 6 && g.GDPRate > 4.8f)
    return "Sales of furniture and appliances are rising in the strong economy. ";
  return "";
}

// All three conditions must hold, each strictly. A monetary state of 0 rules out high rates
// however far the two rates lie above the caller's limits.
bool HighRatesAt(const GameState& g, float prime, float fed) {
  return g.PrimeTarget > prime && g.FedRate > fed && g.MonetaryState > 0;
}

// How long and how far the stock market has been falling, 0 when not:
// 1 a year, 2-3 two years, 4-6 three years, 7 every year of three.
int32_t MarketDecline(GameState& g) {
  int32_t k = 0;
  // The weights keep the longest fall in front: three years give 4, two years add 2 and one year
  // adds 1. Falls over 36 and 12 months but not 24 give 5, still told as three years.
  if (PctChange(g, kStockIndexSeries, 36) < -15) k = 4;
  if (PctChange(g, kStockIndexSeries, 24) < -10) k += 2;
  // The k < 6 guard keeps a sum of 4 + 2 from reaching 7, which is reserved for a fall in every
  // one of the three years.
  if (PctChange(g, kStockIndexSeries, 12) < -5 && k < 6) k += 1;
  if (TrendDirection(g, kStockIndexSeries, 36, 12) < 0) k = 7;
  return k;
}

std::string DeclineSpan(GameState& g, int32_t k) {
  // Expects k of at least 1; a 0 would drop through to the two-year wording, so the caller checks
  // first. The percentage is negative here, and abs removes the sign because "dipped by" already
  // says it.
  if (k == 1) return "for the past year, having dipped by" + Plain(std::abs(PctChange(g, kStockIndexSeries, 12))) + "%";
  if (k <= 3) return "over the last two years";
  if (k <= 6) return "over the last three years";
  return "each year for the last three years";
}

std::string BrokersStruggle(GameState& g) {
  std::string s;
  if (HighRatesAt(g, 7.3f, 7.9f)) s = SufferingHighRates(g);
  const int32_t k = MarketDecline(g);
  // Whether the rate sentence was written picks the opening, "Also, many" after it and "Most"
  // without it. A decline returns at once, so the futures sentence below appears only when none
  // was found.
  if (k > 0)
    return s + (s.empty() ? "Most" : "Also, many") +
           " brokerage firms, except those that have heavily shorted the market, are struggling in a stock "
           "market that has been falling " +
           DeclineSpan(g, k) + ". ";
  const int32_t run = TrendRun(g, kStockIndexSeries);
  if (run > 7)
    s += "Some securities firms have profited from trading stock index futures, which have risen in each of the "
         "last" +
         Words(g, run) + " months. ";
  return s;
}

std::string BrokersProsper(GameState& g) {
  std::string s;
  if (g.PrimeTarget < 4.4f && g.FedRate < 4.7f && g.MonetaryState < 1)
    s = "The brokerage industry is a major beneficiary of the current low interest rate environment. ";
  const int32_t run = TrendRun(g, kStockIndexSeries), year = PctChange(g, kStockIndexSeries, 12);
  // Two flags in one number: 1 for a run of more than five months, 2 for a year above 10 %. A run
  // of 7 with a year of 12 gives 3, and the run is told; the year is quoted only when k is exactly
  // 2.
  const int32_t k = (run > 5 ? 1 : 0) + (year > 10 ? 2 : 0);
  if (k > 0) {
    s += "Profits in the industry are being aided by a rising stock market, which has ";
    s += k == 2 ? "risen by" + Percent(g, year) + " in the past year. "
                : "been climbing for" + Words(g, run) + " consecutive months. ";
    if (year > 23 && run > 5)
      s += "Firms that are short in this bull market are incurring large trading losses, however. ";
  } else if (run < -5 || year < -8) {
    // Reached only when neither rising sign was found. A falling run is preferred to the year's
    // loss, so with a run of -6 and a year of -12 the months are told.
    std::string tail = run < -5 ? Words(g, run) + " months in succession. " : Percent(g, year) + " in a year. ";
    s += std::string("Brokerage firms have generally remained profitable despite a stock market that has ") +
         (SecondHalf(g) ? "fallen" : "declined") + tail;
  }
  return s;
}

std::string BrokersTrade(GameState& g) {
  const int32_t run = TrendRun(g, kStockIndexSeries);
  // Seven months in a row, up or down, is the shortest run that gets a sentence.
  if (std::abs(run) <= 6) return "";
  return std::string("Securities firms' trading profits are generally ") + (run > 0 ? "up" : "down") +
         ", as the stock market has been " + (run > 0 ? "gaining" : "sinking") + " for" + Words(g, run) +
         " straight months. ";
}

}  // namespace

std::string RateSensitive(GameState& g, const OutlookValues& v) {
  const int32_t bond_run = AtLeast(TrendRun(g, kLongBondSeries), 4);
  const bool builder = v.IndNo == 5 || v.IndNo == 6;
  if (HighRatesAt(g, 7.7f, 6.85f)) return HighRates(g, v, bond_run);
  // The limit climbs from 8.1 in quarter 1 to 9.6 in quarter 4. Builders arrive here only after
  // failing the general test above, which at such a prime target means a federal rate of 6.85 or
  // less or an easing central bank.
  if (builder && g.PrimeTarget > 7.6f + 0.5f * g.Quarter) return HighMortgageRates(g, v);
  if (g.PrimeTarget < 4.6f && g.FedRate < 5.0f) return LowRates(g, v, bond_run);
  return NeitherHighNorLow(g, v);
}

// Classes 5 and 6 fall between the two tests and hear only about trading profits, or nothing when
// the market has no long run.
std::string Brokers(GameState& g, const OutlookValues& v) {
  if (v.OutlookClass > 6) return BrokersStruggle(g);
  if (v.OutlookClass < 5) return BrokersProsper(g);
  return BrokersTrade(g);
}

}  // namespace tess
