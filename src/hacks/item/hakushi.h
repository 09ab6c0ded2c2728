#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Hakushi": only scrolls appear, every one of them 白紙の巻物,
// and nothing is blessed or cursed.
class VeyraHackHakushi : public hack::ProfiledHack<VeyraHackHakushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Hakushi", .version = "1.0.1", .dungeons = game::kDungeonGroupB
    };

    void Cds1Item() override;
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
    void SetItemPopControlData() override;
};

}  // namespace hacks
