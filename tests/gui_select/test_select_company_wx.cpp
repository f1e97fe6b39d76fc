// The trading desk in the toolkit with a saved game loaded through its File
// menu: a company chosen by its symbol, typed into the desk's symbol box or
// into the symbol entry box behind "Change", becomes the selected company and
// the desk's stock and price labels show it, on screen as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include <wx/textctrl.h>

#include "platform/ui.h"
#include "shell/play/symbol_box.h"
#include "tests/gui_select/desk_on_screen.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::select_company_wx_test {
namespace {

using platform::FormHandle;
using platform::wx::FromWx;
using tess::testing::Fire;
using tess::testing::Later;
using tess::testing::OnScreen;
using tess::testing::Screenshot;
using tess::testing::Settle;
using tess::testing::TypeInto;
using tess::testing::Ui;

// The desk with the helpers for choosing a company and checking that it
// shows.
class DeskOnScreen : public testing::DeskOnScreen {
 protected:
  // An active company other than the selected one, found first by its
  // symbol.
  int32_t OtherCompany() {
    for (int32_t n = 131; n <= kMaxEntity; ++n) {
      if (g().ST(n) != 1 || n == g().Selected || g().Sym(n).empty()) continue;
      if (FirstWithSymbol(g().Sym(n)) == n) return n;
    }
    return 0;
  }
  int32_t FirstWithSymbol(const std::string& sym) {
    for (int32_t n = 11; n <= kMaxEntity; ++n)
      if (g().Sym(n) == sym) return n;
    return 0;
  }

  // The desk shows company n as the selected one: its name on the stock
  // label, its quote on the price label, its symbol in the box; and the
  // screen's stock label is no longer what it was.
  void CheckSelected(int32_t n, const wxImage& before, const std::string& shot_name) {
    EXPECT_EQ(g().Selected, n);
    EXPECT_EQ(g().SelectedName, g().CorpName(n));
    EXPECT_EQ(Shown(kStockLabel), " Stock:  " + g().CorpName(n));
    const std::string price =
        text::Trim(text::Using("* #######,.00", g().MktValue(n) / g().Shares(n)));
    const std::string quote = Shown(kPriceLabel);
    EXPECT_NE(quote.find("Price:  " + price), std::string::npos) << quote;
    EXPECT_EQ(Ui().GetText(desk(), kSymbolBox), g().Sym(n));
    EXPECT_TRUE(LooksChanged(before, Shot(shot_name), kStockLabel))
        << "the stock label looks as it did before the selection";
  }

  static std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return text;
  }

};

TEST_F(DeskOnScreen, SymbolTypedIntoTheDeskBoxAndGoSelectsTheCompany) {
  OnDesk([&] {
    OpenLastGame();
    const int32_t n = OtherCompany();
    ASSERT_GT(n, 0);
    Settle();
    const wxImage before = Shot("desk_before_symbol.png");
    const std::string sym = g().Sym(n);
    TypeInto(Control(kSymbolBox), Lower(sym));
    EXPECT_EQ(Ui().GetText(desk(), kSymbolBox), sym);  // the box takes capitals only
    ASSERT_TRUE(Control(kGoButton)->IsEnabled());
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    CheckSelected(n, before, "desk_symbol_box_go.png");
  });
  errors_.Check();
}

TEST_F(DeskOnScreen, SymbolEnteredBehindChangeSelectsTheCompany) {
  OnDesk([&] {
    OpenLastGame();
    const int32_t n = OtherCompany();
    ASSERT_GT(n, 0);
    Settle();
    const wxImage before = Shot("desk_before_change.png");
    std::string caption;
    Later([&] {
      const FormHandle box = Ui().FindForm("FORM5");
      ASSERT_NE(box, 0);
      caption = Ui().Caption(box);
      wxWindow* window = Ui().FormWindow(box);
      OnScreen(window);
      EXPECT_EQ(wxWindow::FindFocus(), Ui().ControlWindow(box, kInBoxEntry));
      Screenshot(window, "symbol_entry_box.png");
      TypeInto(Ui().ControlWindow(box, kInBoxEntry), Lower(g().Sym(n)));
      Fire(Ui().ControlWindow(box, kInBoxOk), wxEVT_BUTTON);
    });
    ASSERT_TRUE(Control(kChangeButton)->IsEnabled());
    Fire(Control(kChangeButton), wxEVT_BUTTON);
    EXPECT_EQ(caption, "CHANGE SELECTED COMPANY");
    EXPECT_FALSE(Ui().IsOpen(g().hForm5));
    Settle();
    CheckSelected(n, before, "desk_change_symbol.png");
  });
  errors_.Check();
}

TEST_F(DeskOnScreen, EnterAfterTypingASymbolPressesGo) {
  OnDesk([&] {
    OpenLastGame();
    const int32_t n = OtherCompany();
    ASSERT_GT(n, 0);
    Settle();
    const wxImage before = Shot("desk_before_enter.png");
    TypeInto(Control(kSymbolBox), g().Sym(n));
    // "&Change" is a default button too: had Enter pressed it, its entry box
    // would be open now; it is closed again so that the test can go on.
    bool entry_box_opened = false;
    Later([&] {
      const FormHandle box = Ui().FindForm("FORM5");
      if (box == 0) return;
      entry_box_opened = true;
      Fire(Ui().ControlWindow(box, kInBoxCancel), wxEVT_BUTTON);
    });
    testing::Key(Ui().FormWindow(desk()), WXK_RETURN);
    Settle();
    EXPECT_FALSE(entry_box_opened);
    CheckSelected(n, before, "desk_symbol_enter.png");
  });
  errors_.Check();
}

TEST_F(DeskOnScreen, ClickingIntoTheSymbolBoxEmptiesIt) {
  OnDesk([&] {
    OpenLastGame();
    Control(kChangeButton)->SetFocus();
    Settle();
    ASSERT_FALSE(Ui().GetText(desk(), kSymbolBox).empty());
    Control(kSymbolBox)->SetFocus();  // what a click into it does first
    Settle();
    EXPECT_EQ(Ui().GetText(desk(), kSymbolBox), "");
    EXPECT_EQ(FromWx(static_cast<wxTextCtrl*>(Control(kSymbolBox))->GetValue()), "");
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::select_company_wx_test
