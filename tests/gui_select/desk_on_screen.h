// A fixture for tests that play on the trading desk drawn by the toolkit: a
// temporary program folder holding saved game 1, the shipped company
// names and news items, a game state started over it as the program starts one, the main
// window shown for real, and the game loaded through its File menu.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"
#include "setup/corp_names.h"
#include "setup/save_file.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/game_state.h"
#include "shell/play/headlines.h"
#include "shell/windows/main_window.h"
#include "tests/gui/wx_test_support.h"
#include "tests/support/error_log.h"

namespace tess::testing {

inline constexpr int kOpenSavedGame = 610;

inline std::filesystem::path SourceDir() {
  return std::filesystem::path(TESS_SOURCE_DIR);
}

// Types `typed` into an edit box on the keyboard, over what the box holds:
// the first key replaces the selection, the rest follow it.
inline void TypeInto(wxWindow* window, const std::string& typed) {
  auto* edit = dynamic_cast<wxTextCtrl*>(window);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->IsEnabled());
  edit->SetFocus();
  edit->SelectAll();
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(edit));
  ASSERT_TRUE(SendKeys(top, {{"type", typed}}));
}

// Pumps until a window just shown takes the mouse's clicks. A test that
// queues steps for the window a click opens waits so before it queues them:
// the pumping would run them early.
inline void AwaitClicks(wxWindow* window) {
  ASSERT_TRUE(PumpUntil([&] { return Ui().TakesClicks(window); }, 1 << 20));
}

// A click on a framed label that reports clicks, as the mouse gives it,
// once its window takes clicks.
inline void ClickLabel(wxWindow* label) {
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->IsEnabled());
  AwaitClicks(label);
  Mouse(label, wxEVT_LEFT_DOWN);
  Mouse(label, wxEVT_LEFT_UP);
}

// Answers the order desk's boxes as the player does: Yes to the quote and
// the terms, the share count into the entry box, OK to everything else.
class DeskAnswers {
 public:
  explicit DeskAnswers(std::string count) : count_(std::move(count)) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
    timer_.Start(20);
  }
  ~DeskAnswers() { timer_.Stop(); }
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  void Look() {
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* box = dynamic_cast<platform::wx::MessageBoxDialog*>(w); box && box->IsModal()) {
        const std::string title = platform::wx::FromWx(box->GetTitle());
        seen_.push_back(title);
        const bool yes = title.find("Stock Quotation") != std::string::npos ||
                         title.find("Review Terms") != std::string::npos;
        box->EndModal(yes ? wxID_YES : box->DefaultButtonId());
        return;
      }
      if (auto* entry = dynamic_cast<wxTextEntryDialog*>(w); entry && entry->IsModal()) {
        seen_.push_back(platform::wx::FromWx(entry->GetTitle()));
        entry->SetValue(count_);
        entry->EndModal(wxID_OK);
        return;
      }
    }
  }

  std::string count_;
  wxTimer timer_;
  std::vector<std::string> seen_;
};

// A program folder holding the saved game 1 (a small world of three players)
// as the last game played, and a game state started over it as the program
// starts one, short of showing the desk.
class DeskOnScreen : public ::testing::Test {
 protected:
  DeskOnScreen() : folder_before_(WxPlatform().files.Folder()) {
    const auto copy = [this](const std::filesystem::path& from, const std::string& name) {
      std::filesystem::copy_file(from, dir_.path() + name);
    };
    copy(SourceDir() / "tests/setup/fixtures/GAME01.DAT", "GAME01.DAT");
    copy(SourceDir() / "data/CORPNAME.DAT", "CORPNAME.DAT");
    copy(SourceDir() / "data/MSCNEWS.DAT", "MSCNEWS.DAT");
    dir_.Write(kLastGameFile, "1\r\n");
    g_ = MakeGameState(WxPlatform());
    g().files().SetFolder(dir_.path());
    g().PathSpec = dir_.path();
    g().rng.Seed(7);
    g().ProgTitle = "Tessarine: The Stock Trading Simulation";
    g().Version = "4.11";
    g().ExeName = "ORVO.EXE";
    g().NoGame = "N";
    errors_.Watch(g());
    CreateColorBrushes(g());
    LoadStockFonts(g());
    InitMonthNames(g());
    InitNewsLines(g());
    GetCorpNames(g());
  }
  ~DeskOnScreen() override {
    WxPlatform().files.SetFolder(folder_before_);
    Settle();
  }

