// The financial profile of a corporation: the books settled first (an
// overdraft borrowed or taken from working capital, the company valued),
// the balance sheet with the lines each kind of corporation carries, and
// the hand-over of the whole profile to the report window.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/absorb_overdraft.h"
#include "reports/cover_overdraft.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/profile.h"
#include "reports/research.h"
#include "reports/status.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

// The overdraft cover leaves this share of the deficit as cash.
constexpr double kProfileCushion = 0.05;
// These entity numbers choose the layout of the assets: 1581 lists government bonds, 1582 and 1583
// list corporate bonds, and 1584 and 1585 are merely exempt from having empty lines dropped.
constexpr int32_t kGovBondFund = 1581;
constexpr int32_t kLastBondFund = 1583;
constexpr int32_t kLastIndexFund = 1585;
// 34 blanks and 14 dashes make 48 characters, the width of a 31-character label with its 17-column
// amount, so the rule ends under the figures.
const std::string kSumLine = std::string(34, ' ') + std::string(14, '-');

void CloseWindows(GameState& g) {
  DestroyWindow(g, "FORM17");
  DestroyWindow(g, "FORM22");
  DestroyWindow(g, "FORM23");
  // The open flags are cleared along with the windows, so that they do not report a form that has
  // just been closed.
  g.Form22Open = g.Form23Open = 0;
}

// Settles the books: the overdraft borrowed where the credit allows, else
// taken from the working capital; then the company valued afresh.
void Prepare(GameState& g, ProfileSheet& s) {
  // The order matters: borrowing is tried first, what is left of the deficit comes out of working
  // capital, and only then is the company valued, so that the balance sheet shows the books after
  // both steps.
  const int32_t e = s.entity;
  CorpInfoItems(g, e);
  CoverOverdraft(g, e, kProfileCushion);
  AbsorbOverdraft(g, e, g.WorkingCapital(e));
  CorpInfoItems(g, e);
  // Chosen after the new valuation and before any amount is written, since every line uses it. A
  // market value of exactly 5000 still gets two decimals; above that they are dropped.
  s.mask = g.MktValue(e) > 5000 ? "################," : "################,.00";
  UpdateAll(g);
  PakArray(g);
  // Valued once more after UpdateAll and PakArray, so that the shared cells read from here on,
  // YieldAux first and the asset totals later, belong to this company.
  CorpInfoItems(g, e);
  s.bond_yield = g.YieldAux;
  // COCNT below the company's number means its turn in this quarter is still to come. In quarter 9
  // with COCNT at 500, company 700 reports quarter 8 and company 400 reports quarter 9.
  s.quarter = g.COCNT < e ? g.Quarter - 1 : g.Quarter;
}

// The 20-character name of what the company stores, behind "  Physical ".
std::string PhysicalLabel(GameState& g, int32_t e) {
  // Each way out gives 20 characters: the 11 of the prefix and a name of 9, padded or cut. With
  // the 11 characters that PhysicalLine puts in front, this makes the 31 of a label.
  const std::string held = HeldCommodity(g, e, 2);
  if (held == "NO") return "Commodities: (Spot) ";
  if (held == "OIL") return "Commodity: " + text::MixedCase("CRUDE OIL");
  return "Commodity: " + text::MixedCase(text::Left("(" + held + ")    ", 9));
}

// The coin names are looked for in the finished line, where the name has been cut to nine
// characters with its bracket, just enough for all of Ethereum. OperatingAssets passes false and
// keeps the commodity wording.
std::string PhysicalLine(GameState& g, const ProfileSheet& s, bool coins) {
  const double value = g.PhysCommodVal;
  const std::string line = s.Amount("  Physical " + PhysicalLabel(g, s.entity), value);
  if (!coins) return line;
  if (Has(line, "Ethereum")) return s.Amount("  Cryptocurrencies: Ethereum   ", value);
  if (Has(line, "Bitcoin")) return s.Amount("  Cryptocurrencies: Bitcoin    ", value);
  return line;
}

