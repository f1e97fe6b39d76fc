/*
 * Holds the steps that tips and investigations share: pricing a tip, warning and marking its
 * buyer, testing for holdings and showing messages. State passes through GameState, where a tip is
 * a company (InsiderMerger or InsiderEarn) paired with its holder (TipPlayer);
 * ClearHalfRecordedTip drops it when one side is absent. TipPrice reads NetWorth, so the player
 * has to be valued before it is called.
 */
#include "trading/insider_common.h"

#include "core/trading_levels.h"
#include "platform/ui.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/selection.h"
#include "text/numbers.h"
#include "trading/desk_text.h"
#include "trading/insider_tips.h"
#include "trading/options.h"

namespace tess {

std::string Agency(GameState& g, const std::string& other) {
  return g.CurrencyCode == "USA" ? "S.E.C." : other;
}

bool Positioned(GameState& g, int32_t p, int32_t company) {
  const int32_t stock = FindOptionRecord(g, p, company);
  // FindOptionRecord gives its second answer through PassVal1, which is reset so that no later
  // reader takes it for its own.
  const bool options = g.PassVal1 != 0;
  g.PassVal1 = 0;
  return stock != 0 || options;
}

void ShowAndPost(GameState& g) {
  std::string shown = g.Headline;
  ShowMesg(g, shown);
  AddNews(g, 0, 0);
}

void InformBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, platform::Buttons::kOk, platform::Icon::kInformation);
}

void ClearHalfRecordedTip(GameState& g) {
  const bool orphan = g.TipPlayer == 0 && (g.InsiderMerger > 0 || g.InsiderEarn != 0);
  const bool empty = g.TipPlayer != 0 && g.InsiderMerger == 0 && g.InsiderEarn == 0;
  if (orphan || empty) ClearInsiderTip(g);
}

int64_t TipPrice(GameState& g) {
  const int32_t stage = IsPlayer(g.PLAYER) ? g.SecCaseStage(g.PLAYER) : 0;
  // At rate 1, stage 4 costs 5,000, or 50,000 with a net worth above 1,000,000.
  const int64_t price = static_cast<int64_t>(text::RoundHalfEven(g.ExchRate * 1000.0 * (stage + 1)));
  return g.NetWorth > 1000000.0 * g.ExchRate ? 10 * price : price;
}

std::string TipPriceText(GameState& g, int64_t price) { return Amount(g, "* ###,", static_cast<double>(price)); }

std::string TipDollarsText(GameState& g, int64_t price) {
  return Num("* ###,", g.ExchRate > 0 ? static_cast<double>(price) / g.ExchRate : 0.0);
}

std::string DisqualificationNote(GameState& g, int32_t p) {
  if (g.CheatMark(p) > 5) return "";
  const std::string game = g.TradingLevel(p) < kFuturesLevel
                               ? "GAME AND 'FREEZE' YOUR TRADING STATUS AT THE CURRENT LEVEL."
                               : "GAME.";
  return "(NOTE: ACCEPTING THIS 'CHEAT' INFORMATION WILL DISQUALIFY YOUR SCORE FOR THIS " + game + ") ";
}

void MarkTipBuyer(GameState& g, int32_t p) {
  // The new mark is above 5, so DisqualificationNote then stays empty and a second tip leaves the
  // mark alone.
  if (g.CheatMark(p) <= 5) g.CheatMark(p) = static_cast<int32_t>(50 + g.rng.Range(1, 25));
}

void SelectTipCompany(GameState& g, int32_t c) {
  g.PendingPick = c;
  SymChanged(g);
}

}  // namespace tess
