// ArajinGod and ArajinGodUnforgivable: the floor-start patches and rows, the
// new-turn statuses, and the appearance tables.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_text_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/item/aladdin_god.h"
#include "hacks/item/aladdin_god_unforgivable.h"

namespace hacks {

namespace aladdin_god_rows {

using monster_status_edits::B;
using monster_status_edits::Copy;
using monster_status_edits::Edit;
using monster_status_edits::IsWellFormed;
using monster_status_edits::Look;
using monster_status_edits::Rec;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::Words;

constexpr std::uint16_t kKeep = game::kKeepRowWord;

// Of three floor numbers in a row, the one that is a multiple of 3, then the
// next two.
using ByFloorOfThree = std::array<std::uint16_t, 3>;
// The remainder is 0, 1 or 2 for every floor, so the index stays inside the array. With kPairRooms
// {0, 8, 4}, floor 9 takes 0, floor 10 takes 8 and floor 11 takes 4.
std::uint16_t OfFloorOfThree(const ByFloorOfThree& values, std::uint16_t floor) { return values[floor % 3]; }

// ---- Cds1Trap.
constexpr std::uint16_t kTrapKinds[] = {35, 11, 12, 13, 14, 15};
constexpr std::uint16_t kTrapField = 10;

// ---- Cds1Item.
// From the dungeon state's blessing and curse chances on.
constexpr std::uint16_t kChanceRunAt = game::DungeonStateRecord::kBlessCurseChances.Offset();
// Floor table 7 alone of the fifteen.
constexpr std::array<std::uint16_t, 15> kItemCategoryWeights{0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0};
// All the weight sits on the first entry, so the zeros leave the other kinds no share.
constexpr std::array<std::uint16_t, 13> kShopKindWeights{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint16_t kDeepFrom = 50;
constexpr std::uint16_t kDeepStep = 45;
constexpr std::uint8_t kShallowByte = 50;
constexpr std::uint8_t kDeepByteBase = 100;

// 50 below floor 50; from there 100 XOR the count of whole 45-floor steps past it.
std::uint8_t DepthByte(std::uint16_t floor) {
    // Has to come before the subtraction: on floor 4 the division would give -1, and the XOR and
    // the cast would turn that into 155.
    if (floor < kDeepFrom) return kShallowByte;
    // Integer division counts whole steps: floors 50 to 94 give 0 and the byte 100, floors 95 to
    // 139 give 1 and 101. XOR matches addition only up to three steps, because the two lowest bits
    // of 100 are clear; a fourth step, from floor 230, gives 96 instead of 104.
    return static_cast<std::uint8_t>(((floor - kDeepFrom) / kDeepStep) ^ kDeepByteBase);
}

// ---- Cds1Map.
constexpr std::size_t kPairRoomWord = 2;
constexpr std::size_t kPairSizeWord = 6;
// Words 2 and 6 are placeholders here; Cds1Map overwrites both in a local copy before the row is
// written.
constexpr std::array<std::uint16_t, 8> kCountPairWords{kKeep, kKeep, 0, 0, 16, 10, 0, kKeep};
constexpr ByFloorOfThree kPairRooms{0, 8, 4};
// Bounds must rise, and the 0xFFFF entry catches whatever lies past the others, being the largest
// 16-bit floor. Floor 5 gets 12, floor 20 gets 14 and floor 60 gets 18.
constexpr FloorStep kPairSizes[] = {{9, 12}, {40, 14}, {0xFFFF, 18}};
// Words 0 to 9 of the section-4 rows.
constexpr std::array<std::uint16_t, 10> kMapRow{0, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0};
// The 0 for multiples of 3 has a second role: Cds1Map tests for it and leaves such floors out of
// the slow-floor replacement.
constexpr ByFloorOfThree kMapFirstWords{0, 24, 9};
constexpr std::uint16_t kMapFirstWordAfterSlowFloor = 1;
constexpr std::array<std::uint16_t, 17> kSpecialLayout{0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0};
constexpr std::array<std::uint16_t, 17> kLayout{200, 0, 0, 0, 10, 10, 10, 10, 3, 1, 0, 0, 0, 0, 10, 4, 0};
constexpr std::uint8_t kSection9Head = 28;

// ---- Cds1Equip.
constexpr std::uint32_t kEquipByteAt = 0xA2667;

// ---- Cds1MonsterStatus.
constexpr std::uint8_t kFlags29 = 0x40;
// Order matters: each Target or Targets entry selects the monsters that the entries after it
// change, up to the next such entry. Moving a line across a Target applies it to another monster.
constexpr Edit kStatusEdits[] = {
    Target(170), Look(187, 1), Copy(Words::k2To12, 188), Copy(Words::k14, 188), Copy(Words::k16, 188),
    Targets(151, 152), S(1, 1, 8, 0, 0), Look(8), Copy(Words::k2To12, 350), Copy(Words::k14, 171),
                       Copy(Words::k14To16, 171),
    Target(132), S(10, 150, 8, 8, 0), B(Rec::kByte29, kFlags29),
    Target(92), S(300, 0, 25, 2, 0), Copy(Words::k14, 171), Copy(Words::k14To16, 171), B(Rec::kByte29, kFlags29),
};
// A badly formed edit list stops the build here instead of reaching RunStatusEdits at a floor
// start.
static_assert(IsWellFormed(kStatusEdits));
constexpr std::uint8_t kDropRate = 3;

// ---- Cds1House: word 0 of the section-7 rows.
constexpr std::uint16_t kSpecialHouseChance = 100;

// ---- Cds3: by an even or odd draw.
struct EvenOrOdd {
    std::uint16_t even;
    std::uint16_t odd;
};
// Every call makes its own draw, with 0 choosing even and 1 choosing odd. The status and attack
// methods each call it, so their results are independent: source 264 can come with attack byte 200
// or 175.
std::uint16_t OnDraw(EvenOrOdd values) { return game::GetRandomBelow(2) == 0 ? values.even : values.odd; }
constexpr std::uint16_t kShiftingMonster = 169;
constexpr EvenOrOdd kShiftingSources{264, 215};
constexpr std::uint32_t kAttackByteAt = 0x2246E;
constexpr EvenOrOdd kAttackBytes{200, 175};

// ---- Monster tables. Level 0: every level of the family.
constexpr std::uint16_t kRemovedFamilies[] = {81, 82, 84, 87, 91, 92, 108, 119, 131};
constexpr std::uint16_t kThreeFamily = 101;
constexpr std::uint16_t kFiveFamily = 111;

// A row put back: floors, pop number, type.
constexpr MonsterPopRow Back(std::uint16_t first, std::uint16_t last, std::uint8_t popNumber, std::uint16_t type) {
    // The pop number is stored in the row's weight, and the argument order differs from the field
    // order, hence the named fields. The parameter is 8 bits wide, so a number above 255 would
    // wrap before it is stored: 300 would become 44.
    return {.typeId = type, .firstFloor = first, .lastFloor = last, .weight = popNumber};
}
// The number of arguments alone picks the overload. Dropping one from a four-argument call still
// compiles, but reads the second value as the pop number.
constexpr MonsterPopRow Back(std::uint16_t floor, std::uint8_t popNumber, std::uint16_t type) {
    return Back(floor, floor, popNumber, type);
}
constexpr MonsterPopRow kBack81[] = {Back(14, 15, 10, 184), Back(28, 10, 185), Back(38, 10, 185),
                                     Back(68, 20, 186), Back(75, 20, 186)};
constexpr MonsterPopRow kBack82[] = {Back(18, 20, 187),     Back(25, 15, 188),     Back(28, 20, 188),
                                     Back(38, 20, 188),     Back(53, 59, 10, 188), Back(87, 89, 10, 189),
                                     Back(94, 95, 10, 189), Back(98, 10, 189)};
// The last row is a single-floor one: type 195 on floor 98 with pop number 120, not a range from
// 98 to 120.
constexpr MonsterPopRow kBack84[] = {Back(24, 20, 194),     Back(68, 30, 195),     Back(74, 75, 30, 195),
                                     Back(78, 30, 195),     Back(80, 85, 30, 195), Back(98, 120, 195)};
constexpr MonsterPopRow kBack87[] = {Back(14, 15, 15, 198), Back(25, 20, 199), Back(28, 20, 199), Back(38, 20, 199)};
// Family 89 is not in kRemovedFamilies, so this replacement applies only to the
// ArajinGodUnforgivable table.
constexpr MonsterPopRow kBack89[] = {Back(23, 27, 1, 203),  Back(39, 44, 3, 203),  Back(55, 59, 20, 204),
                                     Back(75, 12, 204),     Back(94, 95, 50, 204), Back(98, 30, 204)};
// Types 212 and 213 overlap on floors 68, 74 and 75, where each has its own row with pop number
// 10.
constexpr MonsterPopRow kBack91And92[] = {
    Back(34, 35, 30, 211), Back(40, 46, 30, 211), Back(47, 52, 30, 211), Back(56, 59, 30, 211),
    Back(64, 65, 30, 211), Back(68, 10, 212),     Back(74, 75, 10, 212), Back(68, 10, 213),
    Back(74, 75, 10, 213), Back(78, 10, 213),     Back(82, 83, 10, 213), Back(98, 30, 213)};
constexpr MonsterPopRow kBack101[] = {Back(68, 5, 235), Back(74, 75, 5, 235), Back(78, 5, 235)};
constexpr MonsterPopRow kBack108[] = {Back(24, 26, 10, 257), Back(87, 89, 8, 258), Back(98, 8, 258)};
// The type changes from 266 to 267 between floors 52 and 56, and the pop number doubles to 10 only
// on floors 80 to 85.
constexpr MonsterPopRow kBack111[] = {Back(34, 35, 5, 266), Back(40, 46, 5, 266), Back(47, 52, 5, 266),
                                      Back(56, 59, 5, 267), Back(64, 65, 5, 267), Back(80, 85, 10, 267),
                                      Back(94, 95, 5, 267)};
constexpr MonsterPopRow kBack119[] = {Back(14, 16, 12, 289), Back(80, 86, 20, 291), Back(87, 89, 50, 291),
                                      Back(94, 95, 100, 291), Back(98, 5, 291)};
constexpr MonsterPopRow kBack131[] = {Back(34, 35, 5, 324)};

// Families removed, then their rows appended.
struct FamilyReturn {
    // Both spans only point at their arrays, so whatever they refer to must outlive the table. The
    // constexpr arrays at namespace scope do.
    std::span<const std::uint16_t> removed;
    std::span<const MonsterPopRow> rows;
};
// One-element arrays like this give the removed span something lasting to point at.
constexpr std::uint16_t k81[] = {81};
constexpr std::uint16_t k82[] = {82};
constexpr std::uint16_t k84[] = {84};
constexpr std::uint16_t k87[] = {87};
constexpr std::uint16_t k89[] = {89};
// Two families share one entry because their rows are kept in one list; both are removed before
// any of those rows is appended.
constexpr std::uint16_t k91And92[] = {91, 92};
constexpr std::uint16_t k101[] = {101};
constexpr std::uint16_t k108[] = {108};
constexpr std::uint16_t k111[] = {111};
constexpr std::uint16_t k119[] = {119};
constexpr std::uint16_t k131[] = {131};
// Entries are applied in order, each removing its families just before appending its own rows. A
// row whose family a later entry removes would be lost again, so keep each family in one entry.
constexpr FamilyReturn kFamilyReturns[] = {
    {k81, kBack81},   {k82, kBack82},   {k84, kBack84},   {k87, kBack87},   {k89, kBack89},   {k91And92, kBack91And92},
    {k101, kBack101}, {k108, kBack108}, {k111, kBack111}, {k119, kBack119}, {k131, kBack131},
};

// ---- Trap table.
constexpr std::uint16_t kLastTrapFloor = 99;
// Both rows cover the same floors, so the mix of kinds 32 and 11 does not change with depth. Kind
// 11 is also among the kinds Cds1Trap edits; kind 32 is not.
constexpr TrapRow kTrapRows[] = {{32, 1, kLastTrapFloor, 90}, {11, 1, kLastTrapFloor, 10}};

// ---- Item tables: the scroll floor table and the normal shop on every floor.
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kNormalShop;
// One list serves both tables with the same pop number. When onFloors is false, the row is skipped
// for the scroll floor table and still enters the shop.
struct ItemRow {
    std::uint16_t kind;
    std::uint16_t popNumber;
    bool onFloors;
};
constexpr ItemRow Both(std::uint16_t kind, std::uint16_t popNumber) { return {kind, popNumber, true}; }
constexpr ItemRow ShopOnly(std::uint16_t kind, std::uint16_t popNumber) { return {kind, popNumber, false}; }
constexpr ItemRow kItemRows[] = {
    Both(103, 5),     Both(87, 5),      Both(113, 5),   Both(89, 5),    Both(161, 5),    ShopOnly(162, 10),
    Both(176, 40),    Both(159, 80),    Both(179, 80),  Both(177, 90),  Both(175, 80),   ShopOnly(214, 10),
    ShopOnly(200, 10), Both(198, 10),   Both(206, 30),  Both(192, 80),  Both(191, 80),   Both(208, 64),
    Both(196, 80),    Both(217, 40),    Both(219, 100), Both(81, 40),   Both(388, 200),  Both(400, 20),
    ShopOnly(394, 15), Both(309, 10),   Both(550, 18),  Both(551, 56),  Both(531, 30),   Both(491, 30),
};

// ---- House table.
constexpr int kFirstHouseKind = 1;
constexpr int kLastHouseKind = 8;
// These are single monster types, not families as in kRemovedFamilies, so each level has to be
// listed. Types 266 and 267 are taken out of houses here, although this hack's floor table keeps
// family 111 at pop number 5.
constexpr std::uint16_t kHouseRemovals[] = {187, 188, 189, 289, 290, 291, 323, 324, 325, 193, 194, 195, 210, 211,
                                            212, 213, 184, 185, 186, 198, 199, 255, 256, 257, 258, 265, 266, 267};

}  // namespace aladdin_god_rows

void VeyraHackAladdinGod::Cds1Trap() {
    for (const std::uint16_t kind : aladdin_god_rows::kTrapKinds) {
        game::SetTrapDataField(kind, aladdin_god_rows::kTrapField, 0);
    }
}

void VeyraHackAladdinGod::Cds1Item() {
    namespace rows = aladdin_god_rows;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // Thirty consecutive bytes are written from kChanceRunAt on. The list length sets how far the
    // write reaches, so an added value would overwrite the field that follows.
    game::WriteGameByteList(game::GameAddresses{state + rows::kChanceRunAt},
                            {0, 10, 0, 10, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 0, 0, 5,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    game::SetSection1WeightRows(rows::kItemCategoryWeights);
    game::FillSection5Rows(rows::kShopKindWeights);
    SetMain7C0BTo1();
    game::PatchItemEquipRefusal(true);
    // The depth comes from currentFloor, while Cds1Map works from floorIndex; they are separate
    // snapshot fields and should not be swapped without checking.
    const std::uint8_t depth = rows::DepthByte(game::TheGameSnapshot().currentFloor);
    // All three places receive the same byte, for example 50 on floor 20 and 100 on floor 60.
    game::WriteGameByteList(game::DataOffsets{0x877C, 0x8823, 0x2C31D}, {depth, depth, depth});
}

// Depends on lastFloorSlow and specialFloor, which must already describe the floor just left and
// the floor being built. For floor index 10 the pair words become 8 and 14, and the first map word
// is 24, or 1 after a slow floor.
void VeyraHackAladdinGod::Cds1Map() {
    namespace rows = aladdin_god_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    std::array<std::uint16_t, rows::kCountPairWords.size()> pairs = rows::kCountPairWords;
    pairs[rows::kPairRoomWord] = rows::OfFloorOfThree(rows::kPairRooms, floor);
    pairs[rows::kPairSizeWord] = ValueOnFloor(rows::kPairSizes, floor);
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), pairs);

    std::array<std::uint16_t, rows::kMapRow.size()> map = rows::kMapRow;
    map[0] = rows::OfFloorOfThree(rows::kMapFirstWords, floor);
    // The zero test keeps multiples of 3 unchanged even after a slow floor: index 12 stays at 0,
    // while index 11 drops from 9 to 1.
    if (map[0] != 0 && lastFloorSlow != 0) map[0] = rows::kMapFirstWordAfterSlowFloor;
    game::FillSection4Rows(map);
    // Both layouts must keep the same length, as the conditional needs one common array type.
    game::FillSection3Rows(specialFloor != 0 ? rows::kSpecialLayout : rows::kLayout);
    game::WriteSection9Head(rows::kSection9Head);
}

void VeyraHackAladdinGod::Cds1Equip() {
    game::WriteGameByteList(game::DataOffsets{aladdin_god_rows::kEquipByteAt}, {0});
}

void VeyraHackAladdinGod::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, aladdin_god_rows::kStatusEdits);
    SetNoDropRate3Types181To183And286To288(monsterStatus);
    monsterStatus.ChangeDropItemTypes259To264(aladdin_god_rows::kDropRate);
    monsterStatus.ChangeDropItemTypes295To297(aladdin_god_rows::kDropRate);
}

