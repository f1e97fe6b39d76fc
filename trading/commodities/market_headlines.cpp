// Markets that turn against a rich human player: a player whose large
// futures positions made a fortune sees the market move against them (now
// and then, while losing, in their favour), with a headline. The stock
// index moves the whole market and the central bank with it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/stories.h"
#include "trading/commodity_prices.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/futures/futures_record.h"
#include "trading/gold.h"
#include "trading/market_steps.h"

namespace tess {
namespace commod {

// The headline survives only when the quarter is exactly two away from the last notice: after a
// notice in quarter 1, quarter 3 keeps it and quarter 2 clears it. The quarter is stored only when
// a message is shown, while AddNews runs in every case.
void NoticeRule(GameState& g, int32_t& last_notice_quarter, FuturesAsked asked) {
  if (std::abs(g.Quarter - last_notice_quarter) != 2) g.Headline.clear();
  const bool ask = g.SuppressPopupSetting == 0 && (asked == FuturesAsked::kWithPopups || !g.Headline.empty());
  if (ask && GetCommodPortVal(g, g.PLAYER) != 0 && !g.Headline.empty()) {
    std::string text = g.Headline;
    ShowMesg(g, text);
    last_notice_quarter = g.Quarter;
  }
  AddNews(g, 0, 0);
}

// Mid counts from 1, so OIL becomes Oil. The first letter is kept as it is and must already be a
// capital.
std::string Capital(const std::string& name) { return text::Left(name, 1) + text::LCase(text::Mid(name, 2)); }

}  // namespace commod

namespace {

using commod::Fraction;
using commod::Put;

// Market numbers run from 1 to 6 and index this table less one. The spelling must match the names
// in the futures records, because Exposure compares them; Story also adds the number to
// kStockIndexSeries.
constexpr const char* kMarkets[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS"};
constexpr int32_t kIndexMarket = 6;

// The state of one run over the players.
struct Run {
  // One Run spans all players, so largest and moved carry over from one player to the next; only
  // player changes.
  int32_t player = 0;
  double largest = 0;  // M: the largest commodity exposure found so far
  bool moved = false;
};

bool AnyShock(const GameState& g) {
  return g.OilMarketCrisis != 0 || g.GoldCrisis != 0 || g.SilverCrisis != 0 || g.GrainCrisis != 0 ||
         g.IndexCrisis != 0;
}

// ---- The story of a commodity market (composes Headline only) ----

struct Words {
  std::string low, cap;
};

// The second draw is made only if the first fails, so oil is called crude oil in 6 cases of 9,
// crude in 2 and oil in 1.
Words NameWords(GameState& g, const std::string& name) {
  if (name != "OIL") return {text::LCase(name), commod::Capital(name)};
  if (3 * Fraction(g) > 1) return {"crude oil", "Crude oil"};
  if (3 * Fraction(g) > 1) return {"crude", "Crude"};
  return {"oil", "Oil"};
}

std::string Swap(GameState& g, const std::string& h, const char* from, const char* to) {
  return 2 * Fraction(g) > 1 ? text::Replace(h, from, to) : h;
}

// r is the run of the trend before this move: above 0 the fall is a reversal, below 0 a
// continuation. No blank is put before n, so the spacing relies on what NumberWord returns.
std::string FallingStory(GameState& g, const Words& w, int32_t r, int32_t v, const std::string& n) {
  if (r > 0) {
    if (v == 1) return "Rally in " + w.low + " futures ends after" + n + " months, with sharp reversal";
    if (v == 2) return Swap(g, w.cap + " futures sell off, as profit taking sets in", "sets in", "reverses recent trend");
    return Swap(g, "Price of " + w.low + " takes steep dive, ending recent climb", "climb", "uptrend");
  }
  if (r < 0) {
    if (3 * Fraction(g) > 2 || g.Headline.empty())
      return Swap(g, w.cap + " price continues to fall", "to fall", "decline");
    return g.Headline;
  }
  // Without a trend a new line needs both the one in five draw and an empty headline. Otherwise
  // the old text is returned, which may be empty.
  if (5 * Fraction(g) > 4 && g.Headline.empty())
    return "Decline in " + w.low + " futures prices attributed to increased forward hedging";
  return g.Headline;
}

// The mirror of FallingStory: here a negative run makes the move a reversal and a positive one a
// continuation.
std::string RisingStory(GameState& g, const Words& w, int32_t r, int32_t v, const std::string& n) {
  if (r < 0) {
    if (v == 1) return w.cap + " price soars on the Nymex; traders say rally has legs";
    if (v == 2) return w.cap + " futures rise, as" + n + "-month long price decline bottoms out";
    return "Strong rally in " + w.low + ", as bargain hunters step in";
  }
  if (r > 0) {
    if (3 * Fraction(g) > 2)
      return Swap(g, w.cap + " futures continue to climb, as shorts are forced to cover", "climb", "rise");
    return "Tessarines continue to drive price of " + w.low + " higher";
  }
  if (3 * Fraction(g) > 2 && g.Headline.empty())
    return Swap(g, "Spot " + w.low + " price rallies sharply, in NYMEX trading", "NYMEX", "frenetic");
  return g.Headline;
}

// Takes markets 1 to 5; the index writes its own headline. A headline already there is kept in
// three cases of four, so an earlier market usually keeps the news. Positive E is a long position,
// which the market hurts by falling.
void Story(GameState& g, int32_t market, double E) {
  if (!g.Headline.empty() && 4 * Fraction(g) > 1) return;
  const int32_t v = commod::WholeFrom(g, 1, 3);
  const Words w = NameWords(g, kMarkets[market - 1]);
  const int32_t r = TrendRun(g, kStockIndexSeries + market);
  const std::string n = NumberWord(g, std::abs(r), 0, 0);
  g.Headline = E > 0 ? FallingStory(g, w, r, v, n) : RisingStory(g, w, r, v, n);
}

// ---- The market moves ----

void MoveOil(GameState& g, double E) {
  if (E > 0) {
    if (g.OilPrice > 0.25f) Story(g, 1, E);
    // The target is capped against the price before either is cut. At price 2 and target 3 the cap
    // gives 2.4, the next step 1.44, and the price then drops to 1.82.
    if (g.OilPrice * 1.2 < g.OilTarget) Put(g.OilTarget, g.OilPrice * 1.2);
    Put(g.OilTarget, g.OilTarget * 0.6);
    if (g.OilPrice > 0.2f) Put(g.OilPrice, g.OilPrice * 0.91);
    return;
  }
  Story(g, 1, E);
  // A target far below the price is first pulled up, so that the rise has somewhere to go. At
  // price 2 and target 1.5 it becomes 1.8, then 2.43, while the price goes to 2.24.
  if (g.OilPrice * 0.8 > g.OilTarget) Put(g.OilTarget, g.OilPrice * 0.9);
  Put(g.OilTarget, g.OilTarget * 1.35);
  Put(g.OilPrice, g.OilPrice * 1.12);
}

// A band rebuilt below a falling price (floor..1.1 floor, the target at the
// floor) or above a rising one (0.9 ceiling..ceiling, the target at the
// ceiling).
struct Band {
  // The members are references into GameState, so a Band passed by value still changes the game.
  // Initialisers must keep the order price, target, floor, ceiling.
  float &price, &target, &floor, &ceiling;
};

// The price is cut first because the floor is a share of the new price. Gold at 1500 with factor
// 0.93 falls to 1395; a fraction of 0.5 gives floor 1185.75 and ceiling 1304.33. The price thus
// stays above its new band, with the target at the bottom. A floor under least is replaced by
// instead.
void Fall(GameState& g, Band b, double factor, double least, double instead) {
  Put(b.price, b.price * factor);
  double floor = b.price * (0.8 + 0.1 * Fraction(g));
  if (floor < least) floor = instead;
  Put(b.floor, floor);
  Put(b.ceiling, 1.1 * b.floor);
  b.target = b.floor;
}

void Rise(GameState& g, Band b, double factor) {
  Put(b.price, b.price * factor);
  Put(b.ceiling, b.price * (1.1 + 0.1 * Fraction(g)));
  Put(b.floor, 0.9 * b.ceiling);
  b.target = b.ceiling;
}

// The base price is read before the move and decides only whether there is a story. At 400 or less
// a fall goes without one, as does a rise from 3400 up, but the price moves all the same.
void MoveGold(GameState& g, double E) {
  const Band b{g.GoldPrice, g.GoldTarget, g.GoldFloor, g.GoldCeiling};
  const double base = GoldBasePrice(g);
  if (E > 0) {
    if (base > 400) Story(g, 2, E);
    const double least = g.GoldDrift + 125.0;
    return Fall(g, b, 0.93, least, least);
  }
  if (base < 3400) Story(g, 2, E);
  Rise(g, b, 1.07);
}

void MoveSilver(GameState& g, double E) {
  const Band b{g.SilverPrice, g.SilverTarget, g.SilverFloor, g.SilverCeiling};
  // Silver carries a hundredth of gold's drift. With a drift of 200, a floor below 5.4 is set to
  // 5.5.
  const double drift = g.GoldDrift / 100.0;
  const double B = g.SilverPrice - drift;
  if (E > 0) {
    if (B > 13) Story(g, 3, E);
    return Fall(g, b, 0.93, drift + 3.4, drift + 3.5);
  }
  if (B < 30) Story(g, 3, E);
  Rise(g, b, 1.07);
}

// Either grain pass moves both grains.
void MoveGrain(GameState& g, int32_t market, double E) {
  // A player exposed in both grains comes through here twice in one run. Two falls take wheat from
  // 6 to about 5.30.
  const Band wheat{g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling};
  const Band corn{g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling};
  if (E > 0) {
    if ((market == 4 && g.WheatPrice > 2.3f) || (market == 5 && g.CornPrice > 2.2f)) Story(g, market, E);
    Fall(g, wheat, 0.94, 0.9, 0.95);
    return Fall(g, corn, 0.93, 0.85, 0.92);
  }
  Story(g, market, E);
  Rise(g, wheat, 1.07);
  Rise(g, corn, 1.07);
}

// The stock index: its headline, and the central bank's answer when this
// is the largest exposure of the run. Returns the factor for the market.
double MoveIndex(GameState& g, double E, const Run& run) {
  // Market never adds the index to run.largest, so this compares the index position with the
  // commodity positions seen so far, those of earlier players included.
  const bool largest = std::fabs(E) > run.largest;
  if (E > 0) {
    // StockIndex moves by 4% here, while the returned factor moves the companies by 7% in
    // ScaleMarket.
    g.StockIndex *= 0.96;
    g.Headline = std::string("Stocks ") + (2 * Fraction(g) > 1 ? "settle lower" : "correct") +
                 ", as investors dump equities";
    if (3 * Fraction(g) > 2) g.Headline += " in panic selling";
    if (largest && g.FedRate < 15) commod::Add(g.FedRate, 1);
    if (largest && g.GDPTarget > -6) commod::Add(g.GDPTarget, -1);
    return 0.93;
  }
  g.StockIndex *= 1.04;
  // The wording comes from the seed, not from a draw. Seed 11 leaves 2 and 3, which gives "Stocks
  // up sharply on Wall Street and in European trading".
  const int32_t s3 = g.Seed % 3;
  const int32_t s4 = g.Seed % 4;
  const char* verb = s3 == 2 ? "up sharply" : s3 > 0 ? "move higher" : "surge";
  const char* place = s4 == 1   ? "Tokyo exchanges"
                      : s4 == 2 ? "Shanghai markets"
                      : s4 == 3 ? "in European trading"
                                : "other global bourses";
  g.Headline = std::string("Stocks ") + verb + " on Wall Street and " + place;
  if (largest && g.FedRate > 3.5f) commod::Add(g.FedRate, -1);
  if (largest && g.GDPTarget < 5.5f) commod::Add(g.GDPTarget, 1);
  return 1.07;
}

// The whole market follows the index.
void ScaleMarket(GameState& g, double factor) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    g.MktValue(n) *= factor;
    g.PricePremium(n) = text::CInt(g.PricePremium(n) * factor);
  }
  g.EconFactor *= factor;
  g.MarketLevel = static_cast<float>(g.MarketLevel * factor);
  // A tick count under 515 gives a step below 15, which is replaced by a draw from 1590 up. The
  // result is never 0, so Headlines keeps this step instead of drawing its own.
  g.CommodStep = g.COCNT - 500;
  if (g.CommodStep < 15) g.CommodStep = text::CInt(1590 + 9 * Fraction(g));
}

// Wheat and corn share one flag, so when both move, corn's pass overwrites what wheat's wrote.
int32_t& ShockFlag(GameState& g, int32_t market) {
  switch (market) {
    case 1: return g.OilMarketCrisis;
    case 2: return g.GoldCrisis;
    case 3: return g.SilverCrisis;
    case 6: return g.IndexCrisis;
    default: return g.GrainCrisis;
  }
}

// The player's signed notional in one market: long positive, short
// negative; small positions of a player with small unrealised results
// count as none.
double Exposure(GameState& g, int32_t market, int32_t p) {
  if (market == 1 && g.OilCrisisLevel > 0) return 0;
  if (StatedCount(g.FuturesLedger) < 2) return 0;
  const std::vector<futures::Row>& rows = futures::Rows(g);
  double E = 0;
  for (const long i : futures::RecordsOf(g, p)) {
    const futures::Row& row = rows[static_cast<std::size_t>(i)];
    if (!row.readable) continue;  // a damaged record contributes nothing
    const futures::Record& r = row.record;
    if (r.name != kMarkets[market - 1]) continue;
    // The sign comes from the contracts alone: -10 contracts with a notional of 5,000,000 count as
    // -5,000,000.
    E += r.contracts < 0 ? -std::fabs(r.notional) : std::fabs(r.notional);
  }
  // Both amounts must be small to drop the position. At an exchange rate of 1, an exposure of 2
  // million still counts if the unrealised result is 1.5 million.
  if (std::fabs(E) < g.ExchRate * 3000000.0 && g.FuturesUnreal < g.ExchRate * 1000000.0) return 0;
  return E;
}

// A falling net worth turns the move in the player's favour now and then.
double RubberBand(GameState& g, int32_t p, double E) {
  // Three draws in ten pass, and only up to a net worth of 20 million times the exchange rate. The
  // sign is then reversed if the player's own series is falling, so a long position makes the
  // market rise.
  if (E == 0 || 10 * Fraction(g) >= 3 || g.NetWorth > g.ExchRate * 20000000.0) return E;
  return PctChange(g, p, 1) < 0 || TrendDirection(g, p, 2, 1) < 0 ? -E : E;
}

void Market(GameState& g, int32_t market, Run& run) {
  const int32_t p = run.player;
  double E = Exposure(g, market, p);
  const double size = std::fabs(E);
  if (market < kIndexMarket && size > run.largest) run.largest = size;
  // The direction is taken before RubberBand can reverse E, so the shock flag records the player's
  // position, not the move: player 2 long gives 2, short gives -2.
  const int32_t d = E > 0 ? 1 : E < 0 ? -1 : 0;
  E = RubberBand(g, p, E);
  if (E == 0) return;
  double factor = 1;
  if (market == 1) MoveOil(g, E);
  if (market == 2) MoveGold(g, E);
  if (market == 3) MoveSilver(g, E);
  if (market == 4 || market == 5) MoveGrain(g, market, E);
  if (market == kIndexMarket) factor = MoveIndex(g, E, run);
  ShockFlag(g, market) = d * p;
  // MoveOil's price changes stay, but the flag is cleared, and E at 0 skips the carry and leaves
  // run.moved alone.
  if (market == 1 && g.OilCrisis == 1) {
    g.OilMarketCrisis = 0;
    E = 0;
  }
  if (E > 0) {
    run.moved = true;
    // The limit is tested before the step, so a carry of 21 goes to -19 and one of 20 stays.
    // Upwards, 159 can still reach 199.
    if (g.CommodCarry(market) > 20) g.CommodCarry(market) -= 40;
  } else if (E < 0) {
    run.moved = true;
    if (g.CommodCarry(market) < 160) g.CommodCarry(market) += 40;
  }
  if (market == kIndexMarket) ScaleMarket(g, factor);
}

// Whether the player's fortune on futures makes them a target.
bool Rich(GameState& g, int32_t p) {
  // CorpInfoItems has to run before NetWorth and FuturesUnreal are read. Headlines works through
  // this player's markets before asking about the next, so Exposure and RubberBand use the same
  // valuation.
  if (g.PlayerStatus(p) == "...OUT..." || g.IsComputer(p) == 1) return false;
  CorpInfoItems(g, p);
  const double x = g.ExchRate;
  if (g.NetWorth < x * g.RichPlayerThreshold || g.FuturesUnreal == 0) return false;
  const double G = g.FuturesUnreal + static_cast<double>(g.CapGains(p));
  // The bar loosens with wealth. At an exchange rate of 1, a result of -50,000 rules out a net
  // worth of 15 million through the next test, but one of 25 million passes the last.
  if (G < -0.01 * g.NetWorth && g.NetWorth < x * 12000000.0) return false;
  if (G < x * 100000.0 && g.NetWorth < x * 20000000.0) return false;
  return G >= -x * 100000.0;
}

void Headlines(GameState& g) {
  if (StatedCount(g.FuturesLedger) == 0 || g.COCNT < 200) return;
  // With a shock standing the run always goes on; otherwise it is skipped one time in ten. The
  // flags must be tested before the next line clears them.
  if (!AnyShock(g) && 10 * Fraction(g) > 9) return;
  g.OilMarketCrisis = g.GoldCrisis = g.SilverCrisis = g.GrainCrisis = g.IndexCrisis = 0;
  // Drawn once, between 5 and 15 million, and then kept in the game state; a fraction of 0.5 gives
  // 10 million.
  if (g.RichPlayerThreshold == 0) g.RichPlayerThreshold = text::CInt(5000000 + 1000000 * 10 * Fraction(g));
  AddNews(g, 0, 0);
  Run run;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    if (!Rich(g, p)) continue;
    run.player = p;
    for (int32_t market = 1; market <= kIndexMarket; ++market) Market(g, market, run);
  }
  if (!run.moved) {
    g.CommodStep = 0;
    return;
  }
  if (g.CommodStep == 0) {
    // The step lies 1 to 200 ticks back. At tick 205 a draw of 200 would give 5, so a fresh value
    // from 12 to 112 is taken instead.
    g.CommodStep = g.COCNT - commod::WholeFrom(g, 1, 200);
    if (g.CommodStep < 12) g.CommodStep = text::CInt(12 + 100 * Fraction(g));
  }
  commod::NoticeRule(g, g.LastMoveNoticeQuarter, commod::FuturesAsked::kWithPopups);
  // Recorded after all the players' moves, so the history takes each commodity's final price of
  // the run.
  for (int32_t s = kOilSeries; s <= kCornSeries; ++s) RecordHistory(g, s);
  ShowCommodPrices(g);
}

}  // namespace

void MarketHeadlines(GameState& g) { Trap(g, "MarketHeadlines", [&] { Headlines(g); }); }

}  // namespace tess
