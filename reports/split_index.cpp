// The split of the Global Stock Index: when the index leaves its readable
// band the divisor changes five-fold, and everything held in index points
// follows: the index's history, the open index futures and the index alerts.
#include "reports/split_index.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "reports/history.h"
#include "shell/play/main_refresh.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alert_list.h"
#include "trading/ledger_fields.h"

namespace tess {
namespace {

// What one direction of the change multiplies.
struct IndexChange {
  double divisor;     // IndexRatio
  int32_t percent;    // the index history, as ScaleHistory takes it
  double points;      // the index, its base level, prices in index points
  double contracts;   // the contracts of an index futures position
  const char* notice;
};

const IndexChange kSplit = {
    5, -80, 0.2, 5,
    "Because the Global Stock Index has reached a very high level of over 90,000, the index divisor "
    "has been changed by a factor of 5, splitting the index to 1/5 of its former level."};
const IndexChange kReverseSplit = {
    0.2, 400, 5, 0.2,
    "Because the Global Stock Index has reached a very low level, below 1,000, the index divisor "
    "has been changed by a factor of 5, reverse splitting the index to 5 times its former level."};

// Both ledgers' records hold seven fields; a shorter one is left alone.
constexpr long kRecordFields = 7;

bool Complete(const std::string& record) { return text::ParseCount(record, "|") >= kRecordFields; }

std::string Whole(double v) { return text::NumberText(text::RoundHalfEven(v)); }

// The contracts of a position after the change. A live position keeps at
// least one contract on its side: a count of 0 would leave a record that
// still holds its notional amount but no position. An index that play
// carried far past its band is split many times over, and each split
// multiplies the count five-fold: the count is held at the most a futures
// record can hold, as the ledger's other amounts are held at their ends.
double NewContracts(double contracts, double factor) {
  const double n = std::clamp(text::RoundHalfEven(contracts * factor), static_cast<double>(-fields::kMaxCount),
                              static_cast<double>(fields::kMaxCount));
  if (n == 0 && contracts != 0) return contracts > 0 ? 1 : -1;
  return n;
}

std::string IndexFuturesRecord(const std::string& r, const IndexChange& c) {
  const double unit = text::RoundHalfEven(text::RecordNumber(r, 7) * c.points * 100) / 100;
  using text::RecordNumber;
  return "STOCKS|" + Whole(RecordNumber(r, 2)) + "|" + text::NumberText(NewContracts(RecordNumber(r, 3), c.contracts)) +
         "|" + Whole(RecordNumber(r, 4)) + "|" + Whole(RecordNumber(r, 5)) + "|" + text::NumberText(RecordNumber(r, 6)) +
         "|" + text::NumberText(unit);
}

void ScaleIndexFutures(GameState& g, const IndexChange& c) {
  for (long i = 1; i <= g.FuturesLedger.Hi(); ++i) {
    std::string& r = g.FuturesLedger(i);
    if (r.empty() || text::Instr(r, "STOCKS") == 0 || !Complete(r)) continue;
    r = IndexFuturesRecord(r, c);
  }
}

std::string IndexAlertRecord(const std::string& r, const IndexChange& c) {
  const std::string target = text::Trim(text::Using("* ###.00", text::RecordNumber(r, 4) * c.points));
  return "3009|" + text::RecordField(r, 2) + "|" + text::RecordField(r, 3) + "|" + target + "|" +
         text::RecordField(r, 5) + "|" + text::RecordField(r, 6) + "|" + text::RecordField(r, 7);
}

void ScaleIndexAlerts(GameState& g, const IndexChange& c) {
  for (int32_t i = 1; i <= kAlertSlots; ++i) {
    std::string& r = g.Alerts(i);
    if (r.empty() || text::RecordNumber(r, 1) != kIndexAlert || !Complete(r)) continue;
    r = IndexAlertRecord(r, c);
  }
}

// The change the index calls for at `index`: a split above 90,000, a
// reverse split below 1,000, else none.
const IndexChange* ChangeAt(double index) {
  if (index > 90000) return &kSplit;
  if (index < 1000) return &kReverseSplit;
  return nullptr;
}

// Changes the divisor, and everything held in index points with it.
void ChangeDivisor(GameState& g, const IndexChange& c) {
  g.IndexRatio *= c.divisor;
  ScaleHistory(g, kStockIndexSeries, c.percent);
  g.StockIndex *= c.points;
  g.IndexStart = text::CInt((g.IndexStart == 0 ? 5000 : g.IndexStart) * c.points);
  ScaleIndexFutures(g, c);
  ScaleIndexAlerts(g, c);
}

void Tell(GameState& g, const IndexChange& c) {
  std::string notice = c.notice;
  ShowMesg(g, notice);
}

}  // namespace

void SplitIndex(GameState& g) {
  if (g.StockIndex == 0) return;
  const IndexChange* c = ChangeAt(g.StockIndex);
  if (c == nullptr) return;
  ChangeDivisor(g, *c);
  Tell(g, *c);
}

bool SplitsReach(double index) { return index > 0 && std::isfinite(index); }

bool SplitIntoBand(GameState& g, IndexSplits splits) {
  if (!SplitsReach(g.StockIndex)) return false;
  while (const IndexChange* c = ChangeAt(g.StockIndex)) {
    ChangeDivisor(g, *c);
    if (splits == IndexSplits::kTold) Tell(g, *c);
  }
  return true;
}

void HoldIndexInItsBand(GameState& g, IndexSplits splits) {
  if (g.IndexRatio <= 0) return;
  const double level = IndexLevel(g);
  if (SoundIndexLevel(level) || !SplitsReach(level)) return;
  g.StockIndex = level;
  SplitIntoBand(g, splits);
}

}  // namespace tess
