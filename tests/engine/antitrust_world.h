// An industry under one dominant group: the leader DOM (400, working capital
// 8,000) holds 80 % of industry 20 against its rivals RIV (410) and OTH
// (411, 1,000 each). Their bank is under a player's control and has frozen
// their credit, so a company's war chest is its cash: DOM 2,000, RIV 500,
// OTH 20. Plain (not a test) so that table-driven tests can make one per case.
#pragma once

#include <string>

#include "engine/deals/antitrust.h"
#include "tests/engine/institution_world.h"

namespace tess::testing {

struct AntitrustWorld : InstitutionWorld {
  static constexpr int kInd = 20;
  static constexpr int kLeader = 400;
  static constexpr int kRival = 410;
  static constexpr int kOther = 411;

  AntitrustWorld() {
    g.IndName(kInd) = "CHEMICALS";
    g.IndDemand(kInd) = 10000;
    g.Owner(kLender) = 3;
    Company(kLeader, "DOM", 8000, 2000);
    Company(kRival, "RIV", 1000, 500);
    Company(kOther, "OTH", 1000, 20);
  }

  void Company(int n, const std::string& sym, double wc, double cash) {
    Activate(n, kInd, "Company " + sym, sym);
    g.WorkingCapital(n) = wc;
    g.BusinessAssets(n) = 0.12 * wc;
    g.Cash(n) = cash;
    g.BA(n) = kLender;
    g.CreditLine(n) = 1;
    g.Shares(n) = 1;
    g.MktValue(n) = 100;
    g.PL2(n) = g.PL3(n) = 10;
  }
  // RIV's suit against DOM in progress.
  void Suit(int strength) {
    g.Defendant = kLeader;
    g.ATrustPtf = kRival;
    g.SuitStrength = strength;
    g.SuitDamages = 12345;
  }
  bool SuitCleared() const {
    return g.Defendant == 0 && g.ATrustPtf == 0 && g.SuitStrength == 0 && g.SuitDamages == 0 &&
           g.SuitFlag == 0;
  }
};

}  // namespace tess::testing
