#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenOneManPlay": the companions leave
// every floor; one custom staff.
class VeyraHackYuugenOneManPlay : public hack::ProfiledHack<VeyraHackYuugenOneManPlay, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenOneManPlay", .version = "1.0.2", .dungeons = {game::kDungeonYuugen}};

    int Init() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
