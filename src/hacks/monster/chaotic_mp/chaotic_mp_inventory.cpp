// ChaoticMP+'s inventory rules, once per new floor: the floor events that
// change the equipped weapon and shield, curse or bless items, enlarge a pot
// or give a scroll; the blessings lost on floor 94; the every-tenth-floor
// bonus. Items the game lists are followed only when they are records of the
// object table that could be read, and only their differing bytes are
// written back.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {
namespace cmp_inventory {
namespace {

using game::ItemRecord;

constexpr std::string_view kEventTag = "Event";
constexpr std::string_view kBonusTag = "Bonus";
constexpr std::string_view kEventLine = " [Event]";

constexpr std::uint32_t kByteDraw = 256;
// r(256) below this is an even chance.
constexpr std::uint32_t kHalfChance = 128;
constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::uint8_t kIdentifiedBlessed = ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed;

// ---- The floor events ----
constexpr std::int32_t kLowerNumbersEvent = 1;
constexpr std::int32_t kCurseEvent = 8;
constexpr std::int32_t kRaiseNumbersEvent = 9;
constexpr std::int32_t kGiftEvent = 11;
constexpr std::int32_t kPotCapacityEvent = 13;
constexpr std::int32_t kBlessEvent = 15;

// The bracelet and the seals that guard the equipment's +N.
constexpr std::uint16_t kGuardBracelet = 83;
constexpr std::array<std::uint8_t, 2> kLowerGuardSeals{11, 12};

struct EquipRow {
    game::EquipSlot slot;
    // With the bracelet, these seals double a raise half the time.
    std::array<std::uint8_t, 2> raiseSeals;
    std::string_view lowered;
    std::string_view guarded;
    std::string_view unchanged;
    // Followed by the amount and kRaisedTail.
    std::string_view raisedHead;
};
constexpr std::string_view kRaisedTail = "上がった";
// Weapon first, then shield.
constexpr EquipRow kEquipRows[] = {
    {game::EquipSlot::kWeapon, {11, 12}, " [Event]武器の修正値が2下がった",
     " [Event]しかし、武器の修正値は下がらなかった", " [Event]しかし、武器はなんともなかった",
     " [Event]武器の修正値が"},
    {game::EquipSlot::kShield, {62, 63}, " [Event]盾の修正値が2下がった", " [Event]しかし、盾の修正値は下がらなかった",
     " [Event]しかし、盾はなんともなかった", " [Event]盾の修正値が"},
};
constexpr std::int32_t kLowerStep = -2;
constexpr std::int32_t kRaiseStep = 1;
constexpr std::int32_t kGuardedRaiseStep = 2;

// Below this draw of 256 every eligible item is cursed or blessed, else two.
constexpr std::uint32_t kEveryItemChance = 43;
// Kinds the curse passes over, pots aside.
constexpr std::array<std::uint16_t, 2> kNeverCursedKinds{202, 214};
constexpr std::string_view kCursedTail = "は呪われた";
constexpr std::string_view kBlessedTail = "は祝福された";

// A draw of 256 below this leaves the pots as they are.
constexpr std::uint32_t kPotGrowthFrom = 213;
// Pots whose total size is below this can grow.
constexpr std::int32_t kGrowingPotSize = 8;
constexpr std::string_view kPotNothing = " [Event]しかし、何もおこらなかった";
constexpr std::string_view kPotGrownTail = "の容量が1増えた";

constexpr std::array<std::uint16_t, 5> kGiftKinds{192, 197, 203, 204, 193};
// Below this draw of 256 the gift comes blessed.
constexpr std::uint32_t kBlessedGiftChance = 32;

// ---- Floor 94 ----
constexpr std::uint16_t kBlessingsLostFloor = 94;
constexpr std::string_view kBlessingLostHead = " [94F]";
constexpr std::string_view kBlessingLostTail = "の祝福がなくなった";

// ---- The every-tenth-floor bonus ----
constexpr std::uint16_t kBonusFloorStep = 10;
constexpr std::uint32_t kGitanCycle = 1000;
constexpr std::array<std::uint32_t, 10> kLuckyGitan{1, 3, 12, 22, 188, 222, 313, 336, 777, 999};
// Half the time the first, else the second.
constexpr std::array<std::uint16_t, 2> kLuckyGitanKinds{204, 193};
constexpr std::uint16_t kLowHp = 10;
constexpr std::uint16_t kLowHpKind = 170;
// Above this the counter gives a pot.
constexpr std::int32_t kBonusCounterThreshold = 5;
struct BonusPot {
    std::uint16_t kind;
    std::int16_t capacity;
};
constexpr std::array<BonusPot, 4> kBonusPots{{{399, 3}, {388, 4}, {390, 2}, {401, 2}}};
// An item of `held` in the inventory brings `given`.
struct HeldKindBonus {
    std::uint16_t held;
    std::uint16_t given;
};
constexpr std::array<HeldKindBonus, 2> kHeldKindBonuses{{{214, 225}, {149, 19}}};
// Given when the inventory holds no scroll.
constexpr std::uint16_t kNoScrollKind = 193;

// r(n) + 1.
int DrawPick(int count) { return game::GetRandomBelowSigned(count) + 1; }
// r(n) + 1 drawn again until it is none of `taken` (0 stands for no pick).
int DrawPickOtherThan(int count, std::initializer_list<int> taken) {
    int pick = 0;
    do {
        pick = DrawPick(count);
    } while (std::ranges::find(taken, pick) != taken.end());
    return pick;
}

bool DrawsBelow(std::uint32_t chance) { return game::GetRandomBelow(kByteDraw) < chance; }

// An item record the game lists, read whole; what the rule changes in it is
// written back where it differs from what was read.
struct ListedItem {
    game::GameAddress address;
    game::ObjRecordBuffer held{};
    game::ObjRecordBuffer changed{};

