// A calm economy for the industry outlook's paragraphs: the first quarter
// of 2026 (the game's first year), moderate rates, crude at 100 dollars,
// gold, silver and grains in the middle of their ranges, and no history,
// so that no trend speaks unless a test records one.
#pragma once

#include <string>
#include <vector>

#include "reports/outlook_values.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

class OutlookTest : public GameTest {
 protected:
  OutlookTest() {
    InitMonthNames(g);
    g.Quarter = 1;
    g.Year = g.StartYear = 2026;
    g.COCNT = 300;
    g.GDPRate = 2.5f;
    g.GDPTarget = 2.5f;
    g.OilPrice = 1.0f;
    g.PrimeTarget = 6.0f;
    g.FedRate = 5.0f;
    g.MonetaryState = 1;
    g.CentralBank = "Federal Reserve";
    g.GoldPrice = g.GoldTarget = 1500;
    g.SilverPrice = g.SilverTarget = 20;
    g.WheatPrice = 6;
    g.CornPrice = 5;
  }

  // The values of the first paragraph for an industry of class `cls`, with
  // ratings that fit the class.
  OutlookValues Values(int16_t ind, int32_t cls, const std::string& name = "Widgets") {
    OutlookValues v;
    v.IndNo = ind;
    v.VarKey = static_cast<int16_t>(ind + g.Quarter);
    v.month = 3;
    v.OutlookClass = cls;
    v.ProjRating = v.CurRating = cls < 5 ? 25.0f : cls < 7 ? 15.0f : 5.0f;
    v.IndDisplayName = name;
    v.IndLower = IndustryLower(name, ind);
    return v;
  }

  // Records `values` (oldest first) as the last months of series n, the
  // newest as the current month; the months before them hold no data.
  void Series(int32_t n, const std::vector<double>& values) {
    for (int k = 0; k <= 60; ++k) g.SP_LAST(k, n) = 0;
    g.SP_LAST(0, n) = static_cast<double>(values.size());
    for (size_t k = 0; k < values.size(); ++k) g.SP_LAST(static_cast<int>(k + 1), n) = values[k];
  }

  // A series that moves `months` months in a row by `step` a month (a fall
  // when it is negative) up to `last`.
  void Run(int32_t n, int32_t months, double step, double last) {
    std::vector<double> values(static_cast<size_t>(months) + 1);
    for (int32_t k = 0; k <= months; ++k) values[static_cast<size_t>(k)] = last - step * (months - k);
    Series(n, values);
  }
};

// What ends each paragraph of an outlook.
inline const std::string kBreak = "\r\n\r\n";

}  // namespace tess::testing
