#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own. The companion
// hacks call the three operations from their own object hooks.
class VeyraHackMimicryOfNpc : public hack::VeyraHackNormalHackBase {
public:
    // At a new turn, the hero's level growth: strength +1 per odd level
    // passed, the worn shield +1 per level gained (once per growth marker).
    virtual Mask ObjConvertVeyraMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // A found item turned into what the companion can use; every shield cursed.
    virtual Mask ObjConvertItemMimicry(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // A monster rewritten once (its name marked); a few values held on every pass.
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
