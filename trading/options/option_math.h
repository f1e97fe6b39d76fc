// Small rules the option screens and orders share: prices in whole cents,
// the asked-price floor and the commission.
#pragma once

#include <algorithm>
#include <cstdint>

#include "text/numbers.h"

namespace tess {

// The commission of an option order: a fee per order plus one per contract.
inline constexpr double kOptionOrderFee = 5;
inline constexpr double kOptionContractFee = 1;

// A price taken to whole cents (halves to even).
inline double ToCents(double price) { return text::RoundHalfEven(price * 100) / 100; }

// An asked price in whole cents, never below one cent.
inline double AskedPrice(double price) { return std::max(0.01, ToCents(price)); }

}  // namespace tess
