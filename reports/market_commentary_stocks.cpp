// The daily market commentary on interest rates and on the stock market:
// the long bond's run, the prime rate against a year ago, and the Global
// Stock Index's run, year, month and long trend.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "market/model_utils.h"
#include "reports/history_stats.h"
#include "reports/market_commentary.h"
#include "reports/outlook_groups.h"
#include "reports/phrases.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

std::string Rate(double rate) {
  return text::Trim(text::Using("#################.00", rate)) + "%";
}

std::string SubprimeRate(GameState& g) {
  return text::Using("* ###.00", RateByClass(g, 3)) + "%";
}

// LongBondRun and PrimeYear share this test, so both may want to blame high rates in the same
// paragraph; PrimeYear looks for the other's words before it does so.
bool RatesCrushGrowth(const GameState& g, const EconomyView& e) {
  return g.PrimeTarget > 10.2f && e.g < 1.9f;
}

std::string LongBondRun(GameState& g, const EconomyView& e, int32_t b) {
  std::string s = "Interest rates, as measured by the yield on the Long Government Bond, have " +
                  std::string(b > 0 ? "risen" : "fallen") + " for" + Words(g, b) + " straight months now. ";
  if (RatesCrushGrowth(g, e) && g.OilCrisisLevel == 0) {
    std::string m = "The economy's current malaise is largely due to extremely high interest rates. ";
    // Either "malaise" or "anemic" is left in the text, and PrimeYear searches for both, so a
    // change of wording here has to be matched there.
    if (e.g > 0) Sub(m, "malaise", "anemic growth rate");
    s += m + "Subprime mortgage securities are currently yielding " + SubprimeRate(g) + ", as " +
         "fears of high mortgage default rates grow. ";
  }
  return s;
}

// The prime rate against its level of a year ago, when it moved by more
// than two points; then the drag of very high rates.
std::string PrimeYear(GameState& g, const EconomyView& e, const std::string& so_far, double p) {
  const int32_t d = TrendDirection(g, kFirstSeries, 12, 12);
  const double now = g.PrimeRate;
  std::string word;
  // The direction and the distance must agree: a rise from 5.0 to 7.5 is told, one from 5.0 to 6.5
  // is not.
  if (d > 0 && now - p > 2) word = "risen";
  if (d < 0 && p - now > 2) word = "fallen";
  std::string s;
  if (!word.empty()) {
    s = "The bank prime interest rate has " + word + " significantly, from " + Rate(p) + " a year ago, " + "to " +
        Rate(now) + " at present. ";
    // The adverb is sharpened by swapping its stem, the second step working on the result of the
    // first. A move of 5 points goes from "significantly" through "sharply" to "dramatically",
    // while 3 points stop at "sharply".
    if (std::abs(now - p) > 2.4) Sub(s, "significant", "sharp");
    if (std::abs(now - p) > 4.8) Sub(s, "sharp", "dramatical");
  }
  // so_far holds the commentary written earlier together with this paragraph's bond sentence,
  // which keeps the complaint about rates from being made twice.
  if (RatesCrushGrowth(g, e) && !Has(so_far, "malaise") && !Has(so_far, "anemic")) {
    s += "Interest rates are currently at an extremely high level";
    if (e.g < 2.0f) s += e.g < -2.5f ? ", which is having a devastating effect on the economy"
                                     : ", which is a severe drag on the economy";
    s += ". Subprime mortgage rates are currently at " + SubprimeRate(g) + ". ";
  }
  return s;
}

// What the stock paragraph reads of the index's history.
struct IndexView {
  int32_t s = 0;  // its run
  int32_t a = 0;  // its 12-month change
  int32_t k = 0;  // years of the bull market, 3..5; 0 for none
  // Directions over 36 and 48 months: above zero for climbing, below for falling, zero for
  // neither. The second one separates a four-year bear market from a three-year one.
  int32_t d36 = 0, d48 = 0;
};

