/*
 * Manages the hero's inventory list, the items characters hold, the contents of pots, and weapon
 * or shield upgrades by seal combination. Slots hold the addresses of item records, with zero for
 * empty. Inventory queries walk the snapshot's mirror and look up the items' fields by address,
 * while removal edits the list in game memory and then rereads the mirror. Held-item and pot
 * operations mostly change the buffers passed in, which the caller must write back, yet they
 * allocate, write and free the item records involved themselves.
 */
#include "game/records/inventory.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/live_item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"

namespace game {

namespace {

constexpr DataOffset kInventoryCapacity{0xCE6F3};
constexpr std::size_t kPotEntries = ItemRecord::kPotContents.kCount;
constexpr std::size_t kHeldSlots = CharaRecord::kHeldItems.kCount;

// Addresses come from game data and may be stale or foreign; requiring a table index keeps them
// from being followed as records.
bool IsTableRecord(GameAddress address) { return !address.IsZero() && ObjRecordIndexAt(address).has_value(); }

// Frees a record the game listed, only when it is one of the table's.
void FreeListedRecord(GameAddress address) {
    if (IsTableRecord(address)) FreeObjRecord(address);
}

GameAddress InventoryList() { return ObjRecordAddress(ObjTable::kHeroInventoryRecord); }

// The pot's count as the game holds it, bounded by its ten entries.
std::size_t PotCount(ConstObjView pot) { return std::min<std::size_t>(pot[ItemRecord::kPotCount], kPotEntries); }

}  // namespace

// Kind 0 matches any kind and saves reading it. Addresses that aren't table records, empty slots
// among them, are dropped, so the result's positions don't correspond to inventory slots.
std::vector<GameAddress> ListInventoryItems(std::uint16_t kind, PotContents contents) {
    std::vector<GameAddress> items;
    const auto take = [&](GameAddress address) {
        if (!IsTableRecord(address)) return;
        if (kind == 0 || ReadItemKind(address) == kind) items.push_back(address);
    };
    // The mode decides the order as well: kInclude puts a pot's contents before the pot, kAfterPot
    // behind it, and with another mode the contents are left out.
    for (const InventoryMirrorRow& row : TheGameSnapshot().inventoryMirror) {
        if (contents == PotContents::kInclude) {
            for (const GameAddress content : row.contents) take(content);
        }
        take(row.item);
        if (contents == PotContents::kAfterPot) {
            for (const GameAddress content : row.contents) take(content);
        }
    }
    return items;
}

void ReplaceInventoryItemKind(std::uint16_t oldKind, std::uint16_t newKind) {
    if (oldKind == newKind) return;
    // The list is complete before the first write, so the changes can't affect which items are
    // found. Just the kind field is written; the rest of the record stays as it was.
    for (const GameAddress item : ListInventoryItems(oldKind, PotContents::kInclude)) {
        WriteGameValue(item + ObjRecord::kKind, newKind);
    }
}

std::vector<GameAddress> ListInventoryItemsOfCategory(std::uint16_t category) {
    std::vector<GameAddress> items = ListInventoryItems(0, PotContents::kInclude);
    std::erase_if(items, [category](GameAddress item) { return ReadItemCategory(item) != category; });
    return items;
}

bool HasInventoryItemOfKind(std::uint16_t kind) { return CountInventoryItemsOfKind(kind) > 0; }

int CountInventoryItemsOfKind(std::uint16_t kind) {
    return static_cast<int>(ListInventoryItems(kind, PotContents::kInclude).size());
}

int CountInventoryItemsOfCategory(std::uint16_t category) {
    return static_cast<int>(ListInventoryItemsOfCategory(category).size());
}

InventoryCategoryCounts CountInventoryItemsByCategory() {
    InventoryCategoryCounts counts;
    for (const GameAddress item : ListInventoryItems(0, PotContents::kInclude)) {
        const std::uint16_t category = ReadItemCategory(item);
        // Categories beyond the array are left out, so the counts may add up to less than the
        // number of items.
        if (category < counts.counts.size()) ++counts.counts[category];
    }
    return counts;
}

// Draws without replacement from the items, pot contents included, that are neither cursed nor
// marked in the second flag byte. With 3 candidates and n = 5, all 3 are cursed and the loop ends
// early; n of 0 or less curses none.
void CurseRandomInventoryItems(int n) {
    std::vector<GameAddress> candidates = ListInventoryItems(0, PotContents::kInclude);
    std::erase_if(candidates, [](GameAddress item) {
        return (ReadGameValue(item + ObjRecord::kFlags) & ItemRecord::kFlagCursed) != 0 ||
               (ReadGameValue(item + ItemRecord::kFlags2) & ItemRecord::kFlags2Marked) != 0;
    });
    for (int k = 0; k < n && !candidates.empty(); ++k) {
        const auto at = static_cast<std::size_t>(GetRandomBelowSigned(static_cast<int>(candidates.size())));
        const GameAddress item = candidates[at];
        const std::uint8_t flags = ReadGameValue(item + ObjRecord::kFlags);
        // Cursed is set and blessed cleared in a single byte write, so the item never carries both
        // in between, and the other flag bits are kept.
        WriteGameValue(item + ObjRecord::kFlags,
                       static_cast<std::uint8_t>((flags | ItemRecord::kFlagCursed) & ~ItemRecord::kFlagBlessed));
        // Without the erase the same item could be drawn again and use up one of the n curses.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

GameAddress FindFreeInventorySlot() {
    // The capacity is a byte from the game; the bound keeps the search inside the record's entries
    // whatever that byte says.
    const std::size_t capacity =
        std::min<std::size_t>(ReadGameValue<std::uint8_t>(kInventoryCapacity), HeroInventoryRecord::kItems.kCount);
    const GameAddress list = InventoryList();
    for (std::size_t k = 0; k < capacity; ++k) {
        // Starts non-zero so that an entry has to be read as zero to count as free. A failed read
        // ends the search with no slot.
        std::uint32_t entry = 1;
        if (!ReadGameValue(list + HeroInventoryRecord::kItems[k], entry)) return {};
        // The answer is the address of the list entry, to be filled with an item's address, not
        // the address of an item.
        if (entry == 0) return list + HeroInventoryRecord::kItems[k].Offset();
    }
    return {};
}

GameAddress RemoveInventoryItem(int index) {
    constexpr auto kEntries = HeroInventoryRecord::kItems;
    if (index < 0 || static_cast<std::size_t>(index) >= kEntries.kCount) return {};
    const GameAddress list = InventoryList();
    // The list is read in one block, so a failed read leaves both the list and the item untouched.
    std::array<std::uint8_t, 4 * kEntries.kCount> bytes;
    if (!ReadGameBytes(list + kEntries, bytes)) return {};
    std::array<std::uint32_t, kEntries.kCount> entries;
    for (std::size_t k = 0; k < entries.size(); ++k) entries[k] = LoadLE<std::uint32_t>(bytes.data() + 4 * k);

    const auto at = static_cast<std::size_t>(index);
    const GameAddress removed(entries[at]);
    if (removed.IsZero()) return {};
    // An address outside the table isn't freed, but its entry still leaves the list below.
    FreeListedRecord(removed);
    // The entries from `at` up to the first zero after it move down by one.
    std::size_t last = at;
    // Removing index 1 from A B C D 0 gives A C D 0 0, with `last` ending at 3. Readers of the
    // list can then go on treating the first zero as the end.
    while (last + 1 < entries.size() && entries[last + 1] != 0) {
        entries[last] = entries[last + 1];
        ++last;
    }
    // Clears the entry left over at the end, which would otherwise list the last item twice. When
    // the removed item was the last one, this is its own entry.
    entries[last] = 0;
    std::array<std::uint8_t, 4 * kEntries.kCount> changed;
    for (std::size_t k = 0; k < entries.size(); ++k) StoreSaturatedLE<std::uint32_t>(changed.data() + 4 * k, entries[k]);
    // Writes from the removed entry to the cleared one: in the example entries 1 to 3, 12 bytes.
    // Entries outside that run are not touched in the game.
    WriteGameMemory(list + kEntries[at].Offset(), changed.data() + 4 * at, static_cast<std::uint32_t>(4 * (last - at + 1)));
    // The listing functions work from the mirror, so without this they would still find the
    // removed item in this snapshot.
    ReadInventoryMirror();
    // A table record has been freed by now, so the address tells which item went but must not be
    // used as a live one.
    return removed;
}

// Held items.

GameAddress GetCharaHeldItemAddress(ConstObjView chara) {
    // The first non-empty slot counts as the current item, even when earlier slots are empty.
    for (std::size_t k = 0; k < kHeldSlots; ++k) {
        if (chara[CharaRecord::kHeldItems[k]] != 0) return GameAddress(chara[CharaRecord::kHeldItems[k]]);
    }
    return {};
}

// Slots count from 0 here, whereas SetCharaHeldItem counts from 1 and keeps 0 for the current
// item.
GameAddress GetCharaHeldItemAddressAt(ConstObjView chara, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kHeldSlots) return {};
    return GameAddress(chara[CharaRecord::kHeldItems[static_cast<std::size_t>(slot)]]);
}

namespace {

// The slot (0-4) of the current held item; the first when none is held.
std::size_t CurrentHeldSlot(ConstObjView chara) {
    for (std::size_t k = 0; k < kHeldSlots; ++k) {
        if (chara[CharaRecord::kHeldItems[k]] != 0) return k;
    }
    // Slot 0 is also the answer when nothing is held, so a caller that cares must look at the
    // slot's value.
    return 0;
}

}  // namespace

// Swaps the address alone; the record that was held before is not freed.
void SetCharaHeldItemAddress(ObjView chara, GameAddress item) {
    chara.Set(CharaRecord::kHeldItems[CurrentHeldSlot(chara)], item.Value());
}

// Puts an item into a held slot, or empties the slot when `item` is null. Slot 0 means the current
// item's slot, 1 to kHeldSlots a particular one, so slot 3 is entry 2. A table record already in
// the slot is reused, otherwise a new one is allocated. The character changes in its buffer only,
// and the caller has to write it back.
bool SetCharaHeldItem(const ItemData* item, HeldMark mark, int slot, ObjView chara) {
    if (slot < 0 || static_cast<std::size_t>(slot) > kHeldSlots) return false;
    // Checked before anything is emptied or freed, so an unknown kind leaves the old item whole.
    if (item != nullptr && !LiveItemDefinition(item->kind)) return false;
    const std::size_t entry = slot == 0 ? CurrentHeldSlot(chara) : static_cast<std::size_t>(slot - 1);
    GameAddress target(chara[CharaRecord::kHeldItems[entry]]);
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    const bool reused = IsTableRecord(target) && ReadTableRecord(target, record);
    // A reused record as the game holds it: only what changes is written.
    const ObjRecordBuffer held = buffer;
    if (item == nullptr) {
        if (reused) {
            // The contents are known only through the pot's entries, so they must be freed before
            // the pot's record goes.
            if (IsTsubo(record)) EmptyTsubo(record);
            FreeObjRecord(target);
        }
        chara.Set(CharaRecord::kHeldItems[entry], 0);
        return true;
    }
    if (reused) {
        // The record is about to become another item, and its old contents would have no owner
        // left.
        if (IsTsubo(record)) EmptyTsubo(record);
    } else {
        target = AllocFreeObjRecord(record);
        // With no free record the character's slot keeps its old value.
        if (target.IsZero()) return false;
    }
    if (!item->ApplyTo(record)) return false;
    if (mark == HeldMark::kMarked) record.Set(ItemRecord::kHeldMark, 1);
    StampItemKind(record, KindStamp::kFirst);
    // A reused record is compared with the bytes read at the start, taken before EmptyTsubo and
    // ApplyTo changed the buffer. A new one has no such baseline and is written whole.
    if (reused) {
        WriteDifferingRuns(target, held, buffer);
    } else {
        WriteObjRecord(target, record);
    }
    // Set last, so that the slot never names a record whose item failed to build.
    chara.Set(CharaRecord::kHeldItems[entry], target.Value());
    return true;
}

bool SetCharaHeldItemKind(std::uint16_t kind, std::uint8_t flags, std::int32_t number, int slot, ObjView chara) {
    // Kind 0 is the way to empty the slot; flags and number are ignored then.
    if (kind == 0) return SetCharaHeldItem(nullptr, HeldMark::kNone, slot, chara);
    const ItemData item = ItemData::Plain(kind, flags, number);
    return SetCharaHeldItem(&item, HeldMark::kNone, slot, chara);
}

bool SetCharaMainHeldItem(std::uint16_t kind, std::uint8_t flags, std::int32_t number, ObjView chara) {
    const ItemData item = ItemData::Plain(kind, flags, number);
    return SetCharaHeldItem(&item, HeldMark::kMarked, 0, chara);
}

bool SetCharaMainHeldEquip(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                           const Data::Array<std::uint8_t>& seals, ObjView chara) {
    ItemData item;
    item.SetEquip(kind, flags, number, sealCapacity, seals);
    return SetCharaHeldItem(&item, HeldMark::kNone, 0, chara);
}

bool SetCharaMainHeldEquipEx(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                             const Data::Array<std::uint8_t>& seals, std::uint16_t gauge, std::uint32_t experience,
                             ObjView chara) {
    ItemData item;
    item.SetEquipEx(kind, flags, number, sealCapacity, seals, gauge, experience);
    return SetCharaHeldItem(&item, HeldMark::kNone, 0, chara);
}

bool CharaHoldsItem(ConstObjView chara, std::uint16_t kind, std::int32_t number) {
    ObjRecordBuffer buffer{};
    if (!ReadTableRecord(GetCharaHeldItemAddress(chara), buffer)) return false;
    const ConstObjView held(buffer);
    // With kAnyNumber the kind alone decides.
    return held[ObjRecord::kKind] == kind && (number == kAnyNumber || GetItemNumber(held) == number);
}

// Pots.

void EmptyTsubo(ObjView pot) {
    // A water jar has no content records: its water is kept as durability and is added back to the
    // number, so number 3 with durability 2 gives 5.
    if (pot[ObjRecord::kKind] == ItemKind::kWaterJar) {
        SetItemNumber(pot, GetItemNumber(pot) + GetItemDurability(pot));
        return;
    }
    // The count is taken before the fields are cleared, because it is needed again for the number
    // at the end.
    const std::size_t count = PotCount(pot);
    for (std::size_t k = 0; k < count; ++k) FreeListedRecord(GameAddress(pot[ItemRecord::kPotContents[k]]));
    // Clears all the entries, including those beyond the count, whose addresses were not freed.
    for (std::size_t k = 0; k < kPotEntries; ++k) pot.Set(ItemRecord::kPotContents[k], 0);
    pot.Set(ItemRecord::kPotCount, 0);
    // The number is the room left, so each content removed gives one back: 3 contents and number 2
    // give 5. The pot itself changes in the buffer only, though its contents are already freed, so
    // the caller must write or free it.
    pot.Set(ItemRecord::kNumber, std::int64_t{GetItemNumber(pot)} + static_cast<std::int64_t>(count));
}

// Moves the non-zero entries to the front in their old order, so A 0 B becomes A B 0. The game is
// written only if an entry changed, and then just the entries; the count is neither used nor
// corrected.
bool CompactContainerContents(GameAddress potAddress, ObjView pot) {
    std::array<std::uint32_t, kPotEntries> entries{};
    std::size_t used = 0;
    for (std::size_t k = 0; k < kPotEntries; ++k) {
        if (pot[ItemRecord::kPotContents[k]] != 0) entries[used++] = pot[ItemRecord::kPotContents[k]];
    }
    bool moved = false;
    // The |= has no short circuit, so the remaining entries are still stored after the first
    // change.
    for (std::size_t k = 0; k < kPotEntries; ++k) moved |= pot.Set(ItemRecord::kPotContents[k], entries[k]);
    if (moved) {
        WriteRecordRanges(potAddress, pot.Bytes(),
                          {{ItemRecord::kPotContents.Offset(), static_cast<std::uint32_t>(4 * kPotEntries)}});
    }
    return moved;
}

std::size_t PotContentSlots(ConstObjView pot) {
    const std::int32_t size = GetTsuboTotalSize(pot);
    // A damaged or oversized total is brought into 0 to ten, so callers can use the result to
    // index the entries.
    return static_cast<std::size_t>(std::clamp<std::int32_t>(size, 0, ItemRecord::kPotContents.kCount));
}

std::optional<std::size_t> FindPotContent(ConstObjView pot, ObjView content, GameAddress& address) {
    return FindPotContent(pot, content, address, [](ConstObjView) { return true; });
}

// Turns a content into a free record and takes it off the pot's list. The slot must be a valid
// entry index and `content` must view a full record.
void TakeOutOfPot(GameAddress potAddress, ObjView pot, std::size_t slot, ObjView content,
                  GameAddress contentAddress, const FreedPotContent& freed) {
    // The bytes before any change, as the baseline for writing only the differences.
    ObjRecordBuffer held{};
    std::copy_n(content.data(), held.size(), held.begin());
    ChangeItemKind(content, freed.kind);
    if (freed.number == FreedContentNumber::kZero) SetItemNumber(content, 0);
    content.Set(ItemRecord::kTypeWord, kFreeObjMarker);
    if (freed.write == FreedContentWrite::kWholeRecord) {
        WriteObjRecord(contentAddress, content);
    } else {
        WriteDifferingRuns(contentAddress, held, content.Bytes());
    }
    pot.Set(ItemRecord::kPotContents[slot], 0);
    pot.Set(ItemRecord::kPotCount, pot[ItemRecord::kPotCount] - 1);
    // One content less and one more room, so count plus number stays the same.
    pot.Set(ItemRecord::kNumber, std::int64_t{pot[ItemRecord::kNumber]} + 1);
    // Writes the entries only if one moves. After the last content is taken none does, so the
    // caller must write the pot's record itself, count and number included.
    CompactContainerContents(potAddress, pot);
}

namespace {

// Contents of a held pot for a merge: records, or the water jar's water.
std::int32_t MergeCount(ConstObjView pot) {
    if (pot[ObjRecord::kKind] == ItemKind::kWaterJar) return GetItemDurability(pot);
    return static_cast<std::int32_t>(PotCount(pot));
}

void SetMergeCount(ObjView pot, std::int32_t count) {
    if (pot[ObjRecord::kKind] == ItemKind::kWaterJar) {
        pot.Set(ItemRecord::kDurability, count);
    } else {
        pot.Set(ItemRecord::kPotCount, count);
    }
}

bool Pairs(TsuboMergeMode mode, ConstObjView p, ConstObjView q) {
    // Equal kinds make a check of q unnecessary once p is known to be a pot.
    if (!IsTsubo(p) || p[ObjRecord::kKind] != q[ObjRecord::kKind]) return false;
    return mode != TsuboMergeMode::kWaterJars || p[ObjRecord::kKind] == ItemKind::kWaterJar;
}

}  // namespace

// Goes through neighbouring held slots and merges the second pot, q, into the first, p. `p` and
// its slot survive; q's record is freed and its slot cleared. The mode decides which pairs qualify
// and whether contents are kept.
bool MergeHeldTsubos(ObjView chara, GameAddress charaAddress, TsuboMergeMode mode) {
    if (mode == TsuboMergeMode::kNone) return false;
    bool merged = false;
    ObjRecordBuffer pBuffer{};
    ObjRecordBuffer qBuffer{};
    const ObjView p(pBuffer);
    const ObjView q(qBuffer);
    for (std::size_t i = 1; i < kHeldSlots; ++i) {
        const GameAddress pAddress(chara[CharaRecord::kHeldItems[i - 1]]);
        const GameAddress qAddress(chara[CharaRecord::kHeldItems[i]]);
        // An empty slot ends the search, so pots behind a gap are not merged.
        if (pAddress.IsZero() || qAddress.IsZero()) break;
        // Two slots with the same address would merge a record with itself and then free it.
        if (pAddress == qAddress || !ReadTableRecord(pAddress, p) || !ReadTableRecord(qAddress, q)) continue;
        if (!Pairs(mode, p, q)) continue;
        // Here a and c are the contents and b and d the room left, all taken before EmptyTsubo
        // changes them. With a = 2, b = 1, c = 3 and d = 2 the total is 8, and joining gives 5
        // contents with room for 3.
        const std::int32_t a = MergeCount(p);
        const std::int32_t b = GetItemNumber(p) & 0xFFFF;
        const std::int32_t c = MergeCount(q);
        const std::int32_t d = GetItemNumber(q) & 0xFFFF;
        const std::int32_t total = a + b + c + d;
        const bool fits = total <= 10 && a + c <= static_cast<std::int32_t>(kPotEntries);
        switch (mode) {
            case TsuboMergeMode::kJoin:
                if (!fits) continue;
                if (p[ObjRecord::kKind] != ItemKind::kWaterJar) {
                    // The contents of q are appended behind p's own. Their records change owner
                    // and are not freed, which is why q isn't emptied in this mode.
                    for (std::int32_t k = 0; k < c; ++k) {
                        p.Set(ItemRecord::kPotContents[static_cast<std::size_t>(a + k)],
                              q[ItemRecord::kPotContents[static_cast<std::size_t>(k)]]);
                    }
                }
                SetMergeCount(p, a + c);
                p.Set(ItemRecord::kNumber, b + d);
                break;
            case TsuboMergeMode::kEmptyPots:
                // Both pots must be without contents; their room is added up, to at most 10.
                if (a != 0 || c != 0) continue;
                p.Set(ItemRecord::kNumber, std::min(b + d, 10));
                break;
            case TsuboMergeMode::kEmptyIfFits:
            case TsuboMergeMode::kEmpty:
            case TsuboMergeMode::kWaterJars:
            case TsuboMergeMode::kEmptyNoRoom:
                if (mode == TsuboMergeMode::kEmptyIfFits && !fits) continue;
                EmptyTsubo(p);
                EmptyTsubo(q);
                SetMergeCount(p, 0);
                // The total of both pots becomes room: contents 3 and 2 with room 4 and 5 make 14,
                // cut to 10. With kEmptyNoRoom the pot ends with neither contents nor room.
                p.Set(ItemRecord::kNumber, mode == TsuboMergeMode::kEmptyNoRoom ? 0 : std::min(total, 10));
                break;
            default:
                return merged;
        }
        SetIdentified(p);
        UpdateWaterJarLook(p);
        StampItemKind(p, KindStamp::kFirst);
        FreeObjRecord(qAddress);
        WriteObjRecord(pAddress, p);
        chara.Set(CharaRecord::kHeldItems[i], 0);
        // Written to the game at once besides the buffer, because the slot would otherwise keep
        // naming the freed record until the caller writes the character.
        WriteGameValue(charaAddress + CharaRecord::kHeldItems[i], 0);
        merged = true;
        ++i;  // Q is gone: it pairs with nothing after it.
    }
    return merged;
}

// Seal combinations.

namespace {

// Id 0 marks an unused place in a rule's list.
struct SealNeed {
    std::uint8_t id;
    std::uint8_t copies;
};

struct UpgradeRule {
    std::uint16_t low;
    std::uint16_t high;
    std::array<SealNeed, 8> needs;
    // When non-zero, one of the two must be present too.
    std::array<std::uint8_t, 2> anyOf;
    std::uint16_t newKind;
};

// Rules are tried from the top and the first match wins. The first one covers kinds 1 to 43, so a
// kind 6 weapon with seals 38, 39 and 45 becomes kind 30 before the rule for kind 6 is looked at.
constexpr UpgradeRule kUpgradeRules[] = {
    {1, 43, {{{38, 1}, {39, 1}, {45, 1}}}, {}, 30},
    {6, 6, {{{7, 1}, {23, 1}, {19, 1}, {20, 1}, {5, 1}, {16, 1}, {6, 1}, {17, 1}}}, {}, 16},
    {4, 4, {{{7, 4}}}, {}, 21},
    {8, 8, {{{1, 6}}}, {}, 9},
    {50, 50, {{{53, 1}, {90, 1}, {89, 1}, {66, 1}, {54, 1}, {93, 1}, {64, 1}}}, {62, 63}, 60},
    {52, 52, {{{59, 4}}}, {}, 62},
};


bool Matches(const UpgradeRule& rule, std::uint16_t kind, const SealCounts& counts) {
    if (kind < rule.low || kind > rule.high) return false;
    for (const SealNeed need : rule.needs) {
        if (need.id != 0 && counts[need.id] < need.copies) return false;
    }
    // A zero first entry means the rule has no either-or condition.
    if (rule.anyOf[0] == 0) return true;
    return counts[rule.anyOf[0]] > 0 || counts[rule.anyOf[1]] > 0;
}

}  // namespace

// Changes the item in the buffer and answers the write-back bits; 0 means no upgrade. The address
// serves to rule out equipped items, and nothing is written here.
WriteBackMask SealCombinationUpgrade(ObjView item, GameAddress address) {
    if (!IsWeapon(item) && !IsShield(item)) return 0;
    if (IsEquippedWeaponOrShield(address)) return 0;
    // At least one added seal is required, even though the item's own seal is counted below.
    if (item[ItemRecord::kSealIds][0] == 0) return 0;
    SealCounts counts{};
    CountSealsWithOwnSeal(item, counts);
    // Clears the entry just past the highest seal id, so whatever was counted there can't meet a
    // rule.
    counts[kHighestSealId + 1] = 0;
    const std::uint16_t kind = item[ObjRecord::kKind];
    for (const UpgradeRule& rule : kUpgradeRules) {
        if (!Matches(rule, kind, counts)) continue;
        if (!ChangeItemKind(item, rule.newKind)) return 0;
        // Comes after the kind change, so the seals are put in order for the new kind rather than
        // the old one.
        NormaliseSeals(item);
        SetItemNumber(item, 0);
        SetIdentified(item);
        return WriteBack::kWholeRecord | WriteBack::kSkipKindSync;
    }
    return 0;
}

}  // namespace game
