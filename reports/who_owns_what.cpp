// "Who Owns What?": the dialog that picks one kind of corporate position,
// and the five listings of the corporations that hold one, each line a link
// that makes its company the selected one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "reports/ownership.h"
#include "shell/messages.h"
#include "trading/funds.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

constexpr const char* kQuote = "\"";
constexpr int kGo = 1, kClose = 572, kTitle = 560;
// The option buttons, kinds 1 to 5.
constexpr std::array<int, 5> kKindIds = {562, 564, 566, 568, 570};
// Tested before each company, not before each line, so a listing can run past it: at 1,970 lines
// one more company may still add 15.
constexpr size_t kMostHoldingLines = 1971;

// Padding comes before the cut, so the result is exactly `width` characters for short and long
// input alike.
std::string Fit(const std::string& s, long width) { return text::Left(s + text::Space(width), width); }

// Text that is too long keeps its left end and loses its right.
std::string RightIn(const std::string& s, size_t width) {
  return s.size() >= width ? s.substr(0, width) : std::string(width - s.size(), ' ') + s;
}

// A name in its column of `width`, then the `next` field. A longer name runs
// on into the blanks that `next` begins with, as long as one blank still
// parts the two: it is cut only where the line has no room for it.
std::string NameBefore(const std::string& name, size_t width, const std::string& next) {
  // For width 27, a name of 29 and a `next` that begins with 7 blanks, room is 6 and extra 2. The
  // name gets 29 columns and `next` gives up 2 blanks, so the columns after it do not move. The
  // min also covers a `next` of blanks only, where the search finds nothing.
  const size_t blanks = std::min(next.find_first_not_of(' '), next.size());
  const size_t room = blanks > 0 ? blanks - 1 : 0;
  const size_t extra = name.size() > width ? std::min(name.size() - width, room) : 0;
  return Fit(name, static_cast<long>(width + extra)) + next.substr(extra);
}

// Sorts the lines from `first` (0-based) on, then shows them all.
void ShowListing(GameState& g, std::vector<std::string> lines, size_t first, const std::vector<std::string>& tail,
                 const std::string& caption, const std::string& pick_mode) {
  // Plain text order, so the leading name column decides it. The tail is added after the sort to
  // keep it at the bottom, and the end mark goes last.
  std::sort(lines.begin() + static_cast<long>(first), lines.end());
  lines.insert(lines.end(), tail.begin(), tail.end());
  lines.push_back("@END");
  ReportText r(static_cast<int32_t>(lines.size()));
  // The report's lines are numbered from 1, hence the offset; its size was taken after the end
  // mark was added.
  std::copy(lines.begin(), lines.end(), r.lines().begin() + 1);
  // What a click does is set up before the report is shown: it changes the selected company.
  g.PickWhat = "ChangeCorp";
  g.PickMode = pick_mode;
  r.Show(g, static_cast<int32_t>(lines.size()), caption);
}

std::string PickHint(const std::string& spaces, const std::string& what) {
  return spaces + "(CLICK ON ANY ITEM TO PICK " + what + " AS " + kQuote + "SELECTED COMPANY" + kQuote + ")";
}

// ---- futures and physical commodities ----

std::vector<std::string> CommodityHeader(int32_t mode) {
  // Returns exactly three lines, and CommodityTail reuses the third as the closing rule. Each
  // replacement text is as long as the one it replaces, which keeps the headings over their
  // columns.
  const std::string start = "  COMPANY NAME             TYPE COMMODITY   CONTRACTS";
  const std::string rule = "-------------------------  ---------------  ----------";
  if (mode == 1)
    return {text::Space(69) + "CONTRACT", text::Replace(start + "   POSITION  PRICE IN U.S. $", "COMMODITY ", "OF FUTURES"),
            rule + "  --------  ----------------"};
  return {text::Space(53) + "   COST PER OUNCE,", text::Replace(start + "   ETC. IN U.S. $", "CONTRACTS", " UNITS * "),
          rule + "  ---------------"};
}

