// What the trading desk drawn by the toolkit shows whole: a five-letter
// symbol in the desk's symbol box and in the symbol entry box behind
// "Change", and one line of the ticker line after a save, never the top of
// a second one.
#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>

#include "platform/ui.h"
#include "shell/play/symbol_box.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing::desk_fields_wx_test {
namespace {

// Whether every pixel of `part` inside `area` has the colour `colour`.
bool Plain(const wxImage& part, const wxRect& area, const wxColour& colour) {
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
      if (wxColour(part.GetRed(x, y), part.GetGreen(x, y), part.GetBlue(x, y)) != colour)
        return false;
  return true;
}

using DeskFieldsOnScreen = DeskOnScreen;

TEST_F(DeskFieldsOnScreen, FiveLetterSymbolsShowWholeInBothSymbolBoxes) {
  OnDesk([&] {
    OpenLastGame();
    for (const char* symbol : {"CHIOF", "MINCO", "WORSU"}) {
      SCOPED_TRACE(symbol);
      ShowsWhole(Control(kSymbolBox), symbol);
    }
    bool looked = false;
    Later([&] {
      const platform::FormHandle box = Ui().FindForm("FORM5");
      ASSERT_NE(box, 0);
      for (const char* symbol : {"CHIOF", "MINCO", "WORSU"})
        ShowsWhole(Ui().ControlWindow(box, kInBoxEntry), symbol);
      looked = true;
      Ui().Close(box);
    });
    Fire(Control(kChangeButton), wxEVT_BUTTON);
    EXPECT_TRUE(looked);
  });
}

TEST_F(DeskFieldsOnScreen, AfterASaveTheTickerLineShowsOneLine) {
  OnDesk([&] {
    OpenLastGame();
    // A line of quotes as the desk's refreshes build it, far longer than the
    // label.
    g().TickerText = "   Slater Minerals (SLAM) 8.23 +0.12   Orvex Holdings (ORVX) 41.07 -1.50"
                     "   Minco Copper (MINCO) 12.75 +0.25   BITCOIN 61,250.00 +2.1%";
    wxString saved;
    AnswerNextBox(saved);
    wxCommandEvent save(wxEVT_MENU, kSaveGame);
    Ui().FormWindow(desk())->ProcessWindowEvent(save);
    EXPECT_TRUE(saved.StartsWith("Game saved")) << saved;
    EXPECT_EQ(Ui().GetText(desk(), kTickerLine), g().TickerText);

    const wxImage part = Part(Shot("desk_ticker_after_save.png"), kTickerLine);
    wxWindow* line = Control(kTickerLine);
    const int edge = 2, first_line = line->GetCharHeight();
    const wxRect inside(edge, edge, part.GetWidth() - 2 * edge, part.GetHeight() - 2 * edge);
    const wxRect below(inside.x, inside.y + first_line, inside.width, inside.height - first_line);
    const wxColour paper = line->GetBackgroundColour();
    EXPECT_FALSE(Plain(part, wxRect(inside.x, inside.y, inside.width, first_line), paper))
        << "the first line shows";
    if (below.height > 0) {
      EXPECT_TRUE(Plain(part, below, paper)) << "part of a second line shows";
    }
  });
}

}  // namespace
}  // namespace tess::testing::desk_fields_wx_test
