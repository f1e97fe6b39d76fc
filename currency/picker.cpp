/*
 * Runs the choice of a currency from the command line to a one-line file. CurrencyMain splits the
 * tail into a folder and a Choice, and that one Choice is then passed by reference through the
 * dialog, whose callback overwrites it, and the confirmation, which reads it. Answering No opens
 * the dialog again with the same Choice. The file is written after a Yes, so a refused command
 * line leaves it untouched. The option tables supply both the buttons and the code and name that a
 * click stores.
 */
#include "currency/picker.h"

#include <array>
#include <exception>

#include "core/errors.h"
#include "platform/files.h"
#include "text/numbers.h"
#include "text/record.h"
#include "text/strings.h"

namespace tess::currency {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// One radio button: `id` ties the control to its row, `code` goes into the exchange file, and
// `name` appears in the messages.
struct Option {
  int id;
  const char* caption;
  const char* code;
  const char* name;
};

// The options in the dialog's two columns, the U.S. dollar above them.
const Option kDollar = {kDollarOption, "U.S. DOLLAR (Default)", "USA", "U.S. Dollars"};
const std::array<Option, 9> kLeft = {{
    {110, "ARGENTINE PESO", "ARG", "Argentine Pesos"},
    {115, "AUSTRALIAN DOLLAR", "AUS", "Australian Dollars"},
    {120, "BRAZILIAN REAL", "BRZ", "Brazilian Reals"},
    {125, "BRITISH POUND", "UK", "British Pounds (\xA3)"},
    {130, "CANADIAN DOLLAR", "CAN", "Canadian Dollars"},
    {135, "CHINESE YUAN", "CHN", "Chinese Yuan"},
    {140, "DANISH KRONE", "DAN", "Danish Kroner"},
    {150, "EURO CURRENCY", "EUR", "European Common Currency (EUROS)"},
    {155, "HONG KONG DOLLAR", "HK", "Hong Kong Dollars"},
}};
// The position in the array sets the place on screen, not the id, so 145 can stand between 195 and
// 200. BuildDialog indexes both columns with the size of kLeft, so the two must stay equally long.
const std::array<Option, 9> kRight = {{
    {170, "ISRAELI SHEKEL", "ISR", "Israeli Shekels"},
    {185, "MALAYSIAN RINGGIT", "MAL", "Malaysian Ringgitt"},
    {190, "MEXICAN PESO", "MEX", "Mexican Pesos"},
    {195, "NEW ZEALAND DOLLAR", "NZ", "New Zealand Dollars"},
    {145, "NORWEGIAN KRONE", "NOR", "Norwegian Kroner"},
    {200, "SINGAPORE DOLLAR", "SNG", "Singapore Dollars"},
    {205, "S. AFRICAN RAND", "SAF", "South African Rand"},
    {210, "SWEDISH KRONA", "SWE", "Swedish Kronor"},
    {215, "SWISS FRANC", "SWI", "Swiss Francs"},
}};

// Everything on the dialog is drawn on colour 2; captions in colour 15.
constexpr int kBackground = 2;
constexpr int kCaptionColour = 15;

// The result points into the constant tables, so it stays valid; an id that belongs to no option
// gives null.
const Option* FindOption(int id) {
  if (id == kDollar.id) return &kDollar;
  for (const auto* column : {&kLeft, &kRight})
    for (const Option& o : *column)
      if (o.id == id) return &o;
  return nullptr;
}

void AddOption(platform::Ui& ui, platform::FormHandle form, const Option& o, int x, int y, int w) {
  ui.AddControl(form, ControlSpec{ControlKind::kOptionButton, o.id, o.caption, x, y, w, 12});
  ui.SetColours(form, o.id, kCaptionColour, kBackground);
}

platform::FormHandle BuildDialog(platform::Ui& ui) {
  platform::FormSpec spec{"FORM9", "Currency Selection Configuration", 0, 0, 288, 226};
  spec.style.system_menu = false;
  spec.style.centred = true;
  spec.bg_colour = kBackground;
  const platform::FormHandle form = ui.NewForm(0, spec);
  ControlSpec group{ControlKind::kGroupFrame, kGroupBox, "Select National Currency or Euro", 19, 5, 251, 167};
  group.style.transparent = true;
  ui.AddControl(form, group);
  ui.SetColours(form, kGroupBox, kCaptionColour, kBackground);
  AddOption(ui, form, kDollar, 93, 15, 109);
  for (std::size_t i = 0; i < kLeft.size(); ++i) {
    // Rows are 15 apart and 12 high: the first starts at 34, the ninth at 34 + 15 * 8 = 154 and
    // ends at 166, inside the frame, which reaches 5 + 167 = 172.
    const int y = 34 + 15 * static_cast<int>(i);
    AddOption(ui, form, kLeft[i], 37, y, 101);
    AddOption(ui, form, kRight[i], 149, y, 101);
  }
  ui.AddControl(form, ControlSpec{ControlKind::kButton, kOkButton, "&OK", 115, 207, 53, 15});
  return form;
}

platform::MessageBoxSpec Box(const std::string& text, const std::string& caption,
                             platform::Buttons buttons, platform::Icon icon, bool system_modal) {
  platform::MessageBoxSpec box{text, caption, buttons, icon};
  box.system_modal = system_modal;
  return box;
}

// Runs `step`; an error it raises is shown with its number in `what`.
template <typename Step>
void Trapped(platform::Ui& ui, const std::string& what, Step step) {
  // Zero means that the step finished. After a failure the message is shown and the caller carries
  // on, with whatever the step had already stored.
  int err = 0;
  try {
    step();
  } catch (const RuntimeError& e) {
    err = e.number();
  } catch (const std::exception&) {
    err = kErrIllegalCall;
  }
  if (err != 0)
    ui.MessageBox(Box("Error # " + text::Str(err) + what, kProgTitle, platform::Buttons::kOk,
                      platform::Icon::kNone, false));
}

// The code and the name from the command line's second and third field.
void GetParseData(const std::string& tail, Choice& choice) {
  choice.code = text::Trim(text::ParseField(tail, "|", 2));
  choice.name = text::Trim(text::ParseField(tail, "|", 3));
}

// What the confirmation calls the choice: the dialog closed at once leaves
// the code "USA" with the name it found.
std::string Confirmed(const Choice& choice) {
  // For example, a start with "UK" and "British Pounds" followed by OK alone gives "USA" with
  // "British Pounds", so the name can't be trusted here. A clicked dollar option has stored "U.S.
  // Dollars", which passes the test and is shown as it is.
  if (choice.code == "USA" && text::Left(choice.name, 4) != "U.S.") return "U.S. Dollar (default)";
  return choice.name;
}

bool Confirm(platform::Ui& ui, const Choice& choice) {
  const std::string text = "Your selected currency for the next new game is " + Confirmed(choice) +
                           ".\r\rIs this correct? (Y/N)";
  return ui.MessageBox(Box(text, "Currency Selection Confirmation", platform::Buttons::kYesNo,
                           platform::Icon::kQuestion, false)) == platform::Answer::kYes;
}

void WriteData(const std::string& folder, const Choice& choice) {
  text::RecordWriter w;
  w.WriteText(choice.code).EndLine();
  platform::Files(folder).WriteAll(kExchangeFile, w.Take());
}

}  // namespace

