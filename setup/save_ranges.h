// What each field of a saved game may hold. The reader refuses a file with
// a value outside its field's range, so that no value a game cannot reach
// gets into the tables and fails later, far from the file that brought it.
#pragma once

#include <cfloat>
#include <cstdint>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/market_tables.h"

namespace tess::save {

// The values a number field may hold, both ends included.
struct Range {
  long double lo;
  long double hi;
  bool Holds(long double v) const { return v >= lo && v <= hi; }
};

// Any amount the game's double cells can hold.
inline constexpr Range kAnyAmount{-DBL_MAX, DBL_MAX};

// ---- The ranges of the cells ----
// Each number cell of the file is read with one of these, named where the
// walk reads it (setup/save_header.cpp, setup/save_sections.cpp). They hold
// every value a game reaches, with a wide margin, and refuse what no game
// can hold: an amount far beyond any economy, a count below zero, an entity
// number outside the tables.

// Money, and the amounts counted like it (shares, market values, reserves):
// far beyond any game's economy, far inside what keeps sums of them finite.
inline constexpr long double kMaxMoney = 1e15;
inline constexpr Range kMoney{-kMaxMoney, kMaxMoney};
inline constexpr Range kNonNegative{0, kMaxMoney};
// Amounts in the game's currency are bounded in dollars, the bound scaled
// by what a dollar is worth in the currency (record 27, read before any of
// them); a currency worth more than a dollar keeps the dollar bound.
constexpr Range InCurrency(const Range& dollars, long double exch_rate) {
  const long double k = exch_rate > 1 ? exch_rate : 1;
  return {dollars.lo * k, dollars.hi * k};
}
// A corporation's amounts, in millions (its cash, loans, deposits, market
// value, bond holdings): 1E+8 millions is the world's economy a thousand
// times over; play keeps them below a few million.
inline constexpr long double kMaxCorpAmount = 1e8;
inline constexpr Range kCorpAmount{-kMaxCorpAmount, kMaxCorpAmount};
inline constexpr Range kCorpHolding{0, kMaxCorpAmount};
// A player's cash and loan: a game starts each player with 100,000.
inline constexpr long double kMaxPlayerAmount = 1e12;
inline constexpr Range kPlayerAmount{-kMaxPlayerAmount, kMaxPlayerAmount};
inline constexpr Range kPlayerLoan{0, kMaxPlayerAmount};
inline constexpr Range kStartMoney{1, kMaxPlayerAmount};
// The price of one share; play keeps it below a few thousand.
inline constexpr Range kSharePrice{0, 1e6};
// The stock index, points (a game starts it at a few thousand).
inline constexpr Range kStockIndex{0, 1e8};
// Interest rates and yields, % a year; growth rates, %.
inline constexpr Range kRate{-20, 100};
inline constexpr Range kGrowthRate{-100, 1000};
// A tax rate, %.
inline constexpr Range kTaxRate{-100, 100};  // -1: none in force
// What one dollar is worth in the game's currency.
inline constexpr Range kExchangeRate{1e-4L, 1e6L};

// Growth rates of industries and companies, % a year (their codes: current,
// long-term, target); play keeps them within about -30..70.
inline constexpr Range kGrowthCode{-100, 300};
// An industry's volatility: it widens the random term of the targets, which
// needs it at 0 or more.
inline constexpr Range kVolatility{0, 100};
// A company's management quality and its spending level, points of return
// added and taken off; play keeps quality within about -20..40, spending
// 0..30.
inline constexpr Range kMgmtQuality{-200, 200};
inline constexpr Range kSpendRate{-100, 200};
// Trades on inside information still open to prosecution: one up for each
// tip bought, one down for each merger vote and each charge, so below 0
// after a few.
inline constexpr Range kInsiderTrades{-1000, 1000};
// A player's standing with the informant: -1 case over, 0 never asked, 3 an
// informant, 4 under suspicion.
inline constexpr Range kSecCaseStage{-1, 4};

// Cells of the game's own bookkeeping whose meaning the file does not fix
// (stages, steps, codes and counters): whatever their type holds.
inline constexpr Range kAnyInt16{INT16_MIN, INT16_MAX};
inline constexpr Range kAnyInt32{INT32_MIN, INT32_MAX};
inline constexpr Range kAnyInt64{static_cast<long double>(INT64_MIN),
                                 static_cast<long double>(INT64_MAX)};

// Entity, player and slot numbers, where 0 is none.
inline constexpr Range kEntityOrNone{0, kMaxEntity};
// A lending bank; a number below the first bank is none (the first bank's
// own cell holds the number before it).
inline constexpr Range kLendingBank{0, kLastBank};
inline constexpr Range kCorpNo{kFirstCorp, kMaxEntity};
inline constexpr Range kPlayerOrNone{0, kMaxPlayers};
inline constexpr Range kPlayerCount{1, kMaxPlayers};
inline constexpr Range kIndustryOrNone{0, kFundIndustry};
inline constexpr Range kIndustry{1, kFundIndustry};
inline constexpr Range kSlotCount{0, kHoldSlots};
inline constexpr Range kMonthSlot{0, 60};
// The industry of an active corporation, by its kind: banks and insurers
// have their own; an operating company is of an operating industry, or of
// none once it has left its business (a holding company); a fund is a fund
// or has become a holding company, which may take up an operating business
// as any holding company does.
inline constexpr Range kBankIndustryNo{kBankIndustry, kBankIndustry};
inline constexpr Range kInsurerIndustryNo{kInsurerIndustry, kInsurerIndustry};
inline constexpr Range kCompanyIndustry{kFirstIndustry, kHoldingIndustry};
inline constexpr Range kFundIndustryNo{kFirstIndustry, kFundIndustry};
constexpr const Range& IndustryOfKind(int32_t n) {
  return IsBank(n) ? kBankIndustryNo : IsInsurer(n) ? kInsurerIndustryNo : IsFund(n) ? kFundIndustryNo : kCompanyIndustry;
}
// A signed entity number: negative for a repurchase, a tip of bad news or
// the company of an asbestos storyline a new-year scenario began.
inline constexpr Range kSignedEntity{-kMaxEntity, kMaxEntity};
// COCNT runs to 1601 after the auto-save.
inline constexpr Range kEntityCounter{0, kMaxEntity + 1};

inline constexpr Range kFlag{0, 1};
inline constexpr Range kMonetaryState{-1, 2};  // -1 quantitative easing .. 2 tightening
inline constexpr Range kStatus{0, 2};              // 0 free, 1 active, 2 gone
inline constexpr Range kCreditRating{0, 10};       // 10 AAA .. 1 D, 0 insolvent
inline constexpr Range kCryptoBanState{-1, 2};     // -1 rumour, 0 none, 1 banned, 2 never
inline constexpr Range kCoinPrice{0, INT32_MAX};   // whole dollars a coin
// Funds charge 0.2 to 1.0 percent; a reward can lift a fee once by 0.2 from
// just below 0.9, and 0 is a fund without an adviser.
inline constexpr Range kFundFeeRate{0, 1.2};
inline constexpr Range kQuarter{0, 4};
inline constexpr Range kYear{1, 9999};
inline constexpr Range kYearOrNone{0, 9999};
// The countries the game's tables name (0 is the United States).
inline constexpr Range kCountryNo{0, 53};
// Sentiment on a stock, % (below -100 in a rout).
inline constexpr Range kPricePremium{-1000, 1000};
inline constexpr Range kDifficulty{1, 3};
// Transactions made in a turn: five, or seven once a knock-out ends it.
inline constexpr Range kTurnTrades{0, 99};
inline constexpr Range kStrategy{0, 12};
inline constexpr Range kTradingLevel{0, 1000};
// A corporation's stake in another, whole % of it.
inline constexpr Range kStakePercent{0, 100};
// Shares outstanding of an active corporation: never none.
inline constexpr Range kSharesOutstanding{1e-6L, kMaxMoney};
// The running counter behind the random draws stays far below this in play
// (it is cut back whenever it passes 32000).
inline constexpr Range kSeedCounter{0, 65535};

}  // namespace tess::save
