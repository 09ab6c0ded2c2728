#pragma once

#include <cstdint>

#include "game/records/obj_record.h"

namespace game {

// Type-8 records: traps, and the floor state (kind 1 or 2 with bit 0x10 of
// +96 clear).
struct TrapRecord : ObjRecord {
    static constexpr std::uint8_t kInactive = 0x01;  // +96
    static constexpr std::uint8_t kNotFloorState = 0x10;  // +96
    static constexpr std::uint16_t kPlainKindLimit = 40;
    static constexpr std::uint16_t kNotPlainKind = 9;
};

struct FloorStateRecord : ObjRecord {
    static constexpr std::uint16_t kKind1 = 1;
    static constexpr std::uint16_t kKind2 = 2;
    static constexpr ObjField<std::uint8_t> kCounter{492};
    static constexpr ObjField<std::uint8_t> kStartItemsGiven{493};
    static constexpr ObjField<std::uint8_t> kFloorEvent{494};  // 0xFF = none
};

}  // namespace game
