#include "shell/settings.h"

#include <array>
#include <limits>
#include <vector>

#include "core/currency_table.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/file_problem.h"
#include "text/number_length.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kConfigFile = "cfig.klv";

// The whole-number settings of fields 2 to 16, in field order.
std::array<int32_t*, 15> NumberFields(GameState& g) {
  return {&g.TickerSpeed,         &g.NumPlayers,          &g.StartMoney,
          &g.GameYears,           &g.Difficulty,          &g.SuppressPopupSetting,
          &g.SuppressEarnSetting, &g.AutoSaveSetting,     &g.ExerciseSetting,
          &g.ChartSize,           &g.AutoAddSetting,      &g.AutoSweepSetting,
          &g.NewsSetting,         &g.SuppressCashSetting, &g.SingleScreenPref};
}

// What each of those settings is, the values the game can use, and what a
// program without the file takes. A 0 is kept where the next save replaces
// it (the number of players, the starting money, the game length, the
// difficulty and the chart size); the ticker speed is kept within its range
// instead, below.
struct SettingField {
  const char* name;
  int32_t lo, hi, standard;
  // 0 stands for "no setting yet" besides the values lo..hi.
  bool zero_unset = false;
};
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
const std::array<SettingField, 15> kFields = {{
    {"the ticker speed", kLeast, kMost, 50},
    {"the number of players", 2, kMaxPlayers, 0, true},  // a game has two players at least
    {"the starting money", 0, 1000000000, 100000},
    {"the game length", 0, kLongestGame, 3},
    {"the difficulty", 0, 3, 2},
    {"the pop-up setting", 0, 1, 0},
    {"the earnings-report setting", 0, 1, 0},
    {"the auto-save setting", 0, 1, 0},
    {"the option-exercise setting", 0, 1, 1},
    {"the chart size", 0, 2, 2},
    {"the watch-list setting", 0, 1, 1},
    {"the cash-sweep setting", 0, 1, 1},
    {"the tutorial reminder", 0, 1, 0},
    {"the cash-warning setting", 0, 1, 0},
    {"the edition setting", 0, 1, 0},
}};

// The names that fill empty set-up slots; slot 2 invites the player.
const std::array<const char*, 10> kDefaultNames = {
    "Morgan Hale",     "Your name goes here", "Dana Whitcomb",  "Felix Ostrander",
    "Priya Nandakumar", "Tomas Kerrigan",     "Lena Aubert",    "Marcus Delacroix",
    "Hana Sato",        "Owen Brackett"};

void SetDefaults(GameState& g) {
  g.CurrencyCode = "USA";
  const auto cells = NumberFields(g);
  for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = kFields[i].standard;
  g.GameStartMoney = 100000;
}

// The settings file as the notices name it.
std::string SettingsFileName() { return std::string("the settings file ") + kConfigFile; }

