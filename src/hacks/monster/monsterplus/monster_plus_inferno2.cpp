/*
 * Changes the hero, items, traps and monsters as their records come in, and rewrites trap data,
 * drops and appearance tables. Init registers the staffs and a fake-stairs trap; the ObjConvert
 * methods then edit one record at a time and return a mask of what has to be written back, 0
 * meaning nothing. Items pass through two stages: steps with random draws for a new or changed
 * item, then repeatable steps on each call. Hero and monsters are marked with the same bit of a
 * flag byte, and for the hero that mark decides what happens beyond floor 50. The Cds and Set
 * methods mostly pass constant tables to shared helpers.
 */
#include "hacks/monster/monsterplus/monster_plus_inferno2.h"

#include <array>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/monsterplus/inferno_plus_status.h"
#include "hacks/monster/monsterplus/inferno_rules.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using inferno::ApplyNumberRows;
using inferno::Change142To144;
using inferno::CurseScroll;
using inferno::IsScrollKind190To254;
using inferno::NumberRow;
using inferno::PatchStaffKinds;
using inferno::RegisterStaffs;
using inferno::ReplaceSeal32;
using inferno::SetDrawnNumber;
using inferno::SetKind109Prices;
using inferno::SetMonsterPopData;

// Init registers the fake stairs under this kind, and kInferno2TrapPop appends the same kind as a
// literal 24 with pop number 5. The two have to change together, or the trap that appears is not
// the one registered.
constexpr std::uint16_t kInferno2FakeStairsKind = 24;

// The hero and the monsters carry bit 0x20 of +102 through floors 1 to 50.
constexpr std::uint8_t kInferno2PassedBit = 0x20;
// The bound is inclusive: on floor 50 the hero can still be marked, and from floor 51 the effect
// words are held.
constexpr std::uint16_t kInferno2LastMarkedFloor = 50;
constexpr std::uint8_t kInferno2HeldWords[] = {16, 18, 20};
constexpr std::uint16_t kInferno2HeldValue = 0xFFFF;

constexpr NumberRow kInferno2Numbers[] = {
    {29, -20, 0, -1}, {47, -10, 0, -1}, {353, 3, 3}, {354, 3, 3}, {365, 3, 3}, {399, 3, 3}, {355, 2, 3},
    {360, 2, 3},      {359, 7, 5},      {367, 7, 5}, {371, 0, 0}, {390, 0, 0}, {401, 0, 0}, {372, 5, 3},
    {373, 9, 5},      {376, 9, 5},      {388, 3, 2}, {400, 3, 2}, {391, 3, 4}, {393, 3, 4}, {394, 3, 4},
    {396, 3, 4},      {398, 3, 4},      {402, 3, 4}, {397, 2, 4},
};

// Neither target is also a source, so the order of the rows has no effect on the result.
constexpr KindChange kInferno2KindChanges[] = {{90, 86, 128}, {147, 155, 128}};

// Pots: 389 and 395 become 402 (389 by a draw below 64), 392 becomes 398 or
// 393 after a draw below 128; the numbers that follow.
constexpr std::uint16_t kInferno2PotTarget = 402;
// The same 3 and 4 stand in kInferno2Numbers for 393, 398 and 402. That table has already run when
// a pot changes kind, so a converted pot needs its number set here to match one that appeared with
// the new kind.
constexpr std::int32_t kInferno2PotNumberBase = 3;
constexpr std::uint32_t kInferno2PotNumberSpread = 4;

// Gitan piles at a floor start: one of four trap items.
constexpr std::uint16_t kInferno2Gitan = 566;
constexpr std::uint16_t kInferno2GitanKinds[] = {597, 574, 599, 601};

// A scroll becomes one of these: a draw below 30, then draws mod 30, 22, 14.
struct Inferno2ScrollDraw {
    std::uint16_t kind;
    std::uint32_t modulus;
    std::uint32_t below;
};
// Each modulus is what the row before left over, 30 - 8 = 22 and 22 - 8 = 14, so the rows act like
// shares of a single 30: 212 gets 8/30, 225 gets 22/30 * 8/22 = 8/30, 218 gets 14/30 * 4/14 =
// 4/30, and the books share the other 10/30. Changing one `below` means changing the moduli after
// it.
constexpr Inferno2ScrollDraw kInferno2ScrollDraws[] = {{212, 30, 8}, {225, 22, 8}, {218, 14, 4}};
// An even draw picks among these 13, so with 10/30 left for them each book makes up 1 in 39 of the
// replaced scrolls.
constexpr std::uint16_t kInferno2Books[] = {275, 278, 281, 291, 296, 304, 323, 324, 325, 326, 327, 331, 328};

