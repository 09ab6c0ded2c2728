#pragma once

// Mumyo: its rules are in mumyo.cpp.

#include "game/data/dungeon_types.h"
#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Mumyo".
class VeyraHackMumyo : public hack::ProfiledHack<VeyraHackMumyo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Mumyo",
        .version = "1.0.3",
        .dungeons = game::DungeonSet::Range(game::kDungeonHakuja, game::kDungeonIttidannketu,
                                            {game::kDungeonFei, game::kDungeonOnnaKanjouBugyou,
                                             game::kDungeonSoukutsuKouritsu, game::kDungeonMorotegari,
                                             game::kDungeonMumyouJigoku})};

    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // mumyo.cpp
    // The CHR byte at 0x2847C becomes 17.
    void Cds1MonsterAttack() override;
    // The dungeon's own items without those of sight and identification.
    void SetItemPopControlData() override;
};

}  // namespace hacks
