// NightmareMP's item, trap and monster hooks: new items' kinds, charges and
// numbers, the arms' base values, one-way traps on the deep floors, family
// 109's staffs and the mark of the deep floors' monsters.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/reproduce/nightmare_mp.h"

namespace hacks {

namespace nightmare_mp_objects {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
using item_properties::KindProperties;

// Changes items, traps and monsters in place and returns masks that tell what to write back. A new
// item passes through one chain: a possible kind change, arm values, a scroll redraw, then numbers
// looked up by the final kind, so the order of these steps matters. Arm strengths, one description
// and the deep floors' monster mark are handled when the turn counter changes. Traps share a
// countdown kept in the class and drawn again on a change of floor, so what a trap becomes depends
// on how many were converted before it.
constexpr std::uint32_t kNightmareByteDraw = 256;

// The draw runs from 0 to 255, so 16 passes once in 16 times, 0 never and 256 always.
bool NightmareChance(std::uint32_t chance) { return game::GetRandomBelow(kNightmareByteDraw) < chance; }

// ---- New items.

enum class NightmareKindGuard : std::uint8_t { kAny, kNumberNot1 };
// Done only after the kind has really changed; kNothing still leaves the new kind to the number
// tables further down.
enum class NightmareKindAfter : std::uint8_t { kNothing, kNumber50, kIdentified };
struct NightmareKindChange {
    std::uint16_t from;
    NightmareKindGuard guard;
    std::uint32_t chance;  // of 256
    std::uint16_t to;
    NightmareKindAfter after;
};
// The chances come to 1/16, about 1/3, 1/4, 1/2 and 1/2. Each source kind may have one row only,
// because the lookup stops at the first match.
constexpr NightmareKindChange kNightmareKindChanges[] = {
    {142, NightmareKindGuard::kNumberNot1, 16, 144, NightmareKindAfter::kNumber50},
    {352, NightmareKindGuard::kAny, 85, 374, NightmareKindAfter::kNothing},
    {389, NightmareKindGuard::kAny, 64, 406, NightmareKindAfter::kIdentified},
    {392, NightmareKindGuard::kAny, 128, 402, NightmareKindAfter::kNothing},
    {393, NightmareKindGuard::kAny, 128, 403, NightmareKindAfter::kNothing},
};
// Kind 144 is in none of the number tables below, so this 50 survives the rest of the conversion.
constexpr std::int32_t kNightmareChangedNumber = 50;

void ApplyNightmareKindChange(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto row = std::ranges::find(kNightmareKindChanges, kind, &NightmareKindChange::from);
    if (row == std::end(kNightmareKindChanges)) return;
    // A single item of kind 142 keeps its kind, and no random number is spent on it.
    if (row->guard == NightmareKindGuard::kNumberNot1 && game::GetItemNumber(item) == 1) return;
    // The draw comes first, so a failed draw leaves the item untouched; a refused kind change also
    // skips the number and identify steps.
    if (!NightmareChance(row->chance) || !game::ChangeItemKind(item, row->to)) return;
    if (row->after == NightmareKindAfter::kNumber50) game::SetItemNumber(item, kNightmareChangedNumber);
    if (row->after == NightmareKindAfter::kIdentified) game::SetIdentified(item);
}

// A scroll drawn into another kind: the first step whose draw is below its
// bound names the kind, else one of the picks.
constexpr std::uint32_t kNightmareScrollChance = 30;
struct NightmareScrollStep {
    std::uint32_t drawOf;
    std::uint32_t below;
    std::uint16_t kind;
};
// Each step draws anew, and its range is what the steps before left over: 30 - 8 = 22, 22 - 8 =
// 14. Overall the three kinds get 8/30, 8/30 and 4/30, and the remaining 10/30 is shared evenly by
// the 13 picks. Changing one bound means changing the later ranges to keep these shares.
constexpr NightmareScrollStep kNightmareScrollSteps[] = {{30, 8, 212}, {22, 8, 225}, {14, 4, 218}};
constexpr std::uint16_t kNightmareScrollPicks[] = {281, 291, 296, 304, 323, 324, 325,
                                                   326, 327, 331, 328, 307, 313};

std::uint16_t DrawNightmareScrollKind() {
    for (const NightmareScrollStep& step : kNightmareScrollSteps) {
        if (game::GetRandomBelow(step.drawOf) < step.below) return step.kind;
    }
    return kNightmareScrollPicks[game::GetRandomBelow(std::size(kNightmareScrollPicks))];
}

// Numbers first + r % spread by kind (spread 0: first, without a draw).
struct NightmareDrawnNumber {
    // Shorter lists are filled up with 0, so 0 can't serve as a real kind here.
    std::array<std::uint16_t, 5> kinds;
    std::int32_t first;
    std::uint32_t spread;
};
// Gives 8 to 15: 8 plus a draw of 0 to 7.
constexpr NightmareDrawnNumber kNightmareThrownNumber{{129, 130, 131, 132, 133}, 8, 8};
constexpr std::uint16_t kNightmareMoreThrownKinds[] = {142, 145};
constexpr NightmareDrawnNumber kNightmareStaffCharges[] = {
    {{352}, 7, 7},
    {{353, 372, 374, 383, 385}, 6, 4},
    {{354, 360, 369}, 5, 5},
    {{355, 358}, 4, 4},
    {{356, 364}, 5, 4},
    {{357, 361}, 7, 4},
    {{359}, 11, 7},
    {{362, 363, 365, 366}, 8, 5},
    {{367, 373}, 11, 5},
    {{368, 370}, 7, 5},
    {{371}, 0, 0},
    {{376, 377}, 8, 7},
    {{384}, 2, 3},
};
// For example kind 392 gets 3 to 6 and kind 397 gets 2 to 5. Kinds 389 and 406 share a row, so the
// change from one to the other doesn't alter the number.
constexpr NightmareDrawnNumber kNightmarePotNumbers[] = {
    {{388, 399}, 3, 2},
    {{389, 390, 401, 406}, 1, 0},
    {{392, 393, 402, 403}, 3, 4},
    {{397}, 2, 4},
};

void SetNightmareNumber(game::ObjView item, const NightmareDrawnNumber& row) {
    game::SetItemNumber(item, row.first + static_cast<std::int32_t>(game::GetRandomBelow(row.spread)));
}

// The row of the item's kind, when a table has one.
void SetNightmareNumberOfKind(game::ObjView item, std::span<const NightmareDrawnNumber> rows) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NightmareDrawnNumber& row : rows) {
        // Without the test for 0, an item of kind 0 would match the zero filling of the first
        // short row and be given a number.
        if (kind != 0 && std::ranges::find(row.kinds, kind) != row.kinds.end()) {
            SetNightmareNumber(item, row);
            return;
        }
    }
}

