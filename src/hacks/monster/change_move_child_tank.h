#pragma once

#include "hacks/monster/change_move.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMoveChildTank": the movement of
// monster type 197.
class VeyraHackChangeMoveChildTank : public hack::ProfiledHack<VeyraHackChangeMoveChildTank, VeyraHackChangeMove> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMoveChildTank", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

protected:
    change_move::Movement OwnMovement() const override { return change_move::Routine466Of(197); }
};

}  // namespace hacks
