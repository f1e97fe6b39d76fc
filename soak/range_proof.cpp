#include "soak/range_proof.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/deals/offers_board.h"
#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "setup/slot_files.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "text/numbers.h"
#include "text/record.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"
#include "trading/futures/futures_record.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"
#include "trading/swaps/swap_record.h"

namespace tess::soak {
namespace {

using save::FieldPlace;
using save::Kind;
using save::Range;

constexpr int32_t kBurst = 400;

// The kinds of entity a per-entity field is proved for.
int EntityKind(int32_t n) {
  if (IsPlayer(n)) return 1;
  if (IsBank(n)) return 2;
  if (IsInsurer(n)) return 3;
  if (n >= kFirstCompany && n < kFirstHoldingSlot) return 4;
  if (IsCompany(n)) return 5;
  if (IsFund(n)) return 6;
  return 7;  // the market series
}

// A number as the file may hold it, with its significant digits.
std::string Number(long double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, v);
  std::string s = text;
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// The value of the end of `range` that a field of `kind` holds: a whole
// number for a whole field; the single nearest the end, as a cell of the
// game holds the end when play sets it there (one that lies just outside,
// as 1.2 does, is refused and found); the nearest double on the inside; the
// end itself for an extended field.
long double EndValue(Kind kind, const Range& range, bool high) {
  const long double end = high ? range.hi : range.lo;
  switch (kind) {
    case Kind::kInt16:
    case Kind::kInt32:
    case Kind::kInt64: {
      const long double lo = kind == Kind::kInt16 ? INT16_MIN : kind == Kind::kInt32 ? INT32_MIN : -9.2e18L;
      const long double hi = kind == Kind::kInt16 ? INT16_MAX : kind == Kind::kInt32 ? INT32_MAX : 9.2e18L;
      return std::clamp(high ? std::floor(end) : std::ceil(end), lo, hi);
    }
    case Kind::kSingle: return static_cast<float>(end);
    case Kind::kDouble: {
      auto v = static_cast<double>(end);
      if (!range.Holds(v)) v = std::nextafter(v, high ? -DBL_MAX : DBL_MAX);
      return v;
    }
    default: return end;
  }
}

// `v`, a value of `range`, as the game's record writer writes a field of
// `kind`; EndText its end so: an end its digits push outside the range is
// refused, and found.
std::string ValueText(Kind kind, const Range& range, long double v) {
  text::RecordWriter w;
  switch (kind) {
    case Kind::kInt16:
    case Kind::kInt32:
    case Kind::kInt64: w.WriteInt(static_cast<int64_t>(v)); break;
    case Kind::kSingle: w.WriteSingle(static_cast<float>(v)); break;
    // A double at a scaled end is written, as a save writes it, with the
    // 15-digit text that reads back inside the range.
    case Kind::kDouble: w.WriteDoubleWithin(static_cast<double>(v), range.lo, range.hi); break;
    default: w.WriteExtended(v); break;
  }
  return w.Take();
}

std::string EndText(Kind kind, const Range& range, bool high) { return ValueText(kind, range, EndValue(kind, range, high)); }

// Whether `t` is a number as the game writes one in a text (a ledger's
// count, the version).
bool NumberInText(const std::string& t) {
  const std::string trimmed = text::Trim(t);
  return !trimmed.empty() && trimmed.find_first_not_of("0123456789.-") == std::string::npos &&
         std::isdigit(static_cast<unsigned char>(trimmed.back()));
}

// A text at `longest`, of the form the text the game wrote has, so that the
// reader takes it as the text it lengthens: a number with zeros before it,
// bond terms with zeros before the coupon (terms of a company without bonds
// are given some), any other text filled with W's.
std::string LongestText(const std::string& now, const FieldPlace& p) {
  if (now.size() >= p.longest) return now;
  const std::size_t pad = p.longest - now.size();
  if (p.bond_terms) {
    const std::string terms = now.empty() ? "2040@07.25" : now;
    const std::size_t at = terms.rfind('@') + 1;
    return terms.substr(0, at) + std::string(p.longest - terms.size(), '0') + terms.substr(at);
  }
  if (NumberInText(now)) {
    const std::size_t digits = now.find_first_of("0123456789.");
    return now.substr(0, digits) + std::string(pad, '0') + now.substr(digits);
  }
  return std::string(p.longest, 'W');
}

// The place of the walk, for the names of the ends.
std::string WalkName(const FieldPlace& p) {
  std::string file = p.at.file;
  const auto slash = file.rfind('/');
  if (slash != std::string::npos) file = file.substr(slash + 1);
  return file + ":" + std::to_string(p.at.line) + " field " + std::to_string(p.field);
}

// The span of the field's text in `bytes`: after the "," that may stand at
// its place, up to the next "," or line end; a text with its quotes.
std::pair<std::size_t, std::size_t> Span(const std::string& bytes, const FieldPlace& p) {
  std::size_t start = p.offset;
  if (start < bytes.size() && bytes[start] == ',') start += 1;
  if (p.text) return {start, bytes.find('"', start + 1) + 1};
  return {start, bytes.find_first_of(",\r\n", start)};
}

// The ledgers whose records have fields of their own, by the part's name.
const LedgerShape* ShapeOf(const std::string& section) {
  static const std::vector<const LedgerShape*> shapes = {&OptionShape(), &futures::Shape(), &swaps::Shape(),
                                                         &phys::Shape(), &OffersShape()};
  for (const LedgerShape* s : shapes)
    if (section.rfind(s->name + ", record ", 0) == 0) return s;
  return nullptr;
}

// The part's name without its record number: ledger records are sampled as
// one field.
std::string PartOf(const std::string& section) {
  const auto at = section.find(", record ");
  return at == std::string::npos ? section : section.substr(0, at);
}

// A number field of a ledger record at an end of its range, as the ledgers
// write their numbers (with the game's 15 digits).
std::string LedgerFieldEnd(const FieldRule& rule, bool high) {
  const long double v = rule.kind == FieldKind::kQuarter
                            ? (high ? rule.range.hi : std::floor(rule.range.lo) + 0.1L)
                            : EndValue(rule.kind == FieldKind::kNumber ? Kind::kDouble : Kind::kInt64, rule.range, high);
  return text::NumberText(static_cast<double>(v));
}

// Each number field of a ledger record at the ends of its range.
void LedgerRecordEnds(const std::string& bytes, const FieldPlace& p, const LedgerShape& shape,
                      std::vector<RangeEnd>& ends) {
  const auto span = Span(bytes, p);
  const std::string record = bytes.substr(span.first + 1, span.second - span.first - 2);
  for (std::size_t f = 0; f < shape.fields.size(); ++f) {
    const FieldRule& rule = shape.fields[f];
    if (rule.kind == FieldKind::kWord || rule.kind == FieldKind::kHolder) continue;
    for (const bool high : {false, true}) {
      const std::string value = LedgerFieldEnd(rule, high);
      const auto field = static_cast<long>(f + 1);
      const std::string changed = WithFieldTexts(record, static_cast<long>(shape.fields.size()), {{field, value}});
      ends.push_back({p.section + " field " + std::to_string(field) + " = " + value, span.first, span.second,
                      "\"" + changed + "\"", RangeText(rule.range), shape.name + " field " + std::to_string(field),
                      nullptr, ""});
    }
  }
}

// The records a count at `places[i]` decides: a field of a record of its
// own followed by records of the same holder in the same part (a holder's
// slots, a history's months), as many places as `[first, last)` spans. None
// (first == last) for another field.
std::pair<std::size_t, std::size_t> CountedPlaces(const std::string& bytes, const std::vector<FieldPlace>& places,
                                                  std::size_t i) {
  const FieldPlace& p = places[i];
  const auto own_line = [&](std::size_t k) { return k >= places.size() || bytes[places[k].offset] != ','; };
  if (p.text || !own_line(i) || !own_line(i + 1) || p.entity == 0) return {i + 1, i + 1};
  std::size_t last = i + 1;
  while (last < places.size() && places[last].section == p.section && places[last].entity == p.entity) ++last;
  return {i + 1, last};
}

// The places of the last slot of the records the count at `places[i]`
// decides, [from, to): none when it counts none, or the records are not
// slots of a few fields each.
std::pair<std::size_t, std::size_t> LastSlot(const std::string& bytes, const std::vector<FieldPlace>& places,
                                             std::size_t i) {
  const auto [first, last] = CountedPlaces(bytes, places, i);
  const auto span = Span(bytes, places[i]);
  const long double now = text::Val(bytes.substr(span.first, span.second - span.first));
  const std::size_t fields = last - first;
  if (now < 1 || fields == 0 || fields % static_cast<std::size_t>(now) != 0) return {last, last};
  return {last - fields / static_cast<std::size_t>(now), last};
}

// Lays out, for a count's end, the records the game writes with that count:
// at 0 none of them; at more than the file holds, slots after them shaped as
// the holder's last slot, or as another holder's when it has none, each of
// an active corporation the holder does not hold yet (`companies`), every
// other field 0 or empty. The reader only reads the records a count names,
// so an end of a count set alone would misread the rest of the file.
void LayCountedRecords(const std::string& bytes, const std::vector<FieldPlace>& places, std::size_t i,
                       long double end, const std::vector<int32_t>& companies, RangeEnd& e) {
  const auto [first, last] = CountedPlaces(bytes, places, i);
  const auto offset = [&](std::size_t k) { return k < places.size() ? places[k].offset : bytes.size(); };
  const long double now = text::Val(bytes.substr(e.start, e.end - e.start));
  if (end == now) return;
  e.counted_start = offset(first);
  e.counted_end = offset(last);
  if (end == 0 && first != last) {
    e.counted = "";
    return;
  }
  // Slots are laid out for a count of a holder's slots only: a holder that
  // has none has no records after its count.
  const FieldPlace& p = places[i];
  if (end <= now || p.range.lo != save::kSlotCount.lo || p.range.hi != save::kSlotCount.hi) return;
  auto [from, to] = LastSlot(bytes, places, i);
  for (std::size_t j = 0; j < places.size() && from == to; ++j) {
    const FieldPlace& q = places[j];
    if (j != i && q.entity != p.entity && q.section == p.section && q.at.line == p.at.line &&
        std::string_view(q.at.file) == p.at.file)
      std::tie(from, to) = LastSlot(bytes, places, j);
  }
  if (from == to) return;
  // The companies the holder holds already: the first field of each slot.
  std::set<int32_t> held;
  for (std::size_t k = first; k < last; k += to - from) {
    const auto span = Span(bytes, places[k]);
    held.insert(static_cast<int32_t>(text::Val(bytes.substr(span.first, span.second - span.first))));
  }
  std::string counted = bytes.substr(e.counted_start, e.counted_end - e.counted_start);
  auto company = companies.begin();
  for (long double n = now; n < end; n += 1) {
    while (company != companies.end() && (held.contains(*company) || *company == p.entity)) ++company;
    if (company == companies.end()) return;
    for (std::size_t k = from; k < to; ++k) {
      const std::string field = bytes.substr(offset(k), offset(k + 1) - offset(k));
      const bool comma = !field.empty() && field[0] == ',';
      const auto line_end = field.find("\r\n");
      const std::string value = k == from ? std::to_string(*company) : places[k].text ? "\"\"" : "0";
      counted += (comma ? "," : "") + value + (line_end == std::string::npos ? "" : field.substr(line_end));
    }
    ++company;
  }
  e.counted = std::move(counted);
}

// Whether the place is one a proof takes: per entity, the first two
// entities of each kind; otherwise the first two records.
class Sampler {
 public:
  bool Take(const FieldPlace& p) {
    const std::string key = WalkName(p) + "|" + PartOf(p.section) + "|" +
                            std::to_string(p.entity == 0 ? 0 : EntityKind(p.entity));
    std::vector<int64_t>& seen = seen_[key];
    const int64_t who = p.entity == 0 ? static_cast<int64_t>(p.offset) : p.entity;
    // An entity's field is taken at its first record only (a history's
    // first month).
    if (std::find(seen.begin(), seen.end(), who) != seen.end() || seen.size() >= 2) return false;
    seen.push_back(who);
    return true;
  }

