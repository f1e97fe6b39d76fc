#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "market/market_tables.h"
#include "platform/ui.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/saved_game_fixture.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"
#include "trading/alert_list.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::soak_test {
namespace {

using soak::CheckReports;
using soak::CheckState;
using soak::Fault;

std::string Describe(const std::vector<Fault>& faults) {
  std::string text;
  for (const Fault& f : faults) text += f.kind + " #" + std::to_string(f.entity) + " " + f.detail + "; ";
  return text;
}

// Each fault soak looks for, planted in an otherwise sound state, is found
// once, with its entity; a player's short position is no fault.
TEST_F(GameTest, SoakFindsEachPlantedFault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::function<void(GameState&)> plant;
    const char* kind;  // nullptr: no fault
    int32_t entity;
  } cases[] = {
      {"cash NaN", [=](GameState& s) { s.Cash(500) = kNaN; }, "not finite", 500},
      {"player value infinite", [=](GameState& s) { s.MktValue(3) = -kInf; }, "not finite", 3},
      {"price history NaN", [=](GameState& s) { s.SP_LAST(0, 700) = kNaN; }, "not finite", 700},
      {"holding cost NaN",
       [=](GameState& s) {
         s.HoldCorp(0, 4) = 1;
         s.HoldCorp(1, 4) = 600;
         s.HoldCost(1, 4) = kNaN;
       },
       "not finite", 4},
      {"prime rate infinite", [=](GameState& s) { s.PrimeRate = static_cast<float>(kInf); }, "not finite", 0},
      {"negative shares", [](GameState& s) { s.Shares(600) = -0.5; }, "negative shares", 600},
      {"corporate holding below zero",
       [](GameState& s) {
         s.HoldCorp(0, 500) = 2;
         s.HoldCorp(2, 500) = 600;
         s.HoldShares(2, 500) = -5;
       },
       "negative holding", 500},
      {"corporate holding above 100 %",
       [](GameState& s) {
         s.HoldCorp(0, 500) = 1;
         s.HoldCorp(1, 500) = 600;
         s.HoldShares(1, 500) = 101;
       },
       "holding above shares", 500},
      {"player holding above the shares outstanding",
       [](GameState& s) {
         s.Shares(600) = 0.5;  // 50 million shares
         s.HoldCorp(0, 2) = 1;
         s.HoldCorp(1, 2) = 600;
         s.HoldShares(1, 2) = 50'000'001;
       },
       "holding above shares", 2},
      {"player short position",
       [](GameState& s) {
         s.Shares(600) = 0.5;
         s.HoldCorp(0, 2) = 1;
         s.HoldCorp(1, 2) = 600;
         s.HoldShares(1, 2) = -50'000'000;
       },
       nullptr, 0},
  };
  ASSERT_TRUE(CheckState(g).empty()) << Describe(CheckState(g));
  for (const auto& c : cases) {
    auto s = MakeGameState(hp.platform);
    c.plant(*s);
    const std::vector<Fault> faults = CheckState(*s);
    if (c.kind == nullptr) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << Describe(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what << ": " << Describe(faults);
    EXPECT_EQ(faults[0].kind, c.kind) << c.what;
    EXPECT_EQ(faults[0].entity, c.entity) << c.what;
  }
}

TEST(SoakReports, ErrorReportsAndAnomalyBoxesAreFaultsOtherBoxesAreNot) {
  const std::vector<Fault> faults =
      CheckReports({{11, "BigLoop", "COCNT=500", 500}},
                   {"Anomalous value found for company # 500 BIG Corp", "Game saved."});
  ASSERT_EQ(faults.size(), 2u) << Describe(faults);
  EXPECT_EQ(faults[0].kind, "error report");
  EXPECT_EQ(faults[0].entity, 500);
  EXPECT_NE(faults[0].detail.find("BigLoop error 11"), std::string::npos) << faults[0].detail;
  EXPECT_EQ(faults[1].kind, "anomaly box");
}

// A box or notice that tells of an error is a fault, whatever routine shows
// it; the word inside another word is not.
TEST(SoakReports, BoxesThatTellOfAnErrorAreFaults) {
  const struct {
    const char* text;
    bool fault;
  } cases[] = {
      {"Stock Index error in UpdateAll", true},
      {"Error in SUB ReduceOffer -- zero params passed.  K$ = 1|2", true},
      {"ERROR: bad record", true},
      {"error", true},
      {"LNG tanker explodes; eco-terrorist group takes credit", false},
      {"Errors are rare", false},
      {"Game saved.", false},
  };
  for (const auto& c : cases) {
    const std::vector<Fault> faults = CheckReports({}, {c.text});
    EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.text;
    if (c.fault && !faults.empty()) {
      EXPECT_EQ(faults[0].kind, "error box") << c.text;
      EXPECT_EQ(faults[0].detail, c.text);
    }
  }
}

// A generated game on the shipped world (one human, two computer players),
// fast-forwarded silently through several quarters.
class SoakTest : public SavedGameTest {};

TEST_F(SoakTest, SixPassesStayFiniteAndReportNoErrors) {
  Generate();
  // News items (a failed bank's, for one) come up in the report window; a
  // player reads each and closes it.
  CopyShipped("MSCNEWS.DAT");
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  g.TickerSpeed = 50;
  const int32_t start_year = g.Year;
  // Six passes from the new game's COCNT 11: five quarter closes.
  for (int burst = 0; burst < 24; ++burst) soak::FastForward(g, 400);
  EXPECT_EQ(g.Year, start_year + 1);
  EXPECT_EQ(g.Quarter, 3);
  EXPECT_TRUE(CheckState(g).empty()) << Describe(CheckState(g));
  const std::vector<Fault> reported = CheckReports(errors.reports(), hp.ui.BoxTexts());
  EXPECT_TRUE(reported.empty()) << Describe(reported);
}

// The rules a saved game's reader holds the file to, checked on the game in
// memory: a cell planted where no save may hold it is a fault naming the
// part of the file, the entity, the cell and its value; the game as
// generated has none.
TEST_F(SoakTest, ACellNoSaveMayHoldIsAFaultNamingItsEntityAndValue) {
  Generate();
  ASSERT_EQ(Describe(soak::CheckCellsAgree(g)), "");
  ASSERT_EQ(Describe(soak::CheckCellRanges(g)), "");
  const int32_t company = ActiveIn(kFirstCompany, 1578);
  const int32_t fund = ActiveIn(kFirstFund, kMaxEntity);
  ASSERT_GT(company, 0);
  ASSERT_GT(fund, 0);
  const std::string alert = std::to_string(company) + "|1|UP|100|7|2030|5";
  const struct {
    const char* what;
    std::function<void(GameState&)> plant;
    const char* kind;
    int32_t entity;
    std::vector<std::string> told;  // what the fault's text holds
  } cases[] = {
      {"two players on one turn", [](GameState& s) { s.TurnOrder(2) = s.TurnOrder(1); }, "cells disagree", 2,
       {"the players' records, entity 2: turn order " + std::to_string(g.TurnOrder(1))}},
      {"a fund's adviser beyond the game's three players", [&](GameState& s) { s.FundAdviser(fund) = 9; },
       "cells disagree", fund, {"the fund advisers, entity " + std::to_string(fund) + ": adviser 9"}},
      {"a credit rating above AAA", [&](GameState& s) { s.CredRating(company) = 11; }, "cell out of range", company,
       {"the accounts, entity " + std::to_string(company) + ": setup/save_sections.cpp:", " = 11, outside 0..10"}},
      {"an industry's volatility below 0", [](GameState& s) { s.IDVOL(3) = -1; }, "cell out of range", 0,
       {"setup/save_sections.cpp:", " field 4 = -1, outside 0..100"}},
      {"the player at the screen beyond the game's players", [](GameState& s) { s.PLAYER = 9; },
       "cell out of range", 0, {"the header, entity 0: setup/save_header.cpp:", " = 9, outside 1..3"}},
      {"an alert for a fifth quarter",
       [&](GameState& s) {
         s.Alerts(0) = "1";
         s.Alerts(1) = alert;
       },
       "cell out of range", 0, {"the alert list record \"" + alert + "\", field 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameCopy sound(g);
    c.plant(g);
    std::vector<Fault> faults = soak::CheckCellsAgree(g);
    for (Fault& f : soak::CheckCellRanges(g)) faults.push_back(std::move(f));
    ASSERT_EQ(faults.size(), 1u) << Describe(faults);
    EXPECT_EQ(faults[0].kind, c.kind);
    EXPECT_EQ(faults[0].entity, c.entity);
    for (const std::string& part : c.told) EXPECT_NE(faults[0].detail.find(part), std::string::npos) << faults[0].detail;
    sound.PutBack(g);
  }
}

// The watch checks the cells after every tick of a burst, and tells a
// disagreement that lasts once, with the tick it was first met after.
TEST_F(SoakTest, TheTickWatchChecksEveryTickAndTellsALastingFaultOnce) {
  Generate();
  CopyShipped("MSCNEWS.DAT");
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  g.TickerSpeed = 50;
  soak::TickWatch watch(g, true);
  soak::FastForward(g, 30);
  EXPECT_EQ(watch.ticks(), 30);
  EXPECT_EQ(Describe(watch.Take()), "");
  g.TurnOrder(2) = g.TurnOrder(1);
  const int32_t tick = g.COCNT + 1;
  soak::FastForward(g, 30);
  soak::FastForward(g, 30);
  EXPECT_EQ(watch.ticks(), 90);
  const std::vector<Fault> faults = watch.Take();
  ASSERT_EQ(faults.size(), 1u) << Describe(faults);
  EXPECT_EQ(faults[0].kind, "cells disagree");
  EXPECT_EQ(faults[0].entity, 2);
  EXPECT_NE(faults[0].detail.find("turn order"), std::string::npos) << faults[0].detail;
  EXPECT_NE(faults[0].detail.find("(after tick " + std::to_string(tick) + " of "), std::string::npos)
      << faults[0].detail;
}

// A game opened to be played on has played the Open command's tick before
// the watch is set on it: the watch checks the cells as they stand then,
// names that tick and counts none, and tells the state once as it lasts.
TEST_F(SoakTest, TheTickWatchChecksAGameAsItStandsWithoutCountingATick) {
  Generate();
  CopyShipped("MSCNEWS.DAT");
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  g.TickerSpeed = 50;
  soak::FastForward(g, 5);
  g.TurnOrder(2) = g.TurnOrder(1);
  soak::TickWatch watch(g, true);
  watch.CheckNow();
  EXPECT_EQ(watch.ticks(), 0);
  const std::vector<Fault> faults = watch.Take();
  ASSERT_EQ(faults.size(), 1u) << Describe(faults);
  EXPECT_NE(faults[0].detail.find("turn order"), std::string::npos) << faults[0].detail;
  EXPECT_NE(faults[0].detail.find("(after tick " + std::to_string(g.COCNT) + " of "), std::string::npos)
      << faults[0].detail;
  soak::FastForward(g, 1);
  EXPECT_EQ(watch.ticks(), 1);
  EXPECT_EQ(Describe(watch.Take()), "");
}

// What the reader checks once it has walked a file holds in memory too, at
// every tick: a player's status that is neither the name nor the mark of
// one who is out, a ledger's count outside its table and a bargain that has
// left the game, each planted before a tick, are a fault of that tick. Play
// may take the bargain up within the tick; it is planted before a later
// tick then, until it lasts one.
TEST_F(SoakTest, WhatTheReaderChecksAfterItsWalkIsAFaultOfTheTickThatHoldsIt) {
  Generate();
  CopyShipped("MSCNEWS.DAT");
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  g.TickerSpeed = 50;
  int32_t gone = kFirstCompany;
  while (gone <= 1578 && g.ST(gone) == 1) ++gone;
  ASSERT_LE(gone, 1578) << "no company slot out of the game";
  const struct {
    const char* what;
    std::function<void(GameState&)> plant;
    std::function<bool(const GameState&)> held;
    int32_t entity;
    std::string told;
  } cases[] = {
      {"a player's status", [](GameState& s) { s.PlayerStatus(2) = "ZZZ"; },
       [](const GameState& s) { return s.PlayerStatus(2) == "ZZZ"; }, 2,
       "the players' records, entity 2: player status \"ZZZ\""},
      {"the offers board's count below none", [](GameState& s) { s.Offers(0) = "-1"; },
       [](const GameState& s) { return s.Offers(0) == "-1"; }, 0, "the offers board, entity 0: ledger count -1"},
      {"the futures ledger's count beyond its table",
       [](GameState& s) { s.FuturesLedger(0) = std::to_string(kLedgerSize + 1); },
       [](const GameState& s) { return s.FuturesLedger(0) == std::to_string(kLedgerSize + 1); }, 0,
       "the futures ledger, entity 0: ledger count 1001"},
      {"a bargain that has left the game", [&](GameState& s) { s.BargainCorp = gone; },
       [&](const GameState& s) { return s.BargainCorp == gone; }, 0,
       "the header, entity 0: bargain " + std::to_string(gone)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameCopy sound(g);
    {
      soak::TickWatch watch(g, true);
      bool held = false;
      for (int attempt = 0; attempt < 20 && !held; ++attempt) {
        const GameCopy before(g);
        c.plant(g);
        const int32_t tick = g.COCNT + 1;
        soak::FastForward(g, 1);
        held = c.held(g);
        const std::vector<Fault> faults = watch.Take();
        if (!held) {
          // The tick took the state up (a dividend raise buys into the
          // bargain): try the next tick.
          before.PutBack(g);
          soak::FastForward(g, 1);
          watch.Take();
          continue;
        }
        ASSERT_EQ(faults.size(), 1u) << Describe(faults);
        EXPECT_EQ(faults[0].kind, "cells disagree");
        EXPECT_EQ(faults[0].entity, c.entity);
        EXPECT_NE(faults[0].detail.find(c.told), std::string::npos) << faults[0].detail;
        EXPECT_NE(faults[0].detail.find("(after tick " + std::to_string(tick) + " of "), std::string::npos)
            << faults[0].detail;
      }
      EXPECT_TRUE(held) << "the planted state never lasted a tick";
    }
    sound.PutBack(g);
    EXPECT_EQ(Describe(soak::CheckCellsAgree(g)), "");
  }
}

// A ledger's count is checked at its ends: none and a full table hold, one
// below none and one beyond the table do not; the alert list's count, which
// counts every alert ever set, may pass its table.
TEST_F(SoakTest, ALedgerCountHoldsFromNoneToAFullTable) {
  Generate();
  const struct {
    std::string count;
    bool holds;
  } cases[] = {{"0", true}, {std::to_string(kLedgerSize), true}, {"-1", false},
               {std::to_string(kLedgerSize + 1), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const GameCopy sound(g);
    g.SwapLedger(0) = c.count;
    g.Alerts(0) = std::to_string(kAlertSlots + 1);
    const std::string told = Describe(soak::CheckCellsAgree(g));
    EXPECT_EQ(told.empty(), c.holds) << told;
    sound.PutBack(g);
  }
}

// The soak's games rotate turns as play does: the human seat ends the turn
// after every burst, the computer players play theirs and the turn comes
// back to the human, round after round, so that the computer players trade
// shares after their first turn too.
TEST(SoakTurns, TheComputerPlayersTradeInEveryRound) {
  soak::ShippedGame game(tess::testing::ShippedDataDir(), {10, 1, 5, 20265});
  ASSERT_TRUE(game.generated());
  GameState& s = *game.g;
  int32_t human = 0;
  for (int32_t p = 1; p <= s.NumPlayers; ++p)
    if (s.IsComputer(p) == 0) human = p;
  ASSERT_GT(human, 0);
  // What each computer seat holds, slot by slot.
  const auto holdings = [&s] {
    std::vector<int64_t> held;
    for (int32_t p = 1; p <= s.NumPlayers; ++p)
      for (int32_t k = 1; k <= kHoldSlots && s.IsComputer(p) == 1; ++k) {
        held.push_back(s.HoldCorp(k, p));
        held.push_back(s.HoldShares(k, p));
      }
    return held;
  };
  int rounds_traded = 0;
  for (int round = 1; round <= 6; ++round) {
    game.FastForward(400);
    const std::vector<int64_t> before = holdings();
    game.EndTurn();
    EXPECT_EQ(s.PLAYER, human) << "round " << round;
    if (round > 1 && holdings() != before) rounds_traded += 1;
  }
  // A computer player may pass a turn without a trade in shares; turns
  // that never ended would give none at all.
  EXPECT_GE(rounds_traded, 3);
  EXPECT_TRUE(game.errors.empty());
}

// The checks leave the game as it was (the range walk packs the holdings
// and marks shorts and futures as a save does, then puts the game back): a
// game checked after every burst plays on as without, to the same save.
TEST(SoakCells, ACheckedGameGoesOnAsWithoutTheChecks) {
  std::string saves[2];
  for (int checked = 0; checked < 2; ++checked) {
    soak::ShippedGame game(tess::testing::ShippedDataDir(), {6, 1, 5, 20264});
    ASSERT_TRUE(game.generated());
    GameState& s = *game.g;
    for (int burst = 0; burst < 6; ++burst) {
      game.FastForward(400);
      game.EndTurn();
      if (checked == 1) {
        EXPECT_EQ(Describe(soak::CheckCellsAgree(s)), "");
        EXPECT_EQ(Describe(soak::CheckCellRanges(s)), "");
      }
    }
    ASSERT_TRUE(WriteAll(s, kWorkFile));
    saves[checked] = s.files().ReadAll(s.PathSpec + kWorkFile);
  }
  ASSERT_GT(saves[0].size(), 100000u);
  EXPECT_TRUE(saves[0] == saves[1]) << "the checked game went on otherwise";
}

}  // namespace
}  // namespace tess::testing::soak_test
