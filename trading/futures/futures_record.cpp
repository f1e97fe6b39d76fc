#include "trading/futures/futures_record.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::futures {
namespace {

struct Commodity {
  const char* name;
  const char* spec;  // size|unit|number
  double size;
};

constexpr Commodity kCommodities[] = {
    {"OIL", "1000|barrel|1", 1000},  {"GOLD", "100|ounce|2", 100},       {"SILVER", "5000|ounce|3", 5000},
    {"WHEAT", "5000|bushel|4", 5000}, {"CORN", "5000|bushel|5", 5000},    {"STOCKS", "10|unit|6", 10},
    {"BITCOIN", "1000|coin|7", 1000}, {"ETHEREUM", "10000|coin|8", 10000},
};

}  // namespace

int32_t CommodityNumber(std::string_view name) {
  const std::string trimmed = text::Trim(name);
  for (int32_t n = 1; n <= 8; ++n)
    if (trimmed == kCommodities[n - 1].name) return n;
  return 0;
}

const char* ContractSpec(int32_t number) { return kCommodities[number - 1].spec; }

double ContractSize(int32_t number) { return kCommodities[number - 1].size; }

namespace {

Record ParseText(std::string_view record) {
  Record r;
  r.name = text::Trim(text::ParseField(record, "|", 1));
  double* numbers[] = {&r.owner, &r.contracts, &r.month, &r.year, &r.notional, &r.price};
  long field = 2;
  for (double* n : numbers) *n = text::Val(text::ParseField(record, "|", field++));
  return r;
}

// Valuing a position and reckoning its margin read the same record several
// times in a row, so the last few texts read are kept with their fields.
struct Recent {
  std::string text;
  Record record;
};

}  // namespace

Record Parse(std::string_view record) {
  thread_local std::array<Recent, 4> recent;
  thread_local std::size_t next = 0;
  for (const Recent& r : recent)
    if (r.text == record) return r.record;
  Recent& slot = recent[next];
  next = (next + 1) % recent.size();
  slot.text.assign(record);
  slot.record = ParseText(record);
  return slot.record;
}

int32_t OwnerOf(std::string_view record) {
  const double owner = text::Val(text::ParseField(record, "|", 2));
  return owner >= 1 && owner <= kMaxEntity ? static_cast<int32_t>(owner) : 0;
}

const std::vector<long>& RecordsOf(GameState& g, int32_t entity) {
  return g.FuturesOwners.Of(std::as_const(g.FuturesLedger), entity, OwnerOf);
}

std::string DisplayName(const std::string& name) { return name == "STOCKS" ? "STOCK INDEX" : name; }

double PositionResult(double contracts, double value, double notional) {
  return contracts >= 0 ? value - notional : notional - std::fabs(value);
}

}  // namespace tess::futures