void VeyraHackAladdinGod::Cds1House() {
    // The zero is typed on purpose: a plain 0 would make the conditional an int, and the braces
    // would reject the narrowing to 16 bits.
    const std::array<std::uint16_t, 1> chance{specialFloor != 0 ? aladdin_god_rows::kSpecialHouseChance
                                                                : std::uint16_t{0}};
    game::FillSection7Rows(chance);
    // Works on housePop, the same member that SetMonsterHousePopData fills, so changes to that
    // list take effect through this call.
    housePop.WriteHouses();
}

// Draws afresh on each call, so monster 169 can take its status and look from 264 on one call and
// from 215 on the next.
void VeyraHackAladdinGod::Cds3MonsterStatus() {
    namespace rows = aladdin_god_rows;
    // The single int selects a monster by type; the two-argument form used for the pop tables
    // takes a family and a level.
    const game::Monster source(int{rows::OnDraw(rows::kShiftingSources)});
    game::MonsterStatusAll status(source, game::DataSource::kPristine);
    // The offset is the source's level less one, so a level 1 source gives 0 and a level 3 source
    // gives 2.
    status.CopyLookFromWithOffset(source, source.level - 1);
    ChangeMonsterStatusAll(game::Monster(int{rows::kShiftingMonster}), status);
}

