// A world for the notes texts: the research reports' calm world with a
// game running (not in its first year), two players seated at a U.S.
// broker with 100,000 dollars each, a lending bank, and helpers that write
// monthly histories and read the notes of a subject.
#pragma once

#include <string>
#include <vector>

#include "reports/analysis.h"
#include "shell/calendar.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing {

class NotesWorld : public ReportWorld {
 protected:
  static constexpr int kBank = 11;

  NotesWorld() {
    InitMonthNames(g);
    g.NoGame = "N";
    g.InfoMode = 1;
    g.CurrencyCode = "USA";
    g.CurrencySym = "$ ";
    g.CurrencyUnit = "";
    g.Difficulty = 2;
    g.CorpTaxRate = 21;
    g.IndivTaxRate = 20;
    g.BrokerName = "Gilt & Fenn";
    g.ST(kBank) = 1;
    g.IndNum(kBank) = 1;
    g.CorpName(kBank) = "First Bank";
    g.Cash(kBank) = 5000;
    Seat(1, "Ann", 100000);
    Seat(2, "Bo", 100000);
  }

  void Seat(int p, const std::string& name, double cash, bool computer = false) {
    g.ST(p) = 1;
    g.CorpName(p) = g.Sym(p) = g.PlayerStatus(p) = name;
    g.Cash(p) = cash;
    g.BA(p) = kBank;
    g.IsComputer(p) = computer ? 1 : 0;
  }

  // Records `values` (oldest first) as the last months of subject n, the
  // newest in the current slot 30.
  void History(int n, const std::vector<double>& values) {
    for (int k = 0; k <= 60; ++k) g.SP_LAST(k, n) = 0;
    g.SP_LAST(0, n) = 30;
    int slot = 30;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
      g.SP_LAST(slot, n) = *it;
      slot = slot == 1 ? 60 : slot - 1;
    }
  }

  // Puts `amount` of `held` into slot k of the holder's stock table.
  void Hold(int holder, int k, int held, int64_t amount) {
    g.HoldCorp(k, holder) = static_cast<int16_t>(held);
    g.HoldShares(k, holder) = amount;
    if (g.HoldCorp(0, holder) < k) g.HoldCorp(0, holder) = static_cast<int16_t>(k);
  }

  // Puts `face` of the issuer's bonds, bought for `cost`, into slot k of the
  // holder's bond table.
  void HoldBond(int holder, int k, int issuer, int64_t face, double cost) {
    g.BondHoldIssuer(k, holder) = issuer;
    g.BondHoldFace(k, holder) = face;
    g.BondHoldCost(k, holder) = cost;
    if (g.BondHoldIssuer(0, holder) < k) g.BondHoldIssuer(0, holder) = k;
  }

  // The notes of `entity` (0: the Selected Company).
  std::string Notes(int32_t entity) {
    GetForm2Txt(g, entity);
    return g.Form2Text;
  }

  static bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
  static bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
};

}  // namespace tess::testing
