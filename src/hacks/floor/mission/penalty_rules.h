#pragma once

// The rules of the penalty list.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

class BonusPenalty101 : public BonusPenalty {};
class BonusPenalty102 : public BonusPenalty {};
class BonusPenalty103 : public BonusPenalty {};
class BonusPenalty104 : public BonusPenalty {};
class BonusPenalty105 : public BonusPenalty {};
class BonusPenalty106 : public BonusPenalty {};
class BonusPenalty107 : public BonusPenalty {};
class BonusPenalty108 : public BonusPenalty {};
class BonusPenalty109 : public BonusPenalty {};
class BonusPenalty110 : public BonusPenalty {};
class BonusPenalty111 : public BonusPenalty {};
class BonusPenalty112 : public BonusPenalty {};
class BonusPenalty113 : public BonusPenalty {};
class BonusPenalty114 : public BonusPenalty {};
class BonusPenalty115 : public BonusPenalty {};
class BonusPenalty116 : public BonusPenalty {};
class BonusPenalty117 : public BonusPenalty {};
class BonusPenalty118 : public BonusPenalty {};
class BonusPenalty119 : public BonusPenalty {};
class BonusPenalty120 : public BonusPenalty {};
class BonusPenalty121 : public BonusPenalty {};
class BonusPenalty122 : public BonusPenalty {};
class BonusPenalty123 : public BonusPenalty {};
class BonusPenalty124 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty125 : public BonusPenalty {
public:
    std::int32_t chosenSpecies = 0;
};
class BonusPenalty126 : public BonusPenalty {};
class BonusPenalty127 : public BonusPenalty {};
class BonusPenalty128 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty129 : public BonusPenalty {};
class BonusPenalty130 : public BonusPenalty {};
class BonusPenalty131 : public BonusPenalty {};
class BonusPenalty132 : public BonusPenalty {};
class BonusPenalty133 : public BonusPenalty {};
class BonusPenalty134 : public BonusPenalty {};
class BonusPenalty135 : public BonusPenalty {};
class BonusPenalty136 : public BonusPenalty {};
class BonusPenalty137 : public BonusPenalty {};
class BonusPenalty138 : public BonusPenalty {
public:
    std::int32_t placed = 0;
};
class BonusPenalty139 : public BonusPenalty {
public:
    std::int32_t statusOffset = 0;
};

}  // namespace mission
}  // namespace hacks
