// What each field of a saved game may hold. The reader refuses a file with
// a value outside its field's range, so that no value a game cannot reach
// gets into the tables and fails later, far from the file that brought it.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/market_tables.h"
#include "setup/setup_tables.h"
#include "shell/play/main_refresh.h"
#include "shell/settings.h"

namespace tess::save {

// The values a number field may hold, both ends included.
struct Range {
  long double lo;
  long double hi;
  // An amount play can carry on past an end of its range from a game that
  // starts at that end: a balance earning interest, a price following its
  // target, a rate or a step that a rule moves by a few points whatever it
  // stands at. A rule of play holds such a cell at the end it passed, at the
  // end of every pass over the entities (HoldAmountsAtTheirEnds), so that
  // the quarter's save, and any save until play carries it on again, opens.
  bool held = false;
  // 0 as well, for none: a cell that names a bank or none.
  bool or_none = false;
  bool Holds(long double v) const { return (v >= lo && v <= hi) || (or_none && v == 0); }
  long double Nearest(long double v) const { return v < lo ? lo : v > hi ? hi : v; }
};
// `r` as an amount held at its ends by that rule.
constexpr Range Held(Range r) {
  r.held = true;
  return r;
}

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
inline constexpr Range kMoney = Held({-kMaxMoney, kMaxMoney});
inline constexpr Range kNonNegative = Held({0, kMaxMoney});
// Amounts in the game's currency are bounded in dollars, the bound scaled
// by what a dollar is worth in the currency (record 27, read before any of
// them); a currency worth more than a dollar keeps the dollar bound.
constexpr Range InCurrency(const Range& dollars, long double exch_rate) {
  const long double k = exch_rate > 1 ? exch_rate : 1;
  return {dollars.lo * k, dollars.hi * k, dollars.held, dollars.or_none};
}
// A corporation's amounts, in millions (its cash, loans, deposits, market
// value, bond holdings): 1E+8 millions is the world's economy a thousand
// times over; play keeps them below a few million.
inline constexpr long double kMaxCorpAmount = 1e8;
inline constexpr Range kCorpAmount = Held({-kMaxCorpAmount, kMaxCorpAmount});
inline constexpr Range kCorpHolding = Held({0, kMaxCorpAmount});
// A player's cash and loan: a game starts each player with 100,000.
inline constexpr long double kMaxPlayerAmount = 1e12;
inline constexpr Range kPlayerAmount = Held({-kMaxPlayerAmount, kMaxPlayerAmount});
inline constexpr Range kPlayerLoan = Held({0, kMaxPlayerAmount});
inline constexpr Range kStartMoney{1, kMaxPlayerAmount};
// The price of one share; play keeps it below a few thousand.
inline constexpr Range kSharePrice = Held({0, 1e6});
// A corporation's bond, % of its face: a straight bond near 100, a
// convertible one its conversion value, which follows the company's value
// over its conversion level. Priced as money to the ten-thousandth, and
// multiplied by faces of millions, it stays far inside what a money cell
// holds. A company whose value has grown some ten thousand times over the
// level (a share price near its top) would price its convertible past the
// top: the pricing holds it there.
inline constexpr Range kBondPrice{0, 1e6};
// A merger offer for a company, in millions: its market value with the
// offer's premium, sweetened by a tenth at a time, never more than ten times
// a corporation's largest amount (in dollars, scaled like the amounts for
// the game's currency); a money cell holds far more.
inline constexpr Range kMergerPrice{0, 10 * kMaxCorpAmount};
// A dividend a share a year: none is 0, and no more than a share's price.
// A stock split keeps a company's whole dividend, so it moves the dividend
// a share by the split's ratio from wherever it stands: five times for a
// reverse split, up to twice as the count of shares no player holds is
// rounded. A bank whose dividend comes to more than its net worth pays none
// that quarter and keeps its rate, so a bank's dividend at the top stays
// there until a split carries it past: it is held at the top. (A dividend
// that yields 100 % or more is ended at the company's next decision.)
inline constexpr Range kDividend = Held({0, kSharePrice.hi});
// An amount of an entity's accounts: a player's in the game's currency, a
// corporation's in millions of it; and one that is never below 0.
constexpr Range EntityAmount(int32_t n, long double exch_rate) {
  return InCurrency(IsPlayer(n) ? kPlayerAmount : kCorpAmount, exch_rate);
}
constexpr Range EntityHolding(int32_t n, long double exch_rate) { return Held({0, EntityAmount(n, exch_rate).hi}); }
// A player's account as a saved game keeps it: the cash together with the
// short-sale margin, one amount of a player's range.
inline long double AccountAsSaved(const GameState& g, int32_t p) { return g.Cash(p) + g.ShortMargin(p); }
// The bound of a player's cash that keeps the account as saved within that
// range: the save holds an account to it, and every way a player moves his
// own cash (the cheat menu's typed amount) stays inside it.
inline Range PlayerCashBound(const GameState& g, int32_t p) {
  const Range account = EntityAmount(p, g.ExchRate);
  const long double margin = g.ShortMargin(p);
  return {account.lo - margin, account.hi - margin, account.held};
}
// The face of an entity's government bonds: a player's counts thousands.
constexpr Range GovBondFace(int32_t n, long double exch_rate) {
  return IsPlayer(n) ? InCurrency(Held({0, kMaxPlayerAmount / 1000}), exch_rate) : InCurrency(kCorpHolding, exch_rate);
}
// The stock index, points (a game starts it at a few thousand): a level
// the screen's refresh takes as sound, above which (kIndexCeiling) it shows
// its error box; the next refresh averages it with the members' level. 0
// is no level yet, which the refresh sets anew.
inline constexpr Range kStockIndex{0, kIndexCeiling};
// The level the index opens at when its divisor is set anew (5000 in a new
// game), divided by five at each split of a rising index and multiplied by
// five at each split of a falling one.
inline constexpr Range kIndexStart{0, 1e6};
// The index's divisor: its members' market value, millions, for each point
// of the index. 0 until the first refresh of a game sets it (one of 0 or
// less is set anew); play moves it with the members' value, and by five at
// each split of the index. Above this top the index would stand below one
// point with every member at a corporation's largest amount (in dollars,
// scaled like the amounts for the game's currency).
inline constexpr Range kIndexDivisor = Held({0, kMaxEntity * kMaxCorpAmount});
// The index before the last move, a slot the file keeps that nothing in play
// reads or writes (a new game writes 0): an index level.
inline constexpr Range kPreviousIndex{kStockIndex.lo, kStockIndex.hi};
// A bank's business loans as the last valuation of a bank left them: its
// borrowers' loans summed, a player's as the player holds it (in the
// currency) and a corporation's in millions; never below 0, a negative loan
// being cleared before the sum. Every reader values its bank first, so a
// save only keeps the last sum. Read before the exchange rate.
inline constexpr Range kBusinessLoans = Held({0, kMaxMoney});
// An industry's demand gap: the part of its demand that its companies'
// working capital does not cover, % of the demand, negative for excess
// capacity; 0 until first reckoned. A gap below -30 is drawn anew within
// -25..-15; 100 is no capacity at all, working capital that sums below 0
// among it (the reckoning holds the gap there).
inline constexpr Range kDemandGap = Held({-30, 100});
// A corporation's gain or loss on the futures and stored commodities it
// closed since its last quarterly summary, millions: one of its amounts.
inline constexpr Range kClosedPositionGain = kCorpAmount;
// The economy's factor and the market level that follows it: near 1, the
// factor kept within 0.5 to 1.5 by the policy step.
inline constexpr Range kEconomyFactor{0, 10};
// Interest rates and yields, % a year; growth rates, %.
inline constexpr Range kRate{-20, 100};
inline constexpr Range kGrowthRate{-100, 1000};
// A tax rate, %: the game's run from a few % to about 40; -1: none in
// force. A rate of 100 would leave nothing after tax to divide by.
inline constexpr Range kTaxRate{-1, 90};
// What one dollar is worth in the game's currency: the currency table's
// rates run from 0.082 (rupees, counted in thousands) to 350 (pesos), and a
// player may set 0.5 to 100 at the set-up, or up to 500 for pesos. The file
// keeps the rate in single precision, so its bottom is the single nearest
// 0.08, which lies a shade below it.
inline constexpr Range kExchangeRate{0.08f, 500};
// A corporation's amount in any currency the game is played in.
inline constexpr Range kCorpHoldingAnyCurrency = Held({0, kMaxCorpAmount * kExchangeRate.hi});

// Growth rates of industries and companies, % a year (their codes: current,
// long-term, target); play keeps them within about -30..70. The year's
// rules move a code by a few points from wherever it stands, so a code at
// an end is held there.
inline constexpr Range kGrowthCode = Held({-100, 300});
// An industry's volatility: it widens the random term of the targets, which
// needs it at 0 or more.
inline constexpr Range kVolatility{0, 100};
// A company's management quality and its spending level, points of return
// added and taken off; play keeps quality within about -20..40, spending
// 0..30. Events add to quality and a reorganisation draws the spending
// anew, from wherever they stand: a cell at an end is held there.
inline constexpr Range kMgmtQuality = Held({-200, 200});
inline constexpr Range kSpendRate = Held({-100, 200});
// Trades on inside information still open to prosecution: one up for each
// tip bought, one down for each merger vote and each charge, so below 0
// after a few. A count at an end that one more tip or vote carries past is
// held there: the trial asks only whether it is above 0.
inline constexpr Range kInsiderTrades = Held({-1000, 1000});
// A player's standing with the informant: -1 case over, 0 never asked, 3 an
// informant, 4 under suspicion.
inline constexpr Range kSecCaseStage{-1, 4};

// Slots the file keeps but nothing in the game reads or writes (the free
// spare entries, the reserved records, the records read and thrown away): an
// older file may hold anything there, and whatever it holds does no harm.
inline constexpr Range kAnyInt16{INT16_MIN, INT16_MAX};
inline constexpr Range kAnyInt32{INT32_MIN, INT32_MAX};
inline constexpr Range kAnyInt64{static_cast<long double>(INT64_MIN),
                                 static_cast<long double>(INT64_MAX)};

// Entity, player and slot numbers, where 0 is none.
inline constexpr Range kEntityOrNone{0, kMaxEntity};
// The bank an entity borrows from, or none (0): every rule that follows a
// loan to its lender pays the lender's cash and books its income, which only
// a bank has. The first bank's own cell may hold the number before it, which
// a bank's loan book reads as no lender.
inline constexpr Range kLendingBank{kFirstBank, kLastBank, false, true};
constexpr Range LenderOf(int32_t n) {
  return n == kFirstBank ? Range{kFirstBank - 1, kLastBank, false, true} : kLendingBank;
}
inline constexpr Range kCorpNo{kFirstCorp, kMaxEntity};
inline constexpr Range kPlayerOrNone{0, kMaxPlayers};
inline constexpr Range kPlayerCount{1, kMaxPlayers};
// The players of a game: the set-up takes 2 to 10.
inline constexpr Range kPlayersInGame{2, kMaxPlayers};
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

// ---- Entities a cell must name ----
// An active corporation: what a lending bank, a bond issuer, a held company
// or a ledger record's company must be.
inline bool ActiveCorp(const GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) == 1; }
// A stake of an active entity names an active corporation other than the
// holder; a free slot names none (0).
inline bool StakeInGame(const GameState& g, int32_t holder, int32_t held) {
  return ActiveCorp(g, held) && held != holder;
}
// COCNT, the entity whose turn the last tick was: 1..1600. The tick that
// reaches 1601 wraps it back to 1 before it ends, and the quarter-end save
// inside that tick writes 1600, so no save holds 1601 (a game that did
// would give its first tick to entity 1602, outside the tables).
inline constexpr Range kEntityCounter{1, kMaxEntity};

