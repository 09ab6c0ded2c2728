#pragma once

// Floor-start, new-turn and set-up bodies that hack classes of several menu
// categories share: their Cds1 hooks, OnFloorStart, Cds3MonsterAttack,
// AddHaveItem and ChangeHigi call one of these with one-line overrides:
//
//   void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }
//   int AddHaveItem() override { return hacks::AddIdentifiedItem(22); }
//
// The bodies that register custom items and traps are in
// hacks/common/registration_bodies.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/data/higi.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_control.h"

namespace hacks {

// Cds1Veyra: the floor-start value of variable 0xF0F6 becomes 500.
void SetGameSeqC72D4To500();
// Cds1Higi: the short call's arguments become 100 and 1.
void TurnOnMainAF04();

// Cds1Item: the byte operands of the three 1F-instructions on variable
// 0xB002 in the ITEM code become 1, 2 and 5.
void SetItem7A9DBTo1And2And5();
// Floor start: the MAIN instruction at 0x7C0B takes the constant 1 (0x1E, 0x00, 0x01).
void SetMain7C0BTo1();
// Cds1Item: the item-data word +22 of arrows 129-131 and 134 and grasses
// 173-175 becomes 0x0FEE; the word after it stays the game's.
void SetArrowAndGrassItemWord22();
// Cds1MonsterStatus: the CHR command byte at 0x37090 (the game's 1A) becomes 00.
void ClearChrCommandByte37090();

// Cds1Trap: the u16 at +10 of each trap kind's record becomes 100, in the
// order given.
void SetTrapsField10To100(std::span<const std::uint16_t> trapKinds);
// Every kind 4 to 39 except 9, 22 and 24, in the order they are written.
inline constexpr std::array<std::uint16_t, 33> kTrapKindsOfField10{
    6, 7, 30, 31, 39, 16, 34, 36, 28, 29, 25, 26, 27, 17, 5, 32, 18,
    37, 19, 20, 11, 12, 13, 14, 15, 21, 4, 8, 23, 38, 10, 33, 35};
inline constexpr std::array<std::uint16_t, 1> kTrapKind17{17};
inline constexpr std::array<std::uint16_t, 2> kTrapKinds17And32{17, 32};
// The same with a value of each row's own.
struct TrapField10Value {
    std::uint16_t kind;
    std::uint16_t value;
};
void SetTrapsField10(std::span<const TrapField10Value> rows);

// Cds1Item: item-category weight 12 of every section-1 row becomes 0, the
// others keep the game's.
void ClearItemWeight12();
// Cds1Item: columns 1 and 2 of every section-5 row become 0, the others
// keep the game's.
void ClearSection5Columns1And2();
// Cds1Item: the dungeon state's blessing and curse chances (+398) and the
// four bytes after them become 0.
void ClearBlessCurseChances();
// Cds1Map: the dungeon state's second count pair (+354, +356) becomes 10
// and 11, the other words kept.
void SetSecondCountPairTo10And11();
// Cds1Map: word `index` (0-16) of every section-4 row becomes `word`, the
// rest kept.
void SetSection4RowsWord(std::size_t index, std::uint16_t word);
void SetSection4RowsFirstWord(std::uint16_t word);
void SetSection4RowsFirstWordTo8();
// Cds1Equip, Cds1Text: the fifteen script bytes at 0x90FE6 become no-ops.
void BlankScriptAt90FE6();

// Cds1MonsterSetting.
void ClearFloorByte15BC();
void SetFloorByte15AETo3();
// Cds1MonsterSetting: on floor 1 the game's GAMESEQ routine 1 comes back;
// on floor F the routine's loop makes n passes with type 334 first, n being
// byte +14 of the pristine floor record F (low 8 bits) plus a random number
// below its byte +15 (none when that is 0). A dungeon type without a
// pristine block, or F past its floor records, does as on floor 1.
void WriteGameSeqRoutine1ByFloor();
// The same for `floor` in place of the current floor (e.g. the floor number).
void WriteGameSeqRoutine1ByFloor(std::uint16_t floor);
// The same routine from the pristine floor record of `floor` (low 8 bits),
// or the game's own routine back when there is no such record.
void WriteGameSeqRoutine1OfFloorRecord(std::uint16_t floor);
// The routine's pass count from that record: its byte +14 plus a random
// number below its byte +15 (none drawn when that is 0), low 8 bits; nothing,
// and no draw, without the record.
std::optional<std::uint8_t> DrawGameSeqPassesOfFloorRecord(std::uint16_t floor);

// Cds1MonsterStatus bodies, all in the given control.
// A monster type that drops its own item at a rate.
struct RatedDrop {
    int type;
    std::uint16_t itemKind;
    std::uint8_t rate;
};
void ChangeDrops(hack::MonsterStatusControl& statuses, std::span<const RatedDrop> drops);
// A monster type whose drop is drawn from a list at a rate.
struct DrawnItemDrop {
    int type;
    std::uint8_t rate;
};
// One item drawn from `items` per row (GetRandom() % size, in row order; an
// empty list gives 0).
void ChangeDropsDrawnFrom(hack::MonsterStatusControl& statuses, std::span<const DrawnItemDrop> drops,
                          std::span<const std::uint16_t> items);
// Types 217, 259-261, 264, 296, 297 drop their own items; with the sleep
// rows, types 189, 213, 291, 319 never sleep and type 294 wakes.
void SetInfernoDrops(hack::MonsterStatusControl& statuses);
void SetInfernoDropsAndSleep(hack::MonsterStatusControl& statuses);
// Types 298, 299 and 300: their pristine status with the routine words +2,
// +8, +10 and +12 of type 200 (what the base's ChangeMonsterStatusAll
// stores).
void CopyType200RoutinesTo298To300(hack::MonsterStatusControl& statuses);
// Types 181-183 and 286-288 drop nothing at rate 3 or 0; the third body
// also types 259-264 at rate 0; the fourth types 286-288 only.
void SetNoDropRate3Types181To183And286To288(hack::MonsterStatusControl& statuses);
void ClearDropTypes181To183And286To288(hack::MonsterStatusControl& statuses);
void ClearDropTypes181To183And259To264And286To288(hack::MonsterStatusControl& statuses);
void ClearDropTypes286To288(hack::MonsterStatusControl& statuses);

// Cds1MonsterAttack: CHR routine 3495 calls object 370.
void WriteChrRoutine3495With370();
// OnFloorStart: CHR routine 3353 summons kind 4 at 3 to 3. These hacks keep
// no monster statuses of their own.
void WriteChrRoutine3353Summon();

// Cds1House: every section-7 row {10, 0, ...} on floor numbers 1 to 20,
// the floor's own pristine row elsewhere.
void SetSection7RowsOnFloors1To20();
// Cds1House: every section-7 row becomes {10, 0, ...}.
void FillSection7RowsWith10();

// Cds3MonsterAttack: both staff-family CHR sites get staff kinds drawn from
// 352-374, 376 and 377.
inline constexpr std::array<int, 25> kRandomChrStaffKinds{352, 353, 354, 355, 356, 357, 358, 359, 360,
                                                          361, 362, 363, 364, 365, 366, 367, 368, 369,
                                                          370, 371, 372, 373, 374, 376, 377};
void RandomizeChrStaffKinds();

// AddHaveItem: one identified item of the kind (value 0) into the first free
// inventory entry; nothing when the inventory is full. Always 1.
int AddIdentifiedItem(std::uint16_t itemKind);

// ChangeHigi: on floor 1 up to total turn 1 the hero holds no technique of
// 256-333; up to total turn 2 he holds all of them. The snapshot's copy is
// changed, then written to the game.
void ClearAllHigiAtStart();
// The same on the snapshot's copy alone, nothing written; true when it applied.
bool ClearAllHigiInCopyAtStart();
void SetAllHigiAtStart();
// ClearAllHigiAtStart, then the listed techniques are set.
void ClearAllHigiAtStartThenSet(std::span<const std::uint16_t> higiIds);
// SetAllHigiAtStart, then the listed techniques are cleared.
void SetAllHigiAtStartThenClear(std::span<const std::uint16_t> higiIds);
// ChangeHigi: of 256-333 the hero holds the listed techniques alone; the
// bytes that differ from the snapshot's copy are written.
void HoldOnlyHigi(std::span<const std::uint16_t> higiIds);
// The same with the techniques the rows name.
void HoldOnlyHigi(std::span<const game::HigiFieldValue> rows);

// AddHaveItem: identified items of the kinds, each with its number, into the
// first free inventory entries in order; those that find the inventory full
// are dropped. Always 1.
struct IdentifiedItem {
    std::uint16_t kind;
    std::int32_t number = 0;
    // Flags beside the identified one.
    std::uint8_t extraFlags = 0;

