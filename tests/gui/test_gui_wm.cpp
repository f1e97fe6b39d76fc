// Under a window manager: what comes up while the player is at a window of
// the program (a box, an input box, a form, the pop-up program's notice),
// opened by a tick as much as by a click, belongs to that window and shows
// in front of it, never behind the desk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/textdlg.h>

#include "platform/processes.h"
#include "platform/ui.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_owner.h"
#include "platform/wx/wx_ui.h"
#include "tests/gui/on_display.h"
#include "tests/gui/smoke_form.h"
#include "tests/gui/wx_test_support.h"

namespace tess::testing {
namespace {

using namespace platform;
using platform::wx::DisplayWindowId;

unsigned long TransientFor(const std::string& xprop) {
  const std::vector<unsigned long> ids = WindowIds(xprop);
  return ids.empty() ? 0 : ids.front();
}

// Whether the manager stacks `upper` above `lower`, by its list of the
// windows from the bottom up.
bool Above(const std::string& stacking, unsigned long upper, unsigned long lower) {
  const std::vector<unsigned long> ids = WindowIds(stacking);
  const auto at = [&](unsigned long id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  const auto u = at(upper), l = at(lower);
  return u < static_cast<long>(ids.size()) && l < static_cast<long>(ids.size()) && u > l;
}

std::string Hex(unsigned long id) {
  std::ostringstream out;
  out << "0x" << std::hex << id;
  return out.str();
}

struct Look {
  unsigned long id = 0;
  std::string transient;  // xprop's answers
  std::string stacking;
};

// What the manager made of a window of this program once it showed.
Look LookAt(wxTopLevelWindow* window) {
  OnScreen(window);
  Look look;
  look.id = DisplayWindowId(window);
  look.transient = CommandOutput("xprop -id " + Hex(look.id) + " WM_TRANSIENT_FOR");
  look.stacking = CommandOutput("xprop -root _NET_CLIENT_LIST_STACKING");
  return look;
}

// A desk the player is at: a form in its modal run, as the main window is.
// `inside` runs in that run once the desk is on screen, as a tick would.
void OnDesk(const std::function<void(wxTopLevelWindow* desk)>& inside) {
  SmokeForm desk(Ui());
  bool ran = false;
  Later([&] {
    wxTopLevelWindow* frame = Ui().FormWindow(desk.handle);
    OnScreen(frame);
    inside(frame);
    ran = true;
    Ui().EndForm(desk.handle, 0);
  });
  Ui().ShowModal(desk.handle);
  EXPECT_TRUE(ran);
  Settle();
}

void ExpectInFrontOf(const Look& look, wxTopLevelWindow* desk) {
  const unsigned long desk_id = DisplayWindowId(desk);
  EXPECT_EQ(TransientFor(look.transient), desk_id) << look.transient;
  EXPECT_TRUE(Above(look.stacking, look.id, desk_id))
      << Hex(look.id) << " over " << Hex(desk_id) << " in " << look.stacking;
}

TEST(WxOwners, BoxesAndFormsOpenedFromTheDeskComeUpInFrontOfIt) {
  struct Row {
    const char* what;
    std::function<void(Look&)> open;  // opens the window and looks at it
  };
  const std::vector<Row> rows = {
      {"message box",
       [](Look& look) {
         Later([&] {
           auto* box = OpenDialog<wx::MessageBoxDialog>();
           ASSERT_NE(box, nullptr);
           look = LookAt(box);
           box->EndModal(wxID_OK);
         });
         Ui().MessageBox({"Your background check is complete.", "Tessarine"});
       }},
      {"input box",
       [](Look& look) {
         Later([&] {
           auto* box = OpenDialog<wxTextEntryDialog>();
           ASSERT_NE(box, nullptr);
           look = LookAt(box);
           box->EndModal(wxID_CANCEL);
         });
         Ui().InputBox("Enter desired speed setting", "Configure Stock Ticker", "");
       }},
      {"form",
       [](Look& look) {
         const FormHandle f = Ui().NewForm(0, FormSpec{"FORM33", "A desk of its own", 20, 20, 120, 60});
         Later([&] {
           look = LookAt(Ui().FormWindow(f));
           Ui().EndForm(f, 0);
         });
         Ui().ShowModal(f);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    OnDesk([&](wxTopLevelWindow* desk) {
      Look look;
      row.open(look);
      ExpectInFrontOf(look, desk);
    });
  }
}

// The pop-up program's notice, started while `owner` is the window the
// player is at: a watcher on the display notes what the manager made of
// the notice and presses its OK.
Look NoticeLook() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("owner_notice_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "TMP_TAVRIN.DAT") << "The background check on you is complete.\r\n";
  const std::string watcher =
      "timeout 20 sh -c 'w=$(xdotool search --sync --onlyvisible --name \"^Notice$\" | head -n 1); "
      "sleep 0.5; xprop -id $w WM_TRANSIENT_FOR >\"$1/transient\"; "
      "xprop -root _NET_CLIENT_LIST_STACKING >\"$1/stacking\"; printf %s \"$w\" >\"$1/id\"; "
      "xdotool windowactivate --sync $w key Return || xdotool windowclose $w' watcher " +
      dir.string() + " &";
  Look look;
  EXPECT_EQ(std::system(watcher.c_str()), 0);
  EXPECT_TRUE(WxPlatform().StartProgram("tavrin.exe", {dir.string() + "/"}, true));
  const auto read = [&](const char* name) {
    std::ifstream in(dir / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  look.transient = read("transient");
  look.stacking = read("stacking");
  const std::string id = read("id");
  EXPECT_FALSE(id.empty()) << "the watcher saw no notice";
  if (!id.empty()) look.id = std::stoul(id);
  std::filesystem::remove_all(dir);
  return look;
}

// The pop-up program is another process: it learns from the game which
// window it belongs to.
TEST(WxOwners, TheNoticeOfThePopUpProgramComesUpInFrontOfTheDesk) {
  OnDesk([&](wxTopLevelWindow* desk) {
    const Look look = NoticeLook();
    ExpectInFrontOf(look, desk);
  });
}

// A window in its modal run over the desk, without a title bar as the
// trading menu is: what comes up while it runs comes up in front of it,
// also when the desk below kept the focus the manager gave it.
TEST(WxOwners, WhileAWindowIsModalNoticesAndBoxesComeUpInFrontOfIt) {
  OnDesk([&](wxTopLevelWindow* desk) {
    FormSpec spec{"FORM25", "TRADING MENU", 0, 0, 160, 120};
    spec.style.caption = false;
    spec.style.system_menu = false;
    spec.style.popup_borderless = true;
    spec.style.centred = true;
    const FormHandle menu = Ui().NewForm(0, spec);
    Later([&] {
      wxTopLevelWindow* frame = Ui().FormWindow(menu);
      OnScreen(frame);
      desk->Raise();  // the desk is still the active window
      desk->SetFocus();
      Settle();
      ExpectInFrontOf(NoticeLook(), frame);
      Look box;
      Later([&] {
        auto* dialog = OpenDialog<wx::MessageBoxDialog>();
        ASSERT_NE(dialog, nullptr);
        box = LookAt(dialog);
        dialog->EndModal(wxID_OK);
      });
      Ui().MessageBox({"Your account is now open for options trading.", "Notice"});
      ExpectInFrontOf(box, frame);
      Ui().EndForm(menu, 0);
    });
    Ui().ShowModal(menu);
  });
}

// Whether the desk's callback has seen the help key since `from` events.
bool HelpAsked(const SmokeForm& desk, std::size_t from) {
  for (std::size_t i = from; i < desk.events.size(); ++i)
    if (desk.events[i].kind == EventKind::kHelp) return true;
  return false;
}

// When a window over the desk goes (a box, a form in its modal run, another
// program's window), the manager hands the desk the focus again, and the
// keys come to it at once: F1 opens the help without a click on the desk
// first.
TEST(WxOwners, TheDeskTakesTheKeysAgainOnceAWindowOverItHasGone) {
  struct Row {
    const char* what;
    std::function<void()> open_and_close;
  };
  const std::vector<Row> rows = {
      {"message box",
       [] {
         wxString text;
         AnswerNextBox(text);
         Ui().MessageBox({"Your background check is complete.", "Tessarine"});
       }},
      {"form",
       [] {
         const FormHandle f = Ui().NewForm(0, FormSpec{"FORM33", "A desk of its own", 20, 20, 120, 60});
         Later([&] {
           OnScreen(Ui().FormWindow(f));
           Ui().EndForm(f, 0);
         });
         Ui().ShowModal(f);
       }},
      {"program", [] { EXPECT_EQ(std::system("timeout 20 xmessage -timeout 1 'Another program' >/dev/null 2>&1"), 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SmokeForm desk(Ui());
    Later([&] {
      wxTopLevelWindow* frame = Ui().FormWindow(desk.handle);
      OnScreen(frame);
      Ui().SetFocus(desk.handle, SmokeForm::kList);
      row.open_and_close();
      Settle();
      const std::size_t before = desk.events.size();
      // The key goes to whatever window the manager left focused.
      EXPECT_EQ(std::system("xdotool sleep 0.3 key F1"), 0);
      PumpFor(std::chrono::milliseconds(300));
      EXPECT_TRUE(HelpAsked(desk, before));
      Ui().EndForm(desk.handle, 0);
    });
    Ui().ShowModal(desk.handle);
    Settle();
  }
}

}  // namespace
}  // namespace tess::testing