inline constexpr Range kFlag{0, 1};
inline constexpr Range kMonetaryState{-1, 2};  // -1 quantitative easing .. 2 tightening
inline constexpr Range kStatus{0, 2};              // 0 free, 1 active, 2 gone
inline constexpr Range kCreditRating{0, 10};       // 10 AAA .. 1 D, 0 insolvent
inline constexpr Range kCryptoBanState{-1, 2};     // -1 rumour, 0 none, 1 banned, 2 never
// Whole dollars a coin: its target is the gold or silver price times at
// most 130, plus the index bonus, so a commodity price at the top of its
// range still gives a coin far below this.
inline constexpr Range kCoinPrice = Held({0, 1e8});
// A commodity's price, target, floor and ceiling, dollars a unit (an ounce,
// a bushel: gold near 2,000, silver 25, grain 5 to 10), and crude oil's,
// hundreds of dollars a barrel (near 1; a crisis pushes its target to its
// level, at most 25).
inline constexpr Range kCommodityPrice = Held({0, 1e5});
inline constexpr Range kOilPrice = Held({0, 100});
// Funds charge 0.2 to 1.0 percent; a reward can lift a fee once by 0.2 from
// just below 0.9, and 0 is a fund without an adviser. The cell is single
// precision, and so is its top.
inline constexpr Range kFundFeeRate{0, 1.2f};
inline constexpr Range kQuarter{1, 4};
// The calendar. A game starts in the year after the clock's, 2021 at the
// earliest and kLastStartYear at the latest (Getdata), and runs 1 to
// kLongestGame years; its bonds fall due up to twenty years after the
// current year, and its storylines look a few years ahead. Every one of
// these years has the four digits a bond's terms give it.
inline constexpr int32_t kFirstStartYear = 2021;
inline constexpr int32_t kLastStartYear = 9900;
inline constexpr Range kStartYear{kFirstStartYear, kLastStartYear};
inline constexpr Range kYear{kFirstStartYear, kLastStartYear + kLongestGame};
// A year ahead of the game's (the market cycle's turn, a clean-up's end),
// or the year a subsidiary became one (1950 for those of a new game); 0 for
// none.
inline constexpr Range kYearOrNone{0, kYear.hi + 10};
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
// Shares outstanding of an active corporation, in hundreds of millions of
// shares: never none. A new game gives its companies 0.1 to a few hundred,
// times what a dollar is worth in the game's currency, and no split is made
// of a company past 100,000, so only an issue of new stock, which adds to
// the company's value as much, carries a count further. The top in dollars,
// 1E+15 shares one by one, is the most a player's holding counts; like an
// amount, it is scaled by the rate of a currency worth less than a dollar.
// A moving price is kept at 0.50 a share or more, so a company's value
// follows its count up: every company at the top lifts the stock index some
// ten thousand times, which a few of the index's splits bring back into its
// band, where a count far above the top lifts it past what its splits and
// the index futures' prices keep. An issue adds to a count from wherever it
// stands: the top is held.
// Its bottom is the double the file's digits give back ("0.000001" reads as
// a double a shade below 1E-6), in any currency.
inline constexpr Range kSharesOutstanding = Held({static_cast<long double>(1e-6), 1e7});
constexpr Range SharesOutstanding(long double exch_rate) {
  return {kSharesOutstanding.lo, InCurrency(kSharesOutstanding, exch_rate).hi, kSharesOutstanding.held};
}
// The running counter behind the random draws stays far below this in play
// (it is cut back whenever it passes 32000).
inline constexpr Range kSeedCounter{0, 65535};

