/*
 * Turns an order's value in U.S. dollars into a price step of 1% to 7% against the trader. The
 * value is first adjusted for the company's share count and public float, then matched to a tier,
 * and the tier number is the percentage. The resulting price goes either into a notice or into a
 * question the player must answer with Yes. PublicPct passes between the steps in the game state,
 * so the size has to be worked out before the message is written.
 */
#include "trading/large_orders.h"

#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "market/control.h"
#include "platform/ui.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

// The order's size in U.S. dollars, scaled down for a large company and for
// a small public float; at least 100,000 here.
double AdjustedSize(GameState& g, double dollars, int32_t company) {
  // The divisor is 1 for a share count of 1 and 2 for a count of 101.
  double v = text::RoundHalfEven(dollars / (g.Shares(company) * 0.01_sgl + 0.99_sgl));
  CorpControl(g, company);
  // Dividing by a root below 1 raises the size, so a small float costs the trader more: 25% public
  // doubles it. A percentage of 0 or out of range is passed over, which also avoids dividing by
  // zero.
  if (g.PublicPct > 0 && g.PublicPct <= 100) v = text::RoundHalfEven(v / std::sqrt(g.PublicPct / 100.0));
  return v;
}

// The tier is the number of the first limit above v, and 7 from 25,000,000 up. A value equal to a
// limit belongs to the next tier: 150,000 gives 2.
int32_t Tier(double v) {
  const double limits[] = {150000, 250000, 1000000, 5000000, 10000000, 25000000};
  int32_t k = 1;
  for (double limit : limits) {
    if (v < limit) return k;
    ++k;
  }
  return k;
}

std::string SpecialistText(GameState& g, double price, double block, int32_t company, bool buy, int32_t k) {
  std::string t = "IMPORTANT MESSAGE FROM YOUR BROKERS, " + text::UCase(g.BrokerName) + kCR + kCR;
  if (!buy) t = text::Replace(t, "IMPORTANT", "URGENT");
  t += std::string("This is a very large trade, and cannot be completed at the quoted ") + (buy ? "ask" : "bid") +
       " price of " + Num("* ####,.00", price) + "." + kCR + kCR +
       "The trading floor specialist in the stock of " + g.CorpName(company) + " advises that you ";
  // PublicPct is the figure CorpControl left for this company in AdjustedSize.
  if (g.Shares(company) < 2 && g.PublicPct <= 20) t = text::Replace(t, "trade,", "trade, in a thinly-traded stock,");
  if (buy)
    return t + "will have to pay " + Num("* ####,.00", block) +
           " per share to execute a purchase of this size (about " + std::to_string(k) +
           "% above the quoted asking price).";
  return t + "can only move this large a bloc of stock at a price below the posted bid price, or about " +
         Num("* ####,.00", block) + " per share.";
}

// Silent mode: the same price is not told twice in a row.
double Inform(GameState& g, std::string t, double block) {
  t = text::Replace(t, kCR, kCRLF);
  if (std::fabs(block - g.LastLargeOrderPrice) > 0.001_sgl) Notice(g, t);
  // Remembered even when no notice was shown. The comparison is by price alone, not by company.
  g.LastLargeOrderPrice = block;
  return block;
}

double AskPlayer(GameState& g, std::string t, double block, int32_t company, bool buy, int32_t k) {
  t += kCR + kCR + "ARE YOU WILLING TO BUY THE STOCK AT THAT PRICE?";
  if (!buy) t = text::Replace(t, "BUY", "SELL");
  const auto a = AskBox(g, t, "Unable to Execute Large Order in " + g.Sym(company) + " at Market Price",
                        platform::Buttons::kYesNoCancel, platform::Icon::kQuestion);
  if (a != platform::Answer::kYes) return 0;
  // The impact factor is half the price step: in tier 3 a purchase costs 3% more and leaves 1.015,
  // a sale leaves 0.985. A refusal returns above without writing PassVal1.
  g.PassVal1 = buy ? 1 + 0.005_sgl * k : 1 - 0.005_sgl * k;
  return block;
}

}  // namespace

double LargeOrderPrice(GameState& g, int64_t shares, double price, int32_t company, int32_t mode,
                       int32_t silent) {
  double result = 0;
  Trap(
      g, "LargeOrderPrice",
      [&] {
        const double dollars = text::RoundHalfEven(Div(price * static_cast<double>(shares), g.ExchRate));
        // The limit is strict, so an order of exactly 100,000 dollars already goes to the
        // specialist.
        if (dollars < 100000 || g.IndNum(company) == kFundIndustry) {
          g.PassVal1 = 1;
          result = price;
          return;
        }
        const bool buy = mode == 1;
        const int32_t k = Tier(AdjustedSize(g, dollars, company));
        // For example, 600,000 dollars of a company with a share count of 101 and 25% public is
        // halved, then doubled, and falls in tier 3: a quote of 40.00 becomes 41.20 to buy or
        // 38.80 to sell.
        const double block = price * (buy ? 1 + 0.01_sgl * k : 1 - 0.01_sgl * k);
        const std::string t = SpecialistText(g, price, block, company, buy, k);
        result = silent == 1 ? Inform(g, t, block) : AskPlayer(g, t, block, company, buy, k);
      },
      {}, [&] { return company; });
  return result;
}

}  // namespace tess
