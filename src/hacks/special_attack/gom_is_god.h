#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "GomIsGod": rubber shields that climb a chain by their seals of the rubber shield, and
// three rubber monsters of new statuses, double speed deep down, that often carry a staff.
class VeyraHackGomIsGod : public hack::ProfiledHack<VeyraHackGomIsGod, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GomIsGod", .version = "1.0.5", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The three rubber shields.
    int Init() override;
    // An unequipped shield with enough rubber seals becomes the next of the chain.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The rubber monsters' anger and staff; every unmarked monster marked.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The rubber monsters' statuses, their speed by the floor number.
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
