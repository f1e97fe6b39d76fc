// The toolkit's controls for the control kinds a form describes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/radiobut.h>
#include <wx/window.h>

#include "platform/files.h"
#include "platform/ui.h"

namespace tess::platform::wx {

using NotifyFn = std::function<void(Notify)>;

// A static text, a framed label or a picture, drawn by itself so that it can
// wrap, align, take the palette's colours on every theme and report clicks.
class PaintedLabel : public wxWindow {
 public:
  enum class Edge { kNone, kSunken, kRaised };

  PaintedLabel(wxWindow* parent, const wxRect& rect, Edge edge);

  // The game's text; unless no_prefix, "&" marks an access key and "&&"
  // shows one ampersand.
  void SetGameText(const wxString& text, bool no_prefix);
  void SetAlignment(Align align, bool centre_vertically);
  // A picture instead of text; an invalid bitmap shows the resource name.
  void SetPicture(const wxBitmap& bitmap, const wxString& name);
  // Reports clicks and double clicks when set.
  void SetNotify(NotifyFn notify) { notify_ = std::move(notify); }

  // The text as the player reads it.
  const wxString& ShownText() const { return shown_; }
  // The colour the text is painted in: the label's own, or, while the label
  // is disabled, that colour dimmed halfway toward the background, so that
  // it reads as greyed and stays readable on any background (the theme's
  // grey text vanishes on a bright green one).
  wxColour TextColour() const;
  bool HasPicture() const { return picture_.IsOk(); }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent&);
  // The lines drawn at the label's size, wrapped at that width.
  std::vector<wxString> LinesShown(int line_height, int width);
  int EdgeWidth() const;
  void PaintEdge(wxDC& dc) const;
  void PaintText(wxDC& dc, const wxRect& inner);
  void PaintPicture(wxDC& dc, const wxRect& inner);
  void OnLeftUp(wxMouseEvent&);
  void OnDoubleClick(wxMouseEvent&);

  Edge edge_;
  wxString shown_;
  Align align_ = Align::kLeft;
  bool centre_vertically_ = false;
  wxBitmap picture_;
  wxBitmap scaled_;
  wxString picture_name_;
  NotifyFn notify_;
  bool after_double_click_ = false;
};

// The picture in a file (see platform/pictures.h); an invalid bitmap for no
// file ("") or one that does not read.
wxBitmap LoadPicture(const std::string& file);

// Creates the control a spec describes on `parent`, at `rect` in pixels, and
// routes what it reports to `notify`. A picture control shows the picture in
// `picture_file`, or its resource name where there is none.
wxWindow* MakeControl(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                      const std::string& picture_file, NotifyFn notify);

// Clears an option button; the other option buttons of its parent stay
// clear, as they were.
void UncheckOption(wxRadioButton* option);

// The caption window of a group frame; null for other windows.
PaintedLabel* GroupCaption(wxWindow* group_frame);

// Sets text and background colour; an invalid colour restores the
// platform's own. A group frame's colours go to its caption.
void SetControlColours(wxWindow* window, const wxColour& text, const wxColour& background);

// Writes the game's text into a control of that kind.
void SetControlText(wxWindow* window, ControlKind kind, const ControlStyle& style,
                    const wxString& text);

}  // namespace tess::platform::wx