constexpr std::uint16_t kInferno2LastWeapon = 43;
constexpr std::uint16_t kInferno2LastEquipment = 79;

// Base strength and seal capacity of weapons and shields; kinds not listed keep theirs.
struct Inferno2EquipRow {
    // Unused places are 0, and the first 0 ends the list. A row with seven kinds fills the array
    // and needs no 0.
    std::array<std::uint8_t, 7> kinds;
    std::uint8_t strength;
    std::uint8_t capacity;
};
constexpr Inferno2EquipRow kInferno2EquipRows[] = {
    {{1}, 3, 3},
    {{2, 10}, 6, 4},
    {{3, 9}, 8, 5},
    {{4}, 15, 3},
    {{5}, 10, 6},
    {{6}, 12, 6},
    {{7, 13, 14, 24, 31, 65, 66}, 6, 5},
    {{8}, 2, 5},
    {{11}, 25, 8},
    {{19}, 35, 1},
    {{20, 54}, 10, 5},
    {{21}, 25, 5},
    {{22}, 10, 8},
    {{23}, 9, 7},
    {{25}, 11, 6},
    {{26}, 5, 4},
    {{27, 64}, 7, 4},
    {{28, 75}, 1, 5},
    {{29}, 20, 1},
    {{30, 67}, 1, 4},
    {{34, 46, 58, 71}, 5, 5},
    {{37}, 5, 2},
    {{39}, 20, 6},
    {{40}, 4, 2},
    {{45}, 2, 6},
    {{47}, 13, 1},
    {{48}, 9, 5},
    {{49}, 10, 3},
    {{50}, 16, 3},
    {{51}, 5, 6},
    {{52}, 12, 5},
    {{55}, 0, 7},
    {{56}, 12, 4},
    {{57}, 40, 6},
    {{59}, 4, 6},
    {{61}, 7, 6},
    {{62}, 25, 1},
    {{68}, 4, 5},
    {{69}, 14, 2},
    {{73}, 30, 5},
    {{76}, 1, 8},
};
// The row of each kind 0-79 (kNoEquipRow: unchanged).
constexpr std::uint8_t kNoEquipRow = 0xFF;
// Turns the rows into a direct lookup by kind while compiling. A kind listed in two rows reaches
// the throw, and a kind above 79 would index past the array; either one stops the build. Row
// numbers must stay below 0xFF, which marks kinds without a row.
constexpr auto kInferno2EquipRowOfKind = [] {
    std::array<std::uint8_t, kInferno2LastEquipment + 1> rowOf{};
    rowOf.fill(kNoEquipRow);
    for (std::size_t k = 0; k < std::size(kInferno2EquipRows); ++k) {
        for (const std::uint8_t kind : kInferno2EquipRows[k].kinds) {
            if (kind == 0) break;
            if (rowOf[kind] != kNoEquipRow) throw "kind twice";
            rowOf[kind] = static_cast<std::uint8_t>(k);
        }
    }
    return rowOf;
}();

// Traps shown up to a floor.
struct Inferno2ShownTrap {
    std::uint16_t kind;
    std::uint16_t lastFloor;
};
// The last floor is inclusive: kind 38 is shown on floor 19 and no longer on floor 20. For 28 and
// 39, floor 72 is also the last one before kInferno2TrapPop removes them.
constexpr Inferno2ShownTrap kInferno2ShownTraps[] = {
    {5, 50}, {7, 50}, {38, 19}, {18, 72}, {28, 72}, {29, 72}, {31, 72}, {39, 72},
};

// Trap data +10 by kind: `from` on generation floors fromFloor to 9999, else `below`.
struct Inferno2TrapField {
    std::uint16_t kind;
    std::uint16_t fromFloor;  // 0: `from` on every floor
    std::uint16_t from;
    std::uint16_t below;
};
constexpr std::uint16_t kInferno2TrapFieldOffset = 10;
// `below` is used only when fromFloor is not 0, so the 0 at the end of the other rows is never
// written. Kind 19 gets 36 on floor 72 and 10 on floor 73; kind 18 goes from 100 to 25 at floor
// 51.
constexpr Inferno2TrapField kInferno2TrapFields[] = {
    {19, 73, 10, 36}, {33, 73, 50, 100}, {21, 73, 10, 20}, {31, 0, 100, 0}, {37, 0, 25, 0}, {4, 0, 16, 0},
    {8, 0, 20, 0},    {23, 0, 20, 0},    {10, 0, 100, 0},  {35, 0, 100, 0}, {25, 0, 5, 0},  {26, 0, 10, 0},
    {27, 0, 15, 0},   {17, 0, 79, 0},    {5, 0, 100, 0},   {38, 0, 8, 0},   {39, 0, 20, 0}, {7, 0, 15, 0},
    {18, 51, 25, 100},
};

