#pragma once

#include "hacks/ereki/ereki_drop.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSynthesis": ErekiDrop with first-level
// boxes on the carriers, more 怪盗ペリカン, and two equal held boxes merged.
class VeyraHackErekiSynthesis : public hack::ProfiledHack<VeyraHackErekiSynthesis, VeyraHackErekiDrop> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiSynthesis", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };

    // ereki_synthesis.cpp
    void SetMonsterPopControlData() override;

protected:
    ErekiDropVariant Variant() const override { return ErekiDropVariant::kSynthesis; }
    // Two equal boxes side by side become one: their levels added, or with
    // a chance of that sum in percent the next monster's box.
    void MergeHeldBoxes_(ErekiHeldItems& held) override;
};

}  // namespace hacks
