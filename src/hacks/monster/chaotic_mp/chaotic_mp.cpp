// ChaoticMP+'s custom items and trap, and its floor events: drawn at the
// first floor start of an event floor, shown in the hack information window
// and held in three slots for the hooks that apply them.

#include "hacks/monster/chaotic_mp/chaotic_mp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace cmp_core {
namespace {

// ---- The registrations ----

constexpr std::uint16_t kDamageStaffRoutine = 4076;
constexpr std::uint16_t kDamageStaffDamage = 100;
constexpr std::uint16_t kFakeStairsKind = 24;
// Kind 358 is the plain staff up to this floor, the jump staff after it up
// to floor 99.
constexpr std::int32_t kLastPlainStaffFloor = 93;
// The two rows of kind 358 must meet without overlapping: floors 1 to 93, then 94 to 99.
constexpr std::int32_t kLastJumpStaffFloor = 99;

// The table's rows hold makers that take no arguments, so this wrapper binds the staff's routine
// and damage.
std::unique_ptr<items::OriginalItem> MakeDamageStaff() { return DamageStaff(kDamageStaffRoutine, kDamageStaffDamage); }

constexpr ItemRegistrationRow kItemRows[] = {
    {MakeItem<items::OriginalItemWeaponGod_fire>, 16},
    {MakeItem<items::OriginalItemWeaponGin2>, 42},
    {MakeItem<items::OriginalItemWeaponNemuri>, 15},
    {MakeItem<items::OriginalItemShieldGin2>, 77},
    {MakeItem<items::OriginalItemRingBakufuu_yoke>, 112},
    {MakeItem<items::OriginalItemRingHonoo_yoke>, 114},
    {MakeItem<items::OriginalItemRingShirushi>, 111},
    {MakeItem<items::OriginalItemStaffMemawashi>, 380},
    {MakeItem<items::OriginalItemStaffFukoutane>, 381},
    {MakeItem<items::OriginalItemStaffKiguni>, 385},
    {MakeDamageStaff, 383},
    {MakeItem<items::OriginalItemStaffNormalIchishino>, 358, 1, kLastPlainStaffFloor},
    {MakeItem<items::OriginalItemStaffTakatobi>, 358, kLastPlainStaffFloor + 1, kLastJumpStaffFloor},
    {MakeItem<items::OriginalItemTsuboNormal>, 403},
};
static_assert(std::size(kItemRows) == 14);

// ---- The floor events ----

struct EventRow {
    std::int32_t code;
    std::string_view text;
};
// Codes 2 and 4 have no row because HeldCode folds them away before a lookup.
constexpr EventRow kEventRows[] = {
    {1, "武器・盾の修正値低下"},
    {3, "ちから低下"},
    {5, "ケルナが状態異常になる"},
    {6, "モンスター1体がオオイカリ状態になる"},
    {7, "満腹度低下速度2倍"},
    {8, "アイテムが呪われる"},
    {9, "武器・盾の修正値上昇"},
    {10, "ちから上昇"},
    {11, "アイテム獲得"},
    {12, "店出現率上昇"},
    {13, "壺容量上昇かも"},
    {14, "ハラヘラズ状態"},
    {15, "アイテムが祝福される"},
    {16, "ケルナ必中・倍速状態"},
};
static_assert(std::size(kEventRows) == 14);

// Codes 2 and 4 are never held: they stand for 1 and 3.
constexpr std::int32_t HeldCode(std::int32_t code) {
    if (code == 2) return 1;
    if (code == 4) return 3;
    return code;
}

constexpr std::array<std::uint16_t, 15> kEventFloors{20, 22, 26, 32, 40, 50, 52, 56, 62, 70, 80, 82, 86, 92, 99};
// Below it one event is drawn, from it one to three.
constexpr std::uint16_t kFirstManyEventsFloor = 50;
// Draws run from 1 to 16 after the added 1. Codes 1 and 3 each answer to two of the sixteen draws
// (1 or 2, 3 or 4), so they are twice as likely as any other code.
constexpr std::uint32_t kCodeDraw = 16;

constexpr std::string_view kEventLinePrefix = " [EventSelect]";

bool IsEventFloor(std::uint16_t floor) {
    // Exact matches only: 20 and 22 are event floors, 21 is not.
    return std::find(kEventFloors.begin(), kEventFloors.end(), floor) != kEventFloors.end();
}

}  // namespace
}  // namespace cmp_core

int VeyraHackChaoticMP::Init() {
    RegisterItems(*this, cmp_core::kItemRows);
    AddOriginalTrap(MakeFakeStairs({}), cmp_core::kFakeStairsKind, 1, hack::kToLastFloor);
    return 0;
}

void VeyraHackChaoticMP::OnFloorStart() { SelectFloorEvents(); }

void VeyraHackChaoticMP::SelectFloorEvents() {
    using namespace cmp_core;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // A repeated floor start on the same floor stops here, which keeps the drawn events and their
    // use counts. Only the last number is remembered, so coming back to a floor after another one
    // draws afresh.
    if (floor == eventFloor) return;
    eventFloor = floor;

    // The window is emptied for plain floors too; they show just the name and version line.
    eventMessages.Clear();
    eventMessages.AddMessage(GetHackName() + " " + GetVersion());
    if (!IsEventFloor(floor)) {
        // Codes start at 1, so zeroed slots end the held events: HoldsEvent and ConsumeEvent no
        // longer find them.
        eventIds.fill(0);
        return;
    }
    // The draw gives 0 to 2, so count is 1 to 3 and never passes the last slot.
    const std::uint32_t count = floor < kFirstManyEventsFloor ? 1 : game::GetRandomBelow(kEventSlots) + 1;
    for (std::size_t slot = 0; slot < count; ++slot) {
        // Slots are drawn independently, so the same code can land in more than one.
        eventIds[slot] = HeldCode(static_cast<std::int32_t>(game::GetRandomBelow(kCodeDraw)) + 1);
        // A zero count makes the event unused again, so ConsumeEvent(id, 0) can match it.
        eventUseCounts[slot] = 0;
        eventMessages.AddMessage(std::string(kEventLinePrefix) + GetEventText(slot));
    }
}

bool VeyraHackChaoticMP::ConsumeEvent(std::int32_t eventId, std::int32_t useCount) {
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        // The count must match exactly. With code 3 in slots 0 and 1, a first call with useCount 0
        // takes slot 0, a second takes slot 1 and a third answers false.
        if (eventIds[slot] == eventId && eventUseCounts[slot] == useCount) {
            ++eventUseCounts[slot];
            return true;
        }
    }
    return false;
}

bool VeyraHackChaoticMP::HoldsEvent(std::int32_t eventId) const {
    return std::ranges::find(eventIds, eventId) != eventIds.end();
}

std::string VeyraHackChaoticMP::GetEventText(std::size_t slot) const {
    return slot < kEventSlots ? std::string(EventText(eventIds[slot])) : std::string();
}

std::string_view VeyraHackChaoticMP::EventText(std::int32_t code) {
    // Folding first lets callers pass a raw code: 4 finds the row of 3.
    const std::int32_t held = cmp_core::HeldCode(code);
    for (const cmp_core::EventRow& row : cmp_core::kEventRows) {
        if (row.code == held) return row.text;
    }
    // Code 0, an empty slot, ends up here with an empty text.
    return {};
}

}  // namespace hacks
