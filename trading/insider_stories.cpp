// The informant's earnings stories and the outcome headlines that prove
// them true. Both go by the same groups of industries, so the outcome tells
// the player that the story came true.
#include <initializer_list>
#include <string>

#include "core/int_set.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/insider_common.h"
#include "trading/insider_tips.h"

namespace tess {
namespace {

// kFind to kCasinos come from GoodGroup, kAccounts to kUnion from BadGroup. A new group needs a
// case in both StoryOf and EarningsOutcome, or the story is sold without its outcome.
enum class Group { kNone, kFind, kPatents, kSwitch, kCasinos, kAccounts, kSham, kSpill, kImplant, kLumber, kUnion };

// Both ends belong to the range.
bool Between(int32_t i, int32_t lo, int32_t hi) { return i >= lo && i <= hi; }

// An industry in none of these lists gets kNone, and so neither a good story nor a good outcome.
Group GoodGroup(int32_t i) {
  if (In(i, {7, 8, 9, 12, 50})) return Group::kFind;
  if (In(i, {10, 24, 26, 35, 39})) return Group::kPatents;
  if (In(i, {30, 38, 40, 61})) return Group::kSwitch;
  if (i == 59) return Group::kCasinos;
  return Group::kNone;
}

// The ranges and lists do not overlap, so the order of the tests does not matter. Between 1 and
// 69, industries 10, 23, 24 and 49 are left without a bad story.
Group BadGroup(int32_t i) {
  if (Between(i, 1, 6) || Between(i, 12, 21) || Between(i, 26, 32) || Between(i, 34, 40) || Between(i, 51, 69))
    return Group::kAccounts;
  if (In(i, {7, 8, 9, 50})) return Group::kSham;
  if (In(i, {11, 25})) return Group::kSpill;
  if (i == 22) return Group::kImplant;
  if (i == 33) return Group::kLumber;
  if (Between(i, 41, 48)) return Group::kUnion;
  return Group::kNone;
}

// The group is worked out from the company's present industry each time and is not stored with the
// tip. A company that changed industry in between could get an outcome from another group than its
// story, which is why TipStillStands compares the industry with TipIndustry.
Group GroupOf(GameState& g, int32_t c, bool good) { return good ? GoodGroup(g.IndNum(c)) : BadGroup(g.IndNum(c)); }

// GoodGroup sends industries 7, 8, 9, 12 and 50 here. 7 and 8 keep the oil text and gain the
// closing comparison; 9, 12 and 50 swap both the find and the "oilfield" that the later sentence
// mentions.
std::string FindStory(int32_t i) {
  std::string s =
      "has discovered one of the biggest oil and gas finds in history. Your informant's auditing firm has "
      "been asked to certify the new reserves, and the engineers' figures he has seen show that the new "
      "oilfield will keep the company producing at record levels for up to 50 years. ";
  if (i == 9 || i == 50) s = text::Replace(s, "oil and gas", "copper, gold, and zinc");
  if (i == 12) s = text::Replace(s, "oil and gas", "iron ore");
  if (i > 8) s = text::Replace(s, "oilfield", "mineral deposit");
  if (i == 7 || i == 8) s += "This will be the biggest find since the Ghawar field in Saudi Arabia, back in the 1950's. ";
  return s;
}

// The previous year as a number text, with its leading blank.
std::string LastYear(GameState& g) { return text::Str(g.Year - 1); }

// This story has side effects, unlike the others: it sets a headline about the investigation. In
// quarters 3 and 4, or with PL1 below 500, it returns "" before touching anything, so a company of
// this group can still have no story to sell.
std::string AccountsStory(GameState& g, int32_t c) {
  if (g.Quarter > 2 || g.PL1(c) < 500) return "";
  // The waiting headline is sent to the news before the next line overwrites it.
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  // std::to_string gives no leading blank, so the blanks stand in the texts around it; LastYear
  // further down brings its own.
  g.Headline = Agency(g) + " begins investigation of " + g.Sym(c) + " " + std::to_string(g.Year - 1) +
               " accounting methods";
  return "is being investigated by the government securities regulators" +
         std::string(g.CurrencyCode == "USA" ? " (the S.E.C.)" : "") +
         ". The government accountants are seriously questioning the company's financial statements for" +
         LastYear(g) +
         ", which appear to have fraudulently overstated net income by a huge amount. Once the figures are "
         "restated, the company's earnings will be knocked down hard, and nobody on the Street will trust a "
         "management that was caught 'cooking the books' again. ";
}

// Industries 7 and 8 keep the oilfield. The words for 9 and 50 must stay in step with those that
// EarningsOutcome picks for the same group.
std::string ShamStory(int32_t i) {
  std::string s =
      "is run by a band of shysters. Its celebrated oilfield discovery was certified by a geologist who was "
      "bribed to sign the report, and the top managers have quietly cashed out their shares and fled the "
      "country. The reserves are minimal -- or non-existent -- it was all a sham. ";
  if (i == 9) s = text::Replace(s, "oilfield", "copper deposit");
  if (i == 50) s = text::Replace(s, "oilfield", "gold deposit");
  return s;
}

std::string SpillStory(int32_t i) {
  std::string s =
      "is trying to keep a lid on this story, but won't be able to much longer. Two of its trains derailed "
      "on a remote rail line last month and spilled a load of radioactive waste, and the clean-up bill and "
      "the lawsuits that follow will be enormous. ";
  // Industry 11 keeps the trains; for 25 both phrases have to change together, giving trucks that
  // overturned on a remote freeway.
  if (i == 25) {
    s = text::Replace(s, "trains derailed", "trucks overturned");
    s = text::Replace(s, "rail line", "freeway");
  }
  return s;
}

// The texts begin in mid-sentence and need the company's name in front. Those starting with a
// comma join it directly, the others need a blank between.
std::string StoryOf(GameState& g, int32_t c, Group group) {
  const int32_t i = g.IndNum(c);
  switch (group) {
    case Group::kFind: return FindStory(i);
    case Group::kPatents:
      return ", a client of your informant's auditing firm, is soon going to announce a legal settlement with "
             "almost all of the world's leading technology corporations, who will pay it royalties on a family of "
             "its patents for many years to come. The auditors have already seen the signed papers. This will be a "
             "bonanza! ";
    case Group::kSwitch:
      return ", according to your source, has developed an incredible new type of digital switch, which it has "
             "quietly licensed to a handful of tech companies and governments before patenting it. Once the "
             "patents are granted, the licence income will start to show in its earnings. ";
    case Group::kCasinos:
      return "has just quietly been informed by the government of China that they will be allowed to build two "
             "-- not one, but TWO -- new casinos in Macao, and the announcement is expected within a few months. ";
    case Group::kAccounts: return AccountsStory(g, c);
    case Group::kSham: return ShamStory(i);
    case Group::kSpill: return SpillStory(i);
    case Group::kImplant:
      return "is soon going to be forced to stop selling its most profitable device, a wirelessly controlled "
             "implant that has a fatal flaw: its signal can be scrambled by ordinary household appliances. The "
             "regulators have the test results on their desks right now. ";
    case Group::kLumber:
      return "has long had exclusive lumber rights in a certain tropical country, but the government there will "
             "ban all further cutting before its next election, to win over the green vote. ";
    case Group::kUnion:
      return "is a major retailer that has successfully fought off unionization of its workforce for many years, "
             "but its workers will vote for a union at the coming election, and its wage bill is set to soar. ";
    case Group::kNone: break;
  }
  return "";
}

// The cases follow FindStory, so that a copper story for industry 9 ends in a copper find. Each
// text brings its own leading blank or comma, because the caller's text ends in "new".
std::string FindOutcome(int32_t i) {
  if (i == 9) return " copper and zinc find";
  if (i == 12) return " iron ore deposits, world's largest";
  if (i == 50) return ", rich, gold find in Canada";
  return " oil and gas discovery; will double its reserves";
}

std::string RestatedAccounts(GameState& g, int32_t e) {
  // Between 20 and 30 percent of PL1 is left, which bears out "over 70% lower": with a draw of
  // 0.5, 1000 falls to 250.
  g.PL1(e) *= 0.2_sgl + 0.1_sgl * g.rng.Rnd();
  std::string h = Agency(g, "Govt.") + " watchdogs make " + g.Sym(e) + " restate its" + LastYear(g) + " earnings, ";
  if (Chance(g, 3, 1)) return h + "over 70% lower";
  // The loss is taken from the figure already cut, so the 250 of that example ends near -102.
  g.PL1(e) *= -0.41_sgl;
  return h + "as a loss";
}

std::string TimberOutcome(GameState& g, int32_t e) {
  const std::string h = "Indonesia terminates " + g.Sym(e) + " timber concession in Sumatran rain forest";
  if (!Chance(g, 2, 1)) return h;
  // Country and forest are replaced together, since Peru with a Sumatran forest would not fit.
  return text::Replace(text::Replace(h, "Indonesia", "Peru"), "Sumatran", "Amazonian");
}

}  // namespace

// A direction of 0 counts as bad, like a negative one. An empty result means there is no story for
// this company now, either for its industry or because AccountsStory declined.
std::string EarningsTipStory(GameState& g, int32_t c, int32_t direction) {
  return StoryOf(g, c, GroupOf(g, c, direction > 0));
}

// Besides giving the headline, some cases change the company's figures, so a second call for the
// same tip would apply them twice. Rumors calls it at the company's turn and clears the tip
// afterwards.
std::string EarningsOutcome(GameState& g, int32_t e, bool good) {
  const std::string s = g.Sym(e);
  const int32_t i = g.IndNum(e);
  switch (GroupOf(g, e, good)) {
    case Group::kFind: return s + " announces gigantic new" + FindOutcome(i);
    case Group::kPatents: return "Tech companies agree to pay massive, ongoing patent royalties to " + s;
    case Group::kSwitch: return s + " announces patenting, licensing, of amazing new digital switch";
    case Group::kCasinos:
      // This comes on top of the 10 percent that SurpriseEffects has just added: 100 goes to 110
      // and then to 117.7.
      g.MktValue(e) *= 1.07_sgl;
      return "Shares soar, as " + s + " gets approval to build 2 new casinos in Macao";
    case Group::kAccounts: return RestatedAccounts(g, e);
    // The braces give k its own scope; without them the jump to the later cases would cross its
    // initialisation and not compile.
    case Group::kSham: {
      const std::string k = i == 9 ? "mineral find" : (i == 50 ? "gold deposit" : "oil field");
      return "'World class' " + s + " " + k + " turns out to be a fraud -- nothing there";
    }
    case Group::kSpill: return s + " accused of covering up deadly radioactive waste spill";
    case Group::kImplant: return "Govt. bans promising new medical implant device from " + s + " as unsafe";
    case Group::kLumber: return TimberOutcome(g, e);
    case Group::kUnion: return s + " workers vote to join union -- wage costs for company may triple";
    case Group::kNone: break;
  }
  return "";
}

}  // namespace tess
