/*
 * Turns the game state into what the desk window shows: texts, the industry box, menu states and
 * which controls are live. Values are read from GameState and written to the form in g.hForm1 by
 * control id. InstallDeskRoutines puts ten of these functions into g.desk, where shared code can
 * call them. The money figures rest on the valuation CorpInfoItems leaves in GameState, so it has
 * to run for the current player before they are formatted. The stock and bond buttons hide the
 * window, run their desk, then let the clock tick.
 */
#include "single/desk_controls.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <vector>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/desk_figures.h"
#include "shell/play/menu_state.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "single/desk_ids.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bond_desk.h"
#include "trading/stock_desk.h"

namespace tess {
namespace {

constexpr int32_t kIndustries = 71;
constexpr const char* kIndustryPrompt = ".....SELECT INDUSTRY.....";
// Blanks between an entry's visible text and its number, so that the number
// sits beyond the combo box's visible width.
constexpr long kPromptPad = 53;
constexpr long kNamePad = 175;
// Above this, whole numbers only: the decimals would not fit the field.
constexpr double kWholeAbove = 100000;

void SetDesk(GameState& g, int id, const std::string& text) { g.ui().SetText(g.hForm1, id, text); }

template <typename Ids>
void EnableAll(GameState& g, const Ids& ids, bool enabled) {
  for (int id : ids) g.ui().Enable(g.hForm1, id, enabled);
}

// The current player's buying power, once valued. A player whose account
// is closed has none: the valuation leaves the cell as the last entity
// valued left it, which is no figure of this player's.
double PlayerBuyingPower(const GameState& g) {
  // The range test comes first so that ST is not read for a number outside 1 to kMaxPlayers.
  const bool open = g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers && g.ST(g.PLAYER) == 1;
  return open ? g.BorrowPower : 0.0;
}

// Sizes count without their sign, so a large negative total also drops the cents. Exactly 100000
// keeps them; 100000.01 does not.
bool LargeAccount(const GameState& g) {
  return std::fabs(g.TotalAssets) > kWholeAbove || std::fabs(PlayerBuyingPower(g)) > kWholeAbove;
}

// IndustryOfEntry reads back exactly two characters, so 7 must become 07; a number above 99 would
// not survive the trip.
std::string TwoDigits(int32_t k) { return k < 10 ? "0" + std::to_string(k) : std::to_string(k); }

std::string BuyingPowerText(const GameState& g) {
  const double amount = PlayerBuyingPower(g);
  // Negative amounts end here too, so the masks below see at least one cent.
  if (amount < 0.01) return "Zero";
  // Large total assets alone can bring a small amount here: 1234.56 beside assets of 250000 is
  // rounded to 1235.
  if (LargeAccount(g)) return text::Trim(text::Using("* ##############,", std::round(amount)));
  return text::Trim(text::Using("* ##############,.00", amount));
}

std::string ControllerText(GameState& g) {
  const int32_t s = g.Selected;
  if (g.ActivePlayer == s) {
    if (g.PLAYER == s) return "N/A";
    return g.CurPlayerName.size() < 14 ? g.CurPlayerName : "Me";
  }
  // Kept in the game state as well as shown; the branch above leaves the earlier Controller in
  // place.
  g.Controller = g.Owner(s);
  const int32_t c = g.Controller;
  if (c <= 0 || c == s) return "No One";
  // A name of up to 13 characters is used as it is; a longer one gives way to the symbol, and a
  // player whose symbol is also too long becomes PLAYER with the number.
  std::string t = g.CorpName(c).size() < 14 ? g.CorpName(c) : g.Sym(c);
  if (t.size() > 13 && c <= g.NumPlayers) t = "PLAYER" + text::Str(c);
  return t;
}

void BuildIndustryList(GameState& g) {
  std::vector<std::string> names;
  names.reserve(kIndustries);
  for (int32_t k = 1; k <= kIndustries; ++k)
    names.push_back(g.IndName(k) + text::Space(kNamePad) + TwoDigits(k));
  // The number travels with its name through the sort, so an entry's place says nothing about its
  // industry. Equal names fall in number order.
  std::sort(names.begin(), names.end());
  g.IndustryList[0] = kIndustryPrompt + text::Space(kPromptPad) + "00";
  for (int32_t k = 1; k <= kIndustries; ++k) g.IndustryList[k] = names[k - 1];
  // A blank slot carries no number and reads as industry 0, like the prompt in slot 0. The array
  // needs kIndustries + 2 slots.
  g.IndustryList[kIndustries + 1].clear();
}

void AddIndustryControls(GameState& g) {
  auto& ui = g.ui();
  const platform::FormHandle f = g.hForm1;
  // Removing both first lets FillCombo run again on the same window without doubling the ids.
  ui.RemoveControl(f, kIndustryCaption);
  ui.RemoveControl(f, kIndustryCombo);
  platform::ControlSpec caption{platform::ControlKind::kLabel, kIndustryCaption,
                                "Selected Industry Group:", 3, 150, 139, 10};
  caption.style.align = platform::Align::kCentre;
  ui.AddControl(f, caption);
  ui.SetFont(f, kIndustryCaption, g.FontTable(0));
  ui.SetColours(f, kIndustryCaption, 15, g.BrushTable(4));
  platform::ControlSpec combo{platform::ControlKind::kComboList, kIndustryCombo, "", 3, 160, 139, 112};
  combo.style.vscroll = true;
  ui.AddControl(f, combo);
  // The empty entry after the last industry is left out: it offers nothing.
  for (int32_t k = 0; k <= kIndustries; ++k) ui.ListAdd(f, kIndustryCombo, g.IndustryList[k]);
}

// Hides the desk while `desk` runs.
template <typename Desk>
void DeskHiddenWhile(GameState& g, Desk desk) {
  CloseAllPopups(g, 1);
  g.ui().ShowForm(g.hForm1, false);
  desk();
  g.ui().ShowForm(g.hForm1, true);
}

// The order's two ticks, then a second's pause of the running ticker. The
// ticks come first: a burst does nothing while a pause holds the clock, and
// the desk's notices leave one behind. The desks refresh the window before
// they count the trade, and the running ticker refreshes it only now and
// then: the money figures and the transactions remaining are written now.
void TwoTicksThenPause(GameState& g) {
  ShowAccountFigures(g);
  g.TickDeadline = 0;
  TickBurst(g, 2);
  std::string pause;
  ShowMesg(g, pause);
}

}  // namespace

void InstallDeskRoutines(GameState& g) {
  DeskRoutines& d = g.desk;
  d.EnableDeskControls = EnableDeskControls;
  d.DisableDeskControls = DisableDeskControls;
  d.TradeCaptions = TradeCaptions;
  d.ShowController = ShowController;
  d.UpdateLC = UpdateLC;
  d.ShowSelectedIndustry = ShowSelectedIndustry;
  d.FillCombo = FillCombo;
  d.DeskFileMenu = DeskFileMenu;
  d.DeskFigures = DeskFigures;
  d.DeskPrice = DeskPrice;
}

void EnableDeskControls(GameState& g) {
  if (g.GameLoaded == 0) return;
  // The whole list goes on first and the groups go off afterwards, because the last call decides.
  // At game over the trading group goes off; under AUTO the research group goes with it.
  EnableAll(g, kDeskEnableList, true);
  g.ui().Enable(g.hForm1, kEndTurnButton, g.GameOverFlag == 0);
  const bool automatic = g.ModeWord == "AUTO";
  if (g.NoGame == "Y" || automatic) EnableAll(g, kDeskTradingGroup, false);
  if (automatic) EnableAll(g, kDeskResearchGroup, false);
}

void DisableDeskControls(GameState& g) {
  EnableAll(g, kDeskEnableList, false);
  g.ui().Enable(g.hForm1, kEndTurnButton, false);
}

void UpdateLC(GameState& g) {
  if (g.PLAYER == 0) return;
  Trap(
      g, "UpdateLC",
      [&g] {
        CorpInfoItems(g, g.PLAYER);
        const std::string t = g.NoGame == "Y" ? "Game Over" : BuyingPowerText(g);
        SetDesk(g, kBuyingPower, t);
      },
      {}, [&g] { return g.PLAYER; });
}

void ShowController(GameState& g) {
  // With nothing selected the current player becomes the selection, a change that outlasts this
  // call.
  if (g.Selected <= 0) g.Selected = g.PLAYER;
  SetDesk(g, kControllerValue, ControllerText(g));
}

void TradeCaptions(GameState& g) {
  const std::string word = g.Selected > kMaxPlayers ? g.Sym(g.Selected) : "Stock";
  SetDesk(g, kBuyStockLabel, "Buy " + word);
  SetDesk(g, kSellStockLabel, "Sell " + word);
}

void FillCombo(GameState& g) {
  Trap(g, "FillCombo", [&g] {
    // The box copies its entries from IndustryList, and the selection needs the filled box, so
    // these steps keep this order.
    BuildIndustryList(g);
    AddIndustryControls(g);
    ShowSelectedIndustry(g);
  });
}

int32_t IndustryOfEntry(const std::string& entry) {
  if (entry.size() < 2) return 0;
  return text::CInt(text::Val(text::Right(entry, 2)));
}

void ShowSelectedIndustry(GameState& g) {
  // List positions match array positions because the box was filled from slot 0 upward. Industry 0
  // stops at the prompt, before the blank last slot, which the box lacks, can match.
  for (std::size_t i = 0; i < g.IndustryList.size(); ++i) {
    if (IndustryOfEntry(g.IndustryList[i]) != g.SelectedInd) continue;
    g.ui().ListSelect(g.hForm1, kIndustryCombo, static_cast<int>(i));
    break;
  }
  EnableDeskControls(g);
}

void IndustryComboProc(GameState& g, platform::Notify notify) {
  auto& ui = g.ui();
  if (notify == platform::Notify::kSelEndOk) {
    const int i = ui.ListSelection(g.hForm1, kIndustryCombo);
    // A negative index means that nothing is selected and counts as industry 0.
    g.SelectedInd = i < 0 ? 0 : IndustryOfEntry(ui.ListItem(g.hForm1, kIndustryCombo, i));
  } else if (notify == platform::Notify::kSelEndCancel) {
    ShowSelectedIndustry(g);
  }
}

void DeskFileMenu(GameState& g) {
  auto& ui = g.ui();
  const platform::FormHandle f = g.hForm1;
  const bool loaded = g.GameLoaded == 1;
  if (loaded) ui.SetMenuText(f, kMenuNewGame, "&Restart Game");
  ui.EnableMenuItem(f, kMenuNewGame, true);
  ui.EnableMenuItem(f, kMenuOpenGame, !loaded);
  for (int id : {kMenuSaveGame, kMenuSaveGameAs}) ui.EnableMenuItem(f, id, loaded);
  for (int id : std::initializer_list<int>{kMenuChartSize, kMenuClearChartHistory, kMenuPriceAlert})
    ui.EnableMenuItem(f, id, loaded);
  if (loaded)
    for (int id : {kMenuExerciseOptions, kMenuAutoSweep}) ui.EnableMenuItem(f, id, true);
  // Runs last so that its settings stand over those made above.
  if (loaded && g.NoGame == "Y") SetGameOverMenus(g);
}

void DeskPrice(GameState& g) {
  const int32_t s = g.Selected;
  // Players have no share price here, and the test for shares keeps the division from zero: a
  // value of 5000 over 200 shares shows 25.00.
  const bool priced = s > kMaxPlayers && g.Shares(s) > 0;
  SetDesk(g, kPriceLabel,
          priced ? text::Trim(text::Using("* #######,.00", g.MktValue(s) / g.Shares(s))) : "N/A");
}

void DeskFigures(GameState& g) {
  SetDesk(g, kStockLabel, g.SelectedName.empty() ? "(Select a Company)" : g.SelectedName);
  DeskPrice(g);
  if (g.PLAYER < 1) return;
  CorpInfoItems(g, g.PLAYER);
  // One mask serves all five figures, so large total assets or buying power take the cents off the
  // whole column.
  const char* mask = LargeAccount(g) ? "* #############," : "* #######,.00";
  const std::pair<int, double> figures[] = {{kCashValue, g.Cash(g.PLAYER)},
                                            {kOtherAssetsValue, g.TotalAssets - g.Cash(g.PLAYER)},
                                            {kTotalAssetsValue, g.TotalAssets},
                                            {kMarginDebtValue, -g.TotalDebt},
                                            {kNetWorthFigure, g.NetWorth}};
  for (const auto& [id, value] : figures) SetDesk(g, id, text::Trim(text::Using(mask, value)));
}

void BuyStockButton(GameState& g) {
  DeskHiddenWhile(g, [&g] { FrontTradeStock(g, 1, 0); });
  TwoTicksThenPause(g);
}

void BondsButton(GameState& g) {
  DeskHiddenWhile(g, [&g] { BondDesk(g, 0); });
  PakArray(g);
  TwoTicksThenPause(g);
}

void ControllerClick(GameState& g) {
  const int32_t s = g.Selected;
  if (s <= kMaxPlayers) return;
  const int32_t c = g.Owner(s);
  if (c > kMaxPlayers && c != s) {
    CloseAllPopups(g, 1);
    // SymChanged is handed the choice through the game state, so both fields are set before the
    // call.
    g.PendingPick = c;
    g.InputText = g.Sym(c);
    SymChanged(g);
  } else if (c >= 1 && c <= kMaxPlayers && g.NoGame == "Y") {
    CloseAllPopups(g, 1);
    // The minus sign marks a player: controller 2 is passed as -2.
    ChangeSelectedCompany(g, -c);
  }
}

}  // namespace tess
