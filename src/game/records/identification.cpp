/*
 * Keeps track of which kinds of pots, staffs, scrolls, grass and bracelets are identified, driven
 * by one descriptor row per category. Marking and merging change the snapshot's copies alone;
 * WriteIdentification carries a category to the game, so a caller that marks or merges has to
 * write afterwards. The same copies are packed into and merged from one flat flag vector, laid out
 * by each row's flagsOffset. AutoIdentifyItem and ReadHeroName also read game memory directly and
 * give up when that read fails.
 */
#include "game/records/identification.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// Drops the array's length from the type, so that copies of different sizes fit the one function
// pointer type in IdentificationTable.
template <std::size_t N>
constexpr std::span<std::uint8_t> Copy(std::array<std::uint8_t, N>& table) {
    return std::span<std::uint8_t>(table);
}

// Rows must stand in IdCategory order, because IdentificationTableOf uses the category as an
// index. A row's flagsOffset is the sum of the kind counts before it: grass starts at 25 + 35 + 64
// = 124. The lambdas capture nothing, which lets them convert to plain function pointers.
constexpr std::array<IdentificationTable, 5> kTables = {{
    {IdCategory::kPots, 388, 25, kPotIdentification.address, kPotNameSlots.address, kPotNamedTable.address, 0,
     [](GameSnapshot& s) { return Copy(s.potIdentification); },
     [](GameSnapshot& s) { return Copy(s.potNameSlots); }, [](GameSnapshot& s) { return Copy(s.potNamedTable); }},
    {IdCategory::kStaffs, 352, 35, kStaffIdentification.address, kStaffNameSlots.address, kStaffNamedTable.address, 25,
     [](GameSnapshot& s) { return Copy(s.staffIdentification); },
     [](GameSnapshot& s) { return Copy(s.staffNameSlots); }, [](GameSnapshot& s) { return Copy(s.staffNamedTable); }},
    {IdCategory::kScrolls, 191, 64, kScrollIdentification.address, kScrollNameSlots.address,
     kScrollNamedTable.address, 60, [](GameSnapshot& s) { return Copy(s.scrollIdentification); },
     [](GameSnapshot& s) { return Copy(s.scrollNameSlots); }, [](GameSnapshot& s) { return Copy(s.scrollNamedTable); }},
    {IdCategory::kGrass, 157, 33, kGrassIdentification.address, kGrassNameSlots.address, kGrassNamedTable.address,
     124, [](GameSnapshot& s) { return Copy(s.grassIdentification); },
     [](GameSnapshot& s) { return Copy(s.grassNameSlots); }, [](GameSnapshot& s) { return Copy(s.grassNamedTable); }},
    {IdCategory::kBracelets, 81, 47, kBraceletIdentification.address, kBraceletNameSlots.address,
     kBraceletNamedTable.address, 157, [](GameSnapshot& s) { return Copy(s.braceletIdentification); },
     [](GameSnapshot& s) { return Copy(s.braceletNameSlots); }, [](GameSnapshot& s) { return Copy(s.braceletNamedTable); }},
}};

// Each category's flags follow the previous one's; the copies are as long as
// the categories, and so are the game's tables the snapshot reads.
constexpr bool TablesAreConsistent() {
    // The running offset takes the values 0, 25, 60, 124 and 157 and ends at 204, so changing one
    // kind count means moving all later offsets and the total.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        if (kTables[i].category != static_cast<IdCategory>(i) || kTables[i].flagsOffset != offset) return false;
        offset += kTables[i].kindCount;
    }
    return offset == kIdentifiedFlagsSize;
}
static_assert(TablesAreConsistent());
// Merge and PackIdentifiedFlags loop over the copy's size but index from flagsOffset; a copy
// longer than its kind count would run into the next category's flags.
static_assert(sizeof(GameSnapshot::potIdentification) == kTables[0].kindCount &&
              sizeof(GameSnapshot::staffIdentification) == kTables[1].kindCount &&
              sizeof(GameSnapshot::scrollIdentification) == kTables[2].kindCount &&
              sizeof(GameSnapshot::grassIdentification) == kTables[3].kindCount &&
              sizeof(GameSnapshot::braceletIdentification) == kTables[4].kindCount);
