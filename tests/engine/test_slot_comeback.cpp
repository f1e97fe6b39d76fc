// A slot that leaves the game and comes back: a bank, an insurer or a company
// started in it, a fund revived or restarted in it. The newcomer starts clean
// (nothing that named the company before it passes to it), it starts alike
// in the game played on and in a game saved and opened since the slot fell
// free (a save keeps little of a slot out of the game), and the game it
// comes back into plays a quarter, saves and opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/bankruptcy.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/deals/new_entities.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "setup/file_menu.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "tests/support/fault_text.h"
#include "text/currency.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/market_steps.h"
#include "trading/options.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::slot_comeback_test {
namespace {

constexpr int32_t kQuarterTicks = 1600;
constexpr int32_t kLongFund = 1584;
constexpr int32_t kInverseFund = 1585;
constexpr int32_t kGovBondFund = 1581;
// What the old company's positions are planted with, so that a position
// that passes to the newcomer is told from one its start-up gives.
constexpr double kOldStakeCost = 40;
constexpr int64_t kOldBondFace = 777;
constexpr double kOldBondCost = 95;

using tess::testing::ShippedDataDir;

using tess::testing::Describe;

std::string Describe(const std::vector<ErrorReport>& errors) {
  std::string text;
  for (const ErrorReport& e : errors) text += e.routine + " " + e.diagnostic + "\n";
  return text;
}

// The option records that name `company`.
int OptionsOn(const GameState& g, int32_t company) {
  int count = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && text::Val(text::ParseField(g.OptionLedger(i), "|", 1)) == company) ++count;
  return count;
}

// The first active entity of lo..hi that `fits`, 0 for none.
int32_t FirstActive(const GameState& g, int32_t lo, int32_t hi, const std::function<bool(int32_t)>& fits) {
  for (int32_t n = lo; n <= hi; ++n)
    if (g.ST(n) == 1 && fits(n)) return n;
  return 0;
}

// Company n with nothing but `cash` and a `loan`: no business, results,
// taxes or reserves, a shell that winds itself up when its loan exceeds its
// cash.
void Shell(GameState& g, int32_t n, double cash, double loan) {
  g.IndNum(n) = kHoldingIndustry;
  for (auto* t : {&g.WorkingCapital, &g.BusinessAssets, &g.Goodwill, &g.PL, &g.DV1, &g.DV2, &g.TaxAccrued,
                  &g.TaxLossCarry, &g.ContingencyReserve, &g.PendingCharge})
    (*t)(n) = 0;
  g.XORD(n) = 0;
  g.Cash(n) = cash;
  g.Loan(n) = loan;
  g.MktValue(n) = 5;
}

// Parent p holds all of n, small enough and without bonds outstanding, to
// be liquidated at once.
void WhollyOwned(GameState& g, int32_t p, int32_t n) {
  g.JBOS(n) = 0;
  g.BCOUP(n).clear();
  const int32_t k = FindHoldingSlot(g, p, n);
  g.HoldCorp(k, p) = static_cast<int16_t>(n);
  g.HoldShares(k, p) = 100;
  g.HoldCost(k, p) = 10;
  g.HoldCorp(0, p) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, p), k));
  g.Owner(n) = p;
  g.MktValue(n) = 10;
}

// A company in the upper holding-company slots, which any industry's entrant
// may take once it is free.
int32_t UpperHoldingSlot(const GameState& g) {
  return FirstActive(g, 1501, kLastCompany, [](int32_t) { return true; });
}

// A new company started in slot n: the first industry whose entrant takes
// that slot.
void NewCompanyIn(GameState& g, int32_t n) {
  for (int32_t industry = kFirstIndustry; industry <= kLastIndustry; ++industry) {
    const GameCopy before(g);
    if (CreateNewCo(g, industry) == n) return;
    before.PutBack(g);
  }
  ADD_FAILURE() << "no industry's entrant takes slot " << n;
}

