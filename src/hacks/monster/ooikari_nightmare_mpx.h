#pragma once

#include <cstdint>
#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPX". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackOoikariNightmareMPX : public hack::VeyraHackNormalHackBase {
public:
    // The bells and misfortunes with their information text.
    struct EventState {
        hack::InfoTextLines lines;
        // The total turns at the previous tick.
        std::int32_t lastTotalTurns = 0;
        // The misfortune drawn on this tick, 1-11; 0 = none.
        std::int32_t event = 0;
    };

    std::string GetHackName() const override;

    EventState eventState;
};

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPXEasy". Its rules are not built yet: selected,
// it changes nothing beyond what the driver does for every hack.
class VeyraHackOoikariNightmareMPXEasy : public VeyraHackOoikariNightmareMPX {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
