/*
 * Builds the wx widget for each control of a form and later changes its text and colours.
 * MakeControl picks a maker by kind: labels, framed labels and pictures become a PaintedLabel that
 * draws itself, while edit boxes, lists, drop-downs and buttons are toolkit widgets. Their events
 * are translated into Notify values for the one callback passed in. Option buttons share a hidden
 * leader per parent, which stands for the state where none is chosen, so UncheckOption works by
 * checking that leader.
 */
#include "platform/wx/wx_controls.h"

#include <memory>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/textwrapper.h>
#include <wx/valtext.h>

#include "platform/wx/wx_lookup.h"
#include "platform/wx/wx_text.h"

namespace tess::platform::wx {
namespace {

// Gathers the wrapped lines instead of drawing them, so that LinesShown can count and cut them
// before anything is painted.
class LineCollector : public wxTextWrapper {
 public:
  std::vector<wxString> lines;

 protected:
  void OnOutputLine(const wxString& line) override { lines.push_back(line); }
};

// Left edge for a line `width` pixels wide. A line wider than the room starts left of `inner` when
// centred or right-aligned: with inner.x 2, inner.width 40 and width 50, centring gives 2 + (40 -
// 50) / 2 = -3, and the clipping in PaintText cuts what sticks out.
int AlignedX(Align align, const wxRect& inner, int width) {
  switch (align) {
    case Align::kCentre: return inner.x + (inner.width - width) / 2;
    // GetRight() is the last pixel inside the rectangle, x + width - 1, hence the + 1.
    case Align::kRight: return inner.GetRight() + 1 - width;
    case Align::kLeft: break;
  }
  return inner.x;
}

// Toolkit buttons read "&" as the access-key mark, so under no_prefix each one is escaped to show
// as itself.
wxString ButtonLabel(const ControlSpec& spec, const wxString& text) {
  return spec.style.no_prefix ? wxControl::EscapeMnemonics(text) : text;
}

}  // namespace

// ---- PaintedLabel --------------------------------------------------------

PaintedLabel::PaintedLabel(wxWindow* parent, const wxRect& rect, Edge edge)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE),
      edge_(edge) {
  // Promises the toolkit that OnPaint covers the whole background itself; wxAutoBufferedPaintDC
  // requires this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  Bind(wxEVT_PAINT, &PaintedLabel::OnPaint, this);
  Bind(wxEVT_LEFT_UP, &PaintedLabel::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &PaintedLabel::OnDoubleClick, this);
}

void PaintedLabel::SetGameText(const wxString& text, bool no_prefix) {
  // The marks are taken out here because the label draws its own text; measuring and painting only
  // ever see the stripped form.
  shown_ = no_prefix ? text : wxStripMenuCodes(text, wxStrip_Mnemonics);
  // The cached best size belongs to the old text, and FitCaption asks for the size again after a
  // caption changes.
  InvalidateBestSize();
  Refresh();
}

// One line of the text: the size a group frame gives its caption.
wxSize PaintedLabel::DoGetBestSize() const {
  return GetTextExtent(shown_) + wxSize(4, 0);
}

void PaintedLabel::SetAlignment(Align align, bool centre_vertically) {
  align_ = align;
  centre_vertically_ = centre_vertically;
  Refresh();
}

void PaintedLabel::SetPicture(const wxBitmap& bitmap, const wxString& name) {
  picture_ = bitmap;
  picture_name_ = name;
  // Drops the copy scaled from the previous bitmap. PaintPicture compares sizes only, so the old
  // picture would otherwise stay on show in a control of unchanged size.
  scaled_ = wxBitmap();
  Refresh();
}

void PaintedLabel::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  const wxRect inner = wxRect(GetClientSize()).Deflate(EdgeWidth());
  // A name without a usable bitmap still takes the picture path, which then draws a placeholder.
  // Text is painted only when both are missing.
  if (picture_.IsOk() || !picture_name_.empty())
    PaintPicture(dc, inner);
  else
    PaintText(dc, inner);
  PaintEdge(dc);
}

