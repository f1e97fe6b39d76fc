/*
 * Runs the tests inside the toolkit's own program and moves its event loop along by hand. The
 * entry point hands the platform it is given to the helpers, which reach the user interface
 * through it, so they work only once the tests are running. Waiting is done by pumping, and
 * pumping also runs whatever was queued with Later; an answer to a modal box must therefore be
 * queued just before the action that opens the box.
 */
#include "tests/gui/wx_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include "platform/ui.h"
#include "platform/wx/wx_main.h"
#include "platform/wx/wx_message_box.h"

extern char** environ;

namespace tess::testing {
namespace {
platform::Platform* g_platform = nullptr;
}  // namespace

platform::Platform& WxPlatform() { return *g_platform; }

platform::wx::WxUi& Ui() { return static_cast<platform::wx::WxUi&>(*g_platform->ui); }

// The condition is asked before each pump and once more after the last, so one that already holds
// costs no pump and the last pump's effect still counts.
bool PumpUntil(const std::function<bool()>& done, int max_pumps) {
  for (int i = 0; i < max_pumps; ++i) {
    if (done()) return true;
    Ui().PumpOne();
  }
  return done();
}

void Settle() {
  // At least 20 pumps even when no window awaits deletion; beyond that it goes on only while some
  // do, up to 300.
  for (int i = 0; i < 20 || (i < 300 && !wxPendingDelete.empty()); ++i) Ui().PumpOne();
}

void PumpFor(std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, 1 << 30);
}

void OnScreen(wxWindow* window) {
  // A window that never shows fails the test but does not end this call. The wait below grows with
  // kSettle: at 400 ms it would be 450, at 100 ms it stays 300.
  EXPECT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
  // A form takes the mouse's clicks only once it has been shown a moment.
  PumpFor(std::max(std::chrono::milliseconds(300),
                   platform::wx::WxUi::kSettle + std::chrono::milliseconds(50)));
}

void Later(std::function<void()> action) { wxTheApp->CallAfter(std::move(action)); }

// Handlers run before this returns. If one opens a modal box, the call comes back only when that
// box has closed.
void Fire(wxWindow* window, const wxEventType type) {
  wxCommandEvent event(type, window->GetId());
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

void Mouse(wxWindow* window, const wxEventType type) {
  wxMouseEvent event(type);
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

// The hook event comes ahead of ordinary key handling and types no character into an edit box;
// SendKeys does that.
void Key(wxWindow* window, int key_code) {
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = key_code;
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

namespace {

// Runs a program with its words and waits for it; true when it ended well.
bool RunProgram(std::vector<std::string> args) {
  // The pointers lead into the strings of `args`, which must stay unchanged until the program is
  // started; the list has to end in a null.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // A signal may interrupt the wait, which is then taken up again.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

bool SendKeys(wxTopLevelWindow* window, const std::vector<std::vector<std::string>>& steps) {
  // The window is found by a title of its own for the while, once the
  // display server knows it.
  const wxString title = window->GetTitle();
  // The process number keeps test programs sharing a display apart, and the anchors in the search
  // keep "keys-for-12" from matching "keys-for-123".
  const std::string marker = "keys-for-" + std::to_string(::getpid());
  window->SetTitle(marker);
  bool sent = true;
  for (const std::vector<std::string>& step : steps) {
    std::vector<std::string> args = {"xdotool", "search", "--name", "^" + marker + "$",
                                     "windowfocus", "--sync"};
    args.insert(args.end(), step.begin(), step.end());
    bool done = false;
    for (int attempt = 0; attempt < 20 && !done; ++attempt) {
      // Pumping lets the new title reach the display before the search. Twenty failed attempts
      // pump for about 20 + 19 * 100 = 1920 ms; later steps are still tried.
      PumpFor(std::chrono::milliseconds(attempt == 0 ? 20 : 100));
      done = RunProgram(args);
    }
    sent = sent && done;
  }
  window->SetTitle(title);
  // The display server has the keys; the toolkit reads them as it pumps.
  PumpFor(std::chrono::milliseconds(300));
  return sent;
}

void AnswerNextBox(wxString& text, int button) {
  Later([&text, button] {
    auto* box = OpenDialog<platform::wx::MessageBoxDialog>();
    ASSERT_NE(box, nullptr) << "no message box came up";
    text = box->GetMessage();
    box->EndModal(button);
  });
}

void AnswerIfAsked(wxString& text, int button) {
  Later([&text, button] {
    if (auto* box = OpenDialog<platform::wx::MessageBoxDialog>()) {
      text = box->GetMessage();
      box->EndModal(button);
    }
  });
}

bool ShowsWhole(wxWindow* edit_box, const wxString& text) {
  auto* edit = dynamic_cast<wxTextCtrl*>(edit_box);
  EXPECT_NE(edit, nullptr);
  if (!edit) return false;
  // Only widths are compared. A miss also fails the test here, so callers may ignore the result.
  const wxSize needed = edit->GetSizeFromTextSize(edit->GetTextExtent(text).x);
  const wxSize has = edit->GetSize();
  EXPECT_LE(needed.x, has.x) << "\"" << text.utf8_str().data() << "\" needs " << needed.x
                             << " pixels, the box is " << has.x;
  return needed.x <= has.x;
}

wxImage Screenshot(wxWindow* window, const std::string& name) {
  const std::filesystem::path dir = TESS_ARTIFACT_DIR;
  std::filesystem::create_directories(dir);
  window->Refresh();
  window->Update();
  Settle();
  const wxSize size = window->GetSize();
  wxBitmap bitmap(size.x, size.y);
  {
    // Read from the window itself: the screen's device context keeps
    // showing what it read first.
    wxWindowDC source(window);
    // The block ends this context, which releases the bitmap before it is saved and converted.
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &source, 0, 0);
  }
  EXPECT_TRUE(bitmap.SaveFile(wxString::FromUTF8((dir / name).string()), wxBITMAP_TYPE_PNG));
  return bitmap.ConvertToImage();
}

wxColour ColourAt(const wxImage& shot, wxWindow* frame, wxWindow* control, wxPoint offset) {
  // `frame` must be the window the shot was taken of: a control at (210, 150) in a frame at (170,
  // 130) with offset (2, 2) reads pixel (42, 22).
  const wxPoint p = control->GetScreenPosition() - frame->GetScreenPosition() + offset;
  return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
}

}  // namespace tess::testing

// Stands outside the namespace because the test library finds it through wxColour's own, the
// global one.
void PrintTo(const wxColour& colour, std::ostream* out) {
  *out << colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str().data();
}

namespace {

// A failed check of the toolkit is a fault of the backend's use of it: the
// test running then fails.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE() << "toolkit assertion: " << file.utf8_str().data() << ":" << line << ": "
                << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
                << msg.utf8_str().data();
}

}  // namespace

// The test library takes its own flags out of the arguments before the toolkit reads them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& platform) {
    tess::testing::g_platform = &platform;
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
  });
}
