/*
 * Swaps a dungeon's equipment and thrown items for staffs and other items. Init registers four
 * staffs under the kinds 380, 381, 382 and 385, and the item table edits turn four existing kinds
 * into those same numbers, so the two lists must agree. Category weights and section 5 rows are
 * set separately in Cds1Item.
 */
#include "hacks/reproduce/ittidannketu_no_equipment.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

constexpr ItemRegistrationRow kIttidannketuStaffs[] = {
    {MakeItem<items::OriginalItemStaffMuteki>, 382},    // 守りの杖
    {MakeItem<items::OriginalItemStaffTakatobi>, 380},  // 高とばしの杖
    {MakeItem<items::OriginalItemStaffYarisugo>, 381},  // やりすごしの杖
    {MakeItem<items::OriginalItemStaffSuimin>, 385},    // 睡眠の杖
};

// Rice balls 20, grass 40, scrolls 30, staffs 60, pots 20, gitan 5.
constexpr std::array<std::uint16_t, 15> kIttidannketuCategoryWeights{0, 0, 0, 0, 0, 20, 40, 30, 0, 60, 20, 0, 5, 0, 0};
constexpr std::array<std::uint16_t, 13> kIttidannketuSection5Row{180, 0, 0, 10, 10, 10, 0, 10, 0, 0, 10, 0, 0};

// Weapons, shields, bracelets, arrows and other thrown items.
constexpr std::uint16_t kIttidannketuFirstDropped = 1;
constexpr std::uint16_t kIttidannketuLastDropped = 145;
constexpr std::uint16_t kIttidannketuEveryItem = 0;

constexpr ItemPopRow kIttidannketuStaffKinds[] = {
    item_pop_rows::ChangeKind(kAllItemTables, 179, 382),  // キグニ族の種
    item_pop_rows::ChangeKind(kAllItemTables, 203, 380),  // 天の恵みの巻物
    item_pop_rows::ChangeKind(kAllItemTables, 204, 381),  // 地の恵みの巻物
    item_pop_rows::ChangeKind(kAllItemTables, 205, 385),  // メッキの巻物
};

// Returns the rows that replace the given one: an empty array deletes it, an array with the row
// itself keeps it. Both bounds are inclusive, so id 145 goes and 146 stays.
Data::Array<hack::PopData> DropEquipmentRows(hack::PopData& row) {
    if (row.id >= kIttidannketuFirstDropped && row.id <= kIttidannketuLastDropped) return {};
    return {row};
}

}  // namespace

int VeyraHackIttidannketuNoEquipment::Init() {
    RegisterItems(*this, kIttidannketuStaffs);
    return 0;
}

void VeyraHackIttidannketuNoEquipment::Cds1Item() {
    game::SetSection1WeightRows(kIttidannketuCategoryWeights);
    game::FillSection5Rows(kIttidannketuSection5Row);
}

void VeyraHackIttidannketuNoEquipment::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    itemPop.forceEmpty.fill(true);
    // Runs on the default tables just loaded. The kinds changed afterwards, 179 and 203 to 205,
    // lie above 145 and so are still there to be changed.
    itemPop.ReplaceEntries(kAllItemTables, kIttidannketuEveryItem, DropEquipmentRows);
    ApplyItemPopEdits(itemPop, kIttidannketuStaffKinds);
}

}  // namespace hacks
