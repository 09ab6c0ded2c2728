/*
 * Computes a monster status table and writes it into the master block, along with the separate
 * level rows and two speed bytes. Layout() decides where every entry, record and name goes, and
 * Entries() keeps that result, so the writer and callers of SyntheticStatusEntryOf work from the
 * same offsets. The record, header and row functions depend on their arguments alone, so a test
 * can recompute the expected bytes without reading the block. A layout that does not fit its
 * module or its 16-bit offsets ends in std::logic_error.
 */
#include "support/synthetic_chrdata.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "support/module_directory.h"

using namespace game;

namespace sim {

namespace {

// Positions in kModuleDirectory, so reordering that table means changing these too.
constexpr std::size_t kChrdataSlot = 3;
constexpr std::size_t kChrSlot = 2;
constexpr std::uint32_t kNameArea = 16;
constexpr std::uint32_t kRecordStride = MonsterStatusLayout::kSize + kNameArea;
constexpr std::uint16_t kHighByteFamily = 19;
// Runs parallel to kLevelRowTables: the same index must name a family and its table.
constexpr std::uint16_t kLevelRowFamilies[] = {91, 94, 95};
constexpr DataOffset kLevelRowTables[] = {kNdobaLevelRows, kKaenLevelRows, kKiguniLevelRows};
// Rows take 10 bytes and are addressed by level, so levels 0 to 99 need 100 rows. The
// kKiguniLevelRows table has to be the last of the three for this to be the end of them all.
constexpr std::uint32_t kLevelRowsEnd = kKiguniLevelRows.Value() + 10 * 100;

std::uint8_t LevelCountOf(std::uint16_t family) {
    if (family == 1) return MonsterStatusHeader::kOneRecordForAllLevels;
    // A count of 0 from the index table becomes 1, so each family with levels has at least one
    // record.
    return static_cast<std::uint8_t>(std::max<std::uint16_t>(1, monster_index_detail::LevelCountOf(family)));
}

// Family 1's level count is a marker and not a number of records, hence the separate answer of 2.
std::uint32_t RecordsOf(std::uint16_t family, std::uint8_t levelCount) {
    return family == 1 ? 2 : levelCount;
}

std::vector<SyntheticStatusEntry> Layout() {
    std::vector<SyntheticStatusEntry> entries;
    const std::uint32_t table = kMonsterStatusTable.Value();
    std::uint32_t cursor = table + 2 * (kLastMonsterFamily + 1);
    // Rounds up to a multiple of 16; 0x1234, for example, becomes 0x1240.
    cursor = (cursor + 15) & ~15u;
    for (std::uint16_t family = 1; family <= kLastMonsterFamily; ++family) {
        SyntheticStatusEntry entry;
        entry.family = family;
        std::uint32_t size = 0;
        if (family <= kLastFamilyWithLevels) {
            entry.levelCount = LevelCountOf(family);
            const std::uint32_t records = RecordsOf(family, entry.levelCount);
            // An entry is its header, one 2-byte slot per record, then the records, each followed
            // by its name area.
            size = MonsterHeaderLayout::kSize + 2 * records + kRecordStride * records;
        } else {
            entry.name = std::string("C").append(std::to_string(family));
            size = MonsterStatusHeader::kNameAfterMarker + kNameArea;
        }
        // The level rows lie among the entries.
        if (cursor < kLevelRowsEnd && cursor + size > kNdobaLevelRows.Value()) cursor = kLevelRowsEnd;
        // An entry that would overlap the level rows has been moved whole behind them by now; one
        // ending exactly at their start stays in place.
        entry.entry = cursor;
        // The table stores the distance from the family's own slot in 16 bits, so a larger one
        // would be cut off.
        if (entry.entry - (table + 2u * family) > 0xFFFF) throw std::logic_error("synthetic status table too large");
        if (family <= kLastFamilyWithLevels) {
            const std::uint32_t records = RecordsOf(family, entry.levelCount);
            const std::uint32_t first = cursor + MonsterHeaderLayout::kSize + 2 * records;
            for (std::uint32_t i = 0; i < records; ++i) entry.records.push_back(first + kRecordStride * i);
        } else {
            entry.nameAt = cursor + (family % 2 == 0 ? MonsterStatusHeader::kNameAfterMarker
                                                     : MonsterStatusHeader::kNameAfterHeader);
        }
        cursor += size;
        entries.push_back(entry);
    }
    const ModuleSlot& chrdata = kModuleDirectory[kChrdataSlot];
    // cursor is one past the last entry, so a table that ends exactly with the module is accepted.
    if (cursor > chrdata.offset + chrdata.size) throw std::logic_error("synthetic status table outside CHRDATA");
    return entries;
}

const std::vector<SyntheticStatusEntry>& Entries() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const std::vector<SyntheticStatusEntry> entries = Layout();
    return entries;
}

// Stores the low byte first and drops everything above bit 15.
void PutU16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// Clears the whole area first, so a shorter text is followed by zeros. The text must not exceed
// kNameArea bytes.
void PutText(std::uint8_t* at, const std::string& text) {
    std::fill(at, at + kNameArea, std::uint8_t{0});
    std::copy(text.begin(), text.end(), at);
}

}  // namespace

