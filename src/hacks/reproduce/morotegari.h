#pragma once

// Morotegari: its rules are in morotegari.cpp.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Morotegari".
class VeyraHackMorotegari : public hack::ProfiledHack<VeyraHackMorotegari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Morotegari", .version = "1.0.5", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // morotegari.cpp
    // Every pass: some weapons and shields become others by weight, the
    // rest lose their seal capacity and base strength.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