// One name slot and one named-kind byte per kind.
static_assert(sizeof(GameSnapshot::potNameSlots) == kNameSlotSize * kTables[0].kindCount &&
              sizeof(GameSnapshot::staffNameSlots) == kNameSlotSize * kTables[1].kindCount &&
              sizeof(GameSnapshot::scrollNameSlots) == kNameSlotSize * kTables[2].kindCount &&
              sizeof(GameSnapshot::grassNameSlots) == kNameSlotSize * kTables[3].kindCount &&
              sizeof(GameSnapshot::braceletNameSlots) == kNameSlotSize * kTables[4].kindCount &&
              sizeof(GameSnapshot::potNamedTable) == kTables[0].kindCount &&
              sizeof(GameSnapshot::braceletNamedTable) == kTables[4].kindCount);

// Weapons and shields count as identified only in these dungeon types.
constexpr std::array<std::uint8_t, 3> kIdentifiedEquipmentDungeons{17, 20, 29};

// Category codes and their dungeon identification words.
constexpr std::array<std::uint16_t, 7> kWordCategories{0, 1, 2, 6, 7, 9, 10};

std::span<std::uint8_t> CopyOf(const IdentificationTable& table) { return table.copy(TheGameSnapshot()); }

// The category's copy bytes set from the received flags; nothing when the
// vector is too short for a byte that is needed (bytes set before stay set).
std::optional<bool> Merge(const IdentificationTable& table, const std::vector<std::uint8_t>& received) {
    bool changed = false;
    const std::span<std::uint8_t> copy = CopyOf(table);
    for (std::size_t i = 0; i < copy.size(); ++i) {
        // Skipped before the length check, so a short vector still merges when the kinds beyond
        // its end are already identified.
        if (copy[i] == kIdentified) continue;
        // For staff kind 354, i is 354 - 352 = 2 and the flag is at 25 + 2 = 27.
        const std::size_t at = table.flagsOffset + i;
        if (at >= received.size()) return std::nullopt;
        // Other received values are ignored, so a merge can identify a kind but never undo it, and
        // the appearance index in the copy survives.
        if (received[at] == kIdentified) {
            copy[i] = kIdentified;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

const IdentificationTable& IdentificationTableOf(IdCategory category) {
    // Unchecked index: the category must be one of the five enumerators.
    return kTables[static_cast<std::size_t>(category)];
}

// The ranges don't overlap, so the first hit is the sole one. The upper end is exclusive: pots run
// from 388 to 412.
const IdentificationTable* IdentificationTableOfKind(std::uint16_t kind) {
    for (const IdentificationTable& table : kTables) {
        if (kind >= table.firstKind && kind < table.firstKind + table.kindCount) return &table;
    }
    return nullptr;
}

bool IsKindIdentified(int kind, StaffIdentification staffs) {
    // Tested before the narrowing, which would otherwise wrap 65536 + 388 to pot kind 388.
    if (kind < 0 || kind > 0xFFFF) return true;
    const auto k = static_cast<std::uint16_t>(kind);
    if (IsWeaponKind(k) || IsShieldKind(k)) {
        const std::uint8_t type = TheGameSnapshot().dungeonType;
        return std::find(kIdentifiedEquipmentDungeons.begin(), kIdentifiedEquipmentDungeons.end(), type) !=
               kIdentifiedEquipmentDungeons.end();
    }
    const IdentificationTable* table = IdentificationTableOfKind(k);
    if (table == nullptr) return true;
    // Answers before the byte is looked at, so under this rule even a staff marked 0xFF counts as
    // unidentified.
    if (table->category == IdCategory::kStaffs && staffs == StaffIdentification::kUnidentified) return false;
    return CopyOf(*table)[k - table->firstKind] == kIdentified;
}

GameAddress ShikibetsuByteAddress(std::uint16_t kind) {
    const IdentificationTable* table = IdentificationTableOfKind(kind);
    // Kind 390 gives the pot table's address plus 2.
    return table ? table->shikibetsu + static_cast<std::uint32_t>(kind - table->firstKind) : GameAddress{};
}

// Overwrites the appearance indexes, which can't be recovered from the copy afterwards.
void MarkIdentified(IdCategory category) {
    const std::span<std::uint8_t> copy = CopyOf(IdentificationTableOf(category));
    std::fill(copy.begin(), copy.end(), kIdentified);
}

void WriteIdentification(IdCategory category) {
    const IdentificationTable& table = IdentificationTableOf(category);
    const std::span<std::uint8_t> copy = CopyOf(table);
    // Sends the whole category, so bytes nobody changed also replace what the game holds.
    WriteGameMemory(table.shikibetsu, copy.data(), static_cast<std::uint32_t>(copy.size()));
}

void WriteAllIdentification() {
    for (const IdentificationTable& table : kTables) WriteIdentification(table.category);
}

void IdentifyAllKinds() {
    for (const IdentificationTable& table : kTables) MarkIdentified(table.category);
    WriteAllIdentification();
}

// Appearance indexes are reduced to 0, so the result tells identified from not and nothing more.
// It has full length, which means a merge of it can't run short.
std::vector<std::uint8_t> PackIdentifiedFlags() {
    std::vector<std::uint8_t> flags(kIdentifiedFlagsSize, 0);
    for (const IdentificationTable& table : kTables) {
        const std::span<std::uint8_t> copy = CopyOf(table);
        for (std::size_t i = 0; i < copy.size(); ++i) {
            if (copy[i] == kIdentified) flags[table.flagsOffset + i] = kIdentified;
        }
    }
    return flags;
}

bool MergeIdentifiedFlags(const std::vector<std::uint8_t>& received) {
    for (const IdentificationTable& table : kTables) {
        const std::optional<bool> changed = Merge(table, received);
        if (!changed) return false;
        // Later categories wait for another call. The one just merged has nothing left to change
        // then, so the same vector gets through to the next category. False stands both for no
        // change and for a vector that was too short.
        if (*changed) return true;
    }
    return false;
}

bool MergeIdentifiedFlags(IdCategory category, const std::vector<std::uint8_t>& received) {
    const std::optional<bool> changed = Merge(IdentificationTableOf(category), received);
    if (!changed) throw std::out_of_range("identification flags too short");
    return *changed;
}

// The position in kWordCategories is the word's index: category 6 gives 3, category 9 gives 5.
std::optional<std::size_t> DungeonIdentificationWordOf(std::uint16_t categoryCode) {
    const auto found = std::find(kWordCategories.begin(), kWordCategories.end(), categoryCode);
    if (found == kWordCategories.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kWordCategories.begin());
}

bool AutoIdentifyItem(ObjView item) {
    // An item already identified costs no game read.
    if (item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified) return false;
    std::array<std::uint8_t, DungeonStateRecord::kCategoryWords.kCount * 2> words;
    if (!ReadGameBytes(ObjRecordAddress(ObjTable::kDungeonStateRecord) + DungeonStateRecord::kCategoryWords, words)) {
        return false;
    }
    const std::optional<std::size_t> word = DungeonIdentificationWordOf(item[ItemRecord::kCategory]);
    // The test for no word comes first, since the next operand dereferences it. Category 9 has
    // index 5, so its word is bytes 10 and 11. Staffs are asked as unidentified, so a staff passes
    // through a zero word and not through its kind's byte.
    const bool identify = !word || LoadLE<std::uint16_t>(words.data() + 2 * *word) == 0 ||
                          IsKindIdentified(item[ItemRecord::kKind], StaffIdentification::kUnidentified);
    return identify && SetIdentified(item);
}

std::string ReadHeroName() {
    const GameAddress table = TheGameProcessState().objTableAddress;
    std::array<std::uint8_t, GameWorkArea::kHeroName.kCount> bytes{};
    // The base is tested by itself, because adding the offset to zero would give an address that
    // no longer looks empty.
    if (table.IsZero() || !ReadGameBytes(table + GameWorkArea::kHeroName, bytes)) return {};
    // Without a zero byte the search ends at the array's end and the name takes the full length.
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    return std::string(bytes.begin(), end);
}

}  // namespace game
