#pragma once

// Trap data and technique-table content of the synthetic master block.
//
// TRAPDATA: the 40 self-relative offsets, then the records of kinds 0-39 in
// order; kind k holds values 100+k, 200+k, 300+k, -(k+1), 400+k, 500+k and
// the name SyntheticTrapName(k), but kinds 2 and 9 have value 1 = 0 and kind
// 7 starts hidden (value 2 = 4908).
//
// Technique table: record 0 all zero; record r (1-95) holds its name,
// reading and help texts right after the table, the u16 1000 + r at +4 and
// r at the other words. The help text of record 5 is longer than 32 bytes;
// record 1 is "会心剣" ("かいしんけん").
// The technique variables' MAIN sites hold their instructions 21 F1 xx 00 01
// and the CAMP bytes their values.

#include <cstdint>
#include <span>
#include <string>

namespace sim {

inline constexpr std::uint16_t kTrapKindsWithoutValue1[] = {2, 9};
inline constexpr std::uint16_t kHiddenTrapKind = 7;
inline constexpr std::uint16_t kLongHelpHigiRecord = 5;
// Its name is ten bytes long.
inline constexpr std::uint16_t kTenByteNameHigiRecord = 78;

std::string SyntheticTrapName(std::uint16_t kind);
// Values 0-5 of a kind.
int SyntheticTrapValue(std::uint16_t kind, int value);
// Field 0 (name), 2 (reading) or 16 (help) of records 1-95.
std::string SyntheticHigiText(std::uint16_t record, std::uint16_t field);

// Writes the content into the master block.
void WriteSyntheticTrapData(std::span<std::uint8_t> masterBlock);

}  // namespace sim
