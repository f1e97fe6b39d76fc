// The cheat menu's GO: the gate for small investors, the refusals while
// another tip runs, the end of a tip whose company is gone, and the
// informant's answer to a player who bought a tip before.
#include "trading/insider_tips.h"

#include <string>

#include "market/control.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/insider_common.h"

namespace tess {
namespace {

// A player worth less than 50,000 dollars who never asked is offered nothing.
bool TooSmall(GameState& g, int32_t p, int32_t option) {
  // Both limits are scaled by the exchange rate: at a rate of 2 the gate holds back a worth
  // between 2 and 100,000. A worth at or below the lower limit passes.
  const double worth = g.NetWorth;
  if (!(worth > 1.0 * g.ExchRate && worth < 50000.0 * g.ExchRate)) return false;
  // A player turned away stays at stage 0 and meets this gate again; one let through is set to
  // stage 3 by Go and does not.
  if (g.SecCaseStage(p) != 0 || (option != 2 && option != 3)) return false;
  std::string t =
      "Rich Wall Street traders often are offered inside information on companies, by people they have never met, "
      "but you are not the kind of notorious 'heavy hitter' who gets offered such tips by complete strangers. In "
      "short, you are a small-time investor, and not a very successful one, at that." +
      kBreak +
      "Thus, you will need to have more money to invest before people with inside information begin to seek you "
      "out and offer to sell you valuable (illicit) information.";
  if (option == 2) t = text::Replace(t, "companies", "upcoming corporate transactions");
  InformBox(g, t, "No one offering information to you now");
  return true;
}

// Another tip runs (or the player's own tip is of the other kind).
bool MergerRefused(GameState& g, int32_t p) {
  // The holder of a merger tip passes, to be told to be patient by InformantAnswer. A player at
  // stage -1 passes too, whoever holds the tip, because the informant's story goes before this
  // refusal.
  if (g.TipPlayer <= 0 || (p == g.TipPlayer && !EarningsTipActive(g)) || g.SecCaseStage(p) == -1) return false;
  std::string t = "No insider information is currently available on upcoming mergers.... Try again later. ";
  // Just the holder learns which company the wait is about; other players get the general refusal
  // and no hint of the running tip.
  if (p == g.TipPlayer && EarningsTipActive(g)) {
    std::string held = "Your source says to wait until the current earnings turnaround at " +
                       g.CorpName(EarningsTipCorp(g)) + " comes to fruition, which may take a while to work out.";
    if (g.InsiderEarn < 0) held = text::Replace(held, "turnaround", "collapse");
    if (Chance(g, 2, 1)) held = text::Replace(held, "comes to fruition", "has developed");
    t += held;
  }
  InformBox(g, t, "No Merger Information Available Now");
  return true;
}

// The mirror of MergerRefused: here the holder of an earnings tip passes and the holder of a
// merger tip is told to wait.
bool EarningsRefused(GameState& g, int32_t p) {
  if (g.TipPlayer <= 0 || (p == g.TipPlayer && !MergerTipActive(g)) || g.SecCaseStage(p) == -1) return false;
  std::string t = "No insider information is currently available on upcoming 'earnings surprises.' -- Try again later. ";
  if (p == g.TipPlayer && MergerTipActive(g))
    t += "You and your 'tipster' will have to be patient and wait until the current " + g.CorpName(g.InsiderMerger) +
         " merger deal works out....";
  InformBox(g, t, "No Earnings 'Predictions' Available Now");
  return true;
}

// The earnings tip's company was liquidated or swallowed whole.
bool DealIsOff(GameState& g, int32_t e) {
  // PublicPct and WhollyOwner carry no company number, so control has to be worked out for e
  // before they are tested below.
  CorpControl(g, e);
  std::string reason;
  if (g.ST(e) != 1) {
    reason = "has been liquidated";
  } else if (g.PublicPct == 0 && g.Owner(e) != e && g.WhollyOwner > 10) {
    reason = "has been acquired by " + g.CorpName(g.WhollyOwner) + " (they beat you to it)";
  } else {
    return false;
  }
  InformBox(g, g.CorpName(e) + " (" + g.Sym(e) + ") " + reason + ", so this caper is over.",
            "Encrypted Message -- Deal is Off");
  // The tip goes after the message, and the player has to ask again to be offered another.
  ClearInsiderTip(g);
  return true;
}

// The text ends in a break, so what InformantAnswer adds starts a new paragraph.
std::string ArrestStory() {
  return "Your previous source of leaks, for inside information, is no longer able to offer his services -- not "
         "since his arrest, when he was handcuffed and frog-marched out of his Aspen chalet. He chose to plead "
         "guilty to charges of securities fraud, wire fraud, grand larceny, and misprision of felony, in return for "
         "a reduced prison term, which he is currently serving. As a result, he no longer has access to any useful "
         "information to give (or sell) to you." +
         kBreak;
}

// The result brings its own leading blank, as in " with the USA"; an unlisted currency gives ""
// and the sentence still closes properly after "treaty".
std::string NoExtraditionCountry(GameState& g) {
  static const std::pair<const char*, const char*> kCountries[] = {
      {"USA", "the USA"},   {"UK", "the UK"},     {"AUS", "Australia"},      {"CAN", "Canada"},
      {"NZ", "New Zealand"}, {"SAF", "South Africa"}, {"DAN", "Denmark"},     {"SWE", "Sweden"},
      {"SWI", "Switzerland"}, {"NOR", "Norway"},   {"HK", "Hong Kong"},       {"SNG", "Singapore"}};
  for (const auto& [code, name] : kCountries)
    if (g.CurrencyCode == code) return std::string(" with ") + name;
  return "";
}

std::string IndictedNote(GameState& g) {
  // The same odd sum of year and quarter brings the trial headline in RegulatorStep: year 2024
  // with quarter 1 gives 2025, and the advice is to leave.
  if ((g.Year + g.Quarter) % 2 == 1)
    return "(Except that he has smuggled a message out of the prison to you to advise you to get out of the "
           "country, for a long vacation, NOW, preferably to some place that has no extradition treaty" +
           NoExtraditionCountry(g) + ".)";
  return "(Other than to have his lawyer get a message to you to warn that several of your phone conversations "
         "with him had been tapped and recorded by the" +
         std::string(g.CurrencyCode == "USA" ? " Feds" : " authorities") + ".)";
}

// The regulator hears of a player who bought a tip and asks for another.
// Returns false when the player is exonerated on the spot (no answer box).
bool RegulatorReacts(GameState& g, int32_t p) {
  const std::string name = g.CorpName(p);
  // Just one player can be under indictment at a time, so this needs IndictedPlayer to be 0.
  if (Chance(g, 3, 1) && g.IndictedPlayer == 0) {
    g.IndictedPlayer = p;
    const bool small = g.NetWorth < 500000.0 * g.ExchRate;
    // A worth below 500,000 dollars makes the player a "Stock trader" whatever the draw says.
    const bool plain = Chance(g, 2, 1) || small;
    g.Headline = (plain ? "Stock trader " : "Fabled investor ") + name + " indicted for insider trading";
  } else if (p == g.IndictedPlayer || g.IndictedPlayer == 0) {
    // The outer test lets in the indicted player too, but the case can be dismissed just while
    // nobody is indicted.
    if (g.IndictedPlayer == 0 && Chance(g, 2, 1)) {
      g.Headline = name + " exonerated, in insider trading case";
      std::string t = "BREAKING NEWS: " + g.Headline + ". Key witness refuses to testify against " + name +
                      " in insider trading civil fraud case -- case is dismissed, due to lack of evidence.";
      ShowMesg(g, t);
      // The news is posted here because InformantAnswer returns at once on false and skips its own
      // posting.
      AddNews(g, 0, 0);
      g.SecCaseStage(p) = -1;
      return false;
    }
    g.Headline = "Government interviewing witnesses in " + name + " stock fraud case";
  } else if (Chance(g, 3, 1)) {
    g.Headline = "Subpoenas issued to " + name + " in insider trading case";
  }
  // With another player indicted the stage stays at 4, so this player can be looked at again
  // later; otherwise the case moves to -1.
  if (p == g.IndictedPlayer || g.IndictedPlayer == 0) g.SecCaseStage(p) = -1;
  return true;
}

std::string KnowsThings(GameState& g) {
  return "However, your informant knows things about you that may be of considerable interest to the " +
         std::string(g.CurrencyCode == "USA" ? "F.B.I. or the S.E.C." : "government") +
         " Criminal Fraud Division investigators (not to mention this attempt by you to get more insider tips from "
         "him). You should hope he can keep a secret.... ";
}

std::string DontBeGreedy(GameState& g, int32_t c) {
  std::string t =
      "Don't be greedy. Your long-time source of 'investment advice' (leaks, that is) says you should just be "
      "patient and wait for the merger to be consummated.";
  if (EarningsTipActive(g)) {
    // This has to come before the next line, which needs "good" in the text to turn it into "bad".
    t = text::Replace(t, "merger to be consummated", "company to report the good news");
    if (g.InsiderEarn < 0) t = text::Replace(t, "good", "bad");
  }
  return t + kBreak + "Since he leaked the info on the " + g.CorpName(c) +
         " situation, to you and a few other people, he has been under a lot of pressure, with " +
         (g.CurrencyCode == "USA" ? "the Feds" : "government investigators") +
         " snooping around his firm's offices, and probably tapping his phone. They have been quite rude, even "
         "questioning some of his fellow polo players and brutally interrogating his butler and other servants at "
         "his new Bermuda estate. ";
}

// What the informant says to a player at stage 4 or -1 about tip company c.
void InformantAnswer(GameState& g, int32_t p, int32_t c) {
  // The stage is read once, before RegulatorReacts may change it, so the text fits the stage at
  // which the player asked.
  const int32_t stage = g.SecCaseStage(p);
  std::string t = ArrestStory();
  if (stage == 4 && p != g.IndictedPlayer)
    t = "Your source of information temporarily isn't talking to anyone right now, except for answering questions "
        "being asked of him by some serious-looking people from the government, so he has no more useful "
        "information to pass along to you at the moment." +
        kBreak;
  // At stage 4 the indicted player gets the arrest story without either addition.
  if (p == g.IndictedPlayer && stage == -1) {
    t += IndictedNote(g);
  } else if (stage == -1) {
    t += "You may have to rely on legitimate investment research from now on. ";
  }
  // Asking at stage 4 without holding the tip is what stirs the regulator. The holder gets the
  // patience text instead, which replaces all of t.
  if (p != g.TipPlayer && stage == 4) {
    t += KnowsThings(g);
    if (!RegulatorReacts(g, p)) return;
  } else if (p == g.TipPlayer && stage == 4) {
    t = DontBeGreedy(g, c);
  }
  if (!t.empty()) InformBox(g, t, "No Inside Information is Available");
  if (!g.Headline.empty()) AddNews(g, p, 0);
}

void MergerBranch(GameState& g, int32_t p) {
  if (MergerRefused(g, p)) return;
  const int32_t stage = g.SecCaseStage(p);
  // The company is used just in DontBeGreedy, which needs p to hold the tip, so a value of 0
  // without a running merger tip does no harm.
  if (stage == 4 || stage == -1) return InformantAnswer(g, p, g.InsiderMerger);
  OfferMergerTip(g);
}

void EarningsBranch(GameState& g, int32_t p) {
  if (EarningsRefused(g, p)) return;
  // The check comes before the informant's answer, or the holder would be told to wait for a
  // company that is gone.
  if (EarningsTipActive(g) && DealIsOff(g, EarningsTipCorp(g))) return;
  const int32_t stage = g.SecCaseStage(p);
  if (stage == 4 || stage == -1) return InformantAnswer(g, p, EarningsTipCorp(g));
  OfferEarningsTip(g);
}

void Go(GameState& g) {
  // The choice is copied before PassVal1 is zeroed. A value of 0 or less becomes option 0, which
  // matches no branch below.
  const int32_t option = g.PassVal1 > 0 ? text::CInt(g.PassVal1) : 0;
  g.PassVal1 = 0;
  g.Form21Open = 0;
  if (const platform::FormHandle menu = g.ui().FindForm("FORM21")) g.ui().EndForm(menu, 0);
  const int32_t p = g.PLAYER;
  if (!IsPlayer(p)) return;
  CorpInfoItems(g, p);
  if (TooSmall(g, p, option)) return;
  // Asking for a tip of either kind marks the player, even if the branch then refuses. It must
  // follow TooSmall, which tests for stage 0.
  if (g.SecCaseStage(p) == 0 && option > 1) g.SecCaseStage(p) = 3;
  if (option == 1) {
    // Option 1 is not handled here; the 1 is left in PassVal1 as the result.
    g.PassVal1 = 1;
  } else if (option == 2) {
    MergerBranch(g, p);
  } else if (option == 3) {
    EarningsBranch(g, p);
  }
}

}  // namespace

void InsiderTip(GameState& g) {
  Trap(g, "InsiderTip", [&g] { Go(g); });
}

// Callers must read what they need from the tip beforehand. SecCaseStage and IndictedPlayer are
// not touched, so a case against the player outlives the tip, and a TipPlayer of 0 lets the
// regulator's pass begin.
void ClearInsiderTip(GameState& g) {
  g.InsiderMerger = g.InsiderEarn = g.TipPlayer = g.TipDue = g.TipExpiry = g.TipIndustry = 0;
}

}  // namespace tess
