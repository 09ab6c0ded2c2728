#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "KuronNoKobushi": new arms, thrown items,
// staffs, bracelets, pots, grasses and scrolls turned by chance into the
// strength seed and a few other kinds; eight trap kinds gone.
class VeyraHackKuronNoKobushi : public hack::ProfiledHack<VeyraHackKuronNoKobushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KuronNoKobushi", .version = "1.1.4", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // kuron_no_kobushi.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void SetTrapPopControlData() override;
};

}  // namespace hacks