// The name must be trimmed and in capitals to match; other commodities take the last factor.
double CommodityFactor(const std::string& name) {
  if (name == "OIL" || name == "BITCOIN") return 0.001;
  if (name == "ETHEREUM") return 0.01;
  if (name == "GOLD") return 0.0001;
  return 0.005;
}

// The cost of one unit in U.S. dollars; 0 for a record without units.
double CostPerUnit(const GameState& g, const std::string& record) {
  // The factor turns field 3 into the quantity that the cost in field 4 is spread over. For GOLD
  // with 2 in field 3, 0.08 in field 4 and ExchRate 1, that is 0.08 / 0.0002 = 400. The result is
  // rounded to four decimals.
  const double units = text::RecordNumber(record, 3) * CommodityFactor(text::Trim(text::RecordField(record, 1)));
  if (units == 0 || g.ExchRate == 0) return 0;
  return std::round(text::RecordNumber(record, 4) / units / g.ExchRate * 10000) / 10000;
}

// Mode 1 is a futures line with its side and the price from field 7, mode 2 a physical holding
// with a computed unit cost. Before the link tag a futures line is 38 + 6 + 10 + 10 + 15 = 79
// columns wide.
std::string CommodityLine(GameState& g, int32_t mode, const std::string& record, int32_t holder) {
  std::string commodity = text::Trim(text::RecordField(record, 1));
  if (commodity == "STOCKS") commodity = "STOCK INDEX";
  const double contracts = text::RecordNumber(record, 3);
  // The sign is dropped here because the Long or Short column shows it, taken from the unrounded
  // number.
  const double quantity = std::abs(text::RoundHalfEven(contracts));
  std::string line = NameBefore(g.CorpName(holder), 27, RightIn(commodity, 11)) + text::Space(6);
  line += RightIn(text::Trim(text::Using("* ###,", quantity)), 10);
  if (mode == 1) line += contracts >= 0 ? "    Long  " : "    Short ";
  if (mode == 2) line += "  ";
  const double price = mode == 1 ? text::RecordNumber(record, 7) : CostPerUnit(g, record);
  line += RightIn(text::Trim(text::Using("* ##############,.00", price)) + " ", mode == 1 ? 15 : 13);
  return WithLinkTag(line, "@C", holder);
}

std::vector<std::string> CommodityTail(const std::vector<std::string>& header, int32_t mode) {
  std::vector<std::string> tail = {header[2], ""};
  // Explains the star that CommodityHeader puts after UNITS in this mode.
  if (mode == 2)
    tail.insert(tail.end(), {std::string(" * Each ") + kQuote + "unit" + kQuote +
                                 " has same number of ounces, etc., as 1 futures contract:",
                             "   10,000 barrels of oil, 10,000 ounces (oz.) of gold, 1,000,000 ounces",
                             "   (oz.) of silver, or 1,000,000 bushels (bu.) of wheat or corn."});
  tail.insert(tail.end(), {PickHint("       ", "COMPANY"), "", ""});
  return tail;
}

// ---- swaps ----

std::string SecondParty(GameState& g, int32_t n) {
  // A player whose symbol is longer than 6 characters would not fit the column and is shown by
  // number. " PLAYER3 " and "  ABC    " both take nine columns.
  if (n >= 1 && n <= kMaxPlayers && g.Sym(n).size() > 6) return " PLAYER" + std::to_string(n) + " ";
  const std::string sym = n >= 1 && n <= kMaxEntity ? g.Sym(n) : std::string();
  return text::Left("  " + sym + text::Space(6), 9);
}

// A blank in front while the point stands before the third character, a
// "0" behind while it is not third from the end; at most twice each.
std::string FixedRate(const std::string& field) {
  // "5.5" becomes " 5.50% " and "12.25" becomes "12.25% ", so the decimal points line up. The
  // limit of two rounds also ends the loops for text that has no point.
  std::string rate = text::Trim(field);
  for (int i = 0; i < 2 && text::Instr(rate, ".") < 3; ++i) rate = " " + rate;
  for (int i = 0; i < 2 && (rate.size() < 3 || rate[rate.size() - 3] != '.'); ++i) rate += "0";
  return rate + "% ";
}

