// Adding, cutting and expiring the records of the offers board.
#include "engine/deals/offers_board.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "shell/messages.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Keeps the offers board as text records in `Offers`, with the record count as text in element 0.
// ParseOffer turns a record into checked numbers, and ReduceOffer uses it to work out what is left
// of an offer, then rewrites the size or deletes the record through OffersUpdate. At the quarter
// roll OffersExpire hands each readable record to ExpireOne, which empties it, cuts it or leaves
// it. Deleting relies on the records lying without gaps from element 1, because the count doubles
// as the position of the last one.
constexpr long kOfferFields = 6;
constexpr std::string_view kBusiness = "CA";

struct Offer {
  std::vector<std::string> fields;
  int32_t seller = 0;
  int32_t company = 0;  // 0 for a business offer
  double size = 0;
  int32_t quarter = 0, year = 0;
  bool business() const { return company == 0; }
};

// Accepts digits, points and a leading minus after trimming. At least one digit is required, so
// "-" and "." alone fail.
bool IsNumber(const std::string& s) {
  const std::string t = text::Trim(s);
  if (t.empty()) return false;
  size_t digits = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else if (!(c == '.' || (i == 0 && c == '-'))) return false;
  }
  return digits > 0;
}

// A record of six fields with numbers where numbers belong; else nothing,
// and the readers pass it by.
std::optional<Offer> ParseOffer(const std::string& record) {
  // ParseCount gives the number of bars, one less than the number of fields: five bars make the
  // six fields.
  if (record.empty() || text::ParseCount(record, "|") + 1 < kOfferFields) return std::nullopt;
  Offer o;
  for (long f = 1; f <= kOfferFields; ++f) o.fields.push_back(text::ParseField(record, "|", f));
  // These positions count from 0, while ParseField counts from 1, so the size is `fields[2]` here
  // and field 3 there.
  for (int f : {0, 2, 4, 5})
    if (!IsNumber(o.fields[f])) return std::nullopt;
  if (o.fields[1] != kBusiness && !IsNumber(o.fields[1])) return std::nullopt;
  o.seller = text::CInt(text::Val(o.fields[0]));
  o.company = o.fields[1] == kBusiness ? 0 : text::CInt(text::Val(o.fields[1]));
  o.size = text::Val(o.fields[2]);
  o.quarter = text::CInt(text::Val(o.fields[4]));
  o.year = text::CInt(text::Val(o.fields[5]));
  // Callers index status and holdings by the seller, so a number that is neither a corporation nor
  // a player must not get through.
  if (!IsCorp(o.seller) && !IsPlayer(o.seller)) return std::nullopt;
  return o;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "|" : "") + fields[i];
  return out;
}

std::string Plain(double v) { return text::Trim(text::Str(v)); }

int64_t Holding(GameState& g, int32_t seller, int32_t company) {
  const int32_t k = HoldingSlot(g, seller, company);
  return k > 0 ? g.HoldShares(k, seller) : -1;  // -1: not held
}

// The rest of a stock block after `percent` is sold; 0 deletes it.
double StockRest(GameState& g, const Offer& o, int32_t percent) {
  const int64_t held = Holding(g, o.seller, o.company);
  if (held < 0) return 0;
  // `held` is read after the sale has been booked. An offer of 20 with 5 sold leaves 15, but a
  // seller who now holds only 12 offers 12.
  return std::max(0.0, std::min(o.size - percent, static_cast<double>(held)));
}

// The rest of a business offer after `amount`; negative deletes it.
double BusinessRest(GameState& g, const Offer& o, int64_t amount) {
  // A full sale returns -1 rather than 0, as ReduceOffer deletes a business offer only on a
  // negative rest. The tolerance absorbs fractions in the stored size.
  if (std::fabs(o.size - static_cast<double>(amount)) < 0.001) return -1;
  if (g.WorkingCapital(o.seller) <= 0) return -1;
  return std::min(o.size - static_cast<double>(amount), g.WorkingCapital(o.seller));
}

bool Expired(GameState& g, const Offer& o) {
  // An offer for the current quarter counts as expired, since this runs as that quarter ends.
  return o.year < g.Year || (o.year == g.Year && o.quarter <= g.Quarter);
}

