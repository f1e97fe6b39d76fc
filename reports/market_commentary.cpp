// The daily market commentary: its head (the first year's guide or the
// dated headline, the monetary policy, the crypto prices, the selected
// industry's outlook) and the paragraph on the economy.
#include "reports/market_commentary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/industry_outlook.h"
#include "reports/notes_text.h"
#include "reports/outlook_groups.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

// Slots 1 to 60 of SP_LAST form a ring of monthly values, and slot 0 holds the number of the
// current one. With the current month in slot 5 and back = 12, the slot comes to -7 and wraps to
// 53. One wrap is applied, so a reach that is still out of range returns 0. A caller can't tell
// that 0 from a stored value of zero.
double MonthsAgo(const GameState& g, int32_t n, int32_t back) {
  int32_t slot = static_cast<int32_t>(std::lround(static_cast<double>(g.SP_LAST(0, n)))) - back;
  if (slot < 1) slot += 60;
  if (slot < 1 || slot > 60) return 0;
  return static_cast<double>(g.SP_LAST(slot, n));
}

// Taken once per commentary and then shared, so that the paragraphs judge growth by the same
// figures.
EconomyView ReadEconomy(GameState& g) {
  EconomyView e;
  e.g = g.GDPRate;
  e.gt = g.GDPTarget;
  e.dir2 = TrendDirection(g, kGdpSeries, 2, 1);
  e.T3 = TrendDirection(g, kGdpSeries, 3, 3);
  e.T6 = TrendDirection(g, kGdpSeries, 6, 6);
  e.Gp = MonthsAgo(g, kGdpSeries, 12);
  // The reading of twelve months ago has precedence. At -2 it sets Rc to -12 and stays in Gp, and
  // the reading of six months ago is not looked at. Otherwise Gp is overwritten with the six-month
  // reading, whether or not that one counts as a recession. A missing month reads as 0 and so
  // passes as no recession.
  if (e.Gp < -1) {
    e.Rc = -12;
  } else {
    e.Gp = MonthsAgo(g, kGdpSeries, 6);
    if (e.Gp < -1) e.Rc = -6;
  }
  return e;
}

// The break goes in front of the text, so a paragraph added here leaves Form2Text without a
// trailing break. Empty text adds no break either, which lets callers pass on a paragraph that had
// nothing to say.
void AddParagraph(GameState& g, const std::string& text) {
  if (text.empty()) return;
  g.Form2Text += kParagraph;
  g.Form2Text += text;
}

std::string FedName(const GameState& g, std::string clause) {
  if (g.CurrencyCode != "USA") Sub(clause, "Fed", g.CentralBank);
  return clause;
}

