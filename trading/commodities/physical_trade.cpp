// Buying commodities for storage and selling stored units at the market.
// Holdings are valued in millions of the game currency for every owner; a
// player's cash and gains take the proceeds in currency units.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "reports/status.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/physical.h"

namespace tess {
namespace {

// Turns an order to buy or sell a stored commodity into changes of the physical ledger, the
// owner's cash and loan, and the market's targets. A purchase works out the cost of one unit,
// limits the count by room and budget, pays, and then writes the owner's record. A sale finds that
// record, settles the units by dialog or by percentage, removes or shrinks the record, and then
// books cash and gain. Ledger records carry units in field 3 and their total cost in field 4, and
// both paths must keep the two in step. Both public entries run their work inside Trap.
constexpr long kReservedElements = 998;  // new holdings stop here: two elements stay free

bool IsCryptoTrust(const GameState& g, int32_t owner) {
  return (owner == kBitcoinTrust || owner == kEthereumTrust) && g.IndNum(owner) == kFundIndustry;
}

// The price is held in hundreds of dollars, as the prices window shows it times 100, so the rule
// ends at a shown price of 530.
bool OilCrisisRule(const GameState& g, const std::string& c) {
  return c == "OIL" && g.OilCrisis == 1 && g.OilPrice < 5.3f;
}

// The units the owner may still add to `held` (step "room"); below 1 ends
// the purchase.
double Room(const GameState& g, const std::string& c, double held, double affordable) {
  if (OilCrisisRule(g, c)) {
    // With 60 units held and 75 affordable, the room is 40; an owner already above 100 gets 0,
    // which ends the purchase.
    const double room = std::max(0.0, 100 - held);
    return affordable > room ? room : affordable;
  }
  const double room = (c == "OIL" ? 1000000.0 : 500000.0) - held;
  return affordable > room ? room : affordable;
}

// Takes the total from the owner's cash; what the cash does not cover is
// borrowed from the owner's bank, as a corporation's futures margin is.
void PayFromCash(GameState& g, int32_t owner, double total) {
  g.Cash(owner) -= total;
  if (g.Cash(owner) >= 0) return;
  // Cash is negative here, so its opposite is the uncovered part: cash 30 less a total of 100
  // leaves a loan of 70 and cash 0.
  const long double shortfall = -g.Cash(owner);
  g.Loan(owner) += shortfall;
  // Only owners above the player range draw the loan from their bank's cash, and only when they
  // have a bank.
  if (owner > kMaxPlayers && g.BA(owner) >= 1) g.Cash(g.BA(owner)) -= shortfall;
  g.Cash(owner) = 0;
}

void BuyingHeadline(GameState& g, int32_t owner, const std::string& c, bool more, const std::string& price) {
  const std::string unit = text::ParseField(GetCommodData(g, c, 95), "|", 2);
  std::string h = g.Sym(owner) + " buying, storing" + (more ? " more" : "") + " physical " + text::LCase(c) +
                  " at $" + price + " per " + unit;
  if (g.Sym(owner).size() > 15) h = text::Replace(h, ", storing", "");
  g.Headline = h;
  AddNews(g, owner, 0);
}

// Each refusal is a silent return, and nothing is paid or recorded until all the tests have
// passed.
void Buy(GameState& g, int32_t owner, const std::string& c) {
  if (c.empty() || c == "STOCKS") return;
  if (owner > kMaxPlayers && g.IndNum(owner) < 3) return;  // banks and insurers
  if (owner > kEthereumTrust && PhysHoldingValue(g, owner, "") > 0.1 * g.NetWorth) return;
  // A nearly full ledger stops new holdings only; an owner whose holding has value would not need
  // another element.
  if (PhysHoldingValue(g, owner, c) == 0 && phys::Count(g) >= kReservedElements) return;
  // Cost of one unit in millions of the game currency, with 1 percent added to the spot price. A
  // unit of 1000 at 80 dollars and an exchange rate of 1 costs 0.0808.
  const double k = phys::UnitQuantity(c) * 1.01 * phys::SpotDollars(g, c) * 0.000001 * g.ExchRate;
  // Both the affordable count and the budget are divided by k below.
  if (k <= 0) return;
  // BorrowPower and NetWorth are single fields, not one per owner, so this call for the buyer must
  // come before the budget that reads them.
  CorpInfoItems(g, owner);
  if (g.BorrowPower < k || g.BorrowPower <= 0) return;
  const std::string price = PhysPriceText(g, c);
  const int32_t r = FindPhysRecord(g, owner, c);
  const double held = r > 0 ? phys::Field(g.PhysLedger(r), 3) : 0;
  const double room = Room(g, c, held, std::trunc(static_cast<double>(g.BorrowPower) / k));
  if (room < 1) return;
  // An existing holding is never topped up, except by the two crypto trusts.
  if (r > 0 && !IsCryptoTrust(g, owner)) return;
  double budget = 0.25 * g.NetWorth;
  // A trust buys coins out of its own cash, so the halving below applies to cash instead of
  // credit. Nothing here puts the old BorrowPower back.
  if (IsCryptoTrust(g, owner) && phys::IsCoin(c)) g.BorrowPower = g.Cash(owner);
  if (g.BorrowPower / 2 < budget) budget = static_cast<double>(g.BorrowPower / 2);
  // The budget is the smaller of a quarter of net worth and half the borrowing power. Net worth
  // 1000 and borrowing power 300 give 150; at k = 4 that is 37.5 units, rounded to 38, while the
  // room allows up to 75.
  double m = text::RoundHalfEven(std::trunc(budget) / k);
  if (m > room) m = room;
  if (m < 1) return;
  const double total = m * k;
  PayFromCash(g, owner, total);
  if (r > 0)
    g.PhysLedger(r) = phys::Record(c, owner, held + m, phys::Field(g.PhysLedger(r), 4) + total);
  else
    PhysArrayUpdate(g, phys::Record(c, owner, m, total), 0);
  if (!phys::IsCoin(c)) BuyingHeadline(g, owner, c, r > 0, price);
}

// ---- Selling ----

struct Holding {
  // The ledger element from 1 up; 0 while nothing is found, and -1 once FindHolding has given up.
  int32_t element = 0;
  std::string name;
};

void Refusal(GameState& g, const std::string& text, const std::string& caption) {
  g.ui().MessageBox({text, caption, platform::Buttons::kOk, platform::Icon::kStop});
}

// The holding the sale acts on; element 0 with no record of the owner's
// when none was found (after the request's notice).
Holding FindHolding(GameState& g, int32_t owner, int32_t element, bool request) {
  Holding h;
  const long count = phys::Count(g);
  // Element 0 means the commodity is chosen by name through CommodSel; an explicit element must
  // lie in the ledger and belong to the owner.
  if (element == 0 && !g.CommodSel.empty()) {
    h.name = g.CommodSel;
    h.element = FindPhysRecord(g, owner, h.name);
  } else if (element > count) {
    if (request)
      Refusal(g,
              "Error:  Commodity$ specified in FrontSellPhysCommod is: " + g.CommodSel + " Y& =" +
                  text::Str(element) + " # of elements = " + g.PhysLedger(0),
              g.ProgTitle);
    h.element = -1;
    return h;
  } else if (element >= 1 && phys::OwnedBy(g.PhysLedger(element), owner)) {
    h.element = element;
    h.name = phys::Name(g.PhysLedger(element));
  }
  if (h.element != 0) return h;
  std::string text = g.ActivePlayerName + " does not own that physical commodity.";
  if (!h.name.empty()) text = text::Replace(text, "that physical commodity", "any physical " + phys::Word(h.name));
  if (request) ShowMesg(g, text);
  h.element = -1;
  return h;
}

// The units a program sells: `percent` of the holding, all of it when that
// is 2 units or fewer.
double AutomaticUnits(double held, float percent) {
  // A percentage of 0 stands for 20. At 20 percent a holding of 10 gives 2 and is sold whole,
  // while 12 gives 2.4 and sells 2.
  const double p = percent == 0 ? 20 : percent;
  double s = held * p / 100;
  if (s <= 2) s = held;
  return text::RoundHalfEven(s);
}

// The units the player chooses to sell, after a question that confirms the
// sale and its proceeds; 0 sells nothing.
double RequestedUnits(GameState& g, int32_t owner, const std::string& name, double held) {
  const std::string word = phys::Word(name);
  const int64_t n = AskOrderCount(g,
                                  "How many units of stored " + word + " do you want to sell?  (1 to " +
                                      Num("* ###,", held) + ")",
                                  "SELL STORED COMMODITY", text::NumberText(held), static_cast<int64_t>(held), "units");
  if (n < 1) return 0;
  const double units = std::min<double>(static_cast<double>(n), held);
  // The same 1 percent deduction as in Sell, so the question quotes what the sale will pay. Sell
  // has already turned away holdings below one unit, which keeps the divisor above zero.
  const double proceeds = 0.99 * PhysHoldingValue(g, owner, name) * units / held;
  const std::string text = "Sell " + Num("* ###,", units) + " units of stored " + word + " at the spot price of $" +
                           PhysPriceText(g, name) + ", for " + Amount(g, "* ###,###,###,###.00", proceeds * 1e6) +
                           "?";
  const auto answer =
      AskBox(g, text, "CONFIRM STORED COMMODITY SALE", platform::Buttons::kYesNo, platform::Icon::kQuestion);
  return answer == platform::Answer::kYes ? units : 0;
}

// A sale above the commodity's threshold lowers its trend target.
void LargeSaleCut(GameState& g, const std::string& c, double proceeds) {
  // Dividing by the exchange rate takes out the game currency, so the thresholds do not depend on
  // it: proceeds of 900 at a rate of 1.5 count as 600 and leave oil's target alone.
  const double over = proceeds / g.ExchRate;
  if (c == "OIL" && over > 750) commod::Put(g.OilTarget, 0.99 * g.OilTarget);
  if (c == "GOLD" && over > 90) commod::Put(g.GoldTarget, 0.99 * g.GoldTarget);
  if (c == "SILVER" && over > 150) commod::Put(g.SilverTarget, 0.99 * g.SilverTarget);
  if (c == "WHEAT" && over > 250) commod::Put(g.WheatTarget, 0.99 * g.WheatTarget);
  if (c == "CORN" && over > 250) commod::Put(g.CornTarget, 0.99 * g.CornTarget);
  if (c == "BITCOIN" && over > 750) g.BitcoinTarget = text::CInt(0.98 * g.BitcoinTarget);
  if (c == "ETHEREUM" && over > 750) g.EthereumTarget = text::CInt(0.98 * g.EthereumTarget);
}

void Sell(GameState& g, int32_t owner, int32_t element, int32_t quiet, float percent) {
  const bool request = quiet == 0;
  if (g.ST(owner) == 2) {  // a gone owner: the player hears why, a program's sale is silent
    if (request) Status2Mesg(g, owner);
    return;
  }
  if (phys::Count(g) == 0) {
    if (request)
      Refusal(g, "Error: " + g.CorpName(owner) + " does not own any physical commodities.", "FAILED ORDER NOTICE");
    return;
  }
  const Holding h = FindHolding(g, owner, element, request);
  if (h.element < 1) return;
  // A copy, because the ledger element is removed or rewritten before the sale is finished.
  const std::string record = g.PhysLedger(h.element);
  const double held = phys::Field(record, 3);
  const double cost = phys::Field(record, 4);
  if (held < 1) return;
  const double s = request ? RequestedUnits(g, owner, h.name, held) : AutomaticUnits(held, percent);
  if (s <= 0) return;
  // The holding must be valued before the ledger changes; afterwards the sold units would be
  // missing from the value.
  const double value = PhysHoldingValue(g, owner, h.name);
  double share = 1;
  double cost_sold = cost;
  if (s >= held) {
    PhysArrayUpdate(g, "", h.element);
  } else {
    // The cost is split in proportion to the units. Selling 10 of 40 units that cost 200 moves 50
    // of cost to the sale and leaves 30 units at 150; if the holding is worth 240, proceeds are
    // 59.4 and the gain 9.4.
    share = s / held;
    cost_sold = cost * share;
    g.PhysLedger(h.element) = phys::Record(h.name, owner, held - s, cost - cost_sold);
  }
  const double proceeds = 0.99 * value * share;
  g.Cash(owner) += phys::OwnersMoney(owner, proceeds);
  ReclassGain(g, phys::OwnersMoney(owner, proceeds - cost_sold), owner, h.name, 3);
  // Takes the proceeds in millions, not the amount converted for the owner, since the thresholds
  // are in millions.
  LargeSaleCut(g, h.name, proceeds);
}

}  // namespace

void BuyPhysCommod(GameState& g, int32_t owner, int32_t /*mode*/) {
  // Copied so that the purchase and the error text keep the same name even if CommodSel changes
  // meanwhile.
  const std::string c = g.CommodSel;
  Trap(g, "BuyPhysCommod", [&] { Buy(g, owner, c); }, [&] { return "CommodNam$ = " + c; }, [&] { return owner; });
}

// A quiet of 0 is a player's request with dialogs and notices, and percent is then ignored; other
// values sell by percent without asking. With element 0 the caller must set CommodSel first.
void FrontSellPhysCommod(GameState& g, int32_t owner, int32_t element, int32_t quiet, float percent) {
  Trap(
      g, "FrontSellPhysCommod", [&] { Sell(g, owner, element, quiet, percent); },
      [&] { return "Y& =" + text::Str(element) + "  CommodNam$ = " + g.CommodSel; }, [&] { return owner; });
}

// Gives an empty text for a name that has no mask.
std::string PhysPriceText(GameState& g, const std::string& commodity) {
  const char* mask = nullptr;
  if (commodity == "GOLD") mask = "* ######,.00";
  if (commodity == "OIL" || commodity == "SILVER" || commodity == "WHEAT" || commodity == "CORN") mask = "* ######.00";
  if (phys::IsCoin(commodity)) mask = "* ######,";
  if (mask == nullptr) return "";
  return text::Trim(text::Using(mask, phys::SpotDollars(g, commodity)));
}

}  // namespace tess
