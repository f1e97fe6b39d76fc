// The working values of one tick of the quarterly pass.
//
// BigLoop makes a fresh context for every tick, so every value starts at
// zero or empty, and hands it to each block of the entity's turn; a value one
// block sets is what a later block of the same tick reads. The upper-case
// names are those the error report and the summary record know them by.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tess {

// Reasons a block of the tick gives the quarter close to file for
// bankruptcy, and the mark that a block has filed already.
inline constexpr int32_t kReasonCashShort = 7;
inline constexpr int32_t kReasonInsolvent = 11;
inline constexpr int32_t kReasonFiled = 99;

struct TickContext {
  // ---- The tick and its diagnostics ----
  int32_t N = 0;          // the entity of the tick
  std::string LABEL;      // label of the running block, printed by the error report
  int32_t TGT = 0;        // target entity of the running block
  int64_t R1 = 0;         // whole-number working value; the quarter close's lowest management code
  int32_t IND = 0;        // IndNum(N) when the tick began
  int32_t MSHARE = 0;     // N's share of its industry's capacity, %
  std::string NAME;       // CorpName(N); a reviewed player's status text
  std::string NAMESYM;    // "name (SYM)"
  std::array<std::string, 91> XS;  // fields 1..90 of the summary record being built
  std::string MASK2;      // "##############.00"
  std::string MASK0;      // "##############"
  std::string MARGINTXT;  // field 30 of the previous summary record
  double FUNDXORD = 0;    // a fund's XORD in quarter 4, when the tick began
  double STARTMV = 0;     // MktValue(N) when the tick began
  double STARTPE = 0;     // ProjEarn(N) when the tick began
  int32_t LBOFLAG = 0;    // 1 when a greenmail buy-out was attempted this tick
  double REPAID = 0;      // bank-loan principal repaid this tick
  int32_t RATING = 0;     // CredRating(N) as the corporate moves took it

  // ---- Copies taken by the corporate moves ----
  std::string RatingTextCopy;   // RatingText after the last valuation
  double TotalAssetsCopy = 0;
  double DividendBefore = 0;    // DV(N), rounded to whole cents
  int32_t NeedsCapital = 0;     // 1 when the security issues should raise money
  double PreviousLoan = 0;

  // ---- Special levies of the quarter ----
  double LevyTotal = 0;
  double CarbonTax = 0;
  double OilTax = 0;
  double SharesTax = 0;
  double HealthTax = 0;

  // ---- Spending step ----
  double DemandGap = 0;         // %
  int32_t DemandFlag = 0;       // 1 when the demand gap is above 25
  double Margin = 0;            // pre-tax operating margin, a fraction once computed
  int32_t GrowthAtStart = 0;    // GR(N) when the spending or insurer step began
  int32_t SpendAtStart = 0;     // SpendRate(N) when the spending step began
  int32_t SaleSteps = 0;        // asset-sale steps taken in a withdrawal
  double SalePriceRate = 0;

  // ---- Quarter close, tax and summary figures ----
  double TaxableIncome = 0;
  double NetIncome = 0;
  double StatutoryTax = 0;
  double TaxCreditsUsed = 0;
  int32_t TaxNote = 0;          // 1 consolidated loss benefit, +2 carryforward shelter
  int32_t TaxParent = 0;
  double ExtraItems = 0;        // after-tax extraordinary items; a fund's gains to distribute
  double GoodwillCharge = 0;
  double ChargeToReserve = 0;
  int32_t DividendChange = 0;   // -1 cut, 0 unchanged, 1 raised
  double Distribution = 0;      // dividend or distribution paid this quarter
  int32_t SpecialFlag = 0;      // -1 while a special dividend is paid, 1 once a holder got it
  int32_t SpecialDecision = 0;  // 1 when a special dividend is declared
  int32_t CashOutlook = 0;      // 1..8, 1 best
  double EarningsToDate = 0;    // EarnYTD(N) as the period reset found it
  double ReturnOfCapital = 0;   // a fund's nontaxable part of the distribution
  double CapitalGains = 0;      // a fund's capital gains paid out with it
  double UnderwritingResult = 0;
  double ReserveChargeAmt = 0;
  double Provision = 0;
  double WriteDown = 0;
  double DividendPayout = 0;

  // ---- Earnings report ----
  std::string EpsText;          // earnings per share of the quarter
  std::string EpsLastYearText;  // and of last year's average quarter
  std::string CompareWord;      // "up", "down" or "unchanged"
  std::string PriceChangeText;  // the price change for the ticker

  // ---- Financing, liquidity and bankruptcy ----
  int32_t BankruptcyReason = 0;  // 7 cash shortage, 11 insolvency, 99 already filed
  double NewBorrowing = 0;
  double BondsRetired = 0;
  double BuyBackGain = 0;
  double AssetSaleGain = 0;
  double BondSale1 = 0;          // first bond-sale figure; -9999 on an interest default
  double BondSale2 = 0;
  std::string StakesSold;        // what the forced stock sales sold
  std::string AssetSoldText;     // the operating asset sold on a withdrawal
  double CashAtClose = 0;        // Cash(N) and Loan(N) once the bonds are dealt with
  double LoanAtClose = 0;
  int32_t Refinancing = 0;
  std::string InterestPaid;      // "Y" once this tick's bond interest is paid
};

}  // namespace tess
