// The main window's transactions label tells what uses up the turn: the
// trades and the passing quarter both lower the count it shows. (The
// single-screen desk's test checks that its label carries the same words.)
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/program_folder.h"
#include "shell/windows/main_window.h"

namespace tess::transactions_tip_test {
namespace {

using platform::headless::FormDriver;

TEST(TransactionsTip, MainWindowLabelSaysTradesAndTimeUseTheTurn) {
  testing::ProgramFolder pf;
  std::unique_ptr<GameState> g = pf.NewState();
  g->PathSpec = pf.dir.path();
  g->NoGame = "N";
  CreateColorBrushes(*g);
  LoadStockFonts(*g);
  std::string tip;
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    tip = f.Tooltip(kTransactionsLabel);
    f.Close();
  });
  ShowMainWindow(*g, 0);
  EXPECT_EQ(tip,
            "Five a turn: each completed trade uses one, and so does the passing time, twice in mid-quarter and "
            "once at each quarter's close");
}

}  // namespace
}  // namespace tess::transactions_tip_test