    // False for an address that is no record of the table or a failed read:
    // nothing to change then.
    bool Read(game::GameAddress at) {
        address = at;
        if (at.IsZero() || !game::ReadTableRecord(at, game::ObjView(held))) return false;
        changed = held;
        return true;
    }
    game::ObjView Record() { return game::ObjView(changed); }
    game::ConstObjView Record() const { return game::ConstObjView(changed); }
    std::uint16_t Kind() const { return Record()[ItemRecord::kKind]; }
    bool HasFlag(std::uint8_t flag) const { return (Record()[ItemRecord::kFlags] & flag) != 0; }
    std::string Name() const { return game::ItemNameOfKind(Kind()); }
    void Write() {
        game::WriteDifferingRuns(address, held, changed);
        held = changed;
    }
};

// The inventory's items in its order (pot contents left out).
std::vector<ListedItem> ReadInventoryItems() {
    std::vector<ListedItem> items;
    ListedItem item;
    for (const game::InventoryMirrorRow& row : game::TheGameSnapshot().inventoryMirror) {
        if (item.Read(row.item)) items.push_back(item);
    }
    return items;
}

// Calls fn(row, item) for the equipped weapon, then the shield, each when
// its address is a record of the table that could be read.
template <typename Fn>
void ForEachWornItem(Fn&& fn) {
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    for (const EquipRow& row : kEquipRows) {
        ListedItem item;
        if (item.Read(equipped[static_cast<std::size_t>(row.slot)])) fn(row, item);
    }
}

bool IsGuarded(std::span<const std::uint8_t, 2> seals) {
    return game::CountEquippedKind(kGuardBracelet, game::EquipSlots::kAll) != 0 ||
           std::ranges::any_of(seals, [](std::uint8_t id) { return game::CountEquippedSealBoth(id) != 0; });
}

bool CanBeCursed(const ListedItem& item) {
    const bool spared = std::ranges::find(kNeverCursedKinds, item.Kind()) != kNeverCursedKinds.end();
    return !game::IsTsuboKind(item.Kind()) && !spared && !item.HasFlag(ItemRecord::kFlagCursed);
}
bool CanBeBlessed(const ListedItem& item) {
    return !game::IsTsuboKind(item.Kind()) && !item.HasFlag(ItemRecord::kFlagBlessed);
}

// How the curse or the blessing changes an item.
struct FlagEvent {
    bool (*eligible)(const ListedItem&);
    game::BlessCurse state;
    std::string_view tail;
};
constexpr FlagEvent kCurse{CanBeCursed, game::BlessCurse::kCursed, kCursedTail};
constexpr FlagEvent kBlessing{CanBeBlessed, game::BlessCurse::kBlessed, kBlessedTail};

// Every eligible item, or one or two of them drawn, takes the event's state.
void ApplyFlagEvent(const FlagEvent& event, hack::VeyraHackSubWindowMessageControl& messages) {
    const bool every = DrawsBelow(kEveryItemChance);
    std::vector<ListedItem> items = ReadInventoryItems();
    std::erase_if(items, [&](const ListedItem& item) { return !event.eligible(item); });
    const int count = static_cast<int>(items.size());
    int first = 0;
    int second = 0;
    if (!every && count > 0) {
        first = DrawPick(count);
        if (count >= 2) second = DrawPickOtherThan(count, {first});
    }
    for (int position = 1; position <= count; ++position) {
        if (!every && position != first && position != second) continue;
        ListedItem& item = items[static_cast<std::size_t>(position - 1)];
        game::SetBlessCurseState(item.Record(), event.state);
        item.Write();
        messages.AddMessage(std::string(kEventLine) + item.Name() + std::string(event.tail));
    }
}

}  // namespace
}  // namespace cmp_inventory

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertHaveItem(ObjView, GameAddress) {
    using namespace cmp_inventory;
    if (!hack::IsNewFloor()) return 0;
    if (ConsumeEvent(kLowerNumbersEvent, 0)) LowerEquipNumbers_();
    if (ConsumeEvent(kRaiseNumbersEvent, 0)) RaiseEquipNumbers_();
    if (ConsumeEvent(kCurseEvent, 0)) CurseItems_();
    if (ConsumeEvent(kBlessEvent, 0)) BlessItems_();
    if (ConsumeEvent(kPotCapacityEvent, 0)) RaiseTsuboCapacity_();
    if (ConsumeEvent(kGiftEvent, 0)) {
        const std::uint16_t kind = kGiftKinds[game::GetRandomBelow(kGiftKinds.size())];
        const std::uint8_t flags = DrawsBelow(kBlessedGiftChance) ? kIdentifiedBlessed : kIdentified;
        GrantItem_(std::string(kEventTag), kind, flags, 0);
    }

    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (floor == kBlessingsLostFloor) RemoveBlessingsAt94_();
    if (floor % kBonusFloorStep != 0) {
        if (tenthFloorDone != 0) {
            tenthFloorDone = 0;
        } else if (floor == 1) {
            bonusCounter = 0;
        }
    } else if (tenthFloorDone == 0) {
        GiveTenthFloorBonus_();
        tenthFloorDone = 1;
    } else {
        tenthFloorDone = 0;
    }
    return 0;
}

