// The per-entity tables every part of the game shares: one entry per entity
// number, 1..kMaxEntity (the ranges of players, banks, insurers, companies and
// funds are in core/entity_ranges.h). Tables of one subsystem alone live in
// that subsystem's folder.
#pragma once

#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/table.h"

namespace tess {

struct EntityTables {
  Table<std::string> CorpName{1, kMaxEntity};
  Table<std::string> Sym{1, kMaxEntity};
  TrackedTable<int32_t> ST{1, kMaxEntity};       // 1 active, 2 gone, 0 free or dormant
  TrackedTable<int32_t> IndNum{1, kMaxEntity};   // entity type: 1 bank, 2 insurer, 3-69 industry, 70, 71
  Table<int32_t> Country{1, kMaxEntity};
  Table<double> Cash{1, kMaxEntity};
  TrackedTable<double> Loan{1, kMaxEntity};
  Table<double> Shares{1, kMaxEntity};
  Table<double> MktValue{1, kMaxEntity};
  // A player's display name while in the game, "...OUT..." once out.
  Table<std::string> PlayerStatus{1, kMaxPlayers};
  Table<int32_t> MgmtQuality{1, kMaxEntity};  // management code; higher is better

  // Control, ratings, results and bonds of every entity.
  Table<int32_t> Owner{1, kMaxEntity};        // the controller after the last computation
  Table<int32_t> SubsidSince{1, kMaxEntity};  // year since the present 80 % parent; 0 = none
  Table<int32_t> CredRating{1, kMaxEntity};   // 10 AAA .. 1 D, 0 insolvent
  CountedTable<std::string> CorpSummary{1, kMaxEntity};  // quarterly summary record, "|"-joined
  Table<double> PL{1, kMaxEntity};
  Table<double> PL1{1, kMaxEntity};
  Table<double> PL2{1, kMaxEntity};
  Table<double> PL3{1, kMaxEntity};
  Table<double> PL4{1, kMaxEntity};
  Table<double> EarnYTD{1, kMaxEntity};
  Table<int64_t> XORD{1, kMaxEntity};
  Table<double> TaxLossCarry{1, kMaxEntity};
  Table<double> DV2{1, kMaxEntity};
  Table<double> ProjEarn{1, kMaxEntity};
  Table<int16_t> GR{1, kMaxEntity};           // growth rate, %
  Table<double> WorkingCapital{1, kMaxEntity};
  Table<double> DemandDeposits{1, kMaxEntity};
  Table<double> CDs{1, kMaxEntity};
  Table<double> CDsExtra{1, kMaxEntity};
  Table<double> BadDebtReserve{1, kMaxEntity};
  Table<int32_t> JBOS{1, kMaxEntity};         // bonds outstanding; 0 = no issue
  Table<std::string> BCOUP{1, kMaxEntity};    // bond issue descriptor
  Table<int32_t> OptListed{1, kMaxEntity};    // 1 while an option record names the company
  Table<int32_t> FundAdviser{1, kMaxEntity};
  Table<float> FundFee{1, kMaxEntity};

  // Lending, dividends, spending and the balance-sheet tables of corporations,
  // banks and insurers.
  TrackedTable<int16_t> BA{1, kMaxEntity};           // lending bank
  Table<double> DV{1, kMaxEntity};            // dividend per share a year
  Table<int16_t> SpendRate{1, kMaxEntity};    // research and marketing level
  Table<double> BusinessAssets{1, kMaxEntity};
  Table<int64_t> ConsumerLoans{1, kMaxEntity};
  Table<int64_t> MortgageLoans{1, kMaxEntity};
  Table<int64_t> Subprime{1, kMaxEntity};     // subprime mortgage securities, face
  Table<double> ContingencyReserve{1, kMaxEntity};
  Table<double> PolicyReserves{1, kMaxEntity};
  // Government bonds held: face (a player's in bonds of 1,000) and book cost.
  Table<int64_t> LongBondFace{1, kMaxEntity};
  Table<int64_t> ShortBondFace{1, kMaxEntity};
  Table<long double> LongBondCost{1, kMaxEntity};
  Table<long double> ShortBondCost{1, kMaxEntity};

  // Monthly histories, (month slot 0..60, subject 0..1612). Slot 0 of SP_LAST
  // is the current month's slot; HistHigh(0, n) = -1 marks a history still to
  // be synthesised.
  Table2<long double> SP_LAST{0, 60, 0, kLastSeries};
  Table2<long double> HistHigh{0, 60, 0, kLastSeries};
  Table2<long double> HistLow{0, 60, 0, kLastSeries};

  // Tax, dividend and book figures of corporations that valuation reads.
  Table<double> DV1{1, kMaxEntity};            // dividends received this period, taxed in part
  Table<double> TaxAccrued{1, kMaxEntity};
  Table<double> TaxCred{1, kMaxEntity};        // tax credits of the period
  Table<double> Goodwill{1, kMaxEntity};
  Table<double> LastNetWorth{1, kMaxEntity};   // net worth at the last quarter close
  Table<double> PendingCharge{1, kMaxEntity};  // charge (or, negative, release) for the quarter close
  Table<int32_t> PricePremium{1, kMaxEntity};  // sentiment on the stock, % (-40..50)
  Table<long double> CommodMargin{1, kMaxEntity};  // futures margin held
  // Players' accounts: the margin held against short sales and the trading
  // privileges reached (0, 200, 300, 400, 500, 1000).
  Table<long double> ShortMargin{1, kMaxPlayers};
  Table<int32_t> TradingLevel{1, kMaxPlayers};
  // Equity-method income of the period from the companies held.
  Table<double> EQN{1, kMaxEntity};
};

}  // namespace tess
