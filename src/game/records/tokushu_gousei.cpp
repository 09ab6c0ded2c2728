/*
 * Looks for synthesis recipes that fit the items in a synthesis pot or held by certain monsters,
 * and carries them out in the game. ApplyTokushuGousei finds the container's list, copies its
 * items into buffers, tries the rows on neighbouring pairs and then the entries on windows of
 * consecutive items. The first item of a match is the base and takes the result; the others are
 * freed and taken off the list, in the container's buffer as well as in the game. Since that
 * changes the list, it is read again between a carried out row and the entries. The public
 * conditions, actions and merge near the end have the signatures that entries call.
 */
#include "game/records/tokushu_gousei.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_tables.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"

namespace game {

namespace {

constexpr std::uint16_t kSynthesisSpecies[] = {123, 66};
// Sizes every per-item array here; loops over a Listed stay below its count, which must not exceed
// this.
constexpr std::size_t kMaxListed = ItemRecord::kPotContents.kCount;
constexpr std::int32_t kGitanBand1 = 5000;
constexpr std::int32_t kGitanBand2 = 10000;

// The items of a container's list, each read once.
struct Listed {
    SynthesisList list = SynthesisList::kPotContents;
    // List index of the first read item.
    std::size_t first = 0;
    std::size_t count = 0;
    // addresses[i] and records[i] describe the same item and are valid only for i < count.
    std::array<GameAddress, kMaxListed> addresses{};
    std::array<ObjRecordBuffer, kMaxListed> records{};

