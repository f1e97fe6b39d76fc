#include "trading/futures/futures_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "text/mask.h"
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
  // Trimmed in place: prices are reckoned by name many times a tick.
  std::string_view trimmed = name;
  trimmed.remove_prefix(std::min(trimmed.find_first_not_of(' '), trimmed.size()));
  trimmed.remove_suffix(trimmed.size() - (trimmed.find_last_not_of(' ') + 1));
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
  // Read before it is kept: a text whose fields cannot be read raises,
  // and is not kept beside the fields of another.
  Record parsed = ParseText(record);
  Recent& slot = recent[next];
  next = (next + 1) % recent.size();
  slot.text.assign(record);
  slot.record = std::move(parsed);
  return slot.record;
}

std::string NewRecordText(const Trade& t) {
  return t.name + "|" + text::NumberText(t.owner) + "|" + text::NumberText(t.contracts) + "|" +
         text::NumberText(t.month) + "|" + text::NumberText(t.year) + "|" +
         text::Using("##############.00", t.notional) + "|" + t.price;
}

std::string WithContracts(const std::string& record, double contracts, double notional) {
  constexpr long kFields = 7;
  return WithFieldTexts(record, std::max(kFields, text::ParseCount(record, "|")),
                        {{3, text::NumberText(contracts)}, {6, text::NumberText(notional)}});
}

std::string WithOwner(const std::string& record, int32_t owner) {
  const auto a = record.find('|');
  const auto b = record.find('|', a + 1);
  return record.substr(0, a + 1) + text::NumberText(owner) + (b == std::string::npos ? "" : record.substr(b));
}

