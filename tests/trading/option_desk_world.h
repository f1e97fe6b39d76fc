// The desk world with options: the company's stock has two years of monthly
// history, so the premium model prices its options, and the clock stands in
// the middle of May of the game's second year, so that the quote table
// starts with July. Helpers play the quote table
// and the position list as a player does: double-click a line or close.
#pragma once

#include <string>
#include <list>
#include <vector>

#include "desk_fixture.h"
#include "report_capture.h"
#include "platform/headless/headless.h"
#include "support/typed_answers.h"
#include "text/numbers.h"
#include "trading/desk_text.h"

namespace tess::testing {

struct OptionDeskWorld : TradingWorld {
  static constexpr int kReportList = 301;
  static constexpr int kYear = 2030;

  OptionDeskWorld() {
    g.Year = kYear;
    g.COCNT = 1250;  // month 5.5, which rounds to 6
    g.TradingLevel(P) = 400;  // allowed to trade options, with margin credit
    g.CurrencyName = "U.S. Dollar";
    g.CredRating(C) = 6;
    g.PrimeTarget = 5.5f;
    g.Difficulty = 2;
    g.ExerciseOpts(P) = 1;
    Months(C);
  }

  // Two years of history at today's value, with a range of 50 percent.
  void Months(int n) {
    g.SP_LAST(0, n) = 24;
    for (int m = 1; m <= 24; ++m) g.SP_LAST(m, n) = g.HistHigh(m, n) = g.HistLow(m, n) = g.MktValue(n);
    g.HistLow(3, n) = 0.8 * g.MktValue(n);
    g.HistHigh(20, n) = 1.2 * g.MktValue(n);
  }
  void Price(int n, double price) {
    g.MktValue(n) = price * g.Shares(n);
    Months(n);
  }

  // The next report window gets a double-click on line `row` (from 1), or
  // is closed when row is 0. Returns where the lines shown will be.
  std::vector<std::string>& PickLine(int row) {
    shown.emplace_back();
    PickReportLine(hp, row, shown.back());
    return shown.back();
  }

  static std::string Rec(int company, int type, int holder, double contracts, double strike, int month, int year,
                         double money) {
    std::string s;
    for (double v : {double(company), double(type), double(holder), contracts, strike, double(month), double(year),
                     money})
      s += (s.empty() ? "" : "|") + text::NumberText(v);
    return s;
  }
  void Records(const std::vector<std::string>& records) {
    g.OptionLedger.Clear();
    g.OptionLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.OptionLedger(static_cast<long>(i + 1)) = records[i];
  }

  std::list<std::vector<std::string>> shown;  // a list: earlier windows stay where they are
};

// The answers a test gives an option order's boxes in turn, and what the
// order then books.
struct OrderAnswers {
  const char* name;
  std::vector<std::string> strikes;  // answers in turn
  int month_closes;                  // month windows closed without a pick
  Answer no_pick;                    // the answer to "No option selected"
  std::vector<std::string> counts;
  int booked;                        // contracts booked
};

// After a call order whose count box was answered with `row`'s answer and
// then a good count: the box was asked twice for an unreadable answer,
// once for the good one, and the notices tell the answer with the counts
// the box takes, up to the most it offered.
inline void ExpectCallCountTold(OptionDeskWorld& w, const UnreadableAnswer& row) {
  const auto& inputs = w.hp.ui.Inputs();  // the strike's box, then the count's
  ASSERT_EQ(inputs.size(), *row.told ? 3u : 2u);
  const std::string most = Num("* ####,", text::Val(inputs[1].default_text));
  EXPECT_EQ(w.Notices(), ToldFor(row, "Please enter a whole number of calls from 1 to " + most + "."));
  EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
  w.ExpectNoErrors();
}

// After a call order whose strike box was answered with `row`'s answer and
// then a good strike of a share priced at 40: the strike's box was asked
// twice for an unreadable answer, once for the good one, and the notices
// tell the answer with the strikes the box takes.
inline void ExpectStrikeTold(OptionDeskWorld& w, const UnreadableAnswer& row) {
  const auto& inputs = w.hp.ui.Inputs();  // the strike's box, then the count's
  ASSERT_EQ(inputs.size(), *row.told ? 3u : 2u);
  EXPECT_EQ(inputs[0].prompt, inputs[inputs.size() - 2].prompt);
  EXPECT_EQ(w.Notices(), ToldFor(row, "Please enter a whole strike price from 30 to 50, or 0 to end the order."));
  EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
  w.ExpectNoErrors();
}

// The option desk's year, for code outside its members.
inline constexpr int kYear = OptionDeskWorld::kYear;

}  // namespace tess::testing
