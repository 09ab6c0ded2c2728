#pragma once

// The monster status table of the synthetic master block (CHRDATA module):
// a well-formed entry for every family 1-311, the level-row tables of
// families 91, 94 and 95, and family 91's two speed bytes (CHR module).
//
// Families 1-172 have the index table's level count (1 for the families
// without monster types), except family 1: level count 5 (one record for
// every level) with two records. The slots of family 19 carry a high byte,
// which the game ignores. Each record's values come from
// SyntheticStatusRecord; its name is "F<family>-<index>". Families 173 and
// above carry their name ("C<family>") after the header, behind the byte
// 0x10 for even families.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sim {

struct SyntheticStatusEntry {
    std::uint16_t family = 0;
    // Block offsets.
    std::uint32_t entry = 0;
    std::uint8_t levelCount = 0;
    // The records of level indexes 1 to records.size(); none above 172.
    std::vector<std::uint32_t> records;
    // Families above 172: where the name starts.
    std::uint32_t nameAt = 0;
    std::string name;  // families above 172
};

// The layout of family 1-311.
const SyntheticStatusEntry& SyntheticStatusEntryOf(std::uint16_t family);
// The 52 record bytes of a family's level index.
std::array<std::uint8_t, 52> SyntheticStatusRecord(std::uint16_t family, std::uint32_t index);
// The 10 header bytes of a family.
std::array<std::uint8_t, 10> SyntheticStatusHeader(std::uint16_t family, std::uint8_t levelCount);
// The five values (experience, maximum HP, attack, second attack, defence)
// of a level row of family 91, 94 or 95, as stored.
std::array<std::uint16_t, 5> SyntheticLevelRow(std::uint16_t family, std::uint16_t level);

// Writes all of it into the master block at the start of `resource`.
void WriteSyntheticChrdata(std::span<std::uint8_t> resource);

}  // namespace sim
