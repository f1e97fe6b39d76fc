#include "setup/file_menu.h"

#include <optional>
#include <string>

#include "engine/news/estimates.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "setup/currency.h"
#include "setup/initial_financials.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/command_guard.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/record.h"
#include "text/strings.h"
#include "trading/funds.h"
#include "trading/market_setup.h"
#include "trading/short_positions.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

constexpr const char* kStampFile = "GTIME.DAT";
constexpr const char* kRestartFile = "RESTART.DAT";

void SetLabel(GameState& g, int id, const std::string& text) {
  if (g.hForm1 != 0) g.ui().SetText(g.hForm1, id, text);
}

Answer Ask(GameState& g, const std::string& text, Buttons buttons) {
  return g.ui().MessageBox({text, g.ProgTitle, buttons, Icon::kQuestion, 1, true});
}


std::string TwoDigits(int32_t n) { return SlotFileName(n).substr(4, 2); }

// ---- New Game ------------------------------------------------------------

// A computer player's fixed settings; a human's are the current ones.
void PlayerSettings(GameState& g, int32_t p) {
  const bool computer = g.IsComputer(p) == 1;
  g.SuppressPopups(p) = computer ? 1 : g.SuppressPopupSetting;
  g.SuppressEarnRept(p) = computer ? 1 : g.SuppressEarnSetting;
  g.SuppressCashWarn(p) = computer ? 1 : g.SuppressCashSetting;
  g.AutoSave(p) = computer ? 0 : g.AutoSaveSetting;
  g.AutoAdd(p) = computer ? 0 : g.AutoAddSetting;
  g.ExerciseOpts(p) = computer ? 1 : g.ExerciseSetting;
  g.AutoSweep(p) = computer ? 0 : g.AutoSweepSetting;
}

// Ends this run and starts the program again for the new game.
void RestartForNewGame(GameState& g) {
  g.NoGame = "Y";
  CloseAllPopups(g, 1);
  if (g.OSWord != "XP" && g.CmdWord == "INSTALL") return;
  text::RecordWriter w;
  w.WriteText("xxx").EndLine();
  g.files().WriteAll(g.PathSpec + kRestartFile, w.Take());
  if (g.hForm1 != 0) g.ui().ShowForm(g.hForm1, false);
  g.plat->StartProgram(g.SingleScreen == 1 ? "ZAVEZE.EXE" : "ORVO.EXE", {"1"}, false);
  if (g.hForm1 != 0) g.ui().EndForm(g.hForm1, 0);
}

// The first free slot. A placeholder file counts as free (and goes, on an
// installation run). With every slot up to 49 in use, slot 50 is taken once
// the player agrees to replace the game in it; nullopt when not.
std::optional<int32_t> FreeSlotForNewGame(GameState& g) {
  for (int32_t n = 1; n < 50; ++n) {
    if (!SlotFree(g, n)) continue;
    const std::string name = g.PathSpec + SlotFileName(n);
    if (g.files().Exists(name) && (g.OSWord == "XP" || g.CmdWord == "INSTALL"))
      g.files().Delete(name);
    return n;
  }
  if (!SlotFree(g, 50) &&
      Ask(g, "Games 1 to 50 are all in use. The new game will be saved as Game 50, "
             "replacing the game saved there -- do you want to go on?",
          Buttons::kYesNo) != Answer::kYes)
    return std::nullopt;
  return 50;
}

std::string WelcomeLetter(GameState& g) {
  const std::string cr = "\r";
  std::string t = "      NOTICE OF OPENING NEW BROKERAGE ACCOUNT:" + cr + cr +
                  "Congratulations on opening your new brokerage account!  "
                  "You have completed all the necessary paperwork to open "
                  "the account, and the $100,000 in U.S. dollars from the "
                  "estate of your deceased uncle in Chicago has been wired to us";
  if (g.CurrencyCode != "USA") {
    t += ", which will be converted into";
    t += g.CurrencyUnit.empty() || g.CurrencyCode == "SWI" ? " " + g.CurrencyName + "s"
                                                           : g.CurrencyUnit;
  }
  t += "." + cr + cr +
       "However, your account is briefly on 'hold' while "
       "we do the customary background checks to verify that you do not have a "
       "criminal record. Assuming everything checks out OK, you can start "
       "trading stocks and bonds by around the middle of January. Until then, "
       "we suggest that you begin researching possible securities to invest "
       "in, and keep an eye on the stock ticker and news developments for "
       "investment ideas." + cr + cr +
       "As a small investor, you don't currently qualify for a margin "
       "account or to do short sales, options trading, or futures trading. "
       "You will need to grow your account's net worth significantly "
       "before you are authorized to engage in any of those more "
       "speculative trading strategies." + cr + cr + "Cordially yours," + cr + cr +
       text::UCase(g.BrokerName) + cr + "Investment Brokers and Advisers" + cr +
       "1 Wall Street" + cr + "New York, NY";
  return t;
}

