// The branches of the event draw about the markets rather than one company:
// crop news, a Bitcoin ban, sovereign-debt auctions, Nigerian oil, streaks
// in bond yields and commodity prices, the state of the economy and the
// government rescues. They move commodity cells or the whole market, or
// only report what the monthly histories show.
#include <cstdlib>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "engine/news/event_draw.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {


// ---- Crops ------------------------------------------------------------------

std::string SpringWeather(GameState& g) {
  std::string h = std::string("U.S. corn prices ") + (Rnd(g) * 2 > 1 ? "climb" : "soar") +
                  ", due to cold, wet spring weather";
  // The text starts as a corn story; the wheat half swaps the word and moves the wheat cells, so
  // headline and prices agree.
  if (Rnd(g) * 2 > 1) {
    g.CornPrice *= 1.23f;
    g.CornTarget *= 1.2f;
  } else {
    g.WheatPrice *= 1.27f;
    g.WheatTarget *= 1.22f;
    h = text::Replace(h, "corn", "wheat");
  }
  return h;
}

std::string Drought(GameState& g) {
  std::string h = "Wheat crop devastated by severe droughts in Russia and Europe";
  if (Rnd(g) * 2 > 1) h = "Russia halts all wheat exports, as global wheat shortage worsens";
  // Dear oil overrides both earlier texts. OilStory prints 100 times OilPrice as dollars, so 1.5
  // stands for $150.
  if (g.OilPrice > 1.5f) h = "Global wheat production off sharply, due to high fuel prices";
  g.WheatPrice *= 1.3f;
  g.WheatTarget *= 1.45f;
  return h;
}

std::string CornGlut(GameState& g) {
  std::string h = "Corn prices tumble, after latest USDA crop report";
  if (g.Quarter == 2) h += " of overplanting";
  if (g.CurrencyCode != "USA") h = text::Replace(h, "USDA", "government");
  if (Rnd(g) * 2 > 1) h = text::Replace(h, "tumble", "collapse");
  g.CornPrice *= 0.8f;
  // The price falls by a fifth but the target by a flat 1, whatever its level: a price of 4.00
  // becomes 3.20.
  g.CornTarget -= 1;
  return h;
}

std::string WheatGlut(GameState& g) {
  std::string h = "Wheat prices soften, due to growing world stocks";
  // The leading space in the pattern is needed: removing it turns "world stocks" into "worldwide
  // surpluses".
  if (Rnd(g) * 2 > 1) h = text::Replace(h, " stocks", "wide surpluses");
  if (Rnd(g) * 2 > 1) h = text::Replace(h, "soften", "slide");
  g.WheatPrice *= 0.77f;
  g.WheatTarget -= 1;
  return h;
}

std::string Famine(GameState& g) {
  const bool corn = g.CornPrice > 10.2f;
  g.CornPrice += 0.5f;
  return std::string("Famine threatens in ") + (corn ? "Latin America" : "Egypt and Libya") +
         ", due to extreme shortage of " + (corn ? "corn" : "wheat");
}

// The first crop story that fits the season and the prices; empty if none.
std::string CropStory(GameState& g) {
  // Read once so that both seasonal tests share the same answer. The order of the tests below is
  // the priority: in quarter 3 with an odd seed, wheat at 5.00 misses the drought limit of 5.1 and
  // falls through to the wheat glut.
  const bool odd_seed = SeedMod(g, 2) == 1;
  if (odd_seed && g.Quarter == 2) return SpringWeather(g);
  if (odd_seed && g.Quarter == 3 && g.WheatPrice > 5.1f) return Drought(g);
  if (g.Quarter % 2 == 0 && g.CornPrice > 3.5f) return CornGlut(g);
  if (g.WheatPrice > 4) return WheatGlut(g);
  // If both grains are below their limits, corn is the one named.
  if (g.WheatPrice < 3.3f || g.CornPrice < 2.9f)
    return std::string("Storage space for ") + (g.CornPrice < 2.9f ? "corn" : "wheat") +
           " becoming scarce, due to massive surpluses";
  if (g.WheatPrice > 11.3f || g.CornPrice > 10.2f) return Famine(g);
  // Reached in quiet markets, for example in quarter 1 with corn at 3.00 and wheat at 3.80.
  return "";
}

// ---- Sovereign debt and oil ------------------------------------------------------

std::string AuctionNationality(GameState& g) {
  std::string n = "Spanish";
  if (Rnd(g) * 2 > 1) n = "Italian";
  // Drawn last, so Greek comes up one time in five and the other two share the rest, about 40
  // percent each.
  if (Rnd(g) * 5 > 4) n = "Greek";
  return n;
}

