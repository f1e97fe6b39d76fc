// The saved game's sections after the spare table: per-player blocks,
// headlines, countries and industries, per-entity tables, holdings,
// histories, the contract ledgers and the blocks of later versions.
//
// Sections limited to active entities follow ST as section 14 left it, so
// the reader, having read the statuses, stays in step with the writer.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deals/offers_board.h"
#include "setup/save_io.h"
#include "trading/alert_list.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"
#include "trading/futures/futures_record.h"
#include "trading/options/option_record.h"
#include "trading/swaps/swap_record.h"

namespace tess::save {
namespace {

constexpr float kCashWarnVersion = 2.1f;
constexpr float kNewFundsVersion = 1.99f;
constexpr float kCryptoVersion = 2.5f;

// Sets the progress label that an error report names; the writer and the
// reader mark different places (nullptr: no mark here).
void Mark(RecordIo& io, const char* when_writing, const char* when_reading) {
  const char* label = io.reading() ? when_reading : when_writing;
  if (label) io.label = label;
}

// A run of records that are not an entity's (headlines, industries, ledger
// records, market series): the error report names no entity for them.
template <typename F>
void ForRange(RecordIo& io, int32_t lo, int32_t hi, F f) {
  for (int32_t n = lo; n <= hi; ++n) {
    io.counter = 0;
    f(n);
  }
}

// A run of entities' records: the error report names the entity.
template <typename F>
void ForEntities(RecordIo& io, int32_t lo, int32_t hi, F f) {
  for (int32_t n = lo; n <= hi; ++n) {
    io.counter = n;
    f(n);
  }
  io.counter = 0;
}

template <typename F>
void ForPlayers(GameState& g, RecordIo& io, F f) {
  ForEntities(io, 1, g.NumPlayers, f);
}

template <typename F>
void ForActive(GameState& g, RecordIo& io, int32_t lo, int32_t hi, F f) {
  ForEntities(io, lo, hi, [&](int32_t n) {
    if (g.ST(n) == 1) f(n);
  });
}

int32_t LedgerCount(const std::string& entry0) {
  const double v = text::Val(entry0);
  return v >= 2147483647.0 ? 2147483647 : v <= 0 ? 0 : static_cast<int32_t>(v);
}

}  // namespace

bool LedgerCountHolds(const Ledger& t) { return LedgerCount(t(0)) <= t.Hi() && text::Val(t(0)) >= 0; }

namespace {

// Names the part of the file being read for the notice of a damaged file,
// and the part being written for a survey; a part starts with no entity.
void Section(RecordIo& io, std::string name) {
  io.section = std::move(name);
  io.counter = 0;
}

// A ledger section: entry 0 (the count, a text), then entries 1 to the
// count, each checked against the fields `shape` gives the ledger's records
// (no shape: read as it stands). `after` runs after each entry (the futures
// margins). A count beyond the table stops there with `clip`, otherwise it
// is an "Out of range" read error.
template <typename F>
void LedgerSection(const GameState& g, RecordIo& io, Ledger& t, const LedgerShape* shape,
                   F after, bool clip = false) {
  const std::string name = shape ? shape->name : "the alert list";
  Section(io, name);
  io.OneText(t(0), kLongestWord);
  int32_t count = LedgerCount(t(0));
  // A count outside 0..the table's size is a damaged file, never a reason to
  // read past the table or to drop the records that follow: the reader
  // refuses it here, before the records.
  if (!clip && io.reading() && !LedgerCountHolds(t)) Raise(kErrOutOfRange, "ledger count " + t(0) + " in " + io.label);
  count = std::min(count, static_cast<int32_t>(t.Hi()));
  ForRange(io, 1, count, [&](int32_t i) {
    Section(io, name + ", record " + std::to_string(i));
    // An amount of a record that play carried past its end is held at it by
    // the walk that holds amounts; a survey lists it as such and checks the
    // rest of the record as that walk leaves it.
    std::string as_held;
    if (shape && (io.Holding() || io.surveying())) {
      as_held = t(i);
      HoldAtItsEnds(*shape, as_held);
      if (as_held != t(i)) {
        io.ListHeld(shape->name + " record \"" + t(i) + "\", an amount past its end");
        if (io.Holding()) t(i) = as_held;
      }
    }
    io.OneText(t(i), kLongestRecordText);
    if (io.checking() && shape)
      io.Checked([&] { CheckLedgerRecord(*shape, io.surveying() ? as_held : t(i), g.NumPlayers); });
    after(t(i));
  });
}

void LedgerSection(const GameState& g, RecordIo& io, Ledger& t, const LedgerShape& shape) {
  LedgerSection(g, io, t, &shape, [](const std::string&) {});
}

// The holder a futures record names: a player of the game or a corporation,
// as the record's check vouches. The check lets a free (empty) entry pass,
// which names no holder whose margin could follow it.
int32_t FuturesHolder(const std::string& record) {
  const int32_t holder = futures::OwnerOf(record);
  if (holder == 0) Raise(kErrOutOfRange, "futures holder in record " + record);
  return holder;
}

// An alert: what it watches, who set it, "UP" or "DN", the level, and the
// quarter, year and tick it was set for. The checks after the walk see that
// it watches a company or a market, for a player of the game.
const LedgerShape& AlertShape() {
  static const LedgerShape shape{"the alert list",
                                 {{FieldKind::kWhole, {kFirstCorp, kGdpAlert}},
                                  {FieldKind::kWhole, kPlayerCount},
                                  {FieldKind::kWord, {}, {"UP", "DN"}},
                                  {FieldKind::kNumber, kMoney},
                                  {FieldKind::kWhole, kQuarter},
                                  {FieldKind::kWhole, kYear},
                                  {FieldKind::kWhole, kTickOrNone}}};
  return shape;
}

// 60 months of value, high and low of one entity or market series.
void Months(GameState& g, RecordIo& io, int32_t n) {
  // An entity's values (a market value, a net worth) are never below 0; a
  // market series (a rate, GDP growth) may be.
  const Range& values = n <= kMaxEntity ? kNonNegative : kMoney;
  for (int32_t m = 1; m <= 60; ++m)
    io.Called("monthly history").Rec(kExt, values, g.HistHigh(m, n), g.SP_LAST(m, n), g.HistLow(m, n));
}

// The slot of the current month, 0 for no history: the histories index
// their months by it.
void CurrentMonth(GameState& g, RecordIo& io, int32_t n) {
  io.Called("month of the history").One(g.SP_LAST(0, n), kExt, kMonthSlot);
}

void FullHistory(GameState& g, RecordIo& io, int32_t n) {
  CurrentMonth(g, io, n);
  Months(g, io, n);
}

void BondHoldings(GameState& g, RecordIo& io, int32_t n) {
  io.Called("count of bonds held").One(g.BondHoldIssuer(0, n), k32, kSlotCount);
  for (int32_t k = 1; k <= g.BondHoldIssuer(0, n); ++k) {
    io.Called("issuer of a bond held").Num(g.BondHoldIssuer(k, n), k32, kCorpNo);
    io.Called("face of a bond held").Num(g.BondHoldFace(k, n), k64, InCurrency(kCorpHolding, g.ExchRate));
    io.Called("cost of a bond held", Worth::kHolderMoney)
        .Num(g.BondHoldCost(k, n), kExt, EntityAmount(n, g.ExchRate));
    io.End();
  }
}

// A player's bonds cost dollars, a corporation's millions.
void GovBonds(GameState& g, RecordIo& io, int32_t n) {
  const Range cost = EntityAmount(n, g.ExchRate);
  const Range face = GovBondFace(n, g.ExchRate);
  io.Called("face of the government long bonds").Num(g.LongBondFace(n), k64, face);
  io.Called("cost of the government long bonds", Worth::kHolderMoney).Num(g.LongBondCost(n), kExt, cost);
  io.Called("face of the government short bonds").Num(g.ShortBondFace(n), k64, face);
  io.Called("cost of the government short bonds", Worth::kHolderMoney).Num(g.ShortBondCost(n), kExt, cost);
  io.End();
}

void Adviser(GameState& g, RecordIo& io, int32_t n) {
  io.Called("adviser").Num(g.FundAdviser(n), k32, kEntityOrNone);
  io.Called("fee rate").Num(g.FundFee(n), kSgl, kFundFeeRate);
  io.End();
}

void WatchList(GameState& g, RecordIo& io, int32_t p) {
  io.Called("count of the watch list").One(g.WatchCorp(0, p), k32, kSlotCount);
  if (g.WatchCorp(0, p) == 0) return;
  for (int32_t r = 1; r <= kHoldSlots; ++r) {
    io.Called("company on the watch list").Num(g.WatchCorp(r, p), k32, kEntityOrNone);
    io.Text(g.WatchText1(r, p), kLongestWord);
    io.Text(g.WatchText2(r, p), kLongestWord);
    io.Called("mark on the watch list").Num(g.WatchValue(r, p), k32, kWatchMark);
    io.End();
  }
}

// Sections 1 to 9.
void PlayersAndLists(GameState& g, RecordIo& io) {
  ForPlayers(g, io, [&](int32_t p) {
    io.Called("company last selected").Num(g.LastSelected(p), k32, kEntityOrNone);
    io.Called("company selected").Num(g.PlayerSelected(p), k32, kEntityOrNone);
    io.Called("pop-up, earnings-report or auto-save setting")
        .Rec(k32, kSetting, g.SuppressPopups(p), g.SuppressEarnRept(p), g.AutoSave(p));
    if (io.ver >= kCashWarnVersion) io.Called("cash-warning setting").One(g.SuppressCashWarn(p), k32, kSetting);
    io.Called("automatic-adding setting").One(g.AutoAdd(p), k32, kSetting);
    WatchList(g, io, p);
  });
  ForPlayers(g, io, [&](int32_t p) {
    io.Called("name").Text(g.CorpName(p), kLongestPlayerName);
    io.Called("short name").Text(g.Sym(p), kLongestPlayerName);
    io.End();
    io.Called("tax refund claimed", Worth::kHolderMoney).One(g.TaxLossClaimed(p), kExt, EntityAmount(p, g.ExchRate));
  });
  Section(io, "the headlines");
  ForRange(io, 1, 60, [&](int32_t i) { io.OneText(g.Headlines(i), kLongestNewsText); });
  Mark(io, nullptr, "Step 2");
  Section(io, "the players' records");
  ForPlayers(g, io, [&](int32_t p) {
    io.Called("capital gains of the year", Worth::kHolderMoney, Noun::kMany)
        .Num(g.CapGains(p), kExt, EntityAmount(p, g.ExchRate));
    io.Called("inside trades", Worth::kNumber, Noun::kMany).Num(g.InsiderTrades(p), k16, kInsiderTrades);
    io.Called("status").Text(g.PlayerStatus(p), kLongestPlayerName);
    io.Called("place in the turn order").Num(g.TurnOrder(p), k32, kPlayerOrNone);
    io.End();
  });
  Section(io, "the recent lawsuits and issues");
  ForRange(io, 1, 10, [&](int32_t i) {
    io.Called("plaintiff of a recent suit").Num(g.RecentPlaintiff(i), k32, kEntityOrNone);
    io.Called("recent issuer").Num(g.RecentIssuer(i), k32, kSignedEntity);  // negative: a repurchase
    io.Text(g.SuitQueue(i), kLongestRecordText);
    io.End();
  });
  Section(io, "the countries");
  ForRange(io, 0, 55, [&](int32_t i) {
    io.Text(g.CountryName(i), kLongestWord);
    io.Text(g.CountryCity(i), kLongestWord);
    io.End();
  });
  Section(io, "the industries");
  ForRange(io, 1, 71, [&](int32_t i) { io.OneText(g.IndName(i), kLongestWord); });
  ForRange(io, 3, 69, [&](int32_t i) {
    io.CalledForIndustry("demand", i, Worth::kMillions).One(g.IndDemand(i), k64, InCurrency(kCorpHolding, g.ExchRate));
  });
  // The banks' contingency reserves have no field of their own: they ride in
  // the spare table, in whole millions.
  if (!io.reading() && !io.Holding())
    for (int32_t n = kFirstBank; n <= kLastBank; ++n)
      g.Spare200(n - 10) = static_cast<int16_t>(
          std::clamp(std::nearbyint(g.ContingencyReserve(n)), -32767.0, 32767.0));
  Section(io, "the spare entries");
  ForRange(io, 1, 200, [&](int32_t i) { io.One(g.Spare200(i), k16, kAnyInt16); });
  if (io.reading())
    for (int32_t n = kFirstBank; n <= kLastBank; ++n) g.ContingencyReserve(n) = g.Spare200(n - 10);
}

// Sections 10 to 16.
void WorldTables(GameState& g, RecordIo& io) {
  ForEntities(io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    io.Called("country").Num(g.Country(n), k32, kCountryNo);
    io.Called("net worth at the last quarter's close", Worth::kHolderMoney)
        .Num(g.LastNetWorth(n), kDbl, EntityAmount(n, g.ExchRate));
    io.End();
  });
  Mark(io, nullptr, "Step 3");
  ForRange(io, 1, 70, [&](int32_t i) {
    constexpr Worth kPct = Worth::kPercent;
    io.CalledForIndustry("current growth rate", i, kPct).Num(g.IndGrowth(i), k16, kGrowthCode);
    io.CalledForIndustry("long-term growth rate as the world data gave it", i, kPct)
        .Num(g.BaseGrowth(i), k16, kGrowthCode);
    io.CalledForIndustry("long-term growth rate", i, kPct).Num(g.IDGRO(i), k16, kGrowthCode);
    io.CalledForIndustry("volatility", i, kPct).Num(g.IDVOL(i), k16, kVolatility);
    io.CalledForIndustry("target growth rate", i, kPct).Num(g.TARG(i), k16, kGrowthCode);
    io.End();
  });
  ForRange(io, 1, 200, [&](int32_t i) { io.Called("use of a scenario").One(g.ScenState(i), k32, kScenarioUse); });
  ForEntities(io, kFirstBank, kLastBank, [&](int32_t n) {
    const Range bank = InCurrency(kCorpAmount, g.ExchRate);
    io.Called("demand deposits", Worth::kHolderMoney, Noun::kMany).Num(g.DemandDeposits(n), kDbl, bank);
    io.Called("bad-debt reserve", Worth::kHolderMoney).Num(g.BadDebtReserve(n), kDbl, bank);
    io.Called("consumer or mortgage loans", Worth::kHolderMoney, Noun::kMany)
        .Rec(k64, bank, g.ConsumerLoans(n), g.MortgageLoans(n));
    io.Called("certificates of deposit", Worth::kHolderMoney, Noun::kMany).Rec(kDbl, bank, g.CDs(n), g.CDsExtra(n));
    io.Called("borrower over the bank's limit").One(g.BankFlag(n), k32, kEntityOrNone);
  });
  ForEntities(io, 1, kMaxEntity, [&](int32_t n) {
    std::string summary = g.CorpSummary(n);
    io.Text(summary, kLongestRecordText);
    if (io.reading()) g.CorpSummary.Set(n, std::move(summary));
    io.Called("status").Num(g.ST(n), k16, kStatus);
    io.End();
    io.Called("lending freeze").One(g.CreditLine(n), k32, kFlag);
  });
  ForActive(g, io, 1, kLastInsurer, [&](int32_t n) { GovBonds(g, io, n); });
  ForActive(g, io, kFirstInsurer, kLastInsurer, [&](int32_t n) {
    io.Called("policy reserves", Worth::kHolderMoney, Noun::kMany)
        .One(g.PolicyReserves(n), kDbl, InCurrency(kCorpAmount, g.ExchRate));
    io.Called("insurance in force", Worth::kHolderMoney)
        .One(g.InsInForce(n), kDbl, InCurrency(kCorpAmount, g.ExchRate));
  });
}

// A player's cash is written together with the short-sale margin, which
// has no field; the cells stay as they are. The walk that holds amounts
// holds the sum at the end of its range by the cash, the margin kept.
void CashRecord(GameState& g, RecordIo& io, int32_t n) {
  const Range range = InCurrency(IsPlayer(n) ? kPlayerAmount : kCorpAmount, g.ExchRate);
  if (n <= kMaxPlayers && !io.reading()) {
    const long double margin = g.ShortMargin(n);
    const auto with_margin = [&] { return static_cast<double>(AccountAsSaved(g, n)); };
    double written = with_margin();
    const double before = written;
    io.Called("cash and short margin", Worth::kHolderMoney).Num(written, kExt, range);
    // A sum that is not a number is no amount play carries on (and equals
    // nothing, itself included): it stays, for the save to refuse.
    if (io.Holding() && !std::isnan(before) && written != before) {
      g.Cash(n) = static_cast<double>(written - margin);
      const double inward = written < before ? -HUGE_VAL : HUGE_VAL;
      while (!range.Holds(with_margin())) g.Cash(n) = std::nextafter(g.Cash(n), inward);
    }
  } else {
    io.Called("cash", Worth::kHolderMoney).Num(g.Cash(n), kExt, range);
  }
  io.Called("owner").Num(g.Owner(n), k32, kEntityOrNone);
  io.End();
}

// Section 17.
void Accounts(GameState& g, RecordIo& io) {
  ForEntities(io, 1, kMaxEntity, [&](int32_t n) {
    io.Called("lending bank").One(g.BA(n), k16, LenderOf(n));
    if (g.ST(n) != 1) return;
    CashRecord(g, io, n);
    io.Called("profit of the period", Worth::kHolderMoney).Num(g.PL(n), kExt, EntityAmount(n, g.ExchRate));
    // A corporation's loan may stand below 0 until its next valuation
    // clears it; a player's never does.
    io.Called("loan", Worth::kHolderMoney)
        .Num(g.Loan(n), kExt, InCurrency(IsPlayer(n) ? kPlayerLoan : kCorpAmount, g.ExchRate));
    io.End();
    io.Called("dividend income", Worth::kHolderMoney).Rec(kDbl, EntityHolding(n, g.ExchRate), g.DV1(n), g.DV2(n));
    io.Called("earnings of the year to date", Worth::kHolderMoney, Noun::kMany)
        .One(g.EarnYTD(n), kDbl, EntityAmount(n, g.ExchRate));
    io.Called("extraordinary items", Worth::kHolderMoney, Noun::kMany).One(g.XORD(n), k64, EntityAmount(n, g.ExchRate));
    io.Called("credit rating").One(g.CredRating(n), k32, kCreditRating);
  });
}

// Section 18.
void Corporations(GameState& g, RecordIo& io) {
  ForEntities(io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    // An active corporation is of an industry.
    io.Called("industry").One(g.IndNum(n), k16, g.ST(n) == 1 ? IndustryOfKind(n) : kIndustryOrNone);
    if (g.ST(n) != 1) return;
    io.Called("dividend a share", Worth::kMoney).Num(g.DV(n), kDbl, InCurrency(kDividend, g.ExchRate));
    io.Called("market value", Worth::kHolderMoney).Num(g.MktValue(n), kDbl, InCurrency(kCorpHolding, g.ExchRate));
    io.Called("management quality").Num(g.MgmtQuality(n), k16, kMgmtQuality);
    io.Called("bonds outstanding", Worth::kHolderMoney, Noun::kMany)
        .Num(g.JBOS(n), k32, InCurrency(kCorpHolding, g.ExchRate));
    io.Called("bond terms", Worth::kNumber, Noun::kMany).BondTerms(g.BCOUP(n));
    io.End();
    io.Called("bond price", Worth::kPercent).Money(g.BondPrice(n), kBondPrice);
    io.Called("tax loss carried forward", Worth::kHolderMoney)
        .Num(g.TaxLossCarry(n), kDbl, EntityAmount(n, g.ExchRate));
    io.Called("equity income of the period", Worth::kHolderMoney).Num(g.EQN(n), kDbl, EntityAmount(n, g.ExchRate));
    io.End();
    io.Called("profit of last year", Worth::kHolderMoney).Num(g.PL1(n), kDbl, EntityAmount(n, g.ExchRate));
    io.Called("spending rate").Num(g.SpendRate(n), k16, kSpendRate);
    io.Called("shares outstanding, hundreds of millions", Worth::kNumber, Noun::kMany)
        .Num(g.Shares(n), kDbl, SharesOutstanding(g.ExchRate));
    io.End();
    io.Called("profit of an earlier year", Worth::kHolderMoney)
        .Rec(kDbl, EntityAmount(n, g.ExchRate), g.PL2(n), g.PL3(n), g.PL4(n));
    io.Called("price premium, %").One(g.PricePremium(n), k32, kPricePremium);
    io.Called("projected earnings", Worth::kHolderMoney, Noun::kMany)
        .One(g.ProjEarn(n), kDbl, EntityAmount(n, g.ExchRate));
    io.Called("year it became a subsidiary").One(g.SubsidSince(n), k32, kYearOrNone);
  });
}