// Draws the edge as two nested rings, i = 0 being the outer one. A raised edge is light at the top
// and left and dark at the bottom and right; a sunken one is the reverse.
void PaintedLabel::PaintEdge(wxDC& dc) const {
  if (edge_ == Edge::kNone) return;
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT);
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
  const wxColour darkest = wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
  const bool raised = edge_ == Edge::kRaised;
  const wxSize s = GetClientSize();
  for (int i = 0; i < 2; ++i) {
    const wxColour top_left = raised ? light : (i == 0 ? dark : darkest);
    const wxColour bottom_right = raised ? (i == 0 ? darkest : dark) : light;
    // Last column and row of ring i: a client area 100 pixels wide gives r = 99 for the outer ring
    // and 98 for the inner.
    const int r = s.x - 1 - i, b = s.y - 1 - i;
    dc.SetPen(wxPen(top_left));
    dc.DrawLine(i, i, r, i);
    dc.DrawLine(i, i, i, b);
    dc.SetPen(wxPen(bottom_right));
    // DrawLine leaves out its end point, so r + 1 is needed to reach the corner pixel. The other
    // lines stop short at corners that this line or the right-hand one fills.
    dc.DrawLine(i, b, r + 1, b);
    dc.DrawLine(r, i, r, b);
  }
}

// Words wrap onto as many lines as the label holds whole; a label one line
// high shows its first line unwrapped, cut at its end rather than showing
// the top of a second line.
std::vector<wxString> PaintedLabel::LinesShown(int line_height, int width) {
  // Whole lines that fit, at least one: a label 40 high with a raised edge and 16-pixel lines has
  // (40 - 4) / 16 = 2. The inner max keeps a line height of zero from dividing by zero.
  const int room = std::max(1, (GetClientSize().y - 2 * EdgeWidth()) / std::max(1, line_height));
  if (room == 1) return {shown_.BeforeFirst('\n')};
  LineCollector wrapped;
  wrapped.Wrap(this, shown_, width);
  if (static_cast<int>(wrapped.lines.size()) > room) wrapped.lines.resize(room);
  return wrapped.lines;
}

// Has to match the number of rings PaintEdge draws, since the room for text and pictures is what
// this width leaves.
int PaintedLabel::EdgeWidth() const { return edge_ == Edge::kNone ? 0 : 2; }

// A disabled label takes the midpoint of text and background, channel by channel: 0 on 196 gives
// 98. IsThisEnabled asks for the label's own state and not its parents', so labels keep their full
// colour while a modal form disables the window they are on.
wxColour PaintedLabel::TextColour() const {
  const wxColour text = GetForegroundColour();
  if (IsThisEnabled()) return text;
  const wxColour back = GetBackgroundColour();
  const auto half = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>((a + b) / 2); };
  return wxColour(half(text.Red(), back.Red()), half(text.Green(), back.Green()), half(text.Blue(), back.Blue()));
}

void PaintedLabel::PaintText(wxDC& dc, const wxRect& inner) {
  dc.SetFont(GetFont());
  dc.SetTextForeground(TextColour());
  const int line_height = dc.GetCharHeight();
  const std::vector<wxString> lines = LinesShown(line_height, inner.width);
  const int total = line_height * static_cast<int>(lines.size());
  // Centres the block of lines: two 14-pixel lines in a room 36 high start (36 - 28) / 2 = 4
  // pixels down. A block taller than the room starts at its top, so the first line stays readable.
  int y = centre_vertically_ ? inner.y + std::max(0, (inner.height - total) / 2) : inner.y;
  dc.SetClippingRegion(inner);
  for (const wxString& line : lines) {
    dc.DrawText(line, AlignedX(align_, inner, dc.GetTextExtent(line).x), y);
    y += line_height;
  }
  // PaintEdge draws on the same dc outside `inner`, so a clipping region left in place would hide
  // the edge.
  dc.DestroyClippingRegion();
}

