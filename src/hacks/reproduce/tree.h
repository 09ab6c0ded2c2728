#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "game/memory/game_address.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/http_api_tree.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Tree". Its own rules are not built yet.
class VeyraHackTree : public hack::ProfiledHack<VeyraHackTree, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Tree", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // A hero value raised by a node's reward: code 0 strength, 1 HP, 2 maximum
    // fullness, 3 gitan, 4 experience.
    struct HeroBonus {
        std::int32_t value = 0;
        std::int32_t code = 0;
    };

    // Tree points and enemy points a rebuilt tree starts with.
    std::int32_t initialPoint = 5;
    std::int32_t initialEnemyPoint = 5;
    // Where the game keeps the tree's state between sessions.
    game::GameAddress stateAddress{0xB714C0};
    HttpApiTree treeApi;
    // Floor seen at the last floor start; 200: the state was not read back yet.
    std::int32_t lastFloor = 200;
    std::mutex bonusMutex;
    std::vector<HeroBonus> bonusQueue;
};

}  // namespace hacks