// One kind of slot that comes back: which slot, how it leaves and how it
// comes back. Without `come_back` the exit itself refills the slot. A
// company with options written on it is not wound up for tax: `optionless`.
struct Comeback {
  std::string name;
  std::function<int32_t(const GameState&)> slot;
  std::function<void(GameState&, int32_t n)> leave;
  std::function<void(GameState&, int32_t n)> come_back;
  bool optionless = false;
};

// A leveraged fund's advisers close its futures and wind it up.
void LiquidateLeveragedFund(GameState& g, int32_t n) {
  CashInFutures(g, n, 2, 0);
  Liquidate2(g, n);
}

void LiquidateInBankruptcy(GameState& g, int32_t n) {
  g.PassVal1 = bankruptcy::kLiquidation;
  Bankruptcy(g, n);
}

// An institution holding government bonds, which a successor in its slot
// must not inherit.
int32_t WithGovBonds(const GameState& g, int32_t lo, int32_t hi) {
  return FirstActive(g, lo, hi, [&](int32_t n) { return g.LongBondFace(n) > 0 && g.ST(n + 1) == 1; });
}

std::vector<Comeback> Comebacks() {
  return {
      {"a bank started in the slot of a bank liquidated in bankruptcy",
       [](const GameState& g) { return WithGovBonds(g, 61, kLastBank - 1); }, LiquidateInBankruptcy,
       [](GameState& g, int32_t n) {
         g.PassVal2 = 8000 * g.ExchRate;
         CreateBank(g, n, 2);
       }},
      {"an insurer started in the slot of an insurer liquidated in bankruptcy",
       [](const GameState& g) { return WithGovBonds(g, kFirstInsurer, kLastInsurer - 1); }, LiquidateInBankruptcy,
       [](GameState& g, int32_t n) {
         g.PassVal1 = 5000 * g.ExchRate;
         g.PassVal2 = 1000;
         CreateInsurer(g, n, 2);
       }},
      {"a company started in the slot of a shell that wound itself up", UpperHoldingSlot,
       [](GameState& g, int32_t n) {
         Shell(g, n, 5, 20);
         KillSmallCo(g, n);
       },
       NewCompanyIn},
      {"a company started in the slot of a company liquidated for tax", UpperHoldingSlot,
       [](GameState& g, int32_t n) {
         Shell(g, n, 50, 0);
         Liquidate2(g, n);
       },
       NewCompanyIn, true},
      {"the inverse index fund restarted after its liquidation",
       [](const GameState&) { return kInverseFund; }, LiquidateLeveragedFund,
       [](GameState& g, int32_t) {
         g.FundRestartQuarter = 0;
         AdjustLeverage(g);
       },
       true},
      {"the long index fund restarted after its bankruptcy", [](const GameState&) { return kLongFund; },
       LiquidateInBankruptcy,
       [](GameState& g, int32_t) {
         g.FundRestartQuarter = 0;
         AdjustLeverage(g);
       }},
      {"the government bond fund revived after its bankruptcy",
       [](const GameState& g) { return g.LongBondFace(kGovBondFund) > 0 ? kGovBondFund : 0; },
       LiquidateInBankruptcy, [](GameState& g, int32_t) { ReviveFunds(g); }},
      {"a stock fund revived after its bankruptcy",
       [](const GameState& g) { return FirstActive(g, 1586, 1599, [](int32_t) { return true; }); },
       LiquidateInBankruptcy, [](GameState& g, int32_t) { ReviveFunds(g); }},
      {"a bank started at once in the slot of a bank liquidated into its parent",
       [](const GameState& g) {
         return FirstActive(g, kFirstBank, kLastBank - 2, [&](int32_t n) { return g.ST(n + 1) == 1; });
       },
       [](GameState& g, int32_t n) {
         const int32_t parent = FirstActive(g, n + 1, kLastBank, [](int32_t) { return true; });
         WhollyOwned(g, parent, n);
         Liquidate(g, parent, n);
       },
       nullptr},
      {"an insurer started at once in the slot of an insurer liquidated into its parent",
       [](const GameState& g) {
         return FirstActive(g, kFirstInsurer, kLastInsurer - 2, [&](int32_t n) { return g.ST(n + 1) == 1; });
       },
       [](GameState& g, int32_t n) {
         const int32_t parent = FirstActive(g, n + 1, kLastInsurer, [](int32_t) { return true; });
         WhollyOwned(g, parent, n);
         Liquidate(g, parent, n);
       },
       nullptr},
  };
}

