#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Jobutsu": the floors offer grass and staffs only. Grasses
// become 復活の草 or 雑草, staffs the custom 成仏の杖 (kind 352), large rice
// balls 復活の草; monsters drop and hold both, and synthesis monsters make
// them out of pairs.
class VeyraHackJobutsu : public hack::ProfiledHack<VeyraHackJobutsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Jobutsu", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    int Init() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
