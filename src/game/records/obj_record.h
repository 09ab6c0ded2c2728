#pragma once

#include <cstdint>

namespace game {

// Fields every record kind shares, and the 212-byte extension record whose
// game address is at +8 of its object. Little-endian, often unaligned.
struct ObjRecord {
    static constexpr int kType = 0;
    static constexpr int kFreeMarkerByte = 1;
    static constexpr int kState = 2;
    static constexpr int kWord4 = 4;  // u32
    static constexpr int kExtAddress = 8;  // u32, 0 = none
    static constexpr int kWord12 = 12;  // u32
    static constexpr int kTextBase = 20;  // u32
    static constexpr int kX = 34;
    static constexpr int kY = 35;
    static constexpr int kByte36 = 36;
    static constexpr int kByte37 = 37;
    static constexpr int kSubState = 38;
    static constexpr int kWord60 = 60;  // u16
    static constexpr int kPlaceState = 96;
    static constexpr int kFlags = 97;
    static constexpr int kKind = 336;  // u16
    static constexpr int kSpecies = 340;  // u16
    // Items in this sub-state are left to a separate hook.
    static constexpr std::uint8_t kSubStateTagged = 8;
};

struct ObjExtRecord {
    static constexpr std::uint32_t kSize = 212;

    static constexpr int kByte0 = 0;
    static constexpr int kByte14 = 14;
    static constexpr int kBytes16 = 16;  // 3 bytes
    static constexpr int kWord17 = 17;  // u16
    static constexpr int kWord28 = 28;  // u16
    static constexpr int kByte67 = 67;
    static constexpr int kMapX = 68;  // u16, x * 64
    static constexpr int kMapY = 70;  // u16, y * 64
    static constexpr int kColor = 176;  // u32 ARGB
    static constexpr int kSpriteTable = 192;  // u32
    static constexpr int kSprite0 = 196;  // four u32
    static constexpr int kSprite1 = 200;
    static constexpr int kSprite2 = 204;
    static constexpr int kSprite3 = 208;
};

}  // namespace game
