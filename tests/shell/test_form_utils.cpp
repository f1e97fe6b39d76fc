/*
 * Checks helpers that forms share: the colour, brush and font tables in the game state, the fields
 * of a notification record, and the dialog size needed for a wanted client area. The table tests
 * need a game state built on the headless platform; the others work on plain records and form
 * descriptions. For notifications the record's code comes first: it decides whether the id and
 * text are used.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/form_utils.h"

namespace tess::form_utils_test {
namespace {

// The palette runs from 0 to 31, so 32 and -1 are the nearest numbers outside it and give black
// instead of failing.
TEST(ColorNumberRGB, PaletteAndBlackOutside) {
  const struct {
    int32_t number;
    Rgb rgb;
  } cases[] = {
      {0, {0, 0, 0}},         {3, {0, 128, 128}},     {4, {196, 0, 0}},
      {7, {196, 196, 196}},   {14, {255, 255, 0}},    {17, {128, 160, 255}},
      {25, {188, 220, 255}},  {31, {228, 228, 228}},  {32, {0, 0, 0}},
      {-1, {0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorNumberRGB(c.number), c.rgb) << c.number;
}

TEST(ColorBrushesAndFonts, TablesCoverTheirRanges) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  CreateColorBrushes(*g);
  LoadStockFonts(*g);
  EXPECT_EQ(g->ColorTable.Lo(), 0);
  EXPECT_EQ(g->ColorTable.Hi(), 31);
  EXPECT_EQ(g->ColorTable(12), (Rgb{255, 0, 0}));
  EXPECT_EQ(g->BrushTable(12), 12);
  EXPECT_EQ(g->FontTable.Hi(), 5);
  EXPECT_EQ(g->FontTable(1), platform::StockFont::kSystemFixed);
  EXPECT_EQ(g->FontTable(5), platform::StockFont::kOemFixed);
  FreeFonts(*g);
  EXPECT_EQ(g->FontTable(5), platform::StockFont::kOemFixed);  // stock fonts stay
}

NotifyRecord ToolTipRequest(uintptr_t id, uint32_t flags = 0) {
  NotifyRecord r;
  r.code = kToolTipNeedText;
  r.id_from = id;
  r.flags = flags;
  return r;
}

// The field takes 79 characters plus the terminator at index 79, so the last 21 of the 100 are
// dropped.
TEST(ToolTip, LongTextIsCutTo79CharactersAndNul) {
  NotifyRecord r = ToolTipRequest(168);
  SetToolTipText(r, std::string(100, 'x'));
  EXPECT_EQ(std::string(r.text.data()), std::string(79, 'x'));
  EXPECT_EQ(r.text[79], '\0');
}

TEST(ToolTip, EmptyTextOrOtherRecordLeavesTheFieldAlone) {
  NotifyRecord r = ToolTipRequest(168);
  SetToolTipText(r, "Control -  %Change");
  SetToolTipText(r, "");
  EXPECT_EQ(std::string(r.text.data()), "Control -  %Change");

  // The text is valid but the code is not a tooltip request, so the field keeps its initial empty
  // string.
  NotifyRecord other;
  other.code = kTabSelChange;
  SetToolTipText(other, "abc");
  EXPECT_EQ(other.text[0], '\0');
}

// With flags 0 the record's id is the control id itself; kIdIsHandle makes it a window handle that
// the callback translates, here 0x5000 to 202.
TEST(ToolTip, ControlIdFromIdOrFromWindowHandle) {
  EXPECT_EQ(ToolTipControlId(ToolTipRequest(168)), 168);
  const auto by_handle = [](intptr_t window) { return window == 0x5000 ? 202 : 0; };
  EXPECT_EQ(ToolTipControlId(ToolTipRequest(0x5000, kIdIsHandle), by_handle), 202);

  // Not a tooltip request: 0, whatever the flags say.
  NotifyRecord other = ToolTipRequest(0x5000, kIdIsHandle);
  // The callback would answer 7, so both the 0 and the unset flag show that the code is tested
  // first.
  other.code = -2;
  bool asked = false;
  EXPECT_EQ(ToolTipControlId(other, [&](intptr_t) { asked = true; return 7; }), 0);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(IsToolTipNotify(other));
}

TEST(TabChange, OnlyTheTabCodeMatches) {
  NotifyRecord r;
  r.id_from = 77;
  r.code = kTabSelChange;
  EXPECT_TRUE(IsTabSelChange(r));
  EXPECT_EQ(TabChangeControlId(r), 77);
  // The id is still 77; the changed code alone turns the answer into 0.
  r.code = kToolTipNeedText;
  EXPECT_FALSE(IsTabSelChange(r));
  EXPECT_EQ(TabChangeControlId(r), 0);
}

TEST(FitClientSize, GrowsByWhatTheFrameTakes) {
  const struct {
    bool caption, hscroll, vscroll;
    int32_t flag;
    bool wider, taller;
  } cases[] = {
      {false, false, false, 1, false, false},
      {true, false, false, 0, false, false},  // flag 0: the caption is not counted
      {true, false, false, 1, false, true},
      {false, true, false, 0, false, true},
      {false, false, true, 0, true, false},
  };
  for (const auto& c : cases) {
    platform::FormSpec s{"FORM9", "x", 0, 0, 200, 100};
    s.style.caption = c.caption;
    s.style.hscroll = c.hscroll;
    s.style.vscroll = c.vscroll;
    // Only the direction of growth is checked, not the exact frame sizes: a vertical bar widens, a
    // horizontal bar or a counted caption heightens.
    const DialogSize size = FitClientSize(s, c.flag);
    EXPECT_EQ(size.w > 200, c.wider) << c.caption << c.hscroll << c.vscroll << c.flag;
    EXPECT_EQ(size.h > 100, c.taller) << c.caption << c.hscroll << c.vscroll << c.flag;
    EXPECT_GE(size.w, 200);
    EXPECT_GE(size.h, 100);
    EXPECT_EQ(s.w, 200);  // the form description stays as designed
  }
}

}  // namespace
}  // namespace tess::form_utils_test
