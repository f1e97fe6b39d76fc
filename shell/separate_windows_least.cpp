// Placeholders until the separate windows are built: they record their calls.
#include "shell/separate_windows.h"

namespace tess {

void ShowTradingMenu(GameState& g, platform::FormHandle) { g.LeastCalls.push_back("ShowTradingMenu"); }
void ShowResearchMenu(GameState& g, platform::FormHandle) { g.LeastCalls.push_back("ShowResearchMenu"); }
void ShowMiscMenu(GameState& g, platform::FormHandle) { g.LeastCalls.push_back("ShowMiscMenu"); }
void ShowMyAccount(GameState& g, platform::FormHandle) { g.LeastCalls.push_back("ShowMyAccount"); }
void CompanyInfoBtn(GameState& g) { g.LeastCalls.push_back("CompanyInfoBtn"); }

}  // namespace tess
