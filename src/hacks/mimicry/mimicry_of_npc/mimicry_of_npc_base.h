#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own. The companion
// hacks call the three operations from their own object hooks.
class VeyraHackMimicryOfNpc : public hack::VeyraHackNormalHackBase {
public:
    // The hero's level growth: strength at every second level, the equipped
    // shield +1 per level gained.
    virtual Mask ObjConvertVeyraMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // A found item turned into what the companion can use.
    virtual Mask ObjConvertItemMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // A monster rewritten once.
    virtual Mask ObjConvertMonsterMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress);

    void Cds1Trap() override;
    void SetTrapPopControlData() override;
};

// The common base of the family's Easy hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcEasy : public VeyraHackMimicryOfNpc {
public:
    Mask ObjConvertItemMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonsterMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Trap() override;
    void SetTrapPopControlData() override;
};

// The common base of the family's Hard hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcHard : public VeyraHackMimicryOfNpc {
public:
    Mask ObjConvertItemMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonsterMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
