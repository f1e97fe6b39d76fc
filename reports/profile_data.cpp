// The financial profile after its balance sheet: stock and earnings data,
// ratios, credit, settings, ownership, the game date, taxes on capital and
// the footnotes on swaps, bonds and antitrust exposure. Some sections
// settle the world as they go: the month's price history, the main
// window's dates, a fund's adviser and the antitrust reserve.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/report_text.h"
#include "market/stock_price.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/profile.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bonds.h"
#include "trading/funds.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr const char* kPerShare = "* ##############.00";
constexpr const char* kNoFigure = "NMF (No Meaningful Figure)";
// AdvisedFunds scans for funds from this number up to kMaxEntity, and takes a FundsAdvised result
// this large as a fund's number rather than a count.
constexpr int32_t kFirstFund = 1579;
constexpr int32_t kFirstAdviser = 86;
constexpr int32_t kInvestmentFirm = 37;
const std::string kRule(67, '-');

bool IsFund(const GameState& g, int32_t e) { return g.IndNum(e) == kFundIndustry; }

// 1 when the company has had its fourth-quarter turn: the year's figures
// then belong to this year.
int32_t YearShift(const GameState& g, int32_t e) { return g.COCNT >= e && g.Quarter == 4 ? 1 : 0; }

std::string Millions(const GameState& g) { return " " + g.MillionWord + "illion" + g.CurrencyUnit; }

// The highest high and lowest low of the twelve months up to month m.
void YearHighLow(GameState& g, int32_t e, int32_t m, double& high, double& low) {
  // The history is a ring of 60 monthly slots, so month 1 steps back to slot 60. From m = 3 the
  // scan reads 3, 2, 1 and then 60 down to 52, twelve slots in all.
  high = g.HistHigh(m, e);
  low = g.HistLow(m, e);
  for (int32_t k = 1; k <= 11; ++k) {
    m = m == 1 ? 60 : m - 1;
    high = std::max(high, static_cast<double>(g.HistHigh(m, e)));
    // A low of zero or less counts as a slot without a price: it must not win the minimum, and a
    // start value of zero gives way to the first positive low.
    if (g.HistLow(m, e) > 0 && (low <= 0 || g.HistLow(m, e) < low)) low = g.HistLow(m, e);
  }
}

// Slot 0 of SP_LAST names the month to start from. Without a month, or with nothing positive
// stored for it, the function returns before s.n moves, so no gap is left in the sheet.
void YearRange(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  const auto m = static_cast<int32_t>(g.SP_LAST(0, e));
  if (m <= 0 || g.SP_LAST(m, e) <= 0) return;
  RecordHistory(g, e);
  double high = 0, low = 0;
  YearHighLow(g, e, m, high, low);
  // Highs and lows are whole-company values, hence the division by Shares. When the low is not
  // positive or equals the high nothing is written, yet s.n still moves past the line.
  if (low > 0 && low < high) {
    std::string range = Masked(kPerShare, high / g.Shares(e)) + " / " + Masked(kPerShare, low / g.Shares(e));
    if (range.size() < 14) range = text::Space(static_cast<long>(14 - range.size())) + range;
    s.lines(s.n) = "  52-Week High/Low Stock Price: " + range;
  }
  ++s.n;
}

void EarningsLines(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity, k = YearShift(g, e);
  // Oldest year first, so years[4 - j] belongs to label j. With Year 2030 the labels run from 2026
  // to 2029, or from 2027 to 2030 once YearShift gives 1. Earnings are kept at 100 times the scale
  // of Shares, hence 0.01: 250 on Shares of 2 gives 1.25.
  const double years[] = {g.PL4(e), g.PL3(e), g.PL2(e), g.PL1(e)};
  s.Put("");
  for (int32_t j = 4; j >= 1; --j)
    s.Put("  " + text::Str(g.Year + k - j) + " Earnings Per Share " + text::Using(kPerShare, 0.01 * years[4 - j] / g.Shares(e)) +
          " (Operating Earnings)");
  // Chosen before s.quarter is raised to 1 below, because the test needs the original zero: a year
  // without a report then reads as quarter 1, not yet announced.
  const std::string ytd = g.EarnYTD(e) == 0 || s.quarter == 0
                              ? "     (Not Yet Announced)"
                              : text::Right(text::Using(kPerShare, 0.01 * g.EarnYTD(e) / g.Shares(e)), 17) +
                                    " (Operating Earnings)";
  // After the fourth-quarter turn the current year is already the last of the lines above, so it
  // gets no year-to-date line.
  if (k == 0) {
    s.quarter = std::max(s.quarter, 1);
    s.Put("  " + text::Str(g.Year) + " E/P/S through Qtr. #" + text::Str(s.quarter) + ytd);
  }
  s.Put(kRule);
  s.Put("");
}