// Sections 19 to 28.
void HoldingsAndHistories(GameState& g, RecordIo& io) {
  ForActive(g, io, kFirstInsurer, kMaxEntity, [&](int32_t n) { io.Called("growth rate")
      .One(g.GR(n), k16, kGrowthCode); });
  ForActive(g, io, kFirstCompany, kMaxEntity, [&](int32_t n) {
    io.Called("working capital, business assets or goodwill", Worth::kHolderMoney)
        .Rec(kDbl, EntityAmount(n, g.ExchRate), g.WorkingCapital(n), g.BusinessAssets(n), g.Goodwill(n));
  });
  ForActive(g, io, 1, kLastInsurer, [&](int32_t n) { BondHoldings(g, io, n); });
  Mark(io, "Step 3", nullptr);
  ForActive(g, io, 1, kMaxEntity, [&](int32_t n) {
    io.Called("count of holdings").One(g.HoldCorp(0, n), k16, kSlotCount);
    // A player holds shares (negative: short); a corporation whole % of one.
    const Range& held = IsPlayer(n) ? kMoney : kStakePercent;
    for (int32_t k = 1; k <= g.HoldCorp(0, n); ++k) {
      io.Called("company held").Num(g.HoldCorp(k, n), k16, kEntityOrNone);
      io.Called(IsPlayer(n) ? "shares held" : "stake held, %").Num(g.HoldShares(k, n), k64, held);
      io.End();
      io.Called("cost of a holding", Worth::kHolderMoney).One(g.HoldCost(k, n), kExt, EntityAmount(n, g.ExchRate));
    }
  });
  ForEntities(io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    io.Called("equity income or tax accrued", Worth::kHolderMoney)
        .Rec(kDbl, EntityAmount(n, g.ExchRate), g.EQX(n), g.TaxAccrued(n));
  });
  ForPlayers(g, io, [&](int32_t p) { io.Called("option-exercise setting").One(g.ExerciseOpts(p), k32, kSetting); });
  LedgerSection(g, io, g.OptionLedger, OptionShape());
  Section(io, "the option listings");
  ForActive(g, io, 1, kMaxEntity, [&](int32_t n) { io.Called("options listing").One(g.OptListed(n), k32, kFlag); });
  Section(io, "the price histories");
  ForActive(g, io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    CurrentMonth(g, io, n);
    if (g.SP_LAST(0, n) != 0) Months(g, io, n);
  });
  Section(io, "the pending charges and reserves");
  ForActive(g, io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    io.Called("pending charge", Worth::kHolderMoney).One(g.PendingCharge(n), kDbl, EntityAmount(n, g.ExchRate));
    if (n > kLastBank)
      io.Called("contingency reserve", Worth::kHolderMoney)
          .One(g.ContingencyReserve(n), kDbl, EntityAmount(n, g.ExchRate));
  });
}

