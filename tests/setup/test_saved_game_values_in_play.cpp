// Saved games holding a value that lay inside its field's range as the
// reader first declared it, or cells that each could hold, but that broke
// play once opened: an Overflow or an error report in a later step, or a
// state whose next save would not open. Each is refused with the
// damaged-file notice, opened into a program without a game or over a
// loaded one, which stays as it was. And values at an end of their range
// that a game does hold, opened and played on without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bad_saved_game_fixture.h"
#include "core/entity_ranges.h"
#include "core/trading_levels.h"
#include "setup/file_menu.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "setup/save_ranges.h"
#include "setup/slot_files.h"
#include "soak/range_proof.h"
#include "soak/shipped_game.h"
#include "trading/commodities/physical_common.h"
#include "trading/ledger_fields.h"
#include "tests/support/fault_text.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "tests/support/shipped_data.h"

namespace tess::saved_game_values_in_play_test {
namespace {

using testing::BadSavedGameTest;
using testing::WorkLines;

class SavedGameValuesInPlayTest : public BadSavedGameTest {
 protected:
  // The fixture's game opened, changed by `spoil` and saved again: the
  // work-file lines of a file holding the change.
  WorkLines Spoiled(const std::function<void(GameState&)>& spoil) {
    auto s = Open(AsSlot(good));
    EXPECT_EQ(s->GameLoaded, 1);
    spoil(*s);
    return AsTheyStand(*s);
  }
};

struct Row {
  std::string name;
  std::function<void(GameState&)> spoil;
  std::string where;  // the part the notice names
  int32_t entity;     // the entity the error report names
};

// Options, swaps and stored commodities of the fixture: one record each.
void SetRecord(Ledger& ledger, const std::string& record) { ledger(1) = record; }

TEST_F(SavedGameValuesInPlayTest, AValueThatBreaksPlayIsRefused) {
  // The fixture: three players, player 1 with 100 shares of company 300;
  // company 300 with 85 % of 301; bank 11 and insurer 86 active.
  const Row rows[] = {
      {"industry demand -1E+15", [](GameState& s) { s.IndDemand(3) = -1'000'000'000'000'000; },
       "Step 2: the industries", 0},
      {"bond-issue limit -1E+12", [](GameState& s) { s.MaxBondIssue = -1'000'000'000'000; }, "the header", 0},
      {"bank deposits 1E+15", [](GameState& s) { s.DemandDeposits(11) = 1e15; }, "Step 3: the world tables", 11},
      {"insurer's policy reserves -1E+14", [](GameState& s) { s.PolicyReserves(86) = -1e14; },
       "Step 3: the world tables", 86},
      {"swap notional 1E+15",
       [](GameState& s) { SetRecord(s.SwapLedger, "300|301|5.50|P|2028.2|2030.2|1000000000000000"); },
       "Step 3: the swap ledger, record 1", 0},
      {"bank's bond cost -1E+15", [](GameState& s) { s.LongBondCost(11) = -1e15L; }, "Step 3: the world tables", 11},
      {"1E+12 ounces of gold stored", [](GameState& s) { SetRecord(s.PhysLedger, "GOLD|1|1000000000000|1850"); },
       "Step 5: the physical commodities ledger, record 1", 0},
      {"exchange rate 1E+6", [](GameState& s) { s.ExchRate = 1e6f; }, "the header", 0},
      // A player at the millionaires' level may have lost most of it since
      // (levels are never taken back), but only a game in U.S. dollars
      // gives that level.
      {"millionaires' level in a game in pounds",
       [](GameState& s) {
         s.CurrencyCode = "UK";
         s.ExchRate = 0.79f;
         s.TradingLevel(2) = kMillionaireLevel;
       },
       "the players' late records", 2},
      {"option of 1E+12 contracts",
       [](GameState& s) { SetRecord(s.OptionLedger, "300|1|1|1000000000000|140|12|2028|1500"); },
       "Step 3: the option ledger, record 1", 0},
      {"queued suit of damages 1E+18 with no suit on file",
       [](GameState& s) {
         s.ATrustPtf = 0;
         s.Defendant = 0;
         s.SuitQueue(1) = "1 | 300| 301| 60|1000000000000000000|0|";
       },
       "the recent lawsuits and issues", 0},
      // Numbers of a queued suit beyond any whole-number cell: refused as
      // the numbers they are, before anything turns them into whole ones.
      {"queued suit naming a defendant 1E+300",
       [](GameState& s) { s.SuitQueue(1) = "1 | 1E+300| 301| 60|1000|0|"; }, "the recent lawsuits and issues", 0},
      {"queued suit naming a plaintiff -1E+300",
       [](GameState& s) { s.SuitQueue(1) = "1 | 300| -1E+300| 60|1000|0|"; }, "the recent lawsuits and issues", 0},
      {"pending merger with a target and no bidder",
       [](GameState& s) {
         s.MergerTarget = 300;
         s.MergerBidder = 0;
       },
       "the header", 0},
      {"player holding every share outstanding",
       [](GameState& s) {
         for (int32_t k = 1; k <= s.HoldCorp(0, 1); ++k)
           if (s.HoldCorp(k, 1) == 300) s.HoldShares(k, 1) = static_cast<int64_t>(s.Shares(300) * 100'000'000.0);
       },
       "the holdings", 1},
      {"Bitcoin price 2147483647", [](GameState& s) { s.BitcoinPrice = INT32_MAX; }, "Step 6: the cryptocurrencies",
       0},
      {"war state 999 during an oil crisis",
       [](GameState& s) {
         s.OilCrisis = 1;
         s.WarState = 999;
       },
       "the header", 0},
      // Values no game holds.
      {"start year 1", [](GameState& s) { s.StartYear = 1; }, "the header", 0},
      {"end year 9999", [](GameState& s) { s.EndYear = 9999; }, "the header", 0},
      {"negative dividend", [](GameState& s) { s.DV1(300) = -5; }, "Step 3: the accounts", 300},
      {"defendant who is a player", [](GameState& s) { s.Defendant = 2; }, "the header", 0},
      {"stakes of 130 % in one company",
       [](GameState& s) {
         const int32_t k = s.HoldCorp(0, 11) + 1;
         s.HoldCorp(0, 11) = static_cast<int16_t>(k);
         s.HoldCorp(k, 11) = 301;
         s.HoldShares(k, 11) = 45;
       },
       "the holdings", 301},
      {"option that expired years ago",
       [](GameState& s) {
         SetRecord(s.OptionLedger, "300|1|1|2|140|12|" + std::to_string(s.Year - 3) + "|1500");
       },
       "the option ledger, record 1", 0},
      {"the player at the screen none", [](GameState& s) { s.PLAYER = 0; }, "the header", 0},
      {"a game of one player", [](GameState& s) { s.NumPlayers = 1; }, "the header", 0},
      // A lender is a bank or none: a loan's interest and paydowns go to the
      // lender's cash.
      {"company's lender a player", [](GameState& s) { s.BA(300) = 1; }, "Step 3: the accounts", 300},
      {"company's lender the number before the first bank", [](GameState& s) { s.BA(300) = 10; },
       "Step 3: the accounts", 300},
      {"company's lender past the banks", [](GameState& s) { s.BA(300) = 86; }, "Step 3: the accounts", 300},
      {"bond price past its top", [](GameState& s) { s.BondPrice(300) = 1'000'000.0001; },
       "Step 3: the companies", 300},
      {"merger price past ten times a corporation's largest amount",
       [](GameState& s) { s.MergerPrice = 1'000'000'000.0001 * std::max(1.0, static_cast<double>(s.ExchRate)); },
       "the header", 0},
      // A ledger's field no longer than the ledgers write one: play rewrites
      // a record a field at a time, so a padded record would grow past the
      // longest text a save takes.
      {"option's strike padded past the longest field",
       [](GameState& s) {
         SetRecord(s.OptionLedger,
                   WithFieldTexts(s.OptionLedger(1), 8, {{5, std::string(kLongestLedgerField - 2, '0') + "140"}}));
       },
       "Step 3: the option ledger, record 1", 0},
      // A queued suit is between two corporations.
      {"queued suit against none", [](GameState& s) { s.SuitQueue(1) = "1 | 0| 301| 60|1000|0|"; },
       "the recent lawsuits and issues", 0},
      {"queued suit against a player", [](GameState& s) { s.SuitQueue(1) = "1 | 10| 301| 60|1000|0|"; },
       "the recent lawsuits and issues", 0},
      {"queued suit by none", [](GameState& s) { s.SuitQueue(1) = "1 | 300| 0| 60|1000|0|"; },
       "the recent lawsuits and issues", 0},
      {"queued suit by a player", [](GameState& s) { s.SuitQueue(1) = "1 | 300| 2| 60|1000|0|"; },
       "the recent lawsuits and issues", 0},
  };
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const WorkLines lines = Spoiled(r.spoil);
    const int32_t entity = ExpectRefused(
        *loaded, before, AsSlot(lines), kErrOutOfRange,
        "the saved game GAME01.DAT is damaged: a number in it is outside what the game allows (" + r.where + ")");
    EXPECT_EQ(entity, r.entity);
  }
}

// The values just inside the ends of the rows above: the file opens and
// keeps them.
TEST_F(SavedGameValuesInPlayTest, AValueJustInsideItsEndOpens) {
  const struct {
    std::string name;
    std::function<void(GameState&)> spoil;
    std::function<bool(const GameState&)> kept;
  } rows[] = {
      {"a game of two players",
       [](GameState& s) {
         s.NumPlayers = 2;
         s.ST(3) = 0;
         s.Owner(3) = 0;
       },
       [](const GameState& s) { return s.NumPlayers == 2; }},
      {"company's lender the first bank", [](GameState& s) { s.BA(300) = 11; },
       [](const GameState& s) { return s.BA(300) == 11; }},
      {"company's lender none", [](GameState& s) { s.BA(300) = 0; }, [](const GameState& s) { return s.BA(300) == 0; }},
      {"the first bank's lender the number before it", [](GameState& s) { s.BA(11) = 10; },
       [](const GameState& s) { return s.BA(11) == 10; }},
      {"bond price at its top", [](GameState& s) { s.BondPrice(300) = 1'000'000; },
       [](const GameState& s) { return s.BondPrice(300) == text::Currency(1'000'000); }},
      {"option's strike at the longest field",
       [](GameState& s) {
         SetRecord(s.OptionLedger,
                   WithFieldTexts(s.OptionLedger(1), 8, {{5, std::string(kLongestLedgerField - 3, '0') + "140"}}));
       },
       [](const GameState& s) { return text::ParseField(s.OptionLedger(1), "|", 5).size() == kLongestLedgerField; }},
      {"queued suit between the first bank and a company",
       [](GameState& s) { s.SuitQueue(1) = "1 | 11| 301| 60|1000|0|"; },
       [](const GameState& s) { return s.SuitQueue(1) == "1 | 11| 301| 60|1000|0|"; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto s = Open(AsSlot(Spoiled(r.spoil)));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(s->GameLoaded, 1);
    EXPECT_TRUE(r.kept(*s));
  }
}

// A map of the fields names a cell that is not finite, among those outside
// their ranges, and writes it as a file holding it would, which the reader
// refuses.
TEST_F(SavedGameValuesInPlayTest, AMapOfTheFieldsNamesACellThatIsNotFinite) {
  const struct {
    double value;
    std::string written;
    int error;
  } rows[] = {
      {HUGE_VAL, "\n1E+999,", kErrOverflow},
      {-HUGE_VAL, "\n-1E+999,", kErrOverflow},
      {std::nan(""), "\nNaN,", kErrTypeMismatch},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.written);
    auto s = Open(AsSlot(good));
    ASSERT_EQ(s->GameLoaded, 1);
    s->PL(300) = r.value;
    const save::FieldMap map = save::MapFields(*s);
    ASSERT_EQ(map.outside.size(), 1u);
    EXPECT_EQ(map.outside[0].section, "the accounts");
    EXPECT_EQ(map.outside[0].entity, 300);
    EXPECT_NE(map.bytes.find(r.written), std::string::npos);
    WorkLines lines;
    for (std::size_t at = 0; at < map.bytes.size();) {
      const std::size_t end = std::min(map.bytes.find("\r\n", at), map.bytes.size());
      lines.push_back(map.bytes.substr(at, end - at));
      at = end + 2;
    }
    ExpectNoGame(*Open(AsSlot(lines)));
    errors.Expect("ReadAll", r.error);
  }
}

// Cells each in its range that disagree among themselves: the notice tells
// the rule they break, not a number outside what the game allows.
TEST_F(SavedGameValuesInPlayTest, CellsThatDisagreeAreToldByTheirRule) {
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  const WorkLines lines = Spoiled([](GameState& s) {
    s.MergerTarget = 300;
    s.MergerBidder = 0;
  });
  ExpectRefused(*loaded, before, AsSlot(lines), kErrOutOfRange,
                "the saved game GAME01.DAT is damaged: its entries disagree with each other: merger of 0 for 300 "
                "(the header)");
}

// What a store of commodities cost is an amount in millions, which the
// cost field once allowed up to 1E+15: a crypto trust's store opened at that
// end and the trust's next purchase carried it past, so that the game's next
// save did not open. A corporation's amount bounds it now: the reader
// refuses more, and a cost that play carries past the end is saved at the
// end (in the file, the game keeping it until the pass's end holds it
// there too), and the file opens again.
TEST_F(SavedGameValuesInPlayTest, WhatAStoreCostStaysWithinWhatACorporationCanPay) {
  const long double end = phys::Shape().fields[3].range.hi;
  ASSERT_EQ(end, 5e10L);
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string record = loaded->PhysLedger(1);
  ASSERT_NE(record, "");
  const auto costing = [&](const std::string& cost) { return WithFieldTexts(record, 4, {{4, cost}}); };
  const std::string before = Written(*loaded);

  // A file holding the old end, written as it stands.
  const std::string marker = "98765.4321";
  WorkLines lines = Spoiled([&](GameState& s) { SetRecord(s.PhysLedger, costing(marker)); });
  for (std::string& l : lines)
    if (const auto at = l.find(marker); at != std::string::npos) l.replace(at, marker.size(), "1000000000000000");
  ExpectRefused(*loaded, before, AsSlot(lines), kErrOutOfRange,
                "the saved game GAME01.DAT is damaged: a number in it is outside what the game allows (Step 5: "
                "the physical commodities ledger, record 1)");

  // Play past the end: a save writes the cost at the end, and the pass's
  // end holds it there in the game.
  lines = Spoiled([&](GameState& s) {
    SetRecord(s.PhysLedger, costing("50000001234.5"));
    s.SaveToggle = 0;
    EXPECT_TRUE(WriteAll(s, "HELD.DAT"));
    EXPECT_EQ(s.PhysLedger(1), costing("50000001234.5"));
    EXPECT_NE(g.files().ReadAll("HELD.DAT").find(costing("50000000000")), std::string::npos);
    HoldAmountsAtTheirEnds(s, IndexSplits::kQuiet);
    ASSERT_TRUE(WriteAll(s, "HELD.DAT"));
    EXPECT_EQ(s.PhysLedger(1), costing("50000000000"));
  });
  auto reopened = Open(AsSlot(lines));
  EXPECT_EQ(reopened->GameLoaded, 1);
  EXPECT_EQ(reopened->PhysLedger(1), costing("50000000000"));
}

// A company whose value has carried its share price past the top of a
// price's range is held at that top at the pass's end, so that the file
// opens; until then the game in memory is no disagreement, and a save
// writes it at the top in its file.
TEST_F(SavedGameValuesInPlayTest, ASharePricePastItsTopIsSavedAtTheTop) {
  const double top = 1e6;
  bool agreed = false;
  double saved = 0;
  const WorkLines lines = Spoiled([&](GameState& s) {
    // Fewer shares, the company's value (and the stock index) unchanged.
    s.Shares(300) = s.MktValue(300) / (3 * top);
    agreed = !save::CellsDisagree(s).has_value();
    s.SaveToggle = 0;
    const double shares = s.Shares(300);
    EXPECT_TRUE(WriteAll(s, "HELD.DAT"));
    EXPECT_EQ(s.Shares(300), shares) << "the game in play keeps its price";
    EXPECT_GT(s.MktValue(300) / s.Shares(300), 2 * top);
    HoldAmountsAtTheirEnds(s, IndexSplits::kQuiet);
    EXPECT_TRUE(WriteAll(s, "HELD.DAT"));
    saved = s.MktValue(300) / s.Shares(300);
  });
  EXPECT_TRUE(agreed);
  EXPECT_LE(saved, top);
  EXPECT_GT(saved, 0.999999 * top);
  auto s = Open(AsSlot(lines));
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(s->GameLoaded, 1);
  // The value and the shares each come back with the file's 15 digits.
  EXPECT_NEAR(s->MktValue(300) / s->Shares(300), saved, saved * 1e-13);
}

// ---- Values at an end of their range, played on ----

constexpr uint32_t kSeed = 1;
constexpr int kQuarters = 4;

using tess::testing::ShippedDataDir;

struct PlayedRow {
  std::string name;
  std::function<void(GameState&)> set;
  // The faults play shows, each told by the start of its line: every
  // fault starts with one of them and each is met; none when empty.
  std::vector<std::string> faults = {};
};

// A ten-player game of the shipped world played a year, one value set to an
// end of its range, saved, opened as File / Open opens it in a program
// started afresh and played a quarter under the soak's checks of every
// tick.
TEST(SavedGameValuesPlayedOnTest, AValueAtAnEndOfItsRangePlaysOn) {
  soak::ShippedGame game(ShippedDataDir(), {10, 1, 30, kSeed});
  ASSERT_TRUE(game.generated());
  GameState& g = *game.g;
  for (int q = 0; q < kQuarters && g.NoGame != "Y";) {
    const int32_t quarter = g.Quarter;
    game.FastForward(400);
    game.EndTurn();
    if (g.Quarter != quarter) ++q;
  }
  const PlayedRow rows[] = {
      // The trust goes into liquidation and leaves; a computer player whose
      // strategy buys it when its coin is cheap meets it without a price.
      {"Bitcoin trust's cash -1E+8", [](GameState& s) { s.Cash(kBitcoinTrust) = -1e8; }},
      {"Bitcoin trust's loan 1E+8", [](GameState& s) { s.Loan(kBitcoinTrust) = 1e8; }},
      // The company's value, and with it its share price, follows the
      // amount far past any price a share has in play.
      {"holding company's pending charge 1E+8", [](GameState& s) { s.PendingCharge(kFirstHoldingSlot) = 1e8; }},
      // The company's value takes the stock index far past what the
      // screen's refresh takes as sound: the refresh splits it back as often
      // as it takes, and the pass's end holds it there for the save.
      {"holding company's contingency reserve 1E+8",
       [](GameState& s) { s.ContingencyReserve(kFirstHoldingSlot) = 1e8; }},
      {"Ethereum price 1E+8", [](GameState& s) { s.EthereumPrice = 100'000'000; }},
      // Crude far above its crisis-free level: the target is cut every step.
      {"oil price 100", [](GameState& s) { s.OilPrice = 100; }},
  };
  const GameCopy played(g);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    played.PutBack(g);
    r.set(g);
    const soak::EndPlayed end = soak::PlayEnd(save::MapFields(g).bytes, ShippedDataDir(), kSeed);
    EXPECT_FALSE(end.refused) << end.refusal;
    // An amount play carries on past its end is held there at the wrap
    // (end.held); anything else is a fault of play.
    std::set<std::string> met;
    for (const soak::Fault& f : end.faults) {
      const std::string told = testing::Describe({f});
      const auto start = std::find_if(r.faults.begin(), r.faults.end(),
                                      [&](const std::string& s) { return told.starts_with(s); });
      EXPECT_NE(start, r.faults.end()) << told;
      if (start != r.faults.end()) met.insert(*start);
    }
    EXPECT_EQ(met.size(), r.faults.size()) << testing::Describe(end.faults);
  }
}

// A column at an end: the file sets the cell for every entity of its kind
// at once (every operating company's management quality at its top), opens
// with each of them there, and is played on for a year before its save.
TEST(SavedGameValuesPlayedOnTest, AColumnAtAnEndHoldsItForEveryEntityAndPlaysAYear) {
  std::vector<soak::ColumnEnd> columns;
  soak::RangeEnds(ShippedDataDir(), kSeed, 0, "USA", &columns);
  const std::string top = text::NumberText(static_cast<double>(save::kMgmtQuality.hi));
  const auto column = std::find_if(columns.begin(), columns.end(), [&](const soak::ColumnEnd& e) {
    return e.range == soak::RangeText(save::kMgmtQuality) && e.name.find("operating companies") != std::string::npos &&
           e.name.ends_with("= " + top);
  });
  ASSERT_NE(column, columns.end());
  const std::string bytes = column->Bytes();

  soak::ShippedGame fresh(ShippedDataDir());
  fresh.hp.ui.AcceptAllBoxes();
  GameState& s = *fresh.g;
  std::string slot = "@EC" + s.Version + "\r\n";
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
    slot += *MailGameScramble(s, bytes.substr(at, end - at)) + "\r\n";
    at = end + 2;
  }
  fresh.dir.Write(SlotFileName(1), slot);
  ASSERT_TRUE(OpenSlot(s, 1));
  std::size_t companies = 0;
  for (int32_t c = kFirstCompany; c < kFirstHoldingSlot; ++c) {
    if (s.ST(c) != 1) continue;
    companies += 1;
    EXPECT_EQ(s.MgmtQuality(c), save::kMgmtQuality.hi) << c;
  }
  EXPECT_EQ(column->cells, companies);
  EXPECT_GT(companies, 100u);

  const soak::EndPlayed played = soak::PlayEnd(bytes, ShippedDataDir(), kSeed, soak::kColumnQuarters);
  EXPECT_FALSE(played.refused) << played.refusal;
  EXPECT_EQ(played.quarters, soak::kColumnQuarters);
}

// Every operating company's month of the history at none, as a company
// that has no history yet holds it. Set in the text alone, the months after
// each slot stay for the reader to take as what follows, and the file is
// refused; laid out as the game writes a slot of none, the file opens with
// no company's history and is played on for a year.
TEST(SavedGameValuesPlayedOnTest, AColumnOfCountsAtNoneIsPlayedWithWhatTheyCountedLeftOut) {
  std::vector<soak::ColumnEnd> columns;
  soak::RangeEnds(ShippedDataDir(), kSeed, 0, "USA", &columns);
  const auto column = std::find_if(columns.begin(), columns.end(), [&](const soak::ColumnEnd& e) {
    return e.range == soak::RangeText(save::kMonthSlot) && e.name.find("operating companies") != std::string::npos &&
           e.name.ends_with("= 0");
  });
  ASSERT_NE(column, columns.end());
  ASSERT_FALSE(column->relaid.empty());
  EXPECT_TRUE(soak::PlayEnd(column->Bytes(), ShippedDataDir(), kSeed).refused);
  const std::string bytes = column->Bytes(column->relaid);

  soak::ShippedGame fresh(ShippedDataDir());
  fresh.hp.ui.AcceptAllBoxes();
  GameState& s = *fresh.g;
  fresh.dir.Write(SlotFileName(1), soak::SlotFileOf(s, bytes));
  ASSERT_TRUE(OpenSlot(s, 1));
  std::size_t companies = 0;
  for (int32_t c = kFirstCompany; c < kFirstHoldingSlot; ++c) {
    if (s.ST(c) != 1) continue;
    companies += 1;
    EXPECT_EQ(s.SP_LAST(0, c), 0) << c;
    EXPECT_EQ(s.SP_LAST(1, c), 0) << c;
  }
  EXPECT_EQ(column->cells, companies);

  const soak::EndPlayed played = soak::PlayEnd(bytes, ShippedDataDir(), kSeed, soak::kColumnQuarters);
  EXPECT_FALSE(played.refused) << played.refusal;
  EXPECT_TRUE(played.faults.empty()) << testing::Describe(played.faults);
  EXPECT_EQ(played.quarters, soak::kColumnQuarters);
}

}  // namespace
}  // namespace tess::saved_game_values_in_play_test
