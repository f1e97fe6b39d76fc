// The set-up dialog in the toolkit: every seat, label and box of a ten-player
// game is on screen, inside the dialog and wide enough for its text; the
// screenshot is kept; OK stores what the boxes hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"
#include "setup/setup_dialog.h"
#include "shell/form_utils.h"
#include "shell/game_state.h"
#include "tests/gui/wx_test_support.h"

namespace tess {
namespace {

using platform::FormHandle;

using tess::testing::Screenshot;
using tess::testing::Settle;
using tess::testing::Ui;

// A ten-player game in pounds with seven computer seats.
void TenPlayerGame(GameState& g, const std::string& folder) {
  g.PathSpec = folder;
  g.NumPlayers = 10;
  g.ComputerPlayers = "Y";
  for (int seat : {1, 3, 4, 5, 6, 7, 8}) g.IsComputer(seat) = 1;
  g.CurrencyCode = "UK";
  g.CurrencySym = "\xA3 ";
  g.ExchRate = 0.79f;
  g.GameYears = 5;
  g.Difficulty = 2;
  g.NextCurrency = "UK";
  LoadStockFonts(g);
  CreateColorBrushes(g);
}

// Every control the game shows is on screen, inside the client area, and a
// label is at least as large as its text needs.
void CheckDrawn(FormHandle f) {
  wxWindow* panel = Ui().FormPanel(f);
  ASSERT_NE(panel, nullptr);
  const wxRect client(wxPoint(0, 0), panel->GetClientSize());
  std::vector<int> ids = {kSetupNamesTitle, kSetupMoneyLabel, kSetupMoneyBox,  kSetupMoneyNote,
                          kSetupLengthLabel, kSetupLengthBox, kSetupLengthNote, kSetupLevelLabel,
                          kSetupLevelBox,   kSetupLevelNote,  kSetupHint,       kSetupOk};
  for (int seat = 1; seat <= 10; ++seat) {
    ids.push_back(kSetupSeatLabel1 + seat - 1);
    ids.push_back(kSetupNameBox1 + seat - 1);
    if (seat != 2) ids.push_back(SetupComputerLabelId(seat));
  }
  for (int id : ids) {
    SCOPED_TRACE("control " + std::to_string(id));
    wxWindow* w = Ui().ControlWindow(f, id);
    ASSERT_NE(w, nullptr);
    const bool computer_label = id >= 321 && id <= 330;
    const bool shown = !computer_label || id <= 328;  // seats 9 and 10 are human
    EXPECT_EQ(w->IsShownOnScreen(), shown);
    EXPECT_TRUE(client.Contains(w->GetRect())) << w->GetRect().x << "," << w->GetRect().y;
    if (dynamic_cast<platform::wx::PaintedLabel*>(w)) {
      EXPECT_LE(w->GetBestSize().x, w->GetSize().x) << Ui().GetText(f, id);
    }
    if (dynamic_cast<wxTextCtrl*>(w)) tess::testing::ShowsWhole(w, static_cast<wxTextCtrl*>(w)->GetValue());
  }
  // The money box holds the starting money of every currency: a dollar
  // game's, and the widest a rate may make it, pounds at 100 a dollar and
  // pesos at 350 and 500.
  for (const char* money : {"$100K", "\xA3" "10000K", "35000K", "50000K"}) {
    SCOPED_TRACE(money);
    tess::testing::ShowsWhole(Ui().ControlWindow(f, kSetupMoneyBox), platform::wx::ToWx(money));
  }
}

TEST(SetupDialogWx, TenSeatsAreDrawnReadableAndOkStoresTheEntries) {
  platform::headless::TempFolder dir;
  auto g = MakeGameState(tess::testing::WxPlatform());
  TenPlayerGame(*g, dir.path());
  bool checked = false;
  wxTheApp->CallAfter([&] {
    const FormHandle f = g->hForm6;
    Settle();
    CheckDrawn(f);
    EXPECT_EQ(Ui().GetText(f, kSetupMoneyBox), "\xA3" "79K");
    const wxImage shot = Screenshot(Ui().FormWindow(f), "setup_dialog.png");
    EXPECT_GT(shot.GetHeight(), 250);
    for (int seat = 1; seat <= 10; ++seat)
      Ui().SetText(f, kSetupNameBox1 + seat - 1, "Trader " + std::to_string(seat) + " Ltd");
    Ui().SetText(f, kSetupLengthBox, "7");
    wxWindow* ok = Ui().ControlWindow(f, kSetupOk);
    wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
    checked = true;
  });
  SetupDialog(*g, 0);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Ui().IsOpen(g->hForm6));
  EXPECT_EQ(g->CorpName(10), "Trader 10 Ltd");
  EXPECT_EQ(g->GameYears, 7);
  EXPECT_DOUBLE_EQ(g->Cash(10), 100000);
}

}  // namespace
}  // namespace tess
