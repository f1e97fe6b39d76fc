// The insider-trading trial of the indicted player: acquittal, charges
// dropped against a small fish, or a fine with its news.
#include <cstdint>
#include <string>

#include "engine/news/news.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/insider_common.h"
#include "trading/insider_steps.h"

namespace tess {
namespace {

// The universities that honour a fined trader who gives to their library.
constexpr const char* kAmericanUniversity = "Ashbury";
constexpr const char* kBritishUniversity = "Kelmscott";

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int64_t Whole(double v) { return static_cast<int64_t>(text::RoundHalfEven(v)); }

// Ends the case without a fine. Trial comes here for several reasons, and the net worth alone
// picks the story: at or above the threshold it is an acquittal, below it the charges are dropped.
// NetWorth must still be p's, as CorpInfoItems left it in Trial.
void NoFine(GameState& g, int32_t p, double threshold) {
  const std::string name = g.CorpName(p);
  g.Headline = "Stock trader " + name + " acquitted of insider trading charges";
  if (g.NetWorth >= threshold) {
    std::string t = g.Headline + (g.InsiderTrades(p) > 0
                                      ? " on a technicality, due to unauthorized government tapping of telephone calls"
                                      : ", based on lack of evidence defendant acted on any inside information");
    ShowMesg(g, t);
  } else {
    // Replaces the acquittal headline, so that AddNews below finds the one that fits the story
    // told.
    g.Headline = Agency(g) + " drops securities fraud charges against " + name;
    InformBox(g,
              g.Headline + "!" + kBreak +
                  "Prosecutors stated that the defendant was a \"little fish\" and that while their case was strong, "
                  "it would have been wasteful to incur the large costs of going to trial in a minor case involving "
                  "what they referred to as a \"small-time stock swindler.\"",
              "Statement from the Prosecution");
  }
  AddNews(g, 0, 0);
  g.IndictedPlayer = 0;
  // Only a case at stage 4 is closed here; another stage stays as it is.
  if (g.SecCaseStage(p) == 4) g.SecCaseStage(p) = -1;
}

// Draws 32% to 95% of the assets, then applies the limits in order. With assets and net worth of
// 2,000,000 at rate 1, the draw passes the 250,000 cap, the capped sum of at most 287,500 is under
// 20% of the assets, so 400,000 to 600,000 is drawn instead, and the factor 1.3 makes it 520,000
// to 780,000.
int64_t Fine(GameState& g) {
  const double assets = g.TotalAssets;
  const double cap = 250000.0 * g.ExchRate;
  int64_t f = Whole(assets * (0.32_sgl + 0.63_sgl * g.rng.Rnd()));
  if (static_cast<double>(f) > cap) {
    f = Whole(cap);
    f += Whole(static_cast<double>(f) * 0.15_sgl * g.rng.Rnd());
    if (static_cast<double>(f) < 0.2_sgl * assets) f = Whole(assets * (0.2_sgl + 0.1_sgl * g.rng.Rnd()));
  }
  f = Whole(1.3_sgl * static_cast<double>(f));
  if (static_cast<double>(f) > 0.95_sgl * g.NetWorth) f = Whole(0.93_sgl * g.NetWorth);
  // The minimum comes last and so overrides the net worth limit: with a net worth of 5,000 at rate
  // 1 the fine is still 10,000.
  if (static_cast<double>(f) < 10000.0 * g.ExchRate) f = Whole(10000.0 * g.ExchRate);
  return f;
}

std::string UnitWord(GameState& g) {
  if (g.CurrencyCode == "JAP") return " Yen";
  if (!g.CurrencyUnit.empty()) return g.CurrencyUnit;
  std::string u = " " + g.CurrencyName;
  // The blank put in front means back() has a character to read even when the name is empty.
  if (u.back() != 's') u += "s";
  return u;
}

std::string FineRemark(GameState& g) {
  switch (g.Quarter) {
    case 1: return "It's just a cost of doing business. But I had to promise I wouldn't do it again.";
    case 2: return "Hey, it's no big deal, just money. Don't count me out; I'll be back!";
    case 3: return "I was framed. But don't worry, I'll survive this ******** witch hunt.";
    default: return "Since when did it become a crime to make an honest buck, by recognizing a good value when you see it?";
  }
}

std::string Donation(GameState& g, int32_t p) {
  const bool usa = g.CurrencyCode == "USA";
  const std::string university = usa ? kAmericanUniversity : kBritishUniversity;
  // The literal is split after \xA3 because a hex escape takes in the hex digits that follow it,
  // here the 3 and 0 of 30,000.
  const std::string gift = usa ? "$50,000 (U.S.)" : "roughly \xA3" "30,000 (British Pounds)";
  return "\r\n\r\nIn related news, the legendary Wall Street trader " + g.CorpName(p) +
         " has been awarded an honorary doctorate by " + university +
         " University, after making a generous donation of " + gift +
         " to the university, for additions to its library collection";
}

void Fined(GameState& g, int32_t p) {
  g.IndictedPlayer = 0;
  g.SecCaseStage(p) = -1;
  CorpInfoItems(g, p);
  // Kept from before the fine, for the donation test below.
  const double worth = g.NetWorth;
  const int64_t fine = Fine(g);
  g.Cash(p) -= static_cast<double>(fine);
  g.PassVal2 = p;
  g.HumorText = Agency(g, "government");
  const std::string amount = text::Trim(g.CurrencySym) + text::Trim(text::Using("* #########,", static_cast<double>(fine)));
  g.Headline = g.Sym(p) + " has been fined " + amount + g.CurrencyUnit + " for securities fraud.";
  FutureText(g, 494, amount + UnitWord(g));
  std::string t = g.Headline + "\r\n\r\nAsked about the hefty fine, " + g.Sym(p) +
                  "'s only comment, before climbing into a waiting limousine, was: \"" + FineRemark(g) + "\"";
  // The yacht is drawn for only when the jet was not chosen, so its phrase with "limousine" is
  // still there to replace.
  if (Chance(g, 3, 2)) {
    t = text::Replace(t, "limousine", "private jet");
  } else if (Chance(g, 3, 2)) {
    t = text::Replace(t, "climbing into a waiting limousine", "boarding his 150-foot yacht");
  }
  // Both limits must be passed; the gift is then paid from cash on top of the fine.
  if (static_cast<double>(fine) > 250000.0 * g.ExchRate && worth > 1000000.0 * g.ExchRate) {
    g.Cash(p) -= 50000.0 * g.ExchRate;
    t += Donation(g, p);
  }
  ShowMesg(g, t);
  AddNews(g, 0, 0);
  // A fine uses up one insider trade. Trial acquits a player whose count is 0.
  g.InsiderTrades(p) -= 1;
}

void Trial(GameState& g) {
  const int32_t p = g.IndictedPlayer;
  if (p < 1 || p > g.NumPlayers || !IsPlayer(p)) return;
  if (g.IsComputer(p) == 1 || g.PlayerStatus(p) == "...OUT...") {
    g.IndictedPlayer = 0;
    return;
  }
  // The indictment stays in place while the player still holds a tip, so the trial waits for a
  // later call.
  if (p == g.TipPlayer) return;
  // Between 25,000 and 75,000 U.S. dollars, in the game's currency, drawn anew for this trial.
  const double threshold = static_cast<double>(Whole(g.ExchRate * (25000 + 50000 * g.rng.Rnd())));
  CorpInfoItems(g, p);
  if (Chance(g, 20, 19) || g.InsiderTrades(p) == 0 || g.NetWorth < threshold) return NoFine(g, p, threshold);
  Fined(g, p);
}

}  // namespace

// Settles a pending indictment. A number that is no player of the game is ignored, and a computer
// player or one already out has the indictment cleared without trial or news.
void InsiderTradingTrial(GameState& g) {
  Trap(g, "InsiderTradingTrial", [&g] { Trial(g); });
}

}  // namespace tess