void PaintedLabel::PaintPicture(wxDC& dc, const wxRect& inner) {
  if (!picture_.IsOk()) {
    // No art for this resource yet: show where it goes and what it is.
    dc.SetPen(wxPen(GetForegroundColour()));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(inner);
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawLabel(picture_name_, inner, wxALIGN_CENTRE);
    return;
  }
  // The scaled copy is kept between paints and made again only when the room changes size or
  // SetPicture has dropped it. The picture is stretched to fill the room, whatever its
  // proportions.
  if (!scaled_.IsOk() || scaled_.GetSize() != inner.GetSize()) {
    wxImage image = picture_.ConvertToImage();
    // An image cannot be scaled to zero size; the floor of 1 covers a control too small to leave
    // room inside its edge.
    image.Rescale(std::max(1, inner.width), std::max(1, inner.height), wxIMAGE_QUALITY_HIGH);
    scaled_ = wxBitmap(image);
  }
  dc.DrawBitmap(scaled_, inner.GetPosition(), true);
}

void PaintedLabel::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  // The release that ends a double click belongs to the double click.
  if (std::exchange(after_double_click_, false)) return;
  // A label that is not meant to report clicks has no callback set, so the empty case is a normal
  // one.
  if (notify_) notify_(Notify::kClicked);
}

void PaintedLabel::OnDoubleClick(wxMouseEvent& event) {
  event.Skip();
  // A double click arrives as release, double click, release. The first release has already
  // reported kClicked, and this flag silences the second; the exchange in OnLeftUp clears it, so
  // the next single click counts again.
  after_double_click_ = true;
  if (notify_) notify_(Notify::kDoubleClicked);
}

// ---- Making controls -------------------------------------------------------

wxBitmap LoadPicture(const std::string& file) {
  // The answer is an invalid bitmap both for an empty name and for a file that does not load;
  // PaintedLabel then draws the resource's name instead.
  if (file.empty()) return wxBitmap();
  wxBitmap bitmap(wxString::FromUTF8(file), wxBITMAP_TYPE_ANY);
  return bitmap.IsOk() ? bitmap : wxBitmap();
}

