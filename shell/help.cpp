#include "shell/help.h"

#include "platform/processes.h"
#include "shell/not_built.h"
#include "text/strings.h"

namespace tess {

void ShowHelp(GameState& g) {
  // Without the viewer in the program folder the help key would do nothing.
  const char* viewer = g.SingleScreen == 1 ? "KLVHELP.EXE" : "ORVOHELP.EXE";
  if (!g.plat->StartProgram(viewer, {g.PathSpec}, false)) NotInThisVersion(g, "The help viewer");
}

void OpenDocument(GameState& g, const std::string& target) {
  constexpr long kLongest = 1024;
  g.plat->processes->OpenDocument(text::Left(target, kLongest));
}

}  // namespace tess
