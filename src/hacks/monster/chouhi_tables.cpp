// The Chouhi hacks' appearance tables, the 800-turn mode switch and the
// house of ChouhiHard2. Monsters of extra 1 make rows only once a floor
// has lasted 800 turns; the normal shop sells technique books.

#include <cstdint>
#include <iterator>
#include <span>

#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"

namespace hacks {

namespace chouhi_tables {
namespace {

using hack::kLastFloorOfAll;

// ---- Monsters.

enum class MonsterEdit : std::uint8_t { kAdd, kRemove };
// One edit of the monster table. StartMonsterTable applies the rows in array order, so a Remove
// has to stand before the Adds of the same id; placed after them it would act on the rows just
// added.
struct MonsterRow {
    MonsterEdit edit;
    // The monster type id; kRemove takes its family and level.
    std::uint16_t typeId;
    // The four fields from here on keep their zeros in a kRemove row, whose branch reads only the
    // type id.
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    std::uint16_t popNumber = 0;
    std::uint32_t extra = 0;
};
// The late monsters: rows only once the floor has lasted long enough.
constexpr std::uint32_t kLate = 1;
// Twice the 10 that Add gives by default.
constexpr std::uint16_t kLatePopNumber = 20;

// Names no floors, so new bands for a monster start from a Remove followed by one Add for each
// band.
constexpr MonsterRow Remove(std::uint16_t typeId) { return {MonsterEdit::kRemove, typeId}; }
// Leaves extra at 0, which puts the row in force from the start of the floor.
constexpr MonsterRow Add(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, std::uint16_t popNumber = 10) {
    return {MonsterEdit::kAdd, typeId, first, last, popNumber};
}
// Late(264, 30, 79) becomes {kAdd, 264, 30, 79, 20, 1}: floors 30 to 79, number 20, extra 1.
constexpr MonsterRow Late(std::uint16_t typeId, std::uint16_t first, std::uint16_t last) {
    return {MonsterEdit::kAdd, typeId, first, last, kLatePopNumber, kLate};
}

// clang-format off
constexpr MonsterRow kHardMonsters[] = {
    Remove(217), Late(264, 30, 79), Late(170, 80, 93), Late(204, 94, 99),
};
// An Add without a Remove, such as 202, leaves the default rows of that id alone. Bands are split
// where the number changes: 267 has 10 on floors 84-87, 5 on floor 88 and 10 again on 89-90.
// Floors between the bands, such as 61-62 for 267, get no new row.
constexpr MonsterRow kHard2Monsters[] = {
    Add(202, 94, 99),
    Remove(238), Add(238, 44, 46), Add(238, 50, 54), Add(238, 61, 62),
    Remove(245), Add(245, 53, 54), Add(245, 61, 62), Add(245, 66, 67), Add(245, 71, 72), Add(245, 87, 90),
    Add(245, 94, 96),
    Remove(267), Add(267, 56, 60), Add(267, 63, 65), Add(267, 79, 81), Add(267, 84, 87), Add(267, 88, 88, 5),
    Add(267, 89, 90), Add(267, 94, 96),
    Remove(277), Add(277, 87, 93),
    Remove(281), Add(281, 41, 52), Add(281, 55, 55),
    Remove(285), Add(285, 79, 81), Add(285, 84, 87), Add(285, 89, 99),
    Remove(288), Add(288, 79, 81), Add(288, 84, 87), Add(288, 88, 88, 5), Add(288, 89, 99),
    Add(316, 55, 55),
    Add(311, 88, 88),
    Add(307, 88, 88),
    Late(264, 25, 79), Late(170, 80, 93), Late(204, 94, 99),
};
// clang-format on

constexpr std::uint16_t kLateTurns = 800;

// The dungeon's own monsters, in the rows of extra 0 until the switch.
void StartMonsterTable(hack::MonsterPopControl& monsters, std::span<const MonsterRow> rows) {
    // The defaults go in first, because the edits below change them: a Remove needs the default
    // rows in place to have an effect.
    SetMonsterPopDataDefault(monsters);
    // The extra 1 rows are entered below all the same, but stay out of use in this mode until
    // Cds3MonsterSetting switches to kMonsterPopAll.
    monsters.mode = hack::kMonsterPopVariant0;
    for (const MonsterRow& row : rows) {
        const game::Monster key(int{row.typeId});
        if (row.edit == MonsterEdit::kRemove) {
            monsters.Remove(key);
        } else {
            // row.extra decides when the row counts: 0 from the start, 1 only in the late mode.
            monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.popNumber, key, row.extra);
        }
    }
}

// ---- Traps: the pit's weights anew; floor 99 has none.
constexpr std::uint16_t kPit = 28;
// The seven bands cover floors 1 to 98 with no gap and no overlap, so a floor gets one weight: 5
// on 80-81, 87-89 and 91-93, and 10 on the others. Keep this when moving a border, or a floor has
// two pit rows or none.
constexpr TrapRow kPits[] = {
    {kPit, 80, 81, 5}, {kPit, 87, 89, 5}, {kPit, 91, 93, 5}, {kPit, 1, 79, 10},
    {kPit, 82, 86, 10}, {kPit, 90, 90, 10}, {kPit, 94, 98, 10},
};

// ---- Items.
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;

constexpr int kAll = kAllItemTables;
using item_pop_tables::kBookFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kBookShop;

// clang-format off
constexpr ItemPopRow kBookEdits[] = {
    item_pop_rows::Remove(kAll, 300), PopNumber<2>(kAll, 296), item_pop_rows::Remove(kAll, 323),
    PopNumber<6>(kAll, 329), PopNumber<5>(kAll, 328), PopNumber<7>(kAll, 294), PopNumber<1>(kAll, 271),
    AddOnAllFloors(kBookFloorTable, 271, 10), AddOnAllFloors(kNormalShop, 271, 10),
    AddOnAllFloors(kBookShop, 271, 10),
    PopNumber<2>(kAll, 291), PopNumber<4>(kAll, 306), PopNumber<11>(kAll, 319), PopNumber<3>(kAll, 322),
    PopNumber<2>(kAll, 331),
};
// clang-format on

// The normal shop's entries: every kind on all floors, or on a band.
constexpr ItemPopRow Shop(std::uint16_t kind, std::uint16_t popNumber) {
    return AddOnAllFloors(kNormalShop, kind, popNumber);
}
// For kinds whose number changes with depth; the bands of one kind should not overlap.
constexpr ItemPopRow Shop(std::uint16_t kind, std::uint16_t first, std::uint16_t last, std::uint16_t popNumber) {
    return item_pop_rows::Add(kNormalShop, kind, first, last, popNumber);
}
// Stands first in both shop lists, so that the entries after it fill an emptied table. Further
// down it would hit entries the list has just added.
constexpr ItemPopRow kEmptyNormalShop = item_pop_rows::Remove(kNormalShop, 0);

// clang-format off
constexpr ItemPopRow kHardShop[] = {
    kEmptyNormalShop,
    Shop(19, 10), Shop(57, 10), Shop(256, 5), Shop(262, 5), Shop(265, 10), Shop(266, 10), Shop(267, 10),
    Shop(268, 10), Shop(269, 10), Shop(270, 10), Shop(257, 10), Shop(259, 5), Shop(264, 5), Shop(258, 10),
    Shop(260, 5), Shop(271, 10), Shop(274, 10), Shop(277, 5), Shop(279, 10), Shop(292, 5), Shop(294, 5),
    Shop(302, 10), Shop(298, 5), Shop(299, 5), Shop(282, 10), Shop(284, 10), Shop(283, 10), Shop(288, 10),
    Shop(312, 80), Shop(314, 5), Shop(315, 3), Shop(316, 10), Shop(319, 10), Shop(329, 3), Shop(328, 3),
    Shop(324, 10), Shop(322, 2), Shop(321, 5), Shop(325, 10), Shop(326, 10), Shop(327, 10), Shop(306, 3),
    Shop(307, 5), Shop(308, 5), Shop(309, 10), Shop(305, 10), Shop(331, 1), Shop(296, 1), Shop(286, 1),
    Shop(291, 1), Shop(396, 10),
};
// One emptying row and 51 kinds. A row lost or doubled in the dense list stops the build; update
// the count along with the list.
static_assert(std::size(kHardShop) == 1 + 51);

// Mostly the numbers of kHardShop times three: 10 becomes 30, 5 becomes 15, 80 becomes 240. Some
// kinds differ, such as 284 with 27, and some are new, such as 318. Kinds 315 and 194 share 9
// between them in each band, 8 + 1, 7 + 2 and 5 + 4, so 194 gains with depth what 315 loses.
constexpr ItemPopRow kHard2Shop[] = {
    kEmptyNormalShop,
    Shop(19, 30), Shop(57, 30), Shop(256, 15), Shop(262, 15), Shop(265, 30), Shop(266, 30), Shop(267, 30),
    Shop(268, 30), Shop(269, 30), Shop(270, 30), Shop(257, 30), Shop(259, 15), Shop(264, 15), Shop(258, 30),
    Shop(260, 15), Shop(271, 30), Shop(274, 30), Shop(277, 15), Shop(279, 30), Shop(292, 15), Shop(294, 15),
    Shop(302, 30), Shop(298, 15), Shop(299, 15), Shop(282, 30), Shop(284, 27), Shop(283, 30), Shop(288, 27),
    Shop(318, 12), Shop(312, 240), Shop(314, 15), Shop(316, 30), Shop(319, 30), Shop(329, 9), Shop(328, 9),
    Shop(324, 30), Shop(322, 6), Shop(321, 15), Shop(325, 30), Shop(326, 30), Shop(327, 30), Shop(306, 9),
    Shop(307, 15), Shop(308, 15), Shop(309, 30), Shop(305, 27), Shop(331, 3), Shop(320, 27), Shop(296, 3),
    Shop(286, 3), Shop(291, 3), Shop(396, 30), Shop(25, 18),
    Shop(315, 1, 33, 8), Shop(315, 34, 66, 7), Shop(315, 67, 99, 5),
    Shop(194, 1, 33, 1), Shop(194, 34, 66, 2), Shop(194, 67, 99, 4),
};
// clang-format on
static_assert(std::size(kHard2Shop) == 1 + 53 + 6);

// ---- ChouhiHard2's house kind 1: the astral devil makes way for the
// rice-ball master on floors 8-47.
constexpr int kHouseKind = 1;
constexpr std::uint16_t kAstralDevil = 213;
struct HouseRow {
    std::uint16_t typeId;
    std::uint16_t firstFloor, lastFloor;
};
// Together the rows give each floor from 1 to 99 exactly one of the two monsters: floor 7 has 213,
// floor 8 has 208, floor 48 has 213 again.
constexpr HouseRow kHouseRows[] = {{kAstralDevil, 1, 7}, {kAstralDevil, 48, 99}, {208, 8, 47}};

}  // namespace
}  // namespace chouhi_tables

