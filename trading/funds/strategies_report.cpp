// The report on what each active fund invests in, opened from the industry
// projections of the fund industry.
#include <cstdint>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/report_text.h"
#include "reports/fund_reports.h"
#include "shell/messages.h"
#include "text/strings.h"
#include "trading/funds.h"

namespace tess {
namespace {

// Printed above and below the fund lines. Its first 25 dashes and two blanks set the 27-column
// name field that FundLines fills, so the two widths must change together.
const std::string kRule = "-------------------------  --------------------------------------------------------";

const char* const kNotes[] = {
    "     All ETFs are exempt from taxes, but pay an annual management fee of 0.2%",
    "     to 1.0% of their total assets, paid quarterly. They may also pay a year",
    "     end fee for exceptional performance. ETFs must distribute 90% of their",
    "     net income from interest and dividends each quarater and 100% of any",
    "     capital gains they have realized, at year-end. Occasional tax-free return",
    "     of capital distributions may also be made, from time to time.",
};

// One line a fund; a slot no longer in use stops counting as a fund.
std::vector<std::string> FundLines(GameState& g) {
  std::vector<std::string> lines;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
    // Building the report also changes game state: an inactive slot is moved to the holding
    // industry here, even when the report ends up showing only the notice. OpenFund sets the fund
    // industry again if the slot is reopened.
    if (g.ST(f) != 1) g.IndNum(f) = kHoldingIndustry;
    if (g.ST(f) != 1 || g.IndNum(f) != kFundIndustry) continue;
    // Padding comes before the cut: a 13-character name grows to 33 and is cut to 27, so its
    // description starts under the second group of dashes. Longer names lose their tail.
    const std::string name = text::Left(g.CorpName(f) + text::Space(20), 27);
    lines.push_back(WithLinkTag(name + FundDescription(f), "@C", f));
  }
  return lines;
}

}  // namespace

// Gathers every line in a vector first, because ReportText is given its line count when it is
// made. With 22 funds that is 6 heading lines, 22 funds, 2 closing lines, 6 notes and 3 end lines,
// 39 in all.
void FundStrategiesReport(GameState& g) {
  Trap(g, "FundStrategiesReport", [&] {
    const std::vector<std::string> funds = FundLines(g);
    if (funds.empty()) {
      std::string notice =
          "There are no ETF's in existence. All have either been disqualified and converted to (taxable) "
          "holding/trading or industrial companies or have been liquidated.";
      ShowMesg(g, notice);
      return;
    }
    std::vector<std::string> lines = {"", "               EXCHANGE TRADED FUNDS INDUSTRY: FUND STRATEGIES",
                                      "               -----------------------------------------------", "",
                                      "        FUND NAME                  SECTOR IN WHICH FUND INVESTS", kRule};
    lines.insert(lines.end(), funds.begin(), funds.end());
    lines.push_back(kRule);
    lines.push_back("");
    lines.insert(lines.end(), std::begin(kNotes), std::end(kNotes));
    lines.insert(lines.end(), {"", "", "@END"});
    ReportText report(static_cast<int32_t>(lines.size()));
    // Report lines count from 1, the vector from 0.
    for (std::size_t i = 0; i < lines.size(); ++i) report(static_cast<int32_t>(i + 1)) = lines[i];
    g.PickMode = "98";
    g.PickWhat = "ChangeCorp";
    report.Show(g, static_cast<int32_t>(lines.size()), "           === DESCRIPTIONS OF FUNDS IN THE ETF INDUSTRY ===");
  });
}

}  // namespace tess
