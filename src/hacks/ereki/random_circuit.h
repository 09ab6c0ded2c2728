#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "RandomCircuit": a new Ereki box has an even chance to get
// one circuit up to as many as it has slots, drawn at random.
class VeyraHackRandomCircuit : public hack::ProfiledHack<VeyraHackRandomCircuit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "RandomCircuit", .version = "1.0.1", .dungeons = {game::kDungeonKotsushin}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
