#include "platform/wx/wx_message_box.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "platform/wx/wx_text.h"

namespace tess::platform::wx {
namespace {

constexpr int kMargin = 12;
constexpr int kReadableChars = 90;  // a line of text no longer than this

wxArtID ArtFor(Icon icon) {
  switch (icon) {
    case Icon::kStop: return wxART_ERROR;
    case Icon::kQuestion: return wxART_QUESTION;
    case Icon::kExclamation: return wxART_WARNING;
    case Icon::kInformation: return wxART_INFORMATION;
    case Icon::kNone: break;
  }
  return wxArtID();
}

// The box's buttons, left to right.
std::vector<int> ButtonIds(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk: return {wxID_OK};
    case Buttons::kOkCancel: return {wxID_OK, wxID_CANCEL};
    case Buttons::kYesNo: return {wxID_YES, wxID_NO};
    case Buttons::kYesNoCancel: return {wxID_YES, wxID_NO, wxID_CANCEL};
  }
  return {wxID_OK};
}

// The display the box shows on: where the pointer is, as a box comes up
// over what the player is doing.
wxRect DisplayArea() {
  const int index = wxDisplay::GetFromPoint(wxGetMousePosition());
  return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

}  // namespace

int MessageBoxDialog::MaxTextWidth(const wxRect& display, int char_width) {
  return std::min(display.width * 2 / 3, kReadableChars * char_width);
}

// Room is left for the caption, the icon's margins and the buttons.
int MessageBoxDialog::MaxTextHeight(const wxRect& display) {
  return std::max(display.height - 200, display.height / 2);
}

// Without a parent the box is nobody's: the toolkit would pick a window of
// its own choice for it.
MessageBoxDialog::MessageBoxDialog(const MessageBoxSpec& box, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ToWx(box.caption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | (box.system_modal ? wxSTAY_ON_TOP : 0) |
                   (parent ? 0 : wxDIALOG_NO_PARENT)),
      message_(ToWxLines(box.text)) {
  const wxRect display = DisplayArea();
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIcon(row, box.icon);
  AddText(row, display);
  column->Add(row, 1, wxEXPAND | wxALL, kMargin);
  AddButtons(column, box);
  SetSizerAndFit(column);
  // A box with a short text would cut its caption in the title bar.
  const int width = CaptionWidth(*this, GetTitle());
  if (GetSize().x < width) {
    SetSize(wxSize(width, GetSize().y));
    Layout();
  }
  CentreOnScreen();
}

int MessageBoxDialog::CaptionWidth(const wxWindow& window, const wxString& caption) {
  wxFont bold = window.GetFont();
  bold.MakeBold();
  int width = 0;
  int height = 0;
  window.GetTextExtent(caption, &width, &height, nullptr, nullptr, &bold);
  constexpr int kTitleButtons = 6;  // close, minimise and the bar's margins, in text heights
  return width + kTitleButtons * height;
}

void MessageBoxDialog::AddIcon(wxSizer* row, Icon icon) {
  icon_art_ = ArtFor(icon);
  if (icon_art_.empty()) return;
  const wxBitmap picture = wxArtProvider::GetBitmap(icon_art_, wxART_MESSAGE_BOX);
  row->Add(new wxStaticBitmap(this, wxID_ANY, picture), 0, wxALIGN_TOP | wxRIGHT, kMargin);
}

// The text wraps at a readable width inside a window that scrolls once the
// text is taller (or a word wider) than the display leaves room for.
void MessageBoxDialog::AddText(wxSizer* row, const wxRect& display) {
  area_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxVSCROLL | wxHSCROLL);
  text_ = new wxStaticText(area_, wxID_ANY, wxString());
  text_->SetLabelText(message_);  // "&" is a character here, not an access key
  const int max_width = MaxTextWidth(display, area_->GetCharWidth());
  text_->Wrap(max_width);
  auto* inside = new wxBoxSizer(wxVERTICAL);
  inside->Add(text_);
  area_->SetSizer(inside);
  area_->SetScrollRate(area_->GetCharWidth(), area_->GetCharHeight());
  area_->FitInside();

  const wxSize needed = text_->GetBestSize();
  const int max_height = MaxTextHeight(display);
  const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area_);
  wxSize shown(std::min(needed.x, max_width), std::min(needed.y, max_height));
  // A scroll bar takes room from the text it scrolls.
  if (needed.y > max_height) shown.x = std::min(needed.x, max_width) + bar;
  if (needed.x > max_width) shown.y = std::min(needed.y + bar, max_height);
  area_->SetMinSize(shown);
  row->Add(area_, 1, wxEXPAND);
}

InputBoxDialog::InputBoxDialog(const std::string& prompt, const std::string& title,
                               const std::string& default_text, wxWindow* parent)
    : wxTextEntryDialog(parent, ToWxLines(prompt), ToWx(title), ToWx(default_text), wxOK | wxCANCEL | wxCENTRE) {
  // The toolkit's box shows each line of the prompt as a text of its own.
  const int max_width = MessageBoxDialog::MaxTextWidth(DisplayArea(), GetCharWidth());
  for (wxWindow* child : GetChildren())
    if (auto* line = dynamic_cast<wxStaticText*>(child)) line->Wrap(max_width);
  GetSizer()->SetSizeHints(this);
  Centre(wxBOTH);
}

void MessageBoxDialog::AddButtons(wxSizer* column, const MessageBoxSpec& box) {
  const std::vector<int> ids = ButtonIds(box.buttons);
  const auto pick = static_cast<std::size_t>(std::clamp(box.default_button, 1, 3) - 1);
  default_id_ = pick < ids.size() ? ids[pick] : ids.front();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  for (const int id : ids) {
    auto* button = new wxButton(this, id);
    buttons->Add(button, 0, wxLEFT | wxRIGHT, kMargin / 2);
    if (id == default_id_) button->SetDefault();
  }
  column->Add(buttons, 0, wxALIGN_CENTRE | wxBOTTOM, kMargin);
  // Every button ends the box with its own id, Yes and No included.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { EndModal(e.GetId()); });
  // Focus is given once the box is about to show.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
    e.Skip();
    if (wxWindow* button = FindWindow(default_id_)) button->SetFocus();
  });
}

}  // namespace tess::platform::wx
