// The company-name utility. One argument, the program folder: it shows the
// company-name file CORPNAME.DAT there, read-only, and ends when the player
// closes it. Without the file it says so.
#include <string>

#include "platform/files.h"
#include "platform/ui.h"
#include "platform/wx/wx_main.h"

namespace {

using namespace tess::platform;

// Ids of the controls within the form; the callback knows the button's click by kClose.
constexpr int kText = 10, kClose = 1, kHeading = 11;
constexpr const char* kHeadingText =
    "The company names the game reads when it starts, one company a line: entity number | "
    "country number | stock symbol | name. Shown only; nothing here can be changed.";
constexpr const char* kNameFile = "CORPNAME.DAT";

// The text for the box: the file's lines, or a sentence naming the missing file, so the window
// opens either way.
std::string FileText(const std::string& folder) {
  const Files files(folder);
  if (!files.Exists(kNameFile)) return std::string("No ") + kNameFile + " in " + folder;
  std::string text;
  // Each line gets a CR LF, the last one too; no lines at all give an empty text.
  for (const std::string& line : files.ReadLines(kNameFile)) text += line + "\r\n";
  return text;
}

void ShowNames(Ui& ui, const std::string& text) {
  FormSpec spec{"TAILORIX", std::string("Tailorix: company names (") + kNameFile + ")", 0, 0, 360, 260};
  spec.style.centred = true;
  const FormHandle form = ui.NewForm(0, spec);
  ui.AddControl(form, ControlSpec{ControlKind::kLabel, kHeading, kHeadingText, 6, 4, 348, 18});
  ControlSpec box{ControlKind::kEdit, kText, text, 6, 24, 348, 210};
  box.style.multiline = box.style.read_only = box.style.vscroll = box.style.hscroll = true;
  ui.AddControl(form, box);
  ui.SetFont(form, kText, StockFont::kAnsiFixed);
  // Centred by its numbers: (360 - 50) / 2 = 155.
  ControlSpec close{ControlKind::kButton, kClose, "&Close", 155, 240, 50, 14};
  close.style.default_button = true;
  ui.AddControl(form, close);
  // Only a click on kClose ends the form here; every other event returns false.
  ui.SetCallback(form, [&ui](FormHandle self, const Event& e) {
    if (e.kind != EventKind::kCommand || e.id != kClose || e.notify != Notify::kClicked) return false;
    ui.EndForm(self, 1);
    return true;
  });
  ui.ShowModal(form);  // the close box ends it as well
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the current folder is read.
  const std::string folder = argc > 1 ? argv[1] : ".";
  const std::string text = FileText(folder);
  // Capturing by reference holds because text lives in main until RunWxProgram has returned.
  return tess::platform::wx::RunWxProgram(argc, argv, [&text](Platform& platform) {
    ShowNames(*platform.ui, text);
    return 0;
  });
}
