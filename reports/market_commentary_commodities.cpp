// The daily market commentary on commodities: the analysts' forecast of oil
// and rates, crude oil, gold, silver, one cryptocurrency, and the summary of
// the conditions for growth. The grains are in market_commentary_grains.cpp.
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/market_commentary.h"
#include "reports/outlook_groups.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {

// The padding is trimmed before the sign is put on, so no gap opens between "$" and the digits.
std::string Dollars(const char* mask, double price) {
  return "$" + text::Trim(text::Using(mask, price));
}

// The paragraph being written reaches Form2Text only once AddParagraph has run, so both have to be
// searched.
bool TextSays(const GameState& g, const std::string& paragraph, std::string_view word) {
  return Has(g.Form2Text, word) || Has(paragraph, word);
}

namespace {

// The signal of the forecast: oil's target against its price, the policy
// rate against the prime rate, and the season.
int32_t ForecastSignal(GameState& g) {
  // Two signals share one number: the hundreds are for interest rates and the units for oil,
  // positive meaning up. Thus 101 is both rising, and 99 is rates up with oil down.
  int32_t v = 0;
  // A target within 10 % of the price either way leaves the oil signal at zero.
  if (g.OilTarget > 1.1 * g.OilPrice) v += 1;
  if (g.OilTarget < 0.9 * g.OilPrice) v -= 1;
  // The policy rate must be more than 7 % above the prime rate. With a prime rate of 5.0 that
  // means above 5.35, and the signal is held back while MonetaryState is 0.
  if (g.PrimeRate * 1.07 < g.FedRate && g.MonetaryState > 0) v += 100;
  if (g.PrimeRate * 0.93 > g.FedRate && g.MonetaryState < 2) v -= 100;
  if (g.Quarter == 3 && g.COCNT > 900) v += 1;
  if (g.Quarter == 2 && g.COCNT < 500) {
    // The season counts for +1, or for -1 when Chance takes two off again.
    v += 1;
    if (Chance(g, 2, 1)) v -= 2;
  }
  if (g.Quarter == 1 && g.COCNT < 550) v -= 1;
  // The signal's combinations are read through this table as the game has
  // always read them, though some look inverted.
  switch (v) {
    case -102: return 101;
    case 102: return -101;
    case -98: return 99;
    case 98: return -99;
    case 2: return -1;
    case -2: return 1;
    default: return v;
  }
}

// After the table in ForecastSignal, v is 0 or one of the eight cases here. Zero falls to the
// default, and its empty string tells Forecast to leave the prediction out. The phrases continue
// the words "Analysts predict".
std::string Prediction(const EconomyView& e, int32_t v) {
  switch (v) {
    case 101: return "both oil prices and interest rates will rise from present levels. ";
    case -101: return "both oil prices and interest rates will fall from present levels. ";
    case 100: return "a rise in interest rates in the near future. ";
    case -100: return "a drop in interest rates in the near future. ";
    case -99: return "a rise in oil prices, while interest rates are likely to decline. ";
    case 99: return "decreasing oil prices, but rising interest rates. ";
    case 1: return "that oil prices will rise, due to tightening supply conditions. ";
    case -1:
      return std::string("that oil prices will come under increasing downward pressure as ") +
             (e.g < 1.0f ? "consumption decreases in a weak economy. " : "production rises. ");
    default: return "";
  }
}

std::string Forecast(GameState& g, const EconomyView& e) {
  std::string s;
  // The warning takes the place of the prediction; it needs strong growth, a scenario state from
  // 103 to 106 and a stock index that has risen for more than six months.
  if (e.g > 4.2f && g.ScenarioState >= 103 && g.ScenarioState <= 106 && g.IndAdjust == 1 &&
      TrendRun(g, kStockIndexSeries) > 6) {
    s = "Some economists are warning of a \"bubble\" psychology in the stock market. ";
  } else {
    const std::string p = Prediction(e, ForecastSignal(g));
    if (!p.empty()) s = "Analysts predict " + p;
  }
  std::string level;
  // The limit for "elevated" varies between 1.25 and 1.40, and the one for "depressed" between
  // 0.55 and 0.70. A price of 1.45 is therefore always elevated, and one of 1.00 gets no sentence.
  // The second number is drawn only when the first test fails.
  if (g.OilPrice > 1.25 + 0.15 * g.rng.Rnd()) level = "elevated";
  else if (g.OilPrice < 0.55 + 0.15 * g.rng.Rnd()) level = g.OilPrice < 0.47f ? "extremely depressed" : "depressed";
  if (!level.empty()) s += "Crude oil, in the spot market, continues to trade at " + level + " levels. ";
  return s;
}

std::string CrudeOil(GameState& g) {
  // Compares over twelve months in steps of three, so a nonzero result means four quarters in the
  // same direction; that is where the count of 4 below comes from.
  const int32_t q = TrendDirection(g, kOilSeries, 12, 3);
  const int32_t run = TrendRun(g, kOilSeries);
  std::string word, unit;
  int32_t count = 0;
  if (q != 0) {
    word = q > 0 ? "risen" : (Chance(g, 2, 1) ? "dropped" : "been trending down");
    count = 4;
    unit = "quarters";
  }
  // More than five months in a row replaces the quarterly wording, and with it the comparison with
  // a year ago.
  if (std::abs(run) > 5) {
    word = run > 0 ? "gone up" : "fallen";
    count = run;
    unit = "months";
  }
  if (!word.empty()) {
    std::string s = "The spot price of crude oil has " + word + " in each of the last" + Words(g, count) + " " + unit;
    const int32_t y = PctChange(g, kOilSeries, 12);
    if (unit == "quarters" && y != 0)
      return s + ", " + (q > 0 ? "an in" : "a de") + "crease of" + Percent(g, y) + " from a year ago. ";
    return s + ". ";
  }
  // Without a trend, only the change since the start of the year is left. It is reported from
  // March to November, and when it exceeds 9 %.
  const int32_t m = DateMonth(g);
  if (m < 3 || m > 11) return "";
  // The month number doubles as the number of months to look back, so in June the change covers
  // six months.
  const int32_t c = PctChange(g, kOilSeries, m);
  if (std::abs(c) <= 9) return "";
  std::string s = "The price of crude is " + std::string(c > 0 ? "up" : "down") + Percent(g, c) +
                  " since the beginning of this year (" + std::to_string(g.Year) + "). ";
  // Forecast may have just called prices elevated, in which case a decline needs the contrast.
  if (Has(g.Form2Text, "elevated") && c < 0) Sub(s, "The", "However, the");
  return s;
}

// The reason and the city follow from quarter and year without a random draw, so they stay the
// same all quarter. In the first quarter of 2031 the sum 2032 leaves 1 by three, giving the mega
// banks, and 0 by four, which keeps London. The second quarter has its own reason and overrides
// the rotation.
std::string GoldFalling(const GameState& g) {
  const int32_t k3 = Rem(g.Quarter + g.Year, 3), k4 = Rem(g.Quarter + g.Year, 4);
  std::string cause = k3 == 1 ? "manipulation by several of the mega banks. " : "manipulation by the central banks. ";
  if (k3 == 2) cause = "coordinated short-selling of futures by hedge funds. ";
  if (g.Quarter == 2) cause = "increased forward hedging by producers. ";
  std::string s = "Gold dealers in London blame the steady decline in gold on " + cause;
  if (k4 > 1) Sub(s, "London", "New York");
  if (SecondHalf(g)) Sub(s, "dealers", "traders");
  return s;
}

// The reason depends on the quarter alone, while the city rotates with quarter plus year: the
// third quarter of 2031 gives 2034, which leaves 2 by four and moves the traders to Chicago.
std::string GoldRising(const GameState& g) {
  std::string cause = g.Quarter <= 2 ? "increased imports by China. " : "increased imports by India. ";
  if (g.Quarter == 3) cause = "forced closing of hedge positions by large gold mining companies. ";
  if (g.Quarter == 4) cause = "massive speculation by amateur commodity traders. ";
  std::string s = "Gold traders in Hong Kong attribute the sustained uptrend to " + cause;
  if (Rem(g.Quarter + g.Year, 4) > 1) Sub(s, "Hong Kong", "Chicago");
  return s;
}

std::string GoldYear(GameState& g, int32_t y, const std::string& paragraph) {
  std::string s = y > 0 ? "The gold price has soared" + Percent(g, y) + " over the course of the last year. "
                        : "The price of the yellow metal has tumbled by" + Percent(g, y) + " over the last twelve months. ";
  // "The yellow metal" makes sense only after gold has been named. The search is done in lower
  // case because the earlier sentence may begin with "Gold".
  if (!Has(text::LCase(paragraph), "gold")) Sub(s, "the yellow metal", "gold bullion");
  // An empty paragraph means this sentence opens it and has to introduce the subject.
  if (paragraph.empty()) Sub(s, "The", "Meanwhile, in metals trading, the");
  return s;
}

// Three years in one direction outrank a run of months, and a yearly change above 14 % is added to
// either or stands alone.
std::string Gold(GameState& g) {
  const int32_t d = TrendDirection(g, kGoldSeries, 36, 12);
  const int32_t r = TrendRun(g, kGoldSeries);
  const int32_t y = PctChange(g, kGoldSeries, 12);
  if (d == 0 && std::abs(r) <= 5 && std::abs(y) <= 14) return "";
  std::string s;
  if (d != 0) {
    s = "Meanwhile, gold is trading " + std::string(d > 0 ? "high" : "low") + "er this year, for the third year in a row. ";
  } else if (std::abs(r) > 5) {
    s = "In metals trading, the spot price of gold " + std::string(r > 0 ? "rose" : "fell") + " again, to " +
        Dollars("* ####", g.GoldPrice) + " per ounce, " +
        (Chance(g, 2, 1) ? "a trend that has continued" : "an ongoing trend") + " for the last" + Words(g, r) +
        " months. ";
    s += r > 0 ? GoldRising(g) : GoldFalling(g);
  }
  if (std::abs(y) > 14) s += GoldYear(g, y, s);
  const int32_t silver = PctChange(g, kSilverSeries, 12);
  // When silver has moved further over the year, and by more than 25 %, the finished gold text is
  // thrown away: gold up 18 % gives way to silver up 30 %. Silver then doesn't find this
  // paragraph's mention of gold and words its own opening accordingly.
  if (std::abs(silver) > std::abs(y) && std::abs(silver) > 25) return "";
  return s;
}

// Silver's recent move of at least 10 %: over its run, else over two
// months; 0 when it has not moved that much.
int32_t SilverMove(GameState& g) {
  const int32_t n = std::abs(TrendRun(g, kSilverSeries));
  int32_t c = n > 2 ? PctChange(g, kSilverSeries, n) : 0;
  // A run of four months with 12 % is returned as 12. A run with 6 % falls back to the change over
  // two months, which becomes 0 if it is under 10 %.
  if (std::abs(c) < 10) c = AtLeast(PctChange(g, kSilverSeries, 2), 10);
  return c;
}

std::string SilverRun(GameState& g, const EconomyView& e, int32_t r) {
  std::string s = "In the metals, the spot price of silver was " + std::string(r > 0 ? "up" : "down") + " again, " +
                  "an unbroken trend for the last" + Words(g, r) + " months, settling at " +
                  Dollars("* ##.00", g.SilverPrice) + " an ounce. ";
  // The metals have already been introduced, so the opening changes to avoid repeating them.
  if (Has(g.Form2Text, "gold") || Has(g.Form2Text, "metals trading"))
    Sub(s, "the metals", "other commodity action");
  if (Chance(g, 2, 1)) Sub(s, "unbroken", "ongoing");
  if (r < 0)
    return s + "Floor traders on the New York commodity exchange blame the recent declines in silver on " +
           (e.g < 1.0f ? "the weak economy. " : "large scale hedging by mining companies. ");
  return s + "Commodity analysts " +
         (PctChange(g, kSilverSeries, 4) > 20
              ? "are claiming that the price rise is due to sparse inventories and a massive short squeeze. "
              : "generally agree that the rising silver price is a symptom of growing distrust of the dollar and "
                "Euro. ");
}

std::string SilverRecent(GameState& g, int32_t c) {
  const int32_t six = PctChange(g, kSilverSeries, 6);
  // The larger move wins, even against the direction of c: with 12 % over the run and -20 % over
  // six months, silver "has tumbled" by 20 %.
  if (std::abs(six) > std::abs(c)) c = six;
  std::string word = "has moved up";
  if (c > 15) word = "has zoomed upward";
  if (c < 0) word = "is down";
  // GoldYear may have used "tumbled" a paragraph earlier, so another verb is taken then.
  if (c < -15) word = Has(g.Form2Text, "tumbled") ? "has cratered, sliding" : "has tumbled";
  return (Has(g.Form2Text, "gold") ? "Elsewhere, in other " : "Meanwhile, in ") +
         std::string("metals trading, the price of silver ") + word + Percent(g, c) + " in recent months. ";
}

// Called for changes beyond 24 % either way, so a value that isn't positive is a steep fall. A run
// against the year's direction is added as a qualification.
std::string SilverYear(GameState& g, int32_t y, int32_t r, const std::string& paragraph) {
  std::string s;
  if (y > 0) {
    s = "Silver prices have skyrocketed" + Percent(g, y) + " in the past year";
    if (paragraph.empty()) Sub(s, "Silver", "In the metals, silver");
    if (r < 0) s += ", but the price has been falling for the last" + Words(g, r) + " months";
    return s + ". ";
  }
  s = "The spot price of silver has plunged" + Percent(g, y) + ", year over year";
  if (paragraph.empty() && !TextSays(g, paragraph, "Meanwhile")) Sub(s, "The", "Meanwhile, the");
  if (r > 0) {
    s += ", although the price of the metal has";
    // Short recoveries are given with their percentage over exactly those r months; from six
    // months on, the wording stays general.
    s += r < 6 ? " turned up recently, rising" + Percent(g, PctChange(g, kSilverSeries, r)) + " in the last" +
                     Words(g, r)
               : std::string(" bounced back in recent");
    s += " months";
  }
  return s + ". ";
}

std::string Silver(GameState& g, const EconomyView& e) {
  const int32_t c = SilverMove(g);
  // Once gold has been mentioned, silver needs a recent move of its own to earn a paragraph.
  if (Has(g.Form2Text, "gold") && c == 0) return "";
  const int32_t d = TrendDirection(g, kSilverSeries, 36, 12);
  const int32_t r = TrendRun(g, kSilverSeries);
  const int32_t y = PctChange(g, kSilverSeries, 12);
  if (d == 0 && std::abs(r) <= 5 && std::abs(y) <= 24 && std::abs(c) <= 9) return "";
  std::string s;
  if (d != 0) {
    s = "Meanwhile, silver prices continued " + std::string(d > 0 ? "their ascent" : "to slide") +
        ", for the third year in succession. ";
    // The same yearly comparison over 48 months shows whether the streak reaches back one year
    // more.
    if (TrendDirection(g, kSilverSeries, 48, 12) != 0) Sub(s, "third", "fourth");
  } else if (std::abs(r) > 5) {
    s = SilverRun(g, e, r);
  } else if (c != 0) {
    s = SilverRecent(g, c);
  }
  // The yearly sentence is left out when a recent move exists. If the yearly change alone let the
  // code get this far, s is still empty and SilverYear writes the opening.
  if (std::abs(y) > 24 && c == 0) s += SilverYear(g, y, r, s);
  return s;
}

std::string Crypto(GameState& g) {
  // One coin is picked before its figures are examined, so a quiet pick yields no paragraph even
  // if the other coin has moved.
  const bool ether = Chance(g, 2, 1);
  const int32_t coin = ether ? kEthereumSeries : kBitcoinSeries;
  const int32_t r = TrendRun(g, coin);
  const int32_t y = PctChange(g, coin, 12);
  if (std::abs(r) <= 4 && std::abs(y) <= 40) return "";
  // A zero in slot 59 suppresses the paragraph, however large the computed changes are.
  if (g.SP_LAST(59, coin) == 0) return "";
  std::string s = "In cryptocurrency trading, the price of " + std::string(ether ? "Ethereum" : "Bitcoin") + " has ";
  // A run of more than four months is reported alone; the yearly change is used when there is no
  // such run.
  if (std::abs(r) > 4) {
    const char* verb = r > 0 ? "risen " : (Chance(g, 2, 1) ? "fallen " : "declined ");
    return s + verb + "for" + Words(g, r) + " consecutive months. ";
  }
  s += (y > 0 ? "soared " : "plunged ") + std::string("by") + Percent(g, y) + " in the last year. ";
  Sub(s, "In", "In wild");
  return s;
}

}  // namespace

// Each paragraph must be added before the next is composed: CrudeOil looks in Form2Text for
// "elevated" from the forecast, and Silver looks for gold and for "tumbled". Building all the
// strings first would break these links.
void CommodityParagraphs(GameState& g, const EconomyView& e) {
  AddParagraph(g, Forecast(g, e));
  AddParagraph(g, CrudeOil(g));
  AddParagraph(g, Gold(g));
  AddParagraph(g, Silver(g, e));
  // Kept in a variable because Corn must know whether a wheat paragraph came before it.
  const std::string wheat = Wheat(g);
  AddParagraph(g, wheat);
  AddParagraph(g, Corn(g, !wheat.empty()));
  AddParagraph(g, Crypto(g));
  AddParagraph(g, ConditionsSummary(g, e));
}

}  // namespace tess
