#pragma once

#include "hacks/monster/change_move.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMovePolygon": the movement of
// monster type 232.
class VeyraHackChangeMovePolygon : public hack::ProfiledHack<VeyraHackChangeMovePolygon, VeyraHackChangeMove> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMovePolygon", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

protected:
    change_move::Movement OwnMovement() const override { return change_move::Routine466Of(232); }
};

}  // namespace hacks