class SlotComeback : public ::testing::Test {
 protected:
  SlotComeback() : game(ShippedDataDir(), {3, 1, 5, 2004}) {
    game.AllComputer();
    game.hp.ui.AcceptAllBoxes();
    game.FastForward(kQuarterTicks);
  }
  void SetUp() override { ASSERT_TRUE(game.generated()); }

  // An operating company above `after` that nobody holds, without bonds or
  // holdings of its own.
  int32_t Loner(int32_t after) const {
    const GameState& g = *game.g;
    return FirstActive(g, after + 1, kFirstHoldingSlot - 1, [&](int32_t n) {
      if (g.IndNum(n) < kFirstIndustry || g.IndNum(n) > kLastIndustry || g.JBOS(n) != 0 || g.HoldCorp(0, n) != 0)
        return false;
      for (int32_t e = 1; e <= kMaxEntity; ++e)
        for (int32_t k = 1; k <= kHoldSlots; ++k)
          if (g.HoldCorp(k, e) == n) return false;
      return true;
    });
  }

  // Everything that named company n before it left, as play leaves such
  // cells about: the takeover target, the bargain, the pending merger with
  // `partner`, an option `partner` holds on it, a stake of 0 % with a cost
  // left that `holder` keeps, and a bond slot of an issue no longer
  // outstanding in bank `lender`'s books.
  void NameEverywhere(int32_t n, int32_t partner, int32_t holder, int32_t lender, bool option = true) {
    GameState& g = *game.g;
    g.TakeoverTarget = static_cast<int16_t>(n);
    g.BargainCorp = n;
    g.MergerBidder = partner;
    g.MergerTarget = n;
    g.MergerPlayer = 1;
    g.MergerVoteTick = 1500;
    g.MergerPrice = text::Currency(12.5);
    if (option)
      ContractsUpdate(g, std::to_string(n) + "|2|" + std::to_string(partner) + "|-1|60|6|" +
                           std::to_string(g.Year + 1) + "|800",
                    0);
    const int32_t k = FindHoldingSlot(g, holder, n);
    g.HoldCorp(k, holder) = static_cast<int16_t>(n);
    g.HoldShares(k, holder) = 0;
    g.HoldCost(k, holder) = kOldStakeCost;
    g.HoldCorp(0, holder) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, holder), k));
    const int32_t b = FindBondSlot(g, lender, n);
    g.BondHoldIssuer(b, lender) = n;
    g.BondHoldFace(b, lender) = kOldBondFace;
    g.BondHoldCost(b, lender) = kOldBondCost;
    g.BondHoldIssuer(0, lender) = std::max(g.BondHoldIssuer(0, lender), b);
  }

  // The game in memory written as a save writes it, read into a program
  // started afresh as the Open command reads it, with nothing of the Open
  // command's settling or first tick, and drawing the same random numbers:
  // the same game but for what the save does not keep.
  std::unique_ptr<soak::ShippedGame> Twin() {
    GameState& g = *game.g;
    EXPECT_TRUE(WriteAll(g, "TWIN.DAT"));
    // The game played on is the game as the file records it (its futures and
    // shorts marked, which a save does only on what it writes), so that a
    // newcomer's first valuation reads the same cash in both.
    save::PrepareAsSaved(g);
    auto twin = std::make_unique<soak::ShippedGame>(ShippedDataDir());
    twin->hp.ui.AcceptAllBoxes();
    twin->dir.Write("TWIN.DAT", g.files().ReadAll(g.PathSpec + "TWIN.DAT"));
    GameState& t = *twin->g;
    t.GameNum = g.GameNum;
    t.IndexStart = g.IndexStart;
    ResetWorld(t);
    EXPECT_TRUE(ReadAll(t, "TWIN.DAT"));
    t.GameLoaded = 1;
    // Nor does the file keep the random source or a headline still being
    // composed (an exit's last loss notice waits there for the next one).
    t.rng = g.rng;
    t.Headline = g.Headline;
    return twin;
  }

  // The game saved as the File menu saves it and opened in a program
  // started afresh as the File menu opens it.
  std::unique_ptr<soak::ShippedGame> Reopened() {
    GameState& g = *game.g;
    SaveGame(g, 0);
    const std::string bytes = g.files().ReadAll(g.PathSpec + SlotFileName(g.GameNum));
    auto fresh = std::make_unique<soak::ShippedGame>(ShippedDataDir());
    fresh->hp.ui.AcceptAllBoxes();
    fresh->dir.Write(SlotFileName(g.GameNum), bytes);
    EXPECT_TRUE(OpenSlot(*fresh->g, g.GameNum));
    return fresh;
  }

  soak::ShippedGame game;
};

