// Rainy: the monster statuses, the appearance tables, the map and house rows
// and the fixed patches of a floor start.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/item/rainy.h"

namespace hacks {

namespace rainy_rows {

using monster_status_edits::AtLeast;
using monster_status_edits::B;
using monster_status_edits::Copy;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::In;
using monster_status_edits::IsWellFormed;
using monster_status_edits::Rec;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::W;
using monster_status_edits::Words;

// Holds the floor tables of the rain and writes them into the game's data. The Cds1 methods pick
// values by floorIndex and patch the trap, map, status and house data, while the Set methods load
// default appearance data and edit it. The flag pouring, rolled in OnFloorStart, overrides the
// floor's own values for the map rain and the house row. The rain-dance house needs two methods to
// agree: Cds1House ties house kind 7 to support number 9, and SetMonsterHousePopData fills the
// monster list under that same number.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// ---- Cds1Trap: one byte of the TRAP module.
constexpr std::uint32_t kTrapByteAt = 0x8E32E;
// Floor 64 lies outside the band and gets the fallback of 30; floor 65 is the first to get 50.
constexpr FloorBand kTrapBytes[] = {{{65, 9999}, 50}};
constexpr std::uint16_t kTrapByteElsewhere = 30;

// ---- Cds1Map: section 4 rows (values 0xFFFF keep the game's).
constexpr std::uint16_t kMapRowWidth = 32;
constexpr std::uint16_t kKeep = 0xFFFF;
// Only the values at index 4 and index 7 replace the game's own. Index 7 is the one Cds1Map may
// change again, so kMapRainValue must move with it if the row is rearranged.
constexpr std::array<std::uint16_t, 17> kMapRow{kKeep, kKeep, kKeep, kKeep, 12,    kKeep, kKeep, 2,    kKeep,
                                                kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};
constexpr std::size_t kMapRainValue = 7;
// Below floor 94 no band applies and the 2 in kMapRow stands. A downpour replaces either value
// with 32.
constexpr FloorBand kMapRainByFloor[] = {{{94, 9999}, 12}};
constexpr std::uint16_t kMapDownpour = 32;

// ---- Cds1House: section 7 rows and the rain-dance house.
constexpr std::uint16_t kHouseRowWidth = 16;
// Goes into index 0 of the normal row: 48 up to floor 30, 30 up to floor 69, and 20 beyond.
constexpr FloorStep kHouseChance[] = {{30, 48}, {69, 30}, {0xFFFF, 20}};
// The leading 0 is a placeholder that Cds1House overwrites from kHouseChance. Index 7 is 0, so the
// rain-dance kind has no share in this row.
constexpr std::array<std::uint16_t, 9> kHouseRow{0, 1, 1, 1, 1, 0, 1, 0, 1};
// The single entry that is not 0 stands at index 7, the number of kRainDanceHouseKind, which
// leaves no other kind to pick.
constexpr std::array<std::uint16_t, 9> kDownpourHouseRow{0, 0, 0, 0, 0, 0, 0, 100, 0};
constexpr int kRainDanceHouseKind = 7;
constexpr int kRainDanceSupport = 9;
constexpr HouseAssignment kHouses[] = {{kRainDanceHouseKind, kRainDanceSupport}};
// Except for 236, these monsters also have entries in kStatusEdits, so a status change there
// alters the strength of this house.
constexpr HouseListEntry kRainDanceMonsters[] = {{236}, {237}, {238}, {239}, {278}, {279}, {280},
                                                  {281}, {314}, {315}, {316}, {252}, {253}, {254}};
constexpr HouseList kHouseLists[] = {{kRainDanceSupport, "あまごいハウスだ", kRainDanceMonsters}};

// ---- Cds1MonsterStatus.
constexpr std::uint16_t kMamul = 200;
// A flat list read in order: a target opens a group, In, Else and AtLeast limit what follows to
// some floors, and Copy takes words from monster 200 or another donor. For the house families 252
// to 254, 278 to 281, 314 and 315, the first S value grows by half after floor 9 and is rounded
// down: 32 becomes 48, 49 becomes 73. Monster 239 has three bands that meet without a gap, 0 to
// 64, 65 to 93 and from 94, and each one sets kByte29 itself.
constexpr Edit kStatusEdits[] = {
    Targets(178, 180), W(Rec::kRoutine6, 0x0A02),
    Target(282), W(Rec::kRoutine6, 0x0A05),
    Target(274), In(0, 93), W(Rec::kRoutine6, 0x0A03), Else(), W(Rec::kRoutine6, 0x0A01),
    Targets(198, 199), Copy(Words::k2To12, kMamul), Copy(Words::k14, kMamul), Copy(Words::k16, kMamul),
                       Copy(Words::k4, kMamul),
    Targets(246, 248), Copy(Words::k2To12, kMamul), Copy(Words::k14, kMamul), Copy(Words::k16, kMamul),
                       Copy(Words::k4, kMamul),
    Target(217), Copy(Words::k4, kMamul),
    Target(214), Copy(Words::k8, 171),
    Target(215), Copy(Words::k8, 172),
    Target(216), Copy(Words::k8, 291),
    Target(237), S(100, 15, 15, 2, 200),
    Target(238), S(135, 25, 20, 2, 400),
    Target(239), In(0, 64), S(145, 35, 25, 2, 800), B(Rec::kByte29, 0),
                 In(65, 93), S(145, 50, 25, 2, 1200), B(Rec::kByte29, 0),
                 AtLeast(94), S(217, 50, 25, 4, 1200), B(Rec::kByte29, 1),
    Target(252), In(0, 9), S(32, 19, 7, 2, 32), Else(), S(48, 19, 7, 2, 32),
    Target(253), In(0, 9), S(49, 24, 7, 2, 120), Else(), S(73, 24, 7, 2, 120),
    Target(254), In(0, 9), S(120, 35, 10, 2, 1500), Else(), S(180, 35, 10, 2, 1500),
    Target(278), In(0, 9), S(24, 15, 8, 2, 24), Else(), S(36, 15, 8, 2, 24),
    Target(279), In(0, 9), S(35, 20, 12, 2, 50), Else(), S(52, 20, 12, 2, 50),
    Target(280), In(0, 9), S(65, 26, 23, 2, 116), Else(), S(97, 26, 23, 2, 116),
    Target(281), In(0, 9), S(98, 50, 18, 2, 1200), Else(), S(147, 50, 18, 2, 1200),
    Target(314), In(0, 9), S(11, 5, 5, 2, 6), Else(), S(16, 5, 5, 2, 6),
    Target(315), In(0, 9), S(43, 22, 10, 2, 55), Else(), S(64, 22, 10, 2, 55),
    Target(316), In(0, 9), S(82, 27, 12, 2, 121),
                 In(10, 64), S(123, 27, 12, 2, 121),
                 AtLeast(65), S(210, 65, 10, 2, 2500),
};
// Grouping depends on the order of the entries alone, so the list is checked while compiling and
// not on a floor start.
static_assert(IsWellFormed(kStatusEdits));
// CHR bytes of the status floor start.
constexpr std::uint8_t kChrByte = 48;
constexpr int kChrValueSize = 1;

// ---- Monster table.
struct FamilyScale {
    std::uint16_t family;
    std::uint16_t (*popNumber)(std::uint16_t);
};
// Applied to whole families: with 50 percent a number of 10 drops to 5.
constexpr FamilyScale kFamilyScales[] = {
    {87, PopNumPercent<50>}, {94, PopNumPercent<80>}, {105, PopNumPercent<50>}};
// Level 0: every level of the family.
constexpr game::Monster kRemovedMonsters[] = {{108, 4}, {102, 0}, {128, 3}};
// The floor is cleared first and then refilled by kMonsterRows with 237, 238, 239 and 262 at 3, 4,
// 2 and 1. These add up to 10, so monster 238 makes up 4 in 10 there.
constexpr std::uint16_t kEmptiedFloor = 65;
// A row gives the monster, its first and last floor and its number. Rows are appended after the
// scaling and removals, so those do not touch them.
constexpr MonsterPopRow kMonsterRows[] = {
    {258, 87, 93, 10},
    {237, 17, 19, 10}, {237, 65, 65, 3},
    {238, 31, 35, 10}, {238, 39, 40, 10}, {238, 65, 65, 4},
    {239, 44, 46, 5}, {239, 50, 55, 5}, {239, 61, 62, 5}, {239, 65, 65, 2}, {239, 66, 78, 10},
    {239, 82, 83, 10}, {239, 94, 99, 10},
    {316, 21, 23, 10}, {316, 87, 99, 10},
    {262, 65, 65, 1}, {190, 5, 7, 5}, {191, 22, 24, 5}, {192, 41, 45, 5}, {192, 51, 55, 5},
};

// ---- Trap table.
constexpr TrapPopNumChange kTrapScales[] = {
    {30, PopNumPercent<50>}, {31, PopNumPercent<50>}, {5, PopNumPercent<150>}, {39, PopNumPercent<150>}};

// ---- Item tables.
using item_pop_rows::PopNumber;
// Kind 31 stays in the floor tables, yet RainyNewItem turns a floor copy without a stamp copy into
// a club, so the shop entry is its main source. The bare 15 and 22 address single tables.
constexpr ItemPopRow kItemEdits[] = {
    PopNumber<1>(kFloorItemTables, 31),    PopNumber<1>(kShopItemTables, 31),
    PopNumber<15>(kAllItemTables, 28),     PopNumber<15>(kAllItemTables, 67),
    PopNumber<75>(kFloorItemTables, 83),   PopNumber<45>(kShopItemTables, 83),
    PopNumber<10>(kFloorItemTables, 208),  PopNumber<25>(kShopItemTables, 208),
    PopNumber<7>(kFloorItemTables, 224),   PopNumber<5>(kShopItemTables, 224),
    PopNumber<55>(kAllItemTables, 205),    PopNumber<60>(kFloorItemTables, 399),
    PopNumber<15>(kFloorItemTables, 389),  PopNumber<50>(15, 399),
    PopNumber<30>(15, 389),                PopNumber<200>(22, 399),
    PopNumber<100>(22, 389),               item_pop_rows::Remove(kAllItemTables, 372),
};

}  // namespace rainy_rows

// The byte is written on every floor, fallback included, so the value of a deep floor does not
// linger when a new run starts higher up.
void VeyraHackRainy::Cds1Trap() {
    namespace rows = rainy_rows;
    const auto byte = static_cast<std::uint8_t>(ValueOnFloor(rows::kTrapBytes, rows::FloorNumber(),
                                                             rows::kTrapByteElsewhere));
    game::WriteGameByteList(game::DataOffsets{rows::kTrapByteAt}, {byte});
}

void VeyraHackRainy::Cds1Map() {
    namespace rows = rainy_rows;
    std::array<std::uint16_t, rows::kMapRow.size()> row = rows::kMapRow;
    std::uint16_t& rain = row[rows::kMapRainValue];
    // The current value doubles as the fallback, which keeps the 2 where no band applies. Working
    // on a copy leaves kMapRow unchanged for the next floor.
    rain = pouring ? rows::kMapDownpour : ValueOnFloor(rows::kMapRainByFloor, rows::FloorNumber(), rain);
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kMapRowWidth, row);
    game::SetSection9Variant(true);
}