    constexpr std::uint8_t Flags() const {
        return static_cast<std::uint8_t>(game::ItemRecord::kFlagIdentified | extraFlags);
    }
};
int AddIdentifiedItems(std::span<const IdentifiedItem> items);
// AddIdentifiedItems with every field the row does not name 0, the random id
// among them: the seal capacity, +404, +406 and both gauges become 0.
int AddIdentifiedItemsOtherwiseZero(std::span<const IdentifiedItem> items);

// Cds1MonsterStatus: the routine words +2 and +8 to +16 a status takes from
// another's (game::MonsterStatusAll::CopyRoutinesFrom).
inline constexpr game::RoutineCopy kRoutineWords2And8To16[] = {
    {game::MonsterStatusRecord::kRoutine2, game::MonsterStatusRecord::kRoutine2},
    {game::MonsterStatusRecord::kRoutine8, game::MonsterStatusRecord::kRoutine8},
    {game::MonsterStatusRecord::kRoutine10, game::MonsterStatusRecord::kRoutine10},
    {game::MonsterStatusRecord::kRoutine12, game::MonsterStatusRecord::kRoutine12},
    {game::MonsterStatusRecord::kRoutine14, game::MonsterStatusRecord::kRoutine14},
    {game::MonsterStatusRecord::kRoutine16, game::MonsterStatusRecord::kRoutine16},
};

}  // namespace hacks
