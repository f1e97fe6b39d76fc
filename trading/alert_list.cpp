/*
 * Keeps the price alerts as text records in the Alerts slots of the game state and decides when
 * one is reached. Slot 0 holds the number of records; the slots from 1 up hold one record each,
 * and an empty text marks a free slot. AlertText and ParseAlert convert between a record and its
 * text, and StoreAlert files it. AlertReached judges codes in the company range by market value
 * and the others through AlertValue.
 */
#include "trading/alert_list.h"

#include <algorithm>
#include <array>

#include "core/entity_ranges.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

// A row is found as the code less kFirstOtherAlert, so the order must match the cases of
// AlertValue: Gold, the second row, is 3003.
const std::array<AlertType, 12> kOtherAlerts = {{
    {"Commodity Price Alert - Spot Crude Oil", "Crude Oil", "OIL", "barrel", "COMMODITY"},
    {"Commodity Price Alert - Spot Gold", "Gold", "GOLD", "ounce", "COMMODITY"},
    {"Commodity Price Alert - Spot Silver", "Silver", "SILVER", "ounce", "COMMODITY"},
    {"Commodity Price Alert - Spot Wheat", "Wheat", "WHEAT", "bushel", "COMMODITY"},
    {"Commodity Price Alert - Spot Corn", "Corn", "CORN", "bushel", "COMMODITY"},
    {"Commodity Price Alert - Spot Bitcoin", "BitCoin", "BITCOIN", "coin (token)", "CRYPTOCURRENCY"},
    {"Commodity Price Alert - Spot Ethereum", "Ethereum", "ETHEREUM", "coin (token)", "CRYPTOCURRENCY"},
    {"Index Price Alert - Spot Stock Index", "Stock Index", "STOCK INDEX", "unit", "INDEX"},
    {"Interest Rate Alert - Prime Rate", "Prime Rate", "PRIME RATE", "", "INTEREST RATE"},
    {"Interest Rate Alert - Long Bond Rate", "Long Bond Rate", "LONG BOND RATE", "", "INTEREST RATE"},
    {"Interest Rate Alert - Short Bond Rate", "Short Bond Rate", "SHORT BOND RATE", "", "INTEREST RATE"},
    {"Economic Indicator Alert - GDP Growth Rate", "GDP Growth Rate", "GDP GROWTH RATE", "",
     "ECONOMIC INDICATOR"},
}};

int32_t WholeField(const std::string& record, long k) { return text::CInt(text::RecordNumber(record, k)); }

}  // namespace

AlertRecord ParseAlert(const std::string& record) {
  // The field numbers follow the order in which AlertText writes them, so the two have to change
  // together, and records already stored keep the old order.
  return {WholeField(record, 1),         WholeField(record, 2), text::RecordField(record, 3),
          text::RecordNumber(record, 4), WholeField(record, 5), WholeField(record, 6),
          WholeField(record, 7)};
}

std::string AlertText(const AlertRecord& a) {
  return text::NumberText(a.code) + "|" + text::NumberText(a.player) + "|" + a.dir + "|" +
         text::NumberText(a.target) + "|" + text::NumberText(a.quarter) + "|" +
         text::NumberText(a.year) + "|" + text::NumberText(a.tick);
}

int32_t AlertPassEnd(GameState& g) {
  const double count = text::Val(g.Alerts(0));
  // The cap keeps a walk up to this number inside the slots even when the count is larger.
  return count < 1 ? 0 : static_cast<int32_t>(std::min<double>(count, kAlertSlots));
}

int32_t FreeAlertSlot(GameState& g) {
  for (int32_t i = 1; i <= kAlertSlots; ++i)
    if (g.Alerts(i).empty()) return i;
  return 0;
}

void StoreAlert(GameState& g, const AlertRecord& a) {
  const int32_t slot = FreeAlertSlot(g);
  if (slot == 0) return;
  g.Alerts(slot) = AlertText(a);
  g.Alerts(0) = text::NumberText(text::Val(g.Alerts(0)) + 1);
}

const AlertType& OtherAlertType(int32_t code) {
  return kOtherAlerts.at(static_cast<std::size_t>(code - kFirstOtherAlert));
}

std::string AlertOption(int32_t code) { return OtherAlertType(code).option; }

double AlertValue(GameState& g, int32_t code, bool at_check) {
  switch (code) {
    // OilPrice is held as a hundredth of the quoted price: 0.75 stands for 75, the unit in which
    // the player types the target.
    case 3002: return 100.0 * g.OilPrice;
    case 3003: return g.GoldPrice;
    case 3004: return g.SilverPrice;
    case 3005: return g.WheatPrice;
    case 3006: return g.CornPrice;
    case 3007: return g.BitcoinPrice;
    case 3008: return g.EthereumPrice;
    case 3009: return g.StockIndex;
    case 3010: return g.PrimeRate;
    case 3011: return g.LongBondYield;
    case 3012: return g.ShortBondYield;
    // The check rounds growth to one decimal, so 2.46 counts as about 2.5, while the entry uses
    // the rate as it is.
    case 3013: return at_check ? text::RoundHalfEven(10.0 * g.GDPRate) * 0.1_sgl : g.GDPRate;
    default: return 0;
  }
}

bool AlertReached(GameState& g, const AlertRecord& a) {
  // Meeting the target exactly counts in both directions; with any other direction text the alert
  // is not reached.
  const bool up = a.dir == "UP", down = a.dir == "DN";
  if (IsCorp(a.code)) {
    const double mv = g.MktValue(a.code);
    return (up && a.target <= mv) || (down && a.target >= mv);
  }
  if (a.code < kFirstOtherAlert || a.code > kGdpAlert) return false;
  const double x = AlertValue(g, a.code, true);
  return (up && x >= a.target) || (down && x <= a.target);
}

}  // namespace tess