// The line of the one company held, named and linked; empty when the
// company holds other than exactly one position.
std::string SingleHolding(GameState& g, ProfileSheet& s, const std::string& label) {
  const int32_t e = s.entity;
  // Slot 0 holds the number of positions and slot 1 the first of them.
  if (g.HoldCorp(0, e) != 1 || g.HoldCorp(1, e) <= 0) return {};
  const int32_t h = g.HoldCorp(1, e);
  std::string named = label;
  // A name of up to 23 characters fits the label: 2 blanks, 23 and the 6 of " Stock" make 31. A
  // longer name is replaced by its symbol, cut or padded to the six characters of the word it
  // displaces, so the amount stays in its column.
  if (g.CorpName(h).size() < 24) {
    named = text::Left("  " + g.CorpName(h) + " Stock" + text::Space(31), 31);
  } else {
    Sub(named, "Corps.", text::Left("(" + text::Trim(g.Sym(h)) + ")   ", 6));
  }
  return s.Tagged(s.Amount(named, g.StockPortVal), h);
}

// The one bond issue a bank or insurer holds, named and linked; empty
// otherwise.
std::string SingleBond(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (g.BondHoldIssuer(0, e) != 1) return {};
  const int32_t b = g.BondHoldIssuer(1, e);
  // Unlike a stock, an issuer with a long name gets no symbol in its place. The empty result makes
  // CorpBondLine fall back to the general label.
  if (b <= 0 || g.CorpName(b).size() >= 24) return {};
  return s.Tagged(s.Amount(text::Left("  " + g.CorpName(b) + " Bonds" + text::Space(31), 31), g.CorpBondVal), b);
}

std::string CorpBondLine(GameState& g, ProfileSheet& s, const char* label) {
  const std::string single = SingleBond(g, s);
  return single.empty() ? s.Amount(label, g.CorpBondVal) : single;
}

void BankAssets(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.lines(9) = s.Amount("  Government Bonds (at cost)   ", g.GovBondVal);
  s.lines(10) = CorpBondLine(g, s, "  Corporate Bonds (at cost)    ");
  s.lines(11) = s.Amount("  Business Loan Portfolio      ", g.BizLoanPort);
  s.lines(12) = s.Amount("  Consumer Loan Portfolio      ", g.ConsumerLoans(e));
  s.lines(13) = s.Amount("  Mortgage Loans/Securities    ", g.Subprime(e) + g.MortgageLoans(e));
  s.n = 14;
  // A bank lends to the next one in number, so this is the loan that bank e + 1 shows as its own
  // interbank debt. The limit keeps the last bank from reading the loan of an entity that is not a
  // bank.
  if (e < kLastBank && g.Loan(e + 1) > 0) {
    const std::string label = "  Interbank Loan To " + text::Left(g.Sym(e + 1) + "   ", 4) + "       ";
    s.Put(s.Tagged(s.Amount(label, g.Loan(e + 1)), e + 1));
  }
  // Written with its sign turned, as the reserve reduces the assets above it.
  s.Put(s.Amount("  Less: Bad Debt Reserves:     ", -g.BadDebtReserve(e)));
}

void InsurerAssets(GameState& g, ProfileSheet& s) {
  s.lines(9) = s.Amount("  Government Bonds (mkt. value)", g.GovBondVal);
  s.lines(10) = CorpBondLine(g, s, "  Corporate Bonds (mkt. value) ");
  s.lines(11) = s.Amount("  Subprime Mortgage Securities ", g.Subprime(s.entity));
  s.lines(12) = s.Amount("  Index Futures: Marked to Mkt.", g.FuturesUnreal);
  s.lines(13) = s.Amount("  Commodity A/C Margin Balance ", g.CommodMargin(s.entity));
  s.n = 14;
}

// DropEmptyAssets counts on these two being the last lines written, directly after the physical
// commodity line.
void FuturesLines(GameState& g, ProfileSheet& s) {
  s.Put(s.Amount("  Comm. Futures: Marked to Mkt.", g.FuturesUnreal));
  s.Put(s.Amount("  Commodity A/C Margin Balance ", g.CommodMargin(s.entity)));
}

