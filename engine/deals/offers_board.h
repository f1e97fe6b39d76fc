// The offers board: blocks of stock and slices of business that companies
// put up for sale, one record per element of Offers: seller|company|size|
// "S"|quarter|year, the company "CA" for a slice of business, the size the
// percentage of the company held or the working capital offered, the offer
// standing until the end of that quarter of that year.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/ledger_fields.h"

namespace tess {

// An offer as its seller puts it up.
struct OfferTerms {
  int32_t seller = 0;
  int32_t company = 0;  // 0 for a slice of business
  int64_t size = 0;
  int32_t quarter = 0;  // the last quarter it stands
  int32_t year = 0;
};

// The record of an offer: the numbers in their shortest form.
std::string OfferRecordText(const OfferTerms& o);

// The fields of a record and the values each may hold.
const LedgerShape& OffersShape();

// The number of records, kept as text in element 0.
int32_t OffersCount(GameState& g);

// A slot of 0 or less adds the record in the first empty element; a
// positive slot deletes that record, moving the last record into its place.
void OffersUpdate(GameState& g, const std::string& record, int32_t slot);

// Cuts the offer in `slot` by `percent` points (a stock block) or by
// `amount` of working capital, to no more than the seller still has.
void ReduceOffer(GameState& g, int32_t slot, int32_t percent, int64_t amount);

}  // namespace tess
