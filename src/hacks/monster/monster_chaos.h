#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterChaos". Its own rules are not built yet.
class VeyraHackMonsterChaos : public hack::VeyraHackNormalHackBase {
public:
    // What a chaos monster becomes; an empty entry counts as none.
    struct NameEntry {
        // Written into the monster's name field.
        std::string name;
        // Monster type ids; 0 = none.
        std::int32_t monsterA = 0;
        std::int32_t monsterB = 0;
    };

    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }

    // Key family * 256 + level (level 0 for families 91 and 95).
    std::map<std::int32_t, NameEntry> chaosMonsters;
};

}  // namespace hacks