void VeyraHackChaoticMP::GrantItem_(const std::string& tag, int kind, int flags, int value) {
    const auto itemKind = static_cast<std::uint16_t>(kind);
    addItemSystem.Add(itemKind, static_cast<std::uint8_t>(flags), static_cast<std::int16_t>(value));
    eventMessages.AddMessage(" [" + tag + "]" + game::ItemNameOfKind(itemKind) + "を獲得した");
}

void VeyraHackChaoticMP::LowerEquipNumbers_() {
    using namespace cmp_inventory;
    ForEachWornItem([&](const EquipRow& row, ListedItem& item) {
        if (IsGuarded(kLowerGuardSeals) && DrawsBelow(kHalfChance)) {
            eventMessages.AddMessage(std::string(row.guarded));
        } else if (game::AddItemNumber(item.Record(), kLowerStep)) {
            item.Write();
            eventMessages.AddMessage(std::string(row.lowered));
        } else {
            eventMessages.AddMessage(std::string(row.unchanged));
        }
    });
}

void VeyraHackChaoticMP::RaiseEquipNumbers_() {
    using namespace cmp_inventory;
    ForEachWornItem([&](const EquipRow& row, ListedItem& item) {
        const std::int32_t step = IsGuarded(row.raiseSeals) && DrawsBelow(kHalfChance) ? kGuardedRaiseStep : kRaiseStep;
        if (!game::AddItemNumber(item.Record(), step)) return;
        item.Write();
        eventMessages.AddMessage(std::string(row.raisedHead) + std::to_string(step) + std::string(kRaisedTail));
    });
}