void ScaleMarket(GameState& g, double f) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    // Only entities with status 1 are scaled, and each is charted after its value has changed.
    if (g.ST(n) != 1) continue;
    g.MktValue(n) *= f;
    ChartsInsert(g, n);
  }
}

std::string SupplyCut(GameState& g, bool& port) {
  std::string target = "pipelines";
  if (Rnd(g) * 2 > 1) target = "offshore oil rig";
  if (Rnd(g) * 4 > 3) target = "port facilities";
  // Tells OilDisruption to move the story to Libya. It compares the text, so rewording the target
  // above means changing it here too.
  port = target == "port facilities";
  // The price rises 6 percent on each cut, but the target moves only about one time in three, by
  // 10 to 30 percent.
  if (Rnd(g) * 3 > 2) g.OilTarget *= static_cast<float>(1.1 + 0.2 * Rnd(g));
  g.OilPrice *= 1.06f;
  return "cut, as militants blow up " + target;
}

std::string SupplyRestored(GameState& g) {
  const std::string words = std::string("restored") +
                            (Rnd(g) * 2 < 1 ? "; agreement reached with rebels" : ", as insurgency is crushed");
  // About half the time the target falls by 10 to 30 percent, the reverse of SupplyCut.
  if (Rnd(g) * 2 > 1) g.OilTarget *= static_cast<float>(0.9 - 0.2 * Rnd(g));
  g.OilPrice *= 0.96f;
  return words;
}

// ---- Streaks read off the monthly histories --------------------------------------

const char* Sign(int32_t v, const char* up, const char* down) { return v < 0 ? down : up; }

// A pair of stories about one grain: a change over some months, and a
// streak of rising or falling months, which is the one posted when both
// hold. Each picks its wording by the sign.
struct PairStory {
  // series and months go to PctChange. The limit is exclusive, so with 15 a change of 15 percent
  // tells nothing and 16 does.
  int32_t series, months, change_limit;
  const char *change_lead, *change_up, *change_down;
  int32_t change_longest;
  const char *change_tail, *run_lead, *run_up, *run_down;
  int32_t run_longest;
  const char* run_tail;
};

constexpr PairStory kCornStory = {kCornSeries, 6, 15, "On the Comex, the price of corn is ", "up", "down", 13,
                                  " in 6 months", "The spot price of corn has ", "risen", "declined", 10,
                                  " straight months"};
constexpr PairStory kWheatStory = {kWheatSeries, 12, 19, "In futures trading, wheat is ", "up", "down", 13,
                                   " in the last year", "Wheat prices have now ", "risen", "fallen", 17,
                                   " months in succession"};

std::string GrainStory(GameState& g, const PairStory& s) {
  std::string h;
  // The change is written first and the streak may overwrite it: corn up 18 percent with six
  // rising months reports the streak. If neither passes its limit, the result is empty.
  const int32_t p = PctChange(g, s.series, s.months);
  if (std::abs(p) > s.change_limit)
    h = s.change_lead + std::string(Sign(p, s.change_up, s.change_down)) + NumberWord(g, p, s.change_longest, 1) +
        s.change_tail;
  const int32_t t = TrendRun(g, s.series);
  if (std::abs(t) > 5)
    h = s.run_lead + std::string(Sign(t, s.run_up, s.run_down)) + " for" + NumberWord(g, t, s.run_longest, 0) +
        s.run_tail;
  return h;
}

std::string SilverStory(GameState& g) {
  const int32_t t = TrendRun(g, kSilverSeries);
  // Five months in a row are enough here, one fewer than for the grains.
  if (std::abs(t) <= 4) return "";
  return std::string("The price of silver has been ") + Sign(t, "rising", "falling") + " for" +
         NumberWord(g, t, 12, 0) + " months";
}

std::string GoldStory(GameState& g) {
  const int32_t p = PctChange(g, kGoldSeries, 12);
  if (std::abs(p) <= 19) return "";
  return std::string("Gold prices are now ") + Sign(p, "up", "off") + NumberWord(g, p, 20, 1) + " since one year ago";
}

std::string OilStory(GameState& g) {
  // Both words come from the headlines built below, so an oil story still listed blocks a new one.
  // Rewording those headlines means changing these searches.
  if (HeadlineListed(g, "Brent") > 0 || HeadlineListed(g, "gyrates") > 0) return "";
  const int32_t t = TrendRun(g, kOilSeries);
  if (std::abs(t) < 6) return "";
  if (g.OilCrisis == 1 && g.OilPrice > 0.95f)
    return "Oil price gyrates wildly, as governments try to ration or fix prices";
  // OilPrice is in hundreds of dollars: 0.62 prints as 62.00.
  return std::string("Spot North Sea Brent crude still ") + (t > 0 ? "ris" : "fall") + "ing, to U.S. $" +
         text::Trim(text::Using("###.00", 100 * static_cast<double>(g.OilPrice)));
}

