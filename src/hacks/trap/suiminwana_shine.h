#pragma once

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

// Menu "Trap" > "SuiminwanaShine". Its own rules are not built yet.
class VeyraHackSuiminwanaShine : public hack::ProfiledHack<VeyraHackSuiminwanaShine, VeyraHackReadjustment> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuiminwanaShine", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hacks::SetHousePopDataReadjustment(housePop); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
};

// Menu "Trap" > "TrapCrasher". Its own rules are not built yet.
class VeyraHackTrapCrasher : public hack::ProfiledHack<VeyraHackTrapCrasher, VeyraHackSuiminwanaShine> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TrapCrasher", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
};

}  // namespace hacks
