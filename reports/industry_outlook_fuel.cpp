// The outlook's second paragraph for the industries that burn fuel:
// railroads, airlines, shipping, trucking, air freight, transport equipment,
// hotels, farming and the car makers, told by the price of crude oil.
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"

namespace tess {
namespace {

// The oil figures the fuel users' sentences quote: a run of at least five
// months and a year's change of at least 7 %, else 0.
struct OilMoves {
  // Both figures are signed: a negative run or change means falling oil, and 0 means nothing worth
  // quoting.
  int32_t run = 0;
  int32_t year = 0;
};

OilMoves ReadOil(GameState& g) {
  // AtLeast tests the absolute value but returns the signed one, so a run of -6 stays -6, a run of
  // 4 becomes 0, and a yearly change of 6 becomes 0.
  return {AtLeast(TrendRun(g, kOilSeries), 5), AtLeast(PctChange(g, kOilSeries, 12), 7)};
}

const char* const kBalticDry =
    "The depressed world economy is pushing ocean charter rates, as measured by the Baltic Dry Index, to near "
    "record lows. ";

// Cheap oil while the industry is doing well enough (class below 7).
std::string CheapOilHelps(GameState& g, const OutlookValues& v, const OilMoves& oil) {
  const int16_t n = v.IndNo;
  if (CarMaker(n)) {
    std::string s = "Low gasoline prices are lifting sales of light trucks and S.U.V.s. ";
    if (n == 67) Sub(s, "gasoline", "petrol");
    return s;
  }
  if (n == 53) return "Cheap energy is stimulating sales of transportation equipment. ";
  std::string s = "The industry's bottom line is being helped by low fuel prices. ";
  // Only the stem is swapped, so "helped" turns into "aided".
  if (Chance(g, 3, 2)) Sub(s, "help", "aid");
  // OilCase sends a price above 0.83 here only when Quarter times the random draw exceeds 2.6, so
  // "falling" is rare. It also needs a fall of at least five months.
  if (g.OilPrice > 0.83f && oil.run < 0) Sub(s, "low", "falling");
  if (n == 23 && g.GDPRate < 0.2f && v.OutlookClass < 5)
    s += "Shipping profits have held up, despite the bad world economy. ";
  return s;
}

// Cheap oil for an industry in trouble (class 7 or more).
std::string CheapOilLater(GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  if (CarMaker(n)) return "Cheap energy should eventually strengthen the demand for cars. ";
  std::string s = "Low energy prices should help the industry recover, in the longer term. ";
  if (n == 25 && g.GDPRate < 0)
    s += "Low fuel prices are not enough to save the truckers from the effects of the bad economy. ";
  if (n == 23 && g.GDPRate < 0.4f) s += kBalticDry;
  return s;
}

std::string CheapOil(GameState& g, const OutlookValues& v, const OilMoves& oil) {
  // Class 7 is the dividing line: below it cheap oil is a present help, from it on only a hope for
  // the longer term.
  std::string s = v.OutlookClass < 7 ? CheapOilHelps(g, v, oil) : CheapOilLater(g, v);
  // Replaces whatever the helper above returned, but stays ahead of the crude oil sentence so that
  // hotels get that too.
  if (v.IndNo == 59) s = "Low energy prices are seen as boosting travel, and thus hotel occupancy rates. ";
  // A run of falling months is preferred to the yearly change, and only one of them is told. No
  // space is written before Words, Percent or Plain, so the sentence counts on them to supply it.
  if (oil.run < 0)
    s += "Crude oil prices have dropped for" + Words(g, oil.run) + " months in a row. ";
  else if (oil.year < 0)
    s += "Crude oil prices have dropped" + Percent(g, oil.year) + " from " + g.MonthName(v.month) + "," +
         Plain(g.Year - 1) + ". ";
  return s;
}

// What lower costs mean for the industries that sell to travellers and
// drivers.
std::string Gains(const OutlookValues& v) {
  const int16_t n = v.IndNo;
  // Returns before the industry is looked at, so a very profitable industry gets this phrase
  // whichever one it is.
  if (v.OutlookClass < 3) return "even greater profitability";
  std::string object = "sales";
  if (n == 3 || n == 67) object = "auto sales";
  if (n == 68) object = "revenues";
  // Later assignments win: a car maker numbered 3 gets "increased auto sales" in class 3 but
  // "increased profits" in class 5. The hotel line comes last, so it holds for every class from 3
  // up.
  if (v.OutlookClass >= 4 && v.OutlookClass <= 6) object = "profits";
  if (n == 59) object = "tourist business and higher occupancy rates";
  return "increased " + object;
}

std::string FallingOil(const OutlookValues& v, const std::string& first) {
  const int16_t n = v.IndNo;
  std::string s = "Lower fuel prices should lead to reduced costs for the " + v.IndDisplayName +
                  " industry in the near future, if the current trend of falling crude oil prices continues. ";
  if (n == 16 || n == 52) Sub(s, "fuel", "jet fuel");
  if (In(n, {3, 53, 59, 67, 68})) Sub(s, "reduced costs", Gains(v));
  // Industry 15 is not in the list above, so "costs" is still there to extend into "reduced costs
  // for farmers and improved profits".
  if (n == 15) Sub(s, "costs", "costs for farmers and improved profits");
  // Links back to the first paragraph: if that has already blamed the slow economy, the good news
  // for an industry in trouble starts with "However".
  if (v.OutlookClass > 6 && Has(first, "slow economy")) Sub(s, "Lower", "However, lower");
  return s;
}

std::string RisingOil(const OutlookValues& v, const OilMoves& oil) {
  const int16_t n = v.IndNo;
  // The split word lets one sentence open with "Rising" or "Rapidly rising". OilCase asks for any
  // rising run, but oil.run is above 0 only from five months, so a shorter run gives the plain
  // form.
  std::string s = std::string(oil.run > 0 ? "Rapidly r" : "R") + "ising oil prices are increasing fuel costs for the " +
                  v.IndDisplayName + " industry, as crude prices continue their strong upward trend. ";
  if (oil.run > 0) Sub(s, "strong", "steady");
  if (n == 16 || n == 52) Sub(s, "fuel", "jet fuel");
  // Searches for the untouched "increasing fuel costs for". That holds because the jet fuel
  // industries, 16 and 52, are not in this list.
  if (In(n, {3, 53, 59, 67, 68}))
    Sub(s, "increasing fuel costs for",
        v.OutlookClass > 6 ? "depressing profit levels of" : "likely to depress sales and cut into profits of");
  return s;
}

// Gives the opening words for the sentences about dear oil. Hotels also fall to the default, which
// does no harm because DearOil replaces their text afterwards.
std::string PaysForFuel(int16_t n) {
  switch (n) {
    case 15:
      return "Farm";
    case 16:
      return "Most carriers'";
    case 52:
      return "Air freight lines'";
    case 23:
      return "Shippers'";
    case 25:
      return "Most truckers'";
    case 53:
      return "Transportation equipment makers'";
    default:
      return "Railroads'";
  }
}

// The car makers' sentence on dear fuel for an industry in trouble.
std::string DearPetrol(const GameState& g, int16_t n) {
  // As with "ising" in RisingOil, the split word gives "High" or, above 1.8, "Sky-high".
  std::string s = std::string(g.OilPrice > 1.8f ? "Sky-h" : "H") + "igh petrol prices ";
  if (n == 3) {
    s += "are depressing sales of S.U.V.s and other gas-guzzlers in the U.S. ";
    // Runs after the country text is added and reorders the opening into "High prices at the
    // gasoline pump are depressing sales".
    Sub(s, "petrol prices", "prices at the gasoline pump");
  } else if (n == 67) {
    s += "have caused a fall-off of car and truck sales throughout Europe. ";
  } else {
    s += "are leaving showrooms empty in much of Asia. ";
  }
  // The shortage text needs both the crisis flag and a price above 1.9; beyond 2.5 it turns from
  // car sales in general to electric vehicles.
  if (g.OilCrisis == 1 && g.OilPrice > 1.9f)
    s += std::string("Due to the ongoing 'peak oil' shortages") +
         (g.OilPrice > 2.5f ? ", sales of electric vehicles remain low, as too few of them can be built. "
                            : ", no recovery of car sales is expected in the near future. ");
  return s;
}

std::string DearOilHurts(GameState& g, const OutlookValues& v, const std::string& first) {
  const int16_t n = v.IndNo;
  if (CarMaker(n)) return DearPetrol(g, n);
  std::string s = PaysForFuel(n) + " profits are being crimped by high petroleum prices";
  if (n == 16 || n == 52) Sub(s, "petroleum", "jet fuel");
  if (n == 16) s += ", driving up ticket prices and reducing passenger loads";
  if (n == 11 || n == 53) Sub(s, "petroleum", "fuel");
  if (n == 11 && Has(first, "constrained")) Sub(s, "are being", "are also being");
  if (n == 25) Sub(s, "petroleum", "diesel");
  // Above class 8 the stem swap makes "crimped" into "crushed", while classes 7 and 8 get the
  // milder "negatively impacted".
  if (v.OutlookClass > 8)
    Sub(s, "crimp", "crush");
  else
    Sub(s, "crimped", "negatively impacted");
  // Can match only after the swap to "crushed" above, so it varies the wording for classes above 8
  // alone. A VarKey remainder of 1 keeps "crushed".
  if (v.VarKey % 4 != 1) Sub(s, "crushed", "impacted severely");
  // The weak economy is blamed only when growth is 1.5 or less and the first paragraph has not
  // already spoken of weakness. Either ending closes the sentence.
  s += g.GDPRate > 1.5f || Has(first, "weakness") ? ". " : ", as well as by the weak economy. ";
  if (n == 23 && g.GDPRate < 0)
    s += "Ocean traffic is depressed, and charter rates, as measured by the Baltic Dry Index, have sunk. ";
  return s;
}

std::string DearOilShrugged(GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  if (CarMaker(n)) {
    std::string s = "Asian auto sales are holding up well, despite high fuel costs. ";
    // Leaves the "an" of "Asian" in place, so the result is "North American".
    if (n == 3) Sub(s, "Asi", "North Americ");
    if (n == 67) Sub(s, "Asian", "European");
    return s;
  }
  std::string s = PaysForFuel(n) + " profits are remaining strong despite high fuel costs. ";
  // A rating below 15 replaces "remaining strong", which would be too cheerful; the "have stayed"
  // variation is tried only when that phrase survives.
  if (v.CurRating < 15.0f)
    Sub(s, "remaining strong", "currently lackluster, but improving,");
  else if (Chance(g, 2, 1))
    Sub(s, "are remaining", "have stayed");
  if (n == 11 && g.IndGrowth(n) > 4)
    s += "The railroads are carrying more and more shale oil, for lack of enough pipelines. ";
  if (n == 53) s += "High energy prices are pushing transport companies to buy more fuel-efficient equipment. ";
  return s;
}

std::string DearOilDrags(GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  if (CarMaker(n)) {
    std::string s = "High fuel prices are somewhat of a drag on car sales. ";
    if (n == 3 && Chance(g, 2, 1)) Sub(s, "somewhat of a drag on", "causing a slowdown of");
    return s;
  }
  std::string s = PaysForFuel(n) + " profits are being negatively affected somewhat by high energy costs. ";
  // Swaps the stem, so "negatively" becomes "adversely".
  if (Chance(g, 2, 1)) Sub(s, "negative", "adverse");
  return s;
}

std::string DearOil(GameState& g, const OutlookValues& v, const OilMoves& oil, const std::string& first) {
  // Classes above 6 are hurt, those below 5 shrug dear oil off, and 5 and 6 feel a drag.
  std::string s = v.OutlookClass > 6   ? DearOilHurts(g, v, first)
                  : v.OutlookClass < 5 ? DearOilShrugged(g, v)
                                       : DearOilDrags(g, v);
  if (v.IndNo == 59)
    s = "Travel is being hurt by high energy costs and airfares, lowering hotel and casino occupancy rates. ";
  std::string rise;
  if (oil.run > 0)
    rise = "Crude oil prices have risen every month for" + Words(g, oil.run) + " months. ";
  else if (oil.year > 0)
    rise = "Crude oil prices have risen" + Percent(g, oil.year) + " since " + g.MonthName(v.month) + " of last year. ";
  // Applies to either sentence above, since both contain "risen": a long run with a yearly rise of
  // more than 12 % reads "have shot up every month for".
  if (oil.year > 12) Sub(rise, "risen", SecondHalf(g) ? "shot up" : "climbed");
  return s + rise;
}

std::string WeakCarMarkets(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  // Speaks only for industries 67 and 68, in class 5 or worse and with growth below 2.2; otherwise
  // the result is empty.
  if (!((n == 67 || n == 68) && v.OutlookClass > 4 && g.GDPRate < 2.2f)) return "";
  std::string s = std::string("Depressed auto sales in ") + (n == 67 ? "Europe" : "east Asia") +
                  " for the industry are reflecting the currently weak European economies. ";
  if (n == 68) Sub(s, "European", "Asian");
  return s;
}

std::string OilCase(GameState& g, const OutlookValues& v, const std::string& first) {
  const OilMoves oil = ReadOil(g);
  const float price = g.OilPrice;
  // The bar for cheap oil rises with the quarter and a random draw: in quarter 4 a draw of 0.5
  // gives 0.7 + 0.05 * 4 * 0.5 = 0.8. The cases are tried in order, so a price under this bar
  // never reaches the falling-oil text.
  if (price < 0.7f + 0.05f * g.Quarter * g.rng.Rnd()) return CheapOil(g, v, oil);
  // Uses the raw run rather than oil.run, so a fall of fewer than five months is enough. The
  // rising case below does the same.
  if (price < 0.9f && TrendRun(g, kOilSeries) < 0) return FallingOil(v, first);
  if (price > 1.03f && price < 1.1f && TrendRun(g, kOilSeries) > 0) return RisingOil(v, oil);
  // Draws again, independently of the cheap bar. A price of 1.15 against a bar of 1.2 is not yet
  // dear and falls through to the car market text, as do middling prices with no matching trend.
  if (price >= 1.1f + 0.05f * g.Quarter * g.rng.Rnd()) return DearOil(g, v, oil, first);
  return WeakCarMarkets(g, v);
}

}  // namespace

std::string FuelUsers(GameState& g, const OutlookValues& v, const std::string& first) {
  std::string text = OilCase(g, v, first);
  // Comes after the oil text because FarmGrain receives that text by reference; it may still be
  // empty at this point.
  if (v.IndNo == 15) FarmGrain(g, v, text);
  return text;
}

}  // namespace tess
