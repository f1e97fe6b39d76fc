// Least version until the options desk is built: one question offers the
// two orders that exist, buying calls and buying puts on the selected
// company; selling, writing and exercising options are not there yet.
#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/play/ticker.h"
#include "trading/desk_text.h"
#include "trading/options/orders.h"
#include "trading/options_desk.h"

namespace tess {

void OptionsDesk(GameState& g, int32_t) {
  if (g.TurnTrades >= 5) {
    TickBurst(g, 10);
    return;
  }
  const std::string text = "Do you wish to buy call options on the stock of " + g.CorpName(g.Selected) + "?" +
                           kCR + kCR + "Click on 'YES' to buy calls, 'NO' to buy puts, or 'CANCEL' to close." +
                           kCR + kCR +
                           "Selling, writing and exercising options are not in this version of the game yet.";
  const platform::Answer a = AskBox(g, text, "Options Trading Desk: " + g.Sym(g.Selected),
                                    platform::Buttons::kYesNoCancel, platform::Icon::kQuestion);
  if (a == platform::Answer::kCancel) return;
  FrontBuyOptions(g, a == platform::Answer::kYes ? 1 : 2);
  PakArray(g);
}

}  // namespace tess
