/*
 * Wraps the feature's name in a fixed sentence and shows it with ShowMesg.
 */
#include "shell/not_built.h"

#include "shell/messages.h"

namespace tess {

void NotInThisVersion(GameState& g, const std::string& feature) {
  std::string notice = feature + " is not in this version of the game yet.";
  ShowMesg(g, notice);
}

}  // namespace tess
