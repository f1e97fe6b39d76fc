// The life of an earnings tip after the sale: rumours at the company's turn
// in the quarter of the sale, the surprise told to the analysts at the next
// quarter close, and the outcome at the company's turn after it.
#include <algorithm>
#include <string>

#include "market/model_utils.h"
#include "market/projected_earnings.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/insider_common.h"
#include "trading/insider_steps.h"
#include "trading/insider_tips.h"

namespace tess {
namespace {

// What the surprise step knows of the tip and its company.
struct Tip {
  // Rumors fills these before any effect is applied; e is the tipped company and p the holder, who
  // need not be a player.
  int32_t e = 0, p = 0, industry = 0;
  bool good = false, traded = false;
  // r0 is the stock rating before the surprise and r1 the one after it. dir is a trend that agrees
  // with the tip, or else 0; run is the trend's length, negative when the stock falls.
  int32_t r0 = 0, r1 = 0, dir = 0, run = 0;
  std::string s, name, tone;
};

// The tip ends when its company is gone or changed its line of business;
// false then.
bool TipStillStands(GameState& g) {
  const int32_t e = EarningsTipCorp(g);
  // Clearing zeroes both fields tested on the next line, so a dead tip returns false there.
  if (g.ST(e) != 1 || g.IndNum(e) == 70) ClearInsiderTip(g);
  if (g.InsiderEarn == 0 || g.TipPlayer == 0) return false;
  // A holder whose case stage is above 2 also loses the tip when the company's industry no longer
  // matches the one recorded in TipIndustry, since the story and its outcome are both picked by
  // industry.
  if (IsPlayer(g.TipPlayer) && g.SecCaseStage(g.TipPlayer) > 2 && g.IndNum(e) != g.TipIndustry) ClearInsiderTip(g);
  if (g.InsiderEarn != 0 && g.TipPlayer != 0) return true;
  ClearInsiderTip(g);
  return false;
}

// The quality moves by 5 per call, with or without a position of the holder. action is a verb stem
// such as "accumulat" or "dump", to which "ing" is added.
void RumourPhase(GameState& g, const Tip& t, const std::string& action) {
  g.MgmtQuality(t.e) += t.good ? 5 : -5;
  if (t.traded) {
    std::string h = "Insiders reported to be " + action + "ing shares of " + t.s + " stock";
    if (g.Quarter == 2) h = Agency(g) + " is investigating possible illegal insider trading at " + t.s;
    if (g.Quarter == 3) {
      h = "Recent activity in shares of " + t.s + " subject of " + Agency(g) + " probe";
      if (!t.good) h = text::Replace(h, "activity", "short selling");
    }
    if (g.Quarter == 4) h = text::Replace(h, "Insiders reported", "Company executives rumored");
    g.Headline = h;
  }
  if (t.good) g.SpendRate(t.e) = 0;
  if (!g.Headline.empty()) AddNews(g, t.p, t.e);
}

void SurpriseEffects(GameState& g, Tip& t) {
  const int32_t e = t.e;
  if (t.good) {
    if (t.industry < 70) {
      // The clamp makes the surprise count whatever the quality was: with a draw of 3, a quality
      // of 0 gives 18, -10 gives 8 and is lifted to 17, and 20 gives 38 and is cut to 27.
      g.MgmtQuality(e) = std::clamp(g.MgmtQuality(e) + 15 + static_cast<int32_t>(g.rng.Range(1, 5)), 17, 27);
      g.GR(e) = std::max<int16_t>(g.GR(e), 20);
    }
    t.tone = "constructive, upbeat";
    g.MktValue(e) *= 1.1_sgl;
    // The premium is set, not added to, so the rumours' earlier changes to it are lost.
    g.PricePremium(e) = 45;
  } else {
    if (t.industry < 70) {
      // The mirror of the good case: a quality of 0 and a draw of 3 give -18, and results outside
      // -22 to -15 are pulled to the nearer end.
      g.MgmtQuality(e) = std::clamp(g.MgmtQuality(e) - 15 - static_cast<int32_t>(g.rng.Range(1, 5)), -22, -15);
      g.SpendRate(e) = std::max<int16_t>(g.SpendRate(e), 10);
    }
    t.tone = Chance(g, 2, 1) ? "combative, contentious" : "negative, contentious";
    g.MktValue(e) *= 0.9_sgl;
    g.PricePremium(e) = -35;
  }
  EquityEarnings(g, e);
  // This rating has to be read after the changes above, because ThirdQuarterNews compares it with
  // r0.
  t.r1 = StockRatingLine(g, e);
  g.Headline.clear();
  const int32_t dir = TrendDirection(g, e, 2, 1);
  // A trend against the tip counts as none: a good tip keeps 1, a bad tip keeps -1.
  t.dir = dir == (t.good ? 1 : -1) ? dir : 0;
  t.run = TrendRun(g, e);
}

// The meeting headline uses t.tone, so SurpriseEffects must have run before.
std::string FirstQuarterNews(GameState& g, const Tip& t) {
  const std::string meeting = t.s + " holds very " + t.tone + " meeting with stock analysts";
  if (t.good) return Chance(g, 2, 1) ? t.s + " management promising better times ahead for " + g.CorpName(t.e) : meeting;
  return Chance(g, 3, 2) ? "Analysts warn of complacency and deteriorating situation at " + t.s : meeting;
}

std::string SecondQuarterNews(GameState& g, const Tip& t) {
  if (!t.good)
    return Chance(g, 2, 1) ? t.s + " warns profit margins to shrink, issues negative forward guidance"
                           : "Prospects look bleak, as " + t.s + " issues negative forward guidance";
  if (PctChange(g, t.e, 2) > 8 && t.dir == 1 && t.traded) {
    const std::string h = t.s + " stock up on news of buying by notorious trader " + t.name;
    // The cut words leave the final "r" in place, so "notorious trader" turns into "legendary
    // investor".
    return Chance(g, 3, 2) ? text::Replace(h, "notorious trade", "legendary investo") : h;
  }
  return "A major turn-around now seems to be under way at " + t.s;
}

std::string ThirdQuarterNews(GameState& g, const Tip& t) {
  // A lower rating number is the better one here: from 4 to 2 gives d = 2 and a bullish headline,
  // from 2 to 4 a bearish one. From 4 to 3 gives neither and the tests below decide.
  const int32_t d = t.r0 - t.r1;
  if (d > 0 && t.r1 < 3) return "Fund managers turn bullish on " + t.s + " shares";
  if (d < 0 && t.r1 > 3) return "Fund managers turn bearish on " + t.s + " shares";
  if (!t.traded)
    return "Analysts say a major " + std::string(t.good ? "turnaround" : "earnings collapse") +
           " may be coming soon, at " + t.s;
  std::string h = "Possible illegal insider trading in shares of " + t.s;
  if (t.dir != 0) {
    h = "Suspicious rise in " + t.s + " stock after insiders buy";
    if (t.dir == -1) h = text::Replace(text::Replace(h, "rise", "drop"), "buy", "sell");
  }
  h += " is under investigation";
  // Later tests overwrite earlier headlines, so a good tip with a rise above 10 percent beats the
  // investigation and the trader rumour.
  if (Chance(g, 3, 1))
    h = "Cagey trader " + t.name + " said to be " + (t.good ? "accumulat" : "short") + "ing " + t.s + " shares";
  if (t.good && PctChange(g, t.e, 2) > 10 && t.dir == 1)
    h = t.s + " stock soars, on news of infamous investor " + t.name + "'s buying";
  return h;
}

std::string FourthQuarterNews(GameState& g, Tip& t) {
  // Without a measured run, an agreeing trend counts as two months up or down.
  if (t.run == 0 && t.dir != 0) t.run = 2 * t.dir;
  if (Chance(g, 2, 1))
    return t.s + " management " +
           (t.good ? "drawing praise for turning the company around" : "coming under increasing criticism for ineptitude");
  if (t.run != 0) {
    std::string v = "moving up";
    if (t.run < 0) v = "headed down";
    if (t.run > 0 && PctChange(g, t.e, t.run) > 20) v = "zooming upward";
    // No blank follows "last", so NumberWord has to bring its own.
    return t.s + " stock " + v + " for the last" + NumberWord(g, t.run, 0, 0) + " months";
  }
  if (t.traded) return "Profiteer " + t.name + " is suspect in " + t.s + " insider trading scandal";
  return "";
}

std::string SurpriseNews(GameState& g, Tip& t) {
  switch (g.Quarter) {
    case 1: return FirstQuarterNews(g, t);
    case 2: return SecondQuarterNews(g, t);
    case 3: return ThirdQuarterNews(g, t);
    default: return FourthQuarterNews(g, t);
  }
}

void Rumors(GameState& g) {
  if (g.InsiderEarn == 0 || !TipStillStands(g)) return;
  Tip t;
  t.e = EarningsTipCorp(g);
  t.good = g.InsiderEarn > 0;
  t.r0 = StockRatingLine(g, t.e);
  t.industry = g.IndNum(t.e);
  t.p = g.TipPlayer;
  t.s = g.Sym(t.e);
  t.name = IsPlayer(t.p) ? g.CorpName(t.p) : "";
  // The company number is negated for a bad tip, so the position looked for is one on the falling
  // side.
  t.traded = IsPlayer(t.p) && Positioned(g, t.p, t.good ? t.e : -t.e);
  const std::string action = t.good ? "accumulat" : (Chance(g, 2, 1) ? "dump" : "sell");
  g.PassVal1 = 0;
  // Outside the due quarter the tip just makes rumours. In it, the effects below run at the
  // quarter close and again at the company's turn: a market value of 100 goes to 110 and then to
  // 121, while the clamped quality stays within its range.
  if (g.TipDue != g.Quarter) return RumourPhase(g, t, action);
  SurpriseEffects(g, t);
  // At the company's own turn the story comes true and the tip ends, even when EarningsOutcome
  // returns "" and nothing is posted.
  const bool outcome = g.COCNT == t.e;
  g.Headline = outcome ? EarningsOutcome(g, t.e, t.good) : SurpriseNews(g, t);
  if (!g.Headline.empty()) ShowAndPost(g);
  if (outcome) ClearInsiderTip(g);
}

}  // namespace

void InsiderRumors(GameState& g) {
  Trap(g, "InsiderRumors", [&g] { Rumors(g); });
}

}  // namespace tess
