// News of one company or one player outside the quarterly turn: a chronic
// loss maker's new managers, and the welcome notice of a new game that
// opens the player's brokerage account.
#include <string>

#include "core/entity_ranges.h"
#include "engine/scenarios/market_cycle.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/strings.h"

namespace tess {
namespace {

// All five results must be below zero, so a single field at exactly 0 already fails the test.
bool LossEveryYear(const GameState& g, int32_t N) {
  return g.EarnYTD(N) < 0 && g.PL1(N) < 0 && g.PL2(N) < 0 && g.PL3(N) < 0 && g.PL4(N) < 0;
}

bool CrisisRunning(const GameState& g) { return g.PANDEMIC > 0 || g.OilCrisis > 0 || g.SubprimeStage > 0; }

// A small operating company with poor management that has lost money for
// four years and this one, while the economy is not in crisis.
bool TurnaroundCandidate(const GameState& g, int32_t N) {
  // The last test keeps only companies whose market value is at most a fortieth of working
  // capital: a MktValue of 5 needs WorkingCapital of 200 or more.
  return g.ST(N) == 1 && g.IndNum(N) <= 69 && g.MgmtQuality(N) <= 15 && LossEveryYear(g, N) &&
         g.GDPRate >= -2 && !CrisisRunning(g) && 40 * g.MktValue(N) <= g.WorkingCapital(N);
}

std::string TurnaroundHeadline(const GameState& g, int32_t N) {
  const std::string& S = g.Sym(N);
  // The wording follows Seed and uses no random draw; remainder 3 takes the default.
  switch (g.Seed % 4) {
    case 0: return "New managers say they will soon return " + S + " to profitability";
    case 1: return "Analysts see signs of improving profitability at " + S;
    case 2: return "Losses continue at " + S + ", but C.E.O. promises near-term profitability";
    default: return "Hopes of " + S + " turnaround dashed, as predicted profitability is elusive";
  }
}

enum class Region { kUs, kCommonwealth, kOther };

Region RegionOf(const std::string& code) {
  if (code == "USA") return Region::kUs;
  // Codes found in neither test, such as SWI or ARG, fall through to kOther.
  for (const char* c : {"UK", "CAN", "AUS", "NZ", "SAF", "SWE", "NOR", "DAN", "EUR"})
    if (code == c) return Region::kCommonwealth;
  return Region::kOther;
}

std::string TrafficRecord(const std::string& code) {
  std::string place;
  if (code == "UK") place = " in London";
  if (code == "CAN") place = " in Vancouver";
  if (code == "AUS") place = " in Melbourne";
  // The place stays empty for codes without a city, NZ for one, and the sentence still reads on.
  std::string s = "dozen traffic violations" + place +
                  " for texting while driving, plus a couple of arrests for disorderly conduct and "
                  "public inebriation. ";
  if (code == "UK") s = text::Replace(s, "public inebriation", "'streaking' Wimbledon Centre Court");
  if (code == "CAN") s = text::Replace(s, "public inebriation", "'streaking' the Stanley Cup Finals");
  // Only the second word is swapped here, which leaves "public drunkenness at Oktoberfest"; the
  // two lines above replace the whole phrase.
  if (code == "EUR" || code == "DAN") s = text::Replace(s, "inebriation", "drunkenness at Oktoberfest");
  return s;
}

// Without a matching code, or with the wrong Seed for MEX and SNG, s stays empty and the text
// starts at "minor indiscretions".
std::string OtherRecord(const GameState& g, const std::string& code) {
  std::string s;
  if (code == "ARG") s = "false accusations of cattle rustling and various other ";
  if (code == "MEX" && g.Seed % 5 == 4) s = "unproven charges of drug smuggling, plus some other ";
  if (code == "SNG" && g.Seed % 5 == 2) s = "canings for a couple of ";
  if (code == "SWI") s = "run-ins with the Swiss banking authorities, all ";
  return s + "minor indiscretions that didn't result in your incarceration for extended periods. ";
}

std::string CriminalRecord(const GameState& g) {
  const std::string& code = g.CurrencyCode;
  switch (RegionOf(code)) {
    case Region::kUs:
      return "hundred unpaid parking tickets in San Francisco and an outstanding bench warrant for "
             "your arrest if you ever set foot in that city again. ";
    case Region::kCommonwealth: return TrafficRecord(code);
    default: return OtherRecord(g, code);
  }
}

}  // namespace

void ProfitabilityNews(GameState& g) {
  const int32_t N = g.COCNT;
  // The draw comes first, so each call uses one random number even when N is no corporation.
  // IsCorp must precede TurnaroundCandidate, which reads the company's fields.
  if (3 * g.rng.Rnd() >= 1 || !IsCorp(N) || !TurnaroundCandidate(g, N)) return;
  // Management changes even if the headline is then held back. A sum of 15 or less lets the
  // company qualify again later.
  g.MgmtQuality(N) = 10 + static_cast<int32_t>(g.rng.Range(1, 10));
  // All four turnaround headlines contain this word, so the lookup covers each of them; a new
  // wording must keep it.
  if (HeadlineListed(g, "profitability") == 1) return;
  g.Headline = TurnaroundHeadline(g, N);
}

// The record is set between "just a few " and "Nothing serious.", so every text from
// CriminalRecord has to continue the first phrase and end with a full stop and a blank.
void BackgroundCheckNotice(GameState& g) {
  std::string notice =
      "Congratulations, our background check on you did not reveal any serious criminal "
      "history, just a few " +
      CriminalRecord(g) + "Nothing serious.\r\n\r\nYOUR BROKERAGE ACCOUNT WITH " + text::UCase(g.BrokerName) +
      " IS NOW LIVE, SO YOU CAN BEGIN TRADING STOCKS AND BONDS IMMEDIATELY.";
  ShowMesg(g, notice);
}

}  // namespace tess
