#pragma once

#include <cstdint>

#include "game/records/record_field.h"

namespace game {

// Fields every record kind shares, and the 212-byte extension record whose
// game address is at +8 of its object.
struct ObjRecord {
    static constexpr ObjField<std::uint8_t> kType{0};
    static constexpr ObjField<std::uint8_t> kFreeMarkerByte{1};
    // Type and marker byte together: kFreeObjMarker when the record is free.
    static constexpr ObjField<std::uint16_t> kTypeWord{0};
    static constexpr ObjField<std::uint8_t> kState{2};
    static constexpr ObjField<std::uint32_t> kWord4{4};
    static constexpr ObjField<std::uint32_t> kExtAddress{8};  // 0 = none
    static constexpr ObjField<std::uint32_t> kWord12{12};
    static constexpr ObjField<std::uint32_t> kTextBase{20};
    static constexpr ObjField<std::uint8_t> kX{34};
    static constexpr ObjField<std::uint8_t> kY{35};
    static constexpr ObjField<std::uint8_t> kByte36{36};
    static constexpr ObjField<std::uint8_t> kByte37{37};
    static constexpr ObjField<std::uint8_t> kSubState{38};
    static constexpr ObjField<std::uint16_t> kWord60{60};
    static constexpr ObjField<std::uint8_t> kByte60{60};
    static constexpr ObjField<std::uint8_t> kPlaceState{96};
    static constexpr ObjField<std::uint8_t> kFlags{97};
    static constexpr ObjField<std::uint16_t> kKind{336};
    static constexpr ObjField<std::uint16_t> kSpecies{340};
    // Items in this sub-state are left to a separate hook.
    static constexpr std::uint8_t kSubStateTagged = 8;
};

struct ObjExtRecord {
    static constexpr ExtField<std::uint8_t> kByte0{0};
    static constexpr ExtField<std::uint8_t> kByte14{14};
    // The invincibility effect is drawn.
    static constexpr std::uint8_t kInvincibleEffectBit = 0x80;
    static constexpr ExtBytes<3> kBytes16{16};
    static constexpr ExtField<std::uint16_t> kWord16{16};
    static constexpr ExtField<std::uint8_t> kByte18{18};
    static constexpr ExtField<std::uint16_t> kWord17{17};
    static constexpr ExtField<std::uint16_t> kWord28{28};
    static constexpr ExtField<std::uint8_t> kByte58{58};
    static constexpr ExtField<std::uint8_t> kByte67{67};
    static constexpr ExtField<std::uint16_t> kMapX{68};  // x * 64
    static constexpr ExtField<std::uint16_t> kMapY{70};  // y * 64
    static constexpr ExtField<std::uint8_t> kByte132{132};
    // The drawing scale, a 32-bit float each.
    static constexpr ExtField<std::uint32_t> kScaleX{160};
    static constexpr ExtField<std::uint32_t> kScaleY{164};
    static constexpr ExtField<std::uint32_t> kColor{176};  // ARGB
    static constexpr ExtField<std::uint32_t> kSpriteTable{192};
    static constexpr FieldArray<ObjExtLayout, std::uint32_t, 4> kSprites{196};
};

}  // namespace game
