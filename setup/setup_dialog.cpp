#include "setup/setup_dialog.h"

#include <algorithm>
#include <optional>

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;
using text::Str;
using text::Trim;

namespace {

// The rows of seats 1 to 10.
constexpr int kSeatRow[] = {15, 30, 44, 59, 74, 89, 104, 119, 134, 149};
constexpr int kDialogWidth = 251;
// The starting money's box and the note beside it.
constexpr int kMoneyBoxWidth = 40;
constexpr int kMoneyNoteX = 172;

// Defaults of seats 6 to 10; seat 7 is the phrase plus the player count.
constexpr const char* kLateSeatDefaults[] = {"Ivy Marchetti", nullptr, "Rafael Quint",
                                             "Greta Holloway", "Desmond Achebe"};
constexpr char kSeatSevenPhrase[] = "Circle of";

bool SeatShown(GameState& g, int seat) { return seat <= 2 || g.NumPlayers >= seat; }

// The block below the seats moves down 15 units for each player beyond five.
int LowerShift(GameState& g) { return g.NumPlayers > 5 ? 15 * (g.NumPlayers - 5) : 0; }

platform::StockFont LabelFont(GameState& g) {
  return g.FontTable.InRange(0) ? g.FontTable(0) : platform::StockFont::kSystem;
}

struct Colours {
  int text, background;
};

// Text and background colour numbers of a control; the dialog itself paints
// white on black.
Colours ControlColours(int id) {
  if (id == kSetupHint) return {0, 14};
  if (id == kSetupLevelNote || id == kSetupMoneyNote || id == kSetupLengthNote ||
      (id >= 321 && id <= 331))
    return {14, 0};
  return {15, 0};
}

void AddControl(GameState& g, FormHandle f, ControlSpec c) {
  g.ui().AddControl(f, c);
  if (c.kind == ControlKind::kLabel) {
    g.ui().SetFont(f, c.id, LabelFont(g));
    const Colours col = ControlColours(c.id);
    g.ui().SetColours(f, c.id, col.text, col.background);
  }
}

ControlSpec Label(int id, const std::string& text, int x, int y, int w, int h,
                  platform::Align align = platform::Align::kLeft) {
  ControlSpec c{ControlKind::kLabel, id, text, x, y, w, h};
  c.style.align = align;
  return c;
}

// A box for a whole number. It takes every key, so that what the player
// typed is read as typed and refused with a word, rather than losing the
// keys that are not digits ("2.5" would read 25).
ControlSpec NumberBox(int id, const std::string& text, int y, int width = 25) {
  ControlSpec c{ControlKind::kEdit, id, text, 128, y, width, 12};
  c.style.sunken = true;
  return c;
}

// The name a seat's box starts with; empty names of seats 6 to 10 get their
// defaults in SetupName itself. A computer seat of 1 to 5 left empty shows
// the settings file's name for it, so no computer waits to be named.
std::string SeatName(GameState& g, int seat) {
  if (seat >= 6 && g.SetupName(seat).empty()) {
    if (seat == 7) {
      std::string count = Trim(NumberWord(g, g.NumPlayers, 0, 0));
      if (!count.empty()) count[0] = text::UCase(count.substr(0, 1))[0];
      g.SetupName(seat) = std::string(kSeatSevenPhrase) + " " + count;
    } else {
      g.SetupName(seat) = kLateSeatDefaults[seat - 6];
    }
  }
  if (g.IsComputer(seat) == 1 && g.SetupName(seat).empty()) return DefaultSetupName(seat);
  return g.SetupName(seat);
}

bool ComputerLabelShown(GameState& g, int seat) {
  if (g.ComputerPlayers != "Y") return false;
  return seat == 1 || g.IsComputer(seat) == 1;
}

void AddSeat(GameState& g, FormHandle f, int seat) {
  const int y = kSeatRow[seat - 1];
  const bool shown = SeatShown(g, seat);
  ControlSpec label = Label(kSetupSeatLabel1 + seat - 1, "Player " + std::to_string(seat) + ":",
                            8, y, 45, seat == 4 ? 10 : 12, platform::Align::kRight);
  label.style.hidden = !shown;
  AddControl(g, f, label);
  ControlSpec box{ControlKind::kEdit, kSetupNameBox1 + seat - 1, SeatName(g, seat), 59, y, 93, 12};
  box.style.hscroll = true;
  box.style.sunken = true;
  box.style.max_length = kLongestPlayerName;
  box.style.hidden = !shown;
  AddControl(g, f, box);
  if (const int id = SetupComputerLabelId(seat)) {
    ControlSpec computer = Label(id, "(Computer)", 160, y, 56, 12);
    computer.style.hidden = !(shown && ComputerLabelShown(g, seat));
    AddControl(g, f, computer);
  }
}

void AddLowerBlock(GameState& g, FormHandle f) {
  const int b = LowerShift(g);
  const auto right = platform::Align::kRight;
  AddControl(g, f, Label(kSetupMoneyLabel, "Starting Money per Player:", 5, b + 94, 120, 12, right));
  // Wide enough for the most a currency starts with: 10000K pounds at 100
  // pounds a dollar, 50000K at 500 pesos; its note moves right to make room.
  ControlSpec money = NumberBox(kSetupMoneyBox, SetupMoneyText(g) + "K", b + 94, kMoneyBoxWidth);
  money.style.disabled = true;
  AddControl(g, f, money);
  AddControl(g, f, Label(kSetupMoneyNote, "($100,000 US)", kMoneyNoteX, b + 94, kDialogWidth - kMoneyNoteX, 12));
  AddControl(g, f, Label(kSetupLengthLabel, "Game Length:", 61, b + 111, 64, 12, right));
  const std::string years = g.GameYears > 0 ? Trim(Str(g.GameYears)) : "30";
  AddControl(g, f, NumberBox(kSetupLengthBox, years, b + 111));
  AddControl(g, f, Label(kSetupLengthNote, "(1 to 30 years)", 160, b + 111, 77, 12));
  AddControl(g, f, Label(kSetupLevelLabel, "Difficulty Level:", 45, b + 128, 80, 12, right));
  if (g.Difficulty == 0) g.Difficulty = 2;
  AddControl(g, f, NumberBox(kSetupLevelBox, Trim(Str(g.Difficulty)), b + 128));
  AddControl(g, f, Label(kSetupLevelNote, "(Level 1, 2 or 3)", 160, b + 128, 80, 12));
  AddControl(g, f, Label(kSetupHint, "Click 'OK' when entries completed:", 19, b + 153, 157, 12,
                         platform::Align::kCentre));
  ControlSpec ok{ControlKind::kButton, kSetupOk, "&OK", 181, b + 153, 35, 15};
  ok.style.default_button = true;
  g.ui().AddControl(f, ok);
  g.ui().SetTooltip(f, kSetupOk, "Start the game with the names and choices above");
}

// Explains a refused entry and puts the keyboard on its box (0 = leave it).
void Refuse(GameState& g, FormHandle form, std::string text, int box) {
  ShowMesg(g, text);
  if (box != 0) g.ui().SetFocus(form, box);
}

// The names of the seats shown, each at least five characters; false after a
// refusal.
bool ReadNames(GameState& g, FormHandle form) {
  for (int i = 1; i <= kMaxPlayers; ++i) g.CorpName(i) = "";
  const int last = std::min(std::max(g.NumPlayers, 2), kMaxPlayers);
  for (int i = 1; i <= last; ++i) {
    g.CorpName(i) = g.ui().GetText(form, kSetupNameBox1 + i - 1);
    if (Trim(g.CorpName(i)).size() < 5) {
      Refuse(g, form,
             "Please enter a name for Player " + std::to_string(i) + " (minimum of 5 characters)",
             i == 1 ? 0 : kSetupNameBox1 + i - 1);
      return false;
    }
  }
  return true;
}

// Bars and quotes would break the settings and game files the names go into.
void StoreNames(GameState& g) {
  for (int i = 1; i <= std::min(g.NumPlayers, kMaxPlayers); ++i) {
    std::string name = text::Replace(text::Replace(g.CorpName(i), "|", " "), "\"", " ");
    name = Trim(text::Replace(name, "  ", " "));
    g.CorpName(i) = name;
    g.PlayerStatus(i) = name;
    if (!name.empty()) g.SetupName(i) = name;
  }
  g.StartMoney = 100000;
  g.GameStartMoney = g.StartMoney;
  for (int i = 1; i <= std::min(g.NumPlayers, kMaxPlayers); ++i) g.Cash(i) = g.StartMoney;
}

// The whole number in a box from `lo` to `hi`; nothing after telling what
// is wrong with it, followed by `range`.
std::optional<int32_t> BoxNumber(GameState& g, FormHandle form, int id, int lo, int hi, const std::string& range,
                                 int focus) {
  const std::string typed = g.ui().GetText(form, id);
  const TypedValue v = CheckedNumber(typed);
  if (IsWholeNumber(v) && v.value >= lo && v.value <= hi) return static_cast<int32_t>(v.value);
  const std::string problem = v.kind == TypedValue::Kind::kEmpty ? "" : TypedProblem(typed, v);
  Refuse(g, form, problem.empty() ? range : problem + " " + range, focus);
  return std::nullopt;
}

bool ReadGameLength(GameState& g, FormHandle form) {
  const std::optional<int32_t> years = BoxNumber(g, form, kSetupLengthBox, 1, kLongestGame,
                                                 "Enter game length of 1 to" + Str(kLongestGame) + " years.", 0);
  if (!years) {
    g.ui().SetText(form, kSetupLengthBox, std::to_string(kLongestGame));
    g.ui().SetFocus(form, kSetupLengthBox);
    return false;
  }
  g.EndYear = *years;
  g.GameYears = g.EndYear;
  return true;
}

bool ReadDifficulty(GameState& g, FormHandle form) {
  const std::optional<int32_t> level = BoxNumber(
      g, form, kSetupLevelBox, 1, 3,
      "Please enter Difficulty Level of 1 (no taxes on players) or 2 (players subject to "
      "income taxes) or 3 (income taxes on players and various capital taxes on companies).",
      kSetupLevelBox);
  if (!level) return false;
  g.Difficulty = *level;
  g.MarketLevel = static_cast<float>(0.65 + 0.25 * g.Difficulty * g.rng.Rnd());
  return true;
}

}  // namespace

