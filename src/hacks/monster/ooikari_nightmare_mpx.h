#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPX". Its own rules are not built yet.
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
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow28x10; }

    EventState eventState;
};

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPXEasy". Its own rules are not built yet.
class VeyraHackOoikariNightmareMPXEasy : public VeyraHackOoikariNightmareMPX {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow28x10; }
};

}  // namespace hacks
