// The frame the economy comments share, and the middling-economy comment.
#include "reports/economy_comments.h"

#include "reports/economy_comment_frame.h"
#include "reports/history_stats.h"

namespace tess {

// Picks a sentence for an industry by gathering the shared facts into a CommentFrame and then
// searching tables of industry rows. COMMENT_MEDIOCRE_ECON chooses the table from the projected
// rating and GDP growth, and FirstMatch runs the rule of the row that lists the industry.
std::string IndustryLower(const std::string& display_name, int32_t industry) {
  std::string lower = text::LCase(display_name);
  if (industry == 65) Sub(lower, "tv", "TV");
  return lower;
}

CommentFrame MakeCommentFrame(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                              const std::string& IndDisplayName, bool with_trend) {
  CommentFrame f;
  f.IndNo = IndNo;
  f.OutlookClass = OutlookClass;
  f.ProjRating = ProjRating;
  f.CurRating = CurRating;
  f.IndDisplayName = IndDisplayName;
  f.IndLower = IndustryLower(IndDisplayName, IndNo);
  f.VarKey = static_cast<int16_t>(IndNo + g.Quarter);
  if (with_trend) {
    // The first call compares now with three months ago; the second needs both of the last two
    // monthly steps to go the same way. A 0 from either leaves both flags false.
    f.GdpTrend = TrendDirection(g, kGdpSeries, 3, 3);
    const int32_t recent = TrendDirection(g, kGdpSeries, 2, 1);
    f.slowing = f.GdpTrend < 0 && recent < 0;
    f.picking_up = f.GdpTrend > 0 && recent > 0;
  }
  return f;
}

std::string FirstMatch(GameState& g, const CommentFrame& f, const std::vector<CommentRow>& table) {
  // The first row listing the industry decides, even if its rule returns empty text, so row order
  // matters.
  for (const CommentRow& row : table)
    if (In(f.IndNo, row.industries)) return row.rule(g, f);
  return "";
}

std::string COMMENT_MEDIOCRE_ECON(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                                  const std::string& IndDisplayName) {
  return RunComment(g, "COMMENT_MEDIOCRE_ECON", IndDisplayName, [&](std::string& result) {
    const CommentFrame f = MakeCommentFrame(g, IndNo, OutlookClass, ProjRating, CurRating, IndDisplayName, true);
    if (f.ProjRating > 19.4f && g.GDPRate < 3.0f) {
      // Precious metals and transportation equipment get no comment at all.
      if (f.IndNo == 50 || f.IndNo == 53) return;
      result = FirstMatch(g, f, SlowEconomyTable());
    } else if (f.ProjRating < 10.4f && g.GDPRate >= 3.0f) {
      result = FirstMatch(g, f, SolidEconomyTable());
    }
    // A rating of 20 comes here directly when GDP growth is 3.5, or after SlowEconomyTable gave
    // nothing.
    if (result.empty() && f.ProjRating > 19.4f) result = FirstMatch(g, f, SteadyGainTable());
  });
}

}  // namespace tess