// Sections 29 to 41.
void Markets(GameState& g, RecordIo& io) {
  ForRange(io, 1, 10,
           [&](int32_t i) { io.Called("carry of a commodity, % a year").One(g.CommodCarry(i), k16, kCarry); });
  LedgerSection(g, io, g.FuturesLedger, &futures::Shape(), [&](const std::string& record) {
    const int32_t holder = FuturesHolder(record);
    io.Called("commodity margin of the record's holder")
        .One(g.CommodMargin(holder), kExt, EntityAmount(holder, g.ExchRate));
  });
  LedgerSection(g, io, g.SwapLedger, swaps::Shape());
  Section(io, "the price histories");
  ForEntities(io, 1, kMaxPlayers, [&](int32_t n) {
    if (g.ST(n) == 1) FullHistory(g, io, n);
  });
  ForRange(io, kFirstSeries, kBitcoinSeries - 1, [&](int32_t n) { FullHistory(g, io, n); });
  Section(io, "the tax credits");
  ForActive(g, io, kFirstCorp, kMaxEntity, [&](int32_t n) {
    io.Called("tax credit", Worth::kHolderMoney).One(g.TaxCred(n), kDbl, EntityAmount(n, g.ExchRate));
  });
  Mark(io, "Step 4", nullptr);
  Section(io, "the market bubble");
  io.Called("industry of the analyst wave").Num(g.BubbleInd, k32, kIndustryOrNone);
  io.Called("size of the analyst wave, % of normal value").Num(g.BubbleStage, k32, kWaveStage);
  io.End();
  Section(io, "the fund advisers");
  ForEntities(io, 1586, kMaxEntity, [&](int32_t n) { Adviser(g, io, n); });
  Mark(io, nullptr, "Step 5");
  Section(io, "the commodity desk and the starting money");
  io.Text(g.CommodDeskMode, kLongestWord);
  io.Called("starting money", Worth::kMoney).Num(g.GameStartMoney, kDbl, kStartMoney);
  io.End();
  LedgerSection(g, io, g.PhysLedger, phys::Shape());
  LedgerSection(g, io, g.Offers, OffersShape());
  Section(io, "the industries and sweep settings");
  ForRange(io, 3, 69, [&](int32_t i) {
    io.CalledForIndustry("demand gap", i, Worth::kPercent).One(g.IndCapacity(i), kDbl, kDemandGap);
  });
  io.Called("cash-sweep setting").One(g.AutoSweepSetting, k32, kSetting);
  ForPlayers(g, io, [&](int32_t p) { io.Called("cash-sweep setting").One(g.AutoSweep(p), k32, kSetting); });
}