    // Changes go to the buffered copy and reach the game only through WriteObjRecord.
    ObjView Record(std::size_t i) { return ObjView(records[i]); }
};

bool IsSynthesisMonster(ConstObjView record) {
    if (record[ObjRecord::kType] != ObjType::kChara) return false;
    if (record[LowByte(ObjRecord::kSpecies)] == CharaRecord::kHeroSpecies) return false;
    const std::uint16_t species = record[ObjRecord::kSpecies];
    if (std::find(std::begin(kSynthesisSpecies), std::end(kSynthesisSpecies), species) == std::end(kSynthesisSpecies)) {
        return false;
    }
    // Coordinates of 0 or a floor without turns yet rule the monster out, even with a matching
    // species.
    return record[ObjRecord::kX] != 0 && record[ObjRecord::kY] != 0 && TheGameSnapshot().floorTurns != 0;
}

// No value means the object takes no part in synthesis; ApplyTokushuGousei then returns false
// without reading any items.
std::optional<SynthesisList> ContainerList(ConstObjView record) {
    if (IsItemObject(record) && record[ObjRecord::kKind] == ItemKind::kSynthesisPot) return SynthesisList::kPotContents;
    if (IsSynthesisMonster(record)) return SynthesisList::kHeldItems;
    return std::nullopt;
}

// Gives the entry's place in the game for writing; ListEntryValue reads the same entry from the
// buffered container.
GameValueAt<std::uint32_t> ListEntry(GameAddress container, SynthesisList list, std::size_t i) {
    return list == SynthesisList::kPotContents ? container + ItemRecord::kPotContents[i]
                                               : container + CharaRecord::kHeldItems[i];
}

std::uint32_t ListEntryValue(ConstObjView container, SynthesisList list, std::size_t i) {
    return list == SynthesisList::kPotContents ? container[ItemRecord::kPotContents[i]]
                                               : container[CharaRecord::kHeldItems[i]];
}

// A monster's list has no count of its own, so its whole array is offered and ReadListed finds the
// end. A pot's count is limited to the array size in case the record holds more.
std::size_t ListLength(ConstObjView container, SynthesisList list) {
    if (list == SynthesisList::kHeldItems) return CharaRecord::kHeldItems.kCount;
    return std::min<std::size_t>(container[ItemRecord::kPotCount], kMaxListed);
}

// Up to the first empty entry or the first address that is no table record.
Listed ReadListed(ConstObjView container, SynthesisList list, std::size_t from, std::size_t upTo) {
    Listed listed;
    listed.list = list;
    listed.first = from;
    const std::size_t length = std::min(ListLength(container, list), upTo);
    for (std::size_t i = from; i < length; ++i) {
        const GameAddress address(ListEntryValue(container, list, i));
        ObjRecordBuffer& record = listed.records[listed.count];
        // Stopping rather than skipping keeps read item k at list index first + k, which the later
        // removals count on. A failed read stays outside count and is never used.
        if (address.IsZero() || !ReadTableRecord(address, ObjView(record))) break;
        listed.addresses[listed.count++] = address;
    }
    return listed;
}

// Takes entry i off the container's list: in the buffer and the game; a
// pot's count goes down by one (not below 0).
void TakeOffList(ObjView container, GameAddress address, SynthesisList list, std::size_t i) {
    // Buffer and game change together, because the next ReadListed takes the list from the buffer.
    // The entry is left as a gap until CompactIfPot runs.
    if (list == SynthesisList::kPotContents) {
        const std::uint16_t count = container[ItemRecord::kPotCount];
        if (count > 0) {
            container.Set(ItemRecord::kPotCount, count - 1);
            WriteGameValue(address + ItemRecord::kPotCount, count - 1);
        }
        container.Set(ItemRecord::kPotContents[i], 0);
    } else {
        container.Set(CharaRecord::kHeldItems[i], 0);
    }
    WriteGameValue(ListEntry(address, list, i), 0);
}

// A monster's list keeps its gap, and a later ReadListed ends there.
void CompactIfPot(ObjView container, GameAddress address, SynthesisList list) {
    if (list == SynthesisList::kPotContents) CompactContainerContents(address, container);
}

void EmptyIfPot(ObjView item) {
    if (IsTsubo(item)) EmptyTsubo(item);
}

// True for two weapons or two shields; two staffs, for example, are not of the same class here.
bool SameClass(ConstObjView a, ConstObjView b) { return (IsWeapon(a) && IsWeapon(b)) || (IsShield(a) && IsShield(b)); }

// The number's low 16 bits, as the signed value they hold.
std::int32_t LowNumber(ConstObjView item) { return static_cast<std::int16_t>(GetItemNumber(item) & 0xFFFF); }

bool MeetsGitanBands(std::uint32_t flags, ConstObjView material) {
    const std::uint32_t bands =
        flags & (TokushuGouseiRow::kGitanBelow5000 | TokushuGouseiRow::kGitan5000To9999 | TokushuGouseiRow::kGitanFrom10000);
    // The bands restrict only Gitan piles, and a row without band bits takes any amount.
    if (material[ObjRecord::kKind] != ItemKind::kGitanPile || bands == 0) return true;
    const std::int32_t amount = GetItemNumber(material);
    // Several band bits are alternatives. With only kGitan5000To9999 set, 5000 and 9999 pass while
    // 4999 and 10000 fail.
    if ((bands & TokushuGouseiRow::kGitanBelow5000) && amount < kGitanBand1) return true;
    if ((bands & TokushuGouseiRow::kGitan5000To9999) && amount >= kGitanBand1 && amount < kGitanBand2) return true;
    return (bands & TokushuGouseiRow::kGitanFrom10000) && amount >= kGitanBand2;
}

// Null for a base that is neither weapon nor shield; RowApplies rejects such a pair, so
// CarryOutRow can use the result unchecked.
const std::array<std::uint16_t, 3>* RowSealsFor(const TokushuGouseiRow& row, ConstObjView base) {
    if (IsWeapon(base)) return &row.weaponSeals;
    if (IsShield(base)) return &row.shieldSeals;
    return nullptr;
}

bool RowApplies(const TokushuGouseiRow& row, std::uint32_t containerFlag, ConstObjView base, ConstObjView material) {
    const std::uint8_t flags = material[ObjRecord::kFlags];
    // row.material packs the kind together with the blessed and cursed bits, so the mask is needed
    // before comparing. With neither bit set, the material's state does not matter.
    if (material[ObjRecord::kKind] != (row.material & TokushuGouseiRow::kMaterialKindMask)) return false;
    if ((row.material & TokushuGouseiRow::kMaterialBlessed) && !(flags & ItemRecord::kFlagBlessed)) return false;
    if ((row.material & TokushuGouseiRow::kMaterialCursed) && !(flags & ItemRecord::kFlagCursed)) return false;
    if (!(row.flags & containerFlag)) return false;
    const std::array<std::uint16_t, 3>* seals = RowSealsFor(row, base);
    // A row without seals for the base's class never applies, not even one with kNoRowSeals, which
    // merely keeps them from being added.
    if (!seals || std::all_of(seals->begin(), seals->end(), [](std::uint16_t id) { return id == 0; })) return false;
    const bool room = base[ItemRecord::kSealCount] < base[ItemRecord::kSealCapacity];
    // A full base is refused only when the row adds its own seals, brings no extra slot and the
    // two items differ in class. Two weapons still combine with no slot free, as the number is
    // added anyway.
    if (!(row.flags & (TokushuGouseiRow::kExtraSlot | TokushuGouseiRow::kNoRowSeals)) && !SameClass(base, material) &&
        !room) {
        return false;
    }
    return MeetsGitanBands(row.flags, material);
}

// Item i - 1 is the base and item i the material, so i must be at least 1. RowApplies must have
// accepted the pair.
void CarryOutRow(ObjView container, GameAddress address, Listed& listed, std::size_t i, const TokushuGouseiRow& row) {
    const ObjView base = listed.Record(i - 1);
    const ObjView material = listed.Record(i);
    EmptyIfPot(material);
    const std::int32_t bonus = SameClass(base, material) ? LowNumber(material) : 0;
    // Stays all zero unless the row takes the material's seals, which turns the second adding loop
    // into a no-op. Only the slots are copied, not the material's own seal.
    std::array<std::uint8_t, kSealSlotCount> taken{};
    if ((row.flags & TokushuGouseiRow::kTakeMaterialSeals) && (IsWeapon(material) || IsShield(material))) {
        const auto slots = material[ItemRecord::kSealIds];
        std::copy(slots.begin(), slots.end(), taken.begin());
    }
    // Comes before any AddSeal, so that the new slot can already take one of the seals below.
    if ((row.flags & TokushuGouseiRow::kExtraSlot) && GetSealCapacity(base) < kSealSlotCount) {
        SetSealCapacity(base, GetSealCapacity(base) + 1);
    }
    if (!(row.flags & TokushuGouseiRow::kNoRowSeals)) {
        for (const std::uint16_t id : *RowSealsFor(row, base)) {
            if (id != 0) AddSeal(base, id);
        }
    }
    // Row seals went in first, so when room runs out it is the material's seals that are left
    // behind.
    for (const std::uint8_t id : taken) {
        if (id != 0) AddSeal(base, id);
    }
    RebuildSealBits(base);
    // Weapons with 3 and 2 give 5. For different classes the bonus is 0 and the base keeps the
    // value of its low 16 bits.
    SetItemNumber(base, LowNumber(base) + bonus);
    // Marks the record as free in the buffer; the write below releases the object in the game.
    material.Set(ObjRecord::kTypeWord, kFreeObjMarker);
    StampItemKind(base, KindStamp::kFirst);
    WriteObjRecord(listed.addresses[i], material);
    WriteObjRecord(listed.addresses[i - 1], base);
    // RunRows gets a list read from index 0, so i is also the list index here; CarryOut has to add
    // listed.first.
    TakeOffList(container, address, listed.list, i);
    CompactIfPot(container, address, listed.list);
}

// RunRows tests rows with these bits too, so rows and entries must use the same values for the
// container.
std::uint32_t ContainerFlag(SynthesisList list) {
    return list == SynthesisList::kPotContents ? TokushuGouseiEntry::kInPots : TokushuGouseiEntry::kInMonsters;
}

// The slot must have a test, as calling an empty std::function throws; callers stay below
// ConditionCount.
bool Meets(const ItemConditionSlot& slot, ConstObjView item) { return slot.test(item, slot.args); }

bool WindowMatches(const TokushuGouseiEntry& entry, Listed& listed, std::size_t s, std::size_t c) {
    if (entry.flags & TokushuGouseiEntry::kAnyOrder) {
        // Each condition needs an item of its own and takes the first free one that fits. No
        // choice is undone later, so the order of the conditions can decide whether a window
        // matches.
        std::array<bool, kMaxListed> taken{};
        for (std::size_t j = 0; j < c; ++j) {
            bool found = false;
            for (std::size_t k = s; k < s + c && !found; ++k) {
                if (!taken[k] && Meets(entry.conditions[j], listed.Record(k))) taken[k] = found = true;
            }
            if (!found) return false;
        }
        return true;
    }
    // Applies to ordered entries only; any-order ones have returned above.
    if ((entry.flags & TokushuGouseiEntry::kFirstHasFreeSlot) && !HasFreeSealSlot(listed.Record(s))) return false;
    for (std::size_t j = 0; j < c; ++j) {
        if (!Meets(entry.conditions[j], listed.Record(s + j))) return false;
    }
    return true;
}

// Items s .. s + c - 1 of the read list.
void CarryOut(ObjView container, GameAddress address, Listed& listed, std::size_t s, std::size_t c,
              const TokushuGouseiEntry& entry) {
    // Covers the base as well as the consumed items, before an action or merge sees them.
    for (std::size_t i = s; i < s + c; ++i) EmptyIfPot(listed.Record(i));
    // The first item of the window is the base even for an any-order entry, whichever condition it
    // met.
    const ObjView base = listed.Record(s);
    // An action takes precedence over a merge. With neither, the base is only stamped and written,
    // yet the other items are still consumed.
    if (entry.action) {
        entry.action(base, entry.actionArgs);
    } else if (entry.merge) {
        for (std::size_t j = 1; j < c; ++j) entry.merge(base, listed.Record(s + j));
    }
    StampItemKind(base, KindStamp::kFirst);
    WriteObjRecord(listed.addresses[s], base);
    // Every consumed entry is cleared before the one compaction, so that
    // no entry moves while the loop still counts on its place.
    for (std::size_t i = s + 1; i < s + c; ++i) {
        FreeObjRecord(listed.addresses[i]);
        // Converts the position among the read items into the list index; the two differ when
        // reading began further along the list.
        TakeOffList(container, address, listed.list, listed.first + i);
    }
    CompactIfPot(container, address, listed.list);
}

// An empty list matches no item.
bool KindInList(ConstObjView item, const SynthesisArgs& kinds) {
    return std::find(kinds.begin(), kinds.end(), item[ObjRecord::kKind]) != kinds.end();
}

bool FlagsHave(ConstObjView item, std::uint8_t bit) { return (item[ObjRecord::kFlags] & bit) != 0; }

// Any of the classes.
template <ItemClass... Classes>
bool IsOfClass(ConstObjView item) {
    return (IsItemClass(Classes, item) || ...);
}

// Reads args[0] when there is no second value, so callers must rule out an empty list first.
std::uint16_t SecondOrFirst(const SynthesisArgs& args) { return args.size() > 1 ? args[1] : args[0]; }

bool RunRows(ObjView container, GameAddress address, Listed& listed, const TokushuGouseiRows& rows) {
    // The earliest pair wins, and only then the order of the rows. With fewer than two items there
    // is no pair and nothing happens.
    for (std::size_t i = 1; i < listed.count; ++i) {
        for (const TokushuGouseiRow& row : rows) {
            if (!RowApplies(row, ContainerFlag(listed.list), listed.Record(i - 1), listed.Record(i))) continue;
            CarryOutRow(container, address, listed, i, row);
            // At most one row per call: the list has changed, and `listed` no longer matches it.
            return true;
        }
    }
    return false;
}

// Kinds 64 apart share a bit, such as 6 and 70. A missing bit therefore proves that a kind is
// absent, while a set bit proves nothing.
std::uint64_t KindBucket(std::uint16_t kind) { return std::uint64_t{1} << (kind % 64); }

// The kinds of the listed items, each tested at once.
class ListedKinds {
public:
    explicit ListedKinds(const Listed& listed) {
        for (std::size_t i = 0; i < listed.count; ++i) {
            const std::uint16_t kind = ConstObjView(listed.records[i])[ObjRecord::kKind];
            buckets_ |= KindBucket(kind);
            // std::bitset::set throws beyond its size, so larger kinds go into a plain list
            // instead. That list has room for every item read.
            if (kind < kItemKindCount) {
                present_.set(kind);
            } else {
                beyond_[beyondCount_++] = kind;
            }
        }
    }
    bool Has(std::uint16_t kind) const {
        if (kind < kItemKindCount) return present_.test(kind);
        return std::find(beyond_.begin(), beyond_.begin() + beyondCount_, kind) != beyond_.begin() + beyondCount_;
    }
    std::uint64_t Buckets() const { return buckets_; }

private:
    std::bitset<kItemKindCount> present_;
    std::uint64_t buckets_ = 0;
    // Kinds no item definition has, as a hostile record may hold.
    std::array<std::uint16_t, kMaxListed> beyond_{};
    std::size_t beyondCount_ = 0;
};

// No listed item has a kind of the slot's list: a kind test fails on every
// window, in any order.
bool NoListedKind(const ItemConditionSlot& slot, const ListedKinds& kinds) {
    // Conditions other than a plain kind list cannot be judged in advance, so the windows must
    // decide.
    if (!slot.kindList) return false;
    // Without a common bucket no kind can match. An empty kind list has no buckets and ends here
    // too.
    if ((slot.kindBuckets & kinds.Buckets()) == 0) return true;
    // Settles shared buckets: with kind 70 listed and kind 6 wanted, the bits overlap but no item
    // fits.
    return std::none_of(slot.args.begin(), slot.args.end(), [&](std::uint16_t kind) { return kinds.Has(kind); });
}

bool RunEntries(ObjView container, GameAddress address, Listed& listed, const TokushuGouseiEntries& entries) {
    const ListedKinds kinds(listed);
    const std::uint32_t inList = ContainerFlag(listed.list);
    for (const TokushuGouseiEntry& entry : entries) {
        if (!(entry.flags & inList)) continue;
        // Every condition needs an item of its own in a window. An entry with
        // a kind list has a condition: passing over it never skips the stop at
        // an entry without any.
        if (NoListedKind(entry.conditions[0], kinds)) continue;
        const std::size_t c = entry.ConditionCount();
        // An entry without conditions ends the whole search, so entries behind it are not tried.
        if (c == 0) return false;
        const auto slots = entry.conditions.begin();
        // Starts at the second condition, the first having been tested above.
        if (std::any_of(slots + 1, slots + static_cast<std::ptrdiff_t>(c),
                        [&](const ItemConditionSlot& slot) { return NoListedKind(slot, kinds); })) {
            continue;
        }
        // Four items and three conditions give the windows at 0 and 1; with fewer items than
        // conditions there is none. Unlike in RunRows, the order of the entries counts before the
        // position in the list.
        for (std::size_t s = 0; s + c <= listed.count; ++s) {
            if (!WindowMatches(entry, listed, s, c)) continue;
            CarryOut(container, address, listed, s, c, entry);
            return true;
        }
    }
    return false;
}

}  // namespace

// AddCondition recognises this very function by its address and prepares the quick kind test for
// it. The variants below are not recognised and are run on the windows instead.
bool ItemKindInList(ConstObjView item, const SynthesisArgs& kinds) { return KindInList(item, kinds); }
bool ItemKindInListBlessed(ConstObjView item, const SynthesisArgs& kinds) {
    return KindInList(item, kinds) && FlagsHave(item, ItemRecord::kFlagBlessed);
}
bool ItemKindInListCursed(ConstObjView item, const SynthesisArgs& kinds) {
    return KindInList(item, kinds) && FlagsHave(item, ItemRecord::kFlagCursed);
}
bool ItemKindInListBit08(ConstObjView item, const SynthesisArgs& kinds) {
    return KindInList(item, kinds) && FlagsHave(item, ItemRecord::kFlagCorrosionProof);
}
bool ItemKindInListNotBlessed(ConstObjView item, const SynthesisArgs& kinds) {
    return KindInList(item, kinds) && !FlagsHave(item, ItemRecord::kFlagBlessed);
}
bool ItemKindInListUnwritten(ConstObjView item, const SynthesisArgs& kinds) {
    return KindInList(item, kinds) && item[ItemRecord::kWrittenKind] == 0;
}
// This and the following class tests ignore their arguments; the parameter is there to fit the
// signature shared by all conditions.
bool IsWeaponItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kWeapon>(item); }
bool IsShieldItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kShield>(item); }
bool IsBraceletItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kRing>(item); }
bool IsOnigiriItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kOnigiri>(item); }
bool IsGrassItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kGrass>(item); }
bool IsScrollItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kScroll>(item); }
bool IsStaffItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kStaff>(item); }
bool IsErekiItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kErekiBox>(item); }
bool IsHigiBookItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kHigiBook>(item); }
bool IsKairoItem(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kKairo>(item); }
bool IsItemKind570To605(ConstObjView item, const SynthesisArgs&) { return IsOfClass<ItemClass::kTrapItem>(item); }
bool IsWeaponOrShieldItem(ConstObjView item, const SynthesisArgs&) {
    return IsOfClass<ItemClass::kWeapon, ItemClass::kShield>(item);
}
bool IsWeaponShieldOrStaffItem(ConstObjView item, const SynthesisArgs&) {
    return IsOfClass<ItemClass::kWeapon, ItemClass::kShield, ItemClass::kStaff>(item);
}
bool IsWeaponShieldOrBraceletItem(ConstObjView item, const SynthesisArgs&) {
    return IsOfClass<ItemClass::kWeapon, ItemClass::kShield, ItemClass::kRing>(item);
}
bool IsWeaponWithBit04Of450(ConstObjView item, const SynthesisArgs&) {
    return IsWeapon(item) && (item[ItemRecord::kFlags2] & ItemRecord::kFlags2Bit04) != 0;
}
bool IsShieldWithBit04Of450(ConstObjView item, const SynthesisArgs&) {
    return IsShield(item) && (item[ItemRecord::kFlags2] & ItemRecord::kFlags2Bit04) != 0;
}
// One reached amount is enough, so the smallest decides: with 1000 and 5000, a pile of 1000
// passes. An empty list accepts no pile.
bool IsGitanAtLeast(ConstObjView item, const SynthesisArgs& amounts) {
    if (item[ObjRecord::kKind] != ItemKind::kGitanPile) return false;
    const std::int32_t amount = GetItemNumber(item);
    return std::any_of(amounts.begin(), amounts.end(), [&](std::uint16_t least) { return amount >= least; });
}
// Looks in the slots only, not at the item's own seal. Ids above 255 fail instead of being cut to
// a byte, and an empty list accepts any weapon or shield.
bool HasAllSeals(ConstObjView item, const SynthesisArgs& ids) {
    if (!IsWeapon(item) && !IsShield(item)) return false;
    return std::all_of(ids.begin(), ids.end(), [&](std::uint16_t id) {
        return id <= 0xFF && HasSeal(item, static_cast<std::uint8_t>(id));
    });
}

