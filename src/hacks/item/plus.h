#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Plus": the hero held to strength 12, HP 250, fullness 120
// and 20000 gitan; good items may turn bad as they appear, staffs and pots
// come with 2 to 4 charges, and some monsters are stronger.
class VeyraHackPlus : public hack::ProfiledHack<VeyraHackPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Plus", .version = "1.0.10", .dungeons = game::kDungeonGroupC};

    void Cds1Veyra() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
