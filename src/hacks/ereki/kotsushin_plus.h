#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus". Its own rules are not built yet.
class VeyraHackKotsushinPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons20.Has(type); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKindsOfField10); }
};

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus2". Its own rules are not built yet.
class VeyraHackKotsushinPlus2 : public VeyraHackKotsushinPlus {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    int GetTsuboGouseiMode() const override { return hack::kTsuboGouseiMode10; }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }
};

}  // namespace hacks
