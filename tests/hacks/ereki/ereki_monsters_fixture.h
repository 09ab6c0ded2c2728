#pragma once

// ErekiCooperation selected as the menu selects it on a deep block of
// dungeon type 20: floor starts and new turns through the driver, with
// scripted random draws.
//
//   auto& hack = Play(5);
//   StartFloor(6);
//   NewTurn(11, {draws...});

#include <cstdint>

#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

inline constexpr std::uint8_t kErekiDungeonType = 20;

class ErekiCooperationTest : public HakujaHackTest<hacks::VeyraHackErekiCooperation, kErekiDungeonType> {
protected:
    using ErekiCooperation = hacks::VeyraHackErekiCooperation;
};

}  // namespace sim
