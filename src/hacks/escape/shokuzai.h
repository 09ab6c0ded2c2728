#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Shokuzai": every kill costs a level, every floor gives two
// back at its first turn; new items redrawn from a weighted list; a bracelet
// 105 to start with.
class VeyraHackShokuzai : public hack::ProfiledHack<VeyraHackShokuzai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shokuzai", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    // A level down per kill above killMark, two up at the first turn of a floor.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New or changed items that can be replaced take a kind from the weighted list.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // An identified bracelet 105. Always 1.
    int AddHaveItem() override;

    // The kill count at the first turn of the floor, or after the last levels taken for kills.
    std::uint16_t killMark = 0;
};

}  // namespace hacks
