#pragma once

#include "hacks/item/malignant_grass.h"

namespace hacks {

// Menu "Item" > "MalignantGrass" > "MalignantGrassHard": MalignantGrass with
// more and surer changes.
class VeyraHackMalignantGrassHard : public hack::ProfiledHack<VeyraHackMalignantGrassHard, VeyraHackMalignantGrass> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MalignantGrassHard", .version = "1.0.1", .dungeons = VeyraHackMalignantGrass::kProfile.dungeons
    };

    // malignant_grass.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
