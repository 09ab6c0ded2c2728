#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterChaos". Its own rules are not built yet.
class VeyraHackMonsterChaos : public hack::ProfiledHack<VeyraHackMonsterChaos, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterChaos", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    // What a chaos monster becomes; an empty entry counts as none.
    struct NameEntry {
        // Written into the monster's name field.
        std::string name;
        // Monster type ids; 0 = none.
        std::int32_t monsterA = 0;
        std::int32_t monsterB = 0;
    };

    // Key family * 256 + level (level 0 for families 91 and 95).
    std::map<std::int32_t, NameEntry> chaosMonsters;
};

}  // namespace hacks