constexpr int kInferno2DeepMonsterType = 334;

constexpr auto kInferno2TrapPop = [] {
    using enum TrapPopEdit;
    // Kind 38 is taken off the floors from 73 and then appended for floors 1 to 9999 with 10. Kind
    // 29 is removed whole before its two bands are appended, 40 up to floor 72 and 150 from floor
    // 73. Keep each append below the removal of the same kind, or the new entry could be lost
    // again.
    return std::array{
        TrapPopRow{kRemove, 16},
        TrapPopRow{kRemove, 6},
        TrapPopRow{kRemove, 36},
        TrapPopRow{kRemove, 20},
        TrapPopRow{kRemove, 11},
        TrapPopRow{kRemove, 34},
        TrapPopRow{kRemove, 30},
        TrapPopRow{kRemove, 32},
        TrapPopRow{kChangePopNum, 31, 0, 0, 0, hacks::PopNumTimes<2>},
        TrapPopRow{kRemoveFromFloor, 28, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 7, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 39, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 25, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 26, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 27, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 17, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 5, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 37, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 4, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 23, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 38, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 10, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 8, 73, 9999},
        TrapPopRow{kRemoveFromFloor, 35, 73, 9999},
        TrapPopRow{kAppend, 38, 1, 9999, 10},
        TrapPopRow{kAppend, 24, 1, 9999, 5},
        TrapPopRow{kRemove, 29},
        TrapPopRow{kAppend, 29, 1, 72, 40},
        TrapPopRow{kAppend, 29, 73, 9999, 150},
    };
}();

constexpr auto kInferno2ItemPop = [] {
    using enum ItemPopEdit;
    // The change from 400 to 388 is limited to the shop tables, and kind 73 is removed on floors 1
    // to 50 only. The last two rows keep their kinds and scale the pop number, to half for 161 and
    // to 130 percent for 177.
    return std::array{
        ItemPopRow{kChangeType, 18, 40},
        ItemPopRow{kChangeType, 32, 40},
        ItemPopRow{kChangeType, 35, 40},
        ItemPopRow{kChangeType, 36, 40},
        ItemPopRow{kChangeType, 12, 40},
        ItemPopRow{kChangeType, 17, 40},
        ItemPopRow{kChangeType, 72, 76},
        ItemPopRow{kChangeType, 53, 76},
        ItemPopRow{kChangeType, 63, 76},
        ItemPopRow{kRemoveFromFloor, 73, 0, 1, 50},
        ItemPopRow{kChangeType, 89, 98},
        ItemPopRow{kChangeType, 106, 98},
        ItemPopRow{kChangeType, 105, 92},
        ItemPopRow{kChangeType, 103, 92},
        ItemPopRow{kChangeType, 99, 92},
        ItemPopRow{kChangeType, 87, 92},
        ItemPopRow{kRemove, 200},
        ItemPopRow{kRemove, 215},
        ItemPopRow{kChangeType, 400, 388, 0, 0, nullptr, kShopItemTables},
        ItemPopRow{kChangePopNum, 161, 0, 0, 0, hacks::PopNumPercent<50>},
        ItemPopRow{kChangePopNum, 177, 0, 0, 0, hacks::PopNumPercent<130>},
    };
}();

// Flags 3 (synthesis monsters and pots): kind, weapon seals, shield seals.
constexpr game::TokushuGouseiRow kInferno2SynthesisRows[] = {
    {3, 84, {3, 0, 0}, {}, 0},          {3, 95, {2, 0, 0}, {}, 0},          {3, 108, {45, 45, 0}, {84, 84, 0}, 0},
    {3, 98, {39, 39, 0}, {83, 83, 0}, 0}, {3, 175, {46, 0, 0}, {89, 0, 0}, 0}, {3, 176, {}, {74, 0, 0}, 0},
    {3, 217, {19, 0, 0}, {95, 0, 0}, 0}, {3, 222, {2, 0, 0}, {}, 0},         {3, 213, {}, {74, 0, 0}, 0},
    {3, 220, {}, {76, 0, 0}, 0},         {3, 367, {39, 39, 0}, {83, 83, 0}, 0}, {3, 366, {}, {76, 0, 0}, 0},
    {3, 132, {3, 0, 0}, {}, 0},          {3, 569, {45, 0, 0}, {84, 0, 0}, 0}, {3, 327, {}, {76, 0, 0}, 0},
    {3, 605, {}, {76, 0, 0}, 0},         {3, 597, {23, 0, 0}, {58, 0, 0}, 0}, {3, 587, {46, 0, 0}, {89, 0, 0}, 0},
    {3, 574, {}, {74, 0, 0}, 0},         {3, 601, {}, {74, 0, 0}, 0},         {3, 571, {12, 0, 0}, {63, 0, 0}, 0},
    {3, 573, {1, 0, 0}, {}, 0},
};

