#pragma once

// The hack window's context: what the hacks and the game-record routines
// share across ticks. One object for the whole program, always present.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/settings/hack_options.h"

namespace hack {

class VeyraHack;

// The options of the "VeyraHack" section (OptionShikibetsu, OptionRing,
// OptionShareItem, AId, APass) are this context's own fields, the one copy:
// the hack window's settings load them into it and save them from it.
struct HackContext : settings::HackOptions {
    // As recorded at the hack driver's last tick.
    std::uint16_t turn = 0;
    std::uint16_t currentFloor = 0;
    std::uint16_t floorIndex = 0;
    // The driver's copy of the floor-state record's counter (+492): raised
    // with the game's for every floor item a hook converted.
    std::uint8_t floorStateCounter = 0;

    // The selected hack, owned by the hack window; null while none is selected.
    VeyraHack* currentHack = nullptr;

    // Pot kind -> content addresses of the pots of that kind; rebuilt every tick.
    std::map<std::uint16_t, std::vector<std::uint32_t>> tsuboContentsMap;

    // Copies of seal 72 on the equipped shield from which the shield's values
    // stand in for the weapon's; 1 whenever a hack is selected.
    std::int32_t shieldAttackThreshold = 1;
};

// Never null: the context exists for the life of the program.
HackContext& TheHackContext();

}  // namespace hack
