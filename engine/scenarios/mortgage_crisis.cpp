// The mortgage crisis: banks and insurers load up on subprime mortgage
// securities while times are good; when the central bank tightens, housing
// collapses and the crisis counts down its stages, each with its headline
// and its settings of rates, growth and commodities; then the economy
// rebounds. One step a quarter.
#include <algorithm>
#include <string>

#include "engine/news/news.h"
#include "engine/scenarios/storylines.h"
#include "platform/clock.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// SubprimeStage carries the whole storyline: 0 is quiet, kArmed waits for tight money, a positive
// value is a crisis stage counting down, and kOver is the end, at which SubprimeCrisis does
// nothing more.
constexpr int32_t kArmed = -2;
constexpr int32_t kOver = -1;
constexpr int32_t kHousing = 5;
constexpr int16_t kTightening = 2;
// Large banks the crisis news names.
constexpr const char* kLargeBank = "Stanbury Trust";
constexpr const char* kInvestmentBank = "Mercer Hollis";
constexpr const char* kOtherBank = "Brandt Lowell";

using formula::LowOneIn;

// ---- Quiet or armed ----

void Outbreak(GameState& g) {
  // The stage set here is not itself announced. The next step counts down before it picks its
  // news, so a start of 9 opens with the news of stage 8 or 7.
  g.SubprimeStage = static_cast<int16_t>(4 + g.rng.Range(1, 6));
  g.GDPTarget = static_cast<float>(-3 - g.rng.Range(1, 5));
  if (g.GDPRate > -1) g.GDPRate = static_cast<float>(g.GDPRate - 3 * g.rng.Rnd());
  g.PhaseCount = 5;
  g.PrimeTarget += 1;
  // This relies on the prime target having been raised just above: a target of 6 becomes 7 and
  // gives a rate between 9 and 12.
  g.FedRate = static_cast<float>(g.PrimeTarget + 2 + 3 * g.rng.Rnd());
  g.Headline = std::string(LowOneIn(g, 2) ? "Housing prices plunge, " : "Foreclosures are increasing, ") +
               "as rates rise on adjustable-rate mortgages";
  AddNews(g, 0, 0);
  g.TARG(kHousing) = -7;
  if (g.IndGrowth(kHousing) > 0) g.IndGrowth(kHousing) = static_cast<int16_t>(g.IndGrowth(kHousing) - 6);
  PauseTicker(g, 2.0);
}

// Each active bank or insurer may turn cash into subprime holdings, one for one. Two separate
// one-in-four draws must both succeed, so about one qualifying firm in sixteen buys in a step.
void BuildUp(GameState& g) {
  for (int32_t n = kFirstBank; n <= kLastInsurer; ++n) {
    if (g.ST(n) != 1 || !LowOneIn(g, 4)) continue;
    // Once the scenario is armed, firms buy whatever the growth rate. Otherwise growth must beat a
    // threshold drawn afresh between 2 and 4.
    if (!(g.GDPRate > 2 + 2 * g.rng.Rnd() || g.SubprimeStage == kArmed)) continue;
    // The largest purchase is 6000, so this floor leaves a buyer with at least 4000 in cash.
    if (g.Cash(n) < 10000 || !LowOneIn(g, 4)) continue;
    const auto x = 3000 + g.rng.Range(1, 3000);
    g.Cash(n) -= static_cast<double>(x);
    g.Subprime(n) += x;
  }
}

void QuietStep(GameState& g) {
  if (g.ScenarioState > 0) return;
  const bool armed = g.SubprimeStage == kArmed;
  // Tight money in the starting year does not set off the crisis. The outbreak returns at once, so
  // nobody buys securities in that step.
  if (armed && g.MonetaryState == kTightening && g.Year > g.StartYear) return Outbreak(g);
  // One time in three, policy moves from 0 to 1, which is still short of the kTightening that the
  // outbreak test needs.
  if (armed && g.PrimeTarget < 12 && g.MonetaryState == 0 && 3 * g.rng.Rnd() > 2) {
    g.MonetaryState = 1;
    g.FedRate = static_cast<float>(g.PrimeTarget + 3);
  }
  BuildUp(g);
}

// ---- The crisis stages ----

struct StageWords {
  // The parity and the remainder by 3 are used side by side: a seed of 7 takes the odd wording and
  // also passes the S % 3 == 1 test in Stage7.
  bool odd = false;
  int32_t S = 0;
  std::string bank;  // the central bank's short name
};

// The year is read from the clock object, not from g.Year.
std::string NextYear(GameState& g) { return text::Trim(text::Str(g.clock().Now().year + 1)); }

std::string Stage9(GameState& g, const StageWords& w) {
  std::string h = "Bankers say subprime mortgage problems are few and localized";
  if (!w.odd) {
    h = "Insurance executives deny any problems with 'subprime' mortgage securities";
    if (LowOneIn(g, 2)) h = text::Replace(h, "Insurance", kLargeBank);
  }
  g.CornTarget = w.odd ? static_cast<float>(12 + 5 * g.rng.Rnd()) : 2.3f;
  g.CornCeiling = 19;
  g.GoldTarget *= 1.2f;
  if (g.GDPRate > -2 && g.GDPRate < 2.2f) FutureText(g, 495, NextYear(g));
  return h;
}