// The three names are ten characters each, so the columns after them stay aligned. Codes other
// than P and L count as the short bond.
std::string RateType(const std::string& code) {
  if (code == "P") return "PRIME RATE";
  if (code == "L") return "LONG BOND ";
  return "SHORT BOND";
}

// Dates are year.quarter; compared in quarters' tenths to stay exact.
bool Begun(const GameState& g, const std::string& begin) {
  // A start of 1995.2 becomes 19952 and is compared with 19953 in the third quarter of 1995, so it
  // has begun. Rounding to a whole number removes the error of the decimal fraction.
  return std::lround(text::Val(begin) * 10) <= static_cast<long>(g.Year) * 10 + g.Quarter;
}

// The columns do not follow the record's order: parties from fields 1 and 2, dates from 5 and 6,
// rate type from 4, rate from 3, principal from 7. A first party out of range leaves the name
// blank but the line is still listed.
std::string SwapLine(GameState& g, const std::string& record) {
  const int32_t first = text::CInt(text::RecordNumber(record, 1));
  const std::string name = first >= 1 && first <= kMaxEntity ? g.CorpName(first) : std::string();
  std::string line = text::Left(name + text::Space(25), 26);
  line += SecondParty(g, text::CInt(text::RecordNumber(record, 2)));
  const std::string begin = text::Trim(text::RecordField(record, 5));
  // ACTIVE has the same six characters as a date such as 1995.2, so either fits the column.
  line += (Begun(g, begin) ? std::string("ACTIVE") : begin) + " ";
  line += text::Trim(text::RecordField(record, 6)) + " ";
  line += RateType(text::Trim(text::RecordField(record, 4))) + " ";
  line += FixedRate(text::RecordField(record, 3));
  line += RightIn(text::Trim(text::Using("* ###,", text::RoundHalfEven(text::RecordNumber(record, 7)))), 10);
  return WithLinkTag(line, "@C", first);
}

// ---- stock holdings ----

std::string RatingColumn(GameState& g, int32_t held, int32_t public_share) {
  // With no public share the rating is not looked up at all.
  if (public_share == 0) return "  NOT TRADED ";
  switch (StockRatingLine(g, held)) {
    case 1: return "  STRONG BUY ";
    case 2: return "     BUY    ";
    case 3: return "     HOLD   ";
    case 4: return "     SELL   ";
    default: return " STRONG SELL";
  }
}

// The public's share of `held`, remembered per company; a sole owner
// answers 0 without asking.
int32_t PublicShare(GameState& g, std::vector<int32_t>& cache, int32_t held, double percent) {
  // A cached -1 means not asked yet. The caller has checked `held` with IsCorp before it is used
  // as an index.
  if (cache[static_cast<size_t>(held)] >= 0) return cache[static_cast<size_t>(held)];
  // The rounded percentage decides, so 99.6 counts as sole ownership. This answer is not stored in
  // the cache.
  if (text::RoundHalfEven(percent) == 100) return 0;
  CorpControl(g, held);
  // CorpControl leaves its answer in the shared PublicPct, which is read at once.
  return cache[static_cast<size_t>(held)] = g.PublicPct;
}

std::string HoldingLine(GameState& g, std::vector<int32_t>& cache, int32_t parent, int32_t held, double percent) {
  const auto whole = static_cast<int64_t>(text::RoundHalfEven(percent));
  // `percent` is a share of the held company, shown as a whole number; Right then holds the field
  // to seven columns.
  std::string line = Fit(g.CorpName(parent), 27) +
                     NameBefore(g.CorpName(held), 27, text::Right("   " + text::Str(whole) + "%  ", 7));
  line += RatingColumn(g, held, PublicShare(g, cache, held, percent));
  return WithLinkTag(line, "@C", parent);
}

