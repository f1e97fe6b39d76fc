// Random shocks of the commodity markets: a run sets a shock flag now and
// then, and while a flag stands its market may soar or collapse by 10 to
// 15% on a later run, with a headline.
#include <string>

#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/stories.h"
#include "trading/market_steps.h"

namespace tess {
namespace {

using commod::Fraction;
using commod::Put;

// A run does one of two things: with no flag standing it may arm a single market, and with a flag
// standing it may strike. Strike changes the prices at once and fills a Shock, from which Shocks
// writes the headline. CommodStep holds back both, since a value above zero ends the run before
// any draw, and each strike sets it anew. The flags outlive the strike, so the same market can be
// hit again later.
struct Shock {
  std::string name;  // of the last market handled
  double factor = 1;
};

bool AnyFlag(const GameState& g) {
  return g.OilMarketCrisis != 0 || g.GoldCrisis != 0 || g.SilverCrisis != 0 || g.GrainCrisis != 0;
}

// Sets one market's flag one time in 200, its sign drawn.
void Arm(GameState& g) {
  int32_t k = commod::WholeFrom(g, 1, 800);
  if (k > 4) return;
  const int32_t market = k;
  if (2 * Fraction(g) > 1) k = -k;
  // While OilCrisisLevel is nonzero a hit on oil leaves the flag at 0, so that hit arms nothing.
  if (market == 1) g.OilMarketCrisis = g.OilCrisisLevel != 0 ? 0 : k;
  if (market == 2) g.GoldCrisis = k;
  if (market == 3) g.SilverCrisis = k;
  if (market == 4) g.GrainCrisis = k;
}

// The factor of a market whose flag stands: now and then the flag turns.
double FactorOf(GameState& g, int32_t& flag, double up, double down) {
  // The flag is a reference into the game state, so a turn outlasts this strike. With p = 12, a
  // gold flag of 2 gives 0.88, since a positive sign means a fall; turned to -2 it gives 1.12.
  if (5 * Fraction(g) > 4) flag = -flag;
  return flag > 0 ? down : up;
}

// Price, target, ceiling and floor after a shock of `factor`.
void Reset(float& price, float& target, float& ceiling, float& floor, double factor, double target_pct,
           double ceiling_pct) {
  // The price is stored first because the other three build on its new value. Gold at 1000 with
  // factor 1.1 goes to 1100, then target 1155, ceiling 1189.65 and floor 1067.
  Put(price, price * factor);
  Put(target, target_pct * price);
  Put(ceiling, ceiling_pct * target);
  Put(floor, 0.97 * price);
}

// Each flagged market draws its own chance, from 1 in 30 for oil to 1 in 24 for grain, but they
// share the size p. When several are hit, s keeps the last, so the headline names that one alone.
bool Strike(GameState& g, Shock& s) {
  const double p = commod::WholeFrom(g, 10, 15);
  const double up = 1 + p / 100;
  const double down = 1 - p / 100;
  bool any = false;
  if (g.OilMarketCrisis != 0 && 30 * Fraction(g) < 1) {
    s = {"OIL", FactorOf(g, g.OilMarketCrisis, up, down)};
    Put(g.OilPrice, g.OilPrice * s.factor);
    Put(g.OilTarget, 1.01 * g.OilPrice);
    any = true;
  }
  if (g.GoldCrisis != 0 && 28 * Fraction(g) > 27) {
    s = {"GOLD", FactorOf(g, g.GoldCrisis, up, down)};
    Reset(g.GoldPrice, g.GoldTarget, g.GoldCeiling, g.GoldFloor, s.factor, 1.05, 1.03);
    any = true;
  }
  if (g.SilverCrisis != 0 && 26 * Fraction(g) < 1) {
    s = {"SILVER", FactorOf(g, g.SilverCrisis, up, down)};
    Reset(g.SilverPrice, g.SilverTarget, g.SilverCeiling, g.SilverFloor, s.factor, 1.05, 1.04);
    any = true;
  }
  if (g.GrainCrisis != 0 && 24 * Fraction(g) > 23) {
    s = {"GRAIN", FactorOf(g, g.GrainCrisis, up, down)};
    Reset(g.WheatPrice, g.WheatTarget, g.WheatCeiling, g.WheatFloor, s.factor, 1.03, 1.05);
    Reset(g.CornPrice, g.CornTarget, g.CornCeiling, g.CornFloor, s.factor, 1.03, 1.05);
    any = true;
  }
  return any;
}

std::string RisingHeadline(GameState& g, const std::string& name) {
  const int32_t s3 = g.Seed % 3;
  const char* verb = s3 == 1 ? "spike upward" : s3 == 2 ? "gap upward" : "soar";
  std::string reason = ", as experts predict growing shortages";
  if (name == "OIL" && 2 * Fraction(g) < 1) reason = ", after report of sharp drop in crude inventories";
  if (name == "GRAIN" && 2 * Fraction(g) > 1) reason = ", on rumors of widespread crop failures";
  if (name == "GOLD" || (name == "SILVER" && 2 * Fraction(g) > 1)) reason = ", as Dollar weakens in currency markets";
  std::string h = commod::Capital(name) + " futures " + verb + reason;
  if (g.Seed % 4 == 1) h = text::Replace(h, "Grain", "Wheat");
  if (g.Seed % 4 == 2) h = text::Replace(h, "Grain", "Corn");
  if (name == "GOLD" && 8 * Fraction(g) < 1) h = "Some central banks' hoards of gold said to be missing; vaults empty!";
  return h;
}

std::string FallingHeadline(GameState& g, std::string name) {
  const char* verbs[] = {" collapses", " is limit down", " plunges", " nosedives", " tumbles"};
  const int32_t s5 = g.Seed % 5;
  // A negative Seed leaves a negative remainder, which must not index the array, so the first verb
  // stands in.
  const std::string verb = verbs[s5 > 0 ? s5 : 0];
  if (name == "GRAIN") name = "wheat";
  const char* prefix = 2 * Fraction(g) > 1 ? "Panic reigns on the NYMEX, " : "Trading temporarily halted, ";
  std::string h = prefix + ("as spot price of " + text::LCase(name)) + verb;
  if (2 * Fraction(g) <= 1) return h;
  if (name == "GOLD" || name == "SILVER") {
    std::string who = "central banks";
    // The second draw can overwrite the first, which gives Saudis 1/3, China 4/9 and central banks
    // 2/9.
    if (3 * Fraction(g) > 1) who = "China";
    if (3 * Fraction(g) > 2) who = "Saudis";
    return commod::Capital(name) + verb + " on rumors of dumping of bullion by " + who;
  }
  if (name == "OIL") {
    const int32_t s3 = g.Seed % 3;
    const char* size = s3 == 1 ? "unexpected" : s3 == 2 ? "major" : "huge";
    return "Price of crude" + verb + " after " + size + " increase in inventories";
  }
  if (3 * Fraction(g) > 1) name = "corn";
  return commod::Capital(name) + verb + ", after bearish USDA crop report";
}

void Shocks(GameState& g) {
  if (g.CommodStep > 0) return;
  if (!AnyFlag(g)) return Arm(g);
  Shock s;
  if (!Strike(g, s)) return;
  // COCNT 900 with a draw of 0.5 gives a pause of 250. At 600 the same draw gives -50, which is
  // below 15, so a fresh draw sets a value from 1100 to 1600 instead.
  g.CommodStep = text::CInt(g.COCNT - (500 + 300 * Fraction(g)));
  if (g.CommodStep < 15) g.CommodStep = text::CInt(1100 + 500 * Fraction(g));
  // The rising text is built even for a fall and then replaced. It uses one random draw for each
  // market name, so skipping it would shift the draws that follow.
  g.Headline = RisingHeadline(g, s.name);
  if (s.factor < 1) g.Headline = FallingHeadline(g, s.name);
  commod::NoticeRule(g, g.LastShockNoticeQuarter, commod::FuturesAsked::kForAText);
}

}  // namespace

void CommodShocks(GameState& g) { Trap(g, "CommodShocks", [&] { Shocks(g); }); }

}  // namespace tess
