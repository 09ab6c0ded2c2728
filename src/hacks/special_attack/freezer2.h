#pragma once

#include <cstdint>

#include "hacks/special_attack/freezer.h"

namespace hacks {

// Menu "SpecialAttack" > "Freezer" > "Freezer2": Freezer with its own pot draws,
// freezing bracelets and ice monsters.
class VeyraHackFreezer2 : public hack::ProfiledHack<VeyraHackFreezer2, VeyraHackFreezer> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Freezer2", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn | hack::kTrackEquippedKinds
    };

    const FreezerSetupRules& SetupRules() const override;

    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // The experience value written into one monster kind's status, by which its monsters are recognised.
    std::uint16_t experienceMark = 3150;

    // The freeze length by this class's steps.
    std::uint8_t GetFreezeTurns() const;
    void OnTick() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