void VeyraHackRainy::Cds1MonsterStatus() {
    namespace rows = rainy_rows;
    monster_status_edits::RunStatusEdits(*this, rows::kStatusEdits);
    // Offsets and values pair up by position, here and in the next call, so both lists must keep
    // the same length and order.
    game::WriteGameByteList(game::DataOffsets{0x2E234, 0x2E271}, {rows::kChrByte, rows::kChrByte});
    game::WriteDataValues(game::DataOffsets{0x4C8B1, 0x4C8C3, 0x4C8CB}, {20, 40, 60}, rows::kChrValueSize,
                          game::ByteOrder::kLittleEndian);
}

void VeyraHackRainy::Cds1House() {
    namespace rows = rainy_rows;
    std::array<std::uint16_t, rows::kHouseRow.size()> row = pouring ? rows::kDownpourHouseRow : rows::kHouseRow;
    // A downpour row is left whole: writing the floor's chance into index 0 would let another kind
    // in beside the rain-dance house.
    if (!pouring) row[0] = ValueOnFloor(rows::kHouseChance, rows::FloorNumber());
    game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, rows::kHouseRowWidth, row);
    WriteHouses(housePop, rows::kHouses);
}

void VeyraHackRainy::SetMonsterPopControlData() {
    namespace rows = rainy_rows;
    // The defaults must be loaded first, since every later step edits them. Clearing floor 65 has
    // to precede the appended rows, or their monsters for that floor would vanish as well.
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.RemoveFromFloor(rows::kEmptiedFloor, rows::kEmptiedFloor, game::Monster(0, 0));
    for (const rows::FamilyScale& scale : rows::kFamilyScales) {
        monsterPop.ChangePopNum(game::Monster(scale.family, 0), scale.popNumber);
    }
    for (const game::Monster& monster : rows::kRemovedMonsters) monsterPop.Remove(monster);
    AppendMonsterRows(monsterPop, rows::kMonsterRows);
}

void VeyraHackRainy::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // Percentages work on the loaded defaults, so each rebuild starts from the same numbers and
    // the 50 and 150 percent do not pile up.
    ChangeTrapPopNums(trapPop, rainy_rows::kTrapScales);
}

void VeyraHackRainy::SetItemPopControlData() { SetItemPopDataEdited(itemPop, rainy_rows::kItemEdits); }

void VeyraHackRainy::SetMonsterHousePopData() {
    // Emptied first: a rebuild does not list the house's monsters twice.
    ResetHousePopKinds(housePop, rainy_rows::kRainDanceSupport, rainy_rows::kRainDanceSupport);
    AddHouseLists(housePop, rainy_rows::kHouseLists);
}

}  // namespace hacks
