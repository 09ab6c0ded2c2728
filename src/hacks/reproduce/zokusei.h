#pragma once

// Zokusei: its rules are in zokusei.cpp.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Zokusei".
class VeyraHackZokusei : public hack::ProfiledHack<VeyraHackZokusei, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Zokusei", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    // 0 (none) to 7; 0 for a family or level the table does not hold.
    static std::uint8_t AttributeOf(std::uint16_t family, std::uint16_t level);

    // Each changed monster, and species 104 every pass, gets its attribute
    // and the attribute's effect; attribute 6 flips the invincible counter
    // on new turns.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