IndexView ReadIndex(GameState& g) {
  IndexView v;
  v.s = TrendRun(g, kStockIndexSeries);
  v.a = PctChange(g, kStockIndexSeries, 12);
  v.d36 = TrendDirection(g, kStockIndexSeries, 36, 12);
  v.d48 = TrendDirection(g, kStockIndexSeries, 48, 12);
  const int32_t c48 = PctChange(g, kStockIndexSeries, 48);
  if (v.d36 == 1 && PctChange(g, kStockIndexSeries, 36) > 25) v.k = 3;
  // The longer spans are tested later and overwrite the shorter. A 48-month gain of 40 gives 4
  // years; a 59-month gain of 50 on top makes it 5, but one of 38 leaves it at 4 because it adds
  // nothing to the 48 months.
  if (v.d48 == 1 && c48 > 35) {
    v.k = 4;
    const int32_t c59 = PctChange(g, kStockIndexSeries, 59);
    if (c59 > c48 && c59 > 45) v.k = 5;
  }
  return v;
}

// Returns the tail of the sentence with its full stop and any remark after it, and hands the verb
// phrase back through lead. IndexRun puts the index's own figures between the two.
std::string RisingClause(GameState& g, const EconomyView& e, const IndexView& v, std::string& lead) {
  lead = "continues its steady march upward";
  if (v.k > 2) lead = "continues its" + Words(g, v.k) + "-year bull run";
  std::string c;
  if (e.T3 < 0) {
    lead = "has remained strong";
    c = e.g < 1.0f ? ", even in the face of a weakening economy" : ", even in the face of a slowing economy";
    // The harsher limit is tested first; the other way round, a value of -9 would already be
    // caught by the -3 test and be called a recession.
    if (e.g < -8.0f) c = ", in spite of a severely depressed economy";
    else if (e.g < -3.0f) c = ", although the economy is in recession";
    if (g.PrimeTarget < 3.6f && g.MonetaryState < 2)
      c += FedName(g, ", thanks to the Fed's quantitative easing and low interest rate policy");
  } else if (e.T3 > 0 && e.g > 3.5f && v.a > 20) {
    lead = "keeps heading upward";
    c = ", spurred by strong economic growth";
    if (g.PrimeTarget < 4.25f) c += " and low interest rates";
  }
  // This clause is used only while c is still empty, so it never follows another explanation in
  // the same sentence.
  if (c.empty() && e.g < 0 && g.PrimeTarget < 3.8f && g.MonetaryState == 0)
    c = ", even in a bad economy, thanks to strong " + g.CentralBank + " intervention";
  c += ". ";
  // The warning needs a MarketLevel above 1.2 that EconFactor does not exceed by 0.05 or more:
  // 1.25 against 1.28 qualifies, 1.25 against 1.35 does not. The sentence has been closed just
  // above, so the warning stands on its own.
  if (g.ScenarioState < 100 && g.MarketLevel > 1.2f && g.EconFactor - g.MarketLevel < 0.05) {
    c += "Some analysts warn, however, that ";
    c += v.a > 25 ? "the market's rapid ascent is a sign of 'irrational exuberance' and that there is trouble ahead "
                    "for stocks. "
                  : "stocks appear to be fully priced, and may be nearing a top. ";
  }
  return c;
}

std::string FallingClause(GameState& g, const EconomyView& e, std::string& lead) {
  lead = g.Quarter == 1 ? "continues to tumble" : g.Quarter == 3 ? "continues to fall" : "continues to weaken";
  std::string c;
  if (e.T3 > 0)
    c = e.g > 0 ? ", despite an improvement in the economic growth rate. "
                : ", despite some improvement in the global economy. ";
  if (g.MarketLevel < 0.83f && g.EconFactor - g.MarketLevel > 0.07 && g.PrimeTarget > g.FedRate) {
    // After a clause that has ended its sentence, the remark starts its own.
    c += c.empty() ? ". However" : "However";
    c += ", some astute investors think stocks are a bargain at current levels, and may soon bottom. ";
  }
  // IndexRun adds no punctuation after the clause, so a fall without any remark has to bring its
  // own full stop.
  if (c.empty()) c = ". ";
  return c;
}

