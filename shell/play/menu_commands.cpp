/*
 * Carries out the commands of the main window's menus: quitting, changing editions, ticker speed,
 * currency, high score, chart size and stock charts. The handlers work directly on GameState, tell
 * the player the outcome through Notice or a message box, and store lasting choices through Save.
 * Those that change a value shown in a menu also rewrite that item's caption. Leaving goes through
 * ConfirmQuit and then an ordered shutdown in ExitGame, while a change of edition starts the other
 * program before it ends this main window.
 */
#include "shell/play/menu_commands.h"

#include "libs/fenwold/fenwold.h"
#include "market/stock_price.h"
#include "platform/bstr.h"
#include "platform/ui.h"
#include "reports/charts.h"
#include "reports/history.h"
#include "setup/corp_names.h"
#include "setup/currency.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/not_built.h"
#include "shell/play/ticker.h"
#include "shell/settings.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Results of the record query up to this mean that the library showed no record.
constexpr int32_t kNoRecordShown = 100;


Answer Ask(GameState& g, const std::string& text, const std::string& caption, Buttons buttons) {
  return g.ui().MessageBox({text, caption, buttons, Icon::kQuestion});
}

// Passes on NextCurrency, not CurrencyCode, because the two may differ while a game is loaded and
// the player's latest choice is the one to store.
void Save(GameState& g) { SaveConfig(g, g.NextCurrency); }

// Both tests are needed: a finished game is still loaded, but has NoGame set to "Y".
bool GameRunning(GameState& g) { return g.NoGame != "Y" && g.GameLoaded == 1; }

void EndMainWindow(GameState& g) { g.ui().EndForm(g.hForm1, 0); }

void DeleteStartStamp(GameState& g) {
  // A RuntimeError from the deletion is dropped on purpose, since by then the other edition has
  // started and this one is ending. Other kinds of exception still pass through.
  try {
    g.files().DeleteIfExists("GTIME.DAT");
  } catch (const RuntimeError&) {
  }
}

// The reason a company's chart is not available yet, and the word for it.
std::string NoChartMessage(GameState& g, int32_t n) {
  // With PL2 and PL3 both zero the company is described as new, otherwise as reorganized. The same
  // flag picks the matching word for the last sentence.
  const bool new_company = n > kMaxEntity || (g.PL2(n) == 0 && g.PL3(n) == 0);
  const std::string reason = new_company ? "new start-ups."
                                         : "recently reorganized (bankrupted) companies, when all of "
                                           "the old stock has been canceled.";
  const std::string word = new_company ? "new" : "reorganized";
  return "Insufficient data.\r\n\r\n" + g.ProgTitle + " stock charts are not available for " + reason +
         "\r\n\r\nCharts will become available when the " + word +
         " company has 3 months of stock price history.";
}

// Both values must be zero; a single one that is not makes the history count as present.
bool HistoryEmpty(GameState& g, int32_t n) { return g.SP_LAST(3, n) == 0 && g.HistHigh(0, n) == 0; }

// Whether ChartEntity names nothing that can be charted.
bool Unchartable(GameState& g) {
  // A corporation within the table is refused unless its ST is 1. Below kFirstCorp, numbers above
  // NumPlayers belong to nobody, so with 3 players entity 4 is refused, as is a player marked out.
  // Zero and negative numbers return false, which lets StockChartCmd handle its marker -1 itself.
  const int32_t n = g.ChartEntity;
  if (n >= kFirstCorp) return n <= kMaxEntity && g.ST(n) != 1;
  if (n > g.NumPlayers) return true;
  return n >= 1 && g.PlayerStatus(n) == "...OUT...";
}

}  // namespace

bool ConfirmQuit(GameState& g) {
  if (!GameRunning(g)) return true;
  // The hold is set before the question and stays set after a Yes. A No takes it off again below,
  // after turning a running ticker to "STOP", so the player has to start it anew.
  g.TickerHeld = "Y";
  g.ui().SetText(g.hForm1, kTickerButton, "START TICKER");
  if (Ask(g, "Are you sure you want to quit?", g.ProgTitle, Buttons::kYesNo) == Answer::kYes) return true;
  if (g.TickerState == "RUN") {
    g.TickerState = "STOP";
    g.TickerOn = 0;
  }
  g.NoGame = "N";
  g.TickerHeld = "N";
  TickBurst(g, 0);
  g.ui().SetText(g.hForm1, kTickerButton, "START TICKER");
  return false;
}

void CloseOtherWindows(GameState& g) {
  // Counting starts at 2 because FORM1 is the main window, which ExitGame ends itself as its last
  // step.
  for (int n = 2; n <= 99; ++n) DestroyWindow(g, ("FORM" + std::to_string(n)).c_str());
}

void ExitGame(GameState& g) {
  // Nothing has been closed yet, so a No leaves the windows as they are.
  if (!ConfirmQuit(g)) return;
  // The state says that no game is on before the windows start to go, and the main window is ended
  // last.
  g.NoGame = "Y";
  CloseAllPopups(g, 1);
  StopTicker(g);
  // The watch list, the market prices and the menu windows run loops of
  // their own above the main window's: each must end for the program to.
  CloseOtherWindows(g);
  g.ChartEntity = 0;
  EndMainWindow(g);
}

