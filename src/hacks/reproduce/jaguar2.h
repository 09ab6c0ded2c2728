#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Jaguar2". Its own rules are not built yet.
class VeyraHackJaguar2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ApplyStatusOnceToMonster(monsterStatus, obj, ext);
    }
    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
};

}  // namespace hacks
