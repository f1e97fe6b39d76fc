// Where the toolkit backend puts a form that has no owner: its dialog units
// count from the top-left corner of the window that asked for it (the main
// window's when the player is at no other), and the whole form (or, when it
// is larger than the screen, its top-left part with the title bar) stays on
// the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/display.h>

#include "platform/ui.h"
#include "platform/wx/wx_ui.h"
#include "tests/gui/wx_test_support.h"

namespace tess::testing::wx_placement_test {
namespace {

using namespace platform;

// A form shown without an owner; ended when the test is over.
struct Unowned {
  explicit Unowned(const FormSpec& spec) : handle(Ui().NewForm(0, spec)) {
    Ui().ShowModeless(handle, true);
    EXPECT_TRUE(PumpUntil([this] { return Frame()->IsShown(); }));
    Settle();
  }
  ~Unowned() {
    Ui().EndForm(handle, 0);
    Settle();
  }
  wxFrame* Frame() const { return Ui().FormWindow(handle); }
  wxPoint Pixels(int x, int y) const { return Frame()->ConvertDialogToPixels(wxPoint(x, y)); }
  FormHandle handle;
};

wxRect ScreenArea() { return wxDisplay(0u).GetClientArea(); }

// The main window, moved away from the screen's corner so that counting
// from either is told apart.
struct MovedMainWindow : Unowned {
  MovedMainWindow() : Unowned(FormSpec{kMainFormName, "Desk", 0, 0, 300, 200}) {
    Frame()->Move(wxPoint(170, 130));
    Settle();
  }
};

TEST(WxPlacement, AFormWithoutOwnerCountsItsPositionFromTheMainWindowsCorner) {
  MovedMainWindow main;
  const wxPoint corner = main.Frame()->GetScreenPosition();
  ASSERT_EQ(corner, wxPoint(170, 130));
  Unowned report(FormSpec{"FORM4", "Report", 30, 20, 80, 40});
  EXPECT_EQ(report.Frame()->GetScreenPosition(), corner + report.Pixels(30, 20));
  // An owned form keeps counting from its owner's client area.
  const FormHandle owned = Ui().NewForm(report.handle, FormSpec{"FORM9", "Owned", 10, 5, 40, 20});
  Ui().ShowModeless(owned, true);
  Settle();
  EXPECT_EQ(Ui().FormWindow(owned)->GetScreenPosition(),
            report.Frame()->ClientToScreen(wxPoint(0, 0)) + report.Pixels(10, 5));
  Ui().EndForm(owned, 0);
}

// A report asked for from another window (a menu window in its modal run
// over the main window) comes up by that window, not by the main window.
TEST(WxPlacement, AFormWithoutOwnerCountsFromTheWindowThatAskedForIt) {
  MovedMainWindow main;
  const FormHandle menu = Ui().NewForm(0, FormSpec{"FORM24", "Research", 0, 0, 120, 100});
  bool looked = false;
  Later([&] {
    wxFrame* asking = Ui().FormWindow(menu);
    OnScreen(asking);
    asking->Move(wxPoint(420, 260));
    Settle();
    ASSERT_EQ(asking->GetScreenPosition(), wxPoint(420, 260));
    Unowned report(FormSpec{"FORM4", "Report", 30, 20, 80, 40});
    EXPECT_EQ(report.Frame()->GetScreenPosition(), wxPoint(420, 260) + report.Pixels(30, 20));
    looked = true;
    Ui().EndForm(menu, 0);
  });
  Ui().ShowModal(menu);
  EXPECT_TRUE(looked);
}

// A form placed by its owner, or centred over it, stays on the screen too
// when the owner stands near the screen's edge.
TEST(WxPlacement, AnOwnedFormNearTheScreensEdgeIsKeptOnIt) {
  const wxRect area = ScreenArea();
  Unowned owner(FormSpec{"FORM30", "Owner", 0, 0, 160, 100});
  owner.Frame()->Move(area.GetBottomRight() - owner.Frame()->GetSize() + wxSize(1, 1));
  Settle();
  struct Row {
    const char* what;
    FormSpec spec;
  };
  std::vector<Row> rows = {{"placed in its client area", {"FORM31", "Owned", 120, 80, 120, 80}},
                           {"centred over it", {"FORM32", "Centred", 0, 0, 300, 200}}};
  rows[1].spec.style.centred = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const FormHandle f = Ui().NewForm(owner.handle, row.spec);
    Ui().ShowModeless(f, true);
    Settle();
    const wxRect r = Ui().FormWindow(f)->GetScreenRect();
    EXPECT_TRUE(area.Contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    Ui().EndForm(f, 0);
    Settle();
  }
}

TEST(WxPlacement, WithNoMainWindowAFormCountsFromTheScreensCorner) {
  Unowned tool(FormSpec{"FORM33", "Tool", 30, 20, 80, 40});
  EXPECT_EQ(tool.Frame()->GetScreenPosition(), ScreenArea().GetPosition() + tool.Pixels(30, 20));
}

TEST(WxPlacement, AFormThatWouldRunOffTheScreenIsKeptOnIt) {
  MovedMainWindow main;
  const wxRect area = ScreenArea();
  struct Row {
    const char* what;
    FormSpec spec;
    // Which edges of the form must meet the screen's.
    bool at_left, at_top, at_right, at_bottom;
  };
  const std::vector<Row> rows = {
      {"past the bottom right", {"FORM4", "Report", 900, 900, 120, 80}, false, false, true, true},
      {"before the top left", {"FORM4", "Report", -400, -300, 120, 80}, true, true, false, false},
      {"larger than the screen", {"FORM4", "Report", 200, 200, 2000, 2000}, true, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Unowned form(row.spec);
    const wxRect r = form.Frame()->GetScreenRect();
    EXPECT_GE(r.x, area.x);
    EXPECT_GE(r.y, area.y);
    EXPECT_EQ(r.x == area.x, row.at_left);
    EXPECT_EQ(r.y == area.y, row.at_top);
    // The toolkit may cut a form larger than the screen to the screen's size;
    // its far edges are told only for a form that fits.
    if (r.width < area.width) {
      EXPECT_LE(r.GetRight(), area.GetRight());
      EXPECT_EQ(r.GetRight() == area.GetRight(), row.at_right);
    }
    if (r.height < area.height) {
      EXPECT_LE(r.GetBottom(), area.GetBottom());
      EXPECT_EQ(r.GetBottom() == area.GetBottom(), row.at_bottom);
    }
  }
}

}  // namespace
}  // namespace tess::testing::wx_placement_test
