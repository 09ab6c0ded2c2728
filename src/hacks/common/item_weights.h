#pragma once

// Cds1Item bodies of hacks that give every floor the same item weights.
//
//   inline constexpr hacks::ItemWeightRows kWeights{{30, 0, 5, ...}, {210, 10, 0, ...}};
//   void Cds1Item() override { hacks::WriteItemWeightRows(kWeights); }

#include <array>
#include <cstdint>

namespace hacks {

struct ItemWeightRows {
    // The section-1 row: the weights of floor item tables 0-14.
    std::array<std::uint16_t, 15> categories;
    // The section-5 row.
    std::array<std::uint16_t, 13> section5;
};

// Every section-1 row becomes `rows.categories` (the category total
// recomputed), then every section-5 row `rows.section5`.
void WriteItemWeightRows(const ItemWeightRows& rows);

}  // namespace hacks
