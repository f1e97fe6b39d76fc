// The research report's closing paragraphs of the operations section, for
// every company but a fund: its interest-rate swaps (the projected result,
// a notional far beyond its net worth, the payments already booked), a
// block of stock it offers for sale, and its extraordinary items.
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/deals/offers_board.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/research_operations.h"
#include "shell/calendar.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr const char* kSwapMask = "* ######,";
// The third swap line takes the warning only while it is this short.
constexpr size_t kRoomForWarning = 49;
// Swap results, and extraordinary items, up to these amounts go untold.
constexpr int32_t kMinSwapResult = 10;
constexpr int32_t kMinExtraordinary = 25;
// Notionals beyond this multiple of the net worth are called risky.
constexpr double kRiskyNotional = 10;

const char* Kind(int32_t industry) {
  if (industry == kBankIndustry) return "bank";
  if (industry == kInsurerIndustry) return "insurer";
  if (industry == kBrokerageIndustry) return "brokerage";
  return "firm";
}

bool TurnToCome(const GameState& g, int32_t e) { return g.COCNT < e; }

// An amount in millions in the swap mask, with its unit: "$12 million".
std::string SwapAmount(const GameState& g, int64_t amount) {
  return Money(g, kSwapMask, std::abs(amount)) + " " + MillionText(g) + g.CurrencyUnit;
}

void ProjectedResult(GameState& g, ResearchText& r, int64_t result, const char* kind) {
  const int32_t e = r.entity;
  r.Put(std::string("<< The ") + kind + " has entered into various off-balance sheet");
  r.Put("   interest rate swap transactions, on which it is projecting");
  std::string line = std::string("   a pre-tax ") + ProfitWord(result) + " of " + SwapAmount(g, result) +
                     (TurnToCome(g, e) ? " next" : " this") + " quarter.";
  const bool ruinous = result < 0 && -result > g.NetWorth && line.size() < kRoomForWarning;
  if (ruinous) line += " Such a loss,";
  r.Put(line);
  if (!ruinous) return;
  r.Put(g.NetWorth < 0 ? "   if incurred, will be disastrous for " + r.name + "."
                       : "   if incurred, will wipe out " + g.Sym(e) + "'s entire net worth.");
}

void RiskyNotional(GameState& g, ResearchText& r, const char* kind) {
  const double notional = SwapNotional(g, r.entity, 0);
  if (g.NetWorth <= 50 || notional <= kRiskyNotional * g.NetWorth) return;
  const int32_t times = text::CInt(notional / g.NetWorth);
  r.Put(std::string("<< The ") + kind + " is engaged in highly risky interest rate swap");
  r.Put("   transactions, which at present have a 'notional value' that");
  r.Put("   is" + NumberWord(g, times, 0, 0) + " times greater than the firm's net worth.");
}

void BookedPayments(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (!TurnToCome(g, e)) return;
  const int64_t booked = ToInt64(SwapPayAccum(g, e, 2, 0));
  if (booked == 0) return;
  r.Put("<< " + g.Sym(e) + " has taken " + (booked > 0 ? "profits" : "losses") + " of " + SwapAmount(g, booked) +
        " on interest rate swaps");
  r.Put("   in its current quarter, which will affect reported results.");
}

}  // namespace

void InterestRateSwaps(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  CorpInfoItems(g, e);
  const int64_t result = ToInt64(SwapSettlement(g, e, "R"));
  const char* kind = Kind(g.IndNum(e));
  if (std::abs(result) > kMinSwapResult)
    ProjectedResult(g, r, result, kind);
  else
    RiskyNotional(g, r, kind);
  BookedPayments(g, r);
}

void StockOffered(GameState& g, ResearchText& r) {
  if (OffersCount(g) <= 0) return;
  for (long i = 1; i <= g.Offers.Hi(); ++i) {
    const std::string& offer = g.Offers(i);
    const std::string held = text::ParseField(offer, "|", 2);
    if (text::Val(text::ParseField(offer, "|", 1)) != r.entity || held == "CA") continue;
    r.Put("<< The company is offering to sell " + text::Trim(text::ParseField(offer, "|", 3)) + "% of the stock of " +
          g.Sym(text::CInt(text::Val(held))) + " it owns.");
    return;
  }
}

void ExtraordinaryItems(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const auto xord = static_cast<double>(g.XORD(e));
  int64_t x = ToInt64(g.EQX(e) + xord);
  x = ToInt64(static_cast<double>(x) - 0.01 * g.CorpTaxRate * xord);
  if (std::abs(x) < 0.05 * std::abs(g.ProjEarn(e))) x = 0;
  if (std::abs(x) <= kMinExtraordinary) return;
  const bool gain = x > 0;
  r.Put("<< " + g.Sym(e) + " has " + (gain ? "recorded" : "sustained") + " extraordinary " +
        (gain ? "income items" : "losses") + " totalling (after-tax)");
  r.Put("   " + g.CurrencySym + Masked(kWholeMask, std::abs(x)) + " " + g.MillionWord + "il." + g.CurrencyUnit +
        ", which will affect next quarter's earnings.");
}

}  // namespace tess