// Whether two lines of a saved game hold the same fields, numbers alike to
// their 13th digit: a figure read back from its 15 digits and worked on
// again may differ in the last ones.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

std::optional<double> Number(const std::string& field) {
  char* end = nullptr;
  const double v = std::strtod(field.c_str(), &end);
  if (field.empty() || end != field.c_str() + field.size()) return std::nullopt;
  return v;
}

bool SameBut15thDigit(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto fa = Fields(a), fb = Fields(b);
  if (fa.size() != fb.size()) return false;
  for (size_t i = 0; i < fa.size(); ++i) {
    if (fa[i] == fb[i]) continue;
    const auto x = Number(fa[i]), y = Number(fb[i]);
    if (!x || !y || std::fabs(*x - *y) > 1e-12 * std::max({std::fabs(*x), std::fabs(*y), 1.0})) return false;
  }
  return true;
}

// The lines of the saved games of `a` and `b` that differ, both written
// with the same toggle.
std::string Differences(GameState& a, GameState& b) {
  std::vector<std::vector<std::string>> lines;
  for (GameState* s : {&a, &b}) {
    s->SaveToggle = 0;
    EXPECT_TRUE(WriteAll(*s, "SAME.DAT"));
    lines.push_back(s->files().ReadLines(s->PathSpec + "SAME.DAT"));
  }
  std::string text;
  int shown = 0;
  const size_t common = std::min(lines[0].size(), lines[1].size());
  for (size_t i = 0; i < common && shown < 5; ++i) {
    if (SameBut15thDigit(lines[0][i], lines[1][i])) continue;
    text += "line " + std::to_string(i + 1) + ": \"" + lines[0][i] + "\" / \"" + lines[1][i] + "\"\n";
    ++shown;
  }
  if (lines[0].size() != lines[1].size())
    text += std::to_string(lines[0].size()) + " lines / " + std::to_string(lines[1].size()) + "\n";
  return text;
}