bool ListsHoldings(GameState& g, int32_t n) {
  // Entry 0 of the holdings serves as a test for whether there are any; the holdings listed start
  // at entry 1. Funds are left out, as the listing's caption says.
  return g.ST(n) == 1 && g.HoldCorp(0, n) != 0 && g.IndNum(n) != kFundIndustry;
}

// ---- fund advisers ----

std::string AdviserLine(GameState& g, int32_t fund) {
  // Producing the line can change the game: a fund with no adviser or a fee outside 0.2 to 1.0
  // goes through ReplaceFundAdviser first. Adviser and fee are therefore read again below.
  if (g.FundFee(fund) < 0.2f || g.FundFee(fund) > 1.0f || g.FundAdviser(fund) == 0) ReplaceFundAdviser(g, fund, 0, 0);
  const int32_t adviser = g.FundAdviser(fund);
  const std::string name = adviser >= 1 && adviser <= kMaxEntity ? g.CorpName(adviser) : std::string();
  const std::string line =
      Fit(name, 27) + NameBefore(g.CorpName(fund), 27, "     " + FundFeeText(g.FundFee(fund)) + "%    ");
  return WithLinkTag(line, "@C", adviser);
}

// ---- the dialog ----

void RunListing(GameState& g, int32_t kind) {
  // Kinds 1 and 2 double as the mode of ListFuturesHolders: futures, then physical commodities.
  // GoButton lets through only 1 to 5.
  switch (kind) {
    case 1:
    case 2: ListFuturesHolders(g, kind); return;
    case 3: ListSwapHolders(g); return;
    case 4: ListCorpHoldings(g); return;
    default: ListFundAdvisers(g); return;
  }
}

// PassVal1 carries the chosen kind from the option buttons to here. It is cleared while the
// listing runs, since other code uses the same field, and put back so that GO can be pressed again
// for the same kind.
void GoButton(GameState& g, FormHandle f) {
  const int32_t kind = text::CInt(g.PassVal1);
  g.PassVal1 = 0;
  if (kind < 1 || kind > 5) return;
  const int32_t before = g.Selected;
  RunListing(g, kind);
  // Picking a company in the listing changes Selected, and the dialog then closes; otherwise it
  // stays open for another choice.
  if (g.Selected != before) g.ui().EndForm(f, 0);
  g.PassVal1 = kind;
}