// One record at the quarter roll: emptied when it can no longer be sold,
// cut when the seller has less than it offers.
void ExpireOne(GameState& g, int32_t e, const Offer& o) {
  if (Expired(g, o) || g.ST(o.seller) != 1) {
    g.Offers(e).clear();
    return;
  }
  if (o.business()) {
    const double whole = std::trunc(g.WorkingCapital(o.seller));
    if (g.WorkingCapital(o.seller) <= 0)
      g.Offers(e).clear();
    else if (o.size > whole + 0.5)
      ReduceOffer(g, e, 0, ToInt64(o.size - whole));
    return;
  }
  const int64_t held = Holding(g, o.seller, o.company);
  if (g.ST(o.company) != 1 || held <= 0)
    g.Offers(e).clear();
  else if (o.size > static_cast<double>(held))
    ReduceOffer(g, e, ToInt32(o.size - static_cast<double>(held)), 0);
}

}  // namespace

std::string OfferRecordText(const OfferTerms& o) {
  // Company 0 is written as the business mark, which ParseOffer turns back into 0.
  const std::string company = o.company == 0 ? std::string(kBusiness) : std::to_string(o.company);
  return std::to_string(o.seller) + "|" + company + "|" + std::to_string(o.size) + "|S|" +
         std::to_string(o.quarter) + "|" + std::to_string(o.year);
}

const LedgerShape& OffersShape() {
  static const LedgerShape shape{"the offers board",
                                 {fields::kHolder,
                                  {FieldKind::kWhole, fields::kCompany, {kBusiness}},  // a stock block's company
                                  // size: a stock block's whole percent of its company, a
                                  // business's assets in millions
                                  {FieldKind::kNumber, fields::kCorpMillions},
                                  {FieldKind::kWord, {}, {"S"}},
                                  {FieldKind::kWhole, {1, 4}},
                                  fields::kYear}};
  return shape;
}

int32_t OffersCount(GameState& g) { return text::CInt(text::Val(g.Offers(0))); }

void OffersUpdate(GameState& g, const std::string& record, int32_t slot) {
  Trap(g, "OffersUpdate", [&] {
    if (slot <= 0) {
      for (int32_t e = 1; e <= kOffersSize; ++e) {
        // Takes the first gap, if there is one. On a full board the loop ends without storing the
        // record or changing the count.
        if (!g.Offers(e).empty()) continue;
        g.Offers(e) = record;
        g.Offers(0) = std::to_string(OffersCount(g) + 1);
        return;
      }
      return;
    }
    if (slot > kOffersSize) return;
    g.Offers(slot).clear();
    const int32_t n = OffersCount(g);
    // Fills the gap with the last record: deleting 2 of 5 moves record 5 to place 2 and leaves a
    // count of 4. When the deleted record was itself the last, its element is already empty and
    // nothing moves.
    if (n > 1 && n <= kOffersSize && !g.Offers(n).empty()) {
      g.Offers(slot) = g.Offers(n);
      g.Offers(n).clear();
    }
    g.Offers(0) = std::to_string(std::max(n - 1, 0));
  }, [&] { return record; });
}

void ReduceOffer(GameState& g, int32_t slot, int32_t percent, int64_t amount) {
  if (slot < 1 || slot > kOffersSize) return;
  // A copy, so the text survives for the error report and for OffersUpdate after the element
  // itself has changed.
  const std::string record = g.Offers(slot);
  Trap(g, "ReduceOffer", [&] {
    if (percent <= 0 && amount <= 0) {
      std::string notice = "Error in SUB ReduceOffer -- zero params passed.  K$ = " + record;
      ShowMesg(g, notice);
      return;
    }
    auto o = ParseOffer(record);
    if (!o) return;
    double rest = 0;
    if (percent > 0)
      rest = static_cast<double>(percent) == o->size ? 0 : StockRest(g, *o, percent);
    else
      rest = BusinessRest(g, *o, amount);
    // A stock block goes at a rest of 0, a business offer only below 0. When both cuts are given,
    // `percent` alone decides.
    if ((percent > 0 && rest == 0) || rest < 0) return OffersUpdate(g, record, slot);
    o->fields[2] = Plain(rest);
    g.Offers(slot) = Join(o->fields);
  }, [&] { return record; });
}

void OffersExpire(GameState& g) {
  // Walks all elements instead of trusting the count, since ExpireOne may leave gaps. Records that
  // ParseOffer refuses stay as they are.
  for (int32_t e = 1; e <= kOffersSize; ++e) {
    if (g.Offers(e).empty()) continue;
    if (const auto o = ParseOffer(g.Offers(e))) ExpireOne(g, e, *o);
  }
  PakArray(g);
}

}  // namespace tess
