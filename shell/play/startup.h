// Start-up and shut-down, which both editions share: each passes what sets
// it apart, its main window among it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// What tells the two editions' start-ups apart.
struct EditionStart {
  const char* exe_name;         // the program file by its classic name: "ORVO.EXE"
  const char* handover_word;    // the command line of a hand-over from the other edition
  const char* help_program;     // the help viewer of the getting-started topic
  bool may_hand_off;            // hands over to the other edition when the settings prefer it
  void (*prepare)(GameState&);  // installs the edition's own routines; may be null
  void (*show_window)(GameState&, platform::FormHandle);  // the edition's main window
};

// The program's entry routine for the edition `e`: prepares the state,
// reads the settings, checks the required files, hands over to the other
// edition when `e` may and the settings prefer it, refuses a second start
// within ten seconds, shows the getting-started help and keeps the main
// window open until NoGame says the program ends.
void ProgramMain(GameState& g, const EditionStart& e);


// Sets PathSpec to the program folder (ending with "/") and makes it the
// folder the game's files live in; a program file under another name than
// the edition's own gets an error box and PathSpec keeps the full path.
void FindDrivePath(GameState& g);

// Sets PathSpec to the running program's full path followed by "/" and
// returns its drive root, which this system does not have: always empty.
std::string GetExeFolder(GameState& g);

// -1 when this start is to be refused (the stamp GTIME.DAT names the same
// ten-second slot and was written less than 20 seconds ago, or a file error
// occurred); otherwise writes the stamp anew and returns 1.
int32_t CheckStartStamp(GameState& g);

// The version word of the operating system: "Win7/Vista", "XP", "XP or
// 95/98", "XP or 3.1", or empty for any other system.
std::string WindowsVersionText(GameState& g);

}  // namespace tess
