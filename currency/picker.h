// The currency picker: the player chooses the national currency of the next
// new game. The game starts it with one argument, "folder|code|name|" (the
// current choice), waits for it and reads the chosen code back from the
// exchange file TMPDAT.ZEP in the folder.
#pragma once

#include <string>

#include "platform/ui.h"

namespace tess::currency {

inline constexpr const char* kExchangeFile = "TMPDAT.ZEP";
inline constexpr const char* kProgTitle = "Tessarine: The Stock Trading Simulation";

// Ids of the dialog's controls.
inline constexpr int kGroupBox = 100;
inline constexpr int kDollarOption = 105;
inline constexpr int kOkButton = 220;

struct Choice {
  std::string code, name;
};

// The whole run: shows the current choice, then the dialog and the
// confirmation until the player says Yes, and writes the chosen code into
// the exchange file. A command line shorter than 3 characters is refused.
void CurrencyMain(platform::Ui& ui, const std::string& command_tail);

// The dialog FORM9: opens with the U.S. dollar selected and the code "USA"
// (the name stays); each option sets code and name; OK ends it.
void ShowCurrencyDialog(platform::Ui& ui, Choice& choice);

}  // namespace tess::currency
