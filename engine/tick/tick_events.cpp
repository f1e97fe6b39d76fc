// TickEvents: the schedule of scheduled and random steps that runs once per
// tick, before the entity's quarterly turn. Most rows are gated by the
// entity counter COCNT alone (C = 650 is once a quarter, C MOD 81 = 47 about
// twenty times a quarter); a few by the calendar, a schedule cell or a draw.
#include "engine/tick/tick_events.h"

#include <cstdlib>
#include <initializer_list>

#include "engine/banks/govt_bonds.h"
#include "engine/deals/antitrust.h"
#include "engine/deals/random_merger.h"
#include "engine/deals/weak_sister.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/cash_flow_alert.h"
#include "engine/finance/dividend_events.h"
#include "engine/finance/stock_split.h"
#include "engine/news/company_events.h"
#include "engine/news/estimates.h"
#include "engine/news/events.h"
#include "engine/scenarios/market_cycle.h"
#include "engine/scenarios/story.h"
#include "engine/scenarios/storylines.h"
#include "engine/tick/active_corps.h"
#include "engine/tick/rates_credit.h"
#include "market/economy.h"
#include "market/stock_price.h"
#include "reports/history.h"
#include "shell/calendar.h"
#include "trading/account_upkeep.h"
#include "trading/alerts.h"
#include "trading/commodities.h"
#include "trading/futures.h"
#include "trading/insider_steps.h"
#include "trading/market_steps.h"
#include "trading/options.h"
#include "trading/short_positions.h"
#include "trading/watch_list.h"
#include "trading/watch_toggle.h"

