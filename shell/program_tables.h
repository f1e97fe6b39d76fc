// The cells the program keeps for as long as it runs, whatever game is in
// memory: where it was started from, the settings, the windows it has open,
// fonts and colours, and the company names read at start. Every other table
// of the game state belongs to one game, and a new game or a dropped one
// starts those afresh (ResetWorld); these it leaves alone.
#pragma once

#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/table.h"
#include "platform/palette.h"
#include "platform/ui_handles.h"
#include "reports/search_tables.h"
#include "shell/forms/form_tables.h"

namespace tess {

// The fonts and colours of the form utilities come with FormTables, the
// database search's settings with SearchTables.
struct ProgramTables : FormTables, SearchTables {
  // ---- Start-up and shut-down ----
  std::string ProgTitle;    // caption of every message box
  std::string ExeName;      // the program file's name as the texts show it
  std::string Version;
  std::string PathSpec;     // the program folder, ending with "/"
  std::string DriveRoot;    // always empty on this platform
  std::string OSWord;       // version word of the system: "XP" or other
  std::string CmdWord;      // "INSTALL" during an installation run
  std::string RestartFlag;  // "Y" when this run restarts for a new game
  std::string NoGame;       // run flag of the main loop: "Y" ends the program
  int32_t GameLoaded = 0;   // 1 while a game is in memory
  int32_t StartSeed = 0;    // the running counter as drawn at start; every new game begins from it

  // ---- Settings kept in cfig.klv ----
  std::string NextCurrency;  // currency code of the next new game
  std::string CurrencyCode;
  int32_t TickerSpeed = 0;
  int32_t NumPlayers = 0;
  int32_t StartMoney = 0;
  int32_t GameYears = 0;
  int32_t Difficulty = 0;
  int32_t SuppressPopupSetting = 0;
  int32_t SuppressEarnSetting = 0;
  int32_t AutoSaveSetting = 0;
  int32_t ExerciseSetting = 0;
  int32_t ChartSize = 0;         // 1 large charts, 2 small
  int32_t AutoAddSetting = 0;
  // 1 while a finished game holds automatic adding off over the player's
  // choice of "On": the settings file keeps that choice for the next game.
  int32_t AutoAddHeld = 0;
  int32_t AutoSweepSetting = 0;
  int32_t NewsSetting = 0;
  int32_t SuppressCashSetting = 0;
  int32_t SingleScreenPref = 0;  // 1 = start the single-screen edition
  int32_t SingleScreen = 0;      // edition running: 1 single-screen, 0 multi-screen
  Table<std::string> SetupName{1, 10};  // player names of the last set-up

  // ---- Computer players ----
  // Year + 0.101 x Quarter of each computer player's last counted purchase;
  // 0 none. Never saved, and no new or loaded game resets it.
  Table<float> AutoBuyStamp{1, 10};

  // ---- Commodity stories ----
  // Cleared whenever a game is set up or loaded (ResetWorld), so a game plays
  // the same whatever ran before it in this program; never saved.
  int32_t RichPlayerThreshold = 0;     // U.S. dollars; drawn once when first needed
  int32_t LastMoveNoticeQuarter = 0;   // quarter of the last market-move notice
  int32_t LastShockNoticeQuarter = 0;  // quarter of the last shock notice
  int32_t BanRumorCount = 0;           // crypto-ban rumours told in this run
  std::string BanRumorCountry;         // the country the last rumour named
  int32_t LastPhysSeller = 0;          // owner of the holding last examined at random

  // ---- Option margin ----
  // 1 once the player has been sent the broker's letter on the forced
  // buy-back of naked options; later buy-backs are headlines only. Never
  // saved, and no new or loaded game resets it.
  Table<int32_t> MarginLetterSent{1, 10};

  // ---- Notes texts ----
  // 1 once the status notes have cautioned about the account minimum, and
  // once they have wished the suspect of an insider case a nice day. Never
  // saved, and no new or loaded game resets them.
  int32_t CautionShown = 0;
  int32_t NiceDayShown = 0;

  // ---- Main window ----
  platform::FormHandle hForm1 = 0;
  platform::FormHandle hFocus = 0;  // the window the tick burst draws into
  platform::MenuHandle hMenuBar = 0;
  platform::MenuHandle hFileMenu = 0;
  platform::MenuHandle hOptionsMenu = 0;
  platform::MenuHandle hSettingsMenu = 0;
  platform::MenuHandle hHelpMenu = 0;

  // ---- Windows: the calendar's names, the pop-up windows and the report window ----
  Table<std::string> MonthName{0, 13};
  platform::FormHandle hTicker = 0;  // the hidden ticker window
  platform::FormHandle hForm5 = 0;   // symbol entry box
  platform::FormHandle hForm6 = 0;   // the set-up dialog
  int32_t Form24Open = 0;  // research window
  int32_t Form25Open = 0;  // trading window
  int32_t Form26Open = 0;  // miscellaneous window
  int32_t Form29Open = 0;  // My Account window
  platform::FormHandle hForm2 = 0;
  platform::FormHandle hForm7 = 0;
  platform::FormHandle hForm23 = 0;  // status update dialog
  int32_t Form2Open = 0;   // information submenu
  int32_t Form5Open = 0;   // symbol entry box
  int32_t Form7Open = 0;   // look-up list
  int32_t Form10Open = 0;  // database search
  int32_t Form12Open = 0;  // ownership diagram
  int32_t Form13Open = 0;  // bond desk
  int32_t Form18Open = 0;  // futures desk
  int32_t Form20Open = 0;  // "Who Owns What?"
  int32_t Form21Open = 0;  // cheat menu
  int32_t Form22Open = 0;  // options desk
  int32_t Form23Open = 0;  // status update dialog

  // ---- report window ----
  Table<std::string> ReportLines{1, 2050};
  std::string ReportCaption;
  int32_t ReportPrintable = 0;
  std::string PickMode;       // extra window width as a number text
  std::string PickWhat;       // "ChangeCorp", "GetCorp", "GetInd", "ChangeInd" or empty
  std::string PickMode2;      // word of the hint line
  int32_t ResearchRating = 0;
  Table<std::string> PrintLines{0, 2050};
  int32_t ReportCount = 0;    // 0 when no report window is open
  std::string HighlightedLink;
  platform::FormHandle hForm4 = 0;

  // ---- Company names as the company-name file gave them at start ----
  // A game renames companies and gives new ones names; a new game starts
  // again from these.
  Table<std::string> StartCorpName{1, kMaxEntity};
  Table<std::string> StartSym{1, kMaxEntity};
  Table<int32_t> StartCountry{1, kMaxEntity};
};

}  // namespace tess
