// Chest's turn-by-turn movement, its techniques and its starting items.

#include "hacks/monster/chest.h"

#include <array>
#include <cstdint>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_turn_rules.h"

namespace hacks {

namespace chest {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;

// Family 97 at level 1, left alone in its held-back states.
constexpr std::uint32_t kGhostType = 222;

// Whose movement a monster takes on a turn: the type of its walking and
// attack routines (+466, +468 to +472) and the type of its routine +476.
struct Movement {
    std::uint32_t walking;
    std::uint32_t special;
};
// Even floor turns.
constexpr Movement kBorrowedMovement{350, 360};

void ApplyMovement(game::ObjView monster, const Movement& movement) {
    const int walking = static_cast<int>(movement.walking);
    game::ApplyMonsterToChara(monster, walking, CharaChangeMode::kRoutine466);
    game::ApplyMonsterToChara(monster, walking, CharaChangeMode::kRoutines468To472);
    game::ApplyMonsterToChara(monster, static_cast<int>(movement.special), CharaChangeMode::kRoutine476From16);
}

// The dash attack and the tackle: the only techniques at the start, their
// field +4 cleared at every floor start.
constexpr std::array<std::uint16_t, 2> kHigiIds{277, 278};
constexpr std::uint16_t kHigiField = 4;
constexpr std::array<game::HigiFieldValue, 2> kHigiFields{{{kHigiIds[0], kHigiField, 0}, {kHigiIds[1], kHigiField, 0}}};

constexpr std::uint16_t kSynthesisPot = 397;
constexpr std::int32_t kPotRoom = 5;
constexpr IdentifiedItem kStartingItems[] = {{12}, {kSynthesisPot, kPotRoom}};

}  // namespace
}  // namespace chest

VeyraHackChest::Mask VeyraHackChest::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace chest;
    if (!hack::TurnCounterChanged() || !game::IsEnemyMonsterKind(obj)) return 0;
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    if (id == kGhostType && GhostHeldBack(obj, ext)) return 0;
    const bool oddTurn = game::TheGameSnapshot().floorTurns % 2 != 0;
    ApplyMovement(obj, oddTurn ? Movement{id, id} : kBorrowedMovement);
    return game::WriteBack::kMainFields;
}

void VeyraHackChest::Cds1Higi() {
    for (const game::HigiFieldValue& field : chest::kHigiFields) game::SetHigiField(field);
}

int VeyraHackChest::AddHaveItem() { return AddIdentifiedItemsOtherwiseZero(chest::kStartingItems); }

void VeyraHackChest::ChangeHigi() { ClearAllHigiAtStartThenSet(chest::kHigiIds); }

}  // namespace hacks
