// A value at an end of an amount's range, in any currency a game can be
// played in, is written in the file's 15 digits so that the reader takes it
// back inside that range: the ranges are scaled by the exchange rate, whose
// ends seldom have 15 digits (1E+8 millions at 1.7 New Zealand dollars is
// 170000004.76837158...).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/currency_table.h"
#include "setup/save_io.h"
#include "setup/save_ranges.h"
#include "text/record.h"

namespace tess::saved_ends_in_currencies_test {
namespace {

using save::Range;

// The rates a game in `code` can have besides its table's: the player may
// set any rate from 0.5 to 100 for every currency but the dollar, to 500
// for pesos; the dollar's is 1 alone.
std::vector<float> TypedRates(const std::string& code) {
  if (code == "USA") return {};
  return {0.5f, code == "ARG" ? 500.0f : 100.0f};
}

// The dollar ranges the file scales by the rate: a player's and a
// corporation's amounts and holdings, loans, bond faces, dividends.
const Range kScaled[] = {save::kPlayerAmount, save::kPlayerLoan, save::kCorpAmount,  save::kCorpHolding,
                         save::kDividend,     save::kSharePrice, save::kClosedPositionGain};

// The double a cell holds at `end`, on the inside of the range.
double CellAt(long double end, const Range& r) {
  double v = static_cast<double>(end);
  while (!r.Holds(v)) v = std::nextafter(v, end >= r.hi ? -HUGE_VAL : HUGE_VAL);
  return v;
}

// Writes `cell` as a save writes a double field of range `r` and reads it
// back as the reader does; the text written, or "" when the reader refused.
std::string RoundTrip(double cell, const Range& r, double& back) {
  text::RecordWriter w;
  save::RecordIo out(w);
  out.One(cell, save::kDbl, r);
  const std::string bytes = w.Take();
  text::RecordReader reader(bytes);
  reader.SetStrict(true);
  save::RecordIo in(reader);
  try {
    in.One(back, save::kDbl, r);
  } catch (const RuntimeError&) {
    return "";
  }
  return bytes.substr(0, bytes.find('\r'));
}

TEST(SavedEndsInCurrenciesTest, EveryEndOfEveryScaledRangeReadsBackInside) {
  for (const CurrencyRow& row : Currencies()) {
    std::vector<float> rates = TypedRates(row.code);
    rates.push_back(row.rate);
    for (const float rate : rates) {
      for (const Range& dollars : kScaled) {
        const Range r = save::InCurrency(dollars, rate);
        for (const long double end : {r.lo, r.hi}) {
          SCOPED_TRACE(std::string(row.code) + " at " + std::to_string(rate) + ", end " +
                       std::to_string(static_cast<double>(end)));
          const double cell = CellAt(end, r);
          double back = 0;
          const std::string text = RoundTrip(cell, r, back);
          ASSERT_FALSE(text.empty()) << "the reader refused the end it was written at";
          EXPECT_TRUE(r.Holds(back));
          // No more than a unit of the 15th digit from the cell.
          EXPECT_LE(std::fabs(back - cell), std::fabs(cell) * 2e-14);
        }
      }
    }
  }
}

// A new game multiplies its companies' share counts by the rate of a
// currency worth less than a dollar (a peso game at 500 starts them near a
// million), so the top of a count scales as an amount's does; its bottom,
// a sliver of a share, is the same in every currency. Each end reads back
// inside; one just past the top is refused.
TEST(SavedEndsInCurrenciesTest, SharesOutstandingScaleTheirTopWithTheRate) {
  const struct {
    float rate;
    long double top;
  } rows[] = {{1.0f, 1e7L}, {0.082f, 1e7L}, {1.7f, 1e7L * 1.7f}, {500.0f, 5e9L}};
  for (const auto& row : rows) {
    SCOPED_TRACE("rate " + std::to_string(row.rate));
    const Range r = save::SharesOutstanding(row.rate);
    EXPECT_EQ(r.hi, row.top);
    EXPECT_EQ(r.lo, static_cast<long double>(1e-6));
    EXPECT_TRUE(r.held);
    for (const long double end : {r.lo, r.hi}) {
      double back = 0;
      EXPECT_FALSE(RoundTrip(CellAt(end, r), r, back).empty());
      EXPECT_TRUE(r.Holds(back));
    }
    // Just past the top, as a file may hold it.
    text::RecordWriter w;
    save::RecordIo out(w);
    out.One(static_cast<double>(r.hi * (1 + 1e-12L)), save::kDbl, save::kAnyAmount);
    const std::string bytes = w.Take();
    text::RecordReader reader(bytes);
    save::RecordIo in(reader);
    double back = 0;
    EXPECT_THROW(in.One(back, save::kDbl, r), RuntimeError);
  }
}

// The case that showed it: a company's cash at the top in New Zealand
// dollars, written as it rounds (170000004.768372) would be refused.
TEST(SavedEndsInCurrenciesTest, NewZealandCashAtTheTopIsWrittenOnTheInside) {
  const Range r = save::InCurrency(save::kCorpAmount, FindCurrency("NZ")->rate);
  double back = 0;
  EXPECT_EQ(RoundTrip(CellAt(r.hi, r), r, back), "170000004.768371");
  EXPECT_EQ(RoundTrip(CellAt(r.lo, r), r, back), "-170000004.768371");
  // A value away from the ends is written as it rounds.
  EXPECT_EQ(RoundTrip(123456789.0123456789, r, back), "123456789.012346");
}

}  // namespace
}  // namespace tess::saved_ends_in_currencies_test