void Welcome(GameState& g) {
  if (g.RestartFlag == "Y") {
    Notice(g, "Your brokers, " + g.BrokerName +
                  ", are doing the usual criminal background check on you. You will be "
                  "able to begin trading in your new account after the investigation is "
                  "completed, around mid-January");
    return;
  }
  g.ui().MessageBox({WelcomeLetter(g), "E-mail from " + g.BrokerName, Buttons::kOk,
                     Icon::kNone, 1, true});
}

void PickFirstCompany(GameState& g) {
  for (int32_t i = 0; i < 4999; ++i) {
    g.PendingPick = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
    if (g.ST(g.PendingPick) == 1) break;
    g.PendingPick = 0;
  }
  if (g.PendingPick > kFirstCorp && g.ST(g.PendingPick) == 1) SymChanged(g);
}

void BuildNewGame(GameState& g) {
  const auto slot = FreeSlotForNewGame(g);
  if (!slot) return;
  g.GameNum = *slot;
  g.IndexStart = 5000;
  Getdata(g);
  if (g.GameLoaded != 1) return;
  Welcome(g);
  InitEarnings(g);
  for (int32_t p = 1; p <= g.NumPlayers; ++p) PlayerSettings(g, p);
  OptionsMenuLabels(g);
  EstimateChange(g);
  UpdateAll(g);
  SetLabel(g, kTickerButton, "TICKER ON/OFF");
  g.TickerOn = 1;
  g.TickerState = "RUN";
  PickFirstCompany(g);
  RunTicker(g, 0);
  EnableMainControls(g);
}

// ---- Open ----------------------------------------------------------------

// Ends the Open command after an error has been dealt with.
struct EndCommand {};

void ErrorBox(GameState& g, int number, const std::string& label) {
  g.ui().MessageBox({"Error #" + text::Str(number) + " in OpenFile_Select SUB  TestCode = " + label,
                     g.ProgTitle, Buttons::kOk, Icon::kStop});
}

[[noreturn]] void Fail(GameState& g, int number, const std::string& label) {
  if (g.report_error) g.report_error(g, {number, "Form1_OPENFILE_Select", label, 0});
  throw EndCommand{};
}

// Runs one step of the command under its error rules. A disk or path error
// (70 and up) at a step that may go on returns false; any other error ends
// the command after the reporter has it.
// The progress label of the running Open command, for its error notices.
std::string open_label;

template <typename F>
bool Step(GameState& g, const std::string& label, bool may_go_on, F body) {
  open_label = label;
  try {
    body();
    return true;
  } catch (const RuntimeError& e) {
    ErrorBox(g, e.number(), label);
    if (may_go_on && e.number() >= kErrPermission) return false;
    Fail(g, e.number(), label);
  }
}

// The number of the last game when the player wants to go on with it; 0 for
// no last game, -1 when the player cancels. A last-game file that holds no
// game number is no last game: it must not keep the player from the games.
int32_t LastGame(GameState& g) {
  int32_t n = 0;
  const bool read = Step(g, "LASTGAME1", true, [&] {
    if (!g.files().Exists(g.PathSpec + kLastGameFile)) return;
    n = LastGameNumber(g.files().ReadAll(g.PathSpec + kLastGameFile));
  });
  if (!read || n == 0) return 0;
  const Answer a = Ask(g, "Do you want to continue the last game you were playing?\r\r(Game #" +
                              text::Str(n) + ")",
                       Buttons::kYesNoCancel);
  if (a == Answer::kCancel) return -1;
  return a == Answer::kYes ? n : 0;
}

// What the game number boxes take.
constexpr char kSlotTakes[] = "Please enter a game number from 1 to 50.";