// Shows a stop box captioned with the program title.
void StopBox(GameState& g, const std::string& text) {
  g.ui().MessageBox({text, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
}

// True when every required file is in the program folder; else the notices.
bool RequiredFilesPresent(GameState& g) {
  std::string missing;
  CheckDataFile(g, "ZUVIZIV.EXE", missing);
  CheckDataFile(g, "SCORES.KLV", missing);
  CheckDataFile(g, "ZEP101.DAT", missing);
  if (missing.find("ZEP101.DAT") != std::string::npos)
    StopBox(g, "Error -- unable to find " + g.ProgTitle + " main data file, ZEP101.DAT");
  CheckDataFile(g, "MSCNEWS.DAT", missing);
  if (missing.empty()) return true;
  StopBox(g, "Unable to proceed, as we do not detect certain " + g.ProgTitle +
                 " files in the same directory as " + g.ExeName + " ....\r\r" +
                 "Exiting the program now. Make sure that all the " + g.ProgTitle +
                 " data and program files are in the same directory as the " + g.ExeName +
                 " program file before restarting the program.\r\rThe missing file(s): " +
                 missing);
  g.NoGame = "Y";
  return false;
}

// The notice about a settings file the game cannot use all of: what is
// wrong, and that the standard settings stand in.
void DamagedFileNotice(GameState& g, const std::string& what) {
  g.ui().MessageBox({"The settings file " + std::string(kConfigFile) + " " + what, g.ProgTitle,
                     platform::Buttons::kOk, platform::Icon::kExclamation});
}

// Why a settings field cannot be used, or empty when it can; `value` is its
// number, rounded.
std::string FieldFault(const std::string& field, const SettingField& range, double& value) {
  const std::string trimmed = text::Trim(field);
  if (trimmed.empty() || text::NumberLength(trimmed) != trimmed.size()) return "is not a number";
  try {
    value = text::RoundHalfEven(text::Val(trimmed));
  } catch (const RuntimeError&) {
    value = std::numeric_limits<double>::infinity();
  }
  if (value < kLeast || value > kMost) return "is too large";
  if ((value >= range.lo && value <= range.hi) || (value == 0 && range.zero_unset)) return {};
  return std::string(range.zero_unset ? "is neither 0 nor" : "is not") + " between " +
         std::to_string(range.lo) + " and " + std::to_string(range.hi);
}

// A field's text as a notice quotes it: its first 24 characters, with a
// question mark for each byte that is no printable text.
std::string Quoted(const std::string& field) {
  std::string shown = text::Left(text::Trim(field), 24);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) c = '?';
  return "\"" + shown + "\"";
}

// One entry of the notice: the setting, where the file holds it, what it
// holds and why the game cannot use that.
std::string FaultEntry(const std::string& setting, const std::string& where,
                       const std::string& field, const std::string& fault) {
  return setting + " (" + where + ", " + Quoted(field) + " " + fault + ")";
}

void AddFault(std::string& faults, const std::string& entry) {
  faults += (faults.empty() ? "" : "; ") + entry;
}

// Reads fields 2 to `fields` of line 1 into their cells. A field that is no
// number, or a number the setting cannot take, gives the setting its
// standard value and an entry in `faults`, for the notice.
void ReadNumberFields(GameState& g, const std::string& line, long fields, std::string& faults) {
  const auto cells = NumberFields(g);
  for (long f = 2; f <= fields; ++f) {
    const auto i = static_cast<std::size_t>(f - 2);
    const std::string field = text::ParseField(line, "|", f);
    double value = 0;
    const std::string fault = FieldFault(field, kFields[i], value);
    if (fault.empty()) {
      *cells[i] = static_cast<int32_t>(value);
      continue;
    }
    *cells[i] = kFields[i].standard;
    AddFault(faults, FaultEntry(kFields[i].name, "field " + std::to_string(f), field, fault));
  }
}

// The currency of the next game must be one of the currency table: any
// other code (empty, damaged, or simply unknown, such as "XYZ") would start
// a game without a currency's name, sign or rate. The game's standard
// currency, the U.S. dollar, stands in, as without the file, and the
// player is told now rather than at the next new game.
void ReadCurrencyField(GameState& g, const std::string& field, std::string& faults) {
  if (KnownCurrency(field)) {
    g.CurrencyCode = g.NextCurrency = field;
    return;
  }
  g.CurrencyCode = "USA";
  g.NextCurrency.clear();
  AddFault(faults, FaultEntry("the currency code", "field 1", field,
                              "is not a currency the game knows, so the U.S. dollar stands in"));
}

// The ten set-up names; one longer than the set-up dialog's box takes
// leaves its slot empty, as without the file, so that the next save fills
// it with the slot's default name.
void ReadSetupNames(GameState& g, const std::string& line, std::string& faults) {
  for (long i = 1; i <= kMaxPlayers; ++i) {
    const std::string name = text::ParseField(line, "|", i);
    if (name.size() <= static_cast<std::size_t>(kLongestPlayerName)) {
      g.SetupName(i) = name;
      continue;
    }
    g.SetupName(i).clear();
    AddFault(faults, FaultEntry("the name of player " + std::to_string(i), "line 2", name,
                                "is longer than " + std::to_string(kLongestPlayerName) +
                                    " characters"));
  }
}

// Takes the settings and names from the file's two lines when they have the
// right shape; otherwise the settings are those of a program without the
// file (zeros would start a thirty-year game with the ticker at a crawl).
// Either way the player is told what the file could not give.
void ReadConfigLines(GameState& g, const std::vector<std::string>& lines) {
  const long fields = lines.empty() ? 0 : text::ParseCount(lines[0], "|");
  if (lines.size() < 2 || text::ParseCount(lines[1], "|") != 10 || fields < 14 || fields > 16) {
    SetDefaults(g);
    DamagedFileNotice(g, "is not in the form the game writes (a line of 14 to 16 settings, then a "
                         "line of ten player names), so the game starts with its standard "
                         "settings.");
    return;
  }
  std::string faults;
  ReadCurrencyField(g, text::ParseField(lines[0], "|", 1), faults);
  ReadNumberFields(g, lines[0], fields, faults);
  ReadSetupNames(g, lines[1], faults);
  // A speed outside the ticker's range would have it sleep for hours, or
  // overflow the pause it computes.
  g.TickerSpeed = UsableTickerSpeed(g.TickerSpeed);
  if (faults.empty()) return;
  // The next save of the settings writes the standard values in place of
  // the file's: the notice says so, so that nothing is replaced unawares.
  DamagedFileNotice(g, "holds settings the game cannot use: " + faults +
                           ". The game uses its standard settings for these instead, and writes "
                           "them into the file when the settings are next saved.");
}

// The file is there but cannot be read (no permission, a folder of that
// name, a failing disk): the game starts as without it, and says so.
void ReadConfigFile(GameState& g) {
  std::vector<std::string> lines;
  try {
    lines = g.files().ReadLines(g.PathSpec + kConfigFile);
  } catch (const RuntimeError&) {
    SetDefaults(g);
    DamagedFileNotice(g, "cannot be read, so the game starts with its standard settings.");
    return;
  }
  ReadConfigLines(g, lines);
}

// What the file keeps of a setting: a finished game's hold on automatic
// adding is not the player's choice and is not stored.
int32_t StoredValue(GameState& g, const int32_t* cell) {
  if (cell == &g.AutoAddSetting && g.AutoAddHeld == 1) return 1;
  return *cell;
}

std::string ConfigLine1(GameState& g, const std::string& currency) {
  std::string line = currency;
  for (const int32_t* cell : NumberFields(g)) line += "|" + text::Str(StoredValue(g, cell));
  return line;
}

std::string ConfigLine2(GameState& g) {
  std::string line;
  for (long i = 1; i <= kMaxPlayers; ++i) line += (i > 1 ? "|" : "") + g.SetupName(i);
  return line;
}

void ReplaceZero(int32_t& cell, int32_t value) {
  if (cell == 0) cell = value;
}

}  // namespace