// Rings get the corrosion-proof flag in place of a slot; classes not named here stay unchanged.
void AddSealSlot(ObjView item, const SynthesisArgs&) {
    if (IsOfClass<ItemClass::kWeapon, ItemClass::kShield, ItemClass::kErekiBox>(item)) {
        SetSealCapacity(item, GetSealCapacity(item) + 1);
    } else if (IsRing(item)) {
        item.Set(ObjRecord::kFlags, item[ObjRecord::kFlags] | ItemRecord::kFlagCorrosionProof);
    }
}
void RefillItemGauge(ObjView item, const SynthesisArgs&) { item.Set(ItemRecord::kGauge, item[ItemRecord::kGaugeMax]); }
void RemoveRandomSeals(ObjView item, const SynthesisArgs& args) {
    // No argument means no removal, and 20 is cut to 16, the most seals an item can hold.
    const std::uint16_t times = args.empty() ? 0 : std::min<std::uint16_t>(args[0], kSealSlotCount);
    for (std::uint16_t k = 0; k < times; ++k) {
        if (!RemoveRandomSeal(item)) break;
        // RemoveRandomSeal draws among the first count slots, so its gap must be closed before the
        // next round.
        CompactSeals(item);
    }
    RebuildSealBits(item);
}
void AddSealsWithinCapacity(ObjView item, const SynthesisArgs& ids) {
    // Unlike AddSeals, this neither limits ids to 1-95 nor renews the durability.
    for (const std::uint16_t id : ids) AddSealIfRoom(item, static_cast<std::uint8_t>(id));
    RebuildSealBitsAndSort(item);
}
void AddSeals(ObjView item, const SynthesisArgs& ids) {
    for (const std::uint16_t id : ids) AddSeal(item, id);
    RebuildSealBits(item);
}
void ReplaceSeal(ObjView item, const SynthesisArgs& ids) {
    if (ids.empty()) return;
    // Removing comes first, so that the lowered count makes room for the new seal. An item without
    // the first id still gets the second.
    RemoveSeal(item, ids[0], kSealSlotCount);
    AddSeal(item, SecondOrFirst(ids));
    RebuildSealBits(item);
}
void AddSealByClass(ObjView item, const SynthesisArgs& ids) {
    if (ids.empty()) return;
    // Weapons get the first id and other items the second, or the first when it is the only one.
    AddSeal(item, IsWeapon(item) ? ids[0] : SecondOrFirst(ids));
    RebuildSealBits(item);
    SetIdentified(item);
}
void SetRandomKindNormal(ObjView item, const SynthesisArgs& kinds) {
    // An empty list sets kind 0 rather than leaving the item alone.
    const std::uint16_t kind = kinds.empty() ? 0 : kinds[GetRandomBelow(kinds.size())];
    ChangeItemKind(item, kind);
    SetIdentified(item);
    RemoveBlessingElseCurse(item);
}
void AddToItemValue(ObjView item, const SynthesisArgs& values) {
    if (values.empty()) return;
    // A single value is added to any item. Two values go to weapons and shields respectively: with
    // 3 and 5 a shield gains 5, while a staff stays as it is.
    if (values.size() == 1 || IsWeapon(item)) {
        SetItemNumber(item, GetItemNumber(item) + values[0]);
    } else if (IsShield(item)) {
        SetItemNumber(item, GetItemNumber(item) + values[1]);
    }
}
void SetKindAndValue(ObjView item, const SynthesisArgs& args) {
    if (args.empty()) return;
    ChangeItemKind(item, args[0]);
    // Set after the kind change, so that the given value is the one that stays.
    if (args.size() >= 2) SetItemNumber(item, args[1]);
    SetIdentified(item);
}
void SetKindAndValueNormal(ObjView item, const SynthesisArgs& args) {
    // Empty args leave kind and value alone, but the state change below still happens; the blessed
    // and cursed versions work the same way.
    SetKindAndValue(item, args);
    RemoveBlessingElseCurse(item);
}
void SetKindAndValueBlessed(ObjView item, const SynthesisArgs& args) {
    SetKindAndValue(item, args);
    SetBlessCurseState(item, BlessCurse::kBlessed);
}
void SetKindAndValueCursed(ObjView item, const SynthesisArgs& args) {
    SetKindAndValue(item, args);
    SetBlessCurseState(item, BlessCurse::kCursed);
}

