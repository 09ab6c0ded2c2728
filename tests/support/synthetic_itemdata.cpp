/*
 * Builds item entries, side rows and message lists in the master block from values computed out of
 * the kind number. A base derived from the name of the monster in box kind 414 fixes where a few
 * known texts must lie; those places are reserved first, and two Placers hand out the remaining
 * space around them. Entries are written first, then the side rows, then the messages. The status
 * table must already be described by its synthetic entries, since the base is read from them. The
 * Synthetic* functions return the same names, texts and prices that the writer stores.
 */
#include "support/synthetic_itemdata.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "game/util/bytes.h"
#include "game/data/higi.h"
#include "game/records/ereki_box.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "support/module_directory.h"
#include "support/synthetic_chrdata.h"

using namespace game;

namespace sim {

namespace {

constexpr std::size_t kItemDataSlot = 4;
constexpr std::size_t kItemMsgSlot = 5;
// The offset table has one 16-bit slot per kind, slot 0 included; entries can start only after it.
constexpr std::uint32_t kTableEnd = ItemDataTable::kStart.Value() + 2u * kItemKindCount;
// The technique texts end before this.
constexpr std::uint32_t kHigiTextsEnd = 0x69400;
constexpr std::uint32_t kCircuitRowsEnd = CircuitRows::kStart.Value() + CircuitRows::kRowSize * CircuitRows::kRowCount;
constexpr std::uint32_t kBoxRowsStart = ErekiBoxRows::kStart.Value();
constexpr std::uint32_t kMessageLists = 3;
// Kinds below this go into message list 0, the others into list 1.
constexpr std::uint16_t kFirstListSize = 400;

// The game's text bases of the four known kinds (description, name, reading).
constexpr std::int32_t kClubBases[] = {41143, 85502, 85493};
constexpr std::int32_t kBoxBases[] = {133503, 164782, 63929};
constexpr std::int32_t kCircuitBases[] = {4357, 57275, 57013};
constexpr std::int32_t kLastKindBases[] = {36722, 63184, 63171};
constexpr std::uint16_t kBoxKind = 414;
constexpr std::uint16_t kCircuitKind = 607;
constexpr std::uint16_t kLastKind = 639;
constexpr std::uint16_t kTechniqueBookPrice = 3000;

constexpr std::uint32_t ModuleEnd(std::size_t slot) { return kModuleDirectory[slot].offset + kModuleDirectory[slot].size; }

// Places texts and entries in free ranges, around ranges reserved for texts
// at fixed places.
class Placer {
public:
    Placer(std::uint32_t start, std::uint32_t end) { free_.push_back({start, end}); }
    void AddRange(std::uint32_t start, std::uint32_t end) { free_.push_back({start, end}); }
    void Reserve(std::uint32_t start, std::uint32_t size) { reserved_.push_back({start, start + size}); }
    // First fit, in the order the ranges were added. Space skipped before a reservation is not
    // offered again: with range 100-200 and 110-150 reserved, Take(20) returns 150, the range then
    // starts at 170, and 100-109 is lost. Reservations must be made before the first Take that
    // could touch them.
    std::uint32_t Take(std::uint32_t size) {
        for (Range& range : free_) {
            std::uint32_t at = range.start;
            while (at + size <= range.end) {
                const auto hit = std::ranges::find_if(reserved_, [&](const Range& r) { return at < r.end && r.start < at + size; });
                if (hit == reserved_.end()) {
                    range.start = at + size;
                    return at;
                }
                // The end of an overlapping reservation is always beyond `at`, so the search
                // advances; the new place is checked against all reservations again.
                at = hit->end;
            }
        }
        throw std::length_error("sim::WriteSyntheticItemData: no room");
    }

private:
    struct Range {
        std::uint32_t start;
        std::uint32_t end;
    };
    std::vector<Range> free_;
    std::vector<Range> reserved_;
};

void PutU16(std::span<std::uint8_t> block, std::uint32_t at, std::uint32_t value) {
    // Offsets are unsigned differences, so a target lying before its field wraps to a huge number
    // and is refused here as well as one more than 65535 bytes ahead.
    if (value > 0xFFFF) throw std::logic_error("sim::WriteSyntheticItemData: offset too far");
    block[at] = static_cast<std::uint8_t>(value);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
void PutU32(std::span<std::uint8_t> block, std::uint32_t at, std::uint32_t value) {
    // Little-endian and without a range check, so wrapped negative offsets are stored as they are.
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void PutText(std::span<std::uint8_t> block, std::uint32_t at, const std::string& text) {
    std::memcpy(&block[at], text.data(), text.size());
    block[at + text.size()] = 0;
}
// Counts the NUL that PutText adds; space must be taken by this size.
std::uint32_t Size(const std::string& text) { return static_cast<std::uint32_t>(text.size() + 1); }

std::uint16_t TypeCodeOf(std::uint16_t kind) {
    struct Row {
        std::uint16_t last;
        std::uint16_t code;
    };
    constexpr Row kRows[] = {{43, 1},   {79, 2},   {127, 9},  {145, 3},  {155, 5},  {189, 6},  {254, 10}, {350, 10},
                             {386, 4},  {412, 0},  {564, 26}, {567, 7},  {569, 21}, {605, 27}, {630, 49}, {639, 50}};
    // Rows are sorted by their last kind and the first that reaches `kind` wins: 44 passes 43 and
    // gets code 2, 414 gets 26. The kind must not exceed 639, or the search ends past the table.
    return std::ranges::find_if(kRows, [kind](const Row& r) { return kind <= r.last; })->code;
}

// The block offset of the name of the monster that the box kind holds.
std::uint32_t BoxMonsterNameAt(std::uint16_t kind) {
    const Monster monster(MonsterOfErekiBoxKind(kind));
    const SyntheticStatusEntry& entry = SyntheticStatusEntryOf(monster.kind);
    // Levels count from 1 and are capped at the number of records: level 5 in an entry with three
    // levels uses record 3. An entry with one record for all levels uses the first. The name
    // follows the record's fixed-size part.
    const std::uint32_t index =
        entry.levelCount >= MonsterStatusHeader::kOneRecordForAllLevels ? 1u : std::min<std::uint32_t>(monster.level, entry.levelCount);
    return entry.records.at(index - 1) + MonsterStatusLayout::kSize;
}

// Whether `size` bytes at `at` lie in the unused tail of a family's name
// area (families above 172) or after the status table in CHRDATA.
bool FitsInStatusTable(std::uint32_t at, std::uint32_t size) {
    constexpr std::uint32_t kNameArea = 16;
    const std::uint32_t statusEnd = SyntheticStatusEntryOf(kLastMonsterFamily).nameAt + kNameArea;
    if (at >= statusEnd) return at + size <= ModuleEnd(3);
    for (std::uint16_t family = kLastFamilyWithLevels + 1; family <= kLastMonsterFamily; ++family) {
        const SyntheticStatusEntry& entry = SyntheticStatusEntryOf(family);
        // The tail begins after the name's NUL: a five-byte name leaves bytes 6 to 15 of its
        // 16-byte area.
        if (at >= entry.nameAt + entry.name.size() + 1 && at + size <= entry.nameAt + kNameArea) return true;
    }
    return false;
}

struct Layout {
    std::span<std::uint8_t> block;
    // The two placers don't know of each other's reservations, so a fixed place that could fall in
    // the space of either must be reserved in both.
    Placer entries{kTableEnd, kBoxRowsStart};
    Placer texts{kModuleDirectory[kItemMsgSlot].offset + 16, ModuleEnd(kItemMsgSlot)};
    std::int64_t base = 0;
    // Fixed place of a text by a known base.
    std::uint32_t At(std::int32_t known) const { return static_cast<std::uint32_t>(base - known); }
};

void WriteEntry(Layout& layout, std::uint16_t kind, std::uint32_t entry, std::uint32_t readingAt) {
    std::span<std::uint8_t> block = layout.block;
    const std::uint16_t code = TypeCodeOf(kind);
    const std::uint32_t nameAt = entry + ItemNameOffsetOfType(kind, code);
    // Clears everything up to the name, so fields not set below read as zero whatever the block
    // held before.
    std::fill(&block[entry], &block[nameAt], std::uint8_t{0});
    // The slot holds the distance from itself to the entry, not from the start of the table.
    PutU16(block, ItemDataTable::kStart.Value() + 2u * kind, entry - (ItemDataTable::kStart.Value() + 2u * kind));
    PutU16(block, entry, code);
    // Filler that differs for every kind and word: kind 1 gets 11 to 21, kind 2 gets 22 to 32. It
    // must come before the named fields, which overwrite any words they share with it.
    for (std::uint32_t w = 0; w < 11; ++w) PutU16(block, entry + 2 + 2 * w, (kind * 11 + w) & 0x7FFF);
    PutU16(block, entry + ItemDataTable::kDescriptionId, kind);
    PutU16(block, entry + ItemDataTable::kBuyPrice, SyntheticItemBuyPrice(kind));
    PutU16(block, entry + ItemDataTable::kSellPrice, SyntheticItemSellPrice(kind));
    const std::uint32_t extra = entry + ItemDataTable::kExtra;
    if (kind <= 79) {
        // The club has fixed values; the others follow from the kind. Kind 10 gets the bytes 3, 2,
        // 0 and 33, then the word 1010.
        block[extra] = kind == kClubKind ? 3 : static_cast<std::uint8_t>(2 + kind % 9);
        block[extra + 1] = kind == kClubKind ? 3 : static_cast<std::uint8_t>(kind % 8);
        block[extra + 2] = static_cast<std::uint8_t>(kind % 5);
        block[extra + 3] = static_cast<std::uint8_t>(30 + kind % 7);
        PutU16(block, extra + 4, kind == kClubKind ? kClubWord36 : 1000u + kind);
        block[extra + 6] = static_cast<std::uint8_t>(kind);
        block[extra + 7] = static_cast<std::uint8_t>(kind + 1);
        // Only kinds up to 43 have these two further words.
        if (kind <= 43) {
            PutU16(block, extra + 8, 2000u + kind);
            PutU16(block, extra + 10, 3000u + kind);
        }
    } else if (kind >= 128 && kind <= 145) {
        // Runs from 8 for kind 128 to 25 for kind 145.
        block[extra] = static_cast<std::uint8_t>(kind - 120);
    } else if (kind >= 351 && kind <= 412) {
        PutU16(block, extra, 3u + kind % 4);
    }
    PutText(block, nameAt, SyntheticItemName(kind));
    // The distance counts from the offset field itself, so the reading must lie after that field
    // and within 65535 bytes of it.
    PutU16(block, entry + ItemDataTable::kReadingOffset, readingAt - (entry + ItemDataTable::kReadingOffset));
}

void WriteEntries(Layout& layout) {
    // Known places first.
    const std::uint32_t clubName = layout.At(kClubBases[1]);
    const std::uint32_t lastName = layout.At(kLastKindBases[1]);
    const std::uint32_t boxReading = layout.At(kBoxBases[2]);
    // The 44 bytes before the name are room for the fixed part of the club's entry, so its name
    // offset must not be larger than that. The last kind has 32 bytes in the same way.
    layout.entries.Reserve(clubName - 44, 44 + Size(SyntheticItemName(1)) + Size(SyntheticItemReading(1)));
    layout.entries.Reserve(lastName - 32, 32 + Size(SyntheticItemName(kLastKind)) + Size(SyntheticItemReading(kLastKind)));
    layout.entries.Reserve(boxReading, Size(SyntheticItemReading(kBoxKind)));
    PutText(layout.block, boxReading, SyntheticItemReading(kBoxKind));
    // Box entries first: they lie before their shared reading.
    std::vector<std::uint16_t> order;
    // First fit gives the lowest places to the kinds that come first. A box entry placed behind
    // the shared reading would need a negative offset, and PutU16 would throw.
    for (std::uint16_t kind = ErekiBoxRows::kFirstKind; kind <= ErekiBoxRows::kLastKind; ++kind) order.push_back(kind);
    for (std::uint16_t kind = 1; kind < kItemKindCount; ++kind) {
        if (kind < ErekiBoxRows::kFirstKind || kind > ErekiBoxRows::kLastKind) order.push_back(kind);
    }
    for (const std::uint16_t kind : order) {
        const std::uint32_t nameOffset = ItemNameOffsetOfType(kind, TypeCodeOf(kind));
        const std::string name = SyntheticItemName(kind);
        const std::string reading = SyntheticItemReading(kind);
        std::uint32_t entry = 0;
        std::uint32_t readingAt = 0;
        if (kind == kClubKind || kind == kLastKind) {
            // The name's place is given here, so the entry is found by counting back from it. The
            // reading directly after the name then meets its own known base: 9 bytes on for the
            // club, 13 for the last kind.
            entry = (kind == kClubKind ? clubName : lastName) - nameOffset;
            readingAt = entry + nameOffset + Size(name);
            PutText(layout.block, readingAt, reading);
        } else if (kind >= ErekiBoxRows::kFirstKind && kind <= ErekiBoxRows::kLastKind) {
            // No room for a reading is taken, because all boxes point to the one text written
            // above.
            entry = layout.entries.Take(nameOffset + Size(name));
            readingAt = boxReading;
        } else {
            entry = layout.entries.Take(nameOffset + Size(name) + Size(reading));
            readingAt = entry + nameOffset + Size(name);
            PutText(layout.block, readingAt, reading);
        }
        WriteEntry(layout, kind, entry, readingAt);
    }
}

void WriteSideRows(Layout& layout) {
    std::span<std::uint8_t> block = layout.block;
    for (std::uint16_t kind = ErekiBoxRows::kFirstKind; kind <= ErekiBoxRows::kLastKind; ++kind) {
        const std::uint32_t row = kBoxRowsStart + ErekiBoxRows::kRowSize * (kind - ErekiBoxRows::kFirstKind);
        for (int field = 0; field < 3; ++field) PutU16(block, row + 2u * field, SyntheticBoxValue(kind, field));
    }
    const std::uint32_t row1 = CircuitRows::kStart.Value() + CircuitRows::kRowSize;
    for (std::uint16_t kind = CircuitRows::kFirstKind + 1; kind < CircuitRows::kFirstKind + CircuitRows::kRowCount; ++kind) {
        // Row 1 belongs to kind 607, so kind 610 gets row 4. Row 0 is left untouched.
        const std::uint32_t row = row1 + CircuitRows::kRowSize * (kind - kCircuitKind);
        std::fill_n(&block[row], CircuitRows::kRowSize, std::uint8_t{0});
        const std::string texts[] = {SyntheticItemDescription(kind), SyntheticItemName(kind), SyntheticItemReading(kind)};
        // Field places in the order of `texts`: description at 8, name at 0, reading at 2.
        constexpr std::uint16_t kFields[] = {8, 0, 2};
        for (int t = 0; t < 3; ++t) {
            std::uint32_t at = 0;
            if (kind == kCircuitKind) {
                // Not taken from the placer: the place was reserved before, so no other text can
                // have got it.
                at = layout.At(kCircuitBases[t]);
            } else {
                at = layout.texts.Take(Size(texts[t]));
            }
            PutText(block, at, texts[t]);
            PutU16(block, row + kFields[t], at - (row + kFields[t]));
        }
        // Kind 608 costs 210 and kind 611 costs 240; kind 610 alone has price 0.
        PutU16(block, row + CircuitRows::kPrice, kind == 610 ? 0 : 200u + 10u * (kind - kCircuitKind));
    }
    // Technique row 1: the book of kind 256.
    PutU16(block, HigiTable::kStart.Value() + HigiTable::kRecordSize + TechniqueBookRows::kPrice, kTechniqueBookPrice);
}

void WriteMessages(Layout& layout) {
    std::span<std::uint8_t> block = layout.block;
    const std::uint32_t start = ItemMessageMap::kStart.Value();
    std::vector<std::vector<std::pair<std::uint16_t, std::uint32_t>>> lists(kMessageLists);
    // For kinds without a fixed place each call uses up space, so it must run once per kind.
    const auto textAt = [&](std::uint16_t kind) -> std::uint32_t {
        if (kind == kClubKind) return layout.At(kClubBases[0]);
        if (kind == kLastKind) return layout.At(kLastKindBases[0]);
        if (kind == kBoxKind) return layout.At(kBoxBases[0]);
        return layout.texts.Take(Size(SyntheticItemDescription(kind)));
    };
    for (std::uint16_t kind = 1; kind < kItemKindCount; ++kind) {
        // The circuit kinds are left out because their descriptions hang on the circuit rows.
        if (!HasItemDefinition(kind) || (kind > CircuitRows::kFirstKind && kind < 631)) continue;
        const std::uint32_t at = textAt(kind);
        // Kind 414's description lies where the status table may hold other bytes.
        if (kind != kBoxKind || FitsInStatusTable(at, Size(SyntheticItemDescription(kind)))) {
            // When the box text doesn't fit, its bytes are not written, but its list entry is
            // still added and points to that place.
            PutText(block, at, SyntheticItemDescription(kind));
        }
        // The difference is taken modulo 2^32: a text 16 bytes before `start` is stored as
        // 0xFFFFFFF0, and adding `start` in 32 bits gives its place again.
        lists[kind < kFirstListSize ? 0 : 1].push_back({kind, at - start});
    }
    const std::string later = "後の説明";
    const std::uint32_t laterAt = layout.texts.Take(Size(later));
    PutText(block, laterAt, later);
    // This id is below 400, so its own description is in list 0; a search in list order meets that
    // one before this text.
    lists[2].push_back({kRepeatedMessageId, laterAt - start});

    // Marks all slots as empty first; the lists written below then replace the first three.
    for (int list = 0; list < ItemMessageMap::kListCount; ++list) PutU16(block, start + 2u * list, 0xFFFF);
    for (std::uint32_t list = 0; list < kMessageLists; ++list) {
        // One entry more than the list holds makes room for the closing 0xFFFF id.
        const std::uint32_t size = ItemMessageMap::kEntrySize * static_cast<std::uint32_t>(lists[list].size() + 1);
        const std::uint32_t at = layout.texts.Take(size);
        // Lists are placed after all the texts, yet must start within 65535 bytes of `start`, or
        // PutU16 throws.
        PutU16(block, start + 2u * list, at - start);
        std::uint32_t cursor = at;
        for (const auto& [id, offset] : lists[list]) {
            PutU16(block, cursor, id);
            PutU32(block, cursor + 2, offset);  // wraps for texts before the lists
            cursor += ItemMessageMap::kEntrySize;
        }
        PutU16(block, cursor, 0xFFFF);
    }
}

}  // namespace

std::string SyntheticItemName(std::uint16_t kind) {
    if (kind == kClubKind) return "こんぼう";
    if (std::ranges::find(kSharedNameKinds, kind) != std::end(kSharedNameKinds)) return "ふたつの剣";
    // Six two-byte characters and a NUL make 13 bytes, the distance between this kind's name and
    // reading bases; another length would move the reading off its known place.
    if (kind == kLastKind) return "最後の品物だ";
    return "品" + std::to_string(kind);
}

std::string SyntheticItemReading(std::uint16_t kind) {
    if (kind == kClubKind) return "こんぼう";
    if (kind >= ErekiBoxRows::kFirstKind && kind <= ErekiBoxRows::kLastKind) return "はこ";
    return "し" + std::to_string(kind);
}

std::string SyntheticItemDescription(std::uint16_t kind) {
    if (kind == kClubKind) return "木のこんぼう";
    // Needs just three bytes with its NUL in the place FitsInStatusTable tests.
    if (kind == kBoxKind) return "箱";
    return "説" + std::to_string(kind);
}

std::uint16_t SyntheticItemBuyPrice(std::uint16_t kind) {
    switch (kind) {
        case 1: return 400;
        case 2: return 65436;
        case 3: return 20000;
        default: return static_cast<std::uint16_t>(100 + kind);
    }
}

std::uint16_t SyntheticItemSellPrice(std::uint16_t kind) {
    // Halving drops the remainder, so kinds 4 and 5 both store 52.
    return kind == 1 ? 200 : static_cast<std::uint16_t>(50 + kind / 2);
}

std::uint16_t SyntheticBoxValue(std::uint16_t kind, int field) {
    switch (field) {
        // Kind 414 gives 1414, 707 and 1 for the fields 0, 1 and 2.
        case 0: return static_cast<std::uint16_t>(1000 + kind);
        case 1: return static_cast<std::uint16_t>(500 + kind / 2);
        default: return static_cast<std::uint16_t>(1 + kind % 6);
    }
}

void WriteSyntheticItemData(std::span<std::uint8_t> masterBlock) {
    Layout layout{masterBlock};
    // Chosen so that the known name base of kind 414 leads to the monster's name already in the
    // status table. All other fixed places follow from it, so it must be set before the first
    // At().
    layout.base = std::int64_t{kBoxBases[1]} + BoxMonsterNameAt(kBoxKind);
    layout.entries.AddRange(kCircuitRowsEnd, HigiTable::kStart.Value());
    layout.entries.AddRange(kHigiTextsEnd, ModuleEnd(kItemDataSlot));
    layout.texts.Reserve(ItemMessageMap::kStart.Value(), 2 * ItemMessageMap::kListCount);
    for (const std::int32_t known : {kClubBases[0], kLastKindBases[0], kCircuitBases[0], kCircuitBases[1], kCircuitBases[2]}) {
        // A description or circuit text at a known place must stay within 32 bytes, its NUL
        // included.
        layout.texts.Reserve(layout.At(known), 32);
        layout.entries.Reserve(layout.At(known), 32);
    }
    for (const std::int32_t name : {kClubBases[1], kLastKindBases[1]}) {
        // Both names must have 44 bytes before them after the offset table, and 32 bytes from
        // their start before the box rows. A changed status table moves the base and can break
        // this.
        if (layout.At(name) < kTableEnd + 44 || layout.At(name) + 32 > kBoxRowsStart) {
            throw std::logic_error("sim::WriteSyntheticItemData: a known name outside the entries");
        }
    }
    WriteEntries(layout);
    WriteSideRows(layout);
    WriteMessages(layout);
}

}  // namespace sim