void StockData(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.Put("STOCK AND EARNINGS DATA:");
  s.Put(std::string(26, '-'));
  // NetWorth has no entity index, so it must already hold this company's figure when the section
  // starts.
  s.Put("  Net Worth Per Share:     " + text::Using(kPerShare, g.NetWorth * 0.01 / g.Shares(e)));
  g.PriceMode = 0;
  StockPrice(g, e);
  s.Put("  Current Stock Price:       " + text::Right(text::Space(20) + g.PriceText, 17));
  YearRange(g, s);
  // Shares and MktValue are counted in hundreds of the printed unit: a stored 2.5 shows as 250.00.
  s.Put("  Shares of stock outstanding:  " +
        text::Right(text::Space(20) + Masked("* ##########,.00", 100 * g.Shares(e)), 14) + " " + g.MillionWord + "illion");
  s.Put("  Total stock capitalization:   " +
        text::Right(text::Space(21) + Masked("* ##########,.00", 100 * g.MktValue(e)), 14) + " " + g.MillionWord +
        "illion");
  if (!IsFund(g, e)) return EarningsLines(g, s);
  s.Put(kRule);
  s.Put("");
}

std::string PriceEarnings(GameState& g, const ProfileSheet& s) {
  const int32_t e = s.entity;
  static const double kPart[] = {1, 0.75, 0.5, 0.25};
  // Adds to this year's reported quarters the part of last year they have not yet replaced. With
  // quarter 2, EarnYTD 60 and PL1 100 the sum is 60 + 0.5 * 100 = 110, and a MktValue of 22 gives
  // 22 / 1.10 = 20.0.
  const double trailing = s.quarter >= 1 && s.quarter <= 3 ? g.EarnYTD(e) + g.PL1(e) * kPart[s.quarter] : g.PL1(e);
  double pe = trailing > 0 ? g.MktValue(e) / (trailing * 0.01) : 0;
  // Zero is the mark for no figure: losses, ratios above 999 and funds end in the same wording.
  if (pe > 999 || IsFund(g, e)) pe = 0;
  return pe == 0 ? kNoFigure : Masked("* ######.0", pe) + " x 12-Month Trailing Earnings";
}

void BankRatios(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (g.IndNum(e) != kBankIndustry || g.LoanBook <= 0) return;
  s.Put("  Bad Debt Reserve Ratio:  " + text::Using("* ####.00", 100 * g.BadDebtReserve(e) / g.LoanBook) + "%");
  const double deposits = g.CDs(e) + g.DemandDeposits(e) + std::max(0.0, static_cast<double>(g.CDsExtra(e)));
  const std::string ratio =
      deposits > 0 ? text::Using("* ####.00", 100 * (g.BadDebtReserve(e) + g.NetWorth) / deposits) : "N/A";
  s.Put("  Reserves to Deposits %:  " + ratio + "%");
}

void Ratios(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.Put("VARIOUS FINANCIAL RATIOS:");
  s.Put(std::string(25, '-'));
  s.Put("  Price/Earnings Ratio:         " + PriceEarnings(g, s));
  double yield = DivYield(g, e);
  if (yield < 0.05) yield = 0;
  s.Put("  Dividend Yield:           " + text::Using("* ###.00", yield) + "%");
  // -1 stands for a net worth too small to divide by; the range test below turns it into the
  // no-figure wording.
  const double r = g.NetWorth > 0.1 ? g.TotalDebt / g.NetWorth : -1;
  s.Put("  Debt to Equity Ratio:    " +
        (r >= 0 && r < 1000 ? text::Using("* ####.00", r) + " to 1" : "     " + std::string(kNoFigure)));
  BankRatios(g, s);
  // Zero means no figure here too, and results above 900 or below -99 are folded into it. The year
  // in the label moves with YearShift as in EarningsLines, so it names the year PL1 belongs to.
  double roe = g.LastNetWorth(e) > 0.1 && g.PL1(e) != 0 ? 100 * g.PL1(e) / g.LastNetWorth(e) : 0;
  if (roe > 900 || roe < -99) roe = 0;
  s.Put("  Return on Equity (" + text::Trim(text::Str(g.Year + YearShift(g, e) - 1)) + "): " +
        (roe == 0 || IsFund(g, e) ? "     " + std::string(kNoFigure) : " " + text::Using("* ###.00", roe) + "%"));
}

