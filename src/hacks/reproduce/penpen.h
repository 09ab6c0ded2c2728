#pragma once

// Penpen: its rules are in penpen.cpp.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Penpen".
class VeyraHackPenpen : public hack::ProfiledHack<VeyraHackPenpen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Penpen", .version = "1.0.3", .dungeons = game::kDungeonGroupC};

    // 金色の転び石, the kind a carried item becomes on each new floor.
    static constexpr std::uint16_t kGoldenStone = 631;

    // penpen.cpp
    // On a new floor one candidate among the carried items becomes kGoldenStone.
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    // The dungeon's own items without three bracelets.
    void SetItemPopControlData() override;

    // The candidates in order: each inventory item, then the items in it (a
    // pot's), each of the object table only. With k from 1 to their count the
    // k-th becomes kGoldenStone in the game and 0 is answered; otherwise
    // nothing changes and the count is answered.
    static int ConvertCandidate(int k);
};

}  // namespace hacks
