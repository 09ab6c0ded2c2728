#pragma once

#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/genten_kaiki.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "GentenKaikiHard": GentenKaiki without the
// strengthening pot, its monsters of fixed statuses by level.
class VeyraHackGentenKaikiHard : public hack::ProfiledHack<VeyraHackGentenKaikiHard, VeyraHackGentenKaiki> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GentenKaikiHard", .version = "1.0.6", .dungeons = game::kHakujaAndUraHakuja
    };

    int Init() override { return RegisterItemPlusStaffs(*this); }

    // genten_kaiki_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