void VeyraHackChaoticMP::CurseItems_() { cmp_inventory::ApplyFlagEvent(cmp_inventory::kCurse, eventMessages); }

void VeyraHackChaoticMP::BlessItems_() { cmp_inventory::ApplyFlagEvent(cmp_inventory::kBlessing, eventMessages); }

void VeyraHackChaoticMP::RaiseTsuboCapacity_() {
    using namespace cmp_inventory;
    if (DrawsBelow(kPotGrowthFrom)) {
        eventMessages.AddMessage(std::string(kPotNothing));
        return;
    }
    std::vector<ListedItem> pots = ReadInventoryItems();
    std::erase_if(pots, [](const ListedItem& item) {
        return !game::IsTsuboKind(item.Kind()) || game::GetTsuboTotalSize(item.Record()) >= kGrowingPotSize;
    });
    if (pots.empty()) return;
    ListedItem& pot = pots[static_cast<std::size_t>(DrawPick(static_cast<int>(pots.size())) - 1)];
    if (!game::AddItemNumber(pot.Record(), 1)) return;
    pot.Write();
    eventMessages.AddMessage(std::string(kEventLine) + pot.Name() + std::string(kPotGrownTail));
}

void VeyraHackChaoticMP::RemoveBlessingsAt94_() {
    using namespace cmp_inventory;
    std::vector<ListedItem> items = ReadInventoryItems();
    std::erase_if(items, [](const ListedItem& item) { return !item.HasFlag(ItemRecord::kFlagBlessed); });
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const int first = DrawPick(count);
    int second = 0;
    int third = 0;
    if (count >= 2 && DrawsBelow(kHalfChance)) second = DrawPickOtherThan(count, {first});
    if (count >= 3 && DrawsBelow(kHalfChance)) third = DrawPickOtherThan(count, {first, second});
    for (int position = 1; position <= count; ++position) {
        if (position != first && position != second && position != third) continue;
        ListedItem& item = items[static_cast<std::size_t>(position - 1)];
        game::ClearRecordByteBits(item.Record(), ItemRecord::kFlags, ItemRecord::kFlagBlessed);
        item.Write();
        eventMessages.AddMessage(std::string(kBlessingLostHead) + item.Name() + std::string(kBlessingLostTail));
    }
}

void VeyraHackChaoticMP::GiveTenthFloorBonus_() {
    using namespace cmp_inventory;
    const std::string tag(kBonusTag);
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (std::ranges::find(kLuckyGitan, s.hero.gitan % kGitanCycle) != kLuckyGitan.end()) {
        GrantItem_(tag, DrawsBelow(kHalfChance) ? kLuckyGitanKinds[0] : kLuckyGitanKinds[1], kIdentified, 0);
    }
    if (s.hero.hp <= kLowHp) GrantItem_(tag, kLowHpKind, kIdentified, 0);
    if (bonusCounter > kBonusCounterThreshold) {
        const BonusPot& pot = kBonusPots[game::GetRandomBelow(kBonusPots.size())];
        GrantItem_(tag, pot.kind, kIdentified, pot.capacity);
    }
    bonusCounter = 0;

    const std::vector<ListedItem> items = ReadInventoryItems();
    const auto holds = [&](auto test) { return std::ranges::any_of(items, test); };
    for (const HeldKindBonus& bonus : kHeldKindBonuses) {
        if (holds([&](const ListedItem& item) { return item.Kind() == bonus.held; })) {
            GrantItem_(tag, bonus.given, kIdentified, 0);
        }
    }
    if (!holds([](const ListedItem& item) { return game::IsScrollKind(item.Kind()); })) {
        GrantItem_(tag, kNoScrollKind, kIdentified, 0);
    }
}

}  // namespace hacks
