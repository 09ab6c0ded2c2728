/*
 * Writes the floor-start data of the ConfusedByItem hacks. One body clears the bless and curse
 * chances and sets item weights, the other writes count pairs and section-3 rows, and both read
 * the dungeon type from the snapshot on each call. The overrides only forward to these free
 * functions.
 */
#include "hacks/limit/confused_by_item.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/records/hero_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace confused_rows {

constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Item-category weights 0-14 of type 16.
constexpr std::array<std::uint16_t, 15> kUraHakujaWeights{14, 14, 0, 5, 6, 10, 50, 50, 0, 30, 20, 0, 10, 0, 0};
constexpr std::array<std::uint16_t, 8> kCountPairs{4, 12, 40, 11, kKeep, kKeep, 2, 5};
// Differs from kCountPairs only in the last pair: 10, 20 in place of 2, 5.
constexpr std::array<std::uint16_t, 8> kLongTailCountPairs{4, 12, 40, 11, kKeep, kKeep, 10, 20};
constexpr game::DungeonSet kLongTailTypes{game::kDungeonGinneko, game::kDungeonKarakuriHakuja};
constexpr std::array<std::uint16_t, 17> kUraHakujaSection3Row{201, 0, 4, 4, 5, 10, 0, 6, 0, 0, 2, 2, 2, 2, 10, 1, 2};

}  // namespace confused_rows

void ClearChancesAndSetUraHakujaWeights() {
    ClearBlessCurseChances();
    // The chances are cleared in each dungeon type, the weights replaced in type 16 alone.
    if (hack::IsDungeonType16(game::TheGameSnapshot().dungeonType)) {
        game::SetSection1WeightRows(confused_rows::kUraHakujaWeights);
    }
}

void SetConfusedCountPairsAndRows() {
    namespace rows = confused_rows;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    game::WriteDungeonStateWords350(rows::kLongTailTypes.Has(type) ? rows::kLongTailCountPairs : rows::kCountPairs);
    if (hack::IsDungeonType16(type)) game::FillSection3Rows(rows::kUraHakujaSection3Row);
}

void VeyraHackConfusedByItem::Cds1Item() { ClearChancesAndSetUraHakujaWeights(); }

void VeyraHackConfusedByItem::Cds1Map() { SetConfusedCountPairsAndRows(); }

}  // namespace hacks
