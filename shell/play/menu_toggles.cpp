// The seven on/off settings of the Settings menu. Each flips its setting,
// hands the new value to the current player's own copy, stores the settings,
// rewrites its menu item and explains the change.
#include <string>

#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/play/menu_state.h"
#include "shell/settings.h"

namespace tess {
namespace {

// Without a current player the change is only a default: a loaded game
// brings its own value. Three wordings, told apart by "the".
constexpr const char* kNoteSetting =
    "(This setting will be overridden by setting stored in saved game file, if you load a saved game.)";
// Used by the options exercise setting alone; the wording has to stay apart from the other two
// notes.
constexpr const char* kNoteTheSetting =
    "(This setting will be overridden by the setting stored in saved game file, if you load a saved game.)";
// Used by the AutoSweep setting alone.
constexpr const char* kNoteTheFile =
    "(This setting will be overridden by the setting stored in the saved game file, if you load a saved "
    "game.)";

// One record per setting, holding nothing but text and the item number, so Flip can treat the
// seven alike. Flip joins lead, one of the two messages and sometimes the note exactly as they
// stand, so the pieces must bring their own spaces and line breaks. The fields are bare pointers
// and need text that outlives the record, as string literals do.
struct Toggle {
  int item;  // the Settings menu item, which names the setting it shows
  // Title of the message box for both directions, so it can't say which way the setting went.
  const char* caption;
  const char* lead;  // the message's opening, whichever way the setting turns
  const char* message_on;
  // Chosen when the setting has just become 0.
  const char* message_off;
  // Appended only when there is no current player.
  const char* note;
};

// The empty lead means the two messages share no opening, so each must read as a complete text by
// itself. The same holds for the other records with an empty lead.
const Toggle kSuppressPopups{
    kMenuSuppressPopups, "Suppress Popup Setting Changed?", "",
    "Small, timed popup news announcements that occur when the ticker is "
    "running will be suppressed for the rest of this session, with only a few exceptions for "
    "important items.  However, interruptions for major economic or political news announcements, "
    "bankruptcies, and new earnings reports are not affected."
    "\r\n\r\n"
    "(If you want to stop interruptions to show earnings reports, use the 'Suppress Earn. "
    "Report' item on this Settings Menu.)",
    "Turning off suppression of popup news items regarding your companies...", kNoteSetting};

const Toggle kSuppressEarnings{
    kMenuSuppressEarnings, "Suppress Earnings Report Setting Changed", "",
    "Turning on suppression. Earnings reports for companies (such as the "
    "Selected Company or stocks you own) will no longer automatically "
    "pop up when the companies release their quarterly earnings reports. The "
    "stock and news tickers will continue to run until certain major events "
    "occur, or, in some cases, when your turn ends",
    "Turning off suppression. Earnings reports for companies you own or have recently "
    "selected (such as the Selected Company) will now pop up automatically when any "
    "such company releases its quarterly earnings",
    kNoteSetting};

const Toggle kSuppressCashFlow{
    kMenuSuppressCashFlow, "Suppress Cash Flow Warnings Setting Changed", "",
    "Turning on suppression. Cash flow warnings for a corporation in which you have a long or short "
    "position (the stock, options, or its convertible bonds) will now be suppressed when it is your "
    "turn and the cash flow warnings will no longer pop up, unless a company (in which you have a "
    "position or not) is the current 'Selected Company' or was the previous Selected Company....",
    "Turning off suppression of cash flow warnings. Warnings for a company in which you have "
    "a position, or warnings for the company that is the current 'Selected Company' or was the "
    "previous Selected Company, may now pop up to alert you if that company is projected to have "
    "a major cash flow problem in the next three months....",
    kNoteSetting};

const Toggle kAutoSave{kMenuAutoSave, "AutoSave Setting Changed",
                       "",
                       "AutoSave feature is now turned ON. The current game will be saved to "
                       "disk at the end of each quarter of play (if it is your turn).",
                       "AutoSave feature is now turned OFF.",
                       kNoteSetting};

// The lead stops in mid-sentence after "short will ", and each message carries on from there: "now
// be exercised" when on, "be sold or bought back" when off. The blank at the end of the lead is
// needed, because Flip adds none.
const Toggle kExerciseOptions{
    kMenuExerciseOptions, "Options Exercise Setting Changed",
    "Your instructions have been given to your stockbrokers, so that options you have bought or sold "
    "short will ",
    "now be exercised, where possible, if in-the-money at expiration."
    " However, if exercise would create a short "
    "position in a stock, the option will instead be settled at its "
    "intrinsic (in-the-money) value. Exercise will also not occur "
    "if you do not have sufficient buying power to purchase the stock."
    "\r\r"
    "In addition, you are prohibited (S.E.C. regulation) from acquiring over 5% "
    "of a company's stock by exercise of options or otherwise. ",
    "be sold or bought back, settled for their intrinsic value, if any, at expiration, and will not be "
    "exercised for you (if long) or against you (if short).",
    kNoteTheSetting};

// Here the lead is a full paragraph explaining the sweep, shown both ways. Its closing line breaks
// set the ON or OFF sentence apart.
const Toggle kAutoSweep{
    kMenuAutoSweep, "Sweep Cash to Margin Account Setting Changed",
    "When the 'sweep' (AutoSweep) setting is turned on, after any cash is deposited in your cash account "
    "(from dividends, interest, sales of assets, etc.), it will very quickly be automatically 'swept' into "
    "your margin account, reducing the amount of your borrowing (and reducing interest you must pay on "
    "any margin debt)."
    "\r\r",
    "You have now elected to turn the automatic 'sweep' option 'ON.'",
    "You have now elected to turn the automatic 'sweep' option 'OFF.'"
    " When you wish to do so, you may still use the 'REPAY LOAN' button to pay off some or all of your "
    "margin debt.",
    kNoteTheFile};

const Toggle kAutoAdd{kMenuAutoAdd, "AutoAdd Setting Changed",
                      "",
                      "AutoAdd feature is now turned ON. Each time you change the 'Selected "
                      "Company,' the stock of the new 'Selected Company' will be added to the Watch List "
                      "(unless it was recently deleted from the list).",
                      "AutoAdd feature is now turned OFF. Stocks will not automatically be added "
                      "to the Watch List.",
                      kNoteSetting};

// The whole life of a toggle: find the item's setting, flip it, pass it to the player or add the
// note, save, relabel the menu and show the message. The message box comes last, so the new state
// is stored and visible in the menu before the player reads about it.
void Flip(GameState& g, const Toggle& t) {
  const SettingItem& item = SettingItemFor(t.item);
  // A reference into the game state, reached through the member pointer of the item, so the
  // assignment below changes the game's setting itself and not a copy.
  int32_t& setting = g.*item.setting;
  // Only 0 turns into 1. Any other value, say 2, turns into 0, so the setting is 0 or 1 from here
  // on.
  setting = setting == 0 ? 1 : 0;
  const bool on = setting == 1;
  std::string message = std::string(t.lead) + (on ? t.message_on : t.message_off);
  // Players count from 1 to kMaxPlayers. Outside that range there is no player's entry to write,
  // and the range test keeps the index below valid.
  if (g.PLAYER > 0 && g.PLAYER <= kMaxPlayers) {
    (g.*item.own)(g.PLAYER) = setting;
  } else {
    message += std::string("\r\r") + t.note;
  }
  // Must follow the flip, since the settings are saved from the game state.
  SaveConfig(g, g.NextCurrency);
  // The menu text is built from the value just stored, so item and setting can't disagree after a
  // toggle.
  g.ui().SetMenuText(g.hForm1, t.item, SettingItemText(item, setting));
  g.ui().MessageBox({message, t.caption});
}

}  // namespace

// These wrappers tie each menu command to its record; the behaviour they share belongs in Flip.
void ToggleSuppressPopups(GameState& g) { Flip(g, kSuppressPopups); }
void ToggleSuppressEarnings(GameState& g) { Flip(g, kSuppressEarnings); }
void ToggleSuppressCashFlow(GameState& g) { Flip(g, kSuppressCashFlow); }
void ToggleAutoSave(GameState& g) { Flip(g, kAutoSave); }
void ToggleExerciseOptions(GameState& g) { Flip(g, kExerciseOptions); }
void ToggleAutoSweep(GameState& g) { Flip(g, kAutoSweep); }
void ToggleAutoAdd(GameState& g) {
  // Cleared before Flip, so the hold is already gone when Flip saves the settings.
  g.AutoAddHeld = 0;  // the player's own choice from now on
  Flip(g, kAutoAdd);
}

}  // namespace tess
