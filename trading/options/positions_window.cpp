// The option positions window: a holder's option records listed in the
// report window, by type and side, valued at the current option prices; in
// modes 1..4 a pick list of one kind of position on one company.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "reports/status.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

constexpr int32_t kMaxLines = 1500;
constexpr int32_t kListAll = 0;
const std::string kDashes(97, '-');
const std::string kSectionRule = "          --------------------------------------------";
const std::string kColumnRule =
    "-------------------- ------- ------- ------- ---------- ------ ------ -------------- --------------";

// One section of the listing: options of one type on one side.
struct Section {
  int32_t type;
  bool long_side;
  int32_t mode;       // the pick mode that lists only this section
  int32_t held_code;  // FindOptionPositions over all companies: only this side
  const char* title;
  const char* line_one;
  const char* caption;
};

const Section kSections[] = {
    {kCallOption, true, 1, 11, "          CALL OPTIONS:  LONG POSITIONS (AT BID PRICE)",
     "     LISTING OF LONG CALL OPTION POSITIONS ON ", " Long Positions in Call Options on "},
    {kPutOption, true, 2, 21, "          PUT OPTIONS:   LONG POSITIONS (AT BID PRICE)",
     "     LISTING OF LONG PUT OPTION POSITIONS ON ", " Long Positions in Put Options on "},
    {kCallOption, false, 3, -11, "          CALL OPTIONS: SHORT POSITIONS (AT ASK PRICE)",
     "     LISTING OF SHORT CALL OPTION POSITIONS ON ", " Short Positions in Call Options of "},
    {kPutOption, false, 4, -21, "          PUT OPTIONS:  SHORT POSITIONS (AT ASK PRICE)",
     "     LISTING OF SHORT PUT OPTION POSITIONS ON ", " Short Positions in Put Options of "},
};

// Whether the holder has positions of the section's kind on any company:
// the code of that side alone, or of both sides (12, 22).
bool Holds(GameState& g, int32_t holder, const Section& s) {
  const int32_t code = FindOptionPositions(g, holder, 0, s.type, 0);
  return code == s.held_code || code == std::abs(s.held_code) + 1;
}

// Right-aligned in `width` columns; a wider text keeps its last characters.
std::string Column(const std::string& t, size_t width) {
  if (t.size() >= width) return t.substr(t.size() - width);
  return std::string(width - t.size(), ' ') + t;
}

std::string MaskColumn(const char* mask, double value, size_t width) {
  return Column(text::Trim(text::Using(mask, value)), width);
}

// An amount of the last two columns: the grouped form, without grouping
// when too wide, a marker when still too wide.
std::string WideAmount(const char* mask, const char* plain_mask, double value) {
  std::string t = text::Trim(text::Using(mask, value));
  if (t.size() > 14) t = text::Trim(text::Using(plain_mask, value));
  if (t.size() > 14) return "   # TOO BIG   ";
  return Column(t, 15);
}

// The first 20 characters of the name; a name cut just after a word keeps
// the blank instead of the next word's first letter.
std::string NameColumn(const std::string& name) {
  std::string t = text::Left(name, 20);
  if (name.size() > 18 && name[18] == ' ') t = text::Left(name, 19);
  return t + std::string(20 - t.size(), ' ');
}

std::string ContractsColumn(double contracts) {
  const std::string t = text::Trim(text::Using("* ###,", contracts));
  return t.size() > 10 ? "# TOO BIG " : Column(t, 10);
}

std::string ExpiryColumn(const OptionRecord& r) {
  const std::string month = text::NumberText(r.month);
  return (month.size() < 2 ? "0" : "") + month + "/" + text::NumberText(r.year);
}

// The option's price per share: the bid for a long position, the asked
// price of a buy-back for a short one.
double MarketPrice(GameState& g, long slot, const OptionRecord& r, bool long_side) {
  const double bid = GetOptionPrice(g, 0, 0, 0, 0, 0, static_cast<int32_t>(slot));
  if (long_side) return bid;
  const double factor = MoneynessFactor(g, ToInt32(r.type), ToInt32(r.company), std::abs(r.strike));
  return std::max(0.01, bid * factor);
}

std::string Row(GameState& g, long slot, const OptionRecord& r, bool long_side) {
  const auto c = ToInt32(r.company);
  const double price = MarketPrice(g, slot, r, long_side);
  // A record of no contracts has no cost per share; it shows 0.
  const double average = r.contracts == 0 ? 0 : 0.01 * r.money / r.contracts;
  const double value = 100 * price * r.contracts;
  const double gain = long_side ? value - r.money : r.money - std::abs(value);
  return NameColumn(g.CorpName(c)) + " " + MaskColumn("* ###0.00", Div(g.MktValue(c), g.Shares(c)), 8) + " " +
         MaskColumn("* ###0.00", std::abs(r.strike), 7) + " " + ExpiryColumn(r) + " " +
         ContractsColumn(r.contracts) + MaskColumn("* ###0.00", price, 7) + MaskColumn("* ###.00", average, 7) +
         WideAmount("* ###,", "* ###", value) + WideAmount("* ###,", "* ###", gain);
}

bool RowFits(const OptionRecord& r, int32_t holder, int32_t company, const Section& s) {
  if (r.holder != holder || r.type != s.type) return false;
  if (company > 10 && r.company != company) return false;
  return s.long_side ? r.contracts >= 0 : r.contracts <= 0;
}

struct Listing {
  int32_t holder = 0, mode = 0, company = 0;
  ReportText lines{kMaxLines};
  int32_t n = 4;
};