namespace {

// The guide of the first year goes on to name what this submenu offers.
void GuideForEconomy(GameState& g) {
  // The text opens in mid-sentence with a space because it is appended to what Form2Text already
  // holds.
  std::string s = std::string(" to view general economic information; to do database ") +
                  "searches for such characteristics as largest market share, " +
                  "companies with the most cash or with the largest tax losses; ";
  if (g.SelectedInd > 0) {
    s += "or to view current ";
    if (g.SelectedInd >= 3 && g.SelectedInd <= kUtilityIndustry) s += "and projected ";
    // A shortened name ends in its own full stop ("... PROD."), which
    // closes the sentence as well.
    const std::string name = g.IndName(g.SelectedInd);
    s += "industry data for companies in the currently selected industry, " + name;
    if (!name.ends_with('.')) s += ".";
  } else {
    s += "or to view other general information, such as an overview of industries, or to see Who Owns What.";
  }
  // Done after the industry name has been joined in, so an ampersand in the name is covered too.
  Sub(s, "&", "AND");
  g.Form2Text += s;
  g.Form2Text += kParagraph;
}

// "... June 15, 2031 Report on ...", dated as the game date shows it: the
// month the entity counter has reached, rounded up, and the part of it gone.
void DatedHeadline(GameState& g) {
  const double at = GameMonth(g, g.COCNT);
  // A position of 5.5 rounds up to month 6, and its fraction .5 picks the day within that month.
  // The clamp keeps the index into MonthName between 1 and 12 at both ends of the year.
  const auto month = static_cast<int32_t>(std::clamp(std::ceil(at), 1.0, 12.0));
  int32_t day = DayOfMonth(g, month, at - std::floor(at));
  // PassVal1 is a shared scratch value, so it is taken and cleared even when the day computed
  // above is kept.
  const auto last = static_cast<int32_t>(g.PassVal1);
  g.PassVal1 = 0;
  const int32_t c = g.COCNT;
  // At the ends of the counter's range and at exactly 500 and 1000, the day comes from PassVal1
  // instead of the fraction.
  if (c >= 1500 || c <= g.NumPlayers || c == 500 || c == 1000) day = last;
  // This assigns where the other pieces append, so whatever Form2Text held before is dropped. Str
  // brings its own leading space, which is why none is written before the day or the year.
  g.Form2Text = "... " + g.MonthName(month) + text::Str(day) + "," + text::Str(g.Year) +
                " Report on the Financial and Commodity Markets and Economy: Summary and analysis follows....";
  g.Form2Text += kParagraph;
}

// The policy word; remembers the year quantitative easing was first
// reported, and forgets it once a commentary reports anything else.
void MonetaryPolicy(GameState& g) {
  // Neutral stands for every state other than 0 and 2.
  std::string word = "Neutral";
  if (g.MonetaryState == 0) {
    // Zero means that no easing has been reported yet. A first report in 2031 stores 2031 and says
    // "Quantitative Easing"; one in 2032 finds the earlier year and says "Continued".
    if (g.EasingSince == 0) g.EasingSince = g.Year;
    word = g.Year > g.EasingSince ? "Continued Quantitative Easing" : "Quantitative Easing";
  } else {
    g.EasingSince = 0;
    if (g.MonetaryState == 2) word = "Tightening or Tapering";
  }
  g.Form2Text += text::UCase(g.CentralBank) + " MONETARY POLICY:  " + word;
  g.Form2Text += kParagraph;
}

void CryptoPrices(GameState& g) {
  g.Form2Text += "CRYPTO UPDATE (U.S. Dollar prices):\r\nBitcoin: $" + text::Using("* ###,", g.BitcoinPrice) +
                 "... Ethereum: $" + text::Using("* ###,", g.EthereumPrice) + "...";
  g.Form2Text += kParagraph;
}

void SelectedOutlook(GameState& g) {
  if (g.SelectedInd <= 0) return;
  // IndOutLook hands its result back through OutlookText, so the field is emptied first; otherwise
  // an industry without an outlook would show the text of an earlier call.
  g.OutlookText.clear();
  IndOutLook(g, static_cast<int16_t>(g.SelectedInd));
  if (g.OutlookText.empty()) return;
  std::string s = "INDUSTRY OUTLOOK: " + g.OutlookText;
  // Industries above kUtilityIndustry get the heading "INDUSTRY INFORMATION" instead.
  if (g.SelectedInd > kUtilityIndustry) Sub(s, "OUTLOOK", "INFORMATION");
  g.Form2Text += s;
}

// The mask pads to a fixed width, so the result is trimmed before the percent sign: 2.5 gives
// "2.5%".
std::string Growth(float g) {
  return text::Trim(text::Using("##.0", g)) + "%";
}

// The band of deep recession: growth below -8 %.
std::string Depression(GameState& g, const EconomyView& e) {
  // In the band functions the clause c is overwritten by each later test that holds, so the order
  // of the tests is their order of precedence. The closing full stop is left to EconomyParagraph.
  std::string s = "shrinking rapidly, at " + Growth(e.g) + " and is in a deep recession or depression";
  std::string c = ", and shows no sign of recovering soon";
  if (e.gt > 0) c = ", but government officials say renewed prosperity is just around the corner";
  // Growth of -9 heading for -15 passes, since -14 is above -15.
  if (e.g - 5 > e.gt) c = g.Quarter == 3 ? ", and the crisis appears to be growing more serious"
                                         : ", and the crisis appears to be deepening";
  // A positive run counts months of rising growth, and it outranks both projections above.
  const int32_t run = TrendRun(g, kGdpSeries);
  if (run > 0) c = ", but appears to have bottomed out" + text::Str(run) + " months ago";
  return s + c;
}

// Covers growth from -8 up to -0.05: sharp below -5, plain below -2.5, mild above that.
std::string Recession(GameState& g, const EconomyView& e) {
  std::string s = e.g < -5.0f ? "in a sharp" : e.g < -2.5f ? "in a" : "in a mild";
  s += " recession, experiencing negative economic growth of " + Growth(e.g);
  std::string c;
  if (e.gt > 2.0f || TrendRun(g, kGdpSeries) > 0)
    c = SecondHalf(g) && e.g > -2.0f ? ", but the worst appears to be over" : ", but appears to be on the road to recovery";
  // Tested last so that a much lower target overrides the hopeful clause, even if growth has risen
  // lately. At -3 with a target of -7, -6 is above -7 and the weakening is projected to go on.
  if (e.g - 3 > e.gt) c = " and weakening is projected to continue for some time";
  return s + c;
}

std::string StandingStill(GameState& g, const EconomyView& e) {
  std::string s = Chance(g, 3, 1) ? "practically standing still, barely growing," : "practically standing still, growing";
  s += " at a " + Growth(e.g) + " rate";
  std::string c;
  // Gp is the twelve-month reading if that was a recession, else the six-month one; below zero it
  // makes the slip a repeated one.
  if (e.gt < -1.0f) c = std::string(", and is in danger of slipping into recession") + (e.Gp < 0 ? " again" : "");
  if (e.gt > 1.0f && e.dir2 > 0) c = ", but the recent uptick is encouraging";
  return s + c;
}

// Six months instead of a year when the recession is that recent.
std::string SinceRecession(const EconomyView& e, std::string clause) {
  if (e.Rc == -6) Sub(clause, "year", "six months");
  return clause;
}

std::string SlowGrowth(GameState& g, const EconomyView& e) {
  std::string s = std::string("growing") + (Chance(g, 2, 1) ? " slowly" : " at a slow pace") + ", at " + Growth(e.g);
  std::string c;
  if (e.gt < 0.5f && e.dir2 < 0) c = ", and is showing signs of further weakening";
  if (e.gt > 3.0f && e.dir2 > 0) c = ", but conditions appear to be improving";
  // A recent recession replaces either clause above, whatever the target says.
  if (e.Rc < 0) c = SinceRecession(e, ", but has emerged from recession over the last year");
  return s + c;
}

// Takes the view by non-const reference because the verdict stored in sustain is read later by
// GrowthPace. It stays blank when the slowing or the improving clause was chosen.
std::string ModerateGrowth(GameState& g, EconomyView& e) {
  const std::string s = "growing at a moderate rate of " + Growth(e.g);
  std::string c;
  // Neither of the next two tests can displace this clause: the target is above 1 here, and it is
  // below a growth rate that is itself under 4.5.
  if (g.OilTarget > 1.3f && g.FedRate > 6.75f && e.g > e.gt && e.gt > 1.0f) {
    c = ", which may not be sustainable";
    e.sustain = 'N';
  }
  if (e.gt < 1.0f && e.dir2 < 0) c = ", but appears to be slowing down";
  if (e.gt > 4.5f && e.dir2 > 0) c = " and is expected to continue to improve";
  if (c.empty()) {
    c = ", which appears to be sustainable";
    e.sustain = 'Y';
  }
  // Replaces the wording only; a verdict already stored in sustain stands.
  if (e.Rc < 0) c = SinceRecession(e, ", having made a strong recovery from recession in the last year");
  return s + c;
}

std::string Headwinds(GameState& g) {
  std::string c = ", despite strong headwinds from steep interest rates";
  if (g.PrimeTarget > 10.0f) Sub(c, "steep", "lofty");
  // The random part puts the threshold between 1.30 and 1.45, so prices in that range mention
  // energy on some days and not on others.
  if (g.OilPrice > 1.3 + 0.15 * g.rng.Rnd()) c += " and high energy prices";
  return c;
}

std::string RapidGrowth(GameState& g, const EconomyView& e) {
  std::string s = "enjoying a period of very rapid growth (" + Growth(e.g) + " annual rate)";
  if (SecondHalf(g)) Sub(s, "rapid", "robust");
  std::string c;
  // The target must lie more than a point above growth: 5 heading for 6.5 counts as a boom, 5
  // heading for 5.8 does not.
  if (1 + e.g < e.gt) {
    c = std::string(", which may lead to higher oil prices ") +
        "and rising interest rates if the boom continues, as appears likely";
    if (g.OilPrice > 1.35f) Sub(c, "higher", "even higher");
  }
  if (e.g - 1 > e.gt && e.dir2 < 0) c = ", but is showing signs of cooling off";
  if (TrendDirection(g, kGdpSeries, 4, 4) > 0 && TrendDirection(g, kGdpSeries, 6, 3) > 0 && e.dir2 < 0)
    c = ", but the improving trend of several months ago has recently turned down";
  // The threshold is drawn between 8 and 10 before c is looked at, so the random number is used up
  // even when a clause is already chosen. Moving the draw into the condition would shift the draws
  // that follow.
  const bool steep = g.PrimeTarget > 8 + 2 * g.rng.Rnd();
  if (c.empty() && steep) c = Headwinds(g);
  return s + c;
}

// The first limit above the growth rate decides, so the tests must stay in ascending order. A rate
// equal to a limit belongs to the band above it: exactly 2.0 is moderate growth.
std::string GrowthBand(GameState& g, EconomyView& e) {
  if (e.g < -8.0f) return Depression(g, e);
  if (e.g < -0.05f) return Recession(g, e);
  if (e.g < 1.0f) return StandingStill(g, e);
  if (e.g < 2.0f) return SlowGrowth(g, e);
  if (e.g < 4.5f) return ModerateGrowth(g, e);
  return RapidGrowth(g, e);
}

// The last test that holds wins. Growth of 3.5 after six falling months first gives "fallen
// steadily" and then ends as "declined".
std::string FallingVerb(GameState& g, const EconomyView& e, int32_t r) {
  std::string verb = "been dropping";
  if (e.g < -2.0f && Chance(g, 2, 1)) verb = "worsened";
  if (e.g > 0) verb = "slowed";
  if (e.g > 1.9f && r < -4) verb = "fallen steadily";
  if (e.g > 3.1f) verb = "declined";
  if (e.g > 3.8f) verb = "been losing steam";
  return verb;
}

// The pace of growth against three and six months ago, when it has no run.
std::string GrowthPace(GameState& g, const EconomyView& e) {
  std::string pace = "slower rate";
  if (e.T3 > 0) {
    if (Chance(g, 2, 1)) pace = "faster clip";
    else pace = Rem(g.Seed, 3) <= 1 ? "more rapid pace" : "faster pace";
  }
  // A shrinking economy can't be said to grow at any pace, so GdpTrend gets an empty string here.
  if (e.g <= 0) return "";
  std::string s = "The GDP numbers show the economy is growing at a " + pace + " than three months ago" +
                  (e.T6 == e.T3 ? " and than six months ago. " : ". ");
  if (e.T3 > 0 && e.g < 2.0f && e.gt <= 3.0f) {
    Sub(s, "The", "However, the");
  } else if ((e.sustain == 'Y' && Has(s, "slower")) || (e.sustain == 'N' && Has(s, "faster"))) {
    Sub(s, ".", ", however. ");
  }
  return s;
}

// A run of consecutive months takes precedence, and the comparison with three months ago fills in
// when there is none.
std::string GdpTrend(GameState& g, const EconomyView& e) {
  const int32_t r = TrendRun(g, kGdpSeries);
  std::string s;
  if (r != 0) {
    const std::string verb = r > 0 ? (e.g > 0 ? "increased" : "improved") : FallingVerb(g, e, r);
    s = "The GDP growth rate has " + verb + " in each of the last" + Words(g, r) + " months. ";
  } else if (e.T3 != 0) {
    s = GrowthPace(g, e);
  }
  // Requiring r >= 0 keeps this sentence from following one that reports falling growth.
  if (e.g < 0 && e.T6 > 0 && r >= 0 && e.dir2 > 0)
    s += " The economy is still shrinking, but at a slower rate than six months ago. ";
  return s;
}

// The three stories are tested independently and can appear together, for instance at growth of
// -9. Each needs its own state to be active, and the oil and pandemic stories also need a deep
// enough slump.
std::string Storylines(GameState& g, const EconomyView& e) {
  std::string s;
  if (g.OilCrisisLevel > 0 && e.g < -5.0f && g.OilPrice > 2.0f) {
    s += "The 'Peak Oil' crisis is having an extremely disruptive effect on the world economy";
    // Inserted before the full stop is added, so it extends the same sentence.
    if (g.WarState >= 1 && g.WarState <= 14)
      s += ", with no realistic expectation that the chronic energy shortages will be ending any time soon";
    s += ". ";
  }
  if (g.SubprimeStage > 0) {
    s += kParagraph;
    if (e.g > 3.0f) {
      s += "While the world's economy continues to show strength, Wall Street is becoming worried about the ";
    } else {
      s += e.g < -5.0f ? "The global economy is increasingly being devastated by the "
                       : "The global economy is being harmed by the ";
    }
    s += std::string("ongoing subprime mortgage crisis in the U.S., which is causing large losses ") +
         "for banks and other holders of such 'junk' mortgages and mortgage-backed securities. ";
  }
  if (g.PANDEMIC > 0 && e.g < -8.0f)
    s += std::string("The global economy has been crushed and is still shrinking due to the current pandemic and the ") +
         "wide-ranging government restrictions on most types of economic activity. ";
  return s;
}

}  // namespace

