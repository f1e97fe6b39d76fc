// The target's shareholders vote on a stock-for-stock merger: the current
// player answers a question, corporate holders and the public float vote by
// rule.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/merger_steps.h"
#include "market/control.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess::merger {
namespace {

// Decides a stock-for-stock merger by starting the vote in `d.V` at 100 % and taking opposition
// away from it. Vote first walks the holders: the player at the screen answers a question built
// from the text helpers, and corporate holders follow fixed rules. It then takes off the float's
// share of opposition. At 51 or more the merger goes on; otherwise Reject writes the headline,
// restores the target's value and charges part of the costs. The holder walk must stay in order,
// because each "No" lowers `d.V`, which later corporate holders' premium test reads.
const std::string kPara = "\r\r";

std::string Count(double n) { return text::Trim(text::Using("###,", n)); }
std::string Whole(double n) { return text::Trim(text::Str(ToInt64(n))); }

// Percent of the target's shares outstanding that `shares` make, rounded.
int64_t PctOfTarget(GameState& g, const Deal& d, int64_t shares) {
  // `Shares` counts in hundreds of millions, hence the factor. With Shares at 2, a holding of
  // 6,000,000 makes 100 * 6,000,000 / 200,000,000 = 3.
  return ToInt64(100.0 * static_cast<double>(shares) / (g.Shares(d.T) * 100000000.0));
}

std::string SizeText(GameState& g, const Deal& d) {
  if (g.MktValue(d.T) <= 0) return "";
  double R = Div(g.MktValue(d.A), d.mv0);
  if (R > 10) R = text::Fix(R);
  const std::string t = g.Sym(d.T) + "'s";
  std::string size = Whole(R) + " times as large as " + t;
  // The tests from here down overwrite the wording chosen above them, so their order matters: 1.5
  // gives "50% larger", 0.6 gives "60% as large", and 0.95 first gets "95% as large" and then "the
  // same size".
  if (R > 1 && R < 2) size = Whole(100 * (R - 1)) + "% larger than " + t;
  if (R < 1) size = Whole(100 * R) + "% as large as " + t;
  if (std::abs(R - 1) < 0.1) size = " the same size as that of " + g.Sym(d.T);
  std::string out = "Its market cap is roughly " + size;
  const int32_t change = PctChange(g, d.A, 12);
  if (std::abs(change) > 10)
    out += std::string(change > 0 ? ", and its stock has risen" : ", and its stock is down") +
           NumberWord(g, change, 0, 1) + " in the last year";
  return out + ".";
}

std::string TaxText(GameState& g, const Deal& d) {
  // Loss carryovers are negative numbers. At an exchange rate of 1 the sentence needs an acquirer
  // below -300 and a target above -100, so -400 against -50 shows it and -400 against -150 does
  // not.
  if (g.TaxLossCarry(d.A) >= -300 * g.ExchRate || g.TaxLossCarry(d.T) <= -100 * g.ExchRate) return "";
  return " The acquiring company has a large tax loss carryover of " + text::Trim(g.CurrencySym) +
         Count(std::abs(g.TaxLossCarry(d.A))) + " " + g.MillionWord + "illion" + g.CurrencyUnit +
         ", which can shelter income of the combined companies after a merger/takeover.";
}

std::string IndustryText(GameState& g, const Deal& d) {
  const int32_t ind = g.IndNum(d.A);
  if (ind == kHoldingIndustry) return g.CorpName(d.A) + " is a holding/trading company.";
  const std::string who = ind == g.IndNum(d.T) ? "Both companies are" : g.Sym(d.A) + " is";
  return who + " in the " + g.IndName(ind) + " industry.";
}

std::string HoldingText(GameState& g, const Deal& d, int64_t shares) {
  const int64_t pct = PctOfTarget(g, d, shares);
  const std::string part = pct == 0 ? "less than 1%" : "or about" + NumberWord(g, static_cast<int32_t>(pct), 0, 1);
  return "You own " + Count(static_cast<double>(shares)) + " shares of " + g.CorpName(d.T) + ", " + part +
         " of its stock.";
}

std::string PriceBookText(GameState& g, const Deal& d) {
  if (d.net_worth <= 0) return "";
  // `MktValue` is the value of one percent of the stock, so the factor 100 makes `k` a multiple of
  // net worth: 3 against a net worth of 200 gives 1.5, printed as 150%.
  const double k = 100 * g.MktValue(d.A) / d.net_worth;
  const std::string level = k < 100 ? Whole(100 * k) + "% of net worth" : "more than 100 times net worth";
  return "The acquirer's stock trades at " + level + " per share.";
}

std::string ManagementText(GameState& g, const Deal& d) {
  if (g.IndNum(d.A) == kHoldingIndustry) return "";
  const int32_t m = MagVsIndustry(g, d.A, 0);
  std::string quality = m < 0 ? "somewhat mediocre" : "reasonably competent";
  // Overrides the milder wording outside -6..8: 9 reads "very capable", -7 "very incompetent" and
  // -11 "grossly incompetent".
  if (m > 8 || m < -6) quality = std::string(m < -10 ? "grossly " : "very ") + (m < -6 ? "incompetent" : "capable");
  return g.Sym(d.A) + "'s management is considered " + quality + ".";
}

std::string Question(GameState& g, const Deal& d, int64_t shares) {
  const std::string a = g.CorpName(d.A) + " (" + g.Sym(d.A) + ")";
  const std::string t = g.CorpName(d.T) + " (" + g.Sym(d.T) + ")";
  std::string q = a + " is offering to acquire all the stock of " + t + " in a stock-for-stock merger, at a" +
                  text::Str(d.P) + "% premium over the current price of " + d.price_text + " per share.";
  q += kPara + g.CorpName(d.A) + " is a company with a credit rating of '" + d.rating + ".' " + SizeText(g, d) +
       TaxText(g, d);
  for (const std::string& p : {IndustryText(g, d), HoldingText(g, d, shares), PriceBookText(g, d),
                               ManagementText(g, d)})
    if (!p.empty()) q += kPara + p;
  return q + kPara + "Do you wish to vote your holdings of " + g.CorpName(d.T) + " in favor of the merger? (" +
         Count(static_cast<double>(shares)) + " shares of " + g.Sym(d.T) + " stock.)";
}

// The player at the screen votes one slot's shares; a closed box counts as
// a "No", which costs at least one point.
void PlayerVote(GameState& g, Deal& d, int64_t shares) {
  const auto answer = AskBox(g, Question(g, d, shares), "Vote For/Against Merger", platform::Buttons::kYesNo,
                             platform::Icon::kQuestion);
  if (answer == platform::Answer::kYes) return;
  // A player's slot counts single shares, so it is converted to percent first. A stake of 0.4 %
  // would round to 0 and the "No" would have no effect, hence the floor of 1.
  d.V -= static_cast<int32_t>(std::max<int64_t>(1, PctOfTarget(g, d, shares)));
}

bool CorpVotesAgainst(GameState& g, const Deal& d, int32_t h) {
  if (IsFund(h) && g.IndNum(h) == kFundIndustry) return false;
  if (g.Owner(h) == g.Owner(d.A) || h == d.A) return false;
  // The premium asked for runs from 20 to 34. If the sum is 2117, the remainder is 2 and the bar
  // is 22: an offer of 21 is voted down, one of 22 goes on to the strength test.
  if (d.P < (g.Quarter + g.Year + g.TurnTrades + d.V + d.T + h) % 15 + 20) return true;
  const bool weak = g.CredRating(d.A) < 2 || g.MktValue(d.A) < 0.2 * g.MktValue(d.T);
  // A weak acquirer is still accepted when its loss carryover is below -500 at an exchange rate of
  // 1.
  return weak && g.TaxLossCarry(d.A) >= -500 * g.ExchRate;
}

// A player other than the one at the screen, or a computer-run one, is not
// asked: his stock counts in favour.
bool Asked(GameState& g, int32_t h) { return h == g.PLAYER && g.IsComputer(h) != 1; }

void HolderVotes(GameState& g, Deal& d) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  for (int32_t h = 1; h <= kMaxEntity; ++h) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (view.HoldCorp(k, h) != d.T || view.HoldShares(k, h) < 1) continue;
      // Leaves all slots of this player at once, since who is asked depends on the holder and not
      // on the slot.
      if (IsPlayer(h) && !Asked(g, h)) break;
      if (IsPlayer(h)) {
        g.Owner(h) = h;
        PlayerVote(g, d, view.HoldShares(k, h));
        continue;
      }
      CorpControl(g, h);
      // A corporate slot already holds percent of the company, so it comes off the vote without
      // PctOfTarget.
      if (CorpVotesAgainst(g, d, h)) d.V -= static_cast<int32_t>(view.HoldShares(k, h));
    }
  }
}