void Headings(Listing& l, const Section& s) {
  std::string third = " (UNDERLYING STOCK)   PRICE   PRICE   DATE      OWNED   OF CALL BASIS     VALUE       GAIN OR LOSS";
  if (s.type == kPutOption) third = text::Replace(third, "OF CALL", "OF PUT ");
  if (!s.long_side) third = text::Replace(third, "   OWNED  ", "SOLD SHORT");
  l.lines(l.n + 1) = s.title;
  l.lines(l.n + 2) = kSectionRule;
  l.lines(l.n + 4) = "                             EXERCISE         NUMBER OF MARKET AVERAGE";
  l.lines(l.n + 5) = "  CORPORATION NAME    STOCK  (STRIKE) EXPIR.   OPTIONS  PRICE   COST     CURRENT       UNREALIZED";
  l.lines(l.n + 6) = third;
  l.lines(l.n + 7) = kColumnRule;
  l.n += 8;
}

void WriteSection(GameState& g, Listing& l, const Section& s) {
  if (s.mode != 1) l.n += 1;
  Headings(l, s);
  for (long i = 1; i <= kLedgerSize && l.n < kMaxLines - 12; ++i) {
    const std::string& text = g.OptionLedger(i);
    if (text.empty()) continue;
    const OptionRecord r = ParseOptionRecord(text);
    if (!RowFits(r, l.holder, l.company, s)) continue;
    g.OptListed(ToInt32(r.company)) = 1;
    const int32_t tag = l.mode == kListAll ? ToInt32(r.company) : static_cast<int32_t>(i);
    l.lines(l.n) = WithLinkTag(Row(g, i, r, s.long_side), "@C", tag);
    l.n += 1;
  }
  l.lines(l.n) = kColumnRule;
}

// The currency's name in the plural where it has one: " Dollars".
std::string CurrencyWords(GameState& g) {
  std::string words = g.CurrencyUnit;
  if (words.empty() || text::Instr(words, "SwFr") > 0) words = " " + g.CurrencyName;
  const bool countable = text::Instr(words, "Pound") > 0 || text::Instr(words, "Dollar") > 0 ||
                         text::Instr(words, "Franc") > 0;
  if (countable && text::Right(words, 1) != "s") words += "s";
  return words;
}

void Head(GameState& g, Listing& l) {
  l.lines(1) = "     LISTING OF ALL LONG AND SHORT PUT AND CALL OPTION POSITIONS HELD:";
  if (l.mode >= 1 && l.mode <= 4 && l.company > 10)
    l.lines(1) = kSections[l.mode - 1].line_one + g.CorpName(l.company) + ":";
  l.lines(2) = "     (All prices and values in" + CurrencyWords(g) + ")";
  l.lines(3) = kDashes;
}

void Foot(GameState& g, Listing& l) {
  const int32_t code = FindOptionPositions(g, l.holder, 0, 0, 0);
  if (code == -41 || code == 42) {
    l.lines(l.n + 2) = "    (All long positions are shown at 'bid' price values, the price a buyer";
    l.lines(l.n + 3) = "    is willing to pay for the option. Short positions are shown at the";
    l.lines(l.n + 4) = "    slightly higher 'asked' prices you must pay if buying back the option.)";
  }
  l.lines(l.n + 5) = kDashes;
  l.lines(l.n + 12) = "@END";
}

std::string Caption(GameState& g, const Listing& l) {
  if (l.mode < 1 || l.mode > 4)
    return "OPTIONS PORTFOLIO FOR:  " + text::UCase(g.CorpName(l.holder)) + " AS OF " +
           text::NumberText(std::ceil(GameMonth(g, g.COCNT))) + "/" + text::NumberText(g.Year);
  const std::string owner = l.holder > 10 ? " " + g.Sym(l.holder) + "'s" : " My";
  return owner + kSections[l.mode - 1].caption + (l.company > 10 ? g.CorpName(l.company) : "");
}

// Nothing to list: the player's own list says so in the player's words.
void NothingToList(GameState& g, int32_t holder) {
  std::string text = "Nothing to display..." + kCRLF + kCRLF +
                     (holder == g.PLAYER ? "You do not" : g.CorpName(holder) + " does not") +
                     " have any long or short option positions.";
  ShowMesg(g, text);
}

int32_t Show(GameState& g, Listing& l) {
  Head(g, l);
  for (const Section& s : kSections)
    if ((l.mode == kListAll || l.mode == s.mode) && Holds(g, l.holder, s)) WriteSection(g, l, s);
  Foot(g, l);
  for (int32_t i = 1; i <= l.n + 12; ++i) g.ReportLines(i) = l.lines(i);
  g.PickWhat = l.mode == kListAll ? "ChangeCorp" : "GetCorp";
  if (l.mode != kListAll) g.PickMode2 = "option";
  return ShowPickReport(g, Caption(g, l), "185");
}

}  // namespace

int32_t ListOptions(GameState& g, int32_t holder, int32_t mode, int32_t company) {
  int32_t result = 0;
  Trap(
      g, "ListOptions",
      [&] {
        CorpInfoItems(g, holder);
        PackOptionLedger(g);
        if (g.ST(holder) == 2) {
          Status2Mesg(g, holder);
          return;
        }
        if (mode == kListAll && company == 0 && FindOptionPositions(g, holder, 0, 0, 0) == 0) {
          NothingToList(g, holder);
          return;
        }
        Listing l;
        l.holder = holder;
        l.mode = mode;
        l.company = company;
        result = Show(g, l);
      },
      [&] { return "Plr& =" + text::Str(holder); }, [&] { return holder; });
  return result;
}

}  // namespace tess
