#pragma once

// Season selected as the menu selects it on a deep block of type 16, with
// its three saved bytes and its information window at hand.
//
//   SetStateBytes({3, 2, 17});
//   hacks::VeyraHackSeason& hack = Play(18);
//   StartFloor(19, {draws...});
//   EXPECT_EQ(StateBytes(), (std::array<std::uint8_t, 3>{0, 5, 19}));

#include <array>
#include <cstdint>
#include <string>

#include "hacks/floor/season.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class SeasonTest : public UraHakujaHackTest<hacks::VeyraHackSeason> {
protected:
    using Season = hacks::VeyraHackSeason;

    std::array<std::uint8_t, 3> StateBytes() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game::kHigiFlags.address, 3);
        return {bytes[0], bytes[1], bytes[2]};
    }
    void SetStateBytes(const std::array<std::uint8_t, 3>& bytes) { Mem().SetBytes(game::kHigiFlags.address, bytes); }
    static std::string InfoText() { return InfoWindowText(); }
};

}  // namespace sim