void MergeItemValueAndSeals(ObjView base, ConstObjView other) {
    // Adds the full numbers, whereas CarryOutRow adds only the signed low 16 bits.
    SetItemNumber(base, GetItemNumber(base) + GetItemNumber(other));
    // The other item's own seal goes in before its slot seals, so it has the first claim on the
    // remaining room. AddSeal leaves out what no longer fits.
    if (other[ItemRecord::kOwnSealId] != 0) AddSeal(base, other[ItemRecord::kOwnSealId]);
    for (const std::uint8_t id : other[ItemRecord::kSealIds]) {
        if (id != 0) AddSeal(base, id);
    }
    RebuildSealBits(base);
}

// Conditions fill the array from the front, so the first slot without a test marks the end.
std::size_t TokushuGouseiEntry::ConditionCount() const {
    std::size_t c = 0;
    while (c < kMaxConditions && conditions[c].test) ++c;
    return c;
}

// Argument lists keep their old contents; AddCondition and SetAction replace them along with the
// test or action that reads them.
void TokushuGouseiEntry::Reset(std::uint32_t newFlags) {
    flags = newFlags;
    for (ItemConditionSlot& slot : conditions) {
        slot.test = nullptr;
        slot.kindList = false;
        slot.kindBuckets = 0;
    }
    action = nullptr;
    merge = nullptr;
}

