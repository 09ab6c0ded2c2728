#pragma once

#include "hacks/ereki/ready_box.h"

namespace hacks {

// Menu "Ereki" > "ReadyBox" > "ReadyBoxEasy": as ReadyBox, and a new box
// elsewhere than among the floor's goods becomes a ready box unless it only
// changed within its family; no script patch and no floor-section edits.
class VeyraHackReadyBoxEasy : public hack::ProfiledHack<VeyraHackReadyBoxEasy, VeyraHackReadyBox> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadyBoxEasy", .version = "1.0.6", .dungeons = {game::kDungeonKotsushin}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override {}
    void Cds1Map() override {}
};

}  // namespace hacks
