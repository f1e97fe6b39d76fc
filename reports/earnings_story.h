// The earnings report while it is written: the story's lines, where the next
// line goes, and the figures every section of the story reads. The sections
// each append their lines here; the frame hands the finished story to the
// report window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/table.h"
#include "shell/game_state.h"

namespace tess {

// Every story line but the banner, the headlines and their lists starts so.
inline constexpr std::string_view kIndent = "       ";
inline constexpr int32_t kStoryLines = 100;
// The report window gets only these first lines of the story.
inline constexpr int32_t kHandedOver = 90;

// Thresholds are single-precision constants; the comparisons around them
// are made in extended precision.
using Wide = long double;
constexpr Wide Sgl(double v) { return static_cast<Wide>(v); }

struct EarningsStory {
  int32_t entity = 0;
  std::string name;              // CorpName of the entity
  Table<std::string> lines{1, kStoryLines};  // a line beyond 100 raises error 9
  int32_t position = 0;          // the line the next section writes first
  int32_t industry = 0;          // the record's industry code, else today's IndNum
  int32_t quarter = 0;           // the quarter the record was written in
  int32_t year = 0;              // the year of that quarter
  double income = 0;             // the quarter's operating income, field 3
  std::string now, prior;        // per-share texts of the income and the prior-year quarter

  // Writes `text` at the position and moves the position to the next line.
  void Put(std::string text);
  // The same, indented.
  void PutIndented(std::string_view text);
  // Leaves the next line blank.
  void Blank() { ++position; }
  // A new paragraph: one blank line, unless the line above is blank already.
  void Paragraph();
};

// Field k of the entity's summary record as a number; empty or missing
// fields read 0.
double StoryField(GameState& g, const EarningsStory& s, long k);

// Field k of the record as it is stored, for the figures the story prints
// just as the record has them.
std::string StoredField(GameState& g, const EarningsStory& s, long k);

// An amount in millions per share of the entity, with two decimals: the
// text every per-share comparison reads back. An entity without shares has
// nothing per share: "0.00". Dividends and distributions take a shorter
// mask.
std::string PerShareText(GameState& g, int32_t entity, double amount,
                         std::string_view mask = "############.00");

// `value` in digit mask `mask`, without the mask's blanks.
std::string Masked(std::string_view mask, double value);

// The currency symbol as the story writes it, without blanks.
std::string MoneySign(const GameState& g);

// An amount with the currency symbol: the sign, then `value` in `mask`.
std::string Money(const GameState& g, std::string_view mask, double value);

// "million" or "billion", the word of the game's money unit.
std::string MillionText(const GameState& g);

// The sections of the story after the results, in their order: the notes on
// taxes, margins and special items, then the closing sections (cash flow,
// dividends, stock, bonds, industry and control). A fund gets only the
// closing sections.
void EarningsNotes(GameState& g, EarningsStory& s);
void EarningsClosing(GameState& g, EarningsStory& s);

// The first of the notes: the extraordinary items and the income taxes.
void EarningsTaxNotes(GameState& g, EarningsStory& s);

// The bonds the company bought back below par, and the gain it will book:
// a bank's story tells it among its own items, the others after their cash.
void BondBuyBack(GameState& g, EarningsStory& s);

// The first of the closing sections: the quarter's cash and financing, and
// the dividends and a fund's distributions.
void CashFlowSection(GameState& g, EarningsStory& s);
void DividendSection(GameState& g, EarningsStory& s);

// The results sections at the top of an operating company's story: the
// dateline and income against the prior year, the operating result, the
// year to date and the prior quarter against the analysts' estimate.
void EarningsResults(GameState& g, EarningsStory& s);
// The last of them: the prior quarter against the analysts' estimate.
void EarningsEstimate(GameState& g, EarningsStory& s);

// The last section: the recent headlines that name the company, under a
// title, then the end of the story. The list stops early rather than push
// the end of the story past the lines handed over.
void RecentHeadlines(GameState& g, EarningsStory& s);

}  // namespace tess