// Takes the first slot without a test; when all slots are in use the condition is not stored.
void TokushuGouseiEntry::AddCondition(const ItemCondition& test, const SynthesisArgs& args) {
    using Test = bool (*)(ConstObjView, const SynthesisArgs&);
    for (ItemConditionSlot& slot : conditions) {
        if (slot.test) continue;
        slot.test = test;
        slot.args = args;
        // target returns null unless the std::function holds a plain function pointer of this
        // type. A lambda wrapped around ItemKindInList thus works as a condition but gets no quick
        // test.
        const Test* function = test.target<Test>();
        slot.kindList = function != nullptr && *function == &ItemKindInList;
        slot.kindBuckets = 0;
        if (slot.kindList) {
            // Kinds 70 and 130 set bits 6 and 2. The buckets must match args, so changing one
            // without the other would make NoListedKind skip windows that fit.
            for (const std::uint16_t kind : args) slot.kindBuckets |= KindBucket(kind);
        }
        return;
    }
}

void TokushuGouseiEntry::SetAction(const ItemAction& newAction, const SynthesisArgs& args) {
    action = newAction;
    actionArgs = args;
}

bool ApplyTokushuGouseiRows(ObjView container, GameAddress address, const TokushuGouseiRows& rows) {
    return ApplyTokushuGousei(container, address, rows, {});
}

