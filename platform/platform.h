// The platform the game runs on: everything outside the engine.
//
// The engine reaches the world only through this: the clock, the files of the
// program folder, other programs, the user interface and the printer. The wx
// backend stands behind it when a person plays; the headless backend when a
// test drives the game.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace tess::platform {

// The interfaces behind the pointers below; a file that calls one includes
// its header (platform/clock.h, processes.h, ui.h, printer.h).
class Clock;
class Processes;
class Ui;
class Printer;

struct Platform {
  // Full path of the running program file, and the command-line tail as one
  // text (the arguments joined by blanks).
  std::string program_path;
  std::string command_tail;
  // Version word of the operating system, matched at start-up against the
  // classic Windows version words; never "XP" here.
  std::string os_version = "Linux";

  Clock* clock = nullptr;
  Files files;
  Processes* processes = nullptr;
  Ui* ui = nullptr;
  Printer* printer = nullptr;

  // Starts a program by its classic name ("tavrin.exe", "ZAVEZE.EXE") from the
  // program folder, with an argument vector.
  bool StartProgram(const std::string& classic_name, const std::vector<std::string>& args,
                    bool wait);
  // Whether the program of that classic name is in the program folder.
  bool ProgramExists(const std::string& classic_name) const;
};

}  // namespace tess::platform