// ---- The economy and the rescues ---------------------------------------------------

std::string EconomyState(GameState& g, int32_t t) {
  if (g.GDPRate > 4.5f) return std::string("growing rapidly") + (g.GDPTarget < 2.5f ? ", but growth is slowing" : "");
  if (g.GDPRate < 0) {
    const std::string state = g.GDPRate < -8.5f ? "in a depression" : "in recession";
    // Recovery needs a target more than 2 points above the current rate and also above 1: a rate
    // of -3 with a target of 1.5 qualifies, a rate of -0.5 with a target of 1.2 does not.
    const bool recovering = g.GDPRate + 2 < g.GDPTarget && g.GDPTarget > 1;
    return state + (recovering ? ", but appears to be recovering" : "");
  }
  if (t > 5) return "improving, in each of the last" + NumberWord(g, t, 0, 0) + " months";
  // Empty means nothing worth telling, and EconomyNews then leaves its quarter open for a later
  // draw.
  return "";
}

// Each rescue story's state: 0 untold, the quarter of the first telling,
// -1 once told twice.
void NextRescueState(GameState& g, int32_t& state) { state = state == 0 ? g.Quarter : -1; }

bool StockRescueDue(GameState& g) {
  // State 0 differs from the running quarter, so the first telling is free. Told in quarter 2, the
  // state becomes 2 and blocks quarter 2; a telling in another quarter sets -1 and ends the story.
  return TrendRun(g, kStockIndexSeries) < -5 && g.ChinaRescueState >= 0 && g.Quarter != g.ChinaRescueState;
}

bool DepositSeizureDue(GameState& g) {
  // A deep fall in GDP is not enough: the three trend checks must also show no upturn.
  return g.GDPRate < -5 && g.DepositSeizureState >= 0 && g.Quarter != g.DepositSeizureState &&
         TrendDirection(g, kGdpSeries, 2, 1) <= 0 && TrendDirection(g, kGdpSeries, 4, 4) < 0 &&
         TrendDirection(g, kGdpSeries, 6, 3) < 0;
}

void DepositSeizure(GameState& g, EventCall& e) {
  e.headline = "As economy falters, Europe confiscating more bank deposits";
  if (g.DepositSeizureState > 0) {
    // After the first telling the state holds a quarter. Until GDP falls to -10 or lower the
    // European text stands and the state is kept, so the U.S. version is still to come.
    if (g.GDPRate > -10) return;
    // The "s" after "falter" stays in place, which gives "weakens".
    e.headline = text::Replace(text::Replace(e.headline, "Europe", "U.S. govt."), "falter", "weaken");
  }
  NextRescueState(g, g.DepositSeizureState);
}

}  // namespace

EventEnd CropNews(GameState& g, EventCall& e) {
  e.candidate = 0;
  if (g.Quarter == g.CropNewsQuarter) return EventEnd::kFinish;
  // Marked before the story is chosen, so a quarter without a fitting story is used up too.
  g.CropNewsQuarter = g.Quarter;
  e.headline = CropStory(g);
  return EventEnd::kFinish;
}

EventEnd CryptoBanNews(GameState& g, EventCall& e) {
  if (g.BitcoinBanDone != 0) return EventEnd::kReturn;
  const auto c = static_cast<int32_t>(g.rng.Range(9, 53));
  // An excluded country ends the draw without a new pick. BitcoinBanDone stays 0, so the ban can
  // still come later.
  if (c == 15 || c == 16 || c == 26 || c == 50) return EventEnd::kReturn;
  e.candidate = 0;
  e.headline = "Bitcoin price falls, now banned by " + text::MixedCase(g.CountryName(c)) + ", perhaps permanently";
  g.BitcoinPrice = ToInt32(0.96 * g.BitcoinPrice);
  // Ethereum gains 20 percent about one time in five and otherwise loses 10: 2,000 becomes 2,400
  // or 1,800.
  g.EthereumPrice = ToInt32((Rnd(g) * 5 <= 1 ? 1.2 : 0.9) * g.EthereumPrice);
  g.BitcoinBanDone = 1;
  return EventEnd::kFinish;
}

