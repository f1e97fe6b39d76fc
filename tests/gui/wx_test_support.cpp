#include "tests/gui/wx_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "platform/wx/wx_main.h"

namespace tess::testing {
namespace {
platform::Platform* g_platform = nullptr;
}  // namespace

platform::Platform& WxPlatform() { return *g_platform; }

platform::wx::WxUi& Ui() { return static_cast<platform::wx::WxUi&>(*g_platform->ui); }

bool PumpUntil(const std::function<bool()>& done, int max_pumps) {
  for (int i = 0; i < max_pumps; ++i) {
    if (done()) return true;
    Ui().PumpOne();
  }
  return done();
}

void Settle() {
  for (int i = 0; i < 20 || (i < 300 && !wxPendingDelete.empty()); ++i) Ui().PumpOne();
}

void Later(std::function<void()> action) { wxTheApp->CallAfter(std::move(action)); }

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

void Key(wxWindow* window, int key_code) {
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = key_code;
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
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
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &source, 0, 0);
  }
  EXPECT_TRUE(bitmap.SaveFile(wxString::FromUTF8((dir / name).string()), wxBITMAP_TYPE_PNG));
  return bitmap.ConvertToImage();
}

wxColour ColourAt(const wxImage& shot, wxWindow* frame, wxWindow* control, wxPoint offset) {
  const wxPoint p = control->GetScreenPosition() - frame->GetScreenPosition() + offset;
  return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
}

}  // namespace tess::testing

void PrintTo(const wxColour& colour, std::ostream* out) {
  *out << colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str().data();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& platform) {
    tess::testing::g_platform = &platform;
    return RUN_ALL_TESTS();
  });
}