namespace {

// A framed label is centred both ways and reports clicks whatever its style says. A plain label
// follows the style's alignment, starts at the top and reports only when the style has notify.
PaintedLabel* MakeLabel(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                        NotifyFn notify) {
  const bool framed = spec.kind == ControlKind::kFramedLabel;
  const auto edge = framed              ? PaintedLabel::Edge::kRaised
                    : spec.style.sunken ? PaintedLabel::Edge::kSunken
                                        : PaintedLabel::Edge::kNone;
  auto* label = new PaintedLabel(parent, rect, edge);
  label->SetAlignment(framed ? Align::kCentre : spec.style.align, framed);
  label->SetGameText(ToWxLines(spec.text), spec.style.no_prefix);
  if (framed || spec.style.notify) label->SetNotify(std::move(notify));
  return label;
}

PaintedLabel* MakePicture(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                          const std::string& picture_file, NotifyFn notify) {
  auto* picture = new PaintedLabel(parent, rect,
                                   spec.style.sunken ? PaintedLabel::Edge::kSunken
                                                     : PaintedLabel::Edge::kNone);
  // For a picture the spec's text is the resource name, handed over to be drawn when there is no
  // bitmap.
  picture->SetPicture(LoadPicture(picture_file), ToWx(spec.text));
  if (spec.style.notify) picture->SetNotify(std::move(notify));
  return picture;
}

// A group box whose caption is a label window of its own, so that the
// caption takes the palette's colours while the inside stays transparent.
// The caption sits on the box's top line, as a group box shows it.
class GroupFrame : public wxStaticBox {
 public:
  // The caption is made first, at a throw-away size, because its height decides where the box
  // goes. Create then puts the box half a caption lower and makes it that much shorter: with a
  // caption 16 high, a rectangle at y 20 and 100 high gives a box at y 28 and 92 high, so the
  // bottom stays at 120.
  GroupFrame(wxWindow* parent, const ControlSpec& spec, const wxRect& rect)
      : caption_(new PaintedLabel(parent, wxRect(rect.GetPosition(), wxSize(1, 1)),
                                  PaintedLabel::Edge::kNone)) {
    caption_->SetGameText(ToWx(spec.text), spec.style.no_prefix);
    const int half = caption_->GetBestSize().y / 2;
    Create(parent, wxID_ANY, wxString(), rect.GetPosition() + wxPoint(0, half),
           rect.GetSize() - wxSize(0, half));
    FitCaption();
    // Whichever of the two goes first, the caption is deleted once.
    caption_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
      // Destroy events travel up from child windows, so only the caption's own may clear the
      // pointer.
      if (e.GetEventObject() == caption_) caption_ = nullptr;
      e.Skip();
    });
  }
  // When the parent has deleted the caption first, the pointer is null and the delete does
  // nothing.
  ~GroupFrame() override { delete caption_; }

  // The caption is a sibling of the box and not its child, so hiding or disabling the box alone
  // would not reach it.
  bool Show(bool show = true) override {
    if (caption_) caption_->Show(show);
    return wxStaticBox::Show(show);
  }
  bool Enable(bool enable = true) override {
    if (caption_) {
      caption_->Enable(enable);
      // TextColour depends on the enabled state, so the caption has to be painted again.
      caption_->Refresh();
    }
    return wxStaticBox::Enable(enable);
  }
  PaintedLabel* Caption() const { return caption_; }
  // Centres the caption on the box's top line, half its own height in from the left. With the box
  // at y 28 and a caption 16 high it lands at y 20, the top of the described rectangle. The
  // caption must still exist, and this has to run again after each change of its text.
  void FitCaption() {
    const wxSize size = caption_->GetBestSize();
    caption_->SetSize(GetPosition().x + size.y / 2, GetPosition().y - size.y / 2, size.x, size.y);
  }

 private:
  PaintedLabel* caption_;
};

// Shows what was typed or pasted in capitals, the caret and the selection
// where they were. (The toolkit's own upper-casing leaves the caret before
// each typed character on some platforms, so typing comes out reversed.)
void KeepUpperCase(wxTextCtrl* edit) {
  const wxString value = edit->GetValue();
  const wxString upper = value.Upper();
  // Text already in capitals is left alone, so ordinary edits never disturb the caret.
  if (upper == value) return;
  long from = 0, to = 0;
  // Selection and caret are read before ChangeValue, which replaces the whole text and with it
  // both positions.
  edit->GetSelection(&from, &to);
  const long point = edit->GetInsertionPoint();
  // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so the handler that calls this function is
  // not entered again.
  edit->ChangeValue(upper);
  if (from != to)
    edit->SetSelection(from, to);
  else
    edit->SetInsertionPoint(point);
}

wxWindow* MakeEdit(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                   NotifyFn notify) {
  const ControlStyle& s = spec.style;
  long style = 0;
  // Long lines wrap unless the box is to scroll sideways.
  if (s.multiline) style |= wxTE_MULTILINE | (s.hscroll ? wxTE_DONTWRAP : 0);
  if (s.read_only) style |= wxTE_READONLY;
  if (s.align == Align::kCentre) style |= wxTE_CENTRE;
  if (s.align == Align::kRight) style |= wxTE_RIGHT;
  const wxTextValidator digits(wxFILTER_DIGITS);
  auto* edit = new wxTextCtrl(parent, wxID_ANY, s.multiline ? ToWxLines(spec.text) : ToWx(spec.text),
                              rect.GetPosition(), rect.GetSize(), style,
                              s.numbers_only ? digits : wxDefaultValidator);
  edit->SetInsertionPoint(0);  // a long text opens at its top
  // CallAfter runs this from the event loop, once the code now building the form has returned. A
  // call still pending is dropped if the edit box is deleted first.
  if (s.multiline) edit->CallAfter([edit] { edit->ShowPosition(0); });
  // Zero stands for no limit, and a multi-line box gets none whatever its max_length.
  if (s.max_length > 0 && !s.multiline) edit->SetMaxLength(static_cast<unsigned long>(s.max_length));
  // The handler outlives `spec`, so it captures a copy of the flag.
  const bool upper = s.upper_case;
  edit->Bind(wxEVT_TEXT, [notify, edit, upper](wxCommandEvent&) {
    // The capitals go in before the report, so a callback that reads the text back already gets
    // them.
    if (upper) KeepUpperCase(edit);
    notify(Notify::kEditChange);
  });
  if (s.notify) {
    edit->Bind(wxEVT_SET_FOCUS, [notify](wxFocusEvent& e) {
      // Skip lets the toolkit's own focus handling run too, which a text control needs for its
      // caret.
      e.Skip();
      notify(Notify::kGotFocus);
    });
  }
  return edit;
}

