#pragma once

// The row builders of the ChikaraKosoPower item tables: pairs (old kind, new
// kind) changed in every item table, in list order.

#include <cstdint>

#include "hacks/common/pop_data_bodies.h"

namespace hacks::chikara_koso_rows {

constexpr std::uint16_t kStrengthSeed = 172;  // ちからの種
constexpr std::uint16_t kLifeGrass = 163;     // 命の草

constexpr ItemPopRow Change(std::uint16_t kind, std::uint16_t newKind) {
    return item_pop_rows::ChangeKind(kAllItemTables, kind, newKind);
}
constexpr ItemPopRow ToStrengthSeed(std::uint16_t kind) { return Change(kind, kStrengthSeed); }

}  // namespace hacks::chikara_koso_rows
