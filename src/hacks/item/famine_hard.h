#pragma once

#include "hacks/item/famine.h"

namespace hacks {

// Menu "Item" > "Famine" > "FamineHard": Famine, and weapons and shields lose
// the seals か and 丼, and big and huge rice balls are burnt at any time.
class VeyraHackFamineHard : public hack::ProfiledHack<VeyraHackFamineHard, VeyraHackFamine> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FamineHard", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    // famine.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