// The toolkit pads each row of a list above and below its text, which makes
// rows taller than the forms' dialog units allow for: the seven headlines
// of a list 72 units tall would show six and a half. Rows as tall as their
// text, as the forms were laid out for, are asked of the toolkit: the list's
// widget (wxWindow::GetHandle) holds its tree view, whose first column's
// cells lose their padding above and below. Only the toolkit's public
// functions are used, looked up like the others (platform/wx/wx_lookup.h).
void TightenRows(wxListBox* list) {
#ifdef __WXGTK3__
  using GetChild = void* (*)(void*);
  using TypeOf = unsigned long (*)();
  using IsA = int (*)(void*, unsigned long);
  using GetColumn = void* (*)(void*, int);
  using GetCells = void* (*)(void*);
  using Length = unsigned (*)(void*);
  using NthData = void* (*)(void*, unsigned);
  using GetPadding = void (*)(void*, int*, int*);
  using SetPadding = void (*)(void*, int, int);
  using FreeList = void (*)(void*);
  // Being static, each lookup runs once, when the first list box is made, and its result serves
  // all later ones.
  static const auto child_of = Lookup<GetChild>("gtk_bin_get_child");
  static const auto tree_view_type = Lookup<TypeOf>("gtk_tree_view_get_type");
  static const auto is_a = Lookup<IsA>("g_type_check_instance_is_a");
  static const auto column_of = Lookup<GetColumn>("gtk_tree_view_get_column");
  static const auto cells_of = Lookup<GetCells>("gtk_cell_layout_get_cells");
  static const auto length = Lookup<Length>("g_list_length");
  static const auto nth = Lookup<NthData>("g_list_nth_data");
  static const auto get_padding = Lookup<GetPadding>("gtk_cell_renderer_get_padding");
  static const auto set_padding = Lookup<SetPadding>("gtk_cell_renderer_set_padding");
  static const auto free_list = Lookup<FreeList>("g_list_free");
  // When a single function is not found, the list simply keeps the toolkit's padding; the row
  // height is the only thing that depends on this.
  if (!child_of || !tree_view_type || !is_a || !column_of || !cells_of || !length || !nth ||
      !get_padding || !set_padding || !free_list || !list->GetHandle())
    return;
  void* tree = child_of(list->GetHandle());
  // The pointers are untyped, so the child's type is checked before any tree-view function is
  // called on it.
  if (!tree || !is_a(tree, tree_view_type())) return;
  void* column = column_of(tree, 0);
  if (!column) return;
  void* cells = cells_of(column);
  for (unsigned i = 0, n = length(cells); i < n; ++i) {
    void* cell = nth(cells, i);
    int xpad = 0, ypad = 0;
    get_padding(cell, &xpad, &ypad);
    // The setter takes both paddings at once, so the horizontal one is read first and written back
    // unchanged.
    set_padding(cell, xpad, 0);
  }
  // The list returned for the cells is the caller's to free; the cells themselves still belong to
  // the column.
  free_list(cells);
#else
  (void)list;
#endif
}

