#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

// Menu "Trap" > "SuiminwanaShine". Its own rules are not built yet.
class VeyraHackSuiminwanaShine : public VeyraHackReadjustment {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_12.Has(n); }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }
    void SetItemPopControlData() override { hacks::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hacks::SetHousePopDataReadjustment(housePop); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
};

// Menu "Trap" > "TrapCrasher". Its own rules are not built yet.
class VeyraHackTrapCrasher : public VeyraHackSuiminwanaShine {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