 private:
  std::map<std::string, std::vector<int64_t>> seen_;
};

// The storylines by name, each beginning as its outbreak begins it: the oil
// crisis at its first level, the mortgage crisis at its longest countdown,
// the pandemic at its worst phase.
struct StorylineStart {
  ProofWorld::Storyline storyline;
  const char* name;
  void (*start)(GameState& g);
};
constexpr StorylineStart kStorylines[] = {
    {ProofWorld::Storyline::kOilCrisis, "oil crisis",
     [](GameState& g) {
       g.OilCrisis = 1;
       g.OilCrisisLevel = 2;
     }},
    {ProofWorld::Storyline::kMortgageCrisis, "mortgage crisis", [](GameState& g) { g.SubprimeStage = 9; }},
    {ProofWorld::Storyline::kPandemic, "pandemic",
     [](GameState& g) {
       g.PANDEMIC = 5;
       g.PhaseCount = 5;
     }},
};

// Computer players hold no options, so the played game's option ledger is
// empty and its fields would go unproved: the human seat buys ten calls at
// the money, due at the end of next year, on the first company a call can
// be had on (a share priced 5 to 1,000), and pays a tenth of the shares'
// price for them; every player with an empty watch list watches it.
void BuyCallsForTheHumanSeat(GameState& g) {
  if (LedgerStatedCount(g.OptionLedger) > 0) return;
  int32_t seat = 0;
  for (int32_t p = 1; p <= g.NumPlayers && seat == 0; ++p)
    if (g.ST(p) == 1 && g.IsComputer(p) == 0) seat = p;
  for (int32_t c = kFirstCompany; seat != 0 && c < kFirstHoldingSlot; ++c) {
    const double price = g.ST(c) == 1 && g.Shares(c) > 0 ? g.MktValue(c) / g.Shares(c) : 0;
    if (price < 5 || price > 1000) continue;
    constexpr double contracts = 10;
    const double premium = 0.1 * contracts * kSharesPerContract * price;
    const OptionRecord calls{static_cast<double>(c), kCallOption, static_cast<double>(seat), contracts,
                             std::round(price), 12, static_cast<double>(g.Year + 1), premium};
    g.OptionLedger(1) = OptionRecordText(calls);
    g.OptionLedger(0) = "1";
    g.Cash(seat) -= calls.money;
    // Every player watches the company, so that a watch list's count can be
    // proved at both ends (any count but 0 has all the list's slots in the
    // file).
    for (int32_t p = 1; p <= g.NumPlayers; ++p) {
      if (g.WatchCorp(0, p) != 0) continue;
      g.WatchCorp(0, p) = 1;
      g.WatchCorp(1, p) = c;
    }
    return;
  }
}

// An entity's status, which decides the parts that hold its records.
bool IsStatus(const FieldPlace& p) {
  return p.section == "the world tables" && p.entity >= 1 && !p.range.held && p.range.lo == save::kStatus.lo &&
         p.range.hi == save::kStatus.hi;
}

// How to set the cell of `p` in the game: the walk's own way for a cell of
// the game, a status through its table; none for the rest.
std::function<void(long double)> CellSetter(GameState& g, const FieldPlace& p) {
  if (p.set) return p.set;
  if (IsStatus(p)) return [&g, n = p.entity](long double v) { g.ST(n) = static_cast<int32_t>(v); };
  return nullptr;
}

// The file the game's writer writes with the cell of `places[i]` at `end`
// (the text `end_text`): empty when that file does not hold the end at the
// field's place. The game is left as it was.
std::function<std::string()> Rewrite(const std::shared_ptr<ShippedGame>& game, const FieldPlace& p, std::size_t i,
                                     long double end, const std::string& end_text, long double now) {
  std::function<void(long double)> set = CellSetter(*game->g, p);
  if (!set) return nullptr;
  return [game, set, i, end, end_text, now] {
    set(end);
    save::FieldMap map = save::MapFields(*game->g);
    set(now);
    if (i >= map.places.size()) return std::string();
    const auto span = Span(map.bytes, map.places[i]);
    return map.bytes.substr(span.first, span.second - span.first) == end_text ? std::move(map.bytes)
                                                                              : std::string();
  };
}


// The kinds of entity by name, for the names of the columns.
std::string KindName(int32_t entity) {
  static const char* const names[] = {"records", "players", "banks", "insurers", "operating companies",
                                      "holding companies", "funds", "market series"};
  return names[entity == 0 ? 0 : EntityKind(entity)];
}

// Whether the field decides what the file holds after it: an entity's
// status (which parts hold its records), a holder's count of slots, the
// game's count of players. Set in the text, the reader would misread what
// follows.
bool DecidesWhatFollows(const FieldPlace& p) {
  const auto is = [&](const Range& r) { return p.range.lo == r.lo && p.range.hi == r.hi; };
  return !p.text && (IsStatus(p) || is(save::kSlotCount) || (p.entity == 0 && is(save::kPlayersInGame)));
}

// What the places of one column share: the place of the walk, the part
// (a ledger's records as one) and the kind of entity. A record of the
// header is a column of its own, but for the years of the game, which one
// place of the walk writes.
std::string ColumnKey(const FieldPlace& p) {
  return WalkName(p) + "|" + PartOf(p.section) + "|" + std::to_string(p.entity == 0 ? 0 : EntityKind(p.entity));
}

// Where a place lies, to find it again in a file written anew.
std::tuple<std::string, std::string, unsigned, int, int32_t> PlaceIn(const FieldPlace& p) {
  return {p.section, p.at.file, p.at.line, p.field, p.entity};
}

// The file the game's writer writes with every cell of a column at its end
// (`texts`, the text each place must hold, by where it lies): empty when a
// place has no way to set its cell, or the file written does not hold the
// end at every place of the column that it writes. The game is left as it
// was.
std::function<std::string()> RewriteColumn(const std::shared_ptr<ShippedGame>& game,
                                           const std::vector<const FieldPlace*>& column,
                                           const std::vector<long double>& values,
                                           std::map<std::tuple<std::string, std::string, unsigned, int, int32_t>,
                                                    std::string> texts) {
  std::vector<std::function<void(long double)>> setters;
  for (const FieldPlace* p : column) {
    setters.push_back(CellSetter(*game->g, *p));
    if (!setters.back()) return nullptr;
  }
  return [game, setters, values, texts] {
    const GameCopy before(*game->g);
    for (std::size_t k = 0; k < setters.size(); ++k) setters[k](values[k]);
    save::FieldMap map = save::MapFields(*game->g);
    before.PutBack(*game->g);
    std::size_t met = 0;
    for (const FieldPlace& q : map.places) {
      const auto want = texts.find(PlaceIn(q));
      if (want == texts.end()) continue;
      const auto span = Span(map.bytes, q);
      if (map.bytes.compare(span.first, span.second - span.first, want->second) != 0) return std::string();
      met += 1;
    }
    return met == 0 ? std::string() : std::move(map.bytes);
  };
}

// The column's cells all moved by one amount, as far as the cell nearest
// its end goes to reach it (at the top when `high`): cells that a rule ties
// together in order (the first, the current and the last year of the game)
// keep their distances, and the column reaches its end still agreeing.
std::vector<ColumnEnd::Edit> Shifted(const std::string& bytes, const std::vector<FieldPlace>& all,
                                     const std::vector<std::size_t>& places, bool high) {
  std::vector<long double> now;
  long double room = LDBL_MAX;
  for (const std::size_t i : places) {
    const FieldPlace& q = all[i];
    const auto span = Span(bytes, q);
    now.push_back(text::Val(bytes.substr(span.first, span.second - span.first)));
    room = std::min(room, high ? EndValue(q.kind, q.range, true) - now.back()
                               : now.back() - EndValue(q.kind, q.range, false));
  }
  if (room <= 0) return {};
  std::vector<ColumnEnd::Edit> edits;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const FieldPlace& q = all[places[k]];
    const auto span = Span(bytes, q);
    // Held inside the cell's own range against the last digit's rounding.
    const long double moved = std::clamp(now[k] + (high ? room : -room), EndValue(q.kind, q.range, false),
                                         EndValue(q.kind, q.range, true));
    edits.push_back({span.first, span.second, ValueText(q.kind, q.range, moved)});
  }
  return edits;
}

// Every column's ends: each number field at each end of its own range (and
// at none, for a range that takes none), a text at its longest, a ledger
// record's every number field at the ends of its own range, set for every
// place of the column at once.
std::vector<ColumnEnd> ColumnsOf(const std::shared_ptr<ShippedGame>& game, const save::FieldMap& map) {
  const std::string& bytes = map.bytes;
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::size_t>> columns;
  for (std::size_t i = 0; i < map.places.size(); ++i) {
    const FieldPlace& p = map.places[i];
    if (p.line) continue;
    auto [at, fresh] = columns.try_emplace(ColumnKey(p));
    if (fresh) order.push_back(at->first);
    at->second.push_back(i);
  }
  std::vector<ColumnEnd> ends;
  for (const std::string& key : order) {
    const std::vector<std::size_t>& places = columns[key];
    const FieldPlace& first = map.places[places.front()];
    const std::string cells =
        places.size() == 1 ? "1 cell" : std::to_string(places.size()) + " " + KindName(first.entity);
    const std::string where = PartOf(first.section) + ", " + cells + ", " + WalkName(first);
    // Each place's text at one end of the column, by a place's index.
    const auto column_end = [&](const std::string& name, const std::string& range, const std::string& sample_key,
                                const std::function<std::string(const FieldPlace&)>& text) {
      ColumnEnd e{"column " + where + name, range, sample_key, places.size(), {}, {}, true, nullptr, ""};
      for (const std::size_t i : places) {
        const auto span = Span(bytes, map.places[i]);
        e.edits.push_back({span.first, span.second, text(map.places[i])});
      }
      ends.push_back(std::move(e));
    };
    if (first.text) {
      if (const LedgerShape* shape = ShapeOf(first.section)) {
        for (std::size_t f = 0; f < shape->fields.size(); ++f) {
          const FieldRule& rule = shape->fields[f];
          if (rule.kind == FieldKind::kWord || rule.kind == FieldKind::kHolder) continue;
          for (const bool high : {false, true}) {
            const std::string value = LedgerFieldEnd(rule, high);
            const auto field = static_cast<long>(f + 1);
            column_end(" field " + std::to_string(field) + " = " + value, RangeText(rule.range),
                       shape->name + " field " + std::to_string(field), [&](const FieldPlace& q) {
                         const auto span = Span(bytes, q);
                         const std::string record = bytes.substr(span.first + 1, span.second - span.first - 2);
                         return "\"" +
                                WithFieldTexts(record, static_cast<long>(shape->fields.size()), {{field, value}}) +
                                "\"";
                       });
          }
        }
        continue;
      }
      column_end(" text of " + std::to_string(first.longest), "text of " + std::to_string(first.longest), "text",
                 [&](const FieldPlace& q) {
                   const auto span = Span(bytes, q);
                   return "\"" + LongestText(bytes.substr(span.first + 1, span.second - span.first - 2), q) + "\"";
                 });
      continue;
    }
    const bool decides = std::any_of(places.begin(), places.end(),
                                     [&](std::size_t i) { return DecidesWhatFollows(map.places[i]); });
    const auto number_end = [&](const std::string& name, const std::string& range,
                                const std::function<long double(const FieldPlace&)>& value,
                                const std::function<std::string(const FieldPlace&)>& text) {
      column_end(name, range, range, text);
      std::vector<const FieldPlace*> cells;
      std::vector<long double> values;
      std::map<std::tuple<std::string, std::string, unsigned, int, int32_t>, std::string> texts;
      for (const ColumnEnd::Edit& edit : ends.back().edits) {
        const FieldPlace& q = map.places[places[cells.size()]];
        cells.push_back(&q);
        values.push_back(value(q));
        texts[PlaceIn(q)] = edit.text;
      }
      ends.back().rewrite = RewriteColumn(game, cells, values, std::move(texts));
      // A column whose cells decide what follows them is played only as the
      // game writes it.
      if (decides) ends.back().edits.clear();
    };
    for (const bool high : {false, true}) {
      const std::string value = EndText(first.kind, first.range, high);
      number_end(" = " + value, RangeText(first.range),
                 [&](const FieldPlace& q) { return EndValue(q.kind, q.range, high); },
                 [&](const FieldPlace& q) { return EndText(q.kind, q.range, high); });
      ends.back().top = high;
      if (!decides && places.size() > 1) ends.back().shifted = Shifted(bytes, map.places, places, high);
    }
    if (first.range.or_none)
      number_end(" = 0", RangeText(first.range) + " or 0", [](const FieldPlace&) { return 0.0L; },
                 [](const FieldPlace&) { return std::string("0"); });
  }
  return ends;
}

}  // namespace

