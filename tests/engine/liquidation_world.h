// A parent that holds all of its subsidiary, both with cash, ready for the
// subsidiary's liquidation into it.
#pragma once

#include <cstdint>

#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing {

class LiquidationWorld : public BooksTest {
 public:
  static constexpr int32_t kP = 300, kT = 500;

 protected:
  LiquidationWorld() {
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kButton, kSelectLastButton, "", 0, 0, 60, 14});
    Corp(kP, 5, "PRNT");
    Corp(kT, 6, "SUBS");
    g.Cash(kP) = 100;
    g.Cash(kT) = 40;
    g.ActiveCorps = 50;
    Holds(kP, 1, kT, 100, 30);
  }
};

}  // namespace tess::testing