// A 389 gets a new number whether or not it became 402, because both outcomes leave the switch by
// the break. A 392 stays as it is half the time; otherwise a second even draw makes it 398 or 393,
// a quarter of the cases each.
void ChangeInferno2Pots(game::ObjView item) {
    switch (item[ItemRecord::kKind]) {
    case 389:
        if (DrawBelow256(64)) game::ChangeItemKind(item, kInferno2PotTarget);
        break;
    case 392:
        if (!DrawBelow256(128)) {
            SetDrawnNumber(item, 2, 5);
            // Leaving here keeps the number just set from being overwritten by the one below the
            // switch.
            return;
        }
        game::ChangeItemKind(item, DrawBelow256(128) ? 398 : 393);
        break;
    case 395: game::ChangeItemKind(item, kInferno2PotTarget); break;
    default: return;
    }
    SetDrawnNumber(item, kInferno2PotNumberBase, kInferno2PotNumberSpread);
}

// At a floor start 40 piles in 256 change, and the even draw among four kinds gives each of them
// 10 in 256.
void ChangeInferno2Gitan(game::ObjView item) {
    if (item[ItemRecord::kKind] != kInferno2Gitan) return;
    // The draw comes before the floor-start test, so a pile seen later still uses up one random
    // number.
    if (!DrawBelow256(40) || !hack::IsFloorStart()) return;
    game::ChangeItemKind(item, kInferno2GitanKinds[game::GetRandomBelow(std::size(kInferno2GitanKinds))]);
}

void ChangeInferno2Scroll(game::ObjView item) {
    if (!IsScrollKind190To254(item[ItemRecord::kKind])) return;
    if (DrawBelow256(30)) {
        std::uint16_t kind = 0;
        for (const Inferno2ScrollDraw& draw : kInferno2ScrollDraws) {
            if (game::GetRandomBelow(draw.modulus) < draw.below) {
                kind = draw.kind;
                break;
            }
        }
        // No row has kind 0, so 0 here means that the three draws failed.
        if (kind == 0) kind = kInferno2Books[game::GetRandomBelow(std::size(kInferno2Books))];
        game::ChangeItemKind(item, kind);
    }
    // Runs for replaced and kept scrolls alike, and after the replacement, so it is given the
    // item's final kind.
    CurseScroll(item);
}

// ObjConvertItem relies on this range before it indexes kInferno2EquipRowOfKind, which ends at 79.
bool IsEquipment(std::uint16_t kind) { return kind >= 1 && kind <= kInferno2LastEquipment; }

void Identify(game::ObjView item) {
    item.Set(ItemRecord::kFlags, item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
}

}  // namespace

int VeyraHackMonsterPlusInferno2::Init() {
    RegisterStaffs(*this);
    AddOriginalTrap(MakeFakeStairs({}), kInferno2FakeStairsKind, 1, hack::kToLastFloor);
    return 0;
}

