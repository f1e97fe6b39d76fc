// The results at the top of an operating company's earnings story: the
// dateline with the quarter's income against the prior year, the operating
// result, the year to date, and the prior quarter against the analysts'
// estimate.
#include <cmath>
#include <string>

#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

// A year after a word: one blank, then the year.
std::string YearText(int32_t year) { return " " + Masked("####", year); }

std::string Ordinal(int32_t quarter) {
  switch (quarter) {
    case 2: return "second";
    case 3: return "third";
    case 4: return "fourth";
    default: return "first";
  }
}

// The prior-year quarter: the record's own figure when the record and last
// year's profit belong to the same year, else a quarter of last year's profit.
double PriorYearQuarter(GameState& g, const EarningsStory& s) {
  const bool turn_taken = s.entity <= g.COCNT;
  if ((g.Quarter == 4 && turn_taken) || (g.Quarter == 1 && !turn_taken)) return StoryField(g, s, 4);
  return static_cast<double>(static_cast<Wide>(g.PL1(s.entity)) * Sgl(0.25_sgl));
}

std::string ChangePhrase(const EarningsStory& s, double prior_amount) {
  std::string phrase = "an increase in ";
  if (text::Val(s.now) < text::Val(s.prior)) phrase = "a decrease in ";
  if (s.now == s.prior) phrase = "no change in ";
  if (static_cast<Wide>(prior_amount) * Sgl(1.4_sgl) < static_cast<Wide>(s.income)) phrase = "sharply higher ";
  return phrase;
}

// Longer datelines take shorter verbs.
std::string DatelineVerb(std::size_t length) {
  if (length > 45) return "reported";
  if (length >= 41) return "reported it had";
  if (length >= 38) return "reported that it had";
  if (length >= 33) return "today announced it had";
  if (length >= 28) return "today reported that it had";
  if (length >= 23) return "issued a press release, reporting";
  if (length >= 19) return "released earnings results, reporting";
  return "released its earnings results, reporting";
}

std::string Dateline(GameState& g, const EarningsStory& s) {
  return g.CountryCity(g.Country(s.entity)) + " (FN)--" + s.name + " ";
}

void IncomeLines(GameState& g, EarningsStory& s, double prior_amount) {
  const std::string ordinal = Ordinal(s.quarter);
  const std::string dateline = Dateline(g, s);
  s.position = 8;
  s.PutIndented(dateline + DatelineVerb(dateline.size()));
  if (s.income >= 0) {
    s.PutIndented(ChangePhrase(s, prior_amount) + "net income for the " + ordinal + " quarter of" +
                  YearText(s.year) + " as ");
    s.PutIndented("compared to the previous year -- " + ordinal + " quarter income per");
  } else {
    s.PutIndented("a loss for the " + ordinal + " quarter of" + YearText(s.year) + " -- Quarterly income per");
  }
  const std::string sign = MoneySign(g);
  std::string line = std::string(kIndent) + "share was " + sign + s.now + " vs. " + sign + s.prior +
                     " a share for the same" + YearText(s.year - 1) + " quarter.";
  if (line.size() > 68) Sub(line, "the ", "");
  s.Put(line);
}

// Section 1: the dateline, the income against the prior year and per share.
void Results(GameState& g, EarningsStory& s) {
  s.income = StoryField(g, s, 3);
  s.now = PerShareText(g, s.entity, s.income);
  const double prior_amount = PriorYearQuarter(g, s);
  s.prior = PerShareText(g, s.entity, prior_amount);
  IncomeLines(g, s, prior_amount);
}

bool NoHistory(GameState& g, const EarningsStory& s) {
  const int32_t n = s.entity;
  const bool earlier_years = g.PL2(n) != 0 || g.PL3(n) != 0 || g.PL4(n) != 0;
  if (earlier_years) return false;
  return g.PL1(n) == 0 || s.quarter == 4;
}

void OperatingResult(GameState& g, EarningsStory& s) {
  const std::string word = s.income < 0 ? "loss" : "profit";
  std::string line = std::string(kIndent) + "Its net operating " + word + " for the quarter was " + MoneySign(g) +
                     Masked("* ###,.00", s.income) + " " + g.MillionWord + "illion" + g.CurrencyUnit + ".";
  if (line.size() > 68) {
    Sub(line, "operating ", "");
    if (line.size() < 60) Sub(line, "quarter", "current quarter");
  }
  s.Put(line);
}

// At most one line on closed hedges or on contingency reserves.
void HedgeOrReserveLine(GameState& g, EarningsStory& s) {
  const Wide H = StoryField(g, s, 38);
  const Wide R = StoryField(g, s, 40);
  const Wide income = s.income;
  const bool futures = s.industry == 37;
  if (H > Sgl(0.15_sgl) * income && income > 0) {
    const char* how = s.entity % 2 == 1 ? "boosted" : "inflated";
    s.PutIndented(std::string("Income was ") + how + " by closing profitable " + (futures ? "futures" : "commodity") +
                  " positions.");
  } else if (H < 0 && std::fabs(H) > Sgl(0.15_sgl) * std::fabs(income)) {
    const char* how = s.entity % 3 == 2 ? "diminished" : "depressed";
    s.PutIndented(std::string("Results were ") + how + " by losses on closing " +
                  (futures ? "futures contracts." : "commodity hedges."));
  } else if (std::fabs(R) > Sgl(0.04_sgl) * std::fabs(income)) {
    const bool added = R > 0;
    s.PutIndented("A " + MoneySign(g) + Masked("################,", static_cast<double>(std::fabs(R))) + " " +
                  g.UnitLetter + ". " + (added ? "addition to" : "reduction of") + " contingency reserves " +
                  (added ? "reduced" : "added to") + " net.");
  }
}

// Section 2: the start-up note, the operating result and a hedge or
// reserve line, each on the next line.
void OperatingLines(GameState& g, EarningsStory& s) {
  if (NoHistory(g, s))
    s.PutIndented("(The company was not in existence prior to the" + YearText(s.year) + " year.)");
  OperatingResult(g, s);
  HedgeOrReserveLine(g, s);
}

// Section 3: the year to date, from the second quarter on.
void YearToDate(GameState& g, EarningsStory& s) {
  if (s.quarter < 2) return;
  const std::string lead = s.quarter >= 4 ? g.Sym(s.entity) + "'s full year" : "Year-to-date";
  const std::string sign = MoneySign(g);
  s.PutIndented(lead + " earnings were " + sign + PerShareText(g, s.entity, StoryField(g, s, 5)) +
                " per share, vs. " + sign + PerShareText(g, s.entity, StoryField(g, s, 2)));
  const std::string unit = text::Trim(g.CurrencyUnit);
  s.PutIndented((unit.empty() ? "" : unit + " ") + "per share for the prior year.");
}

}  // namespace

void EarningsResults(GameState& g, EarningsStory& s) {
  Results(g, s);
  OperatingLines(g, s);
  YearToDate(g, s);
  EarningsEstimate(g, s);
}

}  // namespace tess