const SyntheticStatusEntry& SyntheticStatusEntryOf(std::uint16_t family) {
    if (family < 1 || family > kLastMonsterFamily) throw std::out_of_range("sim::SyntheticStatusEntryOf");
    // Entries start at family 1, so family 1 is at index 0.
    return Entries()[family - 1u];
}

// The index counts from 1, as the writer passes it.
std::array<std::uint8_t, 52> SyntheticStatusRecord(std::uint16_t family, std::uint32_t index) {
    std::array<std::uint8_t, 52> bytes{};
    const MonsterStatusView record(bytes.data());
    for (std::size_t w = 0; w < MonsterStatusRecord::kRoutines.kCount; ++w) {
        // Family 2, index 1, word 3 gives 128 + 16 + 3 = 147.
        record.Set(MonsterStatusRecord::kRoutines[w], family * 64 + index * 16 + w);
    }
    record.Set(MonsterStatusRecord::kByte28, family);
    record.Set(MonsterStatusRecord::kByte29, index);
    // The remainder plus 1 keeps this within 1 to 9, and the speed class below within 1 to 3.
    record.Set(MonsterStatusRecord::kErekiLevelLimit, 1 + (family + index) % 9);
    bytes[31] = 0xC3;
    record.Set(MonsterStatusRecord::kSpeedClass, 1 + (family + index) % 3);
    // Family 20 at index 2 gets 202 HP, attack 62, second attack 42, defence 22 and experience
    // 114.
    record.Set(MonsterStatusRecord::kMaxHp, 10 * family + index);
    record.Set(MonsterStatusRecord::kAttack, 3 * family + index);
    record.Set(MonsterStatusRecord::kAttack2, 2 * family + index);
    record.Set(MonsterStatusRecord::kDefence, family + index);
    record.Set(MonsterStatusRecord::kExp, 5 * family + 7 * index);
    record.Set(MonsterStatusRecord::kSleep, index);
    record.Set(MonsterStatusRecord::kDropRate, family % 50);
    record.Set(MonsterStatusRecord::kWake46, 2);
    record.Set(MonsterStatusRecord::kWake47, 3);
    record.Set(MonsterStatusRecord::kDropItem, 100 + family);
    PutU16(&bytes[50], 0xBEEF);
    return bytes;
}

std::array<std::uint8_t, 10> SyntheticStatusHeader(std::uint16_t family, std::uint8_t levelCount) {
    std::array<std::uint8_t, 10> bytes{};
    const MonsterHeaderView header(bytes.data());
    header.Set(MonsterStatusHeader::kLook, 3 * family);
    PutU16(&bytes[2], 0x5A00 + family);
    header.Set(MonsterStatusHeader::kWord4, 1000 + family);
    header.Set(MonsterStatusHeader::kWord6, family);
    header.Set(MonsterStatusHeader::kLevelCount, levelCount);
    bytes[9] = 0xA5;
    return bytes;
}