std::string IndexRun(GameState& g, const EconomyView& e, const IndexView& v) {
  static const char* const kUp[] = {"climbing", "rising", "up", "surging", "climbing"};
  static const char* const kDown[] = {"sinking", "down", "declining", "sliding downward", "sinking"};
  // The tables hold the wording for quarters 1 to 4 at those positions; any other quarter falls
  // back to entry 0, which keeps the index within bounds.
  const int32_t q = g.Quarter >= 1 && g.Quarter <= 4 ? g.Quarter : 0;
  std::string lead;
  // lead is filled by this call, so it must come before the sentence that uses lead is put
  // together.
  const std::string clause = v.s > 0 ? RisingClause(g, e, v, lead) : FallingClause(g, e, lead);
  std::string s = "The stock market " + lead + ", as the Global Stock Index has been " +
                  (v.s > 0 ? kUp[q] : kDown[q]) + " every month for the past" + Words(g, v.s) + " months" + clause;
  // Once this sentence is in the paragraph, LongTrend finds "bear " in it and does not tell the
  // bear market again.
  if (v.d36 < 0 && PctChange(g, kStockIndexSeries, 36) < -20 && v.s < 0)
    s += v.d48 < 0 ? "Stocks have now been in a bear market for four years. "
                   : "Stocks have now been in a bear market for three years. ";
  return s;
}

// The first fitting reason for a rising year that is still rising.
std::string RisingYearReason(GameState& g, const EconomyView& e, int32_t a, const std::string& so_far) {
  const float pt = g.PrimeTarget;
  if (g.OilCrisis == 1)
    return ", driven in large part by increased inflationary expectations, due to the 'Peak Oil' situation and "
           "its effect on energy prices. ";
  // The order of the tests decides where ranges overlap. At e.g = -5 and a = 20, a PrimeTarget of
  // 3 with a low MonetaryState ends here, while a PrimeTarget of 5 goes on to the share purchase
  // story.
  if (e.g < -3.0f && pt < 3.7f && g.MonetaryState < 2) {
    std::string r = FedName(g, ", in the face of an awful economy, due to the Fed's quantitative easing and low "
                               "interest rate policy");
    if (g.MarketLevel > 1.15f && g.MarketLevel + 0.03 > g.EconFactor)
      r += ". Even so, many analysts think stocks are fully priced at current levels, and are headed for a fall. ";
    return r;
  }
  if (e.g > -10.0f && e.g < -2.0f && pt < 8.0f && a > 15)
    return FedName(g, ", which some market experts say is only due to massive share purchases by "
                      "the Fed's 'Plunge Protection Team,' seeking to prevent a complete economic melt-down. ");
  if (e.g <= -10.0f && a > 10)
    return std::string(", despite the dismal economic conditions") +
           (g.SubprimeStage > 0 ? " brought on by the subprime mortgage crisis" : "") + ". ";
  if (e.g > 4.7f && a > 10)
    return SecondHalf(g) ? ", reflecting rapid economic growth and prosperity. " : ", propelled by a strong global economy. ";
  if (e.g > -2.5f && e.g < 1.8f) {
    std::string r = ", despite the anemic recent performance of the economy. ";
    // The word is changed when the commentary so far already says "anemic", as the interest rate
    // paragraph may.
    if (SecondHalf(g) || Has(so_far, "anemic")) Sub(r, "anemic", "lackluster");
    return r;
  }
  return "";
}

// v is changed here: a missing run is replaced by a two-month one, and the caller passes the same
// v on to LongTrend.
std::string IndexYear(GameState& g, const EconomyView& e, IndexView& v, const std::string& so_far) {
  const int32_t a = v.a;
  std::string verb = Chance(g, 3, 2) ? "gained" : "risen";
  // Each stronger verb overwrites the weaker, so a = 25 passes through "surged" to "soared, up".
  // The caller comes here only when a is beyond 7 either way, so zero needs no verb.
  if (a > 15) verb = "surged";
  if (a > 22) verb = "soared, up";
  if (a < 0) verb = "declined";
  if (a < -15) verb = "plunged";
  std::string s = "The stock market has " + verb + Percent(g, a) + " in the last year";
  if (a > 0 && v.s > 0) s += RisingYearReason(g, e, a, so_far + s);
  if (a < -10 && v.s < 0 && g.MarketLevel < 0.85f && g.MarketLevel < g.EconFactor)
    s += ", but many stock pickers say that the market at these levels is cheap, and undervalued. ";
  // With no run, the last two months stand in: a direction of -1 gives -2, told as "each of the
  // last two months". It has to follow the two tests above, which are meant for the run found by
  // TrendRun. LongTrend's limits of 5 are not touched by a value of 2.
  if (v.s == 0) v.s = 2 * TrendDirection(g, kStockIndexSeries, 2, 1);
  if (a > 0 && v.s < 0) s += ", but profit taking has sent stocks lower in each of the last" + Words(g, v.s) + " months";
  if (a < 0 && v.s > 0) {
    s += ", but has rallied recently, for" + Words(g, v.s) + " months";
    if (v.s > 2) s += " in a row";
    else s += g.Quarter % 2 == 0 ? ", as bargain hunters have stepped in" : ", as bottom fishing has begun";
  }
  // Some of the tails above end their sentence and others do not; this closes only those still
  // open.
  if (!s.ends_with(". ")) s += ". ";
  return s;
}