std::optional<ProofWorld::Storyline> ProofWorld::StorylineNamed(const std::string& name) {
  for (const StorylineStart& s : kStorylines)
    if (name == s.name) return s.storyline;
  return std::nullopt;
}

std::string ProofWorld::Name() const {
  std::string name;
  if (clock_year != 0) name += "clock in " + std::to_string(clock_year);
  for (const StorylineStart& s : kStorylines)
    if (s.storyline == storyline) name += std::string(name.empty() ? "" : ", ") + s.name + " under way";
  return name;
}

std::vector<RangeEnd> RangeEnds(const std::string& data_dir, uint32_t seed, int quarters, const std::string& currency,
                                std::vector<ColumnEnd>* columns, const ProofWorld& world) {
  GameSpec spec{10, 1, 30, seed};
  spec.currency = currency;
  const auto game = std::make_shared<ShippedGame>(data_dir);
  if (world.clock_year != 0) game->hp.clock.Set({world.clock_year, 6, 1, 9, 0, 0, 0.0});
  game->Generate(spec);
  GameState& g = *game->g;
  for (int q = 0; q < quarters && g.NoGame != "Y";) {
    const int32_t quarter = g.Quarter;
    game->FastForward(kBurst);
    game->EndTurn();
    if (g.Quarter != quarter) ++q;
  }
  for (const StorylineStart& s : kStorylines)
    if (s.storyline == world.storyline) s.start(g);
  BuyCallsForTheHumanSeat(g);
  save::FieldMap map = save::MapFields(g);
  const auto work = std::make_shared<const std::string>(std::move(map.bytes));
  // The companies a count's laid-out slots hold: operating companies of the
  // game, which any holder may hold.
  std::vector<int32_t> companies;
  for (int32_t c = kFirstCompany; c < kFirstHoldingSlot; ++c)
    if (g.ST(c) == 1) companies.push_back(c);
  std::vector<RangeEnd> ends;
  Sampler sampler;
  for (std::size_t i = 0; i < map.places.size(); ++i) {
    const FieldPlace& p = map.places[i];
    if (p.line || !sampler.Take(p)) continue;
    const std::string where = p.section + ", entity " + std::to_string(p.entity) + ", " + WalkName(p);
    if (p.text) {
      if (const LedgerShape* shape = ShapeOf(p.section)) {
        LedgerRecordEnds(*work, p, *shape, ends);
        continue;
      }
      const auto span = Span(*work, p);
      const std::string now = work->substr(span.first + 1, span.second - span.first - 2);
      ends.push_back({where + " text of " + std::to_string(p.longest), span.first, span.second,
                      "\"" + LongestText(now, p) + "\"", "text of " + std::to_string(p.longest), "text", nullptr,
                      ""});
      continue;
    }
    for (const bool high : {false, true}) {
      const std::string value = EndText(p.kind, p.range, high);
      const auto span = Span(*work, p);
      ends.push_back(
          {where + " = " + value, span.first, span.second, value, RangeText(p.range), RangeText(p.range), nullptr, ""});
      const long double end = EndValue(p.kind, p.range, high);
      LayCountedRecords(*work, map.places, i, end, companies, ends.back());
      ends.back().rewrite =
          Rewrite(game, p, i, end, value, text::Val(work->substr(span.first, span.second - span.first)));
      // The game's count of players decides the records of every part kept
      // per player: an end other than the game's own cannot be set alone.
      ends.back().alone = !(p.range.lo == save::kPlayersInGame.lo && p.range.hi == save::kPlayersInGame.hi &&
                            p.entity == 0 && ends.back().text != work->substr(span.first, span.second - span.first));
    }
    // A range that takes none (0) besides its own values: a lender, a bank or
    // none, is proved at none too.
    if (p.range.or_none) {
      const auto span = Span(*work, p);
      ends.push_back({where + " = 0", span.first, span.second, "0", RangeText(p.range) + " or 0",
                      RangeText(p.range) + " or 0", nullptr, ""});
    }
  }
  for (RangeEnd& e : ends) {
    e.work = work;
    e.currency = currency;
  }
  if (columns) {
    map.bytes = *work;
    *columns = ColumnsOf(game, map);
    for (ColumnEnd& e : *columns) {
      e.work = work;
      e.currency = currency;
    }
  }
  return ends;
}