bool IsNightmareThrownKind(std::uint16_t kind) {
    return kind != 0 && (std::ranges::find(kNightmareThrownNumber.kinds, kind) != kNightmareThrownNumber.kinds.end() ||
                         std::ranges::find(kNightmareMoreThrownKinds, kind) != std::end(kNightmareMoreThrownKinds));
}

bool IsNightmareArmKind(std::uint16_t kind) { return game::IsWeaponKind(kind) || game::IsShieldKind(kind); }

// Kind changes must come before the numbers: a 352 turned into 374 then draws 6 to 9 from the row
// of 374, not the 7 to 13 of its old kind.
void ConvertNewNightmareItem(game::ObjView item) {
    ApplyNightmareKindChange(item);
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (IsNightmareArmKind(kind)) VeyraHackNightmareMP::SetArmBaseValues(item, VeyraHackNightmareMP::ArmVisit::kNewItem);
    if (game::IsScrollKind(kind) && NightmareChance(kNightmareScrollChance)) {
        game::ChangeItemKind(item, DrawNightmareScrollKind());
    }
    // Only numbers from 2 to 15 are drawn again, so a single thrown item stays single.
    if (IsNightmareThrownKind(item[ItemRecord::kKind]) && game::IsItemNumber2To15(item)) {
        SetNightmareNumber(item, kNightmareThrownNumber);
    }
    SetNightmareNumberOfKind(item, kNightmareStaffCharges);
    SetNightmareNumberOfKind(item, kNightmarePotNumbers);
}

// ---- Arms and new turns.