EventEnd SovereignAuction(GameState& g, EventCall& e) {
  e.candidate = 0;
  // Counts calls, not quarters. After an auction sets 10, nine calls end here without a headline
  // and the tenth brings the count to 0 and goes on. A count already at 0 passes straight through.
  if (g.SovereignWait > 0 && --g.SovereignWait > 0) return EventEnd::kFinish;
  g.SovereignWait = 10;
  const std::string nationality = AuctionNationality(g);
  double f;
  if (Rnd(g) * 2 > 1) {
    g.MarketLevel *= 1.07f;
    if (Rnd(g) * 2 > 1) g.EconFactor *= 1.12;
    e.headline = "Stocks rise on news of successful " + nationality + " government bond auction";
    // Share values rise by up to 10 percent after a good auction; a bad one multiplies them by
    // 0.89 to 0.98.
    f = 1 + 0.1 * Rnd(g);
  } else {
    g.MarketLevel *= 0.92f;
    if (Rnd(g) * 2 > 1) g.EconFactor *= 0.88;
    e.headline = "Stocks weaker, as interest rates on " + nationality + " sovereign debt soar";
    f = 0.89 + 0.09 * Rnd(g);
  }
  ScaleMarket(g, f);
  return EventEnd::kFinish;
}

EventEnd OilDisruption(GameState& g, EventCall& e) {
  if (g.OilCrisis == 1) return EventEnd::kReturn;
  // The remainder left by steps of 2 selects the story. A cut at 0 sets 49, which 24 calls bring
  // down to 1; the restoration at 1 makes 50, which 25 calls bring down to 0, ready for the next
  // cut. Changing the step or the 49 breaks this alternation.
  if (g.NigeriaCycle > 1) {
    g.NigeriaCycle -= 2;
    return EventEnd::kReturn;
  }
  e.candidate = 0;
  bool port = false;
  const std::string words = g.NigeriaCycle == 0 ? SupplyCut(g, port) : SupplyRestored(g);
  g.NigeriaCycle += 49;
  e.headline = "Nigerian oil production " + words;
  // Replacing only the stem turns "Nigerian" into "Libyan".
  if (port) e.headline = text::Replace(e.headline, "Nigeri", "Liby");
  return EventEnd::kFinish;
}

EventEnd BondStreak(GameState& g, EventCall&) {
  const int32_t a = TrendRun(g, kLongBondSeries);
  const int32_t b = TrendRun(g, kShortBondSeries);
  // The longer streak is reported whatever its direction: long bonds at 5 and short bonds at -7
  // give a short-rate story of seven falling months.
  const int32_t r = std::abs(b) > std::abs(a) ? b : a;
  if (std::abs(r) > 4) {
    std::string h = std::string("Long Government Bond interest rate has ") + Sign(r, "risen", "fallen") + " for" +
                    NumberWord(g, r, 5, 0) + " months in a row";
    if (r == b) h = text::Replace(h, "Long", "Short");
    PostHeadline(g, h, 0);
  }
  // The headline has been posted here, so the caller has nothing to finish.
  return EventEnd::kReturn;
}

EventEnd EconomyNews(GameState& g, EventCall&) {
  if (g.Quarter == g.EconomyNewsQuarter) return EventEnd::kReturn;
  const int32_t t = TrendRun(g, kGdpSeries);
  const std::string state = EconomyState(g, t);
  if (state.empty()) return EventEnd::kReturn;
  std::string h = "Economy is currently " + state;
  // Replaces the whole text, but only once EconomyState has found something to say. At a rate of
  // 3, six improving months get this wording, while five get no story at all.
  if (t > 4 && g.GDPRate > 2.2f)
    h = "The economic growth rate has now improved for" + NumberWord(g, t, 5, 0) + " straight months";
  PostHeadline(g, h, 0);
  // Set only after posting, so draws that found no news do not use up the quarter.
  g.EconomyNewsQuarter = g.Quarter;
  return EventEnd::kReturn;
}

EventEnd CommodityNews(GameState& g, EventCall& e) {
  // Two values of x share a story: 80 and 81 corn, 82 and 83 wheat, 84 and 85 silver, 86 and 87
  // gold, and from 88 on oil.
  switch ((e.x - 80) / 2) {
    case 0: PostHeadline(g, GrainStory(g, kCornStory), 0); break;
    case 1: PostHeadline(g, GrainStory(g, kWheatStory), 0); break;
    default: {
      const std::string h = e.x <= 85 ? SilverStory(g) : (e.x <= 87 ? GoldStory(g) : OilStory(g));
      if (!h.empty()) PostHeadline(g, h, 0);
    }
  }
  return EventEnd::kReturn;
}

EventEnd GovernmentRescue(GameState& g, EventCall& e) {
  e.candidate = 0;
  // The stock rescue goes first, and at most one of the two stories is told per call.
  if (StockRescueDue(g)) {
    // Must be read before NextRescueState changes it: 0 names the Chinese government, and a stored
    // quarter means the second telling, by the U.S.
    e.headline = std::string(g.ChinaRescueState > 0 ? "U.S." : "Chinese") +
                 " government buying shares, in attempt to stabilize stock market";
    NextRescueState(g, g.ChinaRescueState);
  } else if (DepositSeizureDue(g)) {
    DepositSeizure(g, e);
  }
  return EventEnd::kFinish;
}

}  // namespace tess
