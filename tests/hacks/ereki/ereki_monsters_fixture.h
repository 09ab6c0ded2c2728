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
#include "hacks/ereki/ereki_fixture.h"

namespace sim {

class ErekiCooperationTest : public ErekiHackTest<hacks::VeyraHackErekiCooperation> {
protected:
    using ErekiCooperation = hacks::VeyraHackErekiCooperation;
};

}  // namespace sim
