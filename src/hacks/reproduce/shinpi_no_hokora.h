#pragma once

// ShinpiNoHokora: its rules are in shinpi_no_hokora.cpp.

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "ShinpiNoHokora".
class VeyraHackShinpiNoHokora : public hack::ProfiledHack<VeyraHackShinpiNoHokora, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShinpiNoHokora", .version = "1.0.6", .dungeons = {game::kDungeonHakuja}
    };

    // Paralysis and let-pass counters held to 10, the miss counter to 20.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New items become a small assortment, identified, without blessing
    // or curse; bracelets refreshed every pass.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Family effects on changed monsters; their counters made permanent.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;

    // The defaults on floors 1-3; from floor 4 each family at its highest level.
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