wxWindow* MakeListBox(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                      NotifyFn notify) {
  long style = wxLB_SINGLE;
  if (spec.style.sorted) style |= wxLB_SORT;
  if (spec.style.hscroll) style |= wxLB_HSCROLL;
  auto* list = new wxListBox(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), 0,
                             nullptr, style);
  TightenRows(list);
  list->Bind(wxEVT_LISTBOX, [notify](wxCommandEvent&) { notify(Notify::kSelChange); });
  list->Bind(wxEVT_LISTBOX_DCLICK,
             [notify](wxCommandEvent&) { notify(Notify::kDoubleClicked); });
  return list;
}

wxWindow* MakeComboList(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                        NotifyFn notify) {
  long style = wxCB_READONLY | (spec.style.sorted ? wxCB_SORT : 0);
  // The described height includes the dropped-down list; the closed box keeps
  // the toolkit's own height.
  auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), rect.GetPosition(),
                               wxSize(rect.width, -1), 0, nullptr, style);
  // Tells the close-up whether a choice was made while the list was open: dropping down clears it,
  // choosing sets it, and closing with it still false reports kSelEndCancel. This relies on the
  // choice arriving before the close-up. The handlers share ownership, so the flag lives as long
  // as they do.
  auto chosen = std::make_shared<bool>(false);
  combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [chosen](wxCommandEvent& e) {
    *chosen = false;
    e.Skip();
  });
  combo->Bind(wxEVT_COMBOBOX, [notify, chosen](wxCommandEvent&) {
    *chosen = true;
    // One choice gives two reports, the changed selection first and then its confirmation.
    notify(Notify::kSelChange);
    notify(Notify::kSelEndOk);
  });
  combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [notify, chosen](wxCommandEvent& e) {
    if (!*chosen) notify(Notify::kSelEndCancel);
    e.Skip();
  });
  return combo;
}

// Push buttons, check boxes and option buttons differ here only in widget class and event type;
// all of them report kClicked.
template <typename Control>
wxWindow* MakeClickable(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                        const wxEventTypeTag<wxCommandEvent>& type, NotifyFn notify) {
  auto* control = new Control(parent, wxID_ANY, ButtonLabel(spec, ToWx(spec.text)),
                              rect.GetPosition(), rect.GetSize());
  control->Bind(type, [notify](wxCommandEvent&) { notify(Notify::kClicked); });
  return control;
}

// The hidden option button at the head of a parent's group: GTK checks the
// first option button of a group as it is made, and lets no click through on
// a checked one, whereas a form's option buttons start with none checked.
// The hidden leader holds that state.
wxRadioButton* NoneOption(wxWindow* parent) {
  // The first option button among the children is taken to be the leader. That holds because
  // MakeControl calls this before it makes an option button: the first call creates the leader,
  // later ones find it.
  for (wxWindow* child : parent->GetChildren())
    if (auto* option = dynamic_cast<wxRadioButton*>(child)) return option;
  // wxRB_GROUP starts a new group, and the option buttons made after it without the flag join it,
  // so checking one clears the others, the leader included.
  auto* none = new wxRadioButton(parent, wxID_ANY, "", wxDefaultPosition, wxSize(0, 0), wxRB_GROUP);
  none->Hide();
  return none;
}

}  // namespace

// Checking the hidden leader clears the rest of the group. An option that is not checked is left
// alone, since acting on it would clear the mark of whichever button does have it.
void UncheckOption(wxRadioButton* option) {
  if (option->GetValue()) NoneOption(option->GetParent())->SetValue(true);
}