// ---- The game's bookkeeping: stages, steps, codes and counters ----
// A setting the player turns on or off (pop-ups, earnings reports, the
// auto-save, automatic adding, option exercise, the cash sweep).
inline constexpr Range kSetting{0, 1};
// A tick of the quarter's pass, 0 for none.
inline constexpr Range kTickOrNone{0, kMaxEntity};
// A tick counted down as negative for a fall (the pending market move).
inline constexpr Range kSignedTick{-kMaxEntity, kMaxEntity};
// The economic phase counter: the new year sets it to -10..-3, each phase
// step adds one or two and a value past 22 makes it 25 and starts the new
// year; a boom's step takes two off.
inline constexpr Range kPhaseCount{-50, 30};
// The antitrust suit's strength: the defendant group's share of its
// industry, %; its damages, which the suit's cells and a queued suit's
// record hold alike.
inline constexpr Range kSuitStrength{0, 100};
inline constexpr Range kSuitDamages{0, kMaxMoney};
// The tech (100..120) or biotech (200..220) boom's stage; -1 once none can
// come, 0 before.
inline constexpr Range kScenarioState{-1, 220};
// A scenario's use: 0 free, 1..4 may come again, 5 and up used up, 9 a
// first use (one more when drawn again).
inline constexpr Range kScenarioUse{0, 10};
// The year's monetary settings, numbered 1..100; 0 before the first new year.
inline constexpr Range kFedPolicy{0, 100};
// The country whose shares a foreign-shares tax hits; -1 none; 0 before it
// is first drawn.
inline constexpr Range kTaxedCountry{-1, 53};
// The economy's output level (it starts near 7,000 and grows with GDP).
inline constexpr Range kOutputLevel = Held({0, 1e6});
// Housing starts, thousand units a year.
inline constexpr Range kHousingStarts{0, 1e6};
// A running strike: 20,000 + the company as it starts, 10,000 + the company
// while it lasts, 0 for none.
inline constexpr Range kStrike{0, 20000 + kMaxEntity};
// The odd-news family's latch: -1 closed, 0 open, 1 while an item runs.
inline constexpr Range kNewsLatch{-1, 1};
// The oil crisis: -1 over, 0 none, 1 running; its step, 0..18 and one a
// year after; its level, the oil-price push it gives.
inline constexpr Range kOilCrisis{-1, 1};
// The crisis steps one or two at each economic new year and ends at step
// 20, unless another story takes that year's draw: no game of 30 years can
// pass 20 + 2 x 30. A step at the top, which the next year would carry on,
// is held there.
inline constexpr Range kWarStep = Held({0, 80});
// The level of a step is 3 + 2u + 0.2 x the step (at most 21 at step 80),
// and a recovery only lowers it.
inline constexpr Range kOilCrisisLevel{0, 25};
// The subprime storyline: -2 armed, 1..10 running, -1 over, 0 not begun.
inline constexpr Range kSubprimeStage{-2, 10};
// The state of the quarter-end save: 1 while it runs, 2 in the file it
// writes.
inline constexpr Range kSaveState{0, 2};
// The size of an analyst wave, % of normal value.
inline constexpr Range kWaveStage{0, 1000};
// The carry of a commodity market, % a year (negative in backwardation).
inline constexpr Range kCarry{-1000, 1000};
// The market-cycle state: 1 correction, -1 recovery, 0 neither.
inline constexpr Range kMarketCycle{-1, 1};
// The pandemic storyline: -5..-1 over or averted, 0 none, 5 and 6 running.
inline constexpr Range kPandemic{-5, 6};
// Gold's dollar-devaluation drift: 1,200 x (1.01 ^ quarters - 1) dollars,
// the quarters stopping at 30 years.
inline constexpr Range kGoldDrift{0, 3000};
// The year the coins' targets stop growing, counted from the game's start
// (15..20 once drawn, 0 before).
inline constexpr Range kCoinPeakYear{0, 20};
// A watch-list row's mark: 1 up, -1 down, 0 unchanged.
inline constexpr Range kWatchMark{-1, 1};
// A player's mark of cheating: 1..5 drawn at the start, 7..11 after the
// cheat menu, 51..75 once caught on inside trades.
inline constexpr Range kCheatMark{0, 75};

