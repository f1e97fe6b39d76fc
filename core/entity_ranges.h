// Entity numbers: one index over everything that holds money or has a price.
// Each kind of entity owns a fixed range of numbers, so tables indexed by
// entity number tell the kinds apart by number alone. The twelve market
// series (prime rate, bond yields, GDP growth, the stock index, oil, metals,
// grains and the two cryptocurrencies) follow the last entity; they have
// monthly histories but no other tables.
#pragma once

#include <cstdint>

namespace tess {

// Players: 1 to kMaxPlayers.
inline constexpr int kMaxPlayers = 10;
// Corporations: every entity after the players, from the first bank to the
// last fund.
inline constexpr int32_t kFirstCorp = 11;
inline constexpr int32_t kFirstBank = 11;
inline constexpr int32_t kLastBank = 85;
inline constexpr int32_t kFirstInsurer = 86;
inline constexpr int32_t kLastInsurer = 130;
// Operating companies, each industry in its own run of numbers, and at the
// end of the range the numbers reserved for holding companies.
inline constexpr int32_t kFirstCompany = 131;
inline constexpr int32_t kFirstHoldingSlot = 1471;
inline constexpr int32_t kLastCompany = 1578;
// Funds; the first two are the cryptocurrency trusts.
inline constexpr int32_t kFirstFund = 1579;
inline constexpr int32_t kBitcoinTrust = 1579;
inline constexpr int32_t kEthereumTrust = 1580;
inline constexpr int kMaxEntity = 1600;
inline constexpr int32_t kFirstSeries = 1601;  // the prime rate
inline constexpr int32_t kStockIndexSeries = 1605;
inline constexpr int32_t kBitcoinSeries = 1611;
inline constexpr int32_t kEthereumSeries = 1612;
inline constexpr int32_t kLastSeries = 1612;

constexpr bool IsPlayer(int32_t n) { return n >= 1 && n <= kMaxPlayers; }
constexpr bool IsCorp(int32_t n) { return n >= kFirstCorp && n <= kMaxEntity; }
constexpr bool IsBank(int32_t n) { return n >= kFirstBank && n <= kLastBank; }
constexpr bool IsInsurer(int32_t n) { return n >= kFirstInsurer && n <= kLastInsurer; }
constexpr bool IsCompany(int32_t n) { return n >= kFirstCompany && n <= kLastCompany; }
constexpr bool IsFund(int32_t n) { return n >= kFirstFund && n <= kMaxEntity; }
constexpr bool IsSeries(int32_t n) { return n >= kFirstSeries && n <= kLastSeries; }

}  // namespace tess