bool ApplyTokushuGouseiEntries(ObjView container, GameAddress address, const TokushuGouseiEntries& entries) {
    return ApplyTokushuGousei(container, address, {}, entries);
}

bool ApplyTokushuGousei(ObjView container, GameAddress address, const TokushuGouseiRows& rows,
                        const TokushuGouseiEntries& entries) {
    // With no recipes at all the container is not even examined.
    const std::optional<SynthesisList> list =
        rows.empty() && entries.empty() ? std::nullopt : ContainerList(container);
    if (!list) return false;
    Listed listed = ReadListed(container, *list, 0, kMaxListed);
    bool carriedOut = false;
    if (RunRows(container, address, listed, rows)) {
        carriedOut = true;
        if (entries.empty()) return true;
        // The row changed the container's list and the base's record, so the copies are outdated.
        // Reading again also lets an entry use the item the row has just produced.
        listed = ReadListed(container, *list, 0, kMaxListed);
    }
    // Still true when only a row was carried out, as the container has changed.
    return RunEntries(container, address, listed, entries) || carriedOut;
}

void CarryOutTokushuGousei(ObjView container, GameAddress address, SynthesisList list, std::size_t first,
                           std::size_t count, const TokushuGouseiEntry& entry) {
    // An entry needs at least its base item, so a count of 0 changes nothing.
    if (count == 0) return;
    // The conditions are not tested here, so the caller must have matched the window. Reading
    // starts at `first`, which makes the base item 0 of the read list.
    Listed listed = ReadListed(container, list, first, first + count);
    // If an item of the window is gone or unreadable, nothing is changed, rather than carrying out
    // part of the entry.
    if (listed.count < count) return;
    CarryOut(container, address, listed, 0, count, entry);
}

}  // namespace game
