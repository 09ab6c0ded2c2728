#pragma once

// A hack: one alternative rule set. The hack driver calls its hooks inside
// the tick while the game is frozen.

#include <cstdint>

namespace hack {

class VeyraHack {
public:
    virtual ~VeyraHack() = default;

    // True when the hack runs in that dungeon type (the driver runs every
    // hack in dungeon type 1 as well); the base answers false.
    virtual bool CanPlayDungeon(std::uint8_t dungeonType) const;
};

}  // namespace hack
