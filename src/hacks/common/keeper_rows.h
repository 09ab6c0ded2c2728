#pragma once

// Rows that the shop hacks fix: a status by species and level (the
// shopkeepers of family 73 and the guards 74 and 75), and gitan piles cut
// to a smaller amount.
//
//   constexpr hacks::SpeciesStatusRow kKeepers[] = {{73, 1, {500, 200, 50, 6, 0}}, {74, hacks::kAnyLevel, {...}}};
//   if (const auto* row = hacks::FindSpeciesStatusRow(kKeepers, obj)) game::SetCharaStatusMarked(obj, row->status);

#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/record_field.h"

namespace hacks {

inline constexpr std::uint16_t kAnyLevel = 0;

struct SpeciesStatusRow {
    std::uint16_t species;
    // kAnyLevel: every level.
    std::uint16_t level;
    game::CharaStatusValues status;
};
// The first row of the record's species (+340) and level (+354); null when
// none.
const SpeciesStatusRow* FindSpeciesStatusRow(std::span<const SpeciesStatusRow> rows, game::ConstObjView record);
// The same over rows of any type with a species and a level (kAnyLevel:
// every level).
template <typename Row>
const Row* FindSpeciesLevelRow(std::span<const Row> rows, game::ConstObjView record) {
    const std::uint16_t species = record[game::CharaRecord::kSpecies];
    const std::uint16_t level = record[game::CharaRecord::kLevel];
    for (const Row& row : rows) {
        if (row.species == species && (row.level == kAnyLevel || row.level == level)) return &row;
    }
    return nullptr;
}

struct GitanCut {
    std::int32_t amount;
    std::int32_t cutTo;
};
// A pile whose amount (+140) is one row's amount takes its cut; true when
// cut. The kind is the caller's to test.
bool CutGitanPile(std::span<const GitanCut> cuts, game::ObjView pile);

}  // namespace hacks
