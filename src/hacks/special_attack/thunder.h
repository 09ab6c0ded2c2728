#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Thunder": new weapons and shields come from short
// lists, fire scrolls turn into water or thunder scrolls, staffs into the
// thunder staff, gitan and many scrolls into technique books; the hero starts
// without techniques and forgets two of them at every floor start.
class VeyraHackThunder : public hack::ProfiledHack<VeyraHackThunder, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Thunder", .version = "1.0.7", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    // The MAIN value by the bracelets of kind 98 worn.
    void Cds3Higi() override;
    // Types 286-288 drop one of two grasses, drawn each turn.
    void Cds3MonsterStatus() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
    // No technique at the start of an adventure, two fewer at every floor start.
    void ChangeHigi() override;
};

}  // namespace hacks
