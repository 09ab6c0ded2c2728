/*
 * Fills the trap population control of three monster hacks from one shared table of floor ranges
 * and pop numbers. Each class passes its own trapPop and a short list of dungeon types to
 * SetExtremeTrapPop, which resets and enables the control, looks the current dungeon type up in
 * that list and adds the rows of the column found there. The list picks the column and the column
 * picks the cells, so one dungeon type can get different traps in two classes.
 */
#include <array>
#include <cstdint>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

// The trap tables of the three classes, one column each.
enum ExtremeTrapColumn : std::uint8_t {
    // These values index `cells`, so their order must match the order of the five cells in each
    // row of kExtremeTrapRows. kExtremeTrapColumns stays last because it sizes that array.
    kExtreme2TrapsA,
    kExtreme2TrapsB,
    kExtremeTrapsA,
    kExtremeTrapsB,
    kExtremeInsaneTraps,
    kExtremeTrapColumns,
};

// Pop number 0: no row. A first floor of 0 weighs from floor 1 on.
struct ExtremeTrapCell {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint16_t popNumber;
};
// Stands in a column that leaves a trap kind out; its zero pop number makes SetExtremeTrapPop pass
// over the cell.
constexpr ExtremeTrapCell kNoTrapRow{0, 0, 0};

// One trap kind with a cell for each column. Kind 24 shows the spread: floors 70 to 99 with pop
// number 10 or 25 in the first two columns, floors 80 to 99 in the next two, and no row in the
// last.
struct ExtremeTrapKindRow {
    std::uint16_t trapKind;
    std::array<ExtremeTrapCell, kExtremeTrapColumns> cells;
};

