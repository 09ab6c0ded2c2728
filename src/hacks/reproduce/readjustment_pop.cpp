// The monster and trap tables of the Readjustment pair, the trap hook and the
// fake stairs' selector.

#include <array>
#include <cstdint>

#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/obj_classify.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

namespace readjustment_pop {
namespace {

std::uint8_t ReadjustDungeonType() { return game::TheGameSnapshot().dungeonType; }

// --- Monsters: the 大根 of levels 2 and 3 leave the table and come back on
// chosen floors.
constexpr game::Monster kReadjustRemovedDaikon[] = {game::Monster(93, 2), game::Monster(93, 3)};
// Read as number, first floor, last floor and weight, the one-floor rows lie exactly where the
// family 93 lines of the monster hook end, on floors 17 and 76. If a floor moves here, check those
// bands as well.
constexpr MonsterPopRow kReadjustDaikonRows[] = {
    {215, 17, 17, 1}, {215, 18, 19, 10}, {216, 76, 76, 1}, {216, 77, 90, 5}};
constexpr MonsterPopRow kReadjustDeepDaikonRows[] = {{216, 94, 96, 5}};

// --- Traps: Readjustment trims the dungeon's own rows of types 22 and 17.
struct ReadjustTrapFloorCut {
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
};
constexpr ReadjustTrapFloorCut kReadjustChouhiTrapCuts[] = {{7, 1, 9}, {39, 1, 9}, {6, 1, 2}};
constexpr std::uint16_t kReadjustGinnekoRemovedTraps[] = {25, 26};

// ReadjustmentHard's own table: one row per trap kind with a cell for each
// dungeon type it plays, appended in row order.
struct ReadjustTrapCell {
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;  // 0: no row
    // May be 0 in a real row: kind 11 has {21, 100, 0} in the first column and is still appended.
    // Only lastFloor decides whether a cell counts.
    std::uint16_t popNumber = 0;
};
// The position in this list is the column index, so the cells of each row below have to follow
// this order.
constexpr std::uint8_t kReadjustTrapColumnTypes[] = {game::kDungeonHakuja, game::kDungeonUraHakuja,
                                                     game::kDungeonGinneko, game::kDungeonChouhi};
constexpr std::size_t kReadjustTrapColumns = std::size(kReadjustTrapColumnTypes);
struct ReadjustHardTrapRow {
    std::uint16_t kind;
    // A cell holds a single floor band, so a kind with two bands takes two rows. Kind 20 does so:
    // its second column has floors 1 to 20 with 1, then 21 to 100 with 10.
    std::array<ReadjustTrapCell, kReadjustTrapColumns> cells;
};
constexpr ReadjustTrapCell kNoTrapRow{};

// clang-format off
constexpr ReadjustHardTrapRow kReadjustHardTrapRows[] = {
    {4,  {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 15}}}},
    {5,  {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {6,  {{{5, 66, 10}, {5, 66, 10}, {3, 66, 10}, {1, 100, 20}}}},
    {7,  {{{10, 100, 10}, {10, 100, 10}, {10, 100, 10}, {1, 100, 20}}}},
    {8,  {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {10, {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {11, {{{21, 100, 0}, {1, 10, 10}, kNoTrapRow, {1, 100, 15}}}},
    {16, {{{3, 33, 10}, {1, 33, 10}, {1, 33, 10}, {1, 100, 20}}}},
    {17, {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 10}}}},
    {18, {{{4, 100, 10}, {1, 100, 10}, {3, 100, 10}, {1, 100, 20}}}},
    {19, {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {20, {{kNoTrapRow, {1, 20, 1}, kNoTrapRow, kNoTrapRow}}},
    {20, {{{21, 100, 10}, {21, 100, 10}, kNoTrapRow, kNoTrapRow}}},
    {21, {{{4, 100, 10}, {1, 100, 10}, {3, 100, 10}, {1, 100, 10}}}},
    {23, {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {25, {{{1, 100, 10}, {1, 100, 1}, {1, 100, 10}, kNoTrapRow}}},
    {26, {{{4, 100, 10}, {1, 100, 1}, {1, 100, 10}, kNoTrapRow}}},
    {27, {{{4, 100, 10}, {1, 100, 1}, {1, 100, 10}, {1, 100, 5}}}},
    {28, {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 1}}}},
    {29, {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {30, {{{4, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 15}}}},
    {31, {{{10, 100, 10}, {1, 100, 10}, {3, 100, 10}, {1, 100, 15}}}},
    {32, {{{6, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 15}}}},
    {33, {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {34, {{{4, 10, 10}, {1, 10, 10}, {1, 10, 10}, {1, 100, 20}}}},
    {35, {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {36, {{{6, 33, 10}, {6, 33, 10}, kNoTrapRow, {1, 100, 20}}}},
    {37, {{{6, 100, 10}, {1, 100, 10}, kNoTrapRow, {1, 100, 20}}}},
    {39, {{{31, 100, 10}, {11, 100, 10}, kNoTrapRow, {1, 100, 20}}}},
    {38, {{{1, 100, 10}, {1, 100, 10}, {1, 100, 10}, {1, 100, 20}}}},
    {24, {{{4, 100, 10}, kNoTrapRow, {1, 100, 10}, {1, 100, 10}}}},
};
// clang-format on

// The column of a dungeon type, or nothing.
constexpr std::size_t kNoReadjustTrapColumn = kReadjustTrapColumns;
// For an unlisted type the search runs to the end and returns 4, one past the last column, so
// callers must compare with kNoReadjustTrapColumn before indexing the cells.
std::size_t ReadjustTrapColumnOf(std::uint8_t type) {
    std::size_t column = 0;
    while (column < kReadjustTrapColumns && kReadjustTrapColumnTypes[column] != type) ++column;
    return column;
}

// --- The trap hook: traps left alone by the game (both bits of +96 set).
constexpr std::uint16_t kReadjustTrapSightTechnique = 319;

bool ReadjustHeroKnows(std::uint16_t technique) {
    return game::HasHigiFlag(game::TheGameSnapshot().higiFlags, technique);
}

// --- The fake stairs look like the real ones on 95 draws in 100.
constexpr std::uint32_t kReadjustStairsDraw = 100;
constexpr std::uint32_t kReadjustStairsOdds = 95;

}  // namespace
}  // namespace readjustment_pop

namespace rp = readjustment_pop;

void VeyraHackReadjustment::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Done for each dungeon type, after the defaults are loaded and before rows are appended; a
    // later removal would take the new rows out again. Types without a case below are left without
    // these two monsters.
    for (const game::Monster& daikon : rp::kReadjustRemovedDaikon) monsterPop.Remove(daikon);
    switch (rp::ReadjustDungeonType()) {
    case game::kDungeonHakuja: AppendMonsterRows(monsterPop, rp::kReadjustDaikonRows); break;
    case game::kDungeonUraHakuja:
    case game::kDungeonChouhi:
        AppendMonsterRows(monsterPop, rp::kReadjustDaikonRows);
        AppendMonsterRows(monsterPop, rp::kReadjustDeepDaikonRows);
        break;
    default: break;
    }
}

void VeyraHackReadjustment::SetTrapPopControlData() {
    switch (rp::ReadjustDungeonType()) {
    case game::kDungeonChouhi:
        SetTrapPopDataDefault(trapPop);
        // The kind is stored first in a cut but passed last to RemoveFromFloor, so take care when
        // reordering the fields.
        for (const rp::ReadjustTrapFloorCut& cut : rp::kReadjustChouhiTrapCuts)
            trapPop.RemoveFromFloor(cut.firstFloor, cut.lastFloor, cut.kind);
        break;
    case game::kDungeonGinneko:
        SetTrapPopDataDefault(trapPop);
        for (const std::uint16_t kind : rp::kReadjustGinnekoRemovedTraps) trapPop.Remove(kind);
        break;
    // Only the two types above start from the default table; the others are reset and given no
    // rows here.
    default: ResetAndEnable(trapPop); break;
    }
}

VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    // A mask of 0 reports nothing to write back, so traps of other dungeon types pass untouched.
    if (rp::ReadjustDungeonType() != game::kDungeonChouhi) return 0;
    using game::TrapRecord;
    if (game::IsTrapLeftAlone(obj)) return 0;
    if (obj[TrapRecord::kKind] == obj[TrapRecord::kKindWord492]) return 0;
    // From here on the trap is reported for writing, whether or not the shown flags are set below.
    Mask mask = game::WriteBack::kTrapObject;
    if (game::IsPlainTrapKind(obj) && rp::ReadjustHeroKnows(rp::kReadjustTrapSightTechnique)) {
        mask |= game::SetObjectShownFlags(obj, ext);
    }
    return mask;
}

void VeyraHackReadjustmentHard::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    const std::size_t column = rp::ReadjustTrapColumnOf(rp::ReadjustDungeonType());
    // The table has already been reset, so a type without a column ends with no rows from here.
    // The check also keeps the not-found value from being used as an index.
    if (column == rp::kNoReadjustTrapColumn) return;
    for (const rp::ReadjustHardTrapRow& row : rp::kReadjustHardTrapRows) {
        const rp::ReadjustTrapCell& cell = row.cells[column];
        // In the third column, kind 11 is an empty cell and adds nothing, while kind 4 adds floors
        // 1 to 100 with 10.
        if (cell.lastFloor != 0) trapPop.AddOnFloorsWithPopNum(cell.firstFloor, cell.lastFloor, cell.popNumber, row.kind);
    }
}

bool VeyraHackReadjustmentHard::FakeStairsShownAsStairs() {
    const bool rare = hack::IsDungeonStateWord440One();
    // True for the draws 95 to 99, five in 100.
    const bool high = game::GetRandomBelow(rp::kReadjustStairsDraw) >= rp::kReadjustStairsOdds;
    // The comparison turns the odds round with the state word. When the word is not one, the
    // result is true for the draws 0 to 94, 95 in 100; when it is one, only for 95 to 99, five in
    // 100.
    return high == rare;
}

}  // namespace hacks
