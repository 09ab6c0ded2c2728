#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "NoHeal": 999 HP at the start and 10 at each new floor, no other recovery; eighteen charms and
// three items of its own.
class VeyraHackNoHeal : public hack::ProfiledHack<VeyraHackNoHeal, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "NoHeal", .version = "1.0.2", .dungeons = game::kDungeonGroupA};

    // The charms 607-624, the grass 183, the staff 375 and the pot 406.
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Weapons and shields of seal capacity 10.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
    // Two charms drawn from the eighteen.
    int AddHaveItem() override;
};

}  // namespace hacks