// The opening must run first because the dated headline replaces Form2Text. The guide shows in the
// first year when Selected is above kMaxPlayers.
void CommentaryHead(GameState& g) {
  if (g.Year == g.StartYear && g.Selected > kMaxPlayers) {
    GuideForEconomy(g);
  } else {
    DatedHeadline(g);
  }
  MonetaryPolicy(g);
  CryptoPrices(g);
  SelectedOutlook(g);
}

void EconomyParagraph(GameState& g, EconomyView& e) {
  // CryptoPrices ends with a break but SelectedOutlook does not, so the break is added only where
  // it is missing.
  if (!EndsWithBreak(g.Form2Text)) g.Form2Text += kParagraph;
  // GrowthBand must finish before GdpTrend is called, since it may set the sustain verdict that
  // GdpTrend's wording depends on.
  std::string s = "ECONOMY AND MARKETS: At present, the global economy is " + GrowthBand(g, e) + ". ";
  s += GdpTrend(g, e);
  s += Storylines(g, e);
  g.Form2Text += s;
}

// The order matters beyond layout: later pieces search Form2Text for words used earlier and adapt
// their openings to them.
void MarketCommentary(GameState& g) {
  CommentaryHead(g);
  EconomyView e = ReadEconomy(g);
  EconomyParagraph(g, e);
  RatesParagraph(g, e);
  StockParagraph(g, e);
  CommodityParagraphs(g, e);
}

}  // namespace tess