  GameState& g() { return *g_; }
  platform::FormHandle desk() { return g().hForm1; }
  const std::string& folder() const { return dir_.path(); }
  wxWindow* Control(int id) { return Ui().ControlWindow(desk(), id); }
  std::string Shown(int id) {
    auto* label = dynamic_cast<platform::wx::PaintedLabel*>(Control(id));
    return label ? platform::wx::FromWx(label->ShownText()) : "(not a label)";
  }

  // Shows the desk and runs `steps` inside its modal run once it is on
  // screen; the desk's close box ends the run afterwards, with Yes to the
  // question it asks while a game runs.
  void OnDesk(const std::function<void()>& steps) {
    bool ran = false;
    Later([&] {
      OnScreen(Ui().FormWindow(desk()));
      steps();
      ran = true;
      wxString quit;
      AnswerIfAsked(quit, wxID_YES);
      Ui().FormWindow(desk())->Close();
    });
    show_main_(g(), 0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Ui().IsOpen(desk()));
  }

  // File > Open Saved Game, answering "continue the last game" with Yes.
  void OpenLastGame() {
    wxString question;
    AnswerNextBox(question, wxID_YES);
    wxCommandEvent open(wxEVT_MENU, kOpenSavedGame);
    Ui().FormWindow(desk())->ProcessWindowEvent(open);
    EXPECT_TRUE(question.Contains("continue the last game")) << question;
    errors_.Check();
    ASSERT_EQ(g().GameLoaded, 1);
    EXPECT_EQ(g().NumPlayers, 3);
  }

  // A company of an ordinary industry, so that its information submenu has
  // all thirteen buttons and is the tallest, made the selected company by
  // its symbol.
  void SelectOrdinaryCompany() {
    int32_t n = 131;
    while (n < 1578 && (g().ST(n) != 1 || g().Sym(n).empty() || g().IndNum(n) < 3 || g().IndNum(n) > 69)) ++n;
    TypeInto(Control(kSymbolBox), g().Sym(n));
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    ASSERT_EQ(g().Selected, n);
  }

  // What the display shows of the desk's controls, saved under `name`.
  wxImage Shot(const std::string& name) { return Screenshot(Ui().FormPanel(desk()), name); }
  // The part of such a picture that shows one control.
  wxImage Part(const wxImage& desk_shot, int id) {
    return desk_shot.GetSubImage(Control(id)->GetRect());
  }
  // Whether a control looks different on two such pictures.
  bool LooksChanged(const wxImage& before, const wxImage& after, int id) {
    const wxImage part_before = Part(before, id);
    const wxImage part_after = Part(after, id);
    EXPECT_EQ(part_before.GetSize(), part_after.GetSize());
    if (part_before.GetSize() != part_after.GetSize()) return true;
    const size_t bytes = 3u * part_after.GetWidth() * part_after.GetHeight();
    return std::memcmp(part_before.GetData(), part_after.GetData(), bytes) != 0;
  }

  ErrorLog errors_;  // outlives the game state that reports to it
  // The edition's main window, which OnDesk shows.
  void (*show_main_)(GameState&, platform::FormHandle) = ShowMainWindow;

 private:
  platform::headless::TempFolder dir_;
  std::string folder_before_;
  std::unique_ptr<GameState> g_;
};

// The menu's Save Game command.
inline constexpr int kSaveGame = 615;

}  // namespace tess::testing