const LedgerShape& Shape() {
  // U.S. dollars a unit (a barrel, an ounce, a bushel, an index point): a
  // spot price carried at most five years forward at the highest carry,
  // less than twice the spot, which the stock index's top bounds.
  constexpr save::Range kUnitPrice{0, 2 * save::kStockIndex.hi};
  static const LedgerShape shape{"the futures ledger",
                                 {{FieldKind::kWord, {}, {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS"}},
                                  fields::kHolder,
                                  {FieldKind::kWhole, fields::kCount},
                                  fields::kMonth,
                                  fields::kYear,
                                  {FieldKind::kNumber, fields::kHolderMoney},  // notional
                                  {FieldKind::kNumber, kUnitPrice}}};
  return shape;
}

namespace {

int32_t EntityOf(double owner) { return owner >= 1 && owner <= kMaxEntity ? static_cast<int32_t>(owner) : 0; }

}  // namespace

int32_t OwnerOf(std::string_view record) { return EntityOf(text::Val(text::ParseField(record, "|", 2))); }

Row ParseRow(std::string_view record) {
  Row row;
  row.record = ParseText(record);
  row.owner = EntityOf(row.record.owner);
  row.commodity = CommodityNumber(row.record.name);
  return row;
}

Row OneContract(const std::string& name, int32_t owner, int32_t month, int32_t year) {
  Row row;
  row.record.name = text::Trim(name);
  row.record.owner = owner;
  row.record.contracts = 1;
  row.record.month = month;
  row.record.year = year;
  row.owner = EntityOf(owner);
  row.commodity = CommodityNumber(name);
  return row;
}

namespace {

// A row read from a record of any text: an unreadable record keeps the
// owner that OwnerOf reads (0 when that field too is unreadable), so that
// the lists by owner stay those OwnerOf gives.
Row AnyRow(const std::string& record) {
  if (record.empty()) return {};
  try {
    return ParseRow(record);
  } catch (const RuntimeError&) {
    Row row;
    row.readable = false;
    try {
      row.owner = OwnerOf(record);
    } catch (const RuntimeError&) {
    }
    return row;
  }
}

// The rows of the futures ledger last read, the texts they were read from
// and the elements of each owner (0..kMaxEntity; owner 0 lists the records
// that name none). Ledger stamps are unique across ledgers, so one set kept
// per thread serves every game state.
struct KeptRows {
  std::uint64_t stamp = 0;  // no ledger has stamp 0
  std::vector<std::string> texts;
  std::vector<Row> rows;
  std::vector<std::vector<long>> by_owner;
};

KeptRows& Kept() {
  thread_local KeptRows kept;
  return kept;
}

void ListOwners(KeptRows& k) {
  k.by_owner.resize(static_cast<std::size_t>(kMaxEntity) + 1);
  for (std::vector<long>& elements : k.by_owner) elements.clear();
  for (std::size_t i = 1; i < k.rows.size(); ++i)
    if (!k.texts[i].empty()) k.by_owner[static_cast<std::size_t>(k.rows[i].owner)].push_back(static_cast<long>(i));
}

const std::string& TextAt(const Ledger& ledger, long i) {
  static const std::string kNone;
  return ledger.InRange(i) ? ledger(i) : kNone;
}

// The owner list an element is in: its owner's, none (-1) when empty.
long ListOf(const KeptRows& k, std::size_t i) { return k.texts[i].empty() ? -1 : k.rows[i].owner; }

void MoveOwner(KeptRows& k, long from, long to, long element) {
  if (from == to) return;
  if (from >= 0) {
    std::vector<long>& was = k.by_owner[static_cast<std::size_t>(from)];
    was.erase(std::lower_bound(was.begin(), was.end(), element));
  }
  if (to >= 0) {
    std::vector<long>& now = k.by_owner[static_cast<std::size_t>(to)];
    now.insert(std::lower_bound(now.begin(), now.end(), element), element);
  }
}

// Reads again the records whose text differs from the one last read, and
// moves them between the owners' lists. Most of a rewrite of the ledger
// leaves most records as they were.
const KeptRows& Follow(const Ledger& ledger) {
  KeptRows& k = Kept();
  if (ledger.Stamp() == k.stamp) return k;
  const auto n = static_cast<std::size_t>(std::max(0L, ledger.Hi()) + 1);
  if (k.texts.size() != n) {
    k = KeptRows{};
    k.texts.resize(n);
    k.rows.resize(n);
    ListOwners(k);
  }
  // Read along the cells: most of a ledger is the same empty elements.
  const std::string* cells = ledger.Data();
  const long lo = ledger.Lo();
  for (std::size_t i = 1; i < n; ++i) {
    const auto at = static_cast<long>(i);
    const std::string& text = at >= lo ? cells[at - lo] : TextAt(ledger, at);
    const std::string& was = k.texts[i];
    if (text.size() == was.size() && (text.empty() || std::memcmp(text.data(), was.data(), text.size()) == 0)) continue;
    const long from = ListOf(k, i);
    k.rows[i] = AnyRow(text);
    k.texts[i] = text;
    MoveOwner(k, from, ListOf(k, i), static_cast<long>(i));
  }
  k.stamp = ledger.Stamp();
  return k;
}

}  // namespace

const std::vector<Row>& Rows(const GameState& g) { return Follow(g.FuturesLedger).rows; }

const Row& RowAt(const GameState& g, long i) {
  const std::string& text = g.FuturesLedger(i);  // raises for an element outside the ledger
  const Row& row = Rows(g)[static_cast<std::size_t>(i)];
  if (!row.readable) ParseRow(text);
  return row;
}

const std::vector<long>& RecordsOf(const GameState& g, int32_t entity) {
  static const std::vector<long> kNone;
  const KeptRows& k = Follow(g.FuturesLedger);
  if (entity < 0 || entity > kMaxEntity) return kNone;
  return k.by_owner[static_cast<std::size_t>(entity)];
}

bool RowsMatch(const GameState& g) {
  KeptRows& k = Kept();
  const Ledger& ledger = g.FuturesLedger;
  if (k.stamp != ledger.Stamp()) return true;
  KeptRows fresh;
  fresh.texts.resize(k.texts.size());
  fresh.rows.resize(k.rows.size());
  for (std::size_t i = 1; i < fresh.rows.size(); ++i) {
    fresh.texts[i] = TextAt(ledger, static_cast<long>(i));
    fresh.rows[i] = AnyRow(fresh.texts[i]);
  }
  ListOwners(fresh);
  if (fresh.texts == k.texts && fresh.rows == k.rows && fresh.by_owner == k.by_owner) return true;
  k = KeptRows{};
  return false;
}

namespace {

// The factors of one rate month by month, as compounding gives them: each
// the one before times the month's rate, so that a factor read from here is
// the very double compounded afresh. Prices are carried at a few rates (one
// per commodity while the prime rate stands) over up to a hundred years, many
// times a tick.
struct Compounded {
  std::uint64_t rate_bits = 0;
  double month_rate = 0;
  std::vector<double> factors;  // by months; empty before first use
};

Compounded& CompoundedAt(double rate) {
  thread_local std::array<Compounded, 8> kept;
  thread_local std::size_t next = 0;
  const auto bits = std::bit_cast<std::uint64_t>(rate);
  for (Compounded& c : kept)
    if (!c.factors.empty() && c.rate_bits == bits) return c;
  Compounded& c = kept[next];
  next = (next + 1) % kept.size();
  c.rate_bits = bits;
  c.month_rate = rate;
  c.factors.assign(1, 1.0);
  return c;
}

}  // namespace

double CarryFactor(double rate, int64_t months) {
  Compounded& c = CompoundedAt(rate);
  const auto wanted = static_cast<std::size_t>(std::max<int64_t>(months, 0));
  while (c.factors.size() <= wanted) {
    const std::size_t i = c.factors.size();
    if (i > 12 && i % 12 == 1) c.month_rate *= 0.7;
    c.factors.push_back(c.factors.back() * (1 + c.month_rate));
  }
  return c.factors[wanted];
}

std::string DisplayName(const std::string& name) { return name == "STOCKS" ? "STOCK INDEX" : name; }

double PositionResult(double contracts, double value, double notional) {
  return contracts >= 0 ? value - notional : notional - std::fabs(value);
}

}  // namespace tess::futures