// Marks the hero on floors up to 50 and, beyond them, holds the effect words only if the mark is
// there. A hero first seen on floor 51 or deeper has no mark and is left alone.
hack::VeyraHack::Mask VeyraHackMonsterPlusInferno2::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint8_t flags = obj[CharaRecord::kFlagByte102];
    if (snapshot.currentFloor <= kInferno2LastMarkedFloor) {
        // Already marked, so there is nothing to write back.
        if ((flags & kInferno2PassedBit) != 0) return 0;
        obj.Set(CharaRecord::kFlagByte102, flags | kInferno2PassedBit);
        return game::WriteBack::kCharaBlock;
    }
    if ((flags & kInferno2PassedBit) == 0) return 0;
    for (const std::uint8_t index : kInferno2HeldWords) {
        // The comparison saves a write when the word already has the value. The words are set by a
        // call and not through obj, so the method can still return 0.
        if (game::WorkEffectWord(index) != kInferno2HeldValue) game::SetWorkEffectWord(index, kInferno2HeldValue);
    }
    return 0;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusInferno2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    // These steps contain random draws and must not be repeated for an item already handled: a
    // scroll with 30 chances in 256 on each call would sooner or later be replaced.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask = game::WriteBack::kWholeRecord;
        // Comes before the kind changes, so the number goes by the kind the item appeared with.
        // The pot step afterwards sets its own numbers.
        ApplyNumberRows(obj, kInferno2Numbers);
        hacks::ApplyKindChanges(obj, kInferno2KindChanges);
        Change142To144(obj);
        ChangeInferno2Pots(obj);
        ChangeInferno2Gitan(obj);
        if (IsEquipment(obj[ItemRecord::kKind])) Identify(obj);
        ChangeInferno2Scroll(obj);
    }
    // From here on the steps run on each call, also for items handled before, and add to the mask
    // only when they report a change.
    mask |= SetKind109Prices(obj);
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (!IsEquipment(kind)) return mask;
    // ReplaceSeal32 edits the item, so it has to stand last: the tests before it keep kinds above
    // 43 and equipped weapons from being touched. Only a weapon that did change is normalised,
    // identified and reported.
    if (kind <= kInferno2LastWeapon && !game::IsEquippedWeaponOrShield(objAddress) &&
        ReplaceSeal32(obj)) {
        game::NormaliseSeals(obj);
        Identify(obj);
        mask |= game::WriteBack::kWholeRecord;
    }
    const std::uint8_t row = kInferno2EquipRowOfKind[kind];
    if (row != kNoEquipRow) {
        // Both setters run before their results are joined. With the two calls inside one ||
        // condition, a changed strength would skip the capacity. An item of kind 2, for example,
        // gets strength 6 and capacity 4.
        const bool strength = game::SetItemBaseStrength(obj, kInferno2EquipRows[row].strength);
        const bool capacity = game::SetSealCapacity(obj, kInferno2EquipRows[row].capacity);
        if (strength || capacity) mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusInferno2::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    if (game::IsTrapLeftAlone(obj)) return 0;
    const std::uint16_t kind = obj[game::TrapRecord::kKind];
    if (kind == obj[game::TrapRecord::kKindWord492]) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    for (const Inferno2ShownTrap& shown : kInferno2ShownTraps) {
        if (shown.kind == kind && floor <= shown.lastFloor) return game::SetObjectShownFlags(obj, ext);
    }
    return 0;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusInferno2::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                       GameAddress objAddress) {
    Mask mask = ApplyInferno2PlusStatus(obj, ext, objAddress);
    // Read after the status call, so a change that call made to this byte is kept when the mark is
    // added.
    const std::uint8_t flags = obj[CharaRecord::kFlagByte102];
    if ((flags & kInferno2PassedBit) == 0) {
        obj.Set(CharaRecord::kFlagByte102, flags | kInferno2PassedBit);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackMonsterPlusInferno2::Cds1Trap() {
    // The rows count in generation floors, so floorIndex is used here, while the ObjConvert
    // methods compare with currentFloor.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const Inferno2TrapField& field : kInferno2TrapFields) {
        const bool from = field.fromFloor == 0 || (floor >= field.fromFloor && floor <= hack::kToLastFloor);
        // A row is written on both sides of its floor limit, so a value set for an earlier floor
        // does not stay behind.
        game::SetTrapDataField(field.kind, kInferno2TrapFieldOffset, from ? field.from : field.below);
    }
}

void VeyraHackMonsterPlusInferno2::Cds1MonsterStatus() { monsterplus::ChangeInfernoMonstersAndDrops(monsterStatus); }

void VeyraHackMonsterPlusInferno2::Cds1MonsterAttack() { hacks::WriteChrRoutine3353Summon(); }

void VeyraHackMonsterPlusInferno2::Cds3MonsterAttack() { PatchStaffKinds(std::array{357, 378, 385, 374}); }

void VeyraHackMonsterPlusInferno2::SetMonsterPopControlData() {
    SetMonsterPopData(monsterPop, kInferno2DeepMonsterType);
}

void VeyraHackMonsterPlusInferno2::SetTrapPopControlData() { SetTrapPopData(trapPop, kInferno2TrapPop); }

void VeyraHackMonsterPlusInferno2::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kInferno2ItemPop); }

void VeyraHackMonsterPlusInferno2::InitTokushuGouseiTable() {
    // The constant rows are copied into a vector for the constructor, and the result replaces what
    // the member held.
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<game::TokushuGouseiRow>(std::begin(kInferno2SynthesisRows), std::end(kInferno2SynthesisRows)));
}

}  // namespace hacks