// Returns true for the events it handles. Closing by the window or by the CLOSE button clears the
// choice before the form ends.
bool WhoOwnsWhatProc(GameState& g, FormHandle f, const platform::Event& e) {
  using platform::EventKind;
  if (e.kind == EventKind::kCloseRequest) {
    g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  const auto it = std::find(kKindIds.begin(), kKindIds.end(), e.id);
  if (it != kKindIds.end()) {
    // The position in kKindIds gives the kind: id 566 stands at index 2 and selects kind 3. The
    // array's order must therefore match the captions in BuildWhoOwnsWhat and the cases in
    // RunListing.
    g.PassVal1 = static_cast<double>(it - kKindIds.begin() + 1);
    g.ui().Enable(f, kGo, true);
    return true;
  }
  if (e.id == kGo) GoButton(g, f);
  if (e.id == kClose) {
    g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
  }
  return e.id == kGo || e.id == kClose;
}

void AddText(GameState& g, FormHandle f, const ControlSpec& spec, int text_colour, int bg_colour) {
  g.ui().AddControl(f, spec);
  g.ui().SetFont(f, spec.id, g.FontTable(0));
  // A negative background, as the push buttons pass, leaves the control's colours as they are.
  if (bg_colour >= 0) g.ui().SetColours(f, spec.id, text_colour, g.BrushTable(bg_colour));
}

FormHandle BuildWhoOwnsWhat(GameState& g, FormHandle owner) {
  platform::FormSpec spec{"FORM20", "Who Owns What? (Peek at Corporate Data)", 0, 0, 283, 131};
  spec.style.centred = spec.style.minimize_box = true;
  spec.bg_colour = g.BrushTable(9);
  const FormHandle f = g.ui().NewForm(owner, spec);
  ControlSpec title{ControlKind::kLabel, kTitle, "Select Item To List Companies with Certain Positions", 0, 0, 283, 12};
  title.style.align = platform::Align::kCentre;
  AddText(g, f, title, 0, 14);
  const char* kinds[] = {"List Companies with Futures Positions (Long or Short)",
                         "List Companies That Own Physical Commodities",
                         "List Entities with Interest Rate Swap Derivatives",
                         "List Companies That Own Stocks in Other Companies",
                         "List Companies with Investment Management Contracts"};
  // Captions and ids are paired by index, 17 units apart: the first button stands at 20 and the
  // fifth at 88, above the push buttons at 106.
  for (size_t k = 0; k < kKindIds.size(); ++k)
    AddText(g, f, {ControlKind::kOptionButton, kKindIds[k], kinds[k], 21, 20 + 17 * static_cast<int>(k), 256, 12}, 15, 9);
  // GO acts on the kind chosen, and none is when the dialog opens: it is
  // greyed until an option button has been clicked.
  ControlSpec go{ControlKind::kButton, kGo, "&GO", 59, 106, 53, 15};
  go.style.disabled = true;
  AddText(g, f, go, 0, -1);
  AddText(g, f, {ControlKind::kButton, kClose, "&CLOSE", 171, 106, 53, 15}, 0, -1);
  // The callback keeps a reference to the game state, which must outlive the form.
  g.ui().SetCallback(f, [&g](FormHandle form, const platform::Event& e) { return WhoOwnsWhatProc(g, form, e); });
  return f;
}

}  // namespace

void ListFuturesHolders(GameState& g, int32_t mode) {
  const Ledger& ledger = mode == 1 ? g.FuturesLedger : g.PhysLedger;
  // Entry 0 of the ledger holds its record count as text; at zero there is nothing to scan.
  if (text::Val(ledger(0)) == 0) {
    Notice(g, mode == 1 ? "No futures contracts are in existence, at present."
                        : "No companies own any physical commodities, at present.");
    return;
  }
  const std::vector<std::string> header = CommodityHeader(mode);
  std::vector<std::string> lines = header;
  for (long r = 1; r <= ledger.Hi(); ++r) {
    const std::string& record = ledger(r);
    if (record.empty()) continue;
    const int32_t holder = text::CInt(text::RecordNumber(record, 2));
    // Records held by players or by companies no longer active are skipped. A ledger with records
    // can thus still give no lines, which the second notice covers.
    if (IsCorp(holder) && g.ST(holder) == 1) lines.push_back(CommodityLine(g, mode, record, holder));
  }
  if (lines.size() == header.size()) {
    Notice(g, "No corporations have any such positions, at present.");
    return;
  }
  const std::string what = mode == 1 ? "with Long or Short Futures Positions" : "Owning Physical Commodities";
  ShowListing(g, lines, 3, CommodityTail(header, mode), "     List of All Companies " + what,
              g.SingleScreen == 1 ? "84" : "64");
}

void ListSwapHolders(GameState& g) {
  const long count = static_cast<long>(text::Val(g.SwapLedger(0)));
  if (count == 0) {
    Notice(g, "No interest rate swaps are in existence at the present time.");
    return;
  }
  std::vector<std::string> lines = {
      "", "   NAME OF SHORT PARTY      LONG    BEGIN  END     TYPE              NOTIONAL",
      "  (RECEIVES FIXED RATE,    PARTY    DATE   DATE   OF INT.   FIXED    PRINCIPAL",
      "   PAYS VARIABLE RATE)    (SYMBOL) YR.QTR YR.QTR   RATE      RATE  AMOUNT (MIL.)",
      "------------------------- -------- ------ ------ ---------- ------ -------------"};
  const std::string rule = lines[4];
  for (long r = 1; r <= count && r <= g.SwapLedger.Hi(); ++r)
    if (!g.SwapLedger(r).empty()) lines.push_back(SwapLine(g, g.SwapLedger(r)));
  g.PickMode2.clear();
  // The sort starts at the rule line, index 4. A dash sorts before digits and letters, so the rule
  // stays above lines that begin with one.
  ShowListing(g, lines, 4, {rule, "", PickHint("      ", "LONG COMPANY"), ""},
              "LIST OF INTEREST RATE SWAP CONTRACTS (Sorted by Names of Long Parties)", "64");
}

