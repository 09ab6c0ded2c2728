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
    // +96: the trap has been seen.
    static constexpr std::uint8_t kShown = 0x80;
    // +96: both bits set, the trap hooks leave the trap alone.
    static constexpr std::uint8_t kLeftAloneBits = 0x08 | 0x10;
    // +2 of a shown trap.
    static constexpr std::uint8_t kStateShown = 1;
    // +38 of a revealed hidden trap.
    static constexpr std::uint8_t kSubStateRevealed = 7;

    // Low 12 bits: the name reference; the high 4 bits are the game's own.
    static constexpr ObjField<std::uint16_t> kNameWord{128};
    static constexpr std::uint16_t kNameReferenceMask = 0x0FFF;
    // Copies of the trap data's values.
    static constexpr ObjField<std::uint16_t> kValue0{340};
    static constexpr ObjField<std::uint16_t> kValue5{344};
    static constexpr ObjField<std::uint16_t> kValue1{346};
    // A kind word some hacks compare with the kind.
    static constexpr ObjField<std::uint16_t> kKindWord492{492};
    // Extension bytes: shown, and value 0's low byte twice.
    static constexpr ExtField<std::uint8_t> kExtShown{0};
    static constexpr ExtField<std::uint8_t> kExtValue0A{17};
    static constexpr ExtField<std::uint8_t> kExtValue0B{18};
};

inline bool IsTrapLeftAlone(ConstObjView trap) {
    return (trap[TrapRecord::kPlaceState] & TrapRecord::kLeftAloneBits) == TrapRecord::kLeftAloneBits;
}

struct FloorStateRecord : ObjRecord {
    static constexpr std::uint16_t kKind1 = 1;
    static constexpr std::uint16_t kKind2 = 2;
    static constexpr ObjField<std::uint8_t> kCounter{492};
    static constexpr ObjField<std::uint8_t> kStartItemsGiven{493};
    static constexpr ObjField<std::uint8_t> kFloorEvent{494};  // 0xFF = none
};

}  // namespace game
