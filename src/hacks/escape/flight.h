#pragma once

#include "game/data/dungeon_types.h"
#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Flight": strength held at 8, no weapons, shields, thrown
// items or gitan on the floors, new items rebuilt from a short list, every
// kind identified, traps of kind 8 shown, a bracelet 105 to start with.
class VeyraHackFlight : public hack::ProfiledHack<VeyraHackFlight, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Flight", .version = "1.0.11",
        .dungeons = game::kDungeonGroupA.Without(game::kDungeonMumyouJigoku) |
                    game::DungeonSet{game::kDungeonIttidannketu}};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New or changed items: seals filled, bracelets and pots redrawn, staffs recharged, identified.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // A bracelet 105 at durability 100. Always 1.
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
