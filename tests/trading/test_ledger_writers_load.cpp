// The records the game's own writers put in its ledgers are records its
// saved-game reader takes back: every record a played game holds passes the
// check a load makes of it, so the game never refuses its own save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "engine/deals/offers_board.h"
#include "soak/shipped_game.h"
#include "trading/commodities/physical_common.h"
#include "trading/futures/futures_record.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"
#include "trading/swaps/swap_record.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::ledger_writers_load_test {
namespace {

constexpr int32_t kBurst = 400;  // ticks between two looks at the ledgers

struct Book {
  const char* name;
  Ledger GameState::*ledger;
  const LedgerShape& (*shape)();
  bool computers_write;  // computer players hold no options
  long seen = 0;         // records checked over the game
};

// The first record of `ledger` the load would refuse, with the reason;
// empty when it would take every one.
std::string Refused(const GameState& g, const Ledger& ledger, const LedgerShape& shape) {
  for (long i = 1; i <= ledger.Hi(); ++i) {
    try {
      CheckLedgerRecord(shape, ledger(i), g.NumPlayers);
    } catch (const RuntimeError& e) {
      return "element " + std::to_string(i) + ": " + e.what();
    }
  }
  return "";
}

long Records(const Ledger& ledger) {
  long n = 0;
  for (long i = 1; i <= ledger.Hi(); ++i) n += ledger(i).empty() ? 0 : 1;
  return n;
}

// Four years of a seeded game of ten computer players: the hedges, fund
// positions, trims, transfers and closes of the futures ledger, the swaps
// the banks arrange, the commodities corporations store and the offers they
// post, each looked at every few hundred ticks.
TEST(LedgerWritersLoad, EveryRecordAPlayedGameWritesPassesTheLoadCheck) {
  soak::ShippedGame game(tess::testing::ShippedDataDir(), {10, 1, 5, 31});
  ASSERT_TRUE(game.generated());
  game.AllComputer();
  GameState& g = *game.g;
  Book books[] = {
      {"futures", &GameState::FuturesLedger, &futures::Shape, true},
      {"swaps", &GameState::SwapLedger, &swaps::Shape, true},
      {"physical", &GameState::PhysLedger, &phys::Shape, true},
      {"offers", &GameState::Offers, &OffersShape, true},
      {"options", &GameState::OptionLedger, &OptionShape, false},
  };
  const int32_t end = g.StartYear + 4;
  while (g.Year < end && g.NoGame != "Y") {
    game.FastForward(kBurst);
    for (Book& b : books) {
      const Ledger& ledger = g.*b.ledger;
      ASSERT_EQ(Refused(g, ledger, b.shape()), "") << b.name << ", " << g.Year << " quarter " << g.Quarter;
      b.seen += Records(ledger);
    }
  }
  for (const Book& b : books) {
    if (b.computers_write) {
      EXPECT_GT(b.seen, 0) << b.name;
    }
  }
}

}  // namespace
}  // namespace tess::testing::ledger_writers_load_test