// The single-screen edition offers the multi-screen one: a Yes stores the
// preference for it and starts it.
void SwitchToMultiScreen(GameState& g) {
  if (g.GameLoaded == 1 && g.NoGame != "Y") {
    Notice(g,
           "To select the multi-screen display, you must make this selection before you start a "
           "new game or before you load a saved game, not during game play.");
    return;
  }
  const Answer answer = Ask(g, "This will load the multi-screen version of the program when starting Tessarine."
                               "\r\rDO YOU WANT TO USE THE MULTI-SCREEN VERSION?",
                            g.ProgTitle, Buttons::kYesNoCancel);
  if (answer != Answer::kYes) return;
  g.SingleScreenPref = 0;
  Save(g);
  // The main window is ended and the start stamp deleted only once the other program has started;
  // otherwise this edition carries on after a notice.
  if (g.plat->StartProgram("ORVO.EXE", {"SMALLSCREEN"}, false)) {
    g.NoGame = "Y";
    EndMainWindow(g);
    DeleteStartStamp(g);
    return;
  }
  Notice(g, "Multi-screen version not found at " + g.PathSpec);
}

void SwitchEdition(GameState& g) {
  // One menu command serves both editions: the single-screen one branches off here, and the rest
  // is the way from multi-screen to single-screen.
  if (g.SingleScreen == 1) return SwitchToMultiScreen(g);
  if (g.GameLoaded == 1 && g.NoGame != "Y") {
    Notice(g,
           "To select the single (large) screen display, you must make this selection before you start a "
           "new game or before you load a saved game, not during game play.");
    return;
  }
  const Answer answer = Ask(
      g,
      "This will load a single screen version of the program when starting Tessarine, with most menu buttons, "
      "the streaming quotes list of stocks, and streaming commodity prices all displayed "
      "on a single large screen.\r\rDO YOU WANT TO USE THE SINGLE SCREEN VERSION?",
      g.ProgTitle, Buttons::kYesNoCancel);
  // Here No and Cancel also store a preference, namely 0 for multi-screen, whereas in
  // SwitchToMultiScreen they return without storing anything.
  g.SingleScreenPref = answer == Answer::kYes ? 1 : 0;
  Save(g);
  if (answer != Answer::kYes) return;
  if (g.plat->StartProgram("ZAVEZE.EXE", {"BIGSCREEN"}, false)) {
    g.NoGame = "Y";
    EndMainWindow(g);
    DeleteStartStamp(g);
    return;
  }
  Notice(g, "Single screen version not found at " + g.PathSpec);
  // The preference was saved as 1 before the start was tried, so it is put back to 0 and saved
  // again when the program cannot be started.
  g.SingleScreenPref = 0;
  Save(g);
}

void SetTickerSpeed(GameState& g) {
  // Zero means no speed has been set. It is replaced before the prompt is put together, so the
  // prompt shows 50 as the current setting.
  if (g.TickerSpeed == 0) g.TickerSpeed = 50;
  const std::string prompt =
      "Enter desired speed setting for the stock ticker, from 1 (slowest) to 100 (fastest).\r\n\r\n"
      "Current setting is:" +
      text::Str(g.TickerSpeed);
  const std::optional<int64_t> speed =
      AskWholeNumber(g, {prompt, "Configure Stock Ticker", "", 1, 100, "Please enter a whole number from 1 to 100.",
                         "Error:  Enter number between 1 and 100 only!"});
  // Without a number the function ends here, and neither the stored settings nor the menu caption
  // change.
  if (!speed) return;
  g.TickerSpeed = static_cast<int32_t>(*speed);
  Save(g);
  g.ui().SetMenuText(g.hForm1, kMenuTickerSpeed, "&Ticker Speed:" + text::Str(g.TickerSpeed));
}

void ReselectCurrency(GameState& g) {
  // There are three cases. With the currency locked, the choice is stored for the next game after
  // a notice. Unlocked but with a game loaded, it is stored without touching CurrencyCode. With no
  // game loaded, it becomes the current currency at once and the caption follows.
  if (g.CurrencyLocked == 1) {
    Notice(g, "NOTE -- Currency changes made after you have loaded data for this game will not take effect "
              "until the next game of " +
                  g.ProgTitle + " has started.");
    PickCurrency(g, 0);
    Save(g);
    return;
  }
  PickCurrency(g, 0);
  if (g.GameLoaded != 1) {
    g.CurrencyCode = g.NextCurrency;
    g.ui().SetMenuText(g.hForm1, kMenuCurrency, CurrencyItemText(g, g.CurrencyCode));
  }
  Save(g);
}

std::string CurrencyItemText(const GameState& g, const std::string& code) {
  if (g.SingleScreen != 1) return "Reselect Currenc&y: (" + code + ")";
  const char* word = code == "EUR" ? "Regional" : "National";
  return std::string("Reset ") + word + " Currenc&y: (" + code + ")";
}

