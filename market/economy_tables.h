// The cells of the central bank's policy, the industry growth targets and
// the special taxes that no other folder declares. They live in the one
// game state (shell/game_state.h).
#pragma once

#include <cstdint>
#include <string>

namespace tess {

struct EconomyTables {
  // The industry that may get a random surprise in the current revision of
  // the growth targets; lives for the program run only.
  int32_t TargetCursor = 0;

  // Special taxes: the year of each tax's last decision, the year before
  // which no tax is decided at all, and the ticks before a tax may be
  // raised (TaxCoolDown) or the oil tax lowered or repealed again. None of
  // them is saved: every run starts them at 0.
  int32_t HealthTaxYear = 0;
  int32_t CarbonTaxYear = 0;
  int32_t OilTaxYear = 0;
  int32_t TaxFreezeYear = 0;
  int32_t TaxCoolDown = 0;
  int32_t OilTaxCoolDown = 0;

  // The text a news item puts in place of its humour tag.
  std::string HumorText;
};

}  // namespace tess
