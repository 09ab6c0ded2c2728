/*
 * Passes 80 to StoreDeathCounter at Init and returns its result; the profile supplies name,
 * version and dungeons, and all other behaviour is inherited.
 */
#pragma once

#include "hacks/monster/sudden_death.h"

namespace hacks {

// Menu "Monster" > "SuddenDeath" > "SuddenDeath80".
class VeyraHackSuddenDeath80 : public hack::ProfiledHack<VeyraHackSuddenDeath80, VeyraHackSuddenDeath> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuddenDeath80", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int Init() override { return StoreDeathCounter(80); }
};

}  // namespace hacks
