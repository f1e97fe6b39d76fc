// The trading desk in the toolkit with a saved game loaded through its File
// menu: a company chosen by its symbol, typed into the desk's symbol box or
// into the symbol entry box behind "Change", becomes the selected company and
// the desk's stock and price labels show it, on screen as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>

#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"
#include "setup/corp_names.h"
#include "setup/save_file.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/headlines.h"
#include "shell/main_window.h"
#include "shell/symbol_box.h"
#include "tests/gui/wx_test_support.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::FormHandle;
using platform::wx::FromWx;
using platform::wx::PaintedLabel;
using tess::testing::Fire;
using tess::testing::Later;
using tess::testing::OpenDialog;
using tess::testing::PumpUntil;
using tess::testing::Screenshot;
using tess::testing::Settle;
using tess::testing::Ui;

constexpr int kOpenSavedGame = 610;

// Pumps until a window shown is mapped and drawn, which takes the display
// server some time of its own.
void OnScreen(wxWindow* window) {
  EXPECT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, 1 << 30);
}

std::filesystem::path SourceDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// A program folder holding the saved game 1 (a small world of three players)
// as the last game played, and a game state started over it as the program
// starts one, short of showing the desk.
class DeskOnScreen : public ::testing::Test {
 protected:
  DeskOnScreen() : folder_before_(tess::testing::WxPlatform().files.Folder()) {
    const auto copy = [this](const std::filesystem::path& from, const std::string& name) {
      std::filesystem::copy_file(from, dir_.path() + name);
    };
    copy(SourceDir() / "tests/setup/fixtures/GAME01.DAT", "GAME01.DAT");
    copy(SourceDir() / "data/CORPNAME.DAT", "CORPNAME.DAT");
    dir_.Write(kLastGameFile, "1\r\n");
    g_ = MakeGameState(tess::testing::WxPlatform());
    g().files().SetFolder(dir_.path());
    g().PathSpec = dir_.path();
    g().rng.Seed(7);
    g().ProgTitle = "Tessarine: The Stock Trading Simulation";
    g().Version = "4.11";
    g().ExeName = "ORVO.EXE";
    g().NoGame = "N";
    g().report_error = [this](GameState&, const ErrorReport& r) {
      errors_.push_back(r.routine + ":" + r.diagnostic);
    };
    CreateColorBrushes(g());
    LoadStockFonts(g());
    InitMonthNames(g());
    InitNewsLines(g());
    GetCorpNames(g());
  }
  ~DeskOnScreen() override {
    tess::testing::WxPlatform().files.SetFolder(folder_before_);
    Settle();
  }

  GameState& g() { return *g_; }
  FormHandle desk() { return g().hForm1; }
  wxWindow* Control(int id) { return Ui().ControlWindow(desk(), id); }
  std::string Shown(int id) {
    auto* label = dynamic_cast<PaintedLabel*>(Control(id));
    return label ? FromWx(label->ShownText()) : "(not a label)";
  }

  // Shows the desk and runs `steps` inside its modal run once it is on
  // screen; the desk's close box ends the run afterwards.
  void OnDesk(const std::function<void()>& steps) {
    bool ran = false;
    Later([&] {
      OnScreen(Ui().FormWindow(desk()));
      steps();
      ran = true;
      Ui().FormWindow(desk())->Close();
    });
    ShowMainWindow(g(), 0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Ui().IsOpen(desk()));
  }

  // File > Open Saved Game, answering "continue the last game" with Yes.
  void OpenLastGame() {
    wxString question;
    Later([&] {
      auto* box = OpenDialog<wxGenericMessageDialog>();
      ASSERT_NE(box, nullptr);
      question = box->GetMessage();
      box->EndModal(wxID_YES);
    });
    wxCommandEvent open(wxEVT_MENU, kOpenSavedGame);
    Ui().FormWindow(desk())->ProcessWindowEvent(open);
    EXPECT_TRUE(question.Contains("continue the last game")) << question;
    ASSERT_EQ(g().GameLoaded, 1) << ::testing::PrintToString(errors_);
    EXPECT_EQ(g().NumPlayers, 3);
  }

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

  // What the display shows of the desk's controls, saved under `name`.
  wxImage Shot(const std::string& name) { return Screenshot(Ui().FormPanel(desk()), name); }
  // The part of such a picture that shows one control.
  wxImage Part(const wxImage& desk_shot, int id) {
    return desk_shot.GetSubImage(Control(id)->GetRect());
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
    const wxImage after = Shot(shot_name);
    const wxImage label_before = Part(before, kStockLabel);
    const wxImage label_after = Part(after, kStockLabel);
    ASSERT_EQ(label_before.GetSize(), label_after.GetSize());
    const size_t bytes = 3u * label_after.GetWidth() * label_after.GetHeight();
    EXPECT_NE(std::memcmp(label_before.GetData(), label_after.GetData(), bytes), 0)
        << "the stock label looks as it did before the selection";
  }

  // Types `typed` into an edit box the way the keyboard does, over what the
  // box holds: the first key replaces the selection, the rest follow it.
  static void TypeInto(wxWindow* window, const std::string& typed) {
    auto* edit = dynamic_cast<wxTextCtrl*>(window);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->IsEnabled());
    edit->SetFocus();
    edit->SelectAll();
    for (const char ch : typed) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_uniChar = key.m_keyCode = static_cast<unsigned char>(ch);
      edit->EmulateKeyPress(key);
      edit->SetInsertionPointEnd();
    }
  }

  std::vector<std::string> errors_;

 private:
  platform::headless::TempFolder dir_;
  std::string folder_before_;
  std::unique_ptr<GameState> g_;
};

TEST_F(DeskOnScreen, SymbolTypedIntoTheDeskBoxAndGoSelectsTheCompany) {
  OnDesk([&] {
    OpenLastGame();
    const int32_t n = OtherCompany();
    ASSERT_GT(n, 0);
    Settle();
    const wxImage before = Shot("desk_before_symbol.png");
    const std::string sym = g().Sym(n);
    std::string lower = sym;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    TypeInto(Control(kSymbolBox), lower);
    EXPECT_EQ(Ui().GetText(desk(), kSymbolBox), sym);  // the box takes capitals only
    ASSERT_TRUE(Control(kGoButton)->IsEnabled());
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    CheckSelected(n, before, "desk_symbol_box_go.png");
  });
  EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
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
      TypeInto(Ui().ControlWindow(box, kInBoxEntry), g().Sym(n));
      Fire(Ui().ControlWindow(box, kInBoxOk), wxEVT_BUTTON);
    });
    ASSERT_TRUE(Control(kChangeButton)->IsEnabled());
    Fire(Control(kChangeButton), wxEVT_BUTTON);
    EXPECT_EQ(caption, "CHANGE SELECTED COMPANY");
    EXPECT_FALSE(Ui().IsOpen(g().hForm5));
    Settle();
    CheckSelected(n, before, "desk_change_symbol.png");
  });
  EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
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
  EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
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
  EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

}  // namespace
}  // namespace tess