std::string Stage8(GameState& g, const StageWords& w) {
  const std::string h = LowOneIn(g, 2) ? "'Epidemic' of Wall Street banker suicides and disappearances continues"
                                    : "Bank regulators say rumors of 'subprime mortgage crisis' are overblown";
  // Overrides the rate MortgageCrisisStep has just set, which is 11 when coming from stage 9 and
  // 12 from stage 10.
  g.FedRate = 15;
  g.MonetaryState = kTightening;
  g.WheatTarget = w.odd ? 15.0f : 2.5f;
  g.WheatCeiling = 19;
  FutureText(g, 470, NextYear(g));
  return h;
}

std::string Stage7(GameState& g, const StageWords& w) {
  g.GoldCeiling = static_cast<float>(g.GoldDrift + 5200);
  g.GoldTarget = static_cast<float>(w.odd ? 3400 + 1600 * g.rng.Rnd() : g.GoldDrift + 630);
  if (w.S % 3 == 1 && g.OilPrice > 1.47f) {
    g.OilTarget = 0.6f;
    g.OilPrice *= 0.9f;
  }
  return w.odd ? "Bankers express concern about safety of subprime mortgages"
               : "Regulators tell banks to increase reserves for bad subprime mortgages";
}

std::string Stage6(GameState& g, const StageWords& w) {
  std::string h = w.bank + " says we are in full-blown mortgage loan crisis";
  // The length limits reserve these wordings for short names such as "Fed". When the second test
  // passes, it discards whatever the first one chose.
  if (w.bank.size() < 16 && LowOneIn(g, 2)) h = text::Replace(h, "we are in", "financial system faces");
  if (w.odd && g.GDPRate < -3 && w.bank.size() < 14)
    h = "Economy being harmed by mortgage meltdown, according to " + w.bank;
  g.FedRate = 11;
  g.MonetaryState = kTightening;
  // Silver follows a hundredth of the gold drift. A drift of 1000 gives a base of 10 and a ceiling
  // of 58; an odd seed then targets 40 to 50, while an even one sets both target and floor to 17.
  const double base = g.GoldDrift / 100.0;
  g.SilverCeiling = static_cast<float>(base + 48);
  if (w.odd) {
    g.SilverTarget = static_cast<float>(base + 30 + 10 * g.rng.Rnd());
  } else {
    g.SilverTarget = g.SilverFloor = static_cast<float>(base + 7);
  }
  if (w.S % 3 == 2 && g.GDPRate < -8) g.GDPTarget = -1;
  return h;
}

// Depositors pull their money out of every bank.
void BankRun(GameState& g) {
  for (int32_t n = kFirstBank; n <= kLastBank; ++n) {
    if (g.ST(n) != 1) continue;
    // Both withdrawals are worked out before any balance changes, and cash falls by their sum. CDs
    // of 1000 and demand deposits of 500 lose 60 and 40, so cash drops by 100.
    const double cds = 0.06 * g.CDs(n), demand = 0.08 * g.DemandDeposits(n);
    g.CDs(n) -= cds;
    g.DemandDeposits(n) -= demand;
    g.Cash(n) -= cds + demand;
  }
}

std::string Stage5(GameState& g, const StageWords& w) {
  std::string h = "Banker involved in subprime mortgage scandal jumps to his death";
  if (LowOneIn(g, 2)) {
    // Dropping the first six characters removes "Banker", so the rest of the sentence follows the
    // new opening.
    h = "Investment banker" + h.substr(6);
  } else if (w.odd) {
    h = text::Replace(h, "scandal", "dealings");
  }
  std::string text;
  // The message is split between HumorText and the text argument. Clearing HumorText first leaves
  // both halves empty when growth is at -5 or below.
  g.HumorText.clear();
  if (g.GDPRate > -5) {
    g.HumorText = "While the situation has not yet reached crisis levels, there";
    text = "are dark clouds forming on the financial horizon.";
  }
  FutureText(g, 71, text);
  BankRun(g);
  g.GoldTarget *= 1.2f;
  return h;
}

std::string Stage4(GameState& g, const StageWords& w) {
  std::string h = g.CentralBank + (w.odd ? " says mortgage crisis continues to worsen" : " says mortgage crisis almost over");
  // Adding "subprime " costs nine characters, so only headlines under 62 are lengthened and they
  // stay within 70.
  if (h.size() < 62) h = text::Replace(h, "mortgage", "subprime mortgage");
  g.SilverTarget *= 1.25f;
  return h;
}

std::string Stage3(GameState& g, const StageWords& w) {
  std::string h = std::string(LowOneIn(g, 2) ? kOtherBank : kInvestmentBank) +
                  " says it is not to blame for mortgage meltdown crisis";
  if (w.bank.size() < 16 && w.odd) h = w.bank + " warns 'subprime' crisis will get worse before it gets better";
  if (3 * g.rng.Rnd() > 2) g.FedRate = 7.5f;
  g.MonetaryState = 1;
  g.GoldTarget *= 0.7f;
  // This positive target lasts one step unless the crisis ends: from stage 3 the next step sets it
  // to 3 - 17 = -14.
  if (w.S % 3 == 2) g.GDPTarget = static_cast<float>(3 + 2 * g.rng.Rnd());
  return h;
}

