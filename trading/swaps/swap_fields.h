// The fields of one record of the swap ledger, as the swap routines read it.
#pragma once

#include <cstdint>
#include <string>

namespace tess::swaps {

struct Record {
  int32_t long_party = 0;   // receives the fixed rate
  int32_t short_party = 0;  // pays the fixed rate
  double fixed = 0;         // percent
  std::string basis;        // "P", "L" or "S"
  double start = 0;         // year + quarter / 10, four decimals
  double expiry = 0;
  double notional = 0;      // millions

  bool Party(int32_t e) const { return e == long_party || e == short_party; }
  int32_t Other(int32_t e) const { return e == long_party ? short_party : long_party; }
};

}  // namespace tess::swaps