// A player number kept in a slot that older files used otherwise.
void PlayerSlot(RecordIo& io, auto& cell) {
  io.Num(cell, k16, kAnyInt16);
  if (io.reading() && (cell < 0 || cell > kMaxPlayers)) cell = 0;
}

// Sections 42 to 48.
void PlayersLate(GameState& g, RecordIo& io) {
  io.Called("stock index before the last move").Num(g.IndexPrev, kDbl, kPreviousIndex);
  PlayerSlot(io, g.IndictedPlayer);
  io.Called("company of the merger tip").Num(g.InsiderMerger, k16, kEntityOrNone);
  PlayerSlot(io, g.TipPlayer);
  io.Called("company of the earnings tip").Num(g.InsiderEarn, k16, kSignedEntity);  // negative: a tip of bad news
  io.Called("tick the tip is due").Num(g.TipDue, k16, kTickOrNone);
  io.Called("tick the tip expires").Num(g.TipExpiry, k16, kTickOrNone);
  io.Called("industry of the tip").Num(g.TipIndustry, k16, kIndustryOrNone);
  io.End();
  ForPlayers(g, io,
             [&](int32_t p) { io.Called("standing with the informant").One(g.SecCaseStage(p), k16, kSecCaseStage); });
  Mark(io, nullptr, "Step 6");
  ForEntities(io, kFirstBank, kLastInsurer, [&](int32_t n) {
    io.Called("subprime loans", Worth::kHolderMoney, Noun::kMany)
        .One(g.Subprime(n), k64, InCurrency(kCorpHolding, g.ExchRate));
  });
  Mark(io, "Step 5", nullptr);
  ForEntities(io, kFirstCompany, kMaxEntity,
              [&](int32_t n) {
                io.Called("gain on closed commodity positions", Worth::kHolderMoney)
                    .One(g.SummaryAux(n), kDbl, InCurrency(kClosedPositionGain, g.ExchRate));
              });
  ForPlayers(g, io, [&](int32_t p) {
    io.Called("computer player's mark").One(g.IsComputer(p), k32, kFlag);
    io.Called("turn's end mark").One(g.TurnEndMark(p), k32, kPlayerOrNone);
  });
  if (io.reading() && g.ComputerPlayers == "Y") g.IsComputer(1) = 1;
  ForPlayers(g, io, [&](int32_t p) { io.Called("trading level").One(g.TradingLevel(p), k32, kTradingLevel); });
  ForPlayers(g, io, [&](int32_t p) {
    io.Called("strategy").Num(g.Strategy(p), k32, kStrategy);
    io.Called("cheat mark").Num(g.CheatMark(p), k16, kCheatMark);
    io.Called("cash-sweep setting").Num(g.AutoSweep(p), k32, kSetting);
    io.End();
  });
}

