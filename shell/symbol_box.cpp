// Placeholder until the symbol entry box is built: a plain input box, with
// the player count's range check of code 2.
#include "shell/symbol_box.h"

#include "shell/messages.h"
#include "text/numbers.h"

namespace tess {

void InBox(GameState& g, int32_t code) {
  g.DlgResult = g.ui().InputBox(g.InfoText2, g.InfoText1, "");
  if (g.DlgResult.empty()) g.DlgResult = "Cancel";
  if (code != 2 || g.DlgResult == "Cancel") return;
  const double n = text::RoundHalfEven(text::Val(g.DlgResult));
  if (n >= 2 && n <= 10) {
    g.NumPlayers = static_cast<int32_t>(n);
    return;
  }
  std::string notice = "2 to 10 players only; please try again";
  ShowMesg(g, notice);
  g.DlgResult = "Cancel";
}

}  // namespace tess
