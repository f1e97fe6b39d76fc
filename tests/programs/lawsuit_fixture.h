// A case for the lawsuit module's tests: DOM (worth 20,000) is sued by RIV,
// a rich plaintiff that can pay any claim, in a game of dollar millions.
#pragma once

#include "lawsuit/case_file.h"

namespace tess::lawsuit {

inline constexpr int32_t kDom = 400, kRiv = 410, kBank = 20;

inline Case Fixture() {
  Case c;
  c.defendant = kDom;
  c.plaintiff = kRiv;
  c.strength = 60;
  c.exch_rate = 1;
  c.corp_tax_rate = 0;
  c.defendant_name = "Dominion Chemicals";
  c.plaintiff_name = "Rival Works";
  c.unit_letter = "M";
  c.currency_sym = "$ ";
  c.caller_code = 2;
  c.defendant_net_worth = 20000;
  c.lender = kBank;
  c.credit_avail = 1000;
  c.plaintiff_net_worth = 1e9;
  Books& d = c.Defendant();
  d = {5000, 0, 100, 50, 0, 7, kDom, "DOM"};
  Books& p = c.Plaintiff();
  p = {1e9, 100, 50, 20, 0, -3, kRiv, "RIV"};
  c.Lender() = {100000, 0, 500, 0, 0, 0, kBank, ""};
  c.recent = {301, 302, 0, 0, 0, 0, 0, 0, 0, 0};
  return c;
}

}  // namespace tess::lawsuit
