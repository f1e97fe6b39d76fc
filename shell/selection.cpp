// Placeholders until company selection is built.
#include "shell/selection.h"

namespace tess {

void FindSym(GameState& g, const std::string& symbol) {
  // An empty symbol matches nothing, even a blank Sym; without a match InputText stays unchanged.
  for (int32_t n = 1; n <= kMaxEntity; ++n)
    if (!symbol.empty() && g.Sym(n) == symbol) g.InputText = symbol;
}

void SymChanged(GameState& g) { g.Selected = g.PendingPick; }

void ChangeSelectedCompany(GameState& g, int32_t mode) {
  // Mode 1 is recorded as "ChangeSelectedCompany 1"; Selected stays unchanged.
  g.LeastCalls.push_back("ChangeSelectedCompany " + std::to_string(mode));
}

}  // namespace tess