// The number typed; 0 when the player gives none.
int32_t AskGameNumber(GameState& g) {
  const std::optional<int64_t> n =
      AskWholeNumber(g, {"Enter number of game to be retrieved, 1 to 50", "Load Saved Game Data", "", 1,
                         kLastSlot, kSlotTakes});
  return static_cast<int32_t>(n.value_or(0));
}

bool SlotPresent(GameState& g, int32_t n) {
  const std::string name = SlotFileName(n);
  const std::string path = g.PathSpec + name;
  bool present = false;
  const bool read = Step(g, name, true, [&] { present = !SlotFree(g, n); });
  if (!read) present = g.files().Exists(path);
  if (!present)
    g.ui().MessageBox({"File " + path + " not found in " + g.ProgTitle + " directory!",
                       g.ProgTitle, Buttons::kOk, Icon::kStop});
  return present;
}

std::string DifficultyText(GameState& g) {
  switch (g.Difficulty) {
    case 1: return "1 (with no taxes).";
    case 2: return "2 (with income taxes).";
    case 3:
      return "3, with income taxes on players, and possible capital taxes on corporations "
             "(Corporate Shares Tax, HealthCare Tax, Oil Windfall Profits Tax, and UN Carbon "
             "Tax, some or all of which may apply to certain corporations).";
    default: return std::to_string(g.Difficulty);
  }
}

void ChartHint(GameState& g) {
  if (g.clock().Now().month % 3 != 1) return;
  Notice(g, "This game is being played at Difficulty Level " + DifficultyText(g) + "\r\r" +
                "On the list of streaming commodity prices, indexes, and interest rates, click "
                "on the displayed stock index number, GDP growth rate, a commodity price, or an "
                "interest rate, to view a chart history of up to 5 years for that item." +
                "\r\r" +
                "On the main screen, click on the 'MY CHART' button for a chart of your net "
                "worth, or on the 'STOCK CHART' button to view a stock chart of the Selected "
                "Company");
}

// The pound and yen signs of headlines kept under their old codes.
void FixHeadlineSigns(GameState& g) {
  for (int32_t i = 1; i <= 60; ++i)
    for (char& c : g.Headlines(i)) {
      if (c == '\xCA') c = '\xA3';
      if (c == '\xCC') c = '\xA5';
    }
}

// What a load that failed leaves: the game in memory before it, whole, or
// else the state the program had without a game; and no work file.
// The main window closes, so that the main loop builds it anew.
void DropFailedLoad(GameState& g, const CellsBefore& before, const std::optional<GameCopy>& game) {
  if (game) {
    game->PutBack(g);
    g.NoGame = "N";
    if (g.hForm1 != 0 && g.ui().IsOpen(g.hForm1)) g.ui().EndForm(g.hForm1, 0);
  } else {
    AbandonGame(g, &before);
  }
  Trap(g, "OpenFile_Select", [&] { g.files().DeleteIfExists(g.PathSpec + kWorkFile); });
}

// Settles the loaded game before it becomes the game in play.
void SettleLoadedGame(GameState& g) {
  MarkToMarket(g);
  Step(g, "OLDGAME", true, [&] { UpdateCrypto(g); });
  Step(g, "OLDGAME", true, [&] { g.files().DeleteIfExists(g.PathSpec + kWorkFile); });
  FixHeadlineSigns(g);
  CurrencyMenuText(g);
  CommodSetup(g);
  ChartHint(g);
}

// Reads the work file of `slot` and settles the loaded game; false when
// that failed and the state went back to the one before. The cells a read
// could not check for sense are checked when the settling runs into them.
// The game is read into a fresh world, as a new game is built in one: what
// the file does not reach (free slots, ledger records past their counts,
// cells the file does not hold) is what a freshly started program has, not
// what an earlier game left.
bool LoadWorkFile(GameState& g, const std::string& slot) {
  // The Open command is greyed while a game is in memory; should one be
  // there all the same, a load that fails must not cost it.
  std::optional<GameCopy> game;
  if (g.GameLoaded == 1) game.emplace(g);
  const CellsBefore before(g);
  ResetWorld(g);
  if (!ReadAll(g, kWorkFile, slot)) {
    DropFailedLoad(g, before, game);
    return false;
  }
  try {
    SettleLoadedGame(g);
  } catch (...) {
    DropFailedLoad(g, before, game);
    throw;
  }
  return true;
}

// Histories of a game saved in its first quarter are drawn when first shown.
void MarkHistoriesForSynthesis(GameState& g) {
  if (g.Quarter != 1 || g.StartYear != g.Year) return;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && (g.PL2(n) != 0 || g.PL3(n) != 0)) g.HistHigh(0, n) = -1;
}

