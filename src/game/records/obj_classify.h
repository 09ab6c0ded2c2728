#pragma once

// Tests and kind stamps on a 512-byte record buffer.

#include <cstdint>

namespace game {

// The kind word +336.
std::uint16_t GetObjKind(const std::uint8_t* record);
bool IsItemKind(const std::uint8_t* record, std::uint16_t kind);

// A live item: type 6, place state 0, 16, 32, 72 or 80, and +38 not 8.
bool IsItemObject(const std::uint8_t* record);
bool IsItemObjectState48(const std::uint8_t* record);
// Type 6, place state 0 and +38 == 8.
bool IsItemObjectTagged8(const std::uint8_t* record);
// Type 8, kind 1 or 2, bit 0x10 of +96 clear.
bool IsFloorStateObject(const std::uint8_t* record);
// Type 8 and not the floor state, placed, bit 0x01 of +96 clear.
bool IsActiveTrap(const std::uint8_t* record);
// Kind below 40 but not 9, and not the floor state.
bool IsPlainTrapKind(const std::uint8_t* record);

// The kind differs from the copy stamped at +492 (or +494 for the second form).
bool IsObjKindChanged(const std::uint8_t* record);
bool IsObjKindChanged2(const std::uint8_t* record);
// Copies the kind into +492 (or +494).
void StampObjKind(std::uint8_t* record);
void StampObjKind2(std::uint8_t* record);

}  // namespace game
