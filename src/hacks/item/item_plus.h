#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Item" > "ItemPlus" > "ItemPlus". Its own rules are not built yet.
class VeyraHackItemPlus : public hack::ProfiledHack<VeyraHackItemPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ItemPlus", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    int Init() override { return RegisterItemPlusStaffs(*this); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }
};

// Menu "Item" > "ItemPlus" > "ItemPlusHard". Its own rules are not built yet.
class VeyraHackItemPlusHard : public hack::ProfiledHack<VeyraHackItemPlusHard, VeyraHackItemPlus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ItemPlusHard", .version = "1.0.10", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
