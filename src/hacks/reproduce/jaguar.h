#pragma once

#include "game/records/record_field.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The hero of the Jaguar hacks: 500 maximum HP, full at the adventure's
// start, and +405's low byte held at 255.
game::WriteBackMask ApplyJaguarHeroLimits(game::ObjView hero);

// Menu "Reproduce" > "Kovra" > "Jaguar".
class VeyraHackJaguar : public hack::ProfiledHack<VeyraHackJaguar, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Jaguar", .version = "1.0.3", .dungeons = game::kDungeonGroupA};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override { return ApplyJaguarHeroLimits(obj); }
    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
    void Cds1MonsterStatus() override { hacks::CopyType200RoutinesTo298To300(monsterStatus); }

    // jaguar.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