void ComputerSettingsAfterLoad(GameState& g) {
  for (int32_t p = 1; p <= g.NumPlayers; ++p) {
    if (g.IsComputer(p) != 1) continue;
    const int32_t sweep = g.AutoSweep(p);
    PlayerSettings(g, p);
    g.AutoSweep(p) = sweep;
  }
}

void ResumeDisplay(GameState& g) {
  EnableMainControls(g);
  SetFileMenuState(g);
  DeskCall(g, g.desk.FillCombo);
  DeskCall(g, g.desk.TradeCaptions);
  ShowGameDate(g);
  ShowNextReport(g);
  // The desk's name line is a plain label of its own: its routine writes it.
  if (!DeskCall(g, g.desk.DeskFigures))
    SetLabel(g, kStockLabel, " Stock:  " + text::Replace(g.SelectedName, "&", "&&"));
  SetLabel(g, kSymbolBox, g.Selected < kFirstCorp ? "  " : g.Sym(g.Selected));
  if (g.SelectedInd == 0 && g.Selected >= kFirstCorp) g.SelectedInd = g.IndNum(g.Selected);
  if (g.Headline.empty())
    g.Headline = "... SIMULATED TRADING RESUMED AT " + g.clock().TimeText() + " ON " +
                 g.clock().DateText() + "...";
  AddNews(g, 0, 0);
  RefreshNewsList(g);
  SetLabel(g, kPlayerLabel, " Player:  " + g.CurPlayerName);
  UpdateAll(g);
  if (g.MaxBondIssue == 0) g.MaxBondIssue = static_cast<int64_t>(text::RoundHalfEven(g.ExchRate * 150000.0));
  if (g.PLAYER > 0) g.LastCorp = g.LastSelected(g.PLAYER);
  if (g.LastCorp < kFirstCorp) {
    if (g.hForm1 != 0) g.ui().Enable(g.hForm1, kSelectLastButton, false);
  } else {
    SetLabel(g, kSelectLastButton, "Se&lect " + g.Sym(g.LastCorp));
  }
  BuildWatchListRows(g, 0);
  ComputerSettingsAfterLoad(g);
  OptionsMenuLabels(g);
  SetLabel(g, kTickerButton, "START TICKER");
  TickBurst(g, 1);
}

// The slot the player chose, loaded; false when nothing was.
bool LoadChosenSlot(GameState& g, int32_t n) {
  SetLabel(g, kTickerLine, ".... GAME DATA FILE LOADING ... PLEASE STAND BY....");
  int32_t mode = 1;
  MailGame(g, mode, SlotFileName(n));
  if (!g.files().Exists(g.PathSpec + kWorkFile)) return false;
  if (!LoadWorkFile(g, SlotFileName(n))) return false;
  g.GameNum = n;
  g.GameLoaded = 1;
  ETFUpgrade(g);
  MarkHistoriesForSynthesis(g);
  Step(g, "LASTGAME2", true, [&] { WriteLastGame(g); });
  return true;
}

// Runs an Open command's body under the command's error rules.
template <typename F>
void OpenCommand(GameState& g, F body) {
  open_label.clear();
  try {
    body();
  } catch (const EndCommand&) {
  } catch (const RuntimeError& e) {
    ErrorBox(g, e.number(), open_label);
    try {
      Fail(g, e.number(), open_label);
    } catch (const EndCommand&) {
    }
  }
}

void OpenGame(GameState& g) {
  Step(g, "GTIME", true, [&] {
    if (g.OSWord == "XP") g.files().DeleteIfExists(g.PathSpec + kStampFile);
  });
  int32_t n = LastGame(g);
  if (n < 0) return;
  if (n == 0) n = AskGameNumber(g);
  if (n == 0) return;
  // The slot becomes the game's number only once its game has loaded.
  if (!SlotPresent(g, n)) return;
  if (LoadChosenSlot(g, n)) ResumeDisplay(g);
}

// ---- Save ----------------------------------------------------------------

