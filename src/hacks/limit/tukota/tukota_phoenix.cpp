/*
 * Applies the play-time limit and turns one item at the start of the phoenix floor into the
 * phoenix box. The phoenixArmed flag ties the steps together: Init arms it, the item conversion
 * spends it, and the hero's conversion arms it again on any other floor. The map rows are chosen
 * by the same floor number, so that floor also gets its own layout.
 */
#include "hacks/limit/tukota/tukota_phoenix.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace tukota_phoenix_rows {

constexpr std::uint8_t kArmed = 1;
constexpr std::uint8_t kSpent = 0;
// The Ereki box of プチフェニックス.
constexpr std::uint16_t kPhoenixBox = 527;

// The section-4 row with its two floor-dependent values, and how section 3 is restored.
using SectionRow = std::array<std::uint16_t, 17>;
// Only the first and the twelfth value depend on the floor: 31 and 0 on the phoenix floor, 6 and
// 16 elsewhere.
constexpr SectionRow Section4Row(std::uint16_t value0, std::uint16_t value11) {
    return {value0, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, value11, 3, 0, 2, 2, 0};
}
struct MapRows {
    game::RowSource section3;
    SectionRow section4;
};
constexpr MapRows kPhoenixFloorRows{game::RowSource::kDefault, Section4Row(31, 0)};
constexpr MapRows kOtherFloorRows{game::RowSource::kFloorsOwn, Section4Row(6, 16)};

constexpr std::uint16_t kTakatobi = 105;
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::PopNumber<30>(kFloorItemTables, kTakatobi),
    item_pop_rows::PopNumber<30>(kShopItemTables, kTakatobi),
};

}  // namespace tukota_phoenix_rows

int VeyraHackTukotaPhoenix::Init() {
    // The member starts at 0, so without this a run that began on the phoenix floor would convert
    // nothing.
    phoenixArmed = tukota_phoenix_rows::kArmed;
    return 0;
}

VeyraHackTukotaPhoenix::Mask VeyraHackTukotaPhoenix::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // While the hero stays on floor 41 the flag is not renewed, which limits each visit to one
    // box. Leaving and coming back allows another.
    if (game::TheGameSnapshot().currentFloor != kPhoenixFloor) phoenixArmed = tukota_phoenix_rows::kArmed;
    return ApplyLimit(kLimit, obj);
}

VeyraHackTukotaPhoenix::Mask VeyraHackTukotaPhoenix::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = tukota_phoenix_rows;
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (game::TheGameSnapshot().currentFloor != kPhoenixFloor) return 0;
    if (obj[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80 || !hack::IsFloorStart()) return 0;
    if (phoenixArmed != rows::kArmed) return 0;
    // Spent before the change, so the next matching item of the same floor start is turned away by
    // the test above.
    phoenixArmed = rows::kSpent;
    game::ChangeItemKind(obj, rows::kPhoenixBox);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackTukotaPhoenix::Cds1Map() {
    namespace rows = tukota_phoenix_rows;
    // Both sections come from one choice and can't be mixed. Other floors are written as well, so
    // the phoenix floor's rows don't stay in force there.
    const rows::MapRows& map =
        hack::IsFloorNumberEqual(kPhoenixFloor) ? rows::kPhoenixFloorRows : rows::kOtherFloorRows;
    game::RestoreSection3Rows(map.section3);
    game::FillSection4Rows(map.section4);
}

void VeyraHackTukotaPhoenix::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, tukota_phoenix_rows::kItemEdits);
}

}  // namespace hacks