// The index without a run or a year worth telling: flat, or a month's move.
std::string IndexMonth(GameState& g, const IndexView& v) {
  const int32_t m = PctChange(g, kStockIndexSeries, 1);
  if (std::abs(v.a) < 4 && v.s == 0 && std::abs(m) < 4 && std::abs(PctChange(g, kStockIndexSeries, 6)) < 5 &&
      g.Year > g.StartYear)
    return "The Global 1500 Stock Index has been relatively flat for the last year, with no clear trend. ";
  if (std::abs(m) <= 4) return "";
  std::string word = m < -4 ? "are off" : "are up";
  // A fall of 5 or 6 percent is called a correction; from 7 percent on the wording stays "are
  // off".
  if (m > -7 && m < -4) word = "have corrected by";
  return "Stocks " + word + Percent(g, m) + " in the last month. ";
}

std::string LongTrend(const IndexView& v, const std::string& paragraph) {
  std::string s;
  int32_t k = v.k;
  // A bull market is still told through a falling run of up to five months, and a bear market
  // through a rising run of the same length.
  if (v.s >= -5 && k > 2) {
    s = "In the current bull market, stocks have been climbing for the last three years. ";
    if (Has(paragraph, "climb")) Sub(s, "climbing", "on the rise");
  } else if (v.s <= 5 && v.d36 < 0) {
    s = "In the current bear market, stocks have been falling for the last three years. ";
    k = v.d48 < 0 ? 4 : 3;
  }
  // The paragraph is checked rather than the new sentence, which may itself contain "bear ".
  if (Has(paragraph, "bull run") || Has(paragraph, "bear ")) return "";
  if (k == 4) Sub(s, "three", "four");
  if (k == 5) Sub(s, "three", "five");
  return s;
}

}  // namespace

void RatesParagraph(GameState& g, const EconomyView& e) {
  const int32_t b = TrendRun(g, kLongBondSeries);
  std::string s;
  if (b != 0) s = LongBondRun(g, e, b);
  const double p = MonthsAgo(g, kFirstSeries, 12);
  // A bond run of six months or more stands alone. Otherwise the prime rate is compared with a
  // year ago, provided the value from then is above zero.
  if (std::abs(b) < 6 && p > 0) s += PrimeYear(g, e, g.Form2Text + s, p);
  AddParagraph(g, s);
}

void StockParagraph(GameState& g, const EconomyView& e) {
  IndexView v = ReadIndex(g);
  std::string s, sell_off;
  // A run of six months or more is told in preference to the year, and a year's move beyond 7
  // percent in preference to the month.
  if (std::abs(v.s) > 5) {
    s = IndexRun(g, e, v);
  } else if (std::abs(v.a) > 7) {
    s = IndexYear(g, e, v, g.Form2Text);
  } else {
    s = IndexMonth(g, v);  // the flat year needs no run, so it never meets a sell-off
    // Only runs of three to five falling months get here as a sell-off. The sentence is kept apart
    // so that it follows the long trend, which its "However" answers.
    if (s.empty() && v.s > -6 && v.s < -2)
      sell_off = "However, the Global 1500 Stock Index has sold off for the last" + Words(g, v.s) + " months. ";
  }
  s += LongTrend(v, s) + sell_off;
  const int32_t five = PctChange(g, kStockIndexSeries, 59);
  // A change of exactly zero over the 59 months is left untold; 1 to 5 percent either way counts
  // as having gone nowhere.
  if (five != 0 && std::abs(five) < 6)
    s += "Despite its ups and downs, the stock market has essentially gone nowhere in the last five years. ";
  AddParagraph(g, s);
}

}  // namespace tess