// The slot the player names for Save As; nullopt when the command stops.
std::optional<int32_t> AskSaveSlot(GameState& g) {
  for (;;) {
    const std::optional<int64_t> answer = AskWholeNumber(
        g, {"Enter the game number you want to save this game data as, (Game 1 to 50), if you "
            "want to save it as a game number other than #" +
                text::Str(g.GameNum) + ".",
            "Save Game As... GAMExx.DAT", std::to_string(g.GameNum), 1, kLastSlot, kSlotTakes});
    if (!answer) return std::nullopt;
    const auto n = static_cast<int32_t>(*answer);
    if (SlotFree(g, n)) return n;
    const Answer a = Ask(g, "A file has already been saved as Game " + TwoDigits(n) +
                                " -- do you want to overwrite it?",
                         Buttons::kYesNoCancel);
    if (a == Answer::kCancel) return std::nullopt;
    if (a == Answer::kYes) return n;
  }
}

// Writes the game into slot `n`, then names the slot in LASTGAME.DAT: a
// save cut short between the two leaves the last-game file naming the slot
// of the game it named before, which still holds it. The game takes the
// slot's number once the slot holds it: a save refused or failed leaves
// the number, and with it the slot the next save writes, as it was. The
// ticker line says the save is under way until it ends; a save that did
// not happen gives the line back to the ticker, which may stay stopped.
bool WriteGame(GameState& g, int32_t mode, int32_t n) {
  const std::string slot = SlotFileName(n);
  const auto not_saved = [&] {
    SetLabel(g, kTickerLine, g.TickerText);
    return false;
  };
  if (mode != 2) SetLabel(g, kTickerLine, " ... SAVING GAME DATA FILE ... ONE MOMENT, PLEASE ...");
  if (g.SaveState == 1) g.SaveState = 2;
  const bool written = WriteAll(g, kWorkFile, slot);
  g.SaveState = 0;
  if (!written) return not_saved();
  SetLabel(g, kTickerLine, "  .... FILE #" + text::Str(n) + " 50% SAVED .... STAND BY ...");
  int32_t to_slot = 2;
  if (!MailGame(g, to_slot, g.PathSpec + slot)) {
    Trap(g, "SaveGame", [&] { g.files().DeleteIfExists(g.PathSpec + kWorkFile); });
    return not_saved();
  }
  g.GameNum = n;
  Trap(g, "SaveGame", [&] { WriteLastGame(g); });
  PauseTicker(g, 2.0);
  return true;
}

// Restarting ends the game in play, and with it all play since the last
// save: the player says so first. A game already over loses nothing.
bool RestartConfirmed(GameState& g) {
  if (g.GameLoaded != 1 || g.NoGame == "Y") return true;
  return Ask(g, "Are you sure you want to end this game and start a new one?", Buttons::kYesNo) ==
         Answer::kYes;
}

}  // namespace

void NewGame(GameState& g) {
  if (!RestartConfirmed(g)) return;
  Trap(g, "NewGame", [&] {
    if (g.OSWord == "XP") g.files().DeleteIfExists(g.PathSpec + kStampFile);
    if (g.GameLoaded == 1) {
      RestartForNewGame(g);
      return;
    }
    BuildNewGame(g);
  });
}

void OpenFile_Select(GameState& g) {
  OpenCommand(g, [&] { OpenGame(g); });
}

bool OpenSlot(GameState& g, int32_t n) {
  bool loaded = false;
  OpenCommand(g, [&] { loaded = LoadChosenSlot(g, n); });
  return loaded;
}

void SaveGame(GameState& g, int32_t mode) {
  if (g.GameLoaded == 1 && g.NoGame == "Y") {
    Notice(g, "Game is over.  Too late to save...");
    return;
  }
  if (mode == 0 || mode == 1) g.TickerState = "STOP";
  int32_t n = g.GameNum;
  if (mode == 1) {
    const auto chosen = AskSaveSlot(g);
    if (!chosen) return;
    n = *chosen;
  }
  // The banks are not valued first: a valuation draws on the random numbers
  // and may name a bargain, so a save would change how play goes on. The
  // file records the game as it stands, their last valuation with it.
  // The player's last company goes into the file with the game, and stays
  // as it was when the slot does not take it.
  const bool player = g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers;
  const int32_t last_selected = player ? g.LastSelected(g.PLAYER) : 0;
  if (g.LastCorp >= kFirstCorp && player) g.LastSelected(g.PLAYER) = g.LastCorp;
  if (!WriteGame(g, mode, n) && player) g.LastSelected(g.PLAYER) = last_selected;
}

void SaveGameAs(GameState& g) { SaveGame(g, 1); }

}  // namespace tess
