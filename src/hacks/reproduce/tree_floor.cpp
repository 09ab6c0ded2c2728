// The skill-tree hack's floor start: the item rows, the floor's counts and
// the shop value, the spawn interval, and the enemy statuses and attack
// values raised by the acquired enemy nodes.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/reproduce/tree.h"

namespace hacks {
namespace {

using TreeStatusRec = game::MonsterStatusRecord;

// A node and what it adds while acquired.
struct TreeNodeValue {
    std::int32_t node;
    int value;
};

int TreeSumOfAcquired(const HttpApiTree& tree, std::span<const TreeNodeValue> rows) {
    int sum = 0;
    for (const TreeNodeValue& row : rows) {
        if (tree.IsAcquired(row.node)) sum += row.value;
    }
    return sum;
}

// ---- Items and map.

constexpr std::array<std::uint16_t, 13> kTreeSection5Row{200, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 0, 0};

// Added to count values 2 and 4 of the floor's pairs; the second also to
// PatchMainFF79's value.
constexpr TreeNodeValue kTreeItemCountNodes[] = {{44, 2}};
constexpr TreeNodeValue kTreeMonsterCountNodes[] = {{142, 5}, {143, 5}, {144, 5}, {97, 7}, {115, 7}, {133, 7}};
constexpr std::size_t kTreeItemCountValue = 2;
constexpr std::size_t kTreeMonsterCountValue = 4;
constexpr int kTreeFF79Default = 25;

// Word 0 of every section-4 row; the other words are kept.
constexpr TreeNodeValue kTreeShopNodes[] = {{41, 3}, {42, 3}, {43, 3}};
constexpr int kTreeShopBase = 6;

// The floor's pristine pairs with the additions, the floor number taken
// within the dungeon's floors; nothing in a dungeon without a floor table.
void WriteTreeCountPairs(std::uint8_t itemAdd, std::uint8_t monsterAdd) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const int last = std::min(game::LastFloorOf(snapshot.dungeonType), int{0xFF});
    if (last < 1) return;
    const auto floor = static_cast<std::uint16_t>(std::clamp<int>(snapshot.floorIndex, 1, last));
    if (!game::FindFloorRecordOf(snapshot.dungeonType, floor)) return;
    std::array<std::uint8_t, game::kFloorRecordCountPairsSize> pairs =
        game::FloorCountPairs::Read(snapshot.dungeonType, floor);
    pairs[kTreeItemCountValue] = static_cast<std::uint8_t>(pairs[kTreeItemCountValue] + itemAdd);
    pairs[kTreeMonsterCountValue] = static_cast<std::uint8_t>(pairs[kTreeMonsterCountValue] + monsterAdd);
    game::FloorCountPairs::Write(pairs);
}

// ---- Monster setting.

constexpr TreeNodeValue kTreeSpawnNodes[] = {{98, 10}, {116, 10}, {134, 10}, {145, 4}, {147, 4}};
constexpr int kTreeSpawnBase = 40;
constexpr std::uint8_t kTreeSpawnValue = 10;

// ---- Monster statuses.

constexpr std::uint16_t kTreeStatusCap = 0x7FFF;
constexpr std::uint16_t kTreeTopSpeed = 8;
// The floor numbers on which the nodes count; the speed nodes from deeper.
constexpr game::FloorRange kTreeStatusFloors{25, 9999};
constexpr game::FloorRange kTreeSpeedFloors{50, 9999};

constexpr TreeNodeValue kTreeMaxHpNodes[] = {{89, 5},   {108, 5},  {92, 10},  {100, 10}, {119, 10},
                                             {127, 10}, {103, 15}, {111, 15}, {130, 15}};
constexpr TreeNodeValue kTreeAttackNodes[] = {{90, 3},   {117, 3},  {91, 4},   {101, 5},  {109, 5},  {128, 5},
                                              {102, 6},  {129, 6},  {121, 6},  {93, 8},   {112, 8},  {120, 8},
                                              {139, 10}, {140, 10}, {141, 10}, {107, 20}, {125, 20}};
constexpr TreeNodeValue kTreeDefenceNodes[] = {{99, 2}, {126, 2}, {110, 4}, {118, 4}, {94, 6}};
constexpr TreeNodeValue kTreeSpeedNodes[] = {{106, 1}, {124, 1}};
// Added to the values of the last two attack patches.
constexpr TreeNodeValue kTreePatchBonusNodes[] = {{95, 20}};

struct TreeStatusSums {
    std::uint16_t maxHp = 0;
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
    std::uint16_t speed = 0;
    int patchBonus = 0;
};

TreeStatusSums TreeStatusSumsOf(const HttpApiTree& tree) {
    TreeStatusSums sums;
    if (!hack::IsFloorNumberInRange(kTreeStatusFloors.first, kTreeStatusFloors.last)) return sums;
    sums.maxHp = static_cast<std::uint16_t>(TreeSumOfAcquired(tree, kTreeMaxHpNodes));
    sums.attack = static_cast<std::uint16_t>(TreeSumOfAcquired(tree, kTreeAttackNodes));
    sums.defence = static_cast<std::uint16_t>(TreeSumOfAcquired(tree, kTreeDefenceNodes));
    sums.patchBonus = TreeSumOfAcquired(tree, kTreePatchBonusNodes);
    if (hack::IsFloorNumberInRange(kTreeSpeedFloors.first, kTreeSpeedFloors.last)) {
        sums.speed = static_cast<std::uint16_t>(TreeSumOfAcquired(tree, kTreeSpeedNodes));
    }
    return sums;
}

// Monster types first to last.
struct TreeTypeRange {
    std::uint16_t first;
    std::uint16_t last;
    constexpr bool Holds(std::uint32_t type) const { return first <= type && type <= last; }
};
// The types whose maximum HP no sum raises.
constexpr TreeTypeRange kTreeFixedHpTypes{202, 204};

// A boost: maximum HP +30, attack and second attack +20, defence +5.
constexpr std::uint16_t kTreeBoostMaxHp = 30;
constexpr std::uint16_t kTreeBoostAttack = 20;
constexpr std::uint16_t kTreeBoostDefence = 5;

enum class TreeBoostHp : std::uint8_t { kAlways, kNotForFixedHpTypes };

using TreeTypes = std::span<const TreeTypeRange>;
struct TreeBoostRow {
    std::int32_t node;
    game::StatusField<std::uint8_t> attribute;
    // 0: the types decide.
    std::uint8_t bit;
    TreeTypes types;
    TreeBoostHp hp;
};
constexpr TreeBoostRow TreeByAttribute(std::int32_t node, game::StatusField<std::uint8_t> byte, std::uint8_t bit) {
    return {node, byte, bit, {}, TreeBoostHp::kAlways};
}
constexpr TreeBoostRow TreeByTypes(std::int32_t node, TreeTypes types, TreeBoostHp hp = TreeBoostHp::kAlways) {
    return {node, TreeStatusRec::kByte28, 0, types, hp};
}

constexpr TreeTypeRange kTreeBoost122Types[] = {{166, 170}, {193, 195}, {200, 204}, {209, 213},
                                                   {219, 221}, {240, 248}, {278, 281}, {283, 285}};
constexpr TreeTypeRange kTreeBoost123Types[] = {{181, 183}, {265, 267}, {272, 277}, {286, 288}};
constexpr TreeTypeRange kTreeBoost131Types[] = {{178, 180}, {259, 264}, {292, 294}, {298, 300}};
constexpr TreeTypeRange kTreeBoost132Types[] = {{184, 186}, {196, 199}, {252, 258}, {265, 267}};

// In order; a monster may take several.
constexpr TreeBoostRow kTreeBoostRows[] = {
    TreeByAttribute(113, TreeStatusRec::kByte28, 0x01),
    TreeByAttribute(95, TreeStatusRec::kByte28, 0x08),
    TreeByAttribute(105, TreeStatusRec::kByte28, 0x04),
    TreeByAttribute(114, TreeStatusRec::kByte29, 0x01),
    TreeByAttribute(96, TreeStatusRec::kByte28, 0x10),
    TreeByAttribute(104, TreeStatusRec::kByte28, 0x02),
    TreeByTypes(122, kTreeBoost122Types, TreeBoostHp::kNotForFixedHpTypes),
    TreeByTypes(123, kTreeBoost123Types),
    TreeByTypes(131, kTreeBoost131Types),
    TreeByTypes(132, kTreeBoost132Types),
};
constexpr std::size_t kTreeBoostCount = std::size(kTreeBoostRows);

bool TreeTypeIsIn(TreeTypes types, std::uint32_t type) {
    return std::ranges::any_of(types, [&](const TreeTypeRange& range) { return range.Holds(type); });
}

// What the sums and boosts add to one monster's values. Saturating additions
// made one after another give what their sum gives at once.
struct TreeStatusAdd {
    std::uint16_t maxHp = 0;
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
};

void AddTreeBoost(TreeStatusAdd& add, const TreeBoostRow& row, const game::MonsterStatusAll& status,
                  std::uint32_t type) {
    const bool matches = row.bit != 0 ? (status.Status()[row.attribute] & row.bit) != 0 : TreeTypeIsIn(row.types, type);
    if (!matches) return;
    if (row.hp == TreeBoostHp::kAlways || !kTreeFixedHpTypes.Holds(type)) add.maxHp += kTreeBoostMaxHp;
    add.attack += kTreeBoostAttack;
    add.defence += kTreeBoostDefence;
}

// The boost rows whose node is acquired, on the floors where they count.
std::bitset<kTreeBoostCount> TreeActiveBoosts(const HttpApiTree& tree) {
    std::bitset<kTreeBoostCount> active;
    if (!hack::IsFloorNumberInRange(kTreeStatusFloors.first, kTreeStatusFloors.last)) return active;
    for (std::size_t k = 0; k < kTreeBoostCount; ++k) active[k] = tree.IsAcquired(kTreeBoostRows[k].node);
    return active;
}

// The attack patches of the floor start: base values, raised by half the
// attack sum and, for some, by the patch bonus.
enum class TreePatchBonus : std::uint8_t { kWithout, kWith };
struct TreeAttackPatch {
    void (*patch)(int, int, int);
    std::array<int, 3> values;
    TreePatchBonus bonus;
};
constexpr TreeAttackPatch kTreeAttackPatches[] = {
    {&game::PatchChr4C8B1, {20, 30, 40}, TreePatchBonus::kWithout},
    {&game::PatchChr39061, {10, 20, 30}, TreePatchBonus::kWith},
    {&game::PatchChr1F413, {20, 30, 35}, TreePatchBonus::kWith},
};

constexpr game::EnemyFamilies kTreeEnemyFamilies{.withNdoba = true, .withKaen = true, .withKiguni = true};

}  // namespace

