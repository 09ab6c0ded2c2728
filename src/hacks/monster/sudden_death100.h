/*
 * Passes 100 to StoreDeathCounter at Init and returns its result; the profile supplies name,
 * version and dungeons, and all other behaviour is inherited.
 */
#pragma once

#include "hacks/monster/sudden_death.h"

namespace hacks {

// Menu "Monster" > "SuddenDeath" > "SuddenDeath100".
class VeyraHackSuddenDeath100 : public hack::ProfiledHack<VeyraHackSuddenDeath100, VeyraHackSuddenDeath> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuddenDeath100", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int Init() override { return StoreDeathCounter(100); }
};

}  // namespace hacks