void VeyraHackAladdinGod::Cds3MonsterAttack() {
    // Both possible values fit in a byte, so the cast loses nothing; a replacement above 255 would
    // be cut silently.
    const auto byte = static_cast<std::uint8_t>(aladdin_god_rows::OnDraw(aladdin_god_rows::kAttackBytes));
    game::WriteGameByteList(game::DataOffsets{aladdin_god_rows::kAttackByteAt}, {byte});
}

void VeyraHackAladdinGod::SetMonsterPopControlData() {
    namespace rows = aladdin_god_rows;
    // The defaults are loaded first because the removals and pop number changes below act on the
    // rows already in the table.
    SetMonsterPopDataDefault(monsterPop);
    for (const std::uint16_t family : rows::kRemovedFamilies) monsterPop.Remove(game::Monster(family, 0));
    monsterPop.ChangePopNum(game::Monster(rows::kThreeFamily, 0), PopNumFixed<3>);
    monsterPop.ChangePopNum(game::Monster(rows::kFiveFamily, 0), PopNumFixed<5>);
}

// Starts from the defaults again instead of building on the other hack's table. Families 101 and
// 111 therefore get explicit floor rows here, not a fixed pop number across their default rows.
void VeyraHackAladdinGodUnforgivable::SetMonsterPopControlData() {
    namespace rows = aladdin_god_rows;
    SetMonsterPopDataDefault(monsterPop);
    for (const rows::FamilyReturn& family : rows::kFamilyReturns) {
        for (const std::uint16_t removed : family.removed) monsterPop.Remove(game::Monster(removed, 0));
        AppendMonsterRows(monsterPop, family.rows);
    }
}

