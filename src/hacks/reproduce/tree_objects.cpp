// The skill tree's pop tables and object hooks: the reward kinds and a few
// more kept out of every floor and shop, the enemy nodes' monster changes,
// the ヤリ's description and the monsters' stored statuses.

#include <cstdint>

#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/tree.h"

namespace hacks {

namespace tree_objects {
namespace {

// Out of every item and shop table, in this order.
constexpr std::uint16_t kTreeRemovedItemKinds[] = {6, 22, 12, 50, 63, 89, 103, 401, 36, 35, 18, 182, 200, 215, 201};

// Node 146 brings the guard onto the deep floors.
constexpr std::int32_t kTreeGuardNode = 146;
constexpr MonsterPopRow kTreeGuardRows[] = {{.typeId = 170, .firstFloor = 50, .lastFloor = 99, .weight = 5}};

// Each node gives every pelican entry one more weight.
constexpr std::int32_t kTreePelicanNodes[] = {135, 136, 137, 138};
constexpr std::uint32_t kTreePelicanTypeId = 301;
static_assert(game::MonsterIndexEntryOf(kTreePelicanTypeId).has_value());
constexpr std::uint16_t kTreePelicanFamily = game::MonsterIndexEntryOf(kTreePelicanTypeId)->family;
// Every level of the family.
constexpr std::uint16_t kTreeAnyLevel = 0;

constexpr std::uint16_t kTreeSpearKind = 22;
constexpr item_properties::KindProperties kTreeSpearProperties[] = {
    {kTreeSpearKind,
     {.texts = item_properties::Description("2マス分、攻撃がつらぬける。"), .bit20 = item_properties::Bit20::kClear}},
};

}  // namespace
}  // namespace tree_objects

hack::VeyraHack::Mask VeyraHackTree::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    if (!hack::TurnCounterChanged()) return 0;
    return item_properties::ApplyKindProperties(obj, objAddress, tree_objects::kTreeSpearProperties);
}

hack::VeyraHack::Mask VeyraHackTree::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ApplyStatusOnceToMonster(monsterStatus, obj, ext, MarkedTypes320To328::kKeepStored);
}

void VeyraHackTree::SetMonsterPopControlData() {
    using namespace tree_objects;
    SetMonsterPopDataDefault(monsterPop);
    if (treeApi.IsAcquired(kTreeGuardNode)) AppendMonsterRows(monsterPop, kTreeGuardRows);
    std::uint16_t pelicanNodes = 0;
    for (const std::int32_t node : kTreePelicanNodes) pelicanNodes += treeApi.IsAcquired(node) ? 1 : 0;
    monsterPop.ChangePopNum(game::Monster(kTreePelicanFamily, kTreeAnyLevel), [pelicanNodes](std::uint16_t x) {
        return static_cast<std::uint16_t>(x + pelicanNodes);
    });
}

void VeyraHackTree::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    for (const std::uint16_t kind : tree_objects::kTreeRemovedItemKinds) itemPop.Remove(kAllItemTables, kind);
}

}  // namespace hacks
