// A calm economy for the corporate actions that found and sue companies: bank
// 12 lends to six sound companies (200..205, industry 10), so it is no small
// bank. Plain (not a test) so that table-driven tests can make one per case.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/industry_codes.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "shell/play/headlines.h"
#include "tests/market/quiet_economy.h"
#include "tests/support/error_log.h"

namespace tess::testing {

struct InstitutionWorld {
  static constexpr int kLender = 12;

  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
  ErrorLog errors;  // outlives the game state that reports to it
  std::unique_ptr<GameState> g_ptr = MakeGameState(hp.platform);
  GameState& g = *g_ptr;

  InstitutionWorld() {
    g.rng.Seed(7);
    g.PathSpec = dir.path();
    errors.Watch(g);
    QuietEconomy(g);
    g.PrimeTarget = 7;  // dear money: no bond issue
    g.CorpTaxRate = 21;
    Activate(kLender, kBankIndustry, "First Bank", "FBK");
    g.Cash(kLender) = 20000;
    for (int k = 200; k < 206; ++k) Borrower(k, 1000, 5000);
  }

  void Activate(int n, int industry, const std::string& name, const std::string& sym) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Owner(n) = n;
    g.CorpName(n) = name;
    g.Sym(n) = sym;
  }
  // An active company in industry 10 owing `loan` to bank 12.
  void Borrower(int k, double loan, double cash) {
    Activate(k, 10, "Borrower " + std::to_string(k), "B" + std::to_string(k));
    g.BA(k) = kLender;
    g.Loan(k) = loan;
    g.Cash(k) = cash;
    g.WorkingCapital(k) = 3 * loan;
    g.BusinessAssets(k) = loan;
    g.Shares(k) = 1;
    g.MktValue(k) = 100;
  }
  bool Listed(const std::string& text) { return HeadlineListed(g, text) == 1; }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

}  // namespace tess::testing