int SetupComputerLabelId(int seat) {
  if (seat == 1) return 321;
  if (seat == 3 || seat == 4) return 319 + seat;
  if (seat >= 5 && seat <= kMaxPlayers) return 320 + seat;
  return 0;
}

std::string SetupMoneyText(GameState& g) {
  if (g.CurrencyCode == "USA") return "$100";
  const std::string amount = Trim(Str(text::CInt(100.0 * g.ExchRate)));
  return g.CurrencyCode == "UK" ? Trim(g.CurrencySym) + amount : amount;
}

void SetupDialog(GameState& g, FormHandle parent) {
  platform::Ui& ui = g.ui();
  if (g.hForm6 != 0 && ui.IsOpen(g.hForm6)) ui.EndForm(g.hForm6, 0);
  platform::FormSpec spec{"FORM6", "Enter startup choices for this game:", 0, 0, kDialogWidth,
                          177 + LowerShift(g)};
  spec.style.system_menu = false;
  spec.style.no_close_box = true;
  spec.bg_colour = 0;
  const FormHandle f = ui.NewForm(parent, spec);
  g.hForm6 = f;
  AddControl(g, f, Label(kSetupNamesTitle, "Enter Player Names:  (Max 20 characters)", 56, 2, 189,
                         10, platform::Align::kCentre));
  for (int seat = 1; seat <= kMaxPlayers; ++seat) AddSeat(g, f, seat);
  AddLowerBlock(g, f);
  ui.SetCallback(f, [&g](FormHandle form, const platform::Event& e) {
    return SetupDialogProc(g, form, e);
  });
  ui.ShowModal(f);
}

bool SetupDialogProc(GameState& g, FormHandle form, const platform::Event& e) {
  switch (e.kind) {
    case platform::EventKind::kHelp:
      ShowHelp(g);
      return true;
    case platform::EventKind::kCloseRequest:
      return true;
    case platform::EventKind::kCommand:
      if (e.id != kSetupOk || e.notify != platform::Notify::kClicked) return false;
      SetupDialogOk(g, form);
      return true;
    default:
      return false;
  }
}

void SetupDialogOk(GameState& g, FormHandle form) {
  if (!ReadNames(g, form)) return;
  StoreNames(g);
  if (!ReadGameLength(g, form) || !ReadDifficulty(g, form)) return;
  SaveConfig(g, g.NextCurrency);
  g.ui().EndForm(form, 1);
}

}  // namespace tess
