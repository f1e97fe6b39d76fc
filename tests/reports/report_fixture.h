// A calm world for the research reports: a game under way in 2030 (started
// in 2029), dollars in millions, and companies that can be valued; with
// the report window scripted to record what it shows, or to double-click
// one of its linked lines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/market/quiet_economy.h"
#include "tests/market/report_capture.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

class ReportWorld : public GameTest {
 protected:
  ReportWorld() {
    QuietEconomy(g);
    g.StartYear = 2029;
    g.CreditMultiple = 2.5;
    g.CurrencyLocked = 1;
    g.NoGame = "Y";  // prices stand still unless a test starts the game
    g.NumPlayers = 2;
    g.PLAYER = 1;
    for (int k = 0; k <= 71; ++k) {
      g.IndName(k) = "GROUP " + std::to_string(k);
      g.IndDemand(k) = 1000;
    }
  }

  // An active company whose net worth is its working capital and cash.
  void Company(int n, int industry, const std::string& name, double work_cap, double cash, double value) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.CorpName(n) = name;
    g.Sym(n) = "S" + std::to_string(n);
    g.WorkingCapital(n) = work_cap;
    g.Cash(n) = cash;
    g.MktValue(n) = value;
    g.Shares(n) = 10;
    g.BA(n) = 12;
  }

  // Records the next report window.
  ShownReport& Capture() {
    shown = ShownReport{};
    CaptureReport(hp.ui, shown);
    return shown;
  }

  // Scripts the next report window to double-click the line that links to
  // entity n, then close; `found` tells whether such a line was shown.
  void DoubleClickLinkTo(int n, bool& found) {
    char tag[8];
    std::snprintf(tag, sizeof tag, "@C%04d", n);
    const std::string want = tag;
    hp.ui.OnForm("FORM4", [want, &found](platform::headless::FormDriver& f) {
      constexpr int kList = 301;
      const std::vector<std::string> items = f.Items(kList);
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].size() < 6 || items[i].substr(items[i].size() - 6) != want) continue;
        found = true;
        f.Select(kList, static_cast<int>(i));
        f.DoubleClick(kList);
        break;
      }
      if (f.IsOpen()) f.Close();
    });
  }

  const std::vector<std::string>& Notices() { return hp.processes.Notices(); }

  ShownReport shown;
};

// `s` padded with blanks to `width` characters.
inline std::string Pad(const std::string& s, size_t width) { return s + std::string(width - s.size(), ' '); }

}  // namespace tess::testing
