/*
 * Passes hero and item records to the shared Extreme rules as class kExtreme2, and moves the
 * floor's turn count forward outside three dungeons.
 */
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/floor/turn_counters.h"
#include "hacks/monster/monsterplus/extreme_rules.h"

namespace hacks {

namespace {

constexpr game::DungeonSet kExtreme2TurnsKeptIn{game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken,
                                              game::kDungeonMumyouJigoku};
// Turns 799 to 1298 are moved; 798 and 1299 are left alone.
constexpr std::uint16_t kExtreme2FirstMovedTurn = 799;
constexpr std::uint16_t kExtreme2MovedToTurn = 1299;

}  // namespace

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme2::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return extreme::ConvertExtremeHero(obj, extreme::ExtremeClass::kExtreme2);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    return extreme::ConvertExtremeItem(obj, objAddress, extreme::ExtremeClass::kExtreme2);
}

// The object only serves as the occasion for the check: its record is neither read nor changed, so
// the mask is 0 on both paths.
hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme2::ObjConvertType79(ObjView, GameAddress) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (kExtreme2TurnsKeptIn.Has(snapshot.dungeonType)) return 0;
    // The upper bound is exclusive, so the count written here falls outside the range and is not
    // moved again.
    if (snapshot.floorTurns >= kExtreme2FirstMovedTurn && snapshot.floorTurns < kExtreme2MovedToTurn) {
        game::SetFloorTurnCount(kExtreme2MovedToTurn);
    }
    return 0;
}

}  // namespace hacks
