#pragma once

// Floor-start bodies that the ShareWeaponShield and ShareItemHard pairs
// share: the monsters strengthened by the floor steps, and rows of their
// item tables.

#include <array>
#include <cstdint>

#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hack/veyra_hack.h"

namespace hacks {

// とうぞく, パコレプキン and たかとびの腕輪, すいだしの巻物 removed.
inline constexpr std::array<ItemPopRow, 4> kPairRemovedKinds{
    item_pop_rows::Remove(kAllItemTables, 99), item_pop_rows::Remove(kAllItemTables, 103),
    item_pop_rows::Remove(kAllItemTables, 105), item_pop_rows::Remove(kAllItemTables, 201)};
// The pots appended to the pot table on every floor after 保存の壺.
inline constexpr std::array<ItemPopRow, 11> kPairPotRows{
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 389, 30),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 391, 50),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 392, 40),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 393, 20),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 394, 10),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 396, 40),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 397, 20),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 401, 1),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 398, 15),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 399, 15),
    item_pop_rows::AddOnAllFloors(item_pop_tables::kPotFloorTable, 400, 20)};

// How the two attacks of a status take their step.
enum class AttackSteps : std::uint8_t {
    // One GetFloorStep40 for both.
    kOneStep40,
    // GetFloorStep30Random drawn for each on its own.
    kTwoDraws30Random,
};
// From the pristine statuses, through the hack's ChangeMonsterStatusAll:
// every enemy type with max HP + GetFloorStep50 (but 203 and 204) and its
// attack steps; the three shopkeepers with values of their own; then levels
// 1-99 of families 91, 94 and 95 with the same steps, max HP always. Sums
// stop at 0x7FFF.
void BoostMonstersByFloorSteps(hack::VeyraHack& hack, AttackSteps steps);

}  // namespace hacks
