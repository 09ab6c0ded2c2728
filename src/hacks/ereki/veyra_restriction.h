#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "VeyraRestriction": the hero held to 100 maximum HP and 8
// maximum strength, every enemy given fixed values from a table with floor
// bonuses, and new Ereki boxes now and then blessed or cursed.
class VeyraHackVeyraRestriction : public hack::ProfiledHack<VeyraHackVeyraRestriction, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VeyraRestriction", .version = "1.0.7",
        .dungeons = {game::kDungeonGinneko, game::kDungeonYuugen, game::kDungeonKotsushin, game::kDungeonChouhi,
                     game::kDungeonKarakuriHakuja, game::kDungeonIttidannketu, game::kDungeonFightIppatsu}
    };

    // ---- veyra_restriction.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
};

}  // namespace hacks
