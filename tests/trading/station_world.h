// The options desk world with the advanced station at hand: the stock at
// 40.00, the station's window from July 2030 to June 2032, and helpers that
// open the station, fill a row of its grid and read what it showed.
#pragma once

#include <functional>
#include <string>

#include "option_desk_world.h"
#include "platform/headless/headless.h"
#include "trading/options/option_record.h"
#include "trading/options/station.h"

namespace tess::testing {

using platform::headless::FormDriver;

struct StationWorld : OptionDeskWorld {
  static constexpr int kCalc = 1;
  static constexpr int kSubmit = 1374;
  static constexpr int kHelp = 1376;
  static constexpr int kClose = 1378;
  static constexpr int kCloseAll = 1380;
  static constexpr int kAutoTrade = 1382;
  static constexpr int kStock = 1390;
  static constexpr int kStatus = 1446;
  static constexpr int kStrikeHeading = 1313;
  static constexpr int kLimitHeading = 1317;
  static int BuySell(int row) { return 1320 + row; }
  static int Strike(int row) { return 1330 + row; }
  static int Expiry(int row) { return 1340 + row; }
  static int Count(int row) { return 1350 + row; }
  static int PriceCell(int row) { return 1360 + row; }

  StationWorld() { Price(C, 40); }

  // Opens the station; `play` acts on it, and the station is closed after
  // it unless `play` closed it. False when no station opened.
  bool Station(const std::function<void(FormDriver&)>& play) {
    bool opened = false;
    hp.ui.OnForm("FORM31", [&](FormDriver& f) {
      opened = true;
      play(f);
      if (f.IsOpen()) {
        hp.ui.AnswerBox("Close Without Executing Trades?", Answer::kYes);
        f.Click(kClose);
      }
    });
    AdvancedStation(g, 0);
    return opened;
  }
  static void Row(FormDriver& f, int row, const std::string& letter, const std::string& strike,
                  const std::string& expiry, const std::string& count) {
    f.Type(BuySell(row), letter);
    f.Type(Strike(row), strike);
    f.Type(Expiry(row), expiry);
    f.Type(Count(row), count);
  }
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
  std::string LastNotice() const { return Notices().empty() ? "" : Notices().back(); }
  bool Noticed(const std::string& part) const {
    for (const auto& n : Notices())
      if (Has(n, part)) return true;
    return false;
  }
};

}  // namespace tess::testing