// Whether anything of the old company in slot n is left to pass to a
// newcomer, or has passed to one. The bargain is the company a valuation
// last found cheap, which a newcomer's first valuation may make it itself:
// `bargain` false leaves it unasked.
::testing::AssertionResult StartsClean(const GameState& g, int32_t n, bool bargain = true) {
  if (g.TakeoverTarget == n) return ::testing::AssertionFailure() << "the takeover target";
  if (bargain && g.BargainCorp == n) return ::testing::AssertionFailure() << "the bargain";
  if (g.MergerBidder == n || g.MergerTarget == n) return ::testing::AssertionFailure() << "a merger party";
  if (OptionsOn(g, n) != 0) return ::testing::AssertionFailure() << OptionsOn(g, n) << " option records";
  for (int32_t e = 1; e <= kMaxEntity; ++e) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, e) == n && (g.HoldShares(k, e) == 0 || g.HoldCost(k, e) == kOldStakeCost))
        return ::testing::AssertionFailure() << "entity " << e << " keeps the old stake";
      if (g.BondHoldIssuer(k, e) == n && g.BondHoldFace(k, e) == kOldBondFace)
        return ::testing::AssertionFailure() << "entity " << e << " keeps the old bonds";
    }
  }
  return ::testing::AssertionSuccess();
}

// The reader's rules on the game in memory, at every tick of a quarter.
std::string QuarterChecked(soak::ShippedGame& game) {
  std::string faults;
  game.g->after_tick = [&](const GameState& s) {
    if (!faults.empty()) return;
    if (const auto f = save::CellsDisagree(s))
      faults = "tick " + std::to_string(s.COCNT) + ": " + f->Text();
  };
  game.FastForward(kQuarterTicks);
  game.g->after_tick = nullptr;
  return faults;
}

TEST_F(SlotComeback, ASlotThatComesBackStartsCleanAndAlikeInAReopenedGameWhichPlaysOn) {
  for (const Comeback& c : Comebacks()) {
    SCOPED_TRACE(c.name);
    GameState& g = *game.g;
    const GameCopy start(g);
    const int32_t n = c.slot(g);
    ASSERT_GT(n, 0);
    const int32_t partner = Loner(kFirstCompany);
    const int32_t holder = Loner(partner);
    ASSERT_GT(holder, 0);
    NameEverywhere(n, partner, holder, kFirstBank == n ? kFirstBank + 1 : kFirstBank, !c.optionless);
    c.leave(g, n);
    if (!c.come_back) {
      // A new institution controls itself; the old one was its parent's.
      ASSERT_EQ(g.ST(n), 1);
      EXPECT_EQ(g.Owner(n), n) << "no successor";
      EXPECT_TRUE(StartsClean(g, n));
    } else {
      ASSERT_NE(g.ST(n), 1);
      EXPECT_TRUE(StartsClean(g, n));
      auto reopened = Reopened();
      auto twin = Twin();
      c.come_back(g, n);
      ASSERT_EQ(g.ST(n), 1);
      EXPECT_TRUE(StartsClean(g, n, false));
      // The newcomer relies on no cell that only the game played on holds.
      c.come_back(*twin->g, n);
      EXPECT_EQ(Differences(g, *twin->g), "");
      // The game opened plays a quarter with the slot back, and saves and
      // opens again.
      GameState& r = *reopened->g;
      c.come_back(r, n);
      ASSERT_EQ(r.ST(n), 1);
      EXPECT_TRUE(StartsClean(r, n, false));
      EXPECT_EQ(QuarterChecked(*reopened), "");
      EXPECT_EQ(Describe(soak::CheckReload(*reopened, ShippedDataDir())), "");
      EXPECT_EQ(Describe(reopened->errors), "");
      EXPECT_EQ(Describe(twin->errors), "");
    }
    EXPECT_EQ(QuarterChecked(game), "");
    EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
    EXPECT_EQ(Describe(game.errors), "");
    game.errors.clear();
    start.PutBack(g);
  }
}