void OperatingAssets(GameState& g, ProfileSheet& s, const std::string& single) {
  const int32_t e = s.entity;
  s.lines(8) = s.Amount("  Working Capital (A/R, Inven.)", g.WorkingCapital(e));
  s.lines(9) = s.Amount("  Business Assets/Equipment    ", g.BusinessAssets(e));
  s.lines(10) = single.empty() ? s.Amount("  Stock in Subsidiary Cos.     ", g.StockPortVal) : single;
  s.lines(11) = PhysicalLine(g, s, false);
  s.n = 12;
  FuturesLines(g, s);
}

// Lines 7 on, up to the last asset of the company's kind; the counter
// stands on the line after them.
void KindAssets(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity, kind = g.IndNum(e);
  s.lines(7) = s.Amount("  Free Cash and Equivalents    ", g.Cash(e));
  std::string label = "  Stock in Subsidiary Corps.   ";
  if (kind == kFundIndustry) Sub(label, "in Subsidiary Corps. ", "Portfolio Investments");
  const std::string single = SingleHolding(g, s, label);
  s.lines(8) = single.empty() ? s.Amount(label, g.StockPortVal) : single;
  s.lines(9) = PhysicalLine(g, s, true);
  s.n = 10;
  if (kind == kBankIndustry) return BankAssets(g, s);
  if (kind == kInsurerIndustry) return InsurerAssets(g, s);
  if (e == kGovBondFund) {
    s.lines(9) = s.Amount("  Gov't Long Bonds (mkt. val.) ", g.LongBondPrice * g.LongBondFace(e) * 0.01);
    s.lines(10) = s.Amount("  Gov't Short Bonds (mkt. val.)", g.ShortBondPrice * g.ShortBondFace(e) * 0.01);
    s.n = 11;
    return;
  }
  if (e > kGovBondFund && e <= kLastBondFund) {
    // Replaces the physical line in place, so the counter is still right at 10.
    s.lines(9) = s.Amount("  Corporate Bonds (mkt. value) ", g.CorpBondVal);
    return;
  }
  if (kind < kHoldingIndustry) return OperatingAssets(g, s, single);
  FuturesLines(g, s);
}

// Futures, margin and physical lines that would show nothing are dropped.
void DropEmptyAssets(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  // Banks, insurers and the funds from 1581 to 1585 have other layouts or keep their lines;
  // stepping the counter back for them could remove real assets.
  if (g.IndNum(e) <= kInsurerIndustry || (e >= kGovBondFund && e <= kLastIndexFund)) return;
  if (g.FuturesUnreal != 0 || g.CommodMargin(e) != 0) return;
  // Nothing is erased: the counter steps back and later lines overwrite the dropped ones. For an
  // operating company it goes from 14 to 12, keeping the physical line at 11, or to 11 when that
  // is empty too.
  s.n -= g.PhysCommodVal == 0 ? 3 : 2;
}

void Assets(GameState& g, ProfileSheet& s) {
  KindAssets(g, s);
  // Has to come before goodwill and the sum line, because it takes away whatever lines were
  // written last.
  DropEmptyAssets(g, s);
  const int32_t e = s.entity;
  if (e > kLastInsurer && g.Goodwill(e) > 0) s.Put(s.Amount("  Unamortized Goodwill         ", g.Goodwill(e)));
  s.Put(kSumLine);
  s.Put(s.Amount("       Total Assets:           ", g.TotalAssets));
  s.Put(kSumLine);
  s.Put("LIABILITIES AND EQUITY:");
}

void BondLine(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (g.JBOS(e) <= 0) {
    s.Put(s.Amount("  Long-Term Bonds Issued       ", g.JBOS(e)));
    return;
  }
  // The text is padded and then cut to 29 characters, which with two blanks makes the 31 of a
  // label. A coupon of 5.25 due in 2045 reads "5.25% Bonds Due in 2045".
  std::string d = CouponText(g, e) + "% Bonds Due in " + text::Left(g.BCOUP(e), 4) + text::Space(9);
  if (Has(g.BCOUP(e), "cv")) Sub(d, "Bonds Due in", "Conv. Bonds Due");
  s.Put(s.Amount("  " + text::Left(d, 29), g.JBOS(e)) + " (Price: " + Masked("####.00", g.BondPrice(e).ToDouble()) + ") [2]");
  // Must be set before DamagesMark runs, which numbers its own note according to whether the bond
  // note has taken [2].
  s.footnotes = 1;
}

