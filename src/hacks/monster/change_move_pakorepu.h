/*
 * Ties the shared ChangeMove rule to the Pakorepu source: the inherited ObjConvertMonster asks
 * OwnMovement, and the kPakorepu answer leads Apply to SetCharaMovePakorepu.
 */
#pragma once

#include "hacks/monster/change_move.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMovePakorepu": Pakorepu's movement.
class VeyraHackChangeMovePakorepu : public hack::ProfiledHack<VeyraHackChangeMovePakorepu, VeyraHackChangeMove> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMovePakorepu", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

protected:
    change_move::Movement OwnMovement() const override { return change_move::kPakorepuMovement; }
};

}  // namespace hacks