int32_t UsableTickerSpeed(int32_t speed) {
  if (speed == 0) return 50;
  return std::clamp(speed, 1, 100);
}

void CheckDataFile(GameState& g, const std::string& name, std::string& missing) {
  if (FileExists(g, g.PathSpec + platform::ProgramFileName(name)) == 0) missing += name + "  ";
}

void LoadConfig(GameState& g) {
  bool reading = false;
  Trap(
      "LoadConfig",
      [&] {
        if (!RequiredFilesPresent(g)) return;
        if (FileExists(g, g.PathSpec + kConfigFile) == 0) {
          SetDefaults(g);
          return;
        }
        reading = true;
        ReadConfigFile(g);
      },
      [&](const ErrorReport& r) {
        ErrorReport report = r;
        if (reading) report.diagnostic = FileProblem(SettingsFileName(), r.number);
        if (g.report_error) g.report_error(g, report);
      });
}

std::string DefaultSetupName(int32_t slot) {
  if (slot < 1 || slot > kMaxPlayers) return "";
  return kDefaultNames[static_cast<std::size_t>(slot - 1)];
}

void SaveConfig(GameState& g, const std::string& currency) {
  ReplaceZero(g.NumPlayers, 10);
  ReplaceZero(g.StartMoney, 100000);
  ReplaceZero(g.GameYears, 3);
  ReplaceZero(g.Difficulty, 2);
  ReplaceZero(g.ChartSize, 2);
  if (currency.empty() && g.CurrencyCode.empty() && g.NextCurrency.empty()) g.CurrencyCode = "USA";
  std::string code = currency.empty() ? g.CurrencyCode : currency;
  if (code.empty()) code = g.NextCurrency;
  ReplaceZero(g.TickerSpeed, 50);
  const std::string line1 = ConfigLine1(g, code);
  for (long i = 1; i <= kMaxPlayers; ++i)
    if (g.SetupName(i).empty()) g.SetupName(i) = kDefaultNames[static_cast<std::size_t>(i - 1)];
  try {
    // Written to a temporary file and renamed into place, so an interrupted
    // write never costs the old settings.
    g.files().WriteLines(g.PathSpec + kConfigFile, {line1, ConfigLine2(g)});
  } catch (const RuntimeError&) {
    // A settings file that cannot be written is not reported.
  }
}

}  // namespace tess
