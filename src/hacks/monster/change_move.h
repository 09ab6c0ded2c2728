#pragma once

// The ChangeMove hacks: every enemy monster of families 74 to 132 that comes
// onto the floor, or changes its family or level, takes the movement of one
// monster type. Each class names its movement.

#include <cstdint>

#include "game/records/chara_records.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace change_move {

// Where a class's movement comes from.
enum class MoveSource : std::uint8_t {
    kMonsterType,  // the routines of a monster type, in one mode
    kPakorepu,     // SetCharaMovePakorepu
};

struct Movement {
    MoveSource source = MoveSource::kMonsterType;
    int monsterType = 0;
    game::CharaChangeMode mode = game::CharaChangeMode::kRoutine466;
};

// The monster type's routine +466.
constexpr Movement Routine466Of(int monsterType) {
    return {.source = MoveSource::kMonsterType, .monsterType = monsterType};
}
inline constexpr Movement kPakorepuMovement{.source = MoveSource::kPakorepu};

}  // namespace change_move

// Menu "Monster" > "ChangeMove": the rule of its classes.
class VeyraHackChangeMove : public hack::VeyraHackNormalHackBase {
public:
    // A held-back ghost (family 97) answers WriteBack::kSkipKindSync: it is
    // looked at again on the next pass.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    virtual change_move::Movement OwnMovement() const = 0;
};

}  // namespace hacks