constexpr KindProperties kNightmareNewArmCapacities[] = {
    {4, {.sealCapacity = 4}},  {49, {.sealCapacity = 4}}, {21, {.sealCapacity = 5}},
    {67, {.sealCapacity = 5}}, {50, {.sealCapacity = 3}}, {76, {.sealCapacity = 8}},
};
// Kinds 21, 50, 67 and 76 also have a seal capacity above; unlike the capacities, these strengths
// are set again on new turns.
constexpr KindProperties kNightmareArmStrengths[] = {
    {6, {.strength = 13}},  {11, {.strength = 15}}, {47, {.strength = 15}}, {19, {.strength = 25}},
    {21, {.strength = 25}}, {28, {.strength = 6}},  {67, {.strength = 6}},  {29, {.strength = 20}},
    {50, {.strength = 18}}, {57, {.strength = 50}}, {66, {.strength = 8}},  {76, {.strength = 1}},
};
// The text says that attack rises as well as defence and that the item takes both hands.
constexpr KindProperties kNightmareTurnTexts[] = {
    {61,
     {.texts = item_properties::Description("防御力だけでなく　攻撃力も増える。\n両手持ち"),
      .bit20 = item_properties::Bit20::kClear}},
};

WriteBackMask ConvertNightmareItemOnNewTurn(game::ObjView item, game::GameAddress address) {
    WriteBackMask mask = 0;
    // The whole record is asked for only if a strength was really changed; the text row below is
    // tried for items of any kind.
    if (IsNightmareArmKind(item[ItemRecord::kKind]) &&
        VeyraHackNightmareMP::SetArmBaseValues(item, VeyraHackNightmareMP::ArmVisit::kNewTurn)) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask | item_properties::ApplyKindProperties(item, address, kNightmareTurnTexts);
}

// ---- Traps.

constexpr std::uint32_t kNightmareCountdownSpread = 6;
// With the spread of 6, the countdown starts at 5 to 10.
constexpr std::int32_t kNightmareCountdownFirst = 5;
constexpr std::uint16_t kNightmareFirstOneWayKind = 12;
constexpr std::uint16_t kNightmareLastOneWayKind = 15;
constexpr std::uint16_t kNightmareFirstTrapFloor = 80;
constexpr std::uint16_t kNightmareFakeStairsKind = 24;
constexpr std::uint16_t kNightmareLaterTrapKind = 29;

// ---- Monsters.

// Family 109's held staff by level (1-3) and draw d.
struct NightmareHeldStaff {
    // The value given with the kind is first plus a draw below spread, as in NightmareDrawnNumber.
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
};
constexpr std::uint16_t kNightmareStaffFamily = 109;
constexpr std::uint8_t kNightmareStaffFlags = ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed;
// The outer index is level - 1, the inner one the draw from 0 to 3. Apart from 169 and 181, the
// ranges repeat those of the same kinds in kNightmareStaffCharges, so edit both together to keep
// them equal.
constexpr std::array<std::array<NightmareHeldStaff, 4>, 3> kNightmareHeldStaffs{{
    {{{366, 8, 5}, {356, 5, 4}, {385, 6, 4}, {357, 7, 4}}},
    {{{372, 6, 4}, {169, 0, 0}, {181, 0, 0}, {360, 5, 5}}},
    {{{370, 7, 5}, {374, 6, 4}, {356, 5, 4}, {361, 7, 4}}},
}};

// Sets the kind, flags and value of the item the monster holds. At level 2 a first draw of 0 picks
// kind 372, and the second draw makes its value 6 to 9.
void GiveNightmareHeldStaff(game::ObjView monster) {
    const std::uint16_t level = monster[CharaRecord::kLevel];
    // Keeps level - 1 inside the table; level 0 would wrap round to a huge index.
    if (level < 1 || level > kNightmareHeldStaffs.size()) return;
    // Leaves before any draw when the held item's address leads to no object record.
    if (!game::ObjRecordIndexAt(game::GetCharaHeldItemAddress(monster))) return;
    const auto& row = kNightmareHeldStaffs[level - 1];
    const NightmareHeldStaff& staff = row[game::GetRandomBelow(row.size())];
    const std::int32_t value = staff.first + static_cast<std::int32_t>(game::GetRandomBelow(staff.spread));
    game::SetCharaHeldItemKindMain(staff.kind, kNightmareStaffFlags, value, monster);
}