void VeyraHackChouhiHard::Cds3MonsterSetting() {
    using namespace chouhi_tables;
    // Read from the snapshot on each call, so no flag of its own has to be reset at a floor
    // change. 799 turns is still early, 800 is late.
    const bool late = game::TheGameSnapshot().floorTurns >= kLateTurns;
    // Sets the mode in both directions: a new floor with a low turn count goes back to the extra 0
    // rows.
    monsterPop.SwitchMode(late ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
}

void VeyraHackChouhiHard::SetMonsterPopControlData() {
    chouhi_tables::StartMonsterTable(monsterPop, chouhi_tables::kHardMonsters);
}

void VeyraHackChouhiHard::SetTrapPopControlData() {
    using namespace chouhi_tables;
    SetTrapPopDataDefault(trapPop);
    // The default pit rows must go before kPits is appended, or the old weights would stand beside
    // the new ones.
    trapPop.Remove(kPit);
    AppendTrapRows(trapPop, kPits);
}

void VeyraHackChouhiHard::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Has to run before the shop list. The book edits also reach the normal shop, where they add
    // kind 271; the list then empties that table and enters its own numbers, 271 at 10 among them.
    SetHigiBookPopNums();
    ApplyItemPopEdits(itemPop, chouhi_tables::kHardShop);
}

void VeyraHackChouhiHard::SetHigiBookPopNums() { ApplyItemPopEdits(itemPop, chouhi_tables::kBookEdits); }

void VeyraHackChouhiHard2::SetMonsterPopControlData() {
    chouhi_tables::StartMonsterTable(monsterPop, chouhi_tables::kHard2Monsters);
}

void VeyraHackChouhiHard2::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Same order as in ChouhiHard: books first, then the shop list, which here sets kind 271 to 30
    // in the normal shop.
    SetHigiBookPopNums();
    ApplyItemPopEdits(itemPop, chouhi_tables::kHard2Shop);
}

void VeyraHackChouhiHard2::SetMonsterHousePopData() {
    using namespace chouhi_tables;
    SetHousePopDataDefault(housePop);
    // Takes the monster out of the kind as a whole; the loop then puts it back on floors 1-7 and
    // 48-99 only. Without this step the default entry could remain on floors 8-47.
    housePop.RemoveFromKind(kHouseKind, game::Monster(int{kAstralDevil}));
    for (const HouseRow& row : kHouseRows) {
        housePop.AddOnFloors(kHouseKind, row.firstFloor, row.lastFloor, game::Monster(int{row.typeId}));
    }
}

}  // namespace hacks
