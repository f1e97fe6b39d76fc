// Where a realised futures or stored-commodity result goes: a player's
// capital gains; the operating profit of a corporation that hedges its own
// business in that commodity; else a corporation's extraordinary items. The
// headline about it reaches only those who follow the owner.
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "core/industry_codes.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr long kLongestGainHeadline = 69;

bool OneOf(int32_t n, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (n == s) return true;
  return false;
}

// Whether a company of `industry` hedges its own business with `commodity`.
bool Hedges(int32_t industry, const std::string& commodity) {
  if (commodity == "OIL") return OneOf(industry, {7, 8, 11, 16, 23, 25, 52, 69});
  if (commodity == "WHEAT" || commodity == "CORN") return OneOf(industry, {15, 28});
  if (commodity == "GOLD" || commodity == "SILVER") return industry == 50;
  return commodity == "STOCKS" && industry == 37;
}

std::string CommodityWord(const std::string& commodity) {
  if (commodity == "BITCOIN") return "Bitcoin";
  if (commodity == "ETHEREUM") return "Ethereum";
  return text::LCase(futures::DisplayName(commodity));
}

// Books the gain and gives the phrase the headline says of the owner.
std::string Book(GameState& g, double gain, int32_t entity, const std::string& commodity) {
  const bool loss = gain < 0;
  if (IsPlayer(entity)) {
    g.CapGains(entity) += gain;
    return std::string("has ") + (loss ? "loss" : "gain");
  }
  if (Hedges(g.IndNum(entity), commodity)) {
    g.PL(entity) += gain;
    g.SummaryAux(entity) += gain;
    return loss ? "incurs hedging losses" : "reports hedging profits";
  }
  g.XORD(entity) += ToInt64(gain);
  if (!loss) return "reports trading gain";
  return 3 * commod::Fraction(g) < 1 ? "suffers trading losses" : "incurs trading losses";
}

std::string GainHeadline(GameState& g, double gain, int32_t entity, const std::string& commodity,
                         const std::string& phrase) {
  std::string h = g.Sym(entity) + " " + phrase + " on " + CommodityWord(commodity) + ", of " + g.CurrencySym +
                  text::Replace(text::Using("* ####,", std::fabs(gain)), " ", "") +
                  (IsPlayer(entity) ? g.CurrencyUnit : " " + g.UnitLetter + "." + g.CurrencyUnit);
  if (h.empty() || h.back() != '.') h += ".";
  return h;
}

// Whether the headline reaches the ticker: a hedging result of the selected
// company on its own tick always does; otherwise only what concerns the
// selected or the last company or the current player (not the leveraged
// index funds or the crypto trusts), and no second hedging story nobody
// playing has a stake in.
bool Heard(GameState& g, const std::string& h, int32_t entity, int32_t mode) {
  int32_t level = mode;
  if (entity == g.Selected || entity == g.LastCorp || entity == g.PLAYER) level = 1;
  if (mode == 2 || mode == 3) level = mode;
  if (text::Instr(h, "hedging") > 0 && entity == g.COCNT && entity == g.Selected) return true;
  if (level != 1) return false;
  if (OneOf(entity, {1579, 1580, 1584, 1585}) && g.IndNum(entity) == kFundIndustry) return false;
  return HeadlineListed(g, "s hedging") == 0 || PlayerWithStake(g, entity) != 0;
}

}  // namespace

void ReclassGain(GameState& g, double gain, int32_t entity, const std::string& commodity, int32_t mode) {
  Trap(
      g, "ReclassGain",
      [&] {
        if (g.ST(entity) != 1) return;
        const std::string phrase = Book(g, gain, entity, commodity);
        if (text::RoundHalfEven(gain) == 0) return;
        std::string h = GainHeadline(g, gain, entity, commodity, phrase);
        if (static_cast<long>(h.size()) > kLongestGainHeadline || std::fabs(gain) < 10.0 * g.ExchRate) return;
        if (!Heard(g, h, entity, mode)) return;
        if (commodity == "STOCKS") h = text::Replace(h, "hedg", "trad");
        g.Headline = h;
        const bool named = g.IndNum(entity) != kFundIndustry || 5 * commod::Fraction(g) <= 1;
        AddNews(g, named ? entity : 0, 0);
      },
      [&] {
        return "CommodNam$ = " + commodity + "  Enty = " + text::Str(entity) + "  Gain# =" + text::Str(gain);
      },
      [&] { return entity; });
}

}  // namespace tess
