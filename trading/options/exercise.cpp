// Exercising an option record: at expiry, as the holder's setting and the
// price allow, or on the player's order. Stock moves between the holder's
// holdings and the open market at the strike price.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "shell/trading_window_ids.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"
#include "trading/options/exercise_steps.h"
#include "trading/options/settlement.h"

namespace tess::optex {
namespace {

// Whether the holder delivers stock: a bought put or a written call.
bool Delivers(const OptionRecord& r) { return (r.type == kPutOption) == (r.contracts > 0); }

// At expiry a human player's "no" setting and a computer player's rule
// (a bought call only on stock held long) keep the record from exercise.
bool HolderAllows(GameState& g, const Exercise& e) {
  if (e.mode != 0 || e.holder > g.NumPlayers) return true;
  if (g.IsComputer(e.holder) == 0) return g.ExerciseOpts(e.holder) != 0;
  const bool bought_call = e.r.type != kPutOption && e.r.contracts > 0;
  return !bought_call || HoldingSlot(g, e.holder, e.c) > 0;
}

// At expiry only an option at or in the money is exercised.
bool PriceAllows(GameState& g, const Exercise& e) {
  if (e.mode != 0) return true;
  const double price = opt::SharePrice(g, e.c);
  return e.r.type == kPutOption ? price <= e.strike : price >= e.strike;
}

// The record keeps what was not exercised. The result for the caller.
int32_t Remainder(GameState& g, const Exercise& e) {
  const double left = e.r.contracts - static_cast<double>(e.n);
  if (left == 0) return 1;
  OptionRecord rest = e.r;
  rest.contracts = left;
  rest.strike = e.strike;
  rest.money = e.r.money - e.premium;
  opt::RewriteRecord(g, e.slot, rest);
  return e.mode == 1 && std::llabs(e.n) == e.count ? 3 : 2;
}

// The multi-screen trading window offers "Sell ... Short" while the player
// holds no long position in the selected stock. Once an exercise has made
// him long, its sell label offers the stock instead. Only the player's own
// exercise on the selected company touches the label: a computer player's,
// or one on another company, leaves the caption true as it stands.
void OfferStockForSale(GameState& g, const Exercise& e) {
  if (g.SingleScreen == 1 || e.holder != g.PLAYER || e.c != g.Selected) return;
  if (HoldingSlot(g, e.holder, e.c) <= 0) return;
  platform::Ui& ui = g.ui();
  const platform::FormHandle f = ui.FindForm("FORM25");
  if (f == 0) return;
  std::string caption = ui.GetText(f, kTradingSellLabel);
  const std::size_t at = caption.rfind("Short");
  if (at == std::string::npos) return;
  ui.SetText(f, kTradingSellLabel, caption.replace(at, 5, "Stock"));
}

int32_t Run(GameState& g, Exercise& e) {
  e.r = ParseOptionRecord(g.OptionLedger(e.slot));
  e.c = static_cast<int32_t>(e.r.company);
  e.holder = static_cast<int32_t>(e.r.holder);
  if (e.holder == e.c || e.holder < 1 || e.holder > kMaxPlayers) return 0;
  if (!HolderAllows(g, e)) return 0;
  e.n = static_cast<int64_t>(e.r.contracts);
  if (e.mode == 1 && e.count > 0) e.n = e.count;
  e.strike = std::abs(e.r.strike);
  if (!PriceAllows(g, e)) return 0;
  e.strike_text = text::Trim(text::Using("* ##############.00", e.strike));
  e.k = FindHoldingSlot(g, e.holder, e.c);
  if (!(Delivers(e.r) ? Deliver(g, e) : Buy(g, e))) return 0;
  OfferStockForSale(g, e);
  if (!g.Headline.empty()) AddNews(g, e.holder, e.c);
  return Remainder(g, e);
}

}  // namespace

double PremiumShare(const Exercise& e) {
  if (static_cast<double>(e.n) == e.r.contracts) return e.r.money;
  return e.r.money * static_cast<double>(e.n) / e.r.contracts;
}

}  // namespace tess::optex

namespace tess {

int32_t ExerciseOption(GameState& g, int32_t slot, int32_t mode, int64_t count) {
  optex::Exercise e;
  e.slot = slot;
  e.mode = mode;
  e.count = count;
  int32_t result = 0;
  Trap(
      g, "ExerciseOption",
      [&] {
        if (g.OptionLedger(slot).empty()) return;
        result = optex::Run(g, e);
      },
      [&] { return "Player (Plr&) # =" + text::Str(e.holder); }, [&] { return e.holder; });
  return result;
}

}  // namespace tess