// Returns the new window, which belongs to `parent`, or null for the two shapes, so a caller has
// to expect null. `picture_file` matters for pictures only.
wxWindow* MakeControl(wxWindow* parent, const ControlSpec& spec, const wxRect& rect,
                      const std::string& picture_file, NotifyFn notify) {
  switch (spec.kind) {
    case ControlKind::kLabel:
    case ControlKind::kFramedLabel: return MakeLabel(parent, spec, rect, notify);
    case ControlKind::kPicture: return MakePicture(parent, spec, rect, picture_file, notify);
    case ControlKind::kGroupFrame: return new GroupFrame(parent, spec, rect);
    case ControlKind::kEdit: return MakeEdit(parent, spec, rect, notify);
    case ControlKind::kListBox: return MakeListBox(parent, spec, rect, notify);
    case ControlKind::kComboList: return MakeComboList(parent, spec, rect, notify);
    case ControlKind::kButton: {
      auto* button = MakeClickable<wxButton>(parent, spec, rect, wxEVT_BUTTON, notify);
      if (spec.style.default_button) static_cast<wxButton*>(button)->SetDefault();
      return button;
    }
    case ControlKind::kCheckBox:
      return MakeClickable<wxCheckBox>(parent, spec, rect, wxEVT_CHECKBOX, notify);
    case ControlKind::kOptionButton:
      // Has to come before the button itself, so that the leader heads the group and takes the
      // check GTK gives to its first member.
      NoneOption(parent);
      return MakeClickable<wxRadioButton>(parent, spec, rect, wxEVT_RADIOBUTTON, notify);
    case ControlKind::kFilledRect:
    case ControlKind::kFrameRect: break;  // painted by the form (WxUi::AddShape)
  }
  return nullptr;
}

// GroupFrame is known only within this file, so other code reaches the caption through here. Any
// other kind of window gives null.
PaintedLabel* GroupCaption(wxWindow* window) {
  const auto* group = dynamic_cast<GroupFrame*>(window);
  return group ? group->Caption() : nullptr;
}

void SetControlColours(wxWindow* window, const wxColour& text, const wxColour& background) {
  // Of a group frame only the caption is coloured; the box keeps the toolkit's look.
  if (PaintedLabel* caption = GroupCaption(window)) window = caption;
  // Asked after the swap above, so that a group frame's caption counts as painted.
  const bool painted = dynamic_cast<PaintedLabel*>(window) != nullptr;
  // Painted labels need a real colour to paint with.
  window->SetForegroundColour(
      text.IsOk() || !painted ? text : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  window->SetBackgroundColour(
      background.IsOk() || !painted ? background
                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  window->Refresh();
}

// The casts are unchecked: `kind` must be the one the window was made with.
void SetControlText(wxWindow* window, ControlKind kind, const ControlStyle& style,
                    const wxString& text) {
  switch (kind) {
    case ControlKind::kLabel:
    case ControlKind::kFramedLabel:
      static_cast<PaintedLabel*>(window)->SetGameText(text, style.no_prefix);
      break;
    case ControlKind::kGroupFrame:
      static_cast<GroupFrame*>(window)->Caption()->SetGameText(text, style.no_prefix);
      // The caption was sized for the old text and would cut a longer one.
      static_cast<GroupFrame*>(window)->FitCaption();
      break;
    // ChangeValue sends no wxEVT_TEXT, so text set this way neither reports kEditChange nor passes
    // through KeepUpperCase.
    case ControlKind::kEdit: static_cast<wxTextCtrl*>(window)->ChangeValue(text); break;
    case ControlKind::kComboList: {
      auto* combo = static_cast<wxComboBox*>(window);
      // The search minds upper and lower case. Without a match FindString gives wxNOT_FOUND, -1,
      // which leaves the drop-down with nothing selected.
      combo->SetSelection(combo->FindString(text, true));
      break;
    }
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOptionButton:
      // Escapes the text as ButtonLabel does when the control is made, so a caption changed later
      // treats "&" the same way.
      window->SetLabel(style.no_prefix ? wxControl::EscapeMnemonics(text) : text);
      break;
    case ControlKind::kPicture:
    case ControlKind::kListBox:
    case ControlKind::kFilledRect:
    // These kinds have no text to change here, so a call for one of them has no effect.
    case ControlKind::kFrameRect: break;
  }
}

}  // namespace tess::platform::wx
