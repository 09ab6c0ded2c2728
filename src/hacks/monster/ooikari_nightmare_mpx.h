#pragma once

#include <cstdint>

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPX". Its own rules are not built yet.
class VeyraHackOoikariNightmareMPX
    : public hack::ProfiledHack<VeyraHackOoikariNightmareMPX, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariNightmareMPX", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {28, 10}
    };

    // The bells and misfortunes with their information text.
    struct EventState {
        hack::InfoTextLines lines;
        // The total turns at the previous tick.
        std::int32_t lastTotalTurns = 0;
        // The misfortune drawn on this tick, 1-11; 0 = none.
        std::int32_t event = 0;
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }

    EventState eventState;
};

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPXEasy". Its own rules are not built yet.
class VeyraHackOoikariNightmareMPXEasy
    : public hack::ProfiledHack<VeyraHackOoikariNightmareMPXEasy, VeyraHackOoikariNightmareMPX> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariNightmareMPXEasy", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {28, 10}
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
};

}  // namespace hacks
