// The station's pricing and execution: every row of the grid is checked and
// priced with the premium model, the package's cost or credit (with an
// optional purchase of the stock) is reported, and on the player's word all
// legs are booked at once as one transaction.
#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/large_orders.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options/station.h"
#include "trading/options/station_grid.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"
#include "trading/stock_desk.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using namespace station;

constexpr double kStockFee = 10;
constexpr double kStockMarkUp = 1.001;
constexpr int64_t kLargeOrder = 5000;

struct Leg {
  int row = 0;
  bool bought = false;
  std::string record;
};

struct Package {
  int32_t mode = 0;
  int32_t c = 0, p = 0;
  int row = 0;  // the row being read, for the error report
  Bounds b;
  int64_t stock = 0;  // shares of the stock to buy
  int32_t slot = 0;   // their holding slot
  std::vector<Leg> legs;
  double net = 0;         // net cost of the options
  double near_money = 0;  // money of bought legs near the money
  double stock_cost = 0;
  double total = 0;
  std::string text, caution;

  bool Single() const { return legs.size() + (stock > 0 ? 1 : 0) == 1; }
};

bool Stop(GameState& g, const std::string& text) {
  Notice(g, text);
  return false;
}

// ---- the stock leg ----

bool StockLegAllowed(GameState& g, Package& k) {
  k.stock = static_cast<int64_t>(text::Fix(text::Val(Cell(g, kStockCell))));
  if (k.stock <= 0) return true;
  k.slot = FindHoldingSlot(g, k.p, k.c);
  if (k.slot == 0)
    return Stop(g, "Transaction not permitted.... A player is limited to 15 stock positions in this simulator "
                   "(long and/or short positions), so you cannot add a position in " +
                       g.CorpName(k.c) + " now. " + kCRLF + kCRLF + "Consider closing one or more of those 15 positions.");
  if (GetShortData(g, k.c, k.p) == 4)
    return Stop(g, "You must first buy back your short position in " + g.CorpName(k.c) +
                       " before buying the stock (long). (Your brokers do not allow customers to be \"short against "
                       "the box\".)" + kCRLF + kCRLF + "Canceling transaction...");
  return true;
}

// ---- the rows ----

bool RowError(GameState& g, int cell, const std::string& text) {
  SetCell(g, cell, "");
  return Stop(g, text);
}

std::string LineText(int row) { return "Error on Line" + text::Str(row); }

// The record of a checked row, priced; false after a refusal.
bool ReadRow(GameState& g, Package& k, int r) {
  const std::string letter = text::Trim(Cell(g, kBuySell + r));
  const std::string strike_text = text::Trim(Cell(g, kStrike + r));
  const std::string expiry = Cell(g, kExpiry + r);
  if (letter != "B" && letter != "S")
    return RowError(g, kBuySell + r, "Erroneous entry detected on Line" + text::Str(r) +
                                         ": Must enter 'B' if buying, 'S' if selling short");
  const double strike = text::Val(strike_text);
  if (strike < k.b.low || strike > k.b.high)
    return RowError(g, kStrike + r, LineText(r) + ": Strike price must be between " + Num("* ###,", k.b.low) +
                                        " and " + Num("* ###,", k.b.high));
  int32_t month = 0, year = 0;
  const Expiry read = ReadExpiry(g, k.b, expiry, month, year);
  if (read == Expiry::kFormat)
    return RowError(g, kExpiry + r,
                    LineText(r) + ": Expiration month/year not in proper format, such as 11/2032");
  if (read == Expiry::kRange)
    return RowError(g, kExpiry + r, LineText(r) + ": Expiration month/year is out of allowable range");
  // Contracts are whole, as the ledger keeps them: a count pasted past the
  // cell's digit filter ("2.5") is rounded as the stock desk rounds shares.
  const double n = text::RoundHalfEven(text::Val(Cell(g, kCount + r)));
  if (n < 1 || n > g.StationLimit)
    return RowError(g, kCount + r, LineText(r) + " (number of options): Must be in range of 1 to" +
                                       text::Str(g.StationLimit));
  const int32_t type = RowType(r);
  const bool bought = letter == "B";
  double price = GetOptionPrice(g, k.c, strike, year, month, type, 0);
  if (bought) price *= MoneynessFactor(g, type, k.c, strike);
  // The leg trades at the price its row shows, in whole cents, so that the
  // package costs what its rows add up to.
  price = text::RoundUsing(std::max(0.01, price), 2);
  SetCell(g, kPrice + r, text::Trim(text::Using("* ###.00", price)));
  const double premium = kSharesPerContract * price * n;
  const double commission = kOptionOrderFee + kOptionContractFee * n;
  double money = bought ? premium + commission : premium - commission;
  if (bought) {
    k.net += money;
    const bool near = type == kCallOption ? price <= strike + 0.1 : strike <= price + 0.1;
    if (near) k.near_money += money;
  } else {
    k.net -= money;
    money = std::max(0.01, money);  // a written record keeps at least a cent
  }
  // The strike as the number read from its cell, not the cell's text: a
  // typed "150x" reads 150 and must not reach the ledger as it was typed.
  const OptionRecord leg{static_cast<double>(k.c), static_cast<double>(type), static_cast<double>(k.p),
                         bought ? n : -n, strike, static_cast<double>(month), static_cast<double>(year), money};
  const std::string record = OptionRecordText(leg, kTrimAll);
  k.legs.push_back({r, bought, record});
  return true;
}

