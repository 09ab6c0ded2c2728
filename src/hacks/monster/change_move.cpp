// The ChangeMove classes' monster hook.

#include "hacks/monster/change_move.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/write_back.h"
#include "hacks/common/monster_turn_rules.h"

namespace hacks {

namespace change_move {
namespace {

// Both ends belong to the range: ObjConvertMonster turns away 73 and 133 but converts 74 and 132.
constexpr std::uint16_t kFirstFamily = 74;
constexpr std::uint16_t kLastFamily = 132;
constexpr std::uint16_t kGhostFamily = 97;

// monsterType and mode matter only for kMonsterType; the kPakorepu branch reads neither, so
// kPakorepuMovement can leave them at their defaults.
void Apply(game::ObjView obj, const Movement& movement) {
    switch (movement.source) {
    case MoveSource::kMonsterType: game::ApplyMonsterToChara(obj, movement.monsterType, movement.mode); break;
    case MoveSource::kPakorepu: game::SetCharaMovePakorepu(obj); break;
    }
}

}  // namespace
}  // namespace change_move

VeyraHackChangeMove::Mask VeyraHackChangeMove::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace change_move;
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t family = obj[game::CharaRecord::kSpecies];
    if (family < kFirstFamily || family > kLastFamily) return 0;
    // This has to come before Apply: a held-back ghost must leave with its movement untouched.
    if (family == kGhostFamily && GhostHeldBack(obj, ext)) return game::WriteBack::kSkipKindSync;
    Apply(obj, OwnMovement());
    return game::WriteBack::kMainFields;
}

}  // namespace hacks
