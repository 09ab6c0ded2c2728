// Ikenie: no rice balls nor food-making items in the tables, the seals of
// food taken off the equipment, and にぎりへんげ on every floor from 6 on.

#include "hacks/item/ikenie.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace ikenie_rows {

// ---- Cds1Item: the rice-ball category and the rice-ball shops weigh 0.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr std::array<std::uint16_t, 15> kCategoryWeights{kKeep, kKeep, kKeep, kKeep, kKeep, 0,     kKeep, kKeep,
                                                         kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};
constexpr std::array<std::uint16_t, 13> kShopWeights{kKeep, kKeep, kKeep, kKeep, 0,     kKeep, kKeep,
                                                     kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};

// ---- ObjConvertItem: に and 飯 off weapons, 重 off shields.
constexpr std::uint8_t kWeaponSeals[] = {14, 51};
constexpr std::uint8_t kShieldSeals[] = {59};

// ---- SetItemPopControlData.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 17),   // にぎりへんげの剣
    item_pop_rows::Remove(kAllItemTables, 40),   // かつおぶし
    item_pop_rows::Remove(kAllItemTables, 45),   // 皮の盾
    item_pop_rows::Remove(kAllItemTables, 75),   // どんぶりの盾
    item_pop_rows::Remove(kAllItemTables, 91),   // ハラヘラズの腕輪
    item_pop_rows::Remove(kAllItemTables, 147),  // おにぎり
    item_pop_rows::Remove(kAllItemTables, 148),  // 大きなおにぎり
    item_pop_rows::Remove(kAllItemTables, 149),  // 巨大なおにぎり
    item_pop_rows::Remove(kAllItemTables, 150),  // まずそうなおにぎり
    item_pop_rows::Remove(kAllItemTables, 151),  // 特製おにぎり
};

// ---- SetMonsterPopControlData: にぎりへんげ leaves the dungeon's rows and
// comes back on floors 6-99.
constexpr game::Monster kNigirihenge{90, 2};
constexpr MonsterPopRow kMonsterRows[] = {{.typeId = 206, .firstFloor = 6, .lastFloor = 99, .weight = 5}};

// ---- SetTrapPopControlData: デロデロの湯.
constexpr std::uint16_t kDeroderoTrap = 32;

}  // namespace ikenie_rows

VeyraHackIkenie::Mask VeyraHackIkenie::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ikenie_rows;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    std::span<const std::uint8_t> seals;
    if (game::IsWeaponKind(kind)) {
        seals = rows::kWeaponSeals;
    } else if (game::IsShieldKind(kind)) {
        seals = rows::kShieldSeals;
    }
    return game::RemoveSealsOf(obj, seals) ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackIkenie::Cds1Item() {
    game::SetSection1WeightRows(ikenie_rows::kCategoryWeights);
    game::FillSection5Rows(ikenie_rows::kShopWeights);
}

void VeyraHackIkenie::SetMonsterPopControlData() {
    namespace rows = ikenie_rows;
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.Remove(rows::kNigirihenge);
    AppendMonsterRows(monsterPop, rows::kMonsterRows);
}

void VeyraHackIkenie::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    trapPop.Remove(ikenie_rows::kDeroderoTrap);
}

void VeyraHackIkenie::SetItemPopControlData() { SetItemPopDataEdited(itemPop, ikenie_rows::kItemEdits); }

}  // namespace hacks
