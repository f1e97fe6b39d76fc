// The outlooks of the four industries without a market of supply and
// demand: banks by interest rates and credit, insurers by rates and the
// stock market, and the fixed descriptions of holding companies and funds.
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"

namespace tess {
namespace {

// The banks' rates sentence: neutral at moderate rates, else which way the
// level of rates moves them.
std::string BankRates(GameState& g, int32_t yield_run) {
  const float prime = g.PrimeTarget;
  // Both limits belong to the moderate band, and the early return means the subprime sentence
  // below appears only at low or high rates.
  if (prime >= 4.0f && prime <= 7.2f)
    return "Interest rates are currently at moderate levels, and thus rates are currently a neutral factor for the "
           "banking industry. Banks will generally fare better in a low-interest rate environment and worse when "
           "rates are high or rising. ";
  const int32_t six = PctChange(g, kShortBondSeries, 6);
  std::string direction;
  // After the return above the prime rate is below 4.0 or above 7.2, so one of these two lines
  // fills the direction. The comparative needs recent movement as well: at 7.5, a six-month change
  // of 12 with a rising run gives "higher", and without the run it stays "high".
  if (prime < 4.0f) direction = std::string("benefit from low") + (six < -10 && yield_run < 0 ? "ered" : "");
  if (prime > 7.2f) direction = std::string("be hurt by high") + (six > 10 && yield_run > 0 ? "er" : "");
  std::string s = "Banks are expected to " + direction + " interest rates. ";
  if (g.SubprimeStage > 0) s += "Loan losses are expected to increase, as the subprime mortgage crisis worsens. ";
  return s;
}

std::string BankCredit(const GameState& g) {
  // The cast matters at the limit: a double holding 2.49 is not exactly equal to 2.49f, but after
  // conversion to float the two match and the limit counts as reached.
  const auto factor = static_cast<float>(g.CreditMultiple);
  // Difficulty decides the middle range. A multiple of 2.0 reads as tightened at Difficulty 3 and
  // says nothing at 2; below 1.5 or above 2.5 the difficulty plays no part.
  if ((factor < 2.49f && g.Difficulty >= 3) || factor < 1.5f)
    return "Banks have tightened the unsecured lines of credit they give corporations, while rates are high. ";
  if ((factor >= 2.49f && g.Difficulty <= 2) || factor > 2.5f)
    return "In the low-rate environment, banks are lending more freely, with larger lines of credit for "
           "corporations. ";
  return "";
}

std::string BankYields(GameState& g, int32_t run) {
  if (run == 0) return "";
  // The central bank is mentioned only when its policy points the same way as the yields: state 2
  // with a rise, state 0 with a fall. In other cases the clause stays empty and the sentence ends
  // after the months.
  std::string policy;
  if (run > 0 && g.MonetaryState == 2) policy = "raise the cost of borrowing";
  if (run < 0 && g.MonetaryState == 0) policy = "lower rates further";
  if (!policy.empty())
    policy = ", and the " + g.CentralBank + " is currently pursuing a monetary policy designed to " + policy;
  return std::string("The yield on the Short-Term Government Bond has ") + (run > 0 ? "ris" : "fall") +
         "en in each of the last" + Words(g, run) + " months" + policy + ". ";
}

std::string BankTail(const GameState& g) {
  std::string s;
  if (g.GDPRate < 0 && g.GDPTarget < -2.0f)
    s += "Loan losses for banks can be expected to increase sharply, if the economic recession continues. ";
  // The stage tested here is -2, while BankRates tests for a positive one, so a single outlook
  // never contains both subprime sentences.
  if (g.SubprimeStage == -2)
    s += "Banks heavily exposed to subprime mortgages are at risk, as defaults on such loans are rising. ";
  return s;
}

std::string Banks(GameState& g) {
  // Read once and shared, so the rates sentence and the yield sentence rest on the same run.
  const int32_t run = TrendRun(g, kShortBondSeries);
  const std::string s = BankRates(g, run) + BankCredit(g) + BankYields(g, run) + BankTail(g);
  return s.empty() ? s : s + std::string(kParagraph);
}

// What interest rates mean to the insurers; "" at ordinary rates.
std::string InsurersAndRates(GameState& g, int32_t run) {
  const int32_t six = PctChange(g, kStockIndexSeries, 6);
  std::string s;
  if (g.PrimeTarget > 8.2f) {
    s = "Insurers are currently benefiting from high rates of return on their variable rate (CD) investments, and the "
        "chance to invest new funds at high rates. However, the asset values of their stock and bond portfolios are "
        "generally lowered, in a high interest rate environment";
    // A current fall rules the clause out even if the six months show a gain: run -4 with six at 5
    // says nothing, while run 0 with six at 3 does.
    if ((run > 0 || six > 0) && run >= 0) {
      s += ", stocks have actually been trending up in recent months, despite the high interest rates";
      // "While" is put into the earlier part of the still open sentence, so that it leads into the
      // clause just added; the full stop follows below for both forms.
      Sub(s, "the asset", "while the asset");
    }
    s += ". ";
    if (g.SubprimeStage == -2)
      s += "Insurers are earning high returns on subprime mortgage securities, while defaults on them are rising. ";
  } else if (g.PrimeTarget < 4.5f) {
    s = "Low interest rates cut the insurers' returns on their interest-bearing deposits, but bolster the value of "
        "their stock and bond holdings. ";
    // A current run of falls is told in preference to the six-month change, so at most one of the
    // two appears.
    if (run < 0)
      s += "However, stocks have been falling for the last" + Words(g, run) + " months. ";
    else if (six < 0)
      s += "However, stocks have trended lower over the last six months. ";
    if (g.SubprimeStage == -2)
      s += std::string(kParagraph) +
           "Some insurers have bought subprime mortgage securities for their yield, and rising foreclosures may "
           "signal trouble ahead. ";
  }
  // Added only after a sentence on rates; at ordinary rates the text is empty and the write-offs
  // go unmentioned.
  if (!s.empty() && g.SubprimeStage > 0)
    s += std::string(kParagraph) +
         "Insurers heavily invested in subprime mortgage securities are now writing many of them off. ";
  return s.empty() ? s : s + std::string(kParagraph);
}

// How the stock market has lately gone, for the insurers' closing sentence.
std::string MarketClause(GameState& g, int32_t run) {
  // Measures the change over exactly the length of the run, whose sign gives its direction;
  // without a run there is no period to measure, so the change is 0.
  const int32_t change = run == 0 ? 0 : PctChange(g, kStockIndexSeries, std::abs(run));
  // Returns a clause without a final stop, because Insurers adds it to an unfinished sentence and
  // closes that itself. A run of 4 months and a gain of 10 % is the least that counts here.
  if (change > 9 && run > 3)
    return ", and recently stocks have been rising, non-stop, for the last" + Words(g, run) + " months, up" +
           Percent(g, change) + " over that period";
  if (change < -5 && run < 0)
    return ". However, the stock market averages have fallen steadily for" + Words(g, run) +
           " consecutive months, down" + Percent(g, change) + " over that period";
  const int32_t six = PctChange(g, kStockIndexSeries, 6);
  // Reached when the run was too short or too small to tell. A change of -16 gives "have plummeted
  // by", while 3 falls through and may leave the clause empty.
  if (std::abs(six) > 4) {
    std::string way = six < 0 ? "have fallen by" : "are up";
    if (six < -14) Sub(way, "fallen", "plummeted");
    return ". Over the last six months, stock prices " + way + Percent(g, six);
  }
  if (six == 0 && run == 0) return ". Stock market averages are relatively trendless in recent months, however";
  return "";
}

std::string Insurers(GameState& g) {
  const int32_t run = TrendRun(g, kStockIndexSeries);
  std::string s = InsurersAndRates(g, run);
  s += "Insurance companies generate most of their profits from their investments, so they tend to do better in a "
       "rising stock market";
  // In the first two quarters of the starting year the market clause is left out, and the sentence
  // ends after "rising stock market".
  if (!(g.Year == g.StartYear && g.Quarter <= 2)) s += MarketClause(g, run);
  return s + ". " + std::string(kParagraph);
}

std::string HoldingCompanies() {
  return std::string(
             "Holding/trading companies are companies that do not directly invest in business operations, but "
             "instead simply hold stocks of subsidiary companies that do engage in business operations (or may hold "
             "shares in other holding companies). ") +
         std::string(kParagraph) +
         "Such companies may also hold CDs or physical commodities, trade commodity and Stock Index futures, or "
         "enter into interest-rate swaps. " +
         std::string(kParagraph);
}

std::string Funds() {
  return std::string(
             "The Exchange-Traded Funds (ETF) industry consists of up to 22 investment funds, which invest in stocks, "
             "options, bonds, commodities or futures. A fund pays no tax as long as it pays out at least 90% of its "
             "net dividend and interest income as 'regular dividends,' and all of its net capital gains as 'capital "
             "gains dividends' at year-end. ") +
         std::string(kParagraph) +
         "Each ETF specializes in a particular sector to invest in, such as stocks in certain industry groups, types "
         "of bonds, commodities, a cryptocurrency, or commodity or Stock Index futures." +
         std::string(kParagraph);
}

}  // namespace

// The one entry point for these industries. An industry not listed gets an empty string, and only
// the first two cases depend on the state of the game.
std::string OutlookWithoutMarket(GameState& g, int16_t industry) {
  switch (industry) {
    case kBankIndustry:
      return Banks(g);
    case kInsurerIndustry:
      return Insurers(g);
    case kHoldingIndustry:
      return HoldingCompanies();
    case kFundIndustry:
      return Funds();
    default:
      return "";
  }
}

}  // namespace tess
