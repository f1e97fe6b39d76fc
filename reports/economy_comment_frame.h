// What the three economy comments share: their arguments with the values
// derived from them, and their decision tables, in which the first row whose
// industries match is the only one tried.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/market_series.h"
#include "reports/phrases.h"
#include "shell/game_state.h"

namespace tess {

struct CommentFrame {
  int16_t IndNo = 0;
  int32_t OutlookClass = 0;
  float ProjRating = 0;
  float CurRating = 0;
  std::string IndDisplayName;
  std::string IndLower;
  int16_t VarKey = 0;
  int32_t GdpTrend = 0;
  bool slowing = false;     // GDP growth falls over three months and over the last two
  bool picking_up = false;  // it rises over both
};

// A row's further condition and comment: the empty text when the condition
// fails.
using CommentRule = std::string (*)(GameState& g, const CommentFrame& f);

struct CommentRow {
  std::vector<Span> industries;
  CommentRule rule;
};

// The arguments with IndLower and VarKey, and with the GDP trend when
// `with_trend` is set.
CommentFrame MakeCommentFrame(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                              const std::string& IndDisplayName, bool with_trend);

// Runs a comment's body under its error trap. The body sets `result` as each
// of its sections finishes; after an error the comment is what it holds then.
template <typename Body>
std::string RunComment(GameState& g, std::string_view routine, const std::string& name, Body&& body) {
  std::string result;
  Trap(
      g, routine, [&] { body(result); }, [&] { return name; }, [] { return 0; });
  return result;
}

// The comment of the first row whose industries hold f.IndNo; "" when none.
std::string FirstMatch(GameState& g, const CommentFrame& f, const std::vector<CommentRow>& table);

// The industry's own demand growth this year.
inline int32_t OwnGrowth(const GameState& g, const CommentFrame& f) {
  return g.IndGrowth(f.IndNo);
}

// Corn and wheat together, U.S. dollars.
inline double GrainSum(const GameState& g) {
  return static_cast<double>(g.CornPrice) + g.WheatPrice;
}

// The tables of the middling-economy comment: strong industries in a slow
// economy, weak ones in a solid economy, strong ones whatever the economy.
const std::vector<CommentRow>& SlowEconomyTable();
const std::vector<CommentRow>& SolidEconomyTable();
const std::vector<CommentRow>& SteadyGainTable();

}  // namespace tess
