/*
 * Edits the seal slots of an item record held in a buffer and keeps the count byte, the effect
 * bits and the flags in step with them. Functions that add or remove seals change slots and count,
 * and some leave gaps or outdated effect bits behind. CompactSeals closes the gaps and recounts;
 * RebuildSealBits then derives bits and flags from the counted slots, so it has to run second. The
 * functions taking a GameAddress copy data out of the game first, and RemoveRandomSealInGame also
 * writes the changed record back.
 */
#include "game/records/seals.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster_scans.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"

namespace game {

namespace {

// Seals that make an item proof against corrosion.
constexpr std::uint8_t kProofSeals[] = {11, 12, 62, 63};
// Seals whose adding renews the durability to 60..100.
constexpr std::uint8_t kDurabilitySeals[] = {1, 17};
constexpr std::uint16_t kDurabilityBase = 60;
constexpr std::uint32_t kDurabilitySpread = 41;
// Last index of SealCounts; a larger id would write past its 97 elements, so the counting
// functions pass over it.
constexpr std::uint8_t kHighestCountedId = 96;
// Last index of ErekiAbilityCounts, which keeps ids taken from the slots inside its 26 elements.
constexpr std::uint8_t kHighestErekiCounted = 25;
// Ereki boxes whose stats grow by the small step.
constexpr std::uint16_t kSmallBoostKinds[] = {448, 449};
constexpr int kSmallBoost = 5;
constexpr int kBoost = 50;
// The effect bit of id n is bit n + 2 of the set.
constexpr std::uint32_t kEffectBitShift = 2;

constexpr std::string_view kSealGone = "印が消えてしまった";

// Labels by id from 1 on.
constexpr std::string_view kSealLabels[] = {
    "堀", "必", "会", "三", "目", "仏", "竜", "ド", "☆", "か",  // 1-10
    "金", "金", "銭", "に", "ケ", "捨", "木", "☆", "水", "回",  // 11-20
    "サ", "龍", "月", "壊", "槍", "八", "頭", "如", "飛", "車",  // 21-30
    "天", "背", "根", "衰", "扇", "鎖", "火", "薬", "弟", "ち",  // 31-40
    "不", "超", "幸", "天", "命", "眠", "祓", "識", "帰", "中",  // 41-50
    "飯", "銀", "山", "見", "皮", "バ", "捨", "爆", "重", "ト",  // 51-60
    "竜", "金", "金", "身", "返", "う", "祓", "☆", "銭", "幸",  // 61-70
    "サ", "☆", "祭", "不", "星", "ゴ", "グ", "正", "巫", "丼",  // 71-80
    "火", "薬", "弟", "命", "不", "超", "幸", "天", "眠", "識",  // 81-90
    "帰", "中", "飯", "銀", "消",                              // 91-95
};
constexpr std::string_view kErekiLabels[] = {
    "竜", "目", "仏", "ド", "月", "必", "会", "速", "体", "ち", "ま", "見",  // 1-12
    "火", "爆", "鎮", "身", "山", "返", "不", "現", "幸", "復", "済", "命",  // 13-24
};
constexpr std::string_view kNoLabel = "　";

// Two bytes are one double-byte Shift-JIS character, so a label of another length stops the build.
constexpr bool AllOneCharacter(std::span<const std::string_view> labels) {
    return std::all_of(labels.begin(), labels.end(), [](std::string_view label) { return label.size() == 2; });
}
// LabelOf turns id n into index n - 1, so the table needs exactly one entry per id up to the
// highest.
static_assert(std::size(kSealLabels) == kHighestSealId && AllOneCharacter(kSealLabels));
static_assert(std::size(kErekiLabels) == 24 && AllOneCharacter(kErekiLabels));
// Holds only when narrow literals are compiled as Shift-JIS, where the full-width space is 81 40;
// in UTF-8 it would take three bytes.
static_assert(kNoLabel == "\x81\x40");

// With the 95 seal labels, id 95 reads index 94, while 0 and 96 both give the blank.
std::string LabelOf(std::span<const std::string_view> labels, std::uint8_t id) {
    if (id == 0 || id > labels.size()) return std::string(kNoLabel);
    return std::string(labels[id - 1u]);
}

template <typename Id, std::size_t N>
bool IsOneOf(const Id (&ids)[N], std::uint16_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

std::span<std::uint8_t, kSealSlotCount> Slots(ObjView item) { return item[ItemRecord::kSealIds]; }
SealSlots Slots(ConstObjView item) { return item[ItemRecord::kSealIds]; }

// The capacity as a bound of the slots.
std::uint8_t CapacityOf(ConstObjView item) { return std::min(GetSealCapacity(item), kSealSlotCount); }

void SetSealCount(ObjView item, int count) { item.Set(ItemRecord::kSealCount, count); }

// The draw is among all listed items, with or without seals, so it can end in kNothingHappened
// although another item of the list has a seal.
std::string RemoveRandomSealFromOneOf(const std::vector<GameAddress>& items) {
    if (items.empty()) return std::string(kNothingHappened);
    return RemoveRandomSealInGame(items[GetRandomBelow(static_cast<std::uint32_t>(items.size()))]);
}

}  // namespace

// The limit keeps first(count) and the random draw inside the 16 slots even when the count byte
// holds more.
std::uint8_t SealCountOf(ConstObjView item) { return std::min(item[ItemRecord::kSealCount], kSealSlotCount); }

bool AddSealIfRoom(ObjView item, std::uint8_t id) {
    // Count and slots can disagree in a record, so both must show room: first the count here, then
    // an empty slot below.
    if (SealCountOf(item) >= CapacityOf(item)) return false;
    const auto slots = Slots(item);
    const auto empty = std::find(slots.begin(), slots.end(), std::uint8_t{0});
    if (empty == slots.end()) return false;
    *empty = id;
    // Past the first check the count byte is below 16, so it equals SealCountOf and the sum stays
    // within the slots.
    SetSealCount(item, item[ItemRecord::kSealCount] + 1);
    return true;
}

namespace {

// Room while the count is below the capacity and a slot is empty, whatever the count byte claims; one scan of
// the slots per seal, the id asked only when there is room.
template <typename IdOf>
int FillFreeSealsWith(ObjView item, IdOf idOf) {
    const auto slots = Slots(item);
    const std::uint8_t capacity = CapacityOf(item);
    // Each search resumes behind the slot just filled: no slot is visited twice, even if the id
    // written there is 0.
    int added = 0;
    for (auto empty = std::find(slots.begin(), slots.end(), std::uint8_t{0});
         empty != slots.end() && SealCountOf(item) < capacity;
         empty = std::find(empty + 1, slots.end(), std::uint8_t{0})) {
        *empty = idOf();
        SetSealCount(item, item[ItemRecord::kSealCount] + 1);
        ++added;
    }
    return added;
}

}  // namespace

int FillFreeSeals(ObjView item, std::uint8_t id) {
    return FillFreeSealsWith(item, [id] { return id; });
}

int FillFreeSeals(ObjView item, std::uint8_t (*drawId)()) {
    // Needs a name to live until the return and so span every drawId call; an unnamed object would
    // end at once.
    const RandomDrawRun draws;
    return FillFreeSealsWith(item, drawId);
}

// The range check comes before the narrowing cast: 0x0101 would otherwise turn into seal 1. The
// durability is drawn only after a seal went in, so a full item keeps its old value. Effect bits
// are left to the caller.
bool AddSeal(ObjView item, std::uint16_t id) {
    if (!IsSealId(id) || !AddSealIfRoom(item, static_cast<std::uint8_t>(id))) return false;
    if (IsOneOf(kDurabilitySeals, id)) SetItemDurability(item, kDurabilityBase + GetRandomBelow(kDurabilitySpread));
    return true;
}

bool RemoveRandomSeal(ObjView item) {
    const std::uint8_t count = SealCountOf(item);
    if (count == 0) return false;
    // Expects the counted slots to be filled, as CompactSeals leaves them. The slot emptied here
    // may be a gap in the middle, so compact before drawing again.
    Slots(item)[GetRandomBelow(count)] = 0;
    // Starts from the limited count: a count byte of 20 becomes 15, not 19.
    SetSealCount(item, count - 1);
    return true;
}

bool RemoveSeal(ObjView item, std::uint16_t id, int n) {
    const auto slots = Slots(item);
    // Tested before IsSealId, which would turn kAllSeals down as out of range.
    if (id == kAllSeals) {
        // A leftover count with empty slots also counts as something removed, since clearing it
        // changes the record.
        const bool any = item[ItemRecord::kSealCount] != 0 ||
                         std::any_of(slots.begin(), slots.end(), [](std::uint8_t slot) { return slot != 0; });
        std::fill(slots.begin(), slots.end(), std::uint8_t{0});
        SetSealCount(item, 0);
        return any;
    }
    if (!IsSealId(id)) return false;
    const int most = std::max(n, 1);
    int removed = 0;
    // Looks at all 16 slots, not just the counted ones, and leaves gaps where it removes.
    for (std::uint8_t& slot : slots) {
        if (removed == most) break;
        if (slot != id) continue;
        slot = 0;
        SetSealCount(item, item[ItemRecord::kSealCount] - 1);
        ++removed;
    }
    return removed > 0;
}

bool RemoveSealAll(ObjView item, std::uint16_t id) { return RemoveSeal(item, id, kSealSlotCount); }

bool RemoveSealsOf(ObjView item, std::span<const std::uint8_t> ids) {
    // One pass over the slots, as RemoveSealAll of each id would leave them.
    int removed = 0;
    for (std::uint8_t& slot : Slots(item)) {
        // The IsSealId test keeps a 0 in ids from matching empty slots.
        if (!IsSealId(slot) || std::find(ids.begin(), ids.end(), slot) == ids.end()) continue;
        slot = 0;
        ++removed;
    }
    if (removed == 0) return false;
    SetSealCount(item, item[ItemRecord::kSealCount] - removed);
    // The final count comes from here, because CompactSeals counts the remaining seals afresh.
    NormaliseSeals(item);
    return true;
}

// Neither the count nor the effect bits change here, so the bits still describe `from` until they
// are rebuilt.
bool ReplaceFirstSeal(ObjView item, std::uint8_t from, std::uint8_t to) {
    const auto counted = Slots(item).first(SealCountOf(item));
    const auto found = std::find(counted.begin(), counted.end(), from);
    if (found == counted.end()) return false;
    *found = to;
    return true;
}

// The first copy stays in place. With four counted slots 5 7 5 5 and `single` accepting 5, the
// result is 5 7 and a count of 2.
bool RemoveLaterSealCopies(ObjView item, bool (*single)(std::uint8_t id)) {
    const auto counted = Slots(item).first(SealCountOf(item));
    bool removed = false;
    for (auto slot = counted.begin(); slot != counted.end(); ++slot) {
        const std::uint8_t id = *slot;
        // Zero also covers copies that an earlier round of this loop has emptied.
        if (id == 0 || !single(id)) continue;
        for (auto later = slot + 1; later != counted.end(); ++later) {
            if (*later != id) continue;
            *later = 0;
            removed = true;
        }
    }
    if (!removed) return false;
    CompactSeals(item);
    RebuildSealBits(item);
    return true;
}

// Works in place, since the write index never overtakes the read position. With capacity 3, slots
// 5 0 7 0 9 2 become 5 7 9 with a count of 3, and the 2 is dropped. The old count byte plays no
// part.
void CompactSeals(ObjView item) {
    const auto slots = Slots(item);
    const std::uint8_t capacity = CapacityOf(item);
    std::uint8_t kept = 0;
    for (const std::uint8_t id : slots) {
        if (id != 0 && kept < capacity) slots[kept++] = id;
    }
    std::fill(slots.begin() + kept, slots.end(), std::uint8_t{0});
    SetSealCount(item, kept);
}

// Seal 17 gives bit 19, which is bit 3 of byte 2. Ids whose bit lies beyond the set are ignored.
void SetSealEffectBit(ObjView item, std::uint8_t id) {
    const std::uint32_t bit = id + kEffectBitShift;
    const auto bits = item[ItemRecord::kSealBits];
    if (bit / 8 < bits.size()) bits[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
}

void RebuildSealBits(ObjView item) {
    constexpr std::uint8_t kCleared = ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagSealEffects;
    constexpr std::uint8_t kSealed = ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects;
    // Both derived flags start cleared, so corrosion proofing lasts only if a counted slot holds
    // one of kProofSeals. The identified flag can be set below but is not cleared.
    std::uint8_t flags = item[ItemRecord::kFlags] & ~kCleared;
    const auto slots = Slots(item);
    const auto bits = item[ItemRecord::kSealBits];
    std::fill(bits.begin(), bits.end(), std::uint8_t{0});
    // Runs before the loop empties slots behind the count, so a seal there still sets these flags.
    if (std::any_of(slots.begin(), slots.end(), [](std::uint8_t id) { return id != 0; })) flags |= kSealed;
    const std::uint8_t count = SealCountOf(item);
    for (std::uint8_t k = 0; k < kSealSlotCount; ++k) {
        if (k >= count) slots[k] = 0;
        const std::uint8_t id = slots[k];
        if (!IsSealId(id)) continue;
        SetSealEffectBit(item, id);
        if (IsOneOf(kProofSeals, id)) flags |= ItemRecord::kFlagCorrosionProof;
    }
    item.Set(ItemRecord::kFlags, flags);
}

// The order matters: RebuildSealBits empties slots from the count on, so the seals must first be
// moved to the front and counted.
void NormaliseSeals(ObjView item) {
    CompactSeals(item);
    RebuildSealBits(item);
}

// A counting sort: slots 14 3 14 give 3 14 14. Each slot adds at most one copy, so the rewrite
// cannot run past the 16 slots. Effect bits are not touched.
void SortSealsById(ObjView item) {
    std::array<std::uint8_t, kHighestSortedAbility + 1> copies{};
    const auto slots = Slots(item);
    for (const std::uint8_t id : slots) {
        if (id >= 1 && id <= kHighestSortedAbility) ++copies[id];
    }
    std::uint8_t kept = 0;
    for (std::uint8_t id = 1; id <= kHighestSortedAbility; ++id) {
        for (std::uint8_t c = 0; c < copies[id]; ++c) slots[kept++] = id;
    }
    std::fill(slots.begin() + kept, slots.end(), std::uint8_t{0});
    SetSealCount(item, kept);
}

// Adds to what counts already holds, so the caller clears it first. An empty slot within the count
// goes to counts[0].
void CountSealsById(ConstObjView item, SealCounts& counts) {
    const SealSlots slots = Slots(item);
    for (std::uint8_t k = 0; k < SealCountOf(item); ++k) {
        if (slots[k] <= kHighestCountedId) ++counts[slots[k]];
    }
}

void CountSealsWithOwnSeal(ConstObjView item, SealCounts& counts) {
    const std::uint8_t own = GetOwnSeal(item);
    if (own <= kHighestCountedId) ++counts[own];
    CountSealsById(item, counts);
}

// Looks at all 16 slots regardless of a count; empty ones are added to counts[0].
void CountErekiAbilities(SealSlots slots, ErekiAbilityCounts& counts) {
    for (const std::uint8_t id : slots) {
        if (id <= kHighestErekiCounted) ++counts[id];
    }
}

// Searches all 16 slots whatever the count says; an id of 0 finds an empty slot.
bool HasSeal(ConstObjView item, std::uint8_t id) {
    const SealSlots slots = Slots(item);
    return std::find(slots.begin(), slots.end(), id) != slots.end();
}

// Compares the numbers only; AddSealIfRoom also needs a slot that is really empty.
bool HasFreeSealSlot(ConstObjView item) { return SealCountOf(item) < CapacityOf(item); }

std::uint8_t GetOwnSeal(ConstObjView item) { return item[ItemRecord::kOwnSealId]; }
bool SetOwnSeal(ObjView item, std::uint8_t id) { return item.Set(ItemRecord::kOwnSealId, id); }

bool MatchSealSequence(SealSlots slots, const SealPattern& pattern) {
    const std::size_t n = pattern.size();
    if (n == 0 || n > kSealSlotCount) return false;
    // Stops at the first empty slot, so a run behind a gap is not found. Slots 4 7 9 match the
    // sets {7} and {9, 10} at start 1.
    for (std::size_t start = 0; start + n <= kSealSlotCount && slots[start] != 0; ++start) {
        bool matches = true;
        for (std::size_t i = 0; i < n && matches; ++i) {
            const Data::Array<std::uint8_t>& accepted = pattern[i];
            matches = std::find(accepted.begin(), accepted.end(), slots[start + i]) != accepted.end();
        }
        if (matches) return true;
    }
    return false;
}

bool BoostErekiBoxStats(ObjView box) {
    const int step = IsOneOf(kSmallBoostKinds, box[ItemRecord::kKind]) ? kSmallBoost : kBoost;
    bool changed = box.Set(ItemRecord::kGauge, box[ItemRecord::kGauge] + step);
    // `|=` makes the second Set run in any case; `||` would skip it once the gauge had changed.
    changed |= box.Set(ItemRecord::kGaugeMax, box[ItemRecord::kGaugeMax] + step);
    return changed;
}

bool HasSealSequence(GameAddress item, const SealPattern& pattern) {
    std::array<std::uint8_t, kSealSlotCount> slots{};
    // Reads just the slot bytes, after checking that the address belongs to an object record.
    if (!ObjRecordIndexAt(item) || !ReadGameBytes(item + ItemRecord::kSealIds, slots)) return false;
    return MatchSealSequence(slots, pattern);
}

int CountEquippedSeal(std::uint8_t id, SealedEquipment which) {
    const auto& equipped = TheGameSnapshot().equippedItems;
    const GameAddress weapon =
        which != SealedEquipment::kShield ? equipped[static_cast<std::size_t>(EquipSlot::kWeapon)] : GameAddress{};
    const GameAddress shield =
        which != SealedEquipment::kWeapon ? equipped[static_cast<std::size_t>(EquipSlot::kShield)] : GameAddress{};
    int count = 0;
    for (const GameAddress address : {weapon, shield}) {
        ObjRecordBuffer buffer{};
        if (!ReadTableRecord(address, buffer)) continue;
        const ConstObjView item(buffer);
        if (GetOwnSeal(item) == id) ++count;
        const SealSlots slots = Slots(item);
        // Own seal and slots add up: an own seal 5 with two slots holding 5 counts as 3. Slots
        // behind the count are included.
        count += static_cast<int>(std::count(slots.begin(), slots.end(), id));
    }
    return count;
}

std::string RemoveRandomSealInGame(GameAddress address) {
    ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    if (!ReadTableRecord(address, item) || !RemoveRandomSeal(item)) {
        return std::string(kNothingHappened);
    }
    // Closes the gap left by the removal and drops the lost seal's effect bit before the record is
    // written.
    NormaliseSeals(item);
    WriteObjRecord(address, item);
    return std::string(kSealGone);
}

std::string RemoveRandomSealFromShields() { return RemoveRandomSealFromOneOf(ListInventoryShields()); }
std::string RemoveRandomSealFromWeapons() { return RemoveRandomSealFromOneOf(ListInventoryWeapons()); }

std::string SealLabel(std::uint8_t id) { return LabelOf(kSealLabels, id); }
std::string ErekiSealLabel(std::uint8_t id) { return LabelOf(kErekiLabels, id); }

}  // namespace game