namespace tess {
namespace {

// Reads the live counter on each use, so the rows' conditions and the arguments they pass to their
// steps come from the same field.
int32_t C(const GameState& g) { return g.COCNT; }
// Matches exact ticks only, with no catching up on one that was passed over. The list may hold
// values worked out at run time: with 3 players, ExpiryReminder is due at 525, 1020 and 8.
bool OneOf(int32_t c, std::initializer_list<int32_t> ticks) {
  for (int32_t t : ticks)
    if (c == t) return true;
  return false;
}
// Limits the two opening notices to one tick each in a game, 250 and 483 of the first quarter.
// LabourHeadline makes the same test for itself to hold back its headline.
bool FirstQuarterOfGame(const GameState& g) { return g.Year == g.StartYear && g.Quarter == 1; }

// For steps that run on each tick or do their own gating. ShortedCompanyResponse, for one, returns
// at once unless the tick's company is one a human is short. The dispatcher calls the condition of
// each row without testing for a missing one, so these rows need a function too.
bool Always(GameState&) { return true; }

// Due first at 76, then at 151, 226 and so on; the lower bound in the row keeps tick 1 out, whose
// remainder is also 1.
void ShortsAndFutures(GameState& g) {
  // A negative ShortStep skips the shorts only; the futures below are marked in either case.
  // HumanIsShort applies the same gate before it asks for short data.
  if (g.ShortStep >= 0) GetShortData(g, 0, 0);
  // Starts at 0 on each call and is not read afterwards.
  int32_t all = 0;
  MarkFuturesToMarket(g, all);
}

// Both expiries share one row and so one trap: an error in OptionExpire also skips FuturesExpiry,
// which then waits for the next of the three ticks 250, 750 and 1250.
void Expiries(GameState& g) {
  OptionExpire(g);
  FuturesExpiry(g);
}

// Due at tick 0 only. The row stands well down the table, so the unconditional steps above it,
// such as RateChanges and MgmtDrift, have already run when the prices are worked out.
void RevalueAll(GameState& g) {
  // Both ends are included, and no entity is skipped for its status. PriceMode is left as it
  // stands, whereas PeriodResetBlock sets it to 2 before its own StockPrice call.
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) StockPrice(g, e);
}

// The last row of the table, due on each tick above 131, so it works on the state that the other
// steps of the tick have left. RatingSpread goes first, and an error in it skips the news as well.
void RatingsAndTurnarounds(GameState& g) {
  RatingSpread(g);
  ProfitabilityNews(g);
}

// The schedule, in the order in which the steps' effects become visible to
// the later steps of the tick and to BigLoop.
constexpr TickRow kRows[] = {
    {"GrowthDrift", Always, GrowthDrift},
    {"PickTarget", Always, PickTarget},
    {"GoodBadEvents", Always, GoodBadEvents},
    {"RateChanges", Always, RateChanges},
    {"SplitStock", [](GameState& g) { return C(g) == 650; }, [](GameState& g) { SplitStock(g, 0); }},
    {"MgmtDrift", Always, MgmtDrift},
    {"MoveToTarget", Always, MoveToTarget},
    {"HedgeFutures", [](GameState& g) { return C(g) > 85; }, HedgeFutures},
    {"SmallHoldings", Always, [](GameState& g) { SmallHoldings(g, C(g)); }},
    {"FindMonopoly", Always, FindMonopoly},
    {"SubprimeCrisis", [](GameState& g) { return C(g) == 135; }, SubprimeCrisis},
    {"PhysLiquidations", [](GameState& g) { return C(g) > 200 && C(g) % 117 == 1; },
     [](GameState& g) { PhysLiquidations(g, 0); }},
    {"CreditLimits", [](GameState& g) { return C(g) == 960; }, CreditLimits},
    {"Performance", [](GameState& g) { return C(g) > 1585 && (g.Year + C(g)) % 2 == 1; },
     [](GameState& g) { Performance(g, C(g)); }},
    {"AnalystGrades", [](GameState& g) { return C(g) % 81 == 47; }, AnalystGrades},
    {"MoveCommodities", [](GameState& g) { return C(g) > 115 && C(g) % 115 == 1; }, MoveCommodities},
    {"SuperfundCosts", [](GameState& g) { return g.SuperfundCorp > 0 && C(g) == 745; }, SuperfundCosts},
    {"ATrustProceed", [](GameState& g) { return OneOf(C(g), {495, 1175}); }, ATrustProceed},
    {"ATrustThreat", [](GameState& g) { return OneOf(C(g), {205, 800}); },
     [](GameState& g) { ATrustThreat(g); }},
    {"RandomMerger 0", [](GameState& g) { return C(g) % 139 == 100; },
     [](GameState& g) { RandomMerger(g, 0); }},
    {"RandomMerger 1", [](GameState& g) { return g.MergerVoteTick != 0 && C(g) == g.MergerVoteTick; },
     [](GameState& g) { RandomMerger(g, 1); }},
    {"RandomMerger 2", [](GameState& g) { return g.TipDue != 0 && C(g) == g.TipDue && g.InsiderMerger > 10; },
     [](GameState& g) { RandomMerger(g, 2); }},
    {"ToggleWatchList",
     [](GameState& g) { return C(g) % 120 == 3 && g.Selected > 10 && g.AutoAddSetting == 1; },
     [](GameState& g) { ToggleWatchList(g, 1); }},
    {"RandLiq", [](GameState& g) { return C(g) % 50 == 7; }, RandLiq},
    {"WeakSist", Always, WeakSist},
    {"CapCorporateStakes", Always, CapCorporateStakes},
    {"RefreshQuotes", Always, RefreshQuotes},
    {"QuoteRefresh", [](GameState& g) { return C(g) % 29 == 3; }, QuoteRefresh},
    {"ShowGameDate", [](GameState& g) { return C(g) == 11 || C(g) % 16 == 3; }, ShowGameDate},
    {"ExpiryReminder", [](GameState& g) { return OneOf(C(g), {525, 1020, g.NumPlayers + 5}); },
     ExpiryReminder},
    {"ChargeStorageCosts", [](GameState& g) { return OneOf(C(g), {502, 1002, 1502}); }, ChargeStorageCosts},
    {"EstimateChange", [](GameState& g) { return OneOf(C(g), {12, 510, 910, 1310}); }, EstimateChange},
    {"RecapDebt", [](GameState& g) { return 25 * g.rng.Rnd() > 24; }, [](GameState& g) { RecapDebt(g, C(g)); }},
    {"BankCapital", [](GameState& g) { return OneOf(C(g), {605, 1200}); }, BankCapital},
    {"HoldingCompanyStep",
     [](GameState& g) {
       // The bounds are tested first because the counter also takes values that are not companies,
       // such as 0, and it indexes IndNum and ST here. HoldingCompanyStep relies on this test: it
       // uses the counter as a company number without checking it again.
       return C(g) >= kFirstCompany && C(g) <= kMaxEntity && g.IndNum(C(g)) == 70 && g.ST(C(g)) == 1;
     },
     HoldingCompanyStep},
    {"RandBondIssue", [](GameState& g) { return g.PrimeTarget < 8.3f; }, RandBondIssue},
    {"ExcessLossCheck", [](GameState& g) { return C(g) > 10; }, [](GameState& g) { ExcessLossCheck(g, C(g)); }},
    {"MergeHC", [](GameState& g) { return C(g) > 130 && g.IndNum(C(g)) == 70 && 3 * g.rng.Rnd() < 1; }, MergeHC},
    {"BondIssueCeiling", [](GameState& g) { return C(g) == 1548 && g.Year > g.StartYear + 3; }, BondIssueCeiling},
    {"AsbestosReserve", [](GameState& g) { return C(g) == 1595; }, AsbestosReserve},
    {"CountActiveCorps", [](GameState& g) { return C(g) == 1599 || g.ActiveCorps == 0; }, CountActiveCorps},
    {"BubbleChange", [](GameState& g) { return OneOf(C(g), {700, 1400}); }, BubbleChange},
    {"DividendCuts", [](GameState& g) { return OneOf(C(g), {220, 780, 1240}); }, DividendCuts},
    {"GetShortData, MarkFuturesToMarket", [](GameState& g) { return C(g) > 75 && C(g) % 75 == 1; },
     ShortsAndFutures},
    {"OptionExpire, FuturesExpiry", [](GameState& g) { return OneOf(C(g), {250, 750, 1250}); }, Expiries},
    {"RevalueAll", [](GameState& g) { return C(g) == 0; }, RevalueAll},
    {"ChartsUpdate", [](GameState& g) { return OneOf(C(g), {501, 1001, 1600}); }, ChartsUpdate},
    {"CreateSwaps", [](GameState& g) { return C(g) > 130; }, CreateSwaps},
    {"Check300Rule", [](GameState& g) { return OneOf(C(g), {290, 790, 1290}); }, Check300Rule},
    {"CommodFundBuys", [](GameState& g) { return C(g) == 1600; }, CommodFundBuys},
    {"LabourHeadline", [](GameState& g) { return C(g) == 28 && 4 * g.rng.Rnd() > 3; }, LabourHeadline},
    {"TrendReversalCheck", [](GameState& g) { return OneOf(C(g), {805, 1355}); }, TrendReversalCheck},
    {"InsiderTradingTrial",
     [](GameState& g) { return g.IndictedPlayer > 0 && C(g) % 100 == 51 && 3 * g.rng.Rnd() > 2; },
     InsiderTradingTrial},
    {"InsiderRumors",
     [](GameState& g) {
       // InsiderEarn may carry a sign; only its size names the company, so -412 and 412 both point
       // at entity 412.
       const int32_t tipped = std::abs(static_cast<int32_t>(g.InsiderEarn));
       // A size of 10 or less means no tipped company. The step is due only on that company's own
       // tick, and not in the quarter that TipExpiry names.
       return tipped > 10 && tipped == C(g) && g.TipExpiry != g.Quarter;
     },
     InsiderRumors},
    {"DividendRaises", [](GameState& g) { return C(g) % 15 == 13; }, DividendRaises},
    {"MonetaryNews", Always, MonetaryNews},
    {"ETFBuyStocks", [](GameState& g) { return C(g) == 850; }, ETFBuyStocks},
    {"ReviveFunds", [](GameState& g) { return C(g) == 70; }, ReviveFunds},
    {"ETFSellMisfit", [](GameState& g) { return C(g) > 1585; }, [](GameState& g) { ETFSellMisfit(g, C(g)); }},
    {"PayPlayerInterest", [](GameState& g) { return OneOf(C(g), {499, 999, 1599}); }, PayPlayerInterest},
    {"ShortedCompanyResponse", Always, ShortedCompanyResponse},
    {"RandStakeSale", [](GameState& g) { return C(g) % 73 == 7; }, RandStakeSale},
    {"SpinOffRumour", Always, SpinOffRumour},
    {"MarketReversal 0", [](GameState& g) { return OneOf(C(g), {11, 511, 1011}); },
     [](GameState& g) { MarketReversal(g, 0); }},
    {"MarketReversal at ReversalTick", [](GameState& g) { return g.ReversalTick != 0 && C(g) == g.ReversalTick; },
     [](GameState& g) { MarketReversal(g, g.ReversalTick); }},
    {"MarketMove", [](GameState& g) { return g.MarketMoveTick != 0 && C(g) == std::abs(g.MarketMoveTick); },
     MarketMove},
    {"MarketHeadlines", [](GameState& g) { return C(g) > 210 && C(g) % 217 == 1; }, MarketHeadlines},
    {"CommodStep cleared", [](GameState& g) { return C(g) == g.CommodStep; },
     [](GameState& g) { g.CommodStep = 0; }},
    {"CommodShocks", [](GameState& g) { return C(g) > 100 && C(g) % 10 == 1 && g.CommodStep == 0; },
     CommodShocks},
    {"TBondInterest", [](GameState& g) { return C(g) == 1599; }, TBondInterest},
    {"ETFDropHolding", [](GameState& g) { return C(g) == 375; }, ETFDropHolding},
    {"BackgroundCheckNotice", [](GameState& g) { return FirstQuarterOfGame(g) && C(g) == 250; },
     BackgroundCheckNotice},
    {"IndexDivisorNotice", [](GameState& g) { return FirstQuarterOfGame(g) && C(g) == 483; },
     IndexDivisorNotice},
    {"DeficitSpending", [](GameState& g) { return OneOf(C(g), {610, 1280}); }, DeficitSpending},
    {"AdjustLeverage", [](GameState& g) { return C(g) % 53 == 52; }, AdjustLeverage},
    {"NonStockFundUpkeep", [](GameState& g) { return C(g) >= 1579 && C(g) <= 1585; }, NonStockFundUpkeep},
    {"BondFundMgr", [](GameState& g) { return OneOf(C(g), {25, 525, 1025}); }, BondFundMgr},
    {"ParkCashInBondFunds", [](GameState& g) { return C(g) > 130; }, ParkCashInBondFunds},
    {"CheckAlerts", [](GameState& g) { return C(g) > 20 && C(g) % 21 == 1; },
     [](GameState& g) { CheckAlerts(g, 0); }},
    {"ExpireAlerts", [](GameState& g) { return OneOf(C(g), {399, 799, 1099, 1600}); }, ExpireAlerts},
    {"CashFlowAlert", Always, CashFlowAlert},
    {"CryptoTrustTrades", [](GameState& g) { return C(g) % 150 == 129; }, CryptoTrustTrades},
    {"RatingSpread, ProfitabilityNews", [](GameState& g) { return C(g) > 131; }, RatingsAndTurnarounds},
};

// Each step traps its own errors; the schedule goes on with the next.
void RunRow(GameState& g, const TickRow& row) {
  // The row's name is what Trap gets to identify the step, which is why a row that runs two
  // functions lists both. Only the step is covered here: its condition has been evaluated before,
  // outside this trap.
  Trap(g, row.name, [&] { row.run(g); });
}

}  // namespace

// The runner decides what happens to a due row, while the choice and order of rows stay here. A
// runner that does not run the steps still spends the random draws made in the conditions, and
// later conditions then miss the changes those steps would have made.
void DispatchTickRows(GameState& g, TickRunner runner) {
  // Each condition is evaluated just before its own step, not for the whole table in advance, so a
  // step can make a later row due in the same tick. With CommodStep at 151, tick 151 first clears
  // it and CommodShocks is then due at once; with the two rows swapped it would wait until 161.
  // Some conditions draw random numbers, RecapDebt on each tick, so moving or adding such a row
  // shifts the draws of the rows after it.
  for (const TickRow& row : kRows)
    if (row.due(g)) runner(g, row);
}

// COCNT must already hold the number of the tick, since the conditions and many steps read it from
// the game state. Running the rows through RunRow keeps one failing step from ending the tick.
void TickEvents(GameState& g) { DispatchTickRows(g, RunRow); }

}  // namespace tess
