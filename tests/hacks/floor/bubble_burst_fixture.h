#pragma once

// A BubbleBurst economy selected as the menu selects it on a deep block of
// type 16, with its states and its information window at hand.
//
//   class BubbleBurstTest : public BubbleEconomyTest<hacks::VeyraHackBubbleBurst> {};
//   auto& hack = Play(30);
//   SetStates(hack, {3, 3, 3, 3, 6});
//   NewTurn(11);

#include <array>
#include <cstdint>
#include <string>

#include "hacks/floor/bubble_burst.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hack_pass.h"

namespace sim {

template <typename HackClass>
class BubbleEconomyTest : public UraHakujaHackTest<HackClass> {
protected:
    using Base = hacks::VeyraHackBubbleBurstBase;
    using States = std::array<std::int32_t, hacks::kBubbleSectorCount>;

    // The five states as the window lists them.
    static void SetStates(HackClass& hack, const States& states) { hack.states = states; }
    static std::string InfoText() { return InfoWindowText(); }
    // The hack selected on `floor` after the driver's first tick, which starts
    // the floor and rolls the states.
    HackClass& PlayStarted(std::uint16_t floor) {
        HackClass& hack = this->Play(floor);
        this->DriverTick();
        return hack;
    }
};

}  // namespace sim
