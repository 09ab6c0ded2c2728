#pragma once

// The missions on the hero, the turns, the time, the kills and the belongings.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

class Mission0 : public Mission {};
class Mission1 : public Mission {};
class Mission2 : public Mission {};
class Mission3 : public Mission {};
class Mission4 : public Mission {
public:
    // The hero's strength when drawn.
    std::int32_t storedStrength = 0;
};
class Mission5 : public Mission {};
class Mission6 : public Mission {};
class Mission8 : public Mission {};
class Mission9 : public Mission {};
class Mission11 : public Mission {};
class Mission12 : public Mission {};
class Mission13 : public Mission {};
class Mission17 : public Mission {};
class Mission18 : public Mission {};
class Mission19 : public Mission {};
class Mission22 : public Mission {
public:
    std::int32_t storedKills = 0;
};
class Mission23 : public Mission {
public:
    std::int32_t storedPlayTime = 0;
};
class Mission24 : public Mission {};
class Mission25 : public Mission {
public:
    std::int32_t storedKills = 0;
};
class Mission26 : public Mission {};
class Mission27 : public Mission {};
class Mission28 : public Mission {};
class Mission37 : public Mission {};
class Mission38 : public Mission {
public:
    std::int32_t storedLevel = 0;
};
class Mission39 : public Mission {
public:
    std::int32_t storedHp = 0;
};
class Mission44 : public Mission {};
class Mission45 : public Mission {};
class Mission55 : public Mission {
public:
    std::int32_t storedTurn = 0;
    std::int32_t storedKills = 0;
    std::int32_t window = 0;
    std::int32_t need = 0;
    // Oldest first: 1 for a turn with a kill.
    std::array<std::uint8_t, 10> history{};
};
class Mission56 : public Mission55 {};
class Mission59 : public Mission {
public:
    std::int32_t curseSet = 0;
};
class Mission62 : public Mission {};

}  // namespace mission
}  // namespace hacks
