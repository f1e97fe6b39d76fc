#include "shell/help.h"

#include "platform/processes.h"
#include "text/strings.h"

namespace tess {

void ShowHelp(GameState& g) { g.plat->StartProgram("ORVOHELP.EXE", {g.PathSpec}, false); }

void OpenDocument(GameState& g, const std::string& target) {
  constexpr long kLongest = 1024;
  g.plat->processes->OpenDocument(text::Left(target, kLongest));
}

}  // namespace tess
