/*
 * Fills the trap records, the technique table and the technique patch sites of the synthetic
 * master block with content computed from each record's number. Both tables are written the same
 * way: a cursor starts right behind the fixed part, each text goes in at the cursor, and the words
 * that lead to it hold distances from their own position. The Synthetic... functions are the one
 * source of the values, so a test can ask them what a record must hold instead of reading the
 * block back. The three writers touch separate ranges and keep no state between them.
 */
#include "support/synthetic_trapdata.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "game/data/trap_data.h"
#include "support/module_directory.h"

namespace sim {

namespace {

constexpr std::uint32_t kHigiTable = 0x67FF3;
constexpr std::uint32_t kHigiRecordSize = 20;
constexpr std::uint16_t kHigiRecords = 96;
constexpr std::uint16_t kHigiTextFields[] = {0, 2, 16};

// The offset just past a module, used as the exclusive limit for texts.
constexpr std::uint32_t ModuleEnd(std::size_t slot) {
    return kModuleDirectory[slot].offset + kModuleDirectory[slot].size;
}
constexpr std::size_t kTrapDataSlot = 7;
constexpr std::size_t kItemDataSlot = 4;
// Stops the build if the directory is reordered so that a slot number no longer meets a name with
// the expected first letter; the text limits would otherwise come from another module.
static_assert(kModuleDirectory[kTrapDataSlot].name[0] == 'T' && kModuleDirectory[kItemDataSlot].name[0] == 'I');

// Technique variables 0xF107-0xF112 and their MAIN sites.
constexpr std::array<std::uint32_t, 12> kMainSites = {0x10308, 0x10317, 0x1033C, 0x10361, 0x10370, 0x1037F,
                                                      0x1038E, 0x1039D, 0x103AC, 0x103BB, 0x103CA, 0xE4D3};
struct CampValue {
    std::uint32_t offset;
    std::uint8_t value;
};
constexpr CampValue kCampValues[] = {{0xB6B3C, 255}, {0xB71B1, 10}, {0xB72FD, 30}, {0xB7346, 100},
                                     {0xB8386, 10},  {0xB7209, 10}, {0xB840E, 10}};
// The jump over the MAIN test of 0xF112: 41 1D 00.
constexpr std::uint32_t kF112Jump = 0xE4CF;

// Low byte first: 1001 (0x03E9) is stored as E9 03. The cast in the callers turns a negative value
// into its two's complement, so -1 becomes FF FF.
void PutU16(std::span<std::uint8_t> block, std::uint32_t at, std::uint16_t value) {
    block[at] = static_cast<std::uint8_t>(value);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Writes the text and its NUL; the offset after it.
std::uint32_t PutText(std::span<std::uint8_t> block, std::uint32_t at, const std::string& text, std::uint32_t end) {
    // The NUL counts too, and a text whose NUL is the module's last byte still fits. The test
    // comes before the copy, so a text that is too long leaves its place untouched.
    if (at + text.size() + 1 > end) throw std::length_error("sim::WriteSyntheticTrapData: module full");
    std::memcpy(&block[at], text.data(), text.size());
    block[at + text.size()] = 0;
    return at + static_cast<std::uint32_t>(text.size()) + 1;
}

void WriteTraps(std::span<std::uint8_t> block) {
    const std::uint32_t table = game::TrapData::kTable.Value();
    const std::uint32_t end = ModuleEnd(kTrapDataSlot);
    // The first record follows the offset table directly: with 40 kinds that is 80 bytes in, so
    // the entry of kind 0 holds 80.
    std::uint32_t at = table + 2u * game::TrapData::kKindCount;
    for (std::uint16_t kind = 0; kind < game::TrapData::kKindCount; ++kind) {
        const std::uint32_t entry = table + 2u * kind;
        // Relative to the entry itself and not to the table's start, so two entries leading to the
        // same place would hold different numbers.
        PutU16(block, entry, static_cast<std::uint16_t>(at - entry));
        for (int value = 0; value < 6; ++value) {
            PutU16(block, at + 2u * value, static_cast<std::uint16_t>(SyntheticTrapValue(kind, value)));
        }
        // The name sits behind the fixed record and the next record starts right after its NUL,
        // without padding; records can therefore begin at odd offsets.
        at = PutText(block, at + game::TrapDataLayout::kSize, SyntheticTrapName(kind), end);
    }
}

void WriteHigiTable(std::span<std::uint8_t> block) {
    const std::uint32_t end = ModuleEnd(kItemDataSlot);
    std::fill_n(block.begin() + kHigiTable, kHigiRecordSize, std::uint8_t{0});
    // Texts start behind the last record, 96 * 20 = 1920 bytes after the table's start.
    std::uint32_t at = kHigiTable + kHigiRecordSize * kHigiRecords;
    for (std::uint16_t record = 1; record < kHigiRecords; ++record) {
        const std::uint32_t start = kHigiTable + kHigiRecordSize * record;
        // This fill has to come first, since the word at +4 and the three text offsets below
        // replace parts of it. The words left over keep the record number.
        for (std::uint32_t word = 0; word < kHigiRecordSize; word += 2) PutU16(block, start + word, record);
        PutU16(block, start + 4, static_cast<std::uint16_t>(1000 + record));
        for (const std::uint16_t field : kHigiTextFields) {
            // Measured from the field, not from the record: name of record 1 lies 1920 bytes into
            // the table and its field 20 bytes in, so the field holds 1900.
            PutU16(block, start + field, static_cast<std::uint16_t>(at - (start + field)));
            at = PutText(block, at, SyntheticHigiText(record, field), end);
        }
    }
}

void WriteHigiSites(std::span<std::uint8_t> block) {
    for (std::size_t k = 0; k < kMainSites.size(); ++k) {
        // The index gives the variable's low byte: k = 0 names 0xF107 and k = 11 names 0xF112, so
        // the order of kMainSites matters.
        const std::uint8_t site[] = {0x21, 0xF1, static_cast<std::uint8_t>(0x07 + k), 0x00, 0x01};
        std::memcpy(&block[kMainSites[k]], site, sizeof site);
    }
    for (const CampValue& camp : kCampValues) block[camp.offset] = camp.value;
    const std::uint8_t jump[] = {0x41, 0x1D, 0x00};
    std::memcpy(&block[kF112Jump], jump, sizeof jump);
}

}  // namespace

std::string SyntheticTrapName(std::uint16_t kind) { return "ワナ" + std::to_string(kind); }

// Expects a value from 0 to 5. The exceptions are tested before the general rule: kind 7 gives
// 107, 207, the hidden value, -8, 407 and 507. The 0 in kBases only holds the place of value 3,
// which has returned by then.
int SyntheticTrapValue(std::uint16_t kind, int value) {
    if (value == 1 && std::ranges::find(kTrapKindsWithoutValue1, kind) != std::end(kTrapKindsWithoutValue1)) return 0;
    if (value == 2 && kind == kHiddenTrapKind) return game::TrapData::kHiddenValue2;
    if (value == 3) return -(kind + 1);
    constexpr int kBases[] = {100, 200, 300, 0, 400, 500};
    return kBases[value] + kind;
}

// Field 16 is served by the default branch, as is any number other than 0 and 2.
std::string SyntheticHigiText(std::uint16_t record, std::uint16_t field) {
    const std::string number = std::to_string(record);
    switch (field) {
        case 0:
            if (record == kTenByteNameHigiRecord) return "ヒギ" + number + "の技";
            return record == 1 ? "会心剣" : "ヒギ" + number;
        case 2: return record == 1 ? "かいしんけん" : "ひぎ" + number;
        default:
            return record == kLongHelpHigiRecord ? "ヒギ" + number + "の説明はとても長くて三十二バイトを超える"
                                                 : "ヒギ" + number + "の説明";
    }
}

void WriteSyntheticTrapData(std::span<std::uint8_t> masterBlock) {
    WriteTraps(masterBlock);
    WriteHigiTable(masterBlock);
    WriteHigiSites(masterBlock);
}

}  // namespace sim
