// The per-entity tables every part of the game shares: one entry per entity
// number, 1..1600 (1-10 players, 11-85 banks, 86-130 insurers, 131-1578
// companies, 1579-1600 funds). Tables of one subsystem alone live in that
// subsystem's folder.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

inline constexpr int kMaxEntity = 1600;
inline constexpr int kMaxPlayers = 10;

struct EntityTables {
  Table<std::string> CorpName{1, kMaxEntity};
  Table<std::string> Sym{1, kMaxEntity};
  Table<int32_t> ST{1, kMaxEntity};       // 1 active, 2 gone, 0 free or dormant
  Table<int32_t> IndNum{1, kMaxEntity};   // entity type: 1 bank, 2 insurer, 3-69 industry, 70, 71
  Table<int32_t> Country{1, kMaxEntity};
  Table<double> Cash{1, kMaxEntity};
  Table<double> Loan{1, kMaxEntity};
  Table<double> Shares{1, kMaxEntity};
  Table<double> MktValue{1, kMaxEntity};
  // A player's display name while in the game, "...OUT..." once out.
  Table<std::string> PlayerStatus{1, kMaxPlayers};
  Table<int32_t> MgmtQuality{1, kMaxEntity};  // management code; higher is better
};

}  // namespace tess