// The liabilities of the company's kind after its bonds; their total.
double KindLiabilities(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity, kind = g.IndNum(e);
  if (kind == kBankIndustry) {
    // The extra certificates count only when positive. With demand deposits of 100, certificates
    // of 50 and an extra of 10, deposits are 160 and the certificate line shows 60; an extra of
    // -10 leaves 150 and 50.
    const double deposits = g.DemandDeposits(e) + g.CDs(e) + std::max(0.0, static_cast<double>(g.CDsExtra(e)));
    s.Put(s.Amount("  Demand Deposits              ", g.DemandDeposits(e)));
    s.Put(s.Amount("  Certificates of Deposit      ", deposits - g.DemandDeposits(e)));
    // The lender is the bank one number lower, so the first bank can have none.
    const bool lender = e > kFirstBank && g.Loan(e) > 0;
    std::string label = "  Interbank Debt -- Fed Funds  ";
    if (g.CurrencyCode != "USA")
      label = "  Interbank Borrowing" + text::Left((lender ? " from " + g.Sym(e - 1) : std::string("s")) + text::Space(9), 10);
    const std::string line = s.Amount(label, g.Loan(e));
    // Only the label used outside the USA names the lender, so only that line is linked to it.
    s.Put(g.CurrencyCode != "USA" && lender ? s.Tagged(line, e - 1) : line);
    return deposits + g.TotalDebt;
  }
  s.Put(s.Amount("  Bank Loan                    ", g.Loan(e)));
  if (kind != kInsurerIndustry) return g.TotalDebt;
  s.Put(s.Amount("  Insurance Policy Reserves    ", g.PolicyReserves(e)));
  return g.PolicyReserves(e) + g.TotalDebt;
}

// The antitrust damages claimed from the company: the pending suit and the
// queued ones. Returns the footnote mark of the total-liabilities line. The
// sum is a whole number of any size: one suit may claim more than a 32-bit
// cell holds, in a currency of many units to the dollar.
std::string DamagesMark(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  std::string mark;
  // The pending suit sets the sum, and the queued suits below add to it, so this must come first.
  if (g.Defendant == e) {
    s.damages = static_cast<double>(g.SuitDamages);
    mark = "[2]";
  }
  for (int32_t k = 1; k <= 10; ++k) {
    const std::string& q = g.SuitQueue(k);
    // A queued entry counts when it starts with 1 and its field 2 is this company; its field 5 is
    // then the amount claimed.
    if (q.empty() || q[0] != '1' || text::Val(text::ParseField(q, "|", 2)) != e) continue;
    mark = "[2]";
    s.damages = text::RoundHalfEven(s.damages + text::Val(text::ParseField(q, "|", 5)));
  }
  if (s.damages <= 0) return " [1]";
  // The bond note already holds [2], so the damages note moves on to [3].
  if (mark == "[2]" && s.footnotes == 1) mark = "[3]";
  // Adding 2 turns 0 into 2 for this note alone, or 1 into 3 for both, which is how the later
  // footnote section tells which to write.
  s.footnotes += 2;
  return " [1], " + mark;
}

void Liabilities(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  BondLine(g, s);
  const double subtotal = KindLiabilities(g, s);
  if (g.IndNum(e) < kFundIndustry) s.Put(s.Amount("  Accrued Income Tax Payable   ", g.AccruedTax));
  if (g.CapitalTaxAccrued > 0) s.Put(s.Amount("  Accrued Taxes on Capital     ", g.CapitalTaxAccrued));
  // Anything up to 0.005 would hardly show in a column of two decimals, so the line is left out.
  // The total below includes the reserve either way.
  if (g.ContingencyReserve(e) > 0.005) s.Put(s.Amount("  Reserve for Contingencies    ", g.ContingencyReserve(e)));
  s.Put(kSumLine);
  const std::string total = s.Amount("       Total Liabilities:      ", g.ContingencyReserve(e) + subtotal);
  // The mark goes on after the amount is formatted, so it stands to the right of the column
  // without shifting the figure.
  s.Put(total + DamagesMark(g, s));
  s.Put(kSumLine);
  s.Put(s.Amount("       Equity (Net Worth):     ", g.NetWorth));
  s.Put(std::string(34, ' ') + std::string(14, '='));
}