void ShowHighScore(GameState& g) {
  // The library needs the user interface and the clock before HiScore is called, as it shows the
  // record itself.
  HiScoreHost(&g.ui(), g.plat->clock);
  const int32_t record =
      HiScore(-1, platform::AllocBytes("2"), platform::AllocBytes(g.PathSpec));
  // Results from -1 to 100 bring the notice; 101 or more, or anything below -1, does not.
  if (record >= -1 && record <= kNoRecordShown) Notice(g, "No recorded high score yet.");
}

void RunTailorix(GameState& g) {
  if (!g.plat->ProgramExists("TAILORIX.EXE")) return;
  // The main window is hidden around the start of the program and shown again whether or not it
  // started.
  g.ui().ShowForm(g.hForm1, false);
  g.plat->StartProgram("TAILORIX.EXE", {g.PathSpec}, true);
  PauseTicker(g, 1.0);
  g.ui().ShowForm(g.hForm1, true);
  // Names are fetched again only while no game is loaded, so a loaded game keeps the names it has.
  if (g.GameLoaded != 1) GetCorpNames(g);
}

void ToggleChartSize(GameState& g) {
  // A value out of range is first taken as 2 and then flipped: 0 becomes 2 and ends as 1, "Large".
  // This agrees with the menu, which shows an unset size as "Small".
  if (g.ChartSize < 1 || g.ChartSize > 2) g.ChartSize = 2;
  g.ChartSize = g.ChartSize == 1 ? 2 : 1;
  const std::string word = g.ChartSize == 1 ? "Large" : "Small";
  Save(g);
  Notice(g, "Stock charts will now be displayed as: " + word +
                " size. Toggle this item again to change size to/from large/small.");
  g.ui().SetMenuText(g.hForm1, kMenuChartSize, "Chart Si&ze: " + word);
}

void ClearChartHistory(GameState& g) {
  // Selected is used as an index for the name and for the rows to clear, so a value outside 1 to
  // kMaxEntity, such as 0 for no selection, has to stop here.
  if (g.Selected < 1 || g.Selected > kMaxEntity) {
    Notice(g, "You have not selected the company whose stock chart you wish to erase and restart");
    return;
  }
  const std::string name = g.CorpName(g.Selected);
  const Answer answer = Ask(
      g,
      "Do you want to clear the stock price history, for chart purposes, of " + name +
          "?\r\r(Sometimes, a very large change in a stock's price will make a stock chart less useful, such as "
          "a large antitrust damage award to a small company, so you may want to start a new stock price "
          "history for that stock, to better reflect its price changes.)",
      "Clear Stock Chart History for " + name + "?", Buttons::kYesNo);
  if (answer == Answer::kNo) return;
  ClearHistoryRows(g, g.Selected);
  Notice(g, "Done.\r\n\r\nIt will take 3 months to develop enough data for a new stock price chart");
}


void ShowAbout(GameState& g, int32_t /*mode*/) {
  g.ui().MessageBox({"\r\n          Release " + g.Version + "\r\n", "About the Software"});
}

// The game has no updates page yet: the command says so rather than hand the
// desktop an address that leads nowhere.
void OpenUpdatesPage(GameState& g) {
  if (g.TickerOn == 1) StopTicker(g);
  NotInThisVersion(g, "The updates page");
}


void StockChartCmd(GameState& g, int32_t& entity) {
  g.ChartEntity = entity;
  std::string message;
  // A request for the current player's own entity is turned into one for LastCorp, provided that
  // this is an active corporation. The caller's entity is read but not changed.
  if (g.PLAYER > 0 && entity == g.PLAYER) {
    if (IsCorp(g.LastCorp) && g.ST(g.LastCorp) == 1) {
      g.ChartEntity = g.LastCorp;
    } else {
      message = "You need to choose a corporation as the 'Selected Company' in order to view its stock chart.";
    }
  } else if (g.ChartEntity >= kFirstCorp && HistoryEmpty(g, g.ChartEntity)) {
    message = NoChartMessage(g, g.ChartEntity);
  }
  if (!message.empty()) {
    Notice(g, message);
    return;
  }
  // From here -1 marks "nothing to chart". An open chart is still closed in that case, then
  // ChartEntity goes back to 0 and no new window opens.
  if (Unchartable(g)) g.ChartEntity = -1;
  if (const platform::FormHandle chart = g.ui().FindForm("FORM17")) g.ui().EndForm(chart, 0);
  g.PriceMode = 0;
  // Runs for corporations only, and before ChartWindow, so that the price work is done when the
  // chart is drawn.
  if (IsCorp(g.ChartEntity)) StockPrice(g, g.ChartEntity);
  if (g.ChartEntity == -1) {
    g.ChartEntity = 0;
    return;
  }
  ChartWindow(g, 0);
  if (g.ChartSize == 1) Notice(g, "");
}

// Has the signature of the other commands, so it can be used where a handler is required but
// nothing is to happen.
void MenuNoOp(GameState& /*g*/) {}

}  // namespace tess
