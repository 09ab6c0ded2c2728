#pragma once

// YarukaYarareruka selected as the menu selects it, in a dungeon of type 16
// whose block reaches the deep floors: floor starts and new turns through
// the driver.

#include <cstdint>
#include <vector>

#include "hacks/monster/yaruka_yarareruka.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::uint8_t kYarukaDungeon = 16;

class YarukaTest : public MonsterHackTest {
protected:

    // The hack selected on `floor` of a dungeon whose block is `spec`, the
    // floor turn counter at 10.
    hacks::VeyraHackYarukaYarareruka& PlayIn(const DungeonBlockSpec& spec, std::uint16_t floor = 5) {
        return SelectIn<hacks::VeyraHackYarukaYarareruka>(spec, floor);
    }
    hacks::VeyraHackYarukaYarareruka& Play(std::uint16_t floor = 5) { return PlayIn(DeepDungeonSpec(kYarukaDungeon), floor); }

    // `count` bytes at a data-block offset as the game holds them.
    std::vector<std::uint8_t> Held(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
    std::uint16_t HeldU16BE(std::uint32_t offset) {
        const std::vector<std::uint8_t> bytes = Held(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
};

}  // namespace sim