void VeyraHackTree::Cds1Item() { game::FillSection5Rows(kTreeSection5Row); }

void VeyraHackTree::Cds1Map() {
    const int items = TreeSumOfAcquired(treeApi, kTreeItemCountNodes);
    const int monsters = TreeSumOfAcquired(treeApi, kTreeMonsterCountNodes);
    game::PatchMainFF79(static_cast<std::uint8_t>(kTreeFF79Default + monsters));
    WriteTreeCountPairs(static_cast<std::uint8_t>(items), static_cast<std::uint8_t>(monsters));
    std::array<std::uint16_t, 17> section4{};
    section4.fill(game::kKeepRowWord);
    section4[0] = static_cast<std::uint16_t>(kTreeShopBase + TreeSumOfAcquired(treeApi, kTreeShopNodes));
    game::FillSection4Rows(section4);
}

void VeyraHackTree::Cds1MonsterSetting() {
    SetMonsterPopControlData();
    game::PatchMain1000E(static_cast<std::uint8_t>(kTreeSpawnBase + TreeSumOfAcquired(treeApi, kTreeSpawnNodes)),
                         kTreeSpawnValue);
}

void VeyraHackTree::Cds1MonsterStatus() {
    const TreeStatusSums sums = TreeStatusSumsOf(treeApi);
    const std::bitset<kTreeBoostCount> boosts = TreeActiveBoosts(treeApi);
    // One record for every monster: Load starts it afresh.
    game::MonsterStatusAll status;
    game::ForEachEnemyMonster(kTreeEnemyFamilies, [&](game::Monster key) {
        status.Load(key, game::DataSource::kPristine);
        const std::uint32_t type = game::MonsterIdOfFamilyLevel(key.kind, key.level);
        TreeStatusAdd add{kTreeFixedHpTypes.Holds(type) ? std::uint16_t{0} : sums.maxHp, sums.attack, sums.defence};
        for (std::size_t k = 0; k < kTreeBoostCount; ++k) {
            if (boosts[k]) AddTreeBoost(add, kTreeBoostRows[k], status, type);
        }
        status.AddMaxHp(add.maxHp, kTreeStatusCap);
        status.AddAttack(add.attack, kTreeStatusCap);
        status.AddAttack2(add.attack, kTreeStatusCap);
        status.AddDefence(add.defence, kTreeStatusCap);
        status.AddSpeed(sums.speed, kTreeTopSpeed);
        ChangeMonsterStatusAll(key, status);
    });
    for (const TreeAttackPatch& row : kTreeAttackPatches) {
        const int add = sums.attack / 2 + (row.bonus == TreePatchBonus::kWith ? sums.patchBonus : 0);
        row.patch(row.values[0] + add, row.values[1] + add, row.values[2] + add);
    }
}

}  // namespace hacks
