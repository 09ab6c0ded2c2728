// NightmareMP's monster, trap and item tables. The monster table is the
// dungeon's own with a few rows moved and added (extra 0), then a second set
// (extra 1) in which every monster of the first reaches down to floor 1;
// the turn hook switches the written set.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/nightmare_mp.h"

namespace hacks {

namespace nightmare_mp_pop {
namespace {

// --- Monsters, by type id.

// Removed from the dungeon's rows before the own rows are appended.
constexpr std::uint16_t kNightmareRemovedMonsters[] = {264, 301, 302, 303};

// clang-format off
constexpr MonsterPopRow kNightmareMonsterRows[] = {
    {264, 61, 65, 3}, {264, 71, 75, 3}, {264, 80, 99, 25},
    {301, 5, 11, 4}, {302, 12, 19, 4}, {303, 20, 29, 4},
    {190, 4, 6, 5}, {191, 22, 24, 5}, {192, 56, 59, 5},
    {311, 80, 99, 10}, {350, 80, 99, 5}, {338, 80, 99, 5}, {336, 80, 99, 5}, {338, 80, 99, 5}, {342, 80, 99, 5},
};
// clang-format on

constexpr bool NightmareMonsterIs(std::uint16_t typeId, std::uint16_t family, std::uint16_t level) {
    return game::MonsterIdOfFamilyLevel(family, level) == typeId;
}
static_assert(NightmareMonsterIs(264, 110, 3) && NightmareMonsterIs(301, 123, 1) && NightmareMonsterIs(303, 123, 3) &&
              NightmareMonsterIs(190, 83, 1) && NightmareMonsterIs(192, 83, 3) && NightmareMonsterIs(311, 126, 1) &&
              NightmareMonsterIs(350, 155, 1) && NightmareMonsterIs(338, 143, 1) && NightmareMonsterIs(336, 141, 1) &&
              NightmareMonsterIs(342, 147, 1));

// The extra of the rows that reach down to floor 1.
constexpr std::uint32_t kNightmareSpreadExtra = 1;

// Ascending: a family's levels in order, each from its highest last floor;
// a last floor above 255 sorts ahead of the lower levels of its family.
std::int32_t NightmareSpreadKey(const hack::PopData& row) {
    return std::int32_t{row.id} * 65536 + std::int32_t{row.level} * 256 - std::int32_t{row.LastFloor()};
}

// One row of floors 1 to the last floor for the first row of each run of
// one (family, level) in key order.
void AppendNightmareSpreadRows(hack::MonsterPopControl& monsters) {
    std::vector<hack::PopData> sorted = monsters.table;
    std::sort(sorted.begin(), sorted.end(), [](const hack::PopData& x, const hack::PopData& y) {
        return NightmareSpreadKey(x) < NightmareSpreadKey(y);
    });
    monsters.table.reserve(monsters.table.size() + sorted.size());
    const hack::PopData* before = nullptr;
    for (const hack::PopData& row : sorted) {
        if (before == nullptr || row.id != before->id || row.level != before->level) {
            monsters.AddOnFloorsWithPopNum(1, row.LastFloor(), row.popNumber, game::Monster(row.id, row.level),
                                           kNightmareSpreadExtra);
        }
        before = &row;
    }
}

// --- Traps, in order.

constexpr TrapRow NightmareTrap(std::uint16_t kind, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                std::uint16_t weight = 10) {
    return {kind, firstFloor, lastFloor, weight};
}
// clang-format off
constexpr TrapRow kNightmareTrapRows[] = {
    NightmareTrap(4, 1, 100), NightmareTrap(5, 1, 100),
    NightmareTrap(6, 5, 10),
    NightmareTrap(7, 10, 100),
    NightmareTrap(8, 1, 100),
    NightmareTrap(10, 1, 10), NightmareTrap(11, 1, 10),
    NightmareTrap(11, 80, 100, 35),
    NightmareTrap(16, 1, 10),
    NightmareTrap(17, 1, 100), NightmareTrap(18, 1, 100), NightmareTrap(19, 1, 100),
    NightmareTrap(20, 1, 20, 1),
    NightmareTrap(20, 21, 100),
    NightmareTrap(21, 1, 100), NightmareTrap(23, 1, 100),
    NightmareTrap(25, 1, 10, 1), NightmareTrap(26, 1, 10, 1),
    NightmareTrap(27, 1, 100, 1),
    NightmareTrap(28, 20, 79),
    NightmareTrap(29, 1, 100), NightmareTrap(30, 1, 100), NightmareTrap(31, 1, 100), NightmareTrap(32, 1, 100),
    NightmareTrap(33, 1, 100),
    NightmareTrap(34, 1, 10), NightmareTrap(35, 1, 10),
    NightmareTrap(36, 6, 10),
    NightmareTrap(37, 1, 100),
    NightmareTrap(39, 11, 100),
};
// clang-format on
static_assert(std::size(kNightmareTrapRows) == 30);

// --- Items: the edits of the dungeon's own lists, in order.

namespace ir = item_pop_rows;
// clang-format off
constexpr ItemPopRow kNightmareItemEdits[] = {
    ir::ChangeKind(kAllItemTables, 32, 40), ir::ChangeKind(kAllItemTables, 12, 40),
    ir::ChangeKind(kAllItemTables, 17, 40),
    ir::PopNumber<145>(kFloorItemTables, 1),
    ir::PopNumber<45>(kFloorItemTables, 5), ir::PopNumber<20>(kShopItemTables, 5),
    ir::ChangeKind(kAllItemTables, 72, 76), ir::ChangeKind(kAllItemTables, 53, 76),
    ir::ChangeKind(kAllItemTables, 54, 76),
    ir::Remove(kAllItemTables, 105), ir::Remove(kAllItemTables, 103), ir::Remove(kAllItemTables, 99),
    ir::Remove(kAllItemTables, 87), ir::Remove(kAllItemTables, 97),
    ir::PopNumber<25>(kFloorItemTables, 90), ir::PopNumber<15>(kShopItemTables, 90),
    ir::PopNumber<55>(kFloorItemTables, 86), ir::PopNumber<45>(kShopItemTables, 86),
    ir::PopNumber<7>(kAllItemTables, 161),
    ir::Remove(kFloorItemTables, 401),
    ir::ChangeKind(kShopItemTables, 400, 388),
};
// clang-format on
static_assert(std::size(kNightmareItemEdits) == 21);

}  // namespace
}  // namespace nightmare_mp_pop

// The moved and added rows (extra 0) and the spread rows (extra 1); mode 2
// writes the first set.
void VeyraHackNightmareMP::SetMonsterPopControlData() {
    using namespace nightmare_mp_pop;
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.mode = hack::kMonsterPopVariant0;
    for (const std::uint16_t typeId : kNightmareRemovedMonsters) monsterPop.Remove(game::Monster(int{typeId}));
    AppendMonsterRows(monsterPop, kNightmareMonsterRows);
    AppendNightmareSpreadRows(monsterPop);
}

void VeyraHackNightmareMP::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, nightmare_mp_pop::kNightmareTrapRows);
}

void VeyraHackNightmareMP::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, nightmare_mp_pop::kNightmareItemEdits);
}

}  // namespace hacks