void ListCorpHoldings(GameState& g) {
  std::vector<std::string> lines = {
      text::Space(54) + "PERCENT  ANALYST'S",
      " NAME OF PARENT COMPANY          STOCK OWNED           OWNED    RATING   ",
      "-------------------------  -------------------------  ------- -----------"};
  const std::string rule = lines[2];
  // One entry per entity number, with entry 0 unused, so a company held by several parents is
  // normally worked out once.
  std::vector<int32_t> cache(static_cast<size_t>(kMaxEntity) + 1, -1);
  for (int32_t n = kFirstCorp; n <= kMaxEntity && lines.size() < kMostHoldingLines; ++n) {
    if (!ListsHoldings(g, n)) continue;
    for (int k = 1; k <= 15; ++k) {
      const int32_t held = g.HoldCorp(k, n);
      // For a corporate holder HoldShares is passed on as a percentage of the held company.
      if (IsCorp(held)) lines.push_back(HoldingLine(g, cache, n, held, static_cast<double>(g.HoldShares(k, n))));
    }
  }
  if (lines.size() == 3) {
    Notice(g, "No company owns stock in other companies at the present time.");
    return;
  }
  g.PickMode2.clear();
  ShowListing(g, lines, 2, {rule, "", PickHint("       ", "COMPANY"), ""},
              "LIST OF COMPANIES (OTHER THAN ETF'S) THAT OWN STOCKS", "64");
}

void ListFundAdvisers(GameState& g) {
  std::vector<std::string> lines = {"", "   INVESTMENT ADVISER:                                 ANNUAL FEE",
                                    "     NAME OF COMPANY           NAME OF FUND (ETF)     (% OF ASSETS)",
                                    "-------------------------  -------------------------  -------------"};
  const std::string rule = lines[3];
  // Each active fund gives one line, so the fund count alone decides between listing and notice.
  for (int32_t fund = kFirstFund; fund <= kMaxEntity; ++fund)
    if (g.ST(fund) == 1 && g.IndNum(fund) == kFundIndustry) lines.push_back(AdviserLine(g, fund));
  if (lines.size() == 4) {
    Notice(g, "No Exchange-Traded Funds are currently in existence in this game session.");
    return;
  }
  g.PickMode2.clear();
  ShowListing(g, lines, 3, {rule, "", PickHint("       ", "ADVISER"), ""},
              "LIST OF INVESTMENT ADVISORS FOR EXCHANGE-TRADED FUNDS (EFT'S)", "");
}

void ShowWhoOwnsWhat(GameState& g, FormHandle owner) {
  // At most one such dialog is kept: one still open is ended before the new one is built.
  if (const FormHandle open = g.ui().FindForm("FORM20")) g.ui().EndForm(open, 0);
  g.Form20Open = 0;
  const FormHandle f = BuildWhoOwnsWhat(g, owner);
  // Starts with no kind chosen, matching the disabled GO button.
  g.PassVal1 = 0;
  PakArray(g);
  // Form20Open is 1 only while the modal call runs. The choice is cleared again afterwards because
  // GoButton puts it back even when it has closed the form.
  g.Form20Open = 1;
  g.ui().ShowModal(f);
  g.Form20Open = 0;
  g.PassVal1 = 0;
}

}  // namespace tess