// Sections 49 and 50, which later versions added.
void LaterBlocks(GameState& g, RecordIo& io) {
  if (io.ver > kNewFundsVersion) {
    ForEntities(io, 1582, 1583, [&](int32_t n) { BondHoldings(g, io, n); });
    if (g.ST(1581) == 1) ForEntities(io, 1581, 1581, [&](int32_t n) { GovBonds(g, io, n); });
    Section(io, "the fund advisers");
    ForEntities(io, 1581, 1585, [&](int32_t n) { Adviser(g, io, n); });
    // The alert list's entry 0 counts every alert ever set, so it may pass
    // the table's end; the entries stop there.
    LedgerSection(g, io, g.Alerts, &AlertShape(), [](const std::string&) {}, true);
  }
  if (io.ver >= kCryptoVersion) {
    Section(io, "the fund advisers");
    ForEntities(io, kBitcoinTrust, kEthereumTrust, [&](int32_t n) { Adviser(g, io, n); });
    Section(io, "the price histories");
    for (int32_t n : {kBitcoinSeries, kEthereumSeries}) FullHistory(g, io, n);
    Section(io, "the cryptocurrencies");
    io.Called("Bitcoin price, dollars").Num(g.BitcoinPrice, k32, kCoinPrice);
    io.Called("Ethereum price, dollars").Num(g.EthereumPrice, k32, kCoinPrice);
    io.Called("Ethereum target, dollars").Num(g.EthereumTarget, k32, kCoinPrice);
    io.Called("state of the coin ban").Num(g.CryptoBan, k32, kCryptoBanState);
    io.Called("year the coins' targets stop growing").Num(g.CryptoPeakYear, k32, kCoinPeakYear);
    io.End();
  }
}

}  // namespace

void Sections(GameState& g, RecordIo& io) {
  Section(io, "the players' records");
  PlayersAndLists(g, io);
  Section(io, "the world tables");
  WorldTables(g, io);
  Section(io, "the accounts");
  Accounts(g, io);
  Section(io, "the companies");
  Corporations(g, io);
  Section(io, "the holdings");
  HoldingsAndHistories(g, io);
  Section(io, "the commodity carry");
  Markets(g, io);
  Section(io, "the players' late records");
  PlayersLate(g, io);
  Section(io, "the bond funds");
  LaterBlocks(g, io);
}

}  // namespace tess::save
