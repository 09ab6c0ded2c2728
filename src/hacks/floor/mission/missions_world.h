#pragma once

// The missions on monsters, items and shops.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

class Mission7 : public Mission {};
class Mission10 : public Mission {};
class Mission14 : public Mission {
public:
    // 1 once a monster was marked.
    std::int32_t marked = 0;
};
class Mission15 : public Mission {};
class Mission16 : public Mission {};
class Mission20 : public Mission {
public:
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    std::int32_t step = 0;
};
class Mission21 : public Mission {
public:
    std::int32_t potDone = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};
};
class Mission29 : public Mission {};
class Mission30 : public Mission {
public:
    std::int32_t firstMark = 0;
    std::int32_t secondMark = 0;
};
class Mission31 : public Mission {};
class Mission32 : public Mission {
public:
    std::int32_t staffPlaced = 0;
};
class Mission33 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission34 : public Mission {
public:
    game::GameAddress markedAddress{};
    std::int32_t atMaximum = 0;
};
class Mission35 : public Mission {
public:
    std::int32_t count = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};
};
class Mission36 : public Mission {
public:
    std::int32_t guardMark = 0;
    std::int32_t levelMark = 0;
};
class Mission40 : public Mission {};
class Mission41 : public Mission {};
class Mission42 : public Mission {};
class Mission43 : public Mission {};
class Mission46 : public Mission {
public:
    std::int32_t tagSeen = 0;
};
class Mission47 : public Mission20 {};
class Mission48 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
};
class Mission49 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedKills = 0;
};
class Mission50 : public Mission {};
class Mission51 : public Mission {
public:
    game::GameAddress gitanAddress{};
};
class Mission52 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission53 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission54 : public Mission {};
class Mission57 : public Mission {
public:
    std::int32_t storedTotal = 0;
};
class Mission58 : public Mission {
public:
    game::GameAddress runawayAddress{};
};
class Mission60 : public Mission {
public:
    game::GameAddress koppaAddress{};
};
class Mission61 : public Mission {
public:
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t monsterC = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    // Oldest first.
    std::array<std::int32_t, 3> lastGains{};
};
class Mission99 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
};


}  // namespace mission
}  // namespace hacks