bool OneOf(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Scales only what Opposition has gathered so far; the premium score is added afterwards. A score
// of 40 stays 40, falls to 32, or rises to 45, and to 55 when the acquirer's country differs.
int32_t CountryScore(GameState& g, const Deal& d, int32_t S) {
  const int32_t c = g.Country(d.T);
  if (OneOf(c, {12, 16, 18, 23, 30, 31, 32, 35, 40, 42, 45, 46})) return S;
  if (OneOf(c, {0, 2, 6, 50})) return ToInt32(0.8 * S);
  return S + 5 + (g.Country(d.A) != c ? 10 : 0);
}

int32_t PremiumScore(GameState& g, const Deal& d) {
  const int32_t P = d.P;
  if (P >= 0 && P <= 4) return 75;
  // A premium of 5 scores 45 to 59 and one of 24 scores 26 to 40, the spread of 0 to 14 coming
  // from the remainder.
  if (P >= 5 && P <= 24) return 50 - P + (g.Quarter + g.TurnTrades + g.Year + d.T + d.A) % 15;
  if (P >= 25 && P <= 40) return ToInt32((45 - P) / 2.0);
  if (P >= 41 && P <= 100) return (g.TurnTrades + g.Quarter + d.T + g.Seed) % 12;
  return 0;
}

// The public float's opposition, 1..99 percent of its votes.
int32_t Opposition(GameState& g, const Deal& d) {
  int32_t S = (g.Quarter + g.Year + d.T) % 30 + 10;
  if (g.Difficulty > 1) S += 2 * g.Difficulty;
  const double a = g.MktValue(d.A), t = g.MktValue(d.T);
  if (a < 0.45 * t) S += 55;
  if (a < 0.3 * t) S += 10;
  // The three size tests add up: a target more than about seven times the acquirer's value
  // collects 55 + 10 + 15 = 80.
  if (a < 0.15 * t) S += 15;
  S = CountryScore(g, d, S);
  if (S < 50 && g.PL2(d.A) == 0) S += 30;
  S += PremiumScore(g, d);
  if (S < 5) S = static_cast<int32_t>(g.rng.Range(1, 5));
  // Replaces everything scored so far, so a good premium cannot help an acquirer rated D.
  if (d.rating == "D") S = static_cast<int32_t>(g.rng.Range(90, 96));
  S = std::min(S, 99);
  // Comes after the cap, so opposition to this target cannot pass 59.
  if (d.T == g.InsiderMerger) S = ToInt32(0.6 * S);
  return S;
}

void Reject(GameState& g, Deal& d) {
  g.Headline = g.Sym(d.T) + " stockholders reject " + g.Sym(d.A) + " merger";
  if (d.V > 0) g.Headline += " -- only" + text::Str(d.V) + "% vote to approve";
  AddNews(g, d.A, d.T);
  g.MktValue(d.T) = d.mv0;
  // Must precede ChargeCosts, which charges whatever `d.C` holds: a rejected merger costs 40 % of
  // the full amount.
  d.C *= 0.4;
  ChargeCosts(g, d);
}

}  // namespace

bool Vote(GameState& g, Deal& d) {
  HolderVotes(g, d);
  // Opposition is a percentage of the float's own votes. With 75 left after the holders,
  // opposition of 60 and a float of 45, 27 points go and the remaining 48 reject the merger.
  d.V -= ToInt32(Opposition(g, d) * 0.01 * d.target_float);
  if (d.V >= 51) return true;
  Reject(g, d);
  return false;
}

}  // namespace tess::merger
