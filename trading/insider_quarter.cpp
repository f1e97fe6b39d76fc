// The insider tip at the quarter close: consistency, the merger rumours of a
// waiting merger tip, the end and the surprise of an earnings tip, and the
// regulator's pass over the players while nobody holds a tip.
#include <string>

#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/insider_common.h"
#include "trading/insider_steps.h"
#include "trading/insider_tips.h"

namespace tess {
namespace {

// The business channel on which a tipped holder talks up the target.
constexpr const char* kBusinessChannel = "Bullhorn Business Network";

// ClearInsiderTip also zeroes TipPlayer, so after a tip is dropped here QuarterStep can go on to
// the regulator's pass at the same close.
void ClearDeadTip(GameState& g) {
  ClearHalfRecordedTip(g);
  if (MergerTipActive(g) && g.ST(g.InsiderMerger) != 1) ClearInsiderTip(g);
  if (EarningsTipActive(g) && g.ST(EarningsTipCorp(g)) != 1) ClearInsiderTip(g);
}

// The premium rises by 10 per call, whichever headline wins. A holder with a position gets a
// special headline in quarters 1, 3 and 4, while quarter 2 keeps the one about merger talks;
// without a position just quarter 2 changes it.
void MergerRumour(GameState& g, int32_t m) {
  const std::string s = g.Sym(m);
  g.PricePremium(m) += 10;
  g.Headline = "Rumors that " + s + " is in merger talks persist on the Street";
  const int32_t p = g.TipPlayer;
  if (!IsPlayer(p)) return;
  if (Positioned(g, p, m)) {
    if (g.Quarter == 1) g.Headline = "Insiders said to be buying " + s + " shares -- Is takeover imminent?";
    if (g.Quarter == 3)
      g.Headline = std::string("On ") + kBusinessChannel + ", " + g.CorpName(p) + " touts the stock of " + s +
                   " as 'undervalued'";
    if (g.Quarter == 4) g.Headline = "After upping stakes in " + s + ", Street ponders next move by insiders";
  } else if (g.Quarter == 2) {
    g.Headline = "Analysts say " + s + " is a prime target for a takeover";
  }
}

void WaitingMergerTip(GameState& g) {
  const int32_t m = g.InsiderMerger;
  // Once the tipped company is the current MergerTarget, the rumours stop and TipDue goes back to
  // 0.
  if (m == g.MergerTarget) {
    g.TipDue = 0;
    return;
  }
  // The draw lands between 50 and 150 (0.25 gives 75), so the test for less than 50 skips it at
  // later closes.
  if (g.TipPlayer > 0 && g.TipDue < 50) g.TipDue = static_cast<int16_t>(text::CInt(50 + 100 * g.rng.Rnd()));
  const bool at_screen = g.PLAYER == g.TipPlayer;
  if (g.IndNum(m) < 70 && at_screen && Chance(g, 2, 1)) g.MgmtQuality(m) += static_cast<int32_t>(2 + g.rng.Range(1, 8));
  if (at_screen) MergerRumour(g, m);
}

// The earnings tip outlived its surprise: management nudged its way, then gone.
void ExpiredEarningsTip(GameState& g) {
  const int32_t e = EarningsTipCorp(g);
  if (g.ST(e) == 1) {
    // The limit is tested before the step, so a quality of 7 goes to 12 while 8 stays as it is;
    // the bad tip mirrors this at -8.
    if (g.InsiderEarn > 0 && g.MgmtQuality(e) < 8) g.MgmtQuality(e) += 5;
    if (g.InsiderEarn < 0 && g.MgmtQuality(e) > -8) g.MgmtQuality(e) -= 5;
  }
  ClearInsiderTip(g);
}

std::string InvestigationGoesOn(GameState& g, int32_t p) {
  const std::string name = g.CorpName(p);
  std::string h;
  // Both tests can hold, and then the second headline replaces the first. With year plus quarter
  // at 2026 the remainder is 1, so "mounts" wins for any p; at 2025 player 1 gets "continues" and
  // player 2 gets "", which sends RegulatorPass on to the next player.
  if ((g.Quarter + g.Year + p) % 3 == 1) {
    h = "Insider trading investigation of " + name + " continues";
    if (Chance(g, 3, 1)) h = text::Replace(h, "Insider trading", Agency(g));
    if (Chance(g, 5, 4)) h = text::Replace(h, "continues", "put on hold");
  }
  if ((g.Quarter + g.Year) % 3 == 1) {
    h = "Evidence against " + name + " mounts, in insider trading scandal";
    if (Chance(g, 2, 1)) h = text::Replace(h, "insider trading scandal", "fraud investigation");
  }
  return h;
}

std::string SeekIndictment(GameState& g, int32_t p) {
  const std::string name = g.CorpName(p);
  // The case leaves stage 4 whatever the draws below decide, so this step comes once per case.
  g.SecCaseStage(p) = -1;
  std::string h = Agency(g) + " seeks indictment of " + name + " in stock fraud case";
  if (Chance(g, 2, 1) && g.IndictedPlayer == 0) {
    g.IndictedPlayer = p;
    h = name + " indicted for series of insider trading violations";
  }
  // An indictment just made above fills IndictedPlayer and so keeps this line from ending the
  // investigation.
  if (g.IndictedPlayer == 0 && Chance(g, 3, 1)) h = text::Replace(h, "seeks indictment", "ends investigation");
  return h;
}

// The headline of the regulator's step for player p, "" when none.
std::string RegulatorStep(GameState& g, int32_t p) {
  const int32_t stage = g.SecCaseStage(p);
  const bool indicted = p == g.IndictedPlayer;
  if (stage == -1 && indicted && (g.Quarter + g.Year) % 2 == 1)
    return "Insider trading fraud trial of " + g.CorpName(p) + " continues";
  if (stage != 4 && !indicted) return "";
  const bool goes_on = Chance(g, 3, 1);
  if (goes_on || indicted) return InvestigationGoesOn(g, p);
  if (stage == 4) return SeekIndictment(g, p);
  return "";
}

// The first player with a headline ends the pass, so one close brings at most one regulator
// headline and lower player numbers come first.
void RegulatorPass(GameState& g) {
  for (int32_t p = 1; p <= g.NumPlayers && IsPlayer(p); ++p) {
    if (g.PlayerStatus(p) == "...OUT...") {
      g.SecCaseStage(p) = 0;
      continue;
    }
    g.Headline = RegulatorStep(g, p);
    if (!g.Headline.empty()) return;
  }
}

void QuarterStep(GameState& g) {
  ClearDeadTip(g);
  // A headline still waiting goes to the news first, because the steps below overwrite g.Headline.
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  // The branches exclude one another. Expiry is tested before the due quarter, so a tip for which
  // both match the quarter ends without a surprise.
  if (MergerTipActive(g)) {
    WaitingMergerTip(g);
  } else if (EarningsTipActive(g) && g.TipExpiry == g.Quarter) {
    ExpiredEarningsTip(g);
  } else if (EarningsTipActive(g) && g.TipDue == g.Quarter) {
    InsiderRumors(g);
  } else if (g.TipPlayer == 0) {
    RegulatorPass(g);
  }
  if (!g.Headline.empty()) ShowAndPost(g);
}

}  // namespace

void InsiderQuarterStep(GameState& g) {
  Trap(g, "InsiderQuarterStep", [&g] { QuarterStep(g); });
}

}  // namespace tess