// Families 73-132 and bosses on floors from 50 get bit 0x20 of +102 once.
constexpr std::uint16_t kNightmareFirstMarkedFamily = 73;
constexpr std::uint16_t kNightmareLastMarkedFamily = 132;
constexpr std::uint16_t kNightmareFirstMarkFloor = 50;
constexpr std::uint8_t kNightmareDeepMark = 0x20;

WriteBackMask MarkNightmareDeepMonster(game::ObjView monster) {
    if (game::TheGameSnapshot().currentFloor < kNightmareFirstMarkFloor) return 0;
    const std::uint16_t family = monster[CharaRecord::kSpecies];
    const bool marked = family >= kNightmareFirstMarkedFamily && family <= kNightmareLastMarkedFamily;
    if (!marked && !game::IsBossChara(monster)) return 0;
    const std::uint8_t flags = monster[CharaRecord::kFlagByte102];
    // The bit itself is the memory of the visit: a marked monster causes no further write, and one
    // whose bit was cleared is marked again on a later turn.
    if ((flags & kNightmareDeepMark) != 0) return 0;
    monster.Set(CharaRecord::kFlagByte102, flags | kNightmareDeepMark);
    return WriteBack::kMainFields;
}

}  // namespace
}  // namespace nightmare_mp_objects

namespace nmo = nightmare_mp_objects;

VeyraHackNightmareMP::Mask VeyraHackNightmareMP::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        nmo::ConvertNewNightmareItem(obj);
        // Set whatever the chain changed, since its steps don't report their changes one by one.
        mask = game::WriteBack::kWholeRecord;
    }
    if (hack::TurnCounterChanged()) mask |= nmo::ConvertNightmareItemOnNewTurn(obj, objAddress);
    return mask;
}

// A new item always counts as changed; on a new turn the result is true only if a strength had to
// be set.
bool VeyraHackNightmareMP::SetArmBaseValues(ObjView item, ArmVisit visit) {
    bool changed = visit == ArmVisit::kNewItem;
    if (visit == ArmVisit::kNewItem) {
        // Applied to new items only, so a seal capacity that changes later isn't put back by the
        // turn hook.
        item_properties::ApplyKindProperties(item, GameAddress{}, nmo::kNightmareNewArmCapacities);
    }
    changed |= item_properties::ApplyKindProperties(item, GameAddress{}, nmo::kNightmareArmStrengths) != 0;
    return changed;
}

VeyraHackNightmareMP::Mask VeyraHackNightmareMP::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    if (game::IsTrapLeftAlone(obj)) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // This stands before the kind tests, so the first trap handled on a floor starts the countdown
    // whatever its kind, even on floors below 80 where it isn't used.
    if (trapFloor != floor) {
        trapFloor = floor;
        trapCountdown =
            nmo::kNightmareCountdownFirst + static_cast<std::int32_t>(game::GetRandomBelow(nmo::kNightmareCountdownSpread));
    }
    const std::uint16_t kind = obj[TrapRecord::kKind];
    if (kind == obj[TrapRecord::kKindWord492]) return 0;
    if (kind >= nmo::kNightmareFirstOneWayKind && kind <= nmo::kNightmareLastOneWayKind &&
        floor >= nmo::kNightmareFirstTrapFloor) {
        std::uint16_t to = nmo::kNightmareLaterTrapKind;
        // With a countdown of 5, the first five one-way traps converted on the floor become kind
        // 24 and the later ones kind 29. It stops at 0 until the floor changes.
        if (trapCountdown >= 1) {
            --trapCountdown;
            to = nmo::kNightmareFakeStairsKind;
        }
        game::ApplyTrapDataToObject(obj, ext, to, game::HiddenTrap::kReveal);
    }
    return game::WriteBack::kTrapObject;
}

VeyraHackNightmareMP::Mask VeyraHackNightmareMP::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    Mask mask = 0;
    // Staff and status are given only while the name is unmarked; the deep mark below doesn't
    // depend on this and waits for a new turn.
    if (game::IsCharaNameUnmarked(obj)) {
        if (obj[game::CharaRecord::kSpecies] == nmo::kNightmareStaffFamily) nmo::GiveNightmareHeldStaff(obj);
        mask = monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext) |
               game::AppendCharaNameText(obj, "", false);
    }
    if (hack::TurnCounterChanged()) mask |= nmo::MarkNightmareDeepMonster(obj);
    return mask;
}

}  // namespace hacks
