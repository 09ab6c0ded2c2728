#pragma once

#include "hack/veyra_hack.h"
#include "hacks/monster/ittidannketu.h"

namespace hacks {

// Menu "Monster" > "IttidannketuHard" > "IttidannketuHard": fixed statuses,
// an edited item table, new companion lines, its own item-category weights
// and one monster at speed 3.
class VeyraHackIttidannketuHard : public hack::ProfiledHack<VeyraHackIttidannketuHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuHard", .version = "1.0.4", .dungeons = {game::kDungeonIttidannketu}
    };

    // ittidannketu_hooks.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;

    // ittidannketu_status.cpp
    void Cds1MonsterStatus() override;

    // ittidannketu_tables.cpp
    void SetItemPopControlData() override;

    // ittidannketu_texts.cpp
    void Cds1Text() override;
};

}  // namespace hacks
