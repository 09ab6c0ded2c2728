#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Tobazu": the hero and every monster are held unable to fly, and five kinds leave the tables.
class VeyraHackTobazu : public hack::ProfiledHack<VeyraHackTobazu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Tobazu", .version = "1.0.1", .dungeons = game::kDungeonGroupC};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
