#pragma once

// A step that calls a patch member with a row of values, other values on a
// band of current floors:
//
//   Patch<game::PatchChr4C0A0>({120})
//   Patch<game::PatchChr1F413>({30, 60, 120}, {87, 99}, {30, 111, 120})

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/patches/patch_family.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"

namespace hacks {

using PatchBand = FloorBandOf<game::PatchValues>;

struct PatchRow {
    void (*patch)(std::span<const int>);
    game::PatchValues values{};
    std::array<PatchBand, 1> bands{};
    std::size_t bandCount = 0;
};

template <auto Member>
constexpr PatchRow Patch(std::initializer_list<int> values) {
    if (values.size() != game::PatchArityOf(Member)) throw "values differ from the patch's arguments";
    return {game::CallPatchWithValues<Member>, game::PatchValuesOf(values)};
}
template <auto Member>
constexpr PatchRow Patch(std::initializer_list<int> values, game::FloorRange floors,
                         std::initializer_list<int> onFloors) {
    PatchRow row = Patch<Member>(values);
    row.bands[row.bandCount++] = {floors, Patch<Member>(onFloors).values};
    return row;
}

// The values of the band that holds the current floor, else the row's.
inline void Apply(const PatchRow& row) {
    const std::span<const PatchBand> bands = std::span(row.bands).first(row.bandCount);
    row.patch(ValueOnFloor(bands, game::TheGameSnapshot().currentFloor, row.values));
}

}  // namespace hacks
