/*
 * Starts the help viewer chosen by SingleScreen, with a notice if that fails, and hands documents
 * to the desktop.
 */
#include "shell/help.h"

#include "platform/processes.h"
#include "shell/messages.h"
#include "text/strings.h"

namespace tess {

// Without a word the help key would seem to do nothing.
void StartHelpViewer(GameState& g, const std::string& argument, bool wait) {
  // Any SingleScreen value but 1, 0 included, picks ORVOHELP.EXE.
  const char* viewer = g.SingleScreen == 1 ? "KLVHELP.EXE" : "ORVOHELP.EXE";
  if (g.plat->StartProgram(viewer, {argument}, wait)) return;
  Notice(g, "The help viewer " + platform::ProgramFileName(viewer) + " could not be started from the program folder " +
                g.PathSpec + ".");
}

// The bare folder, without "|" and a topic word, asks for the contents.
void ShowHelp(GameState& g) { StartHelpViewer(g, g.PathSpec, false); }

void OpenDocument(GameState& g, const std::string& target) {
  constexpr long kLongest = 1024;
  g.plat->processes->OpenDocument(text::Left(target, kLongest));
}

}  // namespace tess