std::string RangeText(const save::Range& r) { return Number(r.lo, 17) + ".." + Number(r.hi, 17); }

std::string ColumnEnd::Bytes(const std::vector<Edit>& made) const {
  std::string bytes;
  std::size_t at = 0;
  for (const Edit& e : made) {
    bytes.append(*work, at, e.start - at).append(e.text);
    at = e.end;
  }
  return bytes.append(*work, at);
}

std::vector<ColumnEnd> SampleColumns(const std::vector<ColumnEnd>& columns) {
  std::set<std::string> taken;
  std::vector<ColumnEnd> sample;
  for (const ColumnEnd& e : columns)
    if (e.top && taken.insert(e.key).second) sample.push_back(e);
  return sample;
}

bool HeldPastItsEnd(const Fault& outside) { return outside.kind == kAmountPastItsEnd; }

void BurstChecks::Check() {
  for (Fault& f : watch_.Take()) faults.push_back(std::move(f));
  for (Fault& f : CheckCellsAgree(g_)) faults.push_back(std::move(f));
  for (Fault& f : CheckCellRanges(g_)) {
    if (std::find(outside_.begin(), outside_.end(), f.detail) != outside_.end()) continue;
    outside_.push_back(f.detail);
    if (HeldPastItsEnd(f)) {
      held.push_back(f.detail);
    } else {
      faults.push_back(std::move(f));
    }
  }
}