std::string Stage2(GameState& g, const StageWords& w) {
  std::string h = "More suicides of bank executives noted, as subprime mortgage crisis unfolds";
  if (w.odd) {
    std::string n = text::Trim(NumberWord(g, static_cast<int32_t>(g.rng.Range(2, 7)), 0, 0));
    // The check for an empty word must come first, because the capital is written into its first
    // character.
    if (!n.empty()) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    h = n + " more mortgage broker suicides reported, in widening subprime scandal";
  }
  g.MonetaryState = 0;
  g.SilverTarget *= 0.7f;
  return h;
}

std::string Stage1(GameState& g) {
  g.MarketLevel = std::min(g.MarketLevel, 0.6f);
  g.MonetaryState = 0;
  if (3 * g.rng.Rnd() > 1) g.FedRate = 3;
  if (7 * g.rng.Rnd() > 6) g.EconFactor = 1.5;
  return "PANIC REIGNS ON WALL STREET, AS SUBPRIME MORTGAGE CRISIS WORSENS";
}

std::string StageNews(GameState& g, const StageWords& w) {
  switch (g.SubprimeStage) {
    case 9: return Stage9(g, w);
    case 8: return Stage8(g, w);
    case 7: return Stage7(g, w);
    case 6: return Stage6(g, w);
    case 5: return Stage5(g, w);
    case 4: return Stage4(g, w);
    case 3: return Stage3(g, w);
    case 2: return Stage2(g, w);
    case 1: return Stage1(g);
    case kOver: return LowOneIn(g, 2) ? "U.S. Congress enacts near-total ban on subprime mortgage-backed securities" : "";
    default: return "";
  }
}

// Above stage 5 the count sometimes drops by two, so going from 6 to 4 skips stage 5 and its bank
// run. Zero is turned into kOver because 0 means quiet and would let firms start buying again.
void Countdown(GameState& g) {
  if (g.SubprimeStage > 5 && LowOneIn(g, 4)) --g.SubprimeStage;
  --g.SubprimeStage;
  if (g.SubprimeStage == 0) g.SubprimeStage = kOver;
}

void Publish(GameState& g, std::string h) {
  if (h.empty()) return;
  // Stage 5 gets no popup and keeps its mixed case. For the others the popup shows the text before
  // it is capitalised, and headlines of 65 characters or more stay in mixed case.
  if (g.SubprimeStage != 5) {
    if (g.SuppressPopupSetting == 0) {
      std::string shown = h;
      ShowMesg(g, shown);
    }
    if (h.size() < 65) h = text::UCase(h);
  }
  g.Headline = h;
  AddNews(g, 0, 0);
}

void Rebound(GameState& g) {
  g.PhaseCount = 22;
  // A depressed factor is lifted by 40 percent, so 0.5 becomes 0.7. One at 0.8 or above is either
  // kept or set to 0.6.
  if (g.EconFactor < 0.8) {
    g.EconFactor *= 1.4;
  } else if (LowOneIn(g, 2)) {
    g.EconFactor = 0.6;
  }
  g.MarketLevel += 0.2f;
  g.GDPTarget = static_cast<float>(2 + 5 * g.rng.Rnd());
}

// General settings come first, taken from the stage before the countdown; the stage's own function
// may then override them. From stage 8 the growth target becomes -9 and the rate 10, and then the
// news of stage 7 or 6 is played.
void MortgageCrisisStep(GameState& g) {
  g.EconFactor = std::max(0.5, 0.8 * g.EconFactor);
  g.MarketLevel -= 0.05f;
  if (g.SubprimeStage > 1) g.GDPTarget = static_cast<float>(g.SubprimeStage - 17);
  g.FedRate = static_cast<float>(g.SubprimeStage + 2);
  Countdown(g);
  StageWords w;
  w.S = g.Seed;
  w.odd = w.S % 2 == 1;
  w.bank = g.CentralBank.find("Federal Reserve") != std::string::npos ? "Fed" : g.CentralBank;
  Publish(g, StageNews(g, w));
  // One step in ten ends the crisis early, after that stage's news has gone out. Rebound then runs
  // in the same step, as it does when the countdown runs out.
  if (10 * g.rng.Rnd() > 9) {
    g.SubprimeStage = kOver;
  } else {
    g.MarketLevel -= 0.1f;
  }
  if (g.SubprimeStage == kOver) Rebound(g);
}

}  // namespace

void SubprimeCrisis(GameState& g) {
  Trap(g, "SubprimeCrisis", [&] {
    if (g.SubprimeStage > 0) {
      MortgageCrisisStep(g);
    } else if (g.SubprimeStage == 0 || g.SubprimeStage == kArmed) {
      QuietStep(g);
    }
  });
}

}  // namespace tess
