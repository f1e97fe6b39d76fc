// Every currency of the currency table starts a new game, at its own rate
// and at both ends of the rates the set-up lets a player type for it, and
// plays two years under the checks the saved-game reader makes of a file:
// the conversion into the currency leaves every cell able to hold what it
// is given, and inside the range of what it means. After the first year the
// game is saved, opened in a program started afresh and played on from its
// save, so a file written in the currency is read back as well.
//
// Each start is a test of its own, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/currency_table.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"
#include "tests/support/fault_text.h"
#include "tests/support/shipped_data.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::every_currency_test {
namespace {

using soak::Fault;
using testing::Describe;
using testing::ShippedDataDir;

// A new game in `code` at the rate typed at the set-up ("" keeps the
// table's).
struct Start {
  std::string code;
  std::string rate;
  std::string name;  // of the test
  uint32_t seed;
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

std::string RateText(double r) {
  std::string t = text::Trim(text::Str(r));
  return t.starts_with(".") ? "0" + t : t;
}

// The rates a player may type at the set-up, written out here rather than
// asked of the code under test: 0.5 to 100 units a dollar, the peso's to
// 500.
struct Band {
  double lo, hi;
};
Band TypedRates(const std::string& code) { return code == "ARG" ? Band{0.5, 500} : Band{0.5, 100}; }

std::vector<Start> Starts() {
  std::vector<Start> starts;
  uint32_t seed = 1;
  for (const CurrencyRow& row : Currencies()) {
    const std::string code = row.code;
    starts.push_back({code, "", code + "_AtItsOwnRate", seed++});
    // The dollar's rate is never asked for.
    if (code == "USA") continue;
    const Band band = TypedRates(code);
    starts.push_back({code, RateText(band.lo), code + "_AtTheLowestRate", seed++});
    starts.push_back({code, RateText(band.hi), code + "_AtTheHighestRate", seed++});
  }
  return starts;
}

constexpr int32_t kYears = 2;
constexpr int32_t kGovtBondFund = 1581;
constexpr int32_t kBurst = 400;  // ticks, as the soak plays them

// A game played burst by burst as `soak --cells` plays it, with the
// human seat ending the turn after each burst: the cells' agreement after
// every tick, the ranges and the state after every burst, and every error
// report and anomaly notice.
class CurrencyGame {
 public:
  explicit CurrencyGame(const Start& s)
      : game_(std::make_unique<soak::ShippedGame>(ShippedDataDir(),
                                                  soak::GameSpec{10, 1, kYears, s.seed, s.code, s.rate})),
        watch_(std::make_unique<soak::TickWatch>(*game_->g, true)) {}

  GameState& g() { return *game_->g; }
  bool generated() const { return game_->generated(); }
  std::vector<Fault>& faults() { return faults_; }

  // Plays to the end of `year`.
  void PlayTo(int32_t year) {
    while (g().Year < year && g().NoGame != "Y") {
      game_->FastForward(kBurst);
      game_->EndTurn();
      Check();
    }
  }

  // Saves the game, opens the save in a program started afresh and goes on
  // with that program's game.
  void ReopenAndPlayOn() {
    std::string save;
    Keep(soak::CheckReload(*game_, ShippedDataDir(), {}, &save));
    ASSERT_FALSE(save.empty());
    const auto draws = static_cast<uint32_t>(g().rng.Range(0, 0xFFFFFFFFLL));
    std::unique_ptr<soak::ShippedGame> opened = soak::OpenToPlayOn(save, g().GameNum, ShippedDataDir(), draws, faults_);
    ASSERT_NE(opened, nullptr);
    watch_.reset();
    game_ = std::move(opened);
    boxes_seen_ = 0;
    watch_ = std::make_unique<soak::TickWatch>(*game_->g, true);
    watch_->CheckNow();
  }

  void Check() {
    Keep(watch_->Take());
    Keep(soak::CheckCellsAgree(g()));
    Keep(soak::CheckCellRanges(g()));
    Keep(soak::CheckState(g()));
    const auto& boxes = game_->hp.ui.Boxes();
    std::vector<std::string> texts;
    for (std::size_t i = boxes_seen_; i < boxes.size(); ++i) texts.push_back(boxes[i].box.text);
    boxes_seen_ = boxes.size();
    Keep(soak::CheckReports(game_->errors, texts));
    game_->errors.clear();
  }

  std::string Errors() const {
    std::string text;
    for (const ErrorReport& e : game_->errors)
      text += "error " + std::to_string(e.number) + " in " + e.routine + ":" + e.diagnostic + "\n";
    return text;
  }

 private:
  // A fault once: a state that lasts is told at its first burst.
  void Keep(const std::vector<Fault>& found) {
    for (const Fault& f : found) {
      const bool known = std::any_of(faults_.begin(), faults_.end(), [&](const Fault& k) {
        return k.kind == f.kind && k.entity == f.entity && k.detail == f.detail;
      });
      if (!known) faults_.push_back(f);
    }
  }

  std::unique_ptr<soak::ShippedGame> game_;
  std::unique_ptr<soak::TickWatch> watch_;
  std::size_t boxes_seen_ = 0;
  std::vector<Fault> faults_;
};

class EveryCurrency : public ::testing::TestWithParam<Start> {};

TEST_P(EveryCurrency, StartsAndPlaysTwoYearsWithEveryCellInItsRange) {
  const Start& s = GetParam();
  CurrencyGame game(s);
  ASSERT_TRUE(game.generated()) << game.Errors();
  const double rate = s.rate.empty() ? FindCurrency(s.code)->rate : text::Val(s.rate);
  EXPECT_EQ(game.g().CurrencyCode, s.code);
  EXPECT_FLOAT_EQ(game.g().ExchRate, static_cast<float>(rate));
  // The government bond fund's bonds, 60,000 to 100,000 million dollars,
  // converted into the currency once, as every corporation's are.
  const double r = game.g().ExchRate;
  EXPECT_GE(game.g().JBOS(kGovtBondFund), 60000 * r - 1);
  EXPECT_LE(game.g().JBOS(kGovtBondFund), 100000 * r + 1);
  game.Check();
  const int32_t first = game.g().Year;
  game.PlayTo(first + 1);
  game.ReopenAndPlayOn();
  game.PlayTo(first + kYears);
  EXPECT_EQ(game.g().Year, first + kYears);
  EXPECT_EQ(Describe(game.faults()), "");
}

INSTANTIATE_TEST_SUITE_P(Starts, EveryCurrency, ::testing::ValuesIn(Starts()),
                         [](const ::testing::TestParamInfo<Start>& info) { return info.param.name; });

}  // namespace
}  // namespace tess::every_currency_test
