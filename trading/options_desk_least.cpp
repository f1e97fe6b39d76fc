// Least version until the options desk is built: one input box asks for
// the number of the transaction (the desk's own numbering: 1 buy calls,
// 2 sell or write calls, 3 buy puts, 4 sell or write puts, 5 exercise calls,
// 6 exercise puts) on the selected company, and runs that order.
#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "trading/desk_text.h"
#include "trading/options/orders.h"
#include "trading/options_desk.h"

namespace tess {

void OptionsDesk(GameState& g, int32_t) {
  if (g.TurnTrades >= 5) {
    TickBurst(g, 10);
    return;
  }
  const std::string prompt =
      "Enter the number of the options transaction on the stock of " + g.CorpName(g.Selected) + ": " + kCR + kCR +
      "1 Buy Call Options" + kCR + "2 Sell Call Options" + kCR + "3 Buy Put Options" + kCR + "4 Sell Put Options" +
      kCR + "5 Exercise Call Options" + kCR + "6 Exercise Put Options";
  const double choice = TypedNumber(g.ui().InputBox(prompt, "Options Trading Desk: " + g.Sym(g.Selected), ""));
  switch (static_cast<int>(text::Fix(choice))) {
    case 1: FrontBuyOptions(g, 1); break;
    case 2: FrontSellOptions(g, 1); break;
    case 3: FrontBuyOptions(g, 2); break;
    case 4: FrontSellOptions(g, 2); break;
    case 5: FrontExercise(g, 1); break;
    case 6: FrontExercise(g, 2); break;
    default: return;
  }
  PakArray(g);
}

}  // namespace tess
