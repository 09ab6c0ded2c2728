// DevilKangaroo's monster hook.

#include "hacks/monster/devil_kangaroo.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"

namespace hacks {

namespace devil_kangaroo {
namespace {

using game::CharaChangeMode;

// Both ends belong to the range, so it spans 56 families; the 13 kept ones all lie inside it,
// which leaves 43 that can be converted.
constexpr std::uint16_t kFirstFamily = 76;
constexpr std::uint16_t kLastFamily = 131;
constexpr std::array<std::uint16_t, 13> kKeptFamilies{89, 91, 94, 95, 97, 104, 116, 123, 124, 125, 126, 127, 130};

// The current floor from which it acts: earlier in one dungeon.
constexpr std::uint16_t kFirstFloor = 50;
constexpr game::DungeonType kEarlyDungeon = game::kDungeonSaruki;
constexpr std::uint16_t kEarlyFirstFloor = 25;

// One monster in this many.
constexpr std::uint32_t kDrawOf = 16;
constexpr int kDevilKangarooType = 264;
constexpr CharaChangeMode kTakenRoutines[] = {
    CharaChangeMode::kRoutine466,
    CharaChangeMode::kRoutines468To472,
    CharaChangeMode::kRoutine476From16,
};

bool IsTakingFamily(std::uint16_t family) {
    return family >= kFirstFamily && family <= kLastFamily && std::ranges::find(kKeptFamilies, family) == kKeptFamilies.end();
}

// The limit is inclusive: floor 25 passes in kEarlyDungeon, while in other dungeons floor 49 fails
// and floor 50 passes.
bool IsDeepEnough() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t first = snapshot.dungeonType == kEarlyDungeon ? kEarlyFirstFloor : kFirstFloor;
    return snapshot.currentFloor >= first;
}

}  // namespace
}  // namespace devil_kangaroo

VeyraHackDevilKangaroo::Mask VeyraHackDevilKangaroo::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace devil_kangaroo;
    if (!game::IsCharaChanged(obj) || !IsTakingFamily(obj[game::CharaRecord::kSpecies])) return 0;
    // The draw stands last, so only a changed monster of a taking family on a deep enough floor
    // uses up a random number. Of the results 0 to 15 only 0 converts.
    if (!IsDeepEnough() || game::GetRandomBelow(kDrawOf) != 0) return 0;
    // Each mode copies one group of routines from type 264, so the list of modes decides how much
    // of the monster is replaced.
    for (const CharaChangeMode mode : kTakenRoutines) game::ApplyMonsterToChara(obj, kDevilKangarooType, mode);
    return game::WriteBack::kMainFields;
}

}  // namespace hacks
