/*
 * Holds constexpr tables and the small builders that fill them, with no state that changes at run
 * time. Where the classes differ, an array has one place per class and ColumnOf gives the index,
 * which the monster status and attack tables use as well. The builders work out the values that
 * are easy to get wrong by hand, such as a last floor or a script's length. Item ids named near
 * the top are used again by the pop edits further down.
 */
#pragma once

// The YokeinaOsewa hacks' tables: custom items and traps, the item rules,
// the floor-start item patches and the pop rows, with a column per class
// where the two classes differ.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "hack/original_trap.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/capacity_rows.h"

namespace hacks::yokeina_osewa_rows {

// The two classes' columns of their own tables: YokeinaOsewa, then Hard.
inline constexpr std::size_t kColumnCount = 2;
// Any variant other than Hard gets column 0. A third class would need its own branch here, a
// larger kColumnCount and a further entry in each array indexed by column.
constexpr std::size_t ColumnOf(capacity_rows::CapacityVariant variant) {
    return variant == capacity_rows::CapacityVariant::kYokeinaOsewaHard ? 1 : 0;
}

// --- Custom items, on every floor.
using capacity_rows::kBalloonPot;
inline constexpr std::uint16_t kHeavyAntigravity = 404;
inline constexpr std::uint16_t kLightAntigravity = 607;
// The monster attack code has the same number as its own constant, kSeedKind, and the pop edits
// below write 172 out, so a new kind must be changed in all three places.
inline constexpr std::uint16_t kStrengthSeed = 172;
inline constexpr std::uint16_t kStrengthSeedRoutine = 3911;

// --- Custom traps, each with the TRAP routine it writes.
struct TrapRegistration {
    // A plain function pointer, so a row can be a constant. Each call hands its trap over in a
    // unique_ptr, which makes the caller the owner.
    std::unique_ptr<hack::OriginalTrap> (*make)();
    std::uint16_t trapKind;
    std::uint16_t routineId;
    std::int32_t firstFloor;
    std::int32_t lastFloor;
};

// --- Item rules.
// A new item of the kind gets one seal drawn from the ids.
struct SealDraw {
    std::uint16_t kind;
    std::array<std::uint8_t, 5> ids;
};
// The same two kinds have their pop number set to 130 in kItemPopEdits.
inline constexpr std::array<SealDraw, 2> kSealDraws = {{
    {29, {25, 26, 27, 28, 29}},
    {47, {72, 77, 71, 64, 65}},
}};
// A new balloon pot holds least + a draw below range.
inline constexpr std::int32_t kBalloonPotLeast = 2;
// The draw is below 2, so 0 or 1, and a new pot holds 2 + 0 = 2 or 2 + 1 = 3.
inline constexpr std::uint32_t kBalloonPotRange = 2;
// The antigravity item's pot capacity.
inline constexpr std::int32_t kAntigravityCapacity = 0;

// Hard's fixed weapon, whatever changed it.
inline constexpr std::uint16_t kFixedWeapon = 40;
inline constexpr std::uint16_t kFixedWeaponStrength = 20;
inline constexpr std::uint16_t kFixedWeaponSeals = 2;
inline constexpr std::string_view kFixedWeaponDescription = "削ってダシをとったりするもの。\n他武器に合成不可";

// --- Floor-start item patches.
inline constexpr int kBackpackOperand = 3;
inline constexpr std::uint8_t kGuardSeal = 85;
inline constexpr int kGuardSealAnswer = 0;
// The length is in bytes: seven full-width characters at two bytes each make 14.
inline constexpr game::SiteText kGuardSealText{0x66D1F, 14, "いろいろ防げる"};

inline constexpr std::uint8_t kScript8270A[] = {0x1F, 0xB0, 0x02, 0x00, 0xF1, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr std::uint8_t kScript82720[] = {0x15, 0x15};
// These 22 bytes fill 0x82762 up to 0x82777, and kScript82778 starts on the next byte. One more
// byte here would overlap it.
inline constexpr std::uint8_t kScript82762[] = {0x1A, 0xB0, 0x03, 0x34, 0xB8, 0x00, 0xD9, 0x06, 0x00, 0x1A, 0xB0,
                                                0x01, 0x34, 0xB8, 0x00, 0x67, 0x07, 0x01, 0xB0, 0x03, 0x06, 0x06};
inline constexpr std::uint8_t kScript82778[] = {0x15, 0x15};
inline constexpr std::uint8_t kScript827EE[] = {0x15, 0x14};
inline constexpr std::uint8_t kScript8284B[] = {0x1E, 0x00, 0x01};
inline constexpr std::uint8_t kScript82857[] = {0x1F, 0xB0, 0x01, 0x00, 0xFF, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
inline constexpr std::uint8_t kScript86CFA[] = {0x34, 0xB8, 0x01, 0x67, 0x07, 0x01, 0xB0, 0x03, 0x1E, 0x00, 0x01};
// Takes the length from the array itself, so editing a script can't leave a stale size behind.
// Being consteval, it can only run while compiling.
consteval game::SiteText ScriptAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    return game::SiteText(offset, static_cast<std::uint32_t>(bytes.size()), bytes);
}
// Each offset is typed twice, in the array's name and in its ScriptAt call, and nothing checks
// that the two agree. Moving a script means changing both.
inline constexpr game::SiteText kItemScripts[] = {
    ScriptAt(0x8270A, kScript8270A), ScriptAt(0x82720, kScript82720), ScriptAt(0x82762, kScript82762),
    ScriptAt(0x82778, kScript82778), ScriptAt(0x827EE, kScript827EE), ScriptAt(0x8284B, kScript8284B),
    ScriptAt(0x82857, kScript82857), ScriptAt(0x86CFA, kScript86CFA),
};

// Hard's item-data bytes.
struct ItemDataByte {
    int kind;
    int field;
    std::uint8_t value;
};
// The first entry puts 11 in field 34 of kind 28, the second puts 62 in the same field of kind 67.
inline constexpr std::array<ItemDataByte, 2> kHardItemDataBytes = {{{28, 34, 11}, {67, 34, 62}}};

// --- Trap pop table: {kind, first floor, last floor, pop per class}.
struct TrapPopRow {
    // Both floors belong to the row, and popNumbers is indexed by ColumnOf.
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::array<std::uint16_t, kColumnCount> popNumbers;
};
// A row of `count` floors from `first`.
constexpr TrapPopRow Counted(std::uint16_t kind, std::uint16_t first, std::uint16_t count, std::uint16_t pop,
                             std::uint16_t hardPop) {
    // The first floor is itself counted, hence the - 1: Counted(6, 5, 96, 10) covers 5 to 5 + 96 -
    // 1 = 100. The sum is an int, and the braces would refuse to narrow it without the cast. A
    // count of 0 would put the last floor before the first.
    return {kind, first, static_cast<std::uint16_t>(first + count - 1), {pop, hardPop}};
}
constexpr TrapPopRow Counted(std::uint16_t kind, std::uint16_t first, std::uint16_t count, std::uint16_t pop) {
    return Counted(kind, first, count, pop, pop);
}
// Here the third number is the last floor itself, not a count: Through(24, 10, 100, 4, 2) and
// Counted(38, 10, 91, 4) both end on floor 100.
constexpr TrapPopRow Through(std::uint16_t kind, std::uint16_t first, std::uint16_t last, std::uint16_t pop,
                             std::uint16_t hardPop) {
    return {kind, first, last, {pop, hardPop}};
}
// Kinds 20 and 32 have two rows that meet without overlapping: 20 runs from 0 to 20 and then 21 to
// 100, 32 from 0 to 69 and then 70 to 100. Hard differs only for kinds 27, 0 and 24, with 2 in
// place of 4.
inline constexpr TrapPopRow kTrapPops[] = {
    Counted(4, 1, 99, 10),  Counted(5, 1, 99, 10),    Counted(6, 5, 96, 10),   Counted(8, 1, 99, 10),
    Counted(11, 1, 99, 10), Counted(16, 1, 99, 10),   Counted(17, 1, 99, 10),  Counted(18, 1, 99, 10),
    Counted(19, 1, 99, 10), Counted(20, 0, 21, 1),    Counted(20, 21, 80, 10), Counted(21, 1, 99, 10),
    Counted(25, 1, 99, 1),  Counted(26, 1, 99, 1),    Counted(27, 1, 99, 4, 2), Counted(28, 1, 99, 10),
    Counted(29, 1, 99, 10), Counted(30, 1, 99, 10),   Counted(31, 1, 99, 10),  Counted(32, 0, 70, 10),
    Counted(32, 70, 31, 2), Counted(33, 1, 99, 10),   Counted(34, 1, 99, 10),  Counted(35, 1, 99, 10),
    Counted(36, 6, 95, 10), Counted(37, 1, 99, 10),   Counted(39, 11, 90, 10), Counted(0, 10, 91, 4, 2),
    Counted(38, 10, 91, 4), Through(24, 10, 100, 4, 2), Through(22, 10, 100, 4, 4),
};
// Guards against a row lost or doubled while editing; a deliberate change of the table must change
// this number too.
static_assert(std::size(kTrapPops) == 31);

// --- Monster pop rows appended to the dungeon's own, per class.
inline constexpr MonsterPopRow kMonsterPops[] = {{338, 70, 99, 2}};
// The ranges break between 89 and 90, the same edge that Hard's status edits use for 174, 271, 235
// and 239, so a move of one edge should be matched in the other.
inline constexpr MonsterPopRow kHardMonsterPops[] = {
    {338, 70, 89, 2}, {304, 90, 99, 3}, {271, 70, 89, 1}, {271, 90, 99, 2}, {235, 70, 89, 1},
    {235, 90, 99, 2}, {239, 70, 89, 1}, {239, 90, 99, 2}, {174, 70, 89, 2}, {174, 90, 99, 3},
};
// Spans let the lists differ in length, one row against ten. The order must follow ColumnOf.
inline constexpr std::array<std::span<const MonsterPopRow>, kColumnCount> kMonsterPopsByVariant = {
    kMonsterPops, kHardMonsterPops};

// --- Item pop edits, on the dungeon's own rows.
namespace ip = item_pop_rows;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kPotShop;
// The two antigravity pots and the balloon pot are added to three tables with separate numbers for
// each: the light one gets 20 on pot floors, 400 in the pot shop and 350 in the normal shop.
inline constexpr ItemPopRow kItemPopEdits[] = {
    ip::PopNumber<130>(kAllItemTables, 29),
    ip::PopNumber<130>(kAllItemTables, 47),
    ip::PopPercent<50>(kAllItemTables, 172),
    ip::PopPercent<50>(kAllItemTables, 166),
    ip::PopPercent<50>(kAllItemTables, 164),
    ip::PopPercent<150>(kAllItemTables, 165),
    ip::PopPercent<140>(kAllItemTables, 159),
    ip::ChangePopNumber(kAllItemTables, 169, PopNumTimes<2>),
    ip::PopPercent<150>(kAllItemTables, 107),
    ip::Remove(kAllItemTables, 390),
    ip::ChangePopNumber(kShopItemTables, 388, PopNumPlus<50>),
    ip::AddOnAllFloors(kPotFloorTable, kLightAntigravity, 20),
    ip::AddOnAllFloors(kPotFloorTable, kHeavyAntigravity, 10),
    ip::AddOnAllFloors(kPotFloorTable, kBalloonPot, 20),
    ip::AddOnAllFloors(kPotShop, kLightAntigravity, 400),
    ip::AddOnAllFloors(kPotShop, kHeavyAntigravity, 200),
    ip::AddOnAllFloors(kPotShop, kBalloonPot, 60),
    ip::AddOnAllFloors(kNormalShop, kLightAntigravity, 350),
    ip::AddOnAllFloors(kNormalShop, kHeavyAntigravity, 180),
    ip::AddOnAllFloors(kNormalShop, kBalloonPot, 25),
};

// --- Monster houses: support table 9 over house kind 3.
inline constexpr int kHouseSupport = 9;
inline constexpr HouseListEntry kHouseMonsters[] = {{174}, {232}, {233}, {234}, {235}, {236}, {237},
                                                    {238}, {239}, {338}, {269}, {270}, {271}};
// The list and the assignment below meet through kHouseSupport, so house kind 3 finds these
// monsters only while both use the same number.
inline constexpr HouseList kHouseLists[] = {{kHouseSupport, "", kHouseMonsters}};
inline constexpr HouseAssignment kHouses[] = {{3, kHouseSupport}};

}  // namespace hacks::yokeina_osewa_rows
