#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Isekai". Its own rules are not built yet.
class VeyraHackIsekai : public hack::ProfiledHack<VeyraHackIsekai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Isekai", .dungeons = {game::kDungeonUraHakuja}};

    // One companion slot; these defaults are a free slot.
    struct Entry {
        // Game address of the companion's character record; 0 = free.
        std::uint32_t address = 0;
        // The companion's order, 0 to 3.
        std::int32_t order = 1;
        // Map column and row when last seen.
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t species = 0;
        std::uint16_t level = 0;
        // The hero's level at the slot's last update.
        std::uint8_t heroLevel = 0;
        // The window text must be rebuilt.
        std::uint8_t dirty = 1;
        // Apply the order on the next pass even without a new turn.
        std::uint8_t refresh = 0;
    };

    static constexpr std::size_t kCompanionCount = 5;

    std::array<Entry, kCompanionCount> companions{};
    // Gitan piles counted since the hero hook last reset it.
    std::int32_t gitanCounter = 0;
};

}  // namespace hacks
