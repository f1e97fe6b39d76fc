// The boxes a player sees. A message box: the game's text, wrapped to a
// readable width and scrolled when it is taller than the screen allows, the
// icon the box asks for (none when it asks for none) and its buttons. An
// input box: the game's prompt, wrapped the same way, the answer and OK and
// Cancel.
#pragma once

#include <string>

#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "platform/ui.h"

namespace tess::platform::wx {

class MessageBoxDialog : public wxDialog {
 public:
  // parent: the window the box belongs to, or null.
  explicit MessageBoxDialog(const MessageBoxSpec& box, wxWindow* parent = nullptr);

  // The text as given, with the toolkit's line breaks and none added.
  const wxString& GetMessage() const { return message_; }
  // The text as laid out, wrapped lines and all.
  const wxStaticText* TextWindow() const { return text_; }
  // The window the text scrolls in.
  const wxScrolledWindow* TextArea() const { return area_; }
  // The picture of the icon asked for; empty when the box has none.
  const wxArtID& IconArt() const { return icon_art_; }
  // The id of the button Enter presses.
  int DefaultButtonId() const { return default_id_; }

  // The widest a box's text runs, and the tallest it grows before it
  // scrolls, on the display the box shows on.
  static int MaxTextWidth(const wxRect& display, int char_width);
  static int MaxTextHeight(const wxRect& display);
  // The narrowest a window may be for the window manager to show its whole
  // caption: the caption set in bold, and room for the title bar's buttons.
  static int CaptionWidth(const wxWindow& window, const wxString& caption);

 private:
  void AddIcon(wxSizer* row, Icon icon);
  void AddText(wxSizer* row, const wxRect& display);
  void AddButtons(wxSizer* column, const MessageBoxSpec& box);

  wxString message_;
  wxStaticText* text_ = nullptr;
  wxScrolledWindow* area_ = nullptr;
  wxArtID icon_art_;
  int default_id_ = wxID_OK;
};

// A prompt of one long line would make the box wider than the screen: each
// of the prompt's lines wraps at the width a message box's text takes.
class InputBoxDialog : public wxTextEntryDialog {
 public:
  // parent: the window the box belongs to, or null.
  InputBoxDialog(const std::string& prompt, const std::string& title, const std::string& default_text,
                 wxWindow* parent = nullptr);
};

}  // namespace tess::platform::wx