// Family 94 at level 12 gives 952, 112, 24, 36, 12. The two special cases replace a single value
// after the formula has filled the row.
std::array<std::uint16_t, 5> SyntheticLevelRow(std::uint16_t family, std::uint16_t level) {
    std::array<std::uint16_t, 5> row = {static_cast<std::uint16_t>(family * 10 + level),
                                        static_cast<std::uint16_t>(100 + level), static_cast<std::uint16_t>(2 * level),
                                        static_cast<std::uint16_t>(3 * level), level};
    // Values with bit 15 set, which read as 0x7FFF.
    if (family == 95 && level == 7) row[1] = 0x8123;
    if (family == 91 && level == 99) row[2] = 0xFFFF;
    return row;
}

// Writes through a raw pointer without checking the span's size, so the resource must cover every
// offset used here.
void WriteSyntheticChrdata(std::span<std::uint8_t> resource) {
    std::uint8_t* block = resource.data();
    const std::uint32_t table = kMonsterStatusTable.Value();
    PutU16(block + table, 0);  // family 0: no entry of its own
    for (const SyntheticStatusEntry& entry : Entries()) {
        const std::uint32_t pointer = table + 2u * entry.family;
        // Relative to the slot itself: an entry 0x300 bytes after the table start is stored as
        // 0x2FC for family 2, whose slot is at 4.
        PutU16(block + pointer, entry.entry - pointer);
        const auto header = SyntheticStatusHeader(entry.family, entry.levelCount);
        std::copy(header.begin(), header.end(), block + entry.entry);
        if (entry.family > kLastFamilyWithLevels) {
            block[entry.entry + 10] = 0xAA;
            block[entry.entry + 11] = 0x55;
            block[entry.entry + MonsterStatusHeader::kNameAfterHeader] =
                entry.family % 2 == 0 ? MonsterStatusHeader::kNameMarker : 0;
            block[entry.entry + 13] = 0;
            // Comes after the single bytes because an odd family's name starts at kNameAfterHeader
            // and must replace the 0 put there.
            PutText(block + entry.nameAt, entry.name);
            continue;
        }
        for (std::uint32_t i = 0; i < entry.records.size(); ++i) {
            const std::uint32_t slot = entry.entry + MonsterHeaderLayout::kSize + 2 * i;
            const std::uint32_t highByte = entry.family == kHighByteFamily ? 0x7100 : 0;
            // Also relative to its own slot: with four records, the second slot holds
            // kRecordStride + 6. The OR keeps family 19's distance readable in the low byte only
            // while it is below 0x100.
            PutU16(block + slot, highByte | (entry.records[i] - slot));
            const auto record = SyntheticStatusRecord(entry.family, i + 1);
            std::copy(record.begin(), record.end(), block + entry.records[i]);
            PutText(block + entry.records[i] + MonsterStatusLayout::kSize,
                    std::string("F").append(std::to_string(entry.family)).append("-").append(std::to_string(i + 1)));
        }
    }
    for (std::size_t t = 0; t < std::size(kLevelRowFamilies); ++t) {
        for (std::uint16_t level = 1; level <= 99; ++level) {
            const auto row = SyntheticLevelRow(kLevelRowFamilies[t], level);
            for (std::size_t v = 0; v < row.size(); ++v) {
                // The level is used directly as row number, leaving row 0 unwritten; value 2 of
                // level 7 goes to byte 70 + 4 = 74 of its table.
                PutU16(block + kLevelRowTables[t].Value() + 10u * level + 2 * v, row[v]);
            }
        }
    }
    const ModuleSlot& chr = kModuleDirectory[kChrSlot];
    if (kNdobaFastSpeed.Value() < chr.offset || kNdobaFastSpeed.Value() >= chr.offset + chr.size) {
        throw std::logic_error("family 91 speed bytes outside CHR");
    }
    block[kNdobaFastSpeed.Value()] = 4;
    block[kNdobaSlowSpeed.Value()] = 1;
}

}  // namespace sim
