#pragma once

// ZibunHojo selected as the menu selects it on a floor of a deep block of a dungeon type, run through the driver
// and the per-object pass with scripted draws. Hack() is the selected one.
//
//   class MyTest : public sim::ZibunHojoTest {};
//   PlayIn(16, 97);
//   PlaceNewMonster(80, 1);
//   Pass({39, 30});

#include <cstdint>

#include "game/records/chara_record.h"
#include "hacks/escape/zibun_hojo.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class ZibunHojoTest : public HakujaHackTest<hacks::VeyraHackZibunHojo> {
protected:
    ZibunHojoTest() { PlayIn(15, 10); }

    // ZibunHojo selected on current floor `floor` of a deep block of dungeon type `type`, after its floor start.
    hacks::VeyraHackZibunHojo& PlayIn(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        hacks::VeyraHackZibunHojo& hack = SelectIn<hacks::VeyraHackZibunHojo>(DeepDungeonSpec(type), floor, turns);
        OnCurrentFloor(floor, turns);
        return hack;
    }
    // A monster the driver has not stamped yet: no level at creation, asleep (bit 0x02 of +99).
    CharaBuilder PlaceNewMonster(std::uint16_t species, std::uint16_t level) {
        CharaBuilder monster = PlaceMonster(species, level);
        monster.Set(game::CharaRecord::kLevelAtCreation, 0).Set(game::CharaRecord::kFlagByte99, 0x02);
        return monster;
    }
};

}  // namespace sim