// Trap kinds 0-3, 9, 11-15 and 22 have no row in any table.
constexpr ExtremeTrapKindRow kExtremeTrapRows[] = {
    {4, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {5, {{{10, 69, 10}, {10, 69, 10}, {10, 79, 10}, {10, 79, 10}, {10, 69, 10}}}},
    {6, {{{10, 29, 10}, {10, 29, 10}, {10, 29, 10}, {10, 29, 10}, {10, 29, 10}}}},
    {7, {{{30, 69, 10}, {30, 69, 10}, {30, 69, 10}, {30, 69, 10}, {30, 69, 10}}}},
    {8, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {10, {{{70, 99, 10}, {70, 99, 10}, {0, 9, 10}, {0, 9, 10}, {70, 99, 10}}}},
    {16, {{{50, 69, 10}, {50, 69, 10}, {0, 9, 10}, {0, 9, 10}, {50, 69, 10}}}},
    {17, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {18, {{{30, 69, 10}, {30, 69, 10}, {20, 99, 10}, {20, 99, 10}, {30, 69, 10}}}},
    {19, {{{0, 69, 10}, {0, 69, 10}, {1, 99, 10}, {1, 99, 10}, {0, 69, 10}}}},
    {20, {{{10, 69, 10}, {10, 69, 10}, {10, 79, 10}, {10, 79, 10}, {10, 69, 10}}}},
    {21, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {23, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {24, {{{70, 99, 10}, {70, 99, 25}, {80, 99, 10}, {80, 99, 25}, kNoTrapRow}}},
    {25, {{{0, 9, 10}, {0, 9, 5}, {0, 9, 10}, {0, 9, 5}, {0, 9, 5}}}},
    {26, {{{0, 9, 10}, {0, 9, 5}, {0, 9, 10}, {0, 9, 5}, {0, 9, 5}}}},
    {27, {{{0, 9, 10}, {0, 9, 3}, {0, 9, 10}, {0, 9, 5}, {0, 9, 3}}}},
    {28, {{kNoTrapRow, {10, 69, 10}, kNoTrapRow, {10, 79, 10}, {10, 69, 10}}}},
    {29, {{{20, 99, 10}, {20, 99, 15}, {20, 99, 10}, {20, 99, 15}, {20, 99, 10}}}},
    {30, {{{0, 49, 10}, {0, 49, 10}, {0, 49, 10}, {0, 49, 10}, {0, 49, 10}}}},
    {31, {{{50, 99, 10}, {50, 99, 10}, {50, 99, 10}, {50, 99, 10}, {50, 99, 10}}}},
    {32, {{{10, 29, 10}, {10, 29, 10}, {10, 29, 10}, {10, 29, 10}, {10, 29, 10}}}},
    {33, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {34, {{{0, 9, 10}, {0, 9, 10}, {0, 9, 10}, {0, 9, 10}, {0, 9, 10}}}},
    {35, {{{10, 29, 10}, {10, 29, 10}, {0, 9, 10}, {0, 9, 10}, {10, 29, 10}}}},
    {36, {{{70, 99, 10}, {70, 99, 10}, {0, 9, 10}, {0, 9, 10}, {70, 99, 10}}}},
    {37, {{{1, 99, 15}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}, {1, 99, 10}}}},
    {38, {{{20, 99, 10}, {20, 99, 10}, {20, 99, 10}, {20, 99, 10}, {20, 99, 10}}}},
    {39, {{{10, 29, 10}, {10, 29, 10}, {30, 69, 10}, {30, 69, 10}, {10, 29, 10}}}},
};

// Which table a dungeon type gets; a type not listed gets none.
struct ExtremeTrapTableOfType {
    std::uint8_t dungeonType;
    ExtremeTrapColumn column;
};
constexpr ExtremeTrapTableOfType kExtreme2TrapTables[] = {
    {15, kExtreme2TrapsA}, {27, kExtreme2TrapsA}, {29, kExtreme2TrapsA},
    {16, kExtreme2TrapsB}, {28, kExtreme2TrapsB},
};
// Type 27 takes the B column here but the A column in kExtreme2TrapTables. Type 28 is not listed,
// so it adds no rows for this class.
constexpr ExtremeTrapTableOfType kExtremeTrapTables[] = {
    {15, kExtremeTrapsA}, {29, kExtremeTrapsA}, {16, kExtremeTrapsB}, {27, kExtremeTrapsB},
};
constexpr ExtremeTrapTableOfType kExtremeInsaneTrapTables[] = {
    {15, kExtremeInsaneTraps}, {16, kExtremeInsaneTraps}, {27, kExtremeInsaneTraps},
    {28, kExtremeInsaneTraps}, {29, kExtremeInsaneTraps}, {33, kExtremeInsaneTraps},
};

void SetExtremeTrapPop(hack::TrapPopControl& traps, std::span<const ExtremeTrapTableOfType> tables) {
    // Done before the type is looked up, so a dungeon type missing from the list leaves the
    // control enabled with no row added here.
    hacks::ResetAndEnable(traps);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    for (const ExtremeTrapTableOfType& table : tables) {
        if (table.dungeonType != type) continue;
        for (const ExtremeTrapKindRow& row : kExtremeTrapRows) {
            const ExtremeTrapCell& cell = row.cells[table.column];
            if (cell.popNumber == 0) continue;
            traps.AddOnFloorsWithPopNum(cell.firstFloor, cell.lastFloor, cell.popNumber, row.trapKind);
        }
        // The first match ends the search; a second entry for the same type would be ignored.
        return;
    }
}

}  // namespace

void VeyraHackMonsterPlusExtreme::SetTrapPopControlData() { SetExtremeTrapPop(trapPop, kExtremeTrapTables); }
void VeyraHackMonsterPlusExtreme2::SetTrapPopControlData() { SetExtremeTrapPop(trapPop, kExtreme2TrapTables); }
void VeyraHackMonsterPlusExtremeInsane::SetTrapPopControlData() {
    SetExtremeTrapPop(trapPop, kExtremeInsaneTrapTables);
}

}  // namespace hacks
