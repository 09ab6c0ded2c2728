/*
 * Supplies the item, hero and starting-gear hooks of the MonsterPlusExtremeInsane hack. The hero
 * hook only triggers a per-floor reset, and the item hook hands the work to the shared extreme
 * rules. The two start hooks look at the dungeon type in the game snapshot to decide what the hero
 * begins with.
 */
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/monster/monsterplus/extreme_rules.h"

namespace hacks {

namespace {

constexpr std::uint8_t kInsaneBraceletType = 28;
constexpr std::uint16_t kInsaneBraceletKind = 89;

// The techniques an adventure starts with in these dungeon types.
constexpr game::DungeonSet kInsaneHigiTypes{game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken,
                                           game::kDungeonMumyouJigoku, game::kDungeonFightIppatsu};
constexpr std::array<std::uint16_t, 21> kInsaneStartHigi{261, 264, 265, 266, 267, 268, 269, 270, 274, 277, 292,
                                                         296, 306, 315, 323, 324, 325, 326, 327, 329, 330};

}  // namespace

hack::VeyraHack::Mask VeyraHackMonsterPlusExtremeInsane::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) {
    // The reset happens as a side effect; the answer is 0 because the hero record passed in is not
    // edited.
    extreme::ResetNedayashiOnNewFloor();
    return 0;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusExtremeInsane::ObjConvertItem(ObjView obj, ObjExtView,
                                                                        GameAddress objAddress) {
    return extreme::ConvertExtremeItem(obj, objAddress, extreme::ExtremeClass::kInsane);
}

int VeyraHackMonsterPlusExtremeInsane::AddHaveItem() {
    // Only type 28 passes on the helper's result; other types add nothing and answer 1.
    if (game::TheGameSnapshot().dungeonType == kInsaneBraceletType) return hacks::AddIdentifiedItem(kInsaneBraceletKind);
    return 1;
}

void VeyraHackMonsterPlusExtremeInsane::ChangeHigi() {
    const bool gives = kInsaneHigiTypes.Has(game::TheGameSnapshot().dungeonType);
    // The call is made in both cases: an empty span still clears the techniques, so dungeon types
    // outside the set start with none.
    hacks::ClearAllHigiAtStartThenSet(gives ? std::span<const std::uint16_t>(kInsaneStartHigi)
                                           : std::span<const std::uint16_t>());
}

}  // namespace hacks