void ShowCurrencyDialog(platform::Ui& ui, Choice& choice) {
  const platform::FormHandle form = BuildDialog(ui);
  ui.SetCallback(form, [&ui, &choice](platform::FormHandle f, const platform::Event& e) {
    if (e.kind == platform::EventKind::kInit) {
      // This runs at each opening, so after a No the earlier pick's code is replaced by the
      // dollar's, while its name stays; Confirmed allows for that.
      ui.SetChecked(f, kDollarOption, true);
      choice.code = kDollar.code;
      return true;
    }
    if (e.kind != platform::EventKind::kCommand) return false;
    if (e.id == kOkButton) {
      ui.EndForm(f, 1);
    } else if (const Option* o = FindOption(e.id)) {
      // Each click stores its pick at once, so OK has only to end the form and the last option
      // clicked wins.
      choice.code = o->code;
      choice.name = o->name;
    }
    return true;
  });
  ui.ShowModal(form);
}

void CurrencyMain(platform::Ui& ui, const std::string& command_tail) {
  if (command_tail.size() < 3) {
    ui.MessageBox(Box("Access is Denied", kProgTitle, platform::Buttons::kOk, platform::Icon::kStop, true));
    return;
  }
  const std::string folder = text::Trim(text::ParseField(command_tail, "|", 1));
  Choice choice;
  Trapped(ui, " in GetParseData SUB of CURRENCY.EXE", [&] { GetParseData(command_tail, choice); });
  // An empty name, as when the third field is blank, skips this message; the dialog still follows.
  if (!choice.name.empty())
    ui.MessageBox(Box("Currently selected currency: " + choice.name, kProgTitle, platform::Buttons::kOk,
                      platform::Icon::kInformation, true));
  do {
    ShowCurrencyDialog(ui, choice);
  } while (!Confirm(ui, choice));
  Trapped(ui, " in WriteData SUB of CURRENCY.EXE.", [&] { WriteData(folder, choice); });
}

}  // namespace tess::currency
