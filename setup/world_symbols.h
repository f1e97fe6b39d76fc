// Ticker symbols that the game's code compares with, and the slots that carry
// them in the shipped world. The world generator writes these symbols into
// CORPNAME.DAT, and the set-up code recognises the slots by them, so both
// read this one header.
#pragma once

#include <array>
#include <string_view>

namespace tess {

struct SymbolSlot {
  int slot;
  std::string_view symbol;
};

// The eight company slots that get a special starting cash and share price
// when they carry their symbol (four letters for the first five, three for
// the last three).
inline constexpr std::array<SymbolSlot, 8> kSpecialSlots{{
    {140, "BRQM"},
    {423, "VTZA"},
    {621, "QLCP"},
    {954, "ZPHN"},
    {959, "KSVQ"},
    {1499, "QZH"},
    {620, "JVQ"},
    {1431, "KZQ"},
}};

// The two cryptocurrency trusts' own tickers; a trust takes its ticker only
// while no other entity uses it.
inline constexpr std::string_view kBitcoinTrustSymbol = "QBTZ";
inline constexpr std::string_view kEthereumTrustSymbol = "QETZ";

// The symbol of a special slot, or an empty view for any other slot.
constexpr std::string_view SpecialSymbol(int slot) {
  for (const SymbolSlot& s : kSpecialSlots) {
    if (s.slot == slot) return s.symbol;
  }
  return {};
}

}  // namespace tess