// "(Amounts in millions of U.S. Dollars, ...)": the currency words.
std::string CurrencyWords(const GameState& g) {
  std::string w = g.CurrencyUnit;
  // The name gets a blank in front because the header joins these words directly to "of".
  if (w.empty() || Has(w, "SwFr")) w = " " + g.CurrencyName;
  const bool plural = Has(w, "Pound") || Has(w, "Dollar") || Has(w, "Franc");
  // The s is added only where it is missing, so Dollar becomes Dollars and a name already in the
  // plural is left alone.
  if (plural && w.back() != 's') w += "s";
  return w;
}

void Header(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.lines(2) = "  FINANCIAL BALANCE SHEET:  " + g.CorpName(e) + " (" + g.Sym(e) + "):";
  s.lines(3) = std::string(s.lines(2).size(), '-');
  s.lines(4) = "(Amounts in " + g.MillionWord + "illions of" + CurrencyWords(g) + ", except per share amounts)";
  s.lines(6) = "ASSETS:";
}

void QuoteLabel(GameState& g, const ProfileSheet& s) {
  const int32_t e = s.entity;
  // Called for what it leaves in RatingLine, which is read just below; the code it returns is not
  // needed here.
  StockRatingLine(g, e);
  const std::string quote =
      g.SingleScreen == 1 ? Masked(s.mask, g.MktValue(e) / g.Shares(e)) : g.RatingLine;
  g.ui().SetText(g.hForm1, kPriceLabel, quote);
}

void HandOver(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  // Choosing a company from the report is switched on only if some line was linked while the
  // profile was written.
  if (s.tagged) g.PickWhat = "ChangeCorp";
  QuoteLabel(g, s);
  // Copies up to and including the end mark, so the window does not depend on how many lines the
  // sheet could hold.
  for (int32_t i = 1; i <= kProfileShown; ++i) {
    g.ReportLines(i) = s.lines(i);
    if (s.lines(i) == "@END") break;
  }
  g.ReportCaption = "           === FINANCIAL PROFILE FOR " + g.CorpName(e) + " (" + g.Sym(e) + ") ===";
  g.ReportPrintable = 1;
  g.PickMode = "20";
  ShowReport(g);
  if (!g.Headline.empty()) AddNews(g, e, 0);
}

// The sections share one sheet and must run in this order: Prepare sets the mask and settles the
// books, the assets leave the counter where the liabilities begin, and the liabilities set the
// footnotes and damages that ProfileData goes on with. Nothing is settled or borrowed for an
// entity below the first corporation or without an active status.
void Profile(GameState& g, ProfileSheet& s) {
  CloseWindows(g);
  const int32_t e = s.entity;
  if (e < kFirstCorp || g.ST(e) < 1) return;
  if (g.ST(e) == 2) return Status2Mesg(g, e);
  Prepare(g, s);
  Header(g, s);
  Assets(g, s);
  Liabilities(g, s);
  ProfileData(g, s);
  HandOver(g, s);
}

}  // namespace

std::string ProfileSheet::Amount(const std::string& label, double value) const {
  // The amount is padded with 17 blanks and cut from the right, so a short figure still fills its
  // column.
  return label + text::Right(text::Space(17) + Masked(mask, value), 17);
}

std::string ProfileSheet::Tagged(const std::string& line, int32_t target) {
  // Remembers that a link exists, which HandOver needs once all the lines are written.
  tagged = true;
  return WithLinkTag(line, "@C", target);
}

void Profiles(GameState& g, int32_t entity) {
  // A new sheet for each call starts the counter, footnotes and damages from their defaults. It is
  // declared outside the callbacks because they hold it by reference.
  ProfileSheet s;
  s.entity = entity;
  Trap(
      g, "Profiles", [&] { Profile(g, s); }, nullptr, [&] { return entity; });
}

}  // namespace tess
