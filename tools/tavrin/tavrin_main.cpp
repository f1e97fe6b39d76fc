// The pop-up notice program. One argument, the program folder: it reads the
// one line of TMP_TAVRIN.DAT there, where "@@" stands for a blank line and
// "##" for a line break, shows the text with an OK button and ends when the
// player closes it. Without the file it shows nothing.
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ui.h"
#include "platform/wx/wx_main.h"
#include "tools/tavrin/notice_text.h"

namespace {

using namespace tess::platform;

constexpr int kText = 10, kOk = 1;

void ShowNotice(Ui& ui, const std::string& text) {
  FormSpec spec{"TAVRIN", "Notice", 0, 0, 260, 140};
  spec.style.centred = true;
  const FormHandle form = ui.NewForm(0, spec);
  ControlSpec box{ControlKind::kEdit, kText, text, 6, 6, 248, 108};
  box.style.multiline = box.style.read_only = box.style.vscroll = true;
  ui.AddControl(form, box);
  ControlSpec ok{ControlKind::kButton, kOk, "OK", 105, 120, 50, 14};
  ok.style.default_button = true;
  ui.AddControl(form, ok);
  ui.SetFont(form, kText, StockFont::kDefaultGui);
  ui.SetCallback(form, [&ui](FormHandle self, const Event& e) {
    if (e.kind == EventKind::kInit) ui.SetFocus(self, kOk);
    if (e.kind != EventKind::kCommand || e.id != kOk || e.notify != Notify::kClicked) return false;
    ui.EndForm(self, 1);
    return true;
  });
  ui.ShowModal(form);  // the close box ends it as well
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "";
  if (folder.empty()) return 0;
  const Files files(folder);
  if (!files.Exists("TMP_TAVRIN.DAT")) return 0;
  const std::vector<std::string> lines = files.ReadLines("TMP_TAVRIN.DAT");
  const std::string text = tess::tavrin::DecodeLineBreaks(lines.empty() ? std::string() : lines.front());
  return tess::platform::wx::RunWxProgram(argc, argv, [&text](Platform& platform) {
    ShowNotice(*platform.ui, text);
    return 0;
  });
}
