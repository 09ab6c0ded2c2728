/*
 * Describes a hack by overriding each query itself, with no HackProfile: switches, version and
 * dungeons are answered from shared constants. The floor start, attack and ChangeHigi hooks keep
 * no state and pass straight to shared bodies.
 */
#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard2" > "AllItemMinusHigiEreki (HigiShop)". Its own rules
// are not built yet.
class VeyraHackAllItemMinusHigiErekiHard2_hs : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    // A switch outside this set is answered with false.
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_8; }
    // Membership in the set alone decides; the type is not otherwise checked.
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void OnFloorStart() override { hacks::WriteChrRoutine3353Summon(); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
