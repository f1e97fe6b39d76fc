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

int main(int argc, char** argv) {
  using tess::platform::Files;
  const std::string folder = argc > 1 ? argv[1] : "";
  if (folder.empty()) return 0;
  const Files files(folder);
  if (!files.Exists("TMP_TAVRIN.DAT")) return 0;
  const std::vector<std::string> lines = files.ReadLines("TMP_TAVRIN.DAT");
  const std::string coded = lines.empty() ? std::string() : lines.front();
  return tess::platform::wx::RunWxProgram(argc, argv, [&coded](tess::platform::Platform& platform) {
    tess::tavrin::ShowNotice(*platform.ui, coded);
    return 0;
  });
}
