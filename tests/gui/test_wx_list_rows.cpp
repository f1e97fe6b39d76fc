// List boxes on a real (virtual) display: the rows a form's list is made
// tall enough for show whole, by the toolkit's own measure of where its rows
// lie and how much of the list is in view.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include <wx/listbox.h>

#include "platform/ui.h"
#include "platform/wx/wx_ui.h"
#include "tests/gui/wx_test_support.h"

namespace tess::testing::wx_list_rows_test {
namespace {

using namespace platform;

// The toolkit's rectangle and the functions that measure a tree view, looked
// up in the toolkit already loaded.
struct Area {
  int x, y, width, height;
};

// Where the list's row `row` lies, and how much of its rows are in view, in
// the coordinates of its rows with the list scrolled to its top.
struct RowGeometry {
  Area row{};
  Area view{};
};

RowGeometry Measure(wxListBox* list, int row) {
  using PathFromString = void* (*)(const char*);
  using FreePath = void (*)(void*);
  using BackgroundArea = void (*)(void*, void*, void*, Area*);
  using VisibleRect = void (*)(void*, Area*);
  const auto path_from = reinterpret_cast<PathFromString>(dlsym(RTLD_DEFAULT, "gtk_tree_path_new_from_string"));
  const auto free_path = reinterpret_cast<FreePath>(dlsym(RTLD_DEFAULT, "gtk_tree_path_free"));
  const auto background =
      reinterpret_cast<BackgroundArea>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_background_area"));
  const auto visible = reinterpret_cast<VisibleRect>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_visible_rect"));
  RowGeometry g;
  if (!path_from || !free_path || !background || !visible) {
    ADD_FAILURE() << "the toolkit's tree view functions are not there";
    return g;
  }
  void* path = path_from(std::to_string(row).c_str());
  background(list->m_treeview, path, nullptr, &g.row);
  free_path(path);
  visible(list->m_treeview, &g.view);
  return g;
}

// Shows a form with one list box of `height` dialog units holding `rows`
// lines, and measures each of them once the form is on the screen.
std::vector<RowGeometry> ShowList(int height, int rows) {
  const FormHandle form = Ui().NewForm(0, FormSpec{"ROWS", "Rows", 0, 0, 360, height + 20});
  ControlSpec spec{ControlKind::kListBox, 10, "", 5, 5, 349, height};
  spec.style.vscroll = true;
  Ui().AddControl(form, spec);
  for (int r = 1; r <= rows; ++r)
    Ui().ListAdd(form, 10, "Headline number " + std::to_string(r) + " of the news list, one line long");
  Ui().ShowModeless(form, true);
  OnScreen(Ui().FormWindow(form));
  auto* list = static_cast<wxListBox*>(Ui().ControlWindow(form, 10));
  std::vector<RowGeometry> measured;
  for (int r = 0; r < rows; ++r) measured.push_back(Measure(list, r));
  Ui().EndForm(form, 0);
  Settle();
  return measured;
}

// A headline list is made as many rows tall as the game fills it with: the
// single-screen desk's seven in 72 units, the main window's four in 42.
TEST(WxListRows, TheRowsAFormsListIsMadeForShowWhole) {
  const struct {
    int height;  // dialog units
    int rows;    // the rows the game fills in and means to be seen
  } cases[] = {{72, 7}, {42, 4}};
  for (const auto& c : cases) {
    const std::vector<RowGeometry> rows = ShowList(c.height, c.rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const RowGeometry& g = rows[r];
      EXPECT_GT(g.row.height, 0);
      EXPECT_LE(g.row.y + g.row.height, g.view.height)
          << "row " << r + 1 << " of " << c.rows << " in a list " << c.height << " units tall is cut";
    }
  }
}

}  // namespace
}  // namespace tess::testing::wx_list_rows_test
