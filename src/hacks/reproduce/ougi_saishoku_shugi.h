/*
 * Builds a hack on VeyraHackKuronNoKobushi and overrides the parts that should differ. Init, item
 * conversion and trap rows call VeyraHackNormalHackBase by name, passing over the direct parent's
 * versions.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/reproduce/kuron_no_kobushi.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "OugiSaishokuShugi": KuronNoKobushi's hero
// rule and arrows in a grass-only game, without its items and traps.
class VeyraHackOugiSaishokuShugi
    : public hack::ProfiledHack<VeyraHackOugiSaishokuShugi, VeyraHackKuronNoKobushi> {
public:
    // Adds one switch to the default set instead of replacing it.
    static constexpr hack::HackProfile kProfile{
        .name = "OugiSaishokuShugi", .version = "1.0.5", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The explicit class name is needed: an unqualified Init() would call this override again
    // without end.
    int Init() override { return hack::VeyraHackNormalHackBase::Init(); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHackNormalHackBase::ObjConvertItem(obj, ext, objAddress);
    }
    void SetTrapPopControlData() override { hack::VeyraHackNormalHackBase::SetTrapPopControlData(); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }

    // kuron_no_kobushi.cpp
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
