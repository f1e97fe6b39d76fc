// Cells of entity valuation, borrowing capacity and stock prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/entity_tables.h"
#include "core/table.h"

namespace tess {

// The business loans of one lender's borrowers (the lender itself left
// out): their total, the largest and its borrower.
struct BorrowerLoanSums {
  double total = 0;
  double largest = 0;
  int32_t largest_borrower = 0;
};

// Who borrows from each bank and which active companies make up each
// industry, derived from ST, BA and IndNum and rebuilt whenever one of those
// three tables has been written since (market/member_lists.h). Pricing reads
// these lists instead of surveying every entity. Not saved: a loaded game
// rebuilds them on first use.
struct MemberLists {
  bool enabled = true;  // off, every lookup surveys all entities (the reference for tests)
  TableStamp st, ind, ba;
  std::vector<std::vector<int16_t>> borrowers;  // by lending bank number, 0..kMaxEntity
  std::vector<std::vector<int16_t>> industry;   // by industry number, 0..71
  std::vector<int16_t> surveyed;                // the reference path's fresh list
  // Each lender's business loans as last summed, with the versions of
  // Loan, ST and BA they were summed from (by lender number).
  struct KeptLoans {
    TableStamp loan, st, ba;
    BorrowerLoanSums sums;
  };
  std::vector<KeptLoans> loans;
};

struct ValuationTables {
  MemberLists Members;
  // Results of valuing one entity (with NetWorth, AdjNetWorth, TotalDebt and
  // TotalAssets beside the rating cells); the next valuation overwrites them.
  double CreditAvail = 0;   // borrowing capacity not yet used
  double BorrowPower = 0;   // CreditAvail + cash
  int32_t CurLender = 0;
  std::string LenderName;
  double LoanOwed = 0;
  int32_t BondsOut = 0;
  double StockPortVal = 0;
  double CorpBondVal = 0;
  double LongGovBondVal = 0;
  double ShortGovBondVal = 0;
  double GovBondVal = 0;
  double OptionsVal = 0;    // net value of option positions
  double LongOptVal = 0;    // value of the long ones
  double CiExt4 = 0;        // signed cost total of the option records
  double FuturesUnreal = 0; // unrealised futures gain or loss
  double PhysCommodVal = 0;
  double AccruedTax = 0;
  double CapitalTaxAccrued = 0;
  double LoanBook = 0;      // a bank's whole loan book
  double BizLoanPort = 0;   // its business loans
  double LargestLoan = 0;   // its largest business loan
  int32_t BargainCorp = 0;  // a stock lately seen far below book value

  // A bank's lending freeze, 1 while it has stopped lending; a borrower's
  // copy of its lender's flag.
  Table<int32_t> CreditLine{1, kMaxEntity};
  // The borrower whose loan exceeds the bank's lending limit, else 0.
  Table<int32_t> BankFlag{kFirstBank, kLastBank};

  // Stock prices: the caller stores the mode just before StockPrice, which
  // sets it back to 1 on every return.
  int32_t PriceMode = 0;    // 0 quote, 1 move, 2 damped move, 3 set, 4 evaluate
  double PriceAux = 0;      // market value set (mode 3) or computed (mode 4)
  double SharePrice = 0;
  std::string PriceText;
  std::string PriceText2;   // change of the last move, "_+1.50" or "_-2.25"
};

}  // namespace tess
