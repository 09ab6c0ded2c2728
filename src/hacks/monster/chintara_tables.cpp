// Chintara's appearance tables, its houses and the bracelet synthesis.

#include <cstdint>
#include <span>

#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/chintara.h"

namespace hacks {

namespace chintara_tables {
namespace {

// --- Monsters: the removals come first (no added row is of a removed
// family and level), then the rows in order.
constexpr game::Monster kRemovedMonsters[] = {
    {104, 0},  // カラス天狗 at every level
    {111, 3},  // タイガーウホーン
    {116, 1},  // プチフェニックス, re-added below
    {123, 1},  // 怪盗ペリカン, re-added below
};
constexpr MonsterPopRow kMonsterRows[] = {
    {267, 56, 60, 10}, {267, 63, 65, 10}, {267, 79, 81, 10}, {267, 84, 90, 10},
    {282, 19, 21, 3},  {282, 47, 49, 1},  {282, 87, 99, 1},
    {301, 7, 9, 5},
    {192, 94, 99, 5},
    {174, 73, 75, 3},
};

// --- Items: 換金の壺 becomes 変化の壺 everywhere.
constexpr ItemPopRow kItemEdits[] = {item_pop_rows::ChangeKind(kAllItemTables, 400, 396)};

// --- Houses: per support kind, the types taken out, then those added.
struct HouseEdit {
    int supportKind;
    std::span<const std::uint16_t> removed;
    std::span<const HouseListEntry> added;
};
constexpr std::uint16_t kHouse1Removed[] = {210, 213};
constexpr HouseListEntry kHouse1Added[] = {{210, 1, 67}, {213, 68, 99}};
constexpr std::uint16_t kHouse3Removed[] = {232, 235, 236, 239, 268, 271};
constexpr HouseListEntry kHouse3Added[] = {{232, 1, 67}, {235, 68, 99}, {236, 1, 65},
                                           {239, 66, 99}, {268, 1, 55}, {271, 56, 99}};
constexpr std::uint16_t kHouse7Removed[] = {255, 258};
constexpr HouseListEntry kHouse7Added[] = {{255, 1, 86}, {258, 87, 99}};
constexpr HouseEdit kHouseEdits[] = {
    {1, kHouse1Removed, kHouse1Added},
    {3, kHouse3Removed, kHouse3Added},
    {7, kHouse7Removed, kHouse7Added},
};

// --- Synthesis: a weapon or shield, then a bracelet: the weapon gets
// seal 50, anything else seal 92.
constexpr std::uint16_t kWeaponSeal = 50;
constexpr std::uint16_t kShieldSeal = 92;

}  // namespace
}  // namespace chintara_tables

void VeyraHackChintara::SetMonsterPopControlData() {
    using namespace chintara_tables;
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& monster : kRemovedMonsters) monsterPop.Remove(monster);
    AppendMonsterRows(monsterPop, kMonsterRows);
}

void VeyraHackChintara::SetItemPopControlData() { SetItemPopDataEdited(itemPop, chintara_tables::kItemEdits); }

void VeyraHackChintara::SetMonsterHousePopData() {
    using namespace chintara_tables;
    SetHousePopDataDefault(housePop);
    for (const HouseEdit& edit : kHouseEdits) {
        for (const std::uint16_t type : edit.removed) housePop.RemoveFromKind(edit.supportKind, game::Monster(int{type}));
        for (const HouseListEntry& entry : edit.added) {
            housePop.AddOnFloorsWithPopNum(edit.supportKind, entry.firstFloor, entry.lastFloor, entry.popNumber,
                                           game::Monster(int{entry.monsterId}));
        }
    }
}

void VeyraHackChintara::InitTokushuGouseiTable() {
    using namespace chintara_tables;
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots);
    entry.AddCondition(game::IsWeaponOrShieldItem, {});
    entry.AddCondition(game::IsBraceletItem, {});
    entry.SetAction(game::AddSealByClass, {kWeaponSeal, kShieldSeal});
    tokushuGouseiEntries_.push_back(entry);
}

}  // namespace hacks
