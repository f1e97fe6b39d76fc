// A small world for the player's desks: one human player with 100,000
// dollars at a U.S. broker, and one company whose stock trades at 50.00
// (1,000 million shares), in the second quarter of the game's second year.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/game_state.h"
#include "tests/market/quiet_economy.h"
#include "tests/support/error_log.h"

namespace tess::testing {

using platform::Answer;

// Plain (not a test) so that table-driven tests can make one per case.
struct TradingWorld {
  static constexpr int P = 1;
  static constexpr int C = 401;
  static constexpr int kBank = 11;

  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
  ErrorLog errors;  // outlives the game state that reports to it
  std::unique_ptr<GameState> g_ptr = MakeGameState(hp.platform);
  GameState& g = *g_ptr;
  CallRecorder calls;

  TradingWorld() {
    g.recorder = &calls;
    g.rng.Seed(7);
    g.PathSpec = dir.path();
    errors.Watch(g);
    QuietEconomy(g);
    InitMonthNames(g);
    g.ProgTitle = "Tessarine";
    // Without a loaded game the screen refresh leaves the market alone, so
    // the prices move only as the desks move them.
    g.GameLoaded = 0;
    g.NoGame = "N";
    g.StartYear = 2029;
    g.Quarter = 2;
    g.COCNT = 300;
    g.CorpTaxRate = 21;
    g.CurrencyCode = "USA";
    g.CurrencySym = "$ ";
    g.CurrencyUnit = "";
    g.CurrencyLocked = 1;  // bonds are priced only once the currency is set
    g.BrokerName = "Gilt & Fenn";
    SeatPlayer(P, "Ann");
    g.NumPlayers = 2;
    SeatPlayer(2, "Bo");
    g.PLAYER = P;
    g.CurPlayerName = "Ann";
    Activate(kBank, 1);
    g.CorpName(kBank) = "First Bank";
    g.Cash(kBank) = 5000;
    Company(C, "Acme Widgets", "ACME");
    g.Selected = C;
  }

  void Activate(int n, int industry) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
  }
  // Puts `amount` of `held` into slot k of P's stock table.
  void Hold(int holder, int k, int held, int64_t amount, long double cost = 0) {
    g.HoldCorp(k, holder) = static_cast<int16_t>(held);
    g.HoldShares(k, holder) = amount;
    g.HoldCost(k, holder) = cost;
    if (g.HoldCorp(0, holder) < k) g.HoldCorp(0, holder) = static_cast<int16_t>(k);
  }
  // Puts `face` of `issuer`'s bonds, bought for `cost`, into slot k of the
  // holder's bond table.
  void HoldBonds(int holder, int k, int issuer, int64_t face, long double cost) {
    g.BondHoldIssuer(k, holder) = issuer;
    g.BondHoldFace(k, holder) = face;
    g.BondHoldCost(k, holder) = cost;
    g.BondHoldIssuer(0, holder) += 1;
  }
  const std::vector<std::string>& Notices() const { return hp.processes.Notices(); }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }

  void SeatPlayer(int p, const std::string& name) {
    g.ST(p) = 1;
    g.CorpName(p) = g.Sym(p) = g.PlayerStatus(p) = name;
    g.Cash(p) = 100000;
    g.BA(p) = kBank;
  }

  // An active company in industry 10 priced at 50.00 a share, rated on
  // steadily rising profits.
  void Company(int n, const std::string& name, const std::string& sym) {
    Activate(n, 10);
    g.CorpName(n) = name;
    g.Sym(n) = sym;
    g.BA(n) = kBank;
    g.Owner(n) = n;
    g.WorkingCapital(n) = 800;
    g.BusinessAssets(n) = 200;
    g.Cash(n) = 100;
    g.Shares(n) = 10;
    g.MktValue(n) = 500;
    g.PL1(n) = 500;
    g.PL2(n) = 400;
    g.PL3(n) = 300;
    g.PL4(n) = 200;
    g.EarnYTD(n) = 400;
  }

  // A corporation holding all of company n, which makes it private.
  void TakePrivate(int n, int holder = 600) {
    Activate(holder, 70);
    g.Shares(holder) = 1;
    g.MktValue(holder) = 100;
    Hold(holder, 1, n, 100);
  }

  // A monthly history of subject n (market values), oldest first, ending
  // this month.
  void History(int n, const std::vector<double>& months) {
    g.SP_LAST(0, n) = static_cast<long double>(months.size());
    for (std::size_t i = 0; i < months.size(); ++i) g.SP_LAST(static_cast<long>(i + 1), n) = months[i];
  }

  // Answers the quote with Yes and the share count with `count`.
  void QuoteAndCount(const std::string& count, const char* title = "Enter Number of Shares To Buy") {
    hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
    hp.ui.AnswerInput(title, count);
  }
  // A whole purchase of `count` shares, every box answered Yes.
  void ScriptPurchase(const std::string& count) {
    QuoteAndCount(count);
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
  }
  void ScriptSale(const std::string& count) {
    QuoteAndCount(count, "Enter Number of Shares To Sell");
    hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
  }

  // The first box shown whose caption contains `caption`; fails the test
  // when none was.
  const platform::MessageBoxSpec& Box(const std::string& caption) {
    for (const auto& b : hp.ui.Boxes())
      if (b.box.caption.find(caption) != std::string::npos) return b.box;
    ADD_FAILURE() << "no box captioned " << caption;
    static const platform::MessageBoxSpec none;
    return none;
  }
  bool Shown(const std::string& caption) const {
    const auto& boxes = hp.ui.Boxes();
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const auto& b) { return b.box.caption.find(caption) != std::string::npos; });
  }
  bool Headline(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  // Posted as a headline, which gets a closing period unless it ends in a
  // mark of its own.
  bool Posted(const std::string& text) const { return Headline(text) || Headline(text + "."); }
  bool Called(const std::string& call) const {
    return calls.Saw(call);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

class DeskTest : public ::testing::Test, public TradingWorld {};

// The trading world's player and company, for code outside its members.
inline constexpr int P = TradingWorld::P;
inline constexpr int C = TradingWorld::C;

}  // namespace tess::testing
