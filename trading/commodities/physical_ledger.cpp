// The physical-commodity ledger: storing and removing records, finding an
// owner's holding, valuing holdings at the spot prices and merging an
// owner's duplicate records. Some writers pad the fields with blanks, so
// every reader trims the commodity and reads the numbers by value.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/physical.h"

namespace tess {
namespace {

// Millions of U.S. dollars a unit is worth per dollar of its spot price:
// the unit's quantity over a million (oil's price is kept in hundreds).
struct Valuation {
  const char* key;  // the first three letters of the commodity
  double factor;
};
constexpr Valuation kValuations[] = {{"GOL", 0.0001}, {"SIL", 0.005}, {"OIL", 0.1},  {"WHE", 0.005},
                                     {"COR", 0.005},  {"BIT", 0.001}, {"ETH", 0.01}};

double SpotOf(const GameState& g, std::string_view key) {
  if (key == "GOL") return g.GoldPrice;
  if (key == "SIL") return g.SilverPrice;
  if (key == "OIL") return g.OilPrice;
  if (key == "WHE") return g.WheatPrice;
  if (key == "COR") return g.CornPrice;
  if (key == "BIT") return g.BitcoinPrice;
  if (key == "ETH") return g.EthereumPrice;
  return 0;
}

// What one unit of the commodity named by `key` is worth, in millions of
// U.S. dollars; 0 for any other name.
double UnitWorth(const GameState& g, std::string_view key) {
  for (const Valuation& v : kValuations)
    if (key == v.key) return v.factor * SpotOf(g, key);
  return 0;
}

double Field(std::string_view record, long n) { return text::Val(text::ParseField(record, "|", n)); }
std::string TrimmedField(std::string_view record, long n) { return text::Trim(text::ParseField(record, "|", n)); }

// The first three characters of a record after its leading blanks: the
// commodity's key, read in place as valuations read every stored record.
std::string_view LeadingKey(std::string_view record) {
  record.remove_prefix(std::min(record.find_first_not_of(' '), record.size()));
  return record.substr(0, 3);
}

bool OwnedBy(std::string_view record, int32_t entity) { return !record.empty() && Field(record, 2) == entity; }

// A record's owner: -1 when its field is not a whole number from 0 up, so
// that no entity asked for matches it.
int32_t OwnerOf(std::string_view record) {
  const double owner = Field(record, 2);
  return owner >= 0 && owner <= kMaxEntity && owner == std::floor(owner) ? static_cast<int32_t>(owner) : -1;
}

// The record j after i (up to the end of the ledger) of the same owner and
// commodity, or 0.
long Partner(const GameState& g, long i, int32_t entity, const std::string& key) {
  for (long j = i + 1; j <= kLedgerSize; ++j) {
    const std::string& r = g.PhysLedger(j);
    if (OwnedBy(r, entity) && TrimmedField(r, 1) + "|" == key) return j;
  }
  return 0;
}

// One pass: each record of the entity takes in one partner.
// The ledger is read through a const view, so that a pass that merges
// nothing leaves its stamp, and the owners list kept beside it, alone.
void MergePass(GameState& g, int32_t entity, std::string& key) {
  const Ledger& ledger = g.PhysLedger;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& r = ledger(i);
    if (!OwnedBy(r, entity)) continue;
    key = TrimmedField(r, 1) + "|";
    const long j = Partner(g, i, entity, key);
    if (j == 0) continue;
    const double units = text::Fix(Field(r, 3)) + text::Fix(Field(ledger(j), 3));
    const double cost = Field(r, 4) + Field(ledger(j), 4);
    const std::string name = TrimmedField(r, 1);
    g.PhysLedger(j).clear();
    g.PhysLedger(i) = phys::Record(name, entity, units, cost);
  }
}

}  // namespace

void PhysArrayUpdate(GameState& g, const std::string& record, int32_t slot) {
  const std::string text = record;  // the caller may pass the element it empties
  Trap(
      g, "PhysArrayUpdate",
      [&] {
        if (slot > 0)
          RemoveRecord(g.PhysLedger, slot);
        else
          StoreRecord(g.PhysLedger, text);  // a full ledger refuses the record silently
      },
      [&] { return text; });
}

int32_t FindPhysRecord(GameState& g, int32_t owner, const std::string& commodity) {
  const Ledger& ledger = g.PhysLedger;  // a search leaves the ledger's stamp alone
  const long count = std::min<long>(StatedCount(ledger), kLedgerSize);
  if (count <= 0 || owner < 1 || owner > kMaxEntity || g.ST(owner) != 1) return 0;
  for (long i = 1; i <= count; ++i) {
    const std::string& r = ledger(i);
    if (OwnedBy(r, owner) && TrimmedField(r, 1) == commodity) return static_cast<int32_t>(i);
  }
  return 0;
}

const std::vector<long>& PhysRecordsOf(GameState& g, int32_t entity) {
  return g.PhysOwners.Of(std::as_const(g.PhysLedger), entity, OwnerOf);
}

double PhysHoldingValue(GameState& g, int32_t entity, const std::string& commodity) {
  g.PhysCostTotal = 0;
  const std::string key = commodity.empty() ? std::string() : text::Left(text::Trim(commodity), 3);
  const long count = std::min<long>(StatedCount(g.PhysLedger), kLedgerSize);
  const Ledger& ledger = g.PhysLedger;
  double value = 0;
  for (const long i : PhysRecordsOf(g, entity)) {
    if (i > count) break;
    const std::string& r = ledger(i);
    const std::string_view held = LeadingKey(r);
    if (!key.empty() && held != key) continue;
    value += Field(r, 3) * UnitWorth(g, held);
    g.PhysCostTotal += Field(r, 4);
  }
  return value * g.ExchRate;
}

void PhysDuplcates(GameState& g, int32_t entity) {
  if (entity < kFirstCompany) return;  // players, banks and insurers
  std::string key;
  Trap(
      g, "PhysDuplcates",
      [&] {
        MergePass(g, entity, key);
        MergePass(g, entity, key);
      },
      [&] { return "Error in combining multiple positions in " + key; }, [&] { return entity; });
}

}  // namespace tess

namespace tess::phys {

const LedgerShape& Shape() {
  static const LedgerShape shape{"the physical commodities ledger",
                                 {{FieldKind::kWord, {}, {std::begin(kCommodities), std::end(kCommodities)}},
                                  fields::kHolder,
                                  {FieldKind::kWhole, {1, fields::kMaxCount}},
                                  // the cost: a trust adds each purchase to it
                                  {FieldKind::kNumber, save::Held(fields::kCorpMillions)}}};
  return shape;
}

}  // namespace tess::phys
