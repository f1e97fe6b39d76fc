// The current player's personal financial statement: a cash-basis balance
// sheet, credit information, the year's taxes, the unrealised result on
// the selected company and the recent headlines that concern the player;
// or, for a player whose account was closed, a notice saying so.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "reports/cover_overdraft.h"
#include "reports/research.h"
#include "reports/statement_lines.h"
#include "shell/form_utils.h"
#include "shell/play/main_refresh.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/account_upkeep.h"
#include "trading/account_text.h"
#include "trading/desk_text.h"

namespace tess {
namespace statement {
namespace {

// Builds the statement in a local array of lines and then copies it to the report window.
// Statement first checks the account's state, has the player's figures brought up to date in the
// shared fields of g, and chooses one number format for the whole sheet. The balance sheet and
// credit lines go to fixed line numbers; the later sections vary in length, so each returns a line
// number from which the next one goes on. An account in state 2 gets a message box instead of the
// report.
constexpr double kLargeAmount = 100000;
// The end mark is placed here at the latest, so the array built in Statement has to reach this
// line.
constexpr int32_t kLastShownLine = 490;

std::string Dashes() { return "                                  --------------------"; }

// The label of a line that names the one company the player holds, with its
// link; empty when the line keeps its own label.
std::string SingleHolding(const GameState& g, int32_t count, int32_t c, const char* kind) {
  // The limit of 24 keeps the label whole: two spaces, a name of 23 characters and " Stock" or "
  // Bonds" make exactly 31.
  if (count != 1 || c <= kMaxPlayers || g.CorpName(c).size() >= 24) return "";
  // Padding and then cutting to 31 characters keeps the amount in the same column as on the other
  // lines.
  return text::Left("  " + g.CorpName(c) + kind + text::Space(31), 31);
}

// Replaces a line that BalanceSheet has already written; an empty label leaves that line as it
// was.
void PutHolding(Lines& lines, int32_t at, const std::string& label, Mask m, double v, int32_t c) {
  if (label.empty()) return;
  // The link tag follows 75 spaces, well to the right of the amount.
  lines[at] = label + AmountField(m, v) + text::Space(75) + LinkTag(c);
}

void BalanceSheet(GameState& g, int32_t p, Mask m, Lines& lines) {
  lines[2] = " PERSONAL FINANCIAL STATEMENT (CASH BASIS):  " + g.PlayerStatus(p) + ":";
  // One dash fewer than the heading's length, because both lines begin with a space.
  lines[3] = " " + text::RepeatChar(static_cast<long>(lines[2].size()) - 1, '-');
  lines[4] = " (All amounts in" + CurrencyWord(g, true) + ")";
  lines[6] = "ASSETS:";
  // Each row names its own line, so the gaps left for rules and headings depend on these numbers.
  // The loan fills both margin debt and total liabilities, as it is the only liability listed.
  const struct {
    int32_t line;
    const char* label;
    double value;
  } rows[] = {
      {7, "  Cash and Equivalents         ", g.Cash(p)},
      {8, "  Stock Portfolio              ", g.StockPortVal},
      {9, "  Short Margin Account Balance ", static_cast<double>(g.ShortMargin(p))},
      {10, "  Options Long/Short: Net Value", g.OptionsVal},
      {11, "  Futures: Unrealized Gain/Loss", g.FuturesUnreal},
      {12, "  Commod. Acct. Margin Balance ", static_cast<double>(g.CommodMargin(p))},
      {13, "  Government Bonds (mkt. value)", g.GovBondVal},
      {14, "  Corporate Bonds (mkt. value) ", g.CorpBondVal},
      {16, "       Total Assets:           ", g.TotalAssets},
      {20, "  Margin Debt                  ", g.Loan(p)},
      {22, "       Total Liabilities:      ", g.Loan(p)},
      {24, "       Net Worth:              ", g.NetWorth},
  };
  for (const auto& r : rows) lines[r.line] = r.label + AmountField(m, r.value);
  // Entry 0 of each list is the number of holdings and entry 1 the first of them, which is the
  // only one when the count is 1.
  const int32_t stock = g.HoldCorp(1, p), bond = g.BondHoldIssuer(1, p);
  // These two must follow the loop above, which would otherwise write the general labels back over
  // the company names.
  PutHolding(lines, 8, SingleHolding(g, g.HoldCorp(0, p), stock, " Stock"), m, g.StockPortVal, stock);
  PutHolding(lines, 14, SingleHolding(g, g.BondHoldIssuer(0, p), bond, " Bonds"), m, g.CorpBondVal, bond);
  for (const int32_t at : {15, 17, 21, 23}) lines[at] = Dashes();
  lines[19] = "LIABILITIES AND NET WORTH:";
  lines[25] = "                                  ====================";
}

void CreditLines(GameState& g, Mask m, Lines& lines) {
  lines[28] = "                         CREDIT INFORMATION:";
  lines[29] = Rule();
  lines[30] = "       Credit Rating:  " + g.RatingText;
  std::string power = text::Trim(g.CurrencySym) + text::Trim(text::Using(m.mask, g.BorrowPower));
  // With no buying power a word takes the amount's place: "FROZEN" when the current lender's
  // credit line is 1, else "ZERO". The lender is tested first, so CreditLine is not read for
  // lender 0.
  if (g.BorrowPower <= 0) power = g.CurLender > 0 && g.CreditLine(g.CurLender) == 1 ? "FROZEN" : "ZERO";
  lines[31] = "       Buying Power (Cash + Line of Credit):  " + power;
  lines[32] = "       Borrowing Rate (Interest): " + text::Using("###.00", g.LoanRate) + "% (Variable)";
  // Set whether or not a holding line received a link.
  g.PickWhat = "ChangeCorp";
}

// The notice for a player whose account was closed.
void ClosedAccount(GameState& g, int32_t p) {
  std::string t = "We are unable to find a brokerage account for " + g.CorpName(p) + "." + "\r\r" +
                  "However, our records show that a person of ill repute, with that name, went bankrupt " +
                  "after a futile attempt to trade stocks and our other investment products, " +
                  "but no longer has an account with us. That unsavory character has reportedly " +
                  "skipped town, owing " + g.BrokerName + " a substantial sum. ";
  const int32_t level = g.TradingLevel(p);
  // Below level 200 the notice ends without the paragraph on privileges. Above it the wording
  // grows in steps: 250 mentions margin only, 350 adds short selling, 450 options, and 500 or more
  // futures.
  if (level >= 200) {
    // The adverb follows the year's remainder by 3: 2023 leaves 1 and gives "spectacularly", 2024
    // leaves 2, 2025 leaves 0.
    const char* adverb = g.Year % 3 == 1 ? "spectacularly" : g.Year % 3 == 2 ? "astonishingly" : "remarkably";
    t += std::string("We, unfortunately, made the mistake of granting this ") + adverb +
         " inept investor a margin account";
    if (level < 300) {
      t += ".";
    } else if (level < 400) {
      t += " and short-selling privileges....";
    } else if (level < 500) {
      t += ", plus short-selling and options trading privileges....";
    } else {
      t += ", plus options and futures trading privileges....";
    }
  }
  AskBox(g, t, "NOTICE RE CLOSED ACCOUNT", platform::Buttons::kOk, platform::Icon::kStop);
}

// The totals are worked out again after CoverOverdraft and after UpdateAll, so the sheet shows
// whatever those calls changed. Dropping the last CorpInfoItems could leave older figures, or
// another player's, in the shared fields.
void Prepare(GameState& g, int32_t p) {
  AutoSweepCash(g);
  CorpInfoItems(g, p);
  CoverOverdraft(g, p, 0);
  CorpInfoItems(g, p);
  UpdateAll(g);
  CorpInfoItems(g, p);
  PakArray(g);
}

void Show(GameState& g, int32_t p, Lines& lines, int32_t end) {
  // The mark replaces any text already on this line, so the caller must pass a line after the last
  // one to be shown.
  lines[end] = "@END";
  for (int32_t i = 1; i <= end && i <= kLastShownLine; ++i) g.ReportLines(i) = lines[i];
  g.ReportCaption = "           === PERSONAL ACCOUNT INFORMATION FOR " + g.CorpName(p) + " ===";
  g.ReportPrintable = 1;
  g.PickMode = "40";
  ShowReport(g);
}

}  // namespace

// One choice for the whole sheet keeps its columns alike, and it must follow Prepare, which fills
// the totals. Sizes are compared without their sign: a portfolio value of -150,000 drops the
// cents, while exactly 100,000 keeps them.
Mask ChooseMask(const GameState& g, int32_t p) {
  const double largest = std::max({std::fabs(g.TotalAssets), std::fabs(static_cast<double>(g.ShortMargin(p))),
                                   std::fabs(g.StockPortVal), std::fabs(g.OptionsVal)});
  if (largest > kLargeAmount || g.Loan(p) > kLargeAmount) return {"* ###,"};
  return {"* ###,.00"};
}

std::string AmountField(Mask m, double v) {
  // Right-aligned in 23 characters: "1,234.50" gets 15 spaces before it. Right keeps the last 23,
  // so a longer text would lose its leading digits.
  return text::Right(text::Space(23) + text::Trim(text::Using(m.mask, v)), 23);
}

std::string Rule() { return text::RepeatChar(70, '-'); }

}  // namespace statement

namespace {

void Statement(GameState& g) {
  // These windows are closed before the account is checked, so they go even when no statement
  // follows.
  for (const char* window : {"FORM17", "FORM22", "FORM23"}) DestroyWindow(g, window);
  const int32_t p = g.PLAYER;
  // The range is tested before ST is read with p as its index. A player with a state below 1 gets
  // neither statement nor notice.
  if (p < 1 || p > kMaxPlayers || g.ST(p) < 1) return;
  if (g.ST(p) == 2) {
    statement::ClosedAccount(g, p);
    return;
  }
  statement::Prepare(g, p);
  const statement::Mask m = statement::ChooseMask(g, p);
  // One entry more than the line count, because lines are numbered from 1.
  statement::Lines lines(statement::kLocalLines + 1);
  statement::BalanceSheet(g, p, m, lines);
  statement::CreditLines(g, m, lines);
  int32_t at = statement::TaxLines(g, p, m, lines);
  at = statement::UnrealisedLines(g, p, m, lines, at);
  at = statement::HeadlineLines(g, p, lines, at);
  // The end mark comes three lines after the number returned by the last section, but not past the
  // limit: 120 gives 123, and 489 gives 490.
  statement::Show(g, p, lines, std::min(at + 3, statement::kLastShownLine));
}

}  // namespace

void PersProfile(GameState& g) {
  Trap(g, "PersProfile", [&] { Statement(g); }, nullptr, [&] { return g.PLAYER; });
}

}  // namespace tess