void CreditInfo(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.Put(kRule);
  s.Put("                      ***  CREDIT INFO:  ***");
  s.Put(kRule);
  s.Put("      Credit Rating:  " + g.RatingText);
  // A bank is shown the interbank rate and no lending bank; it returns here, so CurLender keeps
  // its earlier value.
  if (g.IndNum(e) == kBankIndustry) {
    s.Put("      Borrowing Rate (Interbank): " + text::Using("* ##.00", g.InterbankRate) + "%  (LIBOR is: " +
          text::Using("* ##.00", g.LIBOR) + "%)");
    return;
  }
  std::string unused = g.CreditAvail > 0 ? Masked(s.mask, g.CreditAvail) + " " + g.UnitLetter + "illion" : "ZERO";
  if (g.CreditAvail <= 0 && g.CreditLine(e) == 1) unused += " (FROZEN)";
  s.Put("      Unused Bank Line of Credit:  " + unused);
  s.Put("      Borrowing Rate (Interest): " + text::Using("* ##.00", g.LoanRate) + "%  (Prime is: " +
        Masked("* ##.00", g.PrimeRate) + "%)");
  const int32_t b = g.BA(e);
  const std::string bank = "      Lending Bank:  " + (b >= 1 ? g.CorpName(b) + " (" + g.Sym(b) + ")" : std::string());
  s.Put(b >= kFirstCorp ? s.Tagged(bank, b) : bank);
  g.CurLender = b;
}

void Settings(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity, kind = g.IndNum(e);
  s.Put(kRule);
  s.Put("VARIABLE SETTINGS:");
  s.Put(kRule);
  std::string payout = text::Using("* ###.00", g.DV(e));
  if (kind == kFundIndustry) {
    // A fund's payout comes from its summary figure, not from DV: 50 on Shares of 2 gives 0.04 *
    // 50 / 2 = 1.00 a year. Zero or less falls back to the general wording.
    const double v = 0.04 * SummaryField(g, e, 12) / g.Shares(e);
    payout = v > 0 ? Masked("* ###.00", v) + "  (Annualized)" : "0 (Varies: 90% of portfolio income)";
  }
  s.Put("  Dividend Payout Per Share:     " + payout);
  // Industry codes from kHoldingIndustry up show no spending or growth lines. The labels below are
  // padded to one width, 35 characters, so that the percentages line up.
  if (kind >= kHoldingIndustry) return;
  const char* label = kind == kBankIndustry      ? "  % of Net Interest for Advertising"
                      : kind == kInsurerIndustry ? "  % of Net Premiums for Advertising"
                      : SpendType(static_cast<int16_t>(kind)) == 2 ? "  % of Sales Spent on Marketing    "
                                                                   : "  Percent of Sales Spent on R & D  ";
  s.Put(label + text::Using("* ###", g.SpendRate(e)) + "%");
  if (kind == kBankIndustry) return;
  s.Put((kind == kInsurerIndustry ? "  Growth Rate (Insurance in Force) " : "  Growth Rate (Assets, Sales)      ") +
        text::Using("* ###", g.GR(e)) + "%");
}

// "Name (SYM)" linked to the entity.
std::string NamedLink(GameState& g, ProfileSheet& s, const std::string& lead, int32_t n) {
  return s.Tagged(lead + g.CorpName(n) + " (" + g.Sym(n) + ")", n);
}