// Saves a player may hold: one made while a leveraged fund was gone (the
// save keeps nothing of its slot but its lender and industry), and one the
// last version wrote after a liquidation into the parent, whose successor
// took the old bank's place as the takeover target, the bargain and a
// merger party, with the old option, stake and bond slot. Each opens in a
// program started afresh and over a game in play, plays a quarter (the
// fund comes back in it) and saves and opens again.
TEST_F(SlotComeback, OddSavesOpenFreshAndOverARunningGameAndPlayOn) {
  const struct {
    std::string name;
    std::function<void(GameState&)> make;
  } saves[] = {
      {"a gone fund's slot",
       [](GameState& g) {
         LiquidateLeveragedFund(g, kInverseFund);
         ASSERT_NE(g.ST(kInverseFund), 1);
       }},
      {"a refilled slot's old cells",
       [this](GameState& g) {
         const int32_t n = FirstActive(g, kFirstBank, kLastBank - 2, [&](int32_t b) { return g.ST(b + 1) == 1; });
         const int32_t parent = FirstActive(g, n + 1, kLastBank, [](int32_t) { return true; });
         WhollyOwned(g, parent, n);
         Liquidate(g, parent, n);
         ASSERT_EQ(g.Owner(n), n);
         const int32_t partner = Loner(kFirstCompany);
         NameEverywhere(n, partner, Loner(partner), n == kFirstBank ? kFirstBank + 1 : kFirstBank);
       }},
  };
  GameState& g = *game.g;
  for (const auto& c : saves) {
    SCOPED_TRACE(c.name);
    const GameCopy start(g);
    c.make(g);
    SaveGame(g, 0);
    const std::string bytes = g.files().ReadAll(g.PathSpec + SlotFileName(g.GameNum));
    start.PutBack(g);
    for (const bool over : {false, true}) {
      SCOPED_TRACE(over ? "over a running game" : "fresh");
      auto program = over ? std::make_unique<soak::ShippedGame>(ShippedDataDir(), soak::GameSpec{10, 1, 30, 99})
                          : std::make_unique<soak::ShippedGame>(ShippedDataDir());
      soak::ShippedGame& opened = *program;
      ASSERT_EQ(opened.generated(), over);
      opened.hp.ui.AcceptAllBoxes();
      opened.dir.Write(SlotFileName(g.GameNum), bytes);
      ASSERT_TRUE(OpenSlot(*opened.g, g.GameNum));
      opened.g->FundRestartQuarter = 0;
      EXPECT_EQ(QuarterChecked(opened), "");
      EXPECT_EQ(opened.g->ST(kInverseFund), 1);
      EXPECT_GT(opened.g->Shares(kInverseFund), 0);
      EXPECT_EQ(Describe(soak::CheckReload(opened, ShippedDataDir())), "");
      EXPECT_EQ(Describe(opened.errors), "");
    }
  }
}

// The liquidation of bank 11 into bank 85 that owns all of it, early in a
// game on the shipped world, starts a new bank in slot 11 at once: the old
// bank was the takeover target and the next dividend raise's bargain, and
// the new one is neither.
TEST(BankLiquidatedIntoItsParent, TheNewBankInItsSlotIsNoTargetOrBargain) {
  soak::ShippedGame game(ShippedDataDir(), {3, 1, 5, 2004});
  ASSERT_TRUE(game.generated());
  game.AllComputer();
  game.hp.ui.AcceptAllBoxes();
  game.FastForward(200);
  GameState& g = *game.g;
  ASSERT_EQ(g.ST(11), 1);
  ASSERT_EQ(g.ST(12), 1);
  ASSERT_EQ(g.ST(85), 1);
  WhollyOwned(g, 85, 11);
  g.TakeoverTarget = 11;
  g.BargainCorp = 11;
  Liquidate(g, 85, 11);
  ASSERT_EQ(g.ST(11), 1);
  ASSERT_EQ(g.Owner(11), 11) << "no new bank";
  EXPECT_EQ(g.TakeoverTarget, 0);
  EXPECT_EQ(g.BargainCorp, 0);
  EXPECT_EQ(Describe(game.errors), "");
}

}  // namespace
}  // namespace tess::testing::slot_comeback_test
