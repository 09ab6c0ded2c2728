#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Famine" > "Famine": rice balls made at a floor start are
// burnt, weapons lose the seal か and にぎりへんげの剣 is a カタナ.
class VeyraHackFamine : public hack::ProfiledHack<VeyraHackFamine, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Famine", .version = "1.0.1", .dungeons = game::kDungeonGroupC};

    // famine.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