// The control figures read here carry no entity index, so CorpControl must have run for this same
// company, as Miscellaneous does just before. Controllers numbered 10 or less are printed without
// a symbol, and among them just the current player gets a link.
void Ownership(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity, c = g.Controller;
  if (g.SubsidSince(e) > 0 && g.LargestHolder > 10 && g.IndNum(e) < kHoldingIndustry)
    s.Put("  80%-owned active business subsidiary of " + g.Sym(g.LargestHolder) + " since:" +
          (g.SubsidSince(e) < 2000 ? std::string(" 20TH CENTURY") : text::Str(static_cast<int32_t>(g.SubsidSince(e)))));
  if (c == 0 || c == e) {
    s.Put("  Controlled by:    NO ONE");
  } else if (c > 10 || c == g.PLAYER) {
    const std::string mark = c > 10 ? " (" + g.Sym(c) + ")" : text::Space(7);
    s.Put(s.Tagged("  Controlled by:    " + g.CorpName(c) + mark, c));
  } else {
    s.Put("  Controlled by:    " + g.CorpName(c));
  }
  if (g.WhollyOwner > 10) {
    s.Put(NamedLink(g, s, "  Wholly owned by:  ", g.WhollyOwner));
  } else if (g.PublicPct == 0 && g.WhollyOwner == 0) {
    s.Put("  (The stock is not publicly traded)");
  } else {
    s.Put("  Public owns:     " + text::Str(static_cast<int32_t>(g.PublicPct)) + " % of the stock");
  }
}

void FundNotes(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  // The sign of XORD picks the wording: negative is a loss carried over, positive is gains not yet
  // paid out. Amounts within 1 of zero are not shown.
  if (std::abs(g.XORD(e)) > 1) {
    std::string line = "  Capital Loss Carryover: " + MoneySign(g) + Masked(s.mask, g.XORD(e)) + Millions(g);
    if (g.XORD(e) > 0) Sub(line, "Capital Loss Carryover", "Undistributed Year" + text::Str(g.Year) + " Capital Gains");
    s.Put(line);
  }
  // Showing the profile can change the fund: a fee outside 0.2 to 1 or a missing adviser calls
  // ReplaceFundAdviser. It has to come before the adviser is read, or the line below could name
  // the old one.
  if (g.FundFee(e) < 0.2 || g.FundFee(e) > 1 || g.FundAdviser(e) == 0) ReplaceFundAdviser(g, e, 0, 0);
  const int32_t a = g.FundAdviser(e);
  if (a >= kFirstAdviser && (g.IndNum(a) == kInvestmentFirm || g.IndNum(a) == kInsurerIndustry))
    s.Put(NamedLink(g, s, "  Fund manager:     ", a));
}

void AdvisedFunds(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (g.IndNum(e) != kInvestmentFirm && g.IndNum(e) != kInsurerIndustry) return;
  // The result has two meanings: from kFirstFund up it is the number of the one fund advised,
  // below that a count. So 1600 names and links that fund, 12 prints just the count, and 3 lists
  // three symbols. The order of the tests matters, since a fund's number is also above 5.
  const int32_t r = FundsAdvised(g, e);
  if (r < 2) return;
  const std::string lead = "  Investment Advisor for:  ";
  if (r >= kFirstFund) return s.Put(NamedLink(g, s, lead, r));
  if (r > 5) return s.Put(lead + "(" + text::Trim(text::Str(r)) + " Exchange-Traded Funds)");
  std::string list;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f)
    if (g.FundAdviser(f) == e) list += (list.empty() ? "" : ", ") + g.Sym(f);
  s.Put(lead + list + " (ETFs)");
}

void Miscellaneous(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.Put("");
  s.Put("MISCELLANEOUS INFO:");
  s.Put(std::string(19, '-'));
  s.Put("  Industry Group:   " + g.IndName(g.IndNum(e)));
  s.Put("  Incorporated in:  " + g.CountryName(g.Country(e)));
  CorpControl(g, e);
  Ownership(g, s);
  if (IsFund(g, e)) {
    FundNotes(g, s);
  } else if (g.TaxLossCarry(e) < 0) {
    s.Put("  Tax Loss Carryover: " + MoneySign(g) + Masked(s.mask, -g.TaxLossCarry(e)) + Millions(g));
  }
  AdvisedFunds(g, s);
  if (g.TaxCred(e) <= 0) return;
  std::string line = "  Accrued R&D and/or Investment Tax Credits: " + MoneySign(g) + Masked(s.mask, g.TaxCred(e)) + Millions(g);
  // Swapping "Accru" for "Unus" turns "Accrued" into "Unused", the wording for a company that also
  // carries tax losses.
  if (g.TaxLossCarry(e) < 0) Sub(line, "Accru", "Unus");
  s.Put(line);
}

