// The picture program started at the end of a game. Its one argument is
// "SHR|" followed by the program folder; it shows one picture, drawn here,
// and ends when the player closes it, as a picture viewer closes: with
// Escape or Return, a click on the picture, or the window's close box. The
// game waits for it, so it stacks above the window that started it.
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <array>
#include <string>

#include "platform/wx/wx_main.h"
#include "platform/wx/wx_owner.h"

namespace {

// The closing picture: a price line across a night sky, and a caption,
// drawn on a canvas that fills the window and holds the keyboard's focus.
class Picture : public wxDialog {
 public:
  Picture()
      : wxDialog(nullptr, wxID_ANY, "Glimmer", wxDefaultPosition, wxSize(480, 320),
                 wxDEFAULT_DIALOG_STYLE),
        canvas_(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS)) {
    auto* fill = new wxBoxSizer(wxVERTICAL);
    fill->Add(canvas_, 1, wxEXPAND);
    SetSizer(fill);
    canvas_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    canvas_->Bind(wxEVT_PAINT, &Picture::OnPaint, this);
    canvas_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { Done(); });
    Bind(wxEVT_CHAR_HOOK, &Picture::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Done(); });
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
      e.Skip();
      canvas_->SetFocus();
    });
    tess::platform::wx::SetDisplayOwner(this, tess::platform::wx::InheritedOwner());
    CentreOnScreen();
  }

 private:
  void Done() {
    if (IsModal()) EndModal(wxID_OK);
  }

  void OnKey(wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
      case WXK_ESCAPE:
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER: Done(); break;
      default: e.Skip();
    }
  }

  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(canvas_);
    const wxSize size = canvas_->GetClientSize();
    dc.GradientFillLinear(wxRect(size), wxColour(12, 20, 64), wxColour(80, 120, 180), wxSOUTH);
    // Heights of the line as fractions of the picture, left to right.
    constexpr std::array<double, 9> kPath = {0.70, 0.55, 0.62, 0.40, 0.48, 0.30, 0.52, 0.66, 0.85};
    std::array<wxPoint, kPath.size()> points;
    for (std::size_t i = 0; i < kPath.size(); ++i)
      points[i] = wxPoint(static_cast<int>(size.x * (0.05 + 0.9 * i / (kPath.size() - 1))),
                          static_cast<int>(size.y * kPath[i]));
    dc.SetPen(wxPen(wxColour(255, 208, 64), 4));
    dc.DrawLines(static_cast<int>(points.size()), points.data());
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(18).Bold());
    dc.DrawLabel("The closing bell has rung.", wxRect(0, size.y / 12, size.x, 40), wxALIGN_CENTRE);
    dc.SetFont(wxFontInfo(9));
    dc.DrawLabel("Click, or press Enter or Esc, to close.", wxRect(0, size.y - 28, size.x, 20), wxALIGN_CENTRE);
  }

  wxWindow* canvas_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string argument = argc > 1 ? argv[1] : "";
  if (argument.rfind("SHR|", 0) != 0) return 0;
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform&) {
    Picture picture;
    picture.ShowModal();
    return 0;
  });
}