bool ReadRows(GameState& g, Package& k) {
  for (int r = 1; r <= kRows; ++r) {
    k.row = r;
    bool empty = false;
    for (int column : {kBuySell, kStrike, kExpiry, kCount}) empty = empty || text::Trim(Cell(g, column + r)).empty();
    if (empty) {
      for (int column : {kBuySell, kStrike, kExpiry, kCount, kPrice}) SetCell(g, column + r, "");
      continue;
    }
    if (!ReadRow(g, k, r)) return false;
  }
  k.row = 0;
  return true;
}

// Without an option leg only the stock may be bought, through the stock desk.
void OnlyTheStock(GameState& g, Package& k) {
  std::string text = "No options transactions entered";
  if (k.stock <= 0) {
    Notice(g, text);
    return;
  }
  text += "." + kCR + kCR + "DO YOU WANT TO BUY THE STOCK?";
  if (AskBox(g, text, "Buy the " + g.Sym(k.c) + " Stock?", Buttons::kYesNoCancel, Icon::kQuestion, 2) !=
      Answer::kYes)
    return;
  FrontTradeStock(g, 1, k.stock);
  ClearStationGrid(g);
}

// ---- the stock's price and the package's total ----

bool StockLegPriced(GameState& g, Package& k) {
  if (k.stock <= 0) return true;
  const double asked = ToCents(kStockMarkUp * k.b.price);
  const int32_t held = HoldingSlot(g, k.p, k.c);
  const double owned = held > 0 ? static_cast<double>(g.HoldShares(held, k.p)) : 0;
  std::string reason;
  CorpControl(g, k.c);  // the public float that TradableShares reads
  if (k.stock > TradableShares(g, k.c))
    reason = "exceeds the number of publicly-traded shares of " + g.CorpName(k.c) + " that are available";
  else if (static_cast<double>(k.stock) > 5000000.0 * g.Shares(k.c) - owned)
    reason = "would violate the S.E.C. Rules, which limit you to owning 5% of the company";
  if (!reason.empty())
    return Stop(g, "Stock transaction cannot be completed. The number of shares of stock you are seeking to buy " +
                       reason);
  double price = asked;
  if (k.stock > kLargeOrder) {
    price = LargeOrderPrice(g, k.stock, asked, k.c, 1, k.mode == 0 ? 1 : 0);
    g.PassVal1 = 0;
    if (price == 0) return false;
  }
  if (static_cast<double>(k.stock) > text::Fix((g.BorrowPower - k.net - kStockFee) / (price + 0.006)))
    return Stop(g, "You do not have sufficient cash and borrowing power to complete this stock and option trade. "
                   "Transaction cannot be completed");
  // Booked at the quoted price even when the block price was higher: that
  // price only limits how many shares the player can afford.
  k.stock_cost = kStockFee + asked * static_cast<double>(k.stock);
  return true;
}

void Caution(GameState& g, Package& k) {
  if (k.stock > 0 || k.net == 0) return;
  const double cash = static_cast<double>(g.Cash(k.p));
  const double loan = static_cast<double>(g.Loan(k.p));
  const double base = g.AdjNetWorth - k.near_money;
  const double limit = 0.2 * base;
  if (k.net > 0 && (k.net < limit || (cash > k.net && loan < limit) || (k.net > cash && loan + k.net - cash < limit)))
    return;
  if (k.net < 0 && std::abs(k.net) < 0.4 * base) return;
  k.caution = std::string("** CAUTION: Since the options being ") +
              (k.net > 0 ? "bought will become a significant proportion of "
                         : "sold short will create a significant liability, in relation to ") +
              "your 'adjusted net worth,' there is a high risk you may soon receive margin calls after executing "
              "this trade or trades.";
}

std::string ClosingLine(const Package& k) {
  std::string t = "Click on the 'SUBMIT' button when you are ready to execute the transaction(s).";
  if (!k.caution.empty()) t += kCRLF + kCRLF + k.caution;
  return t;
}

std::string ExecuteQuestion(const Package& k) {
  std::string t = kCR + kCR + "DO YOU WANT TO EXECUTE THE TRANSACTION(S)?";
  if (!k.caution.empty()) t += " **" + kCR + kCR + k.caution;
  return t;
}

bool Ask(GameState& g, const std::string& text, const std::string& caption) {
  return AskBox(g, text, caption, Buttons::kYesNoCancel, Icon::kQuestion, 2) == Answer::kYes;
}

