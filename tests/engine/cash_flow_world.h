// A running game for the corporate cash-flow projection and the liquidity
// alert: one operating company whose coming quarter holds nothing but what
// a test gives it, the report window read as it opens, and the main
// window's symbol box.
#pragma once

#include <string>

#include "engine/finance/corporate_finance.h"
#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/game_state.h"
#include "shell/main_ids.h"
#include "tests/engine/books_fixture.h"
#include "tests/trading/report_capture.h"

namespace tess::testing {

class CashFlowWorld : public BooksTest {
 protected:
  static constexpr int32_t kC = 500;

  CashFlowWorld() {
    LoadStockFonts(g);
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kEdit, kSymbolBox, "", 0, 20, 40, 12});
    g.Quarter = 2;
    g.COCNT = 100;
    g.CorpTaxRate = 34;
    g.CDRate = 0;
    g.CurrencyName = "U.S. Dollar";
    g.MillionWord = "M";
    Corp(kC, 6, "ABC", 100);
    g.CorpName(kC) = "ABC Corp";
    g.CredRating(kC) = 5;
  }

  // Company n's own bond issue of `face`, without interest, due this year.
  void IssueDue(int32_t n, int32_t face) {
    g.JBOS(n) = face;
    g.BCOUP(n) = std::to_string(g.Year) + "@00.00";
  }

  // The quarter close's call, with the credit line the valuation left.
  int32_t CloseStatus(int32_t n, double credit, int32_t margin = 10) {
    g.CreditAvail = credit;
    g.LoanRate = 0;
    g.PassVal1 = margin;
    return CashFlowProj(g, n, 2);
  }

  // The report of company n as the report window shows it.
  ReportCapture Report(int32_t n) {
    ReportCapture r;
    r.Arm(hp, g);
    CashFlowProj(g, n, 0);
    return r;
  }

  // An amount as the report's 18-character field shows it.
  static std::string Field(const std::string& amount) { return std::string(18 - amount.size(), ' ') + amount; }

  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

}  // namespace tess::testing