// ---- The forms of the texts ----
// A bond's terms: its due year, for a convertible "cv|" and the conversion
// level and "|", then "@" and the coupon ("2038@08.80",
// "2040cv|125.00|@07.25"); none is "". The bond rules read the year and the
// coupon at these places.
inline bool BondTermsText(std::string_view t) {
  const auto digits = [](std::string_view d) {
    return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (t.empty()) return true;
  const auto at = t.rfind('@');
  if (t.size() < 10 || at == std::string_view::npos || at < 4 || !digits(t.substr(0, 4))) return false;
  const std::string_view coupon = t.substr(at + 1);
  const auto dot = coupon.find('.');
  if (dot == std::string_view::npos || !digits(coupon.substr(0, dot)) || !digits(coupon.substr(dot + 1)))
    return false;
  const std::string_view middle = t.substr(4, at - 4);
  return middle.empty() || (middle.starts_with("cv|") && middle.ends_with("|"));
}

// ---- The lengths of the texts ----
// A player's name is no longer than the set-up box takes (kLongestPlayerName).
// A company's name and symbol, as the names table and CORPNAME.DAT give them.
inline constexpr std::size_t kLongestCorpName = 40;
inline constexpr std::size_t kLongestSymbol = 5;
// A word, a code or a title (a currency's code, unit, sign and names,
// "Y"/"N", a desk's mode, a bond's due text, a version, the program's title).
inline constexpr std::size_t kLongestWord = 80;
// A line of news, a headline or a text built of a few of them (the ticker's
// line, the asset-sale and management texts).
inline constexpr std::size_t kLongestNewsText = 1000;
// The ticker's line: quotes are added while it is under 150 characters, and
// each quarter's and year's end adds its words ("...Quarter 3 ended ", about
// 24 characters) whether or not the ticker has run since: a game of 30 years
// left to run without it collects some 3,000. The hold at the pass's end
// keeps the newest characters of a longer one.
inline constexpr std::size_t kLongestTickerText = 8000;
// A record of fields joined by bars (a company's quarterly summary, a
// queued suit, a ledger entry, the queue of management changes).
inline constexpr std::size_t kLongestRecordText = 2000;

}  // namespace tess::save