void Dates(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (!s.lines(s.n - 1).empty()) ++s.n;
  // GameMonth counts months with a fraction: 3.4 lies in the fourth month, so ceil picks the month
  // and the remaining 0.4 goes to DayOfMonth.
  const double when = GameMonth(g, g.COCNT);
  const auto month = static_cast<int32_t>(std::ceil(when));
  int32_t day = DayOfMonth(g, month, when - std::floor(when));
  // PassVal1 is read after DayOfMonth and then cleared. Its value replaces the computed day at the
  // turns tested below; 500 and 1000 are also the bounds at which BondNote changes month.
  const auto days = static_cast<int32_t>(g.PassVal1);
  g.PassVal1 = 0;
  if (g.COCNT > 1499 || g.COCNT <= g.NumPlayers || g.COCNT == 500 || g.COCNT == 1000) day = days;
  s.Put("  Today's (Game) Date:   " + g.MonthName(month) + text::Str(day) + "," + text::Str(g.Year));
  ShowGameDate(g);
  ShowNextReport(g);
  s.Put((IsFund(g, e) ? "  Next Quarterly Report: " : "  Next Earnings Report:  ") + NextReportDate(g, e));
}

void CapitalTaxes(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  CorpControl(g, e);
  CorpInfoItems(g, e);
  const double levy = SpecialLevy(g, e);
  if (levy <= 0) return;
  const std::string u = Millions(g);
  s.Put("");
  s.Put("TAXES ON CAPITAL APPLICABLE TO " + g.SelectedName + ":");
  s.Put(std::string(37 + g.SelectedName.size(), '-'));
  const int32_t total = s.n;
  s.Put("  (Quarterly total of \"other\" taxes: " + g.CurrencySym + Masked(s.mask, levy) + text::RTrim(u) + ")");
  const std::pair<const char*, double> taxes[] = {{"  Health Care Tax: ", g.HealthTaxAmt},
                                                  {"  U.N. Carbon Tax: ", g.CarbonTaxAmt},
                                                  {"  Oil Windfall Profits Tax: ", g.OilTaxAmt},
                                                  {"  Corporate Shares Taxes: ", g.SharesTaxAmt}};
  // With a single levy the total and the tax would print the same figure twice. Stepping back to
  // the saved line lets the tax take the total's place.
  if (g.LevyCount == 1) s.n = total;
  for (const auto& [label, amount] : taxes)
    if (amount > 0) s.Put(label + g.CurrencySym + Masked(s.mask, amount) + u + (g.LevyCount == 1 ? " (Quarterly tax)" : ""));
}

void SwapNote(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  const int64_t notional = SwapNotional(g, e, 0);
  if (notional <= 0) {
    s.Put("[1] The company is not currently engaged in any interest rate swap");
    s.Put("    transactions and has no undisclosed off-balance sheet liabilities.");
    return;
  }
  std::string first = "[1] The company is a party to interest rate swap derivatives contracts";
  std::string second = "    with a total notional principal amount of " + MoneySign(g) +
                       Masked("* ####,", static_cast<double>(notional)) +
                       Millions(g) + ".";
  // A valid entity number gives the wording for one named partner. Symbol and name together may
  // take 22 characters before "contract" is dropped to shorten the line: 4 + 20 = 24 is over.
  const int32_t c = SwapCounterparty(g, e);
  if (c >= 1 && c <= kMaxEntity) {
    first = "[1] " + g.Sym(e) + " has an interest rate swap contract with " + g.CorpName(c) + ",";
    if (g.Sym(e).size() + g.CorpName(c).size() > 22) Sub(first, " contract ", " ");
    Sub(second, " total ", " ");
  }
  s.Put(first);
  s.Put(second);
}

}  // namespace

void ProfileData(GameState& g, ProfileSheet& s) {
  StockData(g, s);
  Ratios(g, s);
  CreditInfo(g, s);
  Settings(g, s);
  Miscellaneous(g, s);
  Dates(g, s);
  CapitalTaxes(g, s);
  s.Put("");
  s.Put(std::string("FOOTNOTE") + (s.footnotes > 0 ? "S" : "") + " TO FINANCIAL STATEMENT:");
  s.Put(kRule);
  SwapNote(g, s);
  if (g.JBOS(s.entity) > 0) BondNote(g, s);
  // The footnotes value has to agree with the bond test above: AntitrustNote numbers itself [3]
  // for a value of 3 and [2] otherwise, while BondNote always takes [2].
  if (s.footnotes >= 2) AntitrustNote(g, s);
  // The end mark goes two lines past the next free line, or four when that line already holds
  // text.
  s.lines(s.lines(s.n).empty() ? s.n + 2 : s.n + 4) = "@END";
}

}  // namespace tess
