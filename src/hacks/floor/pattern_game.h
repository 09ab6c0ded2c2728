#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "PatternGame". Its own rules are not built yet.
class VeyraHackPatternGame : public hack::ProfiledHack<VeyraHackPatternGame, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PatternGame", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