void VeyraHackAladdinGod::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, aladdin_god_rows::kTrapRows);
}

void VeyraHackAladdinGod::SetItemPopControlData() {
    namespace rows = aladdin_god_rows;
    ResetItemPopData(itemPop);
    // The flag is set for every entry, although rows are then added to two tables only.
    itemPop.forceEmpty.fill(true);
    for (const int table : {rows::kScrollFloorTable, rows::kNormalShop}) {
        for (const rows::ItemRow& row : rows::kItemRows) {
            // AddWithPopNum takes the pop number before the kind, the reverse of the order in
            // ItemRow. Kind 103 is added to both tables with 5, kind 162 only to the shop with 10.
            if (table == rows::kNormalShop || row.onFloors) itemPop.AddWithPopNum(table, row.popNumber, row.kind);
        }
    }
}

void VeyraHackAladdinGod::SetMonsterHousePopData() {
    namespace rows = aladdin_god_rows;
    // Emptied first: a refill for another dungeon type lists its houses once.
    ResetHousePopKinds(housePop, rows::kFirstHouseKind, rows::kLastHouseKind);
    // Loading has to come before the removals, or the default houses would bring the removed types
    // back.
    housePop.LoadDefault(game::TheGameSnapshot().dungeonType);
    for (const std::uint16_t type : rows::kHouseRemovals) housePop.Remove(game::Monster(int{type}));
}

}  // namespace hacks