// Reports the package; in submit mode true when the player executes it.
bool Decide(GameState& g, Package& k) {
  const double cash = static_cast<double>(g.Cash(k.p));
  std::string& t = k.text;
  if (k.total > g.BorrowPower) {
    const std::string order = k.Single() ? "this order" : "these orders";
    AskBox(g, t + "which exceeds your cash and borrowing power, which in total are: " +
                  Amount(g, "* ###,.00", g.BorrowPower) + "." + kCR + kCR + "You will need to reduce the size of " +
                  order + "; or else cancel " + order + ".",
           "Insufficient Funds", Buttons::kOk, Icon::kStop);
    return false;
  }
  if (k.total > 0 && k.total > cash && k.mode == 1)
    return Ask(g, t + "which exceeds your cash, so you will need to borrow " + Amount(g, "* ###,", k.total - cash) +
                      " in order to execute the transaction(s)." + ExecuteQuestion(k),
               "Borrow and Execute Trade(s)?");
  if (k.total > 0)
    t += std::string("and you have sufficient ") + (k.mode == 0 && k.total > cash ? "cash and/or borrowing power" : "cash") +
         " to complete the transaction(s).";
  else
    t = "You will receive net cash of " + Amount(g, "* ###,.00", std::abs(k.total)) + " from these trades.";
  if (k.mode == 1) return Ask(g, t + ExecuteQuestion(k), "Execute Trade(s) Now?");
  Notice(g, t + kCRLF + kCRLF + ClosingLine(k));
  return false;
}

// ---- execution ----

// Whether the legs that open new records fit in the ledger's free entries.
bool LedgerRoom(GameState& g, const Package& k) {
  long free = 0;
  for (long i = 1; i <= kLedgerSize; ++i) free += g.OptionLedger(i).empty() ? 1 : 0;
  long added = 0;
  for (std::size_t i = 0; i < k.legs.size(); ++i) {
    bool joins = OptionRecordMerges(g, k.legs[i].record);
    for (std::size_t j = 0; j < i && !joins; ++j)
      joins = OptionRecordsMerge(k.legs[j].record, k.legs[i].record);
    added += joins ? 0 : 1;
  }
  if (added <= free) return true;
  LedgerFullNotice(g);
  return false;
}

void BookStock(GameState& g, const Package& k) {
  if (k.stock <= 0) return;
  if (g.HoldCorp(k.slot, k.p) != k.c) {
    g.HoldCorp(k.slot, k.p) = static_cast<int16_t>(k.c);
    g.HoldShares(k.slot, k.p) = 0;
    g.HoldCost(k.slot, k.p) = 0;
    g.HoldCorp(0, k.p) = static_cast<int16_t>(g.HoldCorp(0, k.p) + 1);
  }
  g.HoldShares(k.slot, k.p) += k.stock;
  g.HoldCost(k.slot, k.p) += k.stock_cost;
}

void Execute(GameState& g, Package& k) {
  if (!LedgerRoom(g, k)) return;
  const double cash = static_cast<double>(g.Cash(k.p));
  if (k.total > cash) {
    g.Loan(k.p) += k.total - cash;
    g.Cash(k.p) += k.total - cash;
  }
  BookStock(g, k);
  g.Cash(k.p) -= k.total;
  for (const Leg& leg : k.legs)
    if (MergeOptionRecord(g, leg.record) == 0) ContractsUpdate(g, leg.record, 0);
  g.OptListed(k.c) = 1;
  Notice(g, std::string("All option orders ") + (k.stock > 0 ? "and stock order " : "") + "executed");
  ClearStationGrid(g);
  g.TurnTrades += 1;
  if (k.legs.empty()) return;
  g.Headline = g.CurPlayerName + " establishes " + (k.Single() ? "" : "complex ") + "position in " + g.Sym(k.c) +
               " options";
  AddNews(g, 0, 0);
}

void Run(GameState& g, Package& k) {
  k.b = StationBounds(g, k.c);
  if (!StockLegAllowed(g, k) || !ReadRows(g, k)) return;
  if (k.legs.empty()) {
    OnlyTheStock(g, k);
    return;
  }
  CorpInfoItems(g, k.p);
  if (!StockLegPriced(g, k)) return;
  k.total = k.stock_cost + k.net;
  k.text = "The net cost of establishing these positions would be " + Amount(g, "* ###,", k.total) + ", ";
  Caution(g, k);
  if (Decide(g, k)) Execute(g, k);
}

}  // namespace

void AdvancedOptions(GameState& g, int32_t mode) {
  Package k;
  k.mode = mode;
  k.c = g.Selected;
  k.p = g.PLAYER;
  Trap(
      g, "AdvancedOptions", [&] { Run(g, k); }, [] { return std::string(); }, [&] { return k.row; });
}

}  // namespace tess
