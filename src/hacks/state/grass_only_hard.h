#pragma once

#include "hacks/state/grass_only.h"

namespace hacks {

// Menu "State" > "GrassOnly" > "GrassOnlyHard": GrassOnly with harmful grasses and strong shopkeepers.
class VeyraHackGrassOnlyHard : public hack::ProfiledHack<VeyraHackGrassOnlyHard, VeyraHackGrassOnly> {
public:
    static constexpr hack::HackProfile kProfile = VeyraHackGrassOnly::kProfile.Named("GrassOnlyHard");

    // The four custom grasses.
    int Init() override;
    // Shopkeepers, once each.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;

protected:
    std::span<const ItemTableRows> GrassTables() const override;
};

}  // namespace hacks
