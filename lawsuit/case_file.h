// The case of one antitrust suit as the game hands it to the lawsuit module
// in the exchange file TMPAT.ZEP, and the reply the module writes over it.
//
// The case comes in 22 records; the reply goes back in 2 (status and
// headline) or, once the suit is finished ("Y"), in 17. Corporate amounts
// are in millions of the game's currency.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace tess::lawsuit {

// The exchange file in the program folder.
inline constexpr const char* kCaseFile = "TMPAT.ZEP";

// What the module knows of one party (defendant, plaintiff or the
// plaintiff's lending bank).
struct Books {
  double cash = 0, loan = 0, pl = 0, mkt_value = 0, reserve = 0;
  int64_t xord = 0;
  int32_t owner = 0;
  std::string sym;
};

struct Case {
  // Status "N" until the module is done with the suit, then "Y".
  std::string status = "N";
  std::string headline;

  int32_t defendant = 0, plaintiff = 0, strength = 0;
  double exch_rate = 1;
  int32_t corp_tax_rate = 0;
  std::string defendant_name, plaintiff_name;
  std::string computer_players, unit_letter, currency_sym, currency_unit;
  int32_t difficulty = 0;
  int32_t caller_code = 0;
  int64_t suit_amount = 0;
  double defendant_net_worth = 0;
  int32_t lender = 0;
  double credit_avail = 0;  // the plaintiff's undrawn credit
  double plaintiff_net_worth = 0;
  int32_t extra = 0;
  std::string industry;
  // Companies that sued lately, the newest in the last slot.
  std::array<int32_t, 10> recent{};

  // The three parties by entity number; a missing bank is entry 0.
  std::map<int32_t, Books> books;

  // What the decision sets aside for the reply.
  double reserve_draw = 0;      // the defendant's reserve used up by its defence
  double reserve_set_aside = 0; // the part of a settlement the plaintiff reserves

  Books& Defendant() { return books[defendant]; }
  Books& Plaintiff() { return books[plaintiff]; }
  Books& Lender() { return books[lender]; }
  const Books& Defendant() const { return books.at(defendant); }
  const Books& Plaintiff() const { return books.at(plaintiff); }
};

// Reads the 22 records of a case into `c`, field by field, so that what was
// read before an error stays in `c`. Raises Input past end (62) on a short
// file; Type mismatch (13) on a field or record of another form than the
// game writes (a word or "NaN" for a number, a number for a text, a record
// with a field more or less) and on an exchange rate that is not above 0;
// Overflow (6) on an amount or exchange rate larger than any game's, or a
// whole number too large for its field; Out of range (9) on an entity
// number outside the game's tables.
void ReadCase(const std::string& bytes, Case& c);

// The reply: status and headline, and with status "Y" the new figures; both
// cash values rounded to whole numbers, every decimal written so that it
// reads back as the same double.
std::string ReplyText(Case& c);

}  // namespace tess::lawsuit
