#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "GentenKaiki".
class VeyraHackGentenKaiki : public hack::ProfiledHack<VeyraHackGentenKaiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GentenKaiki", .version = "1.0.16", .dungeons = game::kHakujaAndUraHakuja
    };

    // genten_kaiki.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;

    // genten_kaiki_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // The floor turn counter when the hero was first seen wearing two
    // bracelets; 0 while fewer are worn.
    std::uint32_t twoBraceletsSince = 0;
};

}  // namespace hacks