int PlayQuarters(ShippedGame& game, int quarters, BurstChecks& checks) {
  GameState& g = *game.g;
  int played = 0;
  for (int bursts = 0; played < quarters && g.NoGame != "Y" && bursts < 16 * quarters; ++bursts) {
    const int32_t quarter = g.Quarter;
    game.FastForward(kBurst);
    game.EndTurn();
    checks.Check();
    if (g.Quarter != quarter) played += 1;
  }
  return played;
}

std::string SlotFileOf(GameState& g, const std::string& work) {
  std::string slot = "@EC" + g.Version + "\r\n";
  for (std::size_t at = 0, end = 0; at < work.size(); at = end + 2) {
    end = std::min(work.find("\r\n", at), work.size());
    slot += *MailGameScramble(g, work.substr(at, end - at)) + "\r\n";
  }
  return slot;
}

namespace {

// PlayEnd, but for a box or a form that no one answers.
void PlayOn(const std::string& bytes, const std::string& data_dir, uint32_t seed, int quarters, EndPlayed& played) {
  ShippedGame fresh(data_dir);
  fresh.hp.ui.AcceptAllBoxes();
  // A game that ends (no player left in it) shows the net worth chart; the
  // player closes it.
  fresh.hp.ui.OnEveryForm("FORM17", [](platform::headless::FormDriver& chart) { chart.Close(); });
  GameState& g = *fresh.g;
  g.rng.Fix(seed);
  fresh.dir.Write(SlotFileName(1), SlotFileOf(g, bytes));
  if (!OpenSlot(g, 1) || g.GameLoaded != 1) {
    played.refused = true;
    for (const ErrorReport& e : fresh.errors) played.refusal += e.routine + " " + std::to_string(e.number) + " " + e.diagnostic;
    // A file the Open turns away with a notice of its own (an old version).
    for (const auto& b : fresh.hp.ui.Boxes())
      if (played.refusal.empty()) played.refusal = b.box.text;
    played.by_rule = fresh.errors.size() == 1 && fresh.errors[0].diagnostic.find(save::kCellsDisagree) != std::string::npos;
    if (played.refusal.empty()) {
      played.faults.push_back({"refused without a notice", 0, "the file did not open"});
    } else if (!played.by_rule) {
      played.faults.push_back({"refused inside its range", 0, played.refusal});
    }
    return;
  }
  auto report = [&](const std::vector<Fault>& faults) {
    for (const Fault& f : faults) played.faults.push_back(f);
  };
  report(CheckReports(fresh.errors, {}));
  fresh.errors.clear();
  {
    BurstChecks checks(g);
    played.quarters = PlayQuarters(fresh, quarters, checks);
    // Then on up to the next wrap of the pass, where the hold brings every
    // amount play carried past its end back to it: the save comes there,
    // before the quarter's close (at the players' turns) can carry one past
    // again.
    bool wrapped = false;
    for (int bursts = 0; bursts < 8 && g.NoGame != "Y" && !wrapped; ++bursts) {
      const int32_t to_wrap = kMaxEntity + 1 - g.COCNT;
      const int32_t before = g.COCNT;
      fresh.FastForward(std::clamp(to_wrap, 1, kBurst));
      wrapped = g.COCNT < before && g.COCNT >= 1 && g.COCNT <= g.NumPlayers;
      if (!wrapped) fresh.EndTurn();
      checks.Check();
    }
    for (Fault& f : checks.faults) played.faults.push_back(std::move(f));
    for (std::string& h : checks.held) played.held.push_back(std::move(h));
  }
  report(CheckState(g));
  // Every box and notice of the open and the quarter: one that tells of an
  // error is a fault.
  std::vector<std::string> texts;
  for (const auto& b : fresh.hp.ui.Boxes()) texts.push_back(b.box.text);
  for (const std::string& n : fresh.hp.processes.Notices()) texts.push_back(n);
  report(CheckReports(fresh.errors, texts));
  fresh.errors.clear();
  if (g.GameLoaded == 1 && g.NoGame != "Y") report(CheckReload(fresh, data_dir));
}

}  // namespace

EndPlayed PlayEnd(const std::string& bytes, const std::string& data_dir, uint32_t seed, int quarters) {
  EndPlayed played;
  // The players' seats all answer as the game's scripted player does: a
  // box or a form the game shows beyond those stops the play, and is told.
  try {
    PlayOn(bytes, data_dir, seed, quarters, played);
  } catch (const platform::headless::ScriptFailure& stopped) {
    played.faults.push_back({"play stopped by a box or form no one answers", 0, stopped.message});
  }
  return played;
}

}  // namespace tess::soak
