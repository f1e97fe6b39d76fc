#include "shell/play/startup.h"

#include <cstdlib>
#include <strings.h>

#include "platform/clock.h"
#include "platform/epoch.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/slot_files.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/ticker.h"
#include "shell/settings.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kStampFile = "GTIME.DAT";
// A stamp older than this never refuses a start, whatever its time of day.
constexpr int64_t kStampLifetime = 20;

// Deletes a file of the program folder when it is there; true when it was.
bool DeleteInFolder(GameState& g, const std::string& name) {
  try {
    return g.files().DeleteIfExists(g.PathSpec + name);
  } catch (const RuntimeError&) {
    return false;
  }
}

// The running counter and the random generator, both from the clock.
void SeedFromClock(GameState& g) {
  int32_t seed = text::CInt(g.clock().SecondsSinceMidnight());
  if (seed > 30000) seed = text::CInt(seed / 3.0);
  const platform::LocalTime t = g.clock().Now();
  // The second of the date counted from year 0 needs more than 32 bits from
  // about year 60 on, so it is counted in 64 bits and folded.
  const uint64_t day = (static_cast<uint64_t>(t.year) * 12 + static_cast<uint64_t>(t.month)) * 31 +
                       static_cast<uint64_t>(t.day);
  const uint64_t stamp =
      day * 86400 + static_cast<uint64_t>((t.hour * 60 + t.minute) * 60 + t.second);
  g.rng.Reseed(static_cast<uint32_t>(stamp ^ (stamp >> 32)) ^
               static_cast<uint32_t>(t.fraction * 1e6));
  g.StartSeed = text::CInt(seed + g.rng.Rnd() * 10000);
}

void SetStartCells(GameState& g, const EditionStart& e) {
  g.ProgTitle = "Tessarine: The Stock Trading Simulation";
  CreateColorBrushes(g);
  LoadStockFonts(g);
  g.ExeName = e.exe_name;
  g.Version = "4.11";
  g.GameLoaded = 0;
}

// True when the single-screen edition took over.
bool HandedOff(GameState& g) {
  if (g.SingleScreenPref != 1 || !g.plat->command_tail.empty()) {
    g.SingleScreenPref = 0;
    return false;
  }
  if (g.plat->StartProgram("ZAVEZE.EXE", {}, false)) {
    g.NoGame = "Y";
    DeleteInFolder(g, kStampFile);
    return true;
  }
  std::string notice = "Single screen version not found at " + g.PathSpec;
  ShowMesg(g, notice);
  return false;
}

void InstallRun(GameState& g) {
  g.CmdWord = "INSTALL";
  DeleteInFolder(g, kStampFile);
  DeleteInFolder(g, "LASTGAME.DAT");
  std::string notice = "Installation of v. " + g.Version + " of " + g.ProgTitle +
                       " was successful.\r\n\r\nTo re-start the program and begin a game, "
                       "click on the " + g.ProgTitle +
                       " desktop icon (the green dollar sign -- $).";
  ShowMesg(g, notice);
}

void MainLoop(GameState& g, const EditionStart& e) {
  do {
    g.NoGame = "N";
    e.show_window(g, 0);
  } while (g.NoGame == "N");
}

}  // namespace

void ProgramMain(GameState& g, const EditionStart& e) {
  InstallErrorReporter(g);
  if (e.prepare != nullptr) e.prepare(g);
  SeedFromClock(g);
  SetStartCells(g, e);
  InitMonthNames(g);
  FindDrivePath(g);
  LoadConfig(g);
  // What a save killed half-way left in the folder goes at the next start.
  RemoveStaleTempFiles(g);
  if (e.may_hand_off && HandedOff(g)) return;
  StartGameCells(g);
  g.OSWord = text::UCase(WindowsVersionText(g));
  if (text::Left(g.OSWord, 2) == "XP") g.OSWord = "XP";
  const std::string& command = g.plat->command_tail;
  if (command == "INSTALL") return InstallRun(g);
  if (g.NoGame == "Y") return;
  GetCorpNames(g);
  if (g.NoGame == "Y") return;
  if (CheckStartStamp(g) == -1 && command != e.handover_word) return;
  // The getting-started topic; a help viewer that cannot start changes nothing.
  g.plat->StartProgram(e.help_program, {g.PathSpec + "|NT|"}, true);
  if (DeleteInFolder(g, "RESTART.DAT")) g.RestartFlag = "Y";
  MainLoop(g, e);
  FreeColorBrushes(g);
  FreeFonts(g);
}

std::string GetExeFolder(GameState& g) {
  const std::string path = text::Trim(g.plat->program_path);
  if (path.empty()) return {};
  g.PathSpec = path + "/";
  return {};
}

void FindDrivePath(GameState& g) {
  g.DriveRoot = GetExeFolder(g);
  // The program file's name is compared without regard to case; the folder
  // keeps its own case.
  const std::string file = platform::ProgramFileName(g.ExeName);
  const std::string full = g.PathSpec.empty() ? "" : g.PathSpec.substr(0, g.PathSpec.size() - 1);
  const std::size_t slash = full.rfind('/');
  const std::string base = slash == std::string::npos ? full : full.substr(slash + 1);
  if (!base.empty() && ::strcasecmp(base.c_str(), file.c_str()) == 0) {
    g.PathSpec = full.substr(0, slash + 1);
    g.files().SetFolder(g.PathSpec);
    return;
  }
  g.ui().MessageBox({"Error in FindDrivePath:  PathSpec$ =" + g.PathSpec, g.ProgTitle,
                     platform::Buttons::kOk, platform::Icon::kStop});
}

int32_t CheckStartStamp(GameState& g) {
  const std::string stamp = g.PathSpec + kStampFile;
  const std::string now = text::Left(g.clock().TimeText(), 7);
  try {
    if (g.files().Exists(stamp)) {
      const auto lines = g.files().ReadLines(stamp);
      const std::string first = lines.empty() ? std::string() : lines[0];
      const auto written = g.files().ModTime(stamp);
      const int64_t wall = platform::EpochSeconds(g.clock().Now());
      // A stamp from an earlier day in the same slot is no second start.
      if (text::Left(first, 7) == now && written && std::llabs(wall - *written) < kStampLifetime)
        return -1;
    }
    g.files().WriteLines(stamp, {now});
    return 1;
  } catch (const RuntimeError&) {
    return -1;
  }
}

std::string WindowsVersionText(GameState& g) {
  for (const char* word : {"Win7/Vista", "XP", "XP or 95/98", "XP or 3.1"})
    if (g.plat->os_version == word) return word;
  return {};
}

}  // namespace tess
