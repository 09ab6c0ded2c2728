/*
 * Passes 50 to StoreDeathCounter at Init and returns its result; the profile supplies name,
 * version and dungeons, and all other behaviour is inherited.
 */
#pragma once

#include "hacks/monster/sudden_death.h"

namespace hacks {

// Menu "Monster" > "SuddenDeath" > "SuddenDeath50".
class VeyraHackSuddenDeath50 : public hack::ProfiledHack<VeyraHackSuddenDeath50, VeyraHackSuddenDeath> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuddenDeath50", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int Init() override { return StoreDeathCounter(50); }
};

}  // namespace hacks
