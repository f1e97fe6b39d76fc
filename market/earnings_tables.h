// Cells of the market-model utilities and projected earnings.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct EarningsTables {
  // Divisor of the stock index: the sum of MktValue over the active entities
  // 11..1600 that are not funds, over IndexRatio. 0 or less: not set up yet.
  double IndexRatio = 0;
  // Companies that raised capital lately: +N after a stock issue, -N in the
  // other mode, 0 a free entry; the newest stands in slot 10.
  Table<int32_t> RecentIssuer{1, 10};
  // Rating word ("Strong Buy" .. "Strong Sell") and one-line quote of the
  // stock rated last.
  std::string RatingWord;
  std::string RatingLine;
  // Year of the last rival stock issue; not saved, so a new run may see one
  // more issue in the year it starts.
  int16_t RivalIssueYear = 0;

  // Cells of the rate step and the storylines that the projection and the
  // rating read, until their subsystems declare them.
  float CDRate = 0;            // the banks' certificate-of-deposit rate, %
  int16_t SubprimeStage = 0;   // 0 not started, -2 armed, 1..10 running, -1 over
  int32_t AsbestosCorp = 0;    // company of the asbestos storyline (signed); 0 none
  int16_t SuperfundCorp = 0;   // company liable for an environmental clean-up; 0 none
};

}  // namespace tess
