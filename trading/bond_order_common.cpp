/*
 * Gives corporate and government bond orders their shared steps: a price is quoted, a count asked
 * for, the terms reviewed, the purchase booked and the broker's letter shown. Figures are rounded
 * to what the texts show, so the money moved matches the money read.
 */
#include <string>

#include "platform/ui.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bond_order_steps.h"
#include "trading/bonds.h"
#include "trading/desk_text.h"
#include "trading/stock_desk_steps.h"

namespace tess::bond_desk {

Quoted QuotePrice(double price, const char* mask) {
  Quoted q;
  q.text = Num(mask, price);
  // The thousands commas are removed before the text is read as a number. With a two-decimal mask
  // 98.456 becomes 98.46 in both members.
  q.value = text::Val(text::Replace(q.text, ",", ""));
  return q;
}

std::string BondFace(GameState& g) { return text::Trim(g.CurrencySym) + "1,000" + g.CurrencyUnit; }

std::string CommissionText(GameState& g, const char* mask) { return Amount(g, mask, kCommission); }

int64_t AskBonds(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested) {
  return AskOrderCount(g, prompt, title, Num("* ####,", static_cast<double>(suggested)), suggested, "bonds");
}

platform::Answer Review(GameState& g, const std::string& text, const std::string& caption) {
  return AskBox(g, text, caption, platform::Buttons::kYesNoCancel, platform::Icon::kQuestion);
}

std::string ReviewClose() {
  return "Click on 'YES' to place this trade, 'NO' to change it, or 'CANCEL' to cancel the trade." + kCR + kCR +
         "ARE THESE TERMS CORRECT, FOR THE TRADE YOU WISH TO EXECUTE?";
}

void ShowBondLetter(GameState& g, const std::string& notice) {
  AskBox(g, desk::BrokerLetterHead(g) + notice, "BOND TRADE CONFIRMATION", platform::Buttons::kOk,
         platform::Icon::kNone);
}

double OrderAccrued(GameState& g, int64_t units, int32_t bond) {
  return text::RoundUsing(static_cast<double>(BondAccruedInterest(g, units, bond)), 2);
}

void PayForBonds(GameState& g, int32_t p, double cost, double accrued) {
  // With cost 9,800 and accrued 120, cash falls by 9,920 but PL only by 120. Nothing here tests
  // whether the cash suffices.
  g.Cash(p) -= accrued + cost;
  g.PL(p) -= accrued;
}

}  // namespace tess::bond_desk
