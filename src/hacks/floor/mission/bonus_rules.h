#pragma once

// The rules of the bonus list, and the empty rule.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

class BonusPenalty0 : public BonusPenalty {};
class BonusPenalty1 : public BonusPenalty {};
class BonusPenalty2 : public BonusPenalty {};
class BonusPenalty3 : public BonusPenalty {};
class BonusPenalty4 : public BonusPenalty {};
class BonusPenalty5 : public BonusPenalty {};
class BonusPenalty6 : public BonusPenalty {};
class BonusPenalty7 : public BonusPenalty {};
class BonusPenalty8 : public BonusPenalty {};
class BonusPenalty9 : public BonusPenalty {};
class BonusPenalty10 : public BonusPenalty {};
class BonusPenalty11 : public BonusPenalty {};
class BonusPenalty12 : public BonusPenalty {};
class BonusPenalty13 : public BonusPenalty {};
class BonusPenalty14 : public BonusPenalty {};
class BonusPenalty15 : public BonusPenalty {};
class BonusPenalty16 : public BonusPenalty {};
class BonusPenalty17 : public BonusPenalty {};
class BonusPenalty18 : public BonusPenalty {};
class BonusPenalty19 : public BonusPenalty {};
class BonusPenalty20 : public BonusPenalty {};
class BonusPenalty21 : public BonusPenalty {};
class BonusPenalty22 : public BonusPenalty {};
class BonusPenalty23 : public BonusPenalty {};
class BonusPenalty24 : public BonusPenalty {};
class BonusPenalty25 : public BonusPenalty {};
class BonusPenalty26 : public BonusPenalty {};
class BonusPenalty27 : public BonusPenalty {};
class BonusPenalty28 : public BonusPenalty {};
class BonusPenalty29 : public BonusPenalty {};
class BonusPenalty30 : public BonusPenalty {};
class BonusPenalty31 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty32 : public BonusPenalty {};
class BonusPenalty33 : public BonusPenalty {};
class BonusPenalty34 : public BonusPenalty {
public:
    game::GameAddress lastWeapon{};
    game::GameAddress lastShield{};
};
class BonusPenalty35 : public BonusPenalty {};
class BonusPenalty36 : public BonusPenalty {};
class BonusPenalty37 : public BonusPenalty {};
class BonusPenalty38 : public BonusPenalty {};
class BonusPenalty39 : public BonusPenalty {};
class BonusPenalty40 : public BonusPenalty {};
class BonusPenalty41 : public BonusPenalty {};
class BonusPenalty42 : public BonusPenalty {};
class BonusPenalty43 : public BonusPenalty {};
class BonusPenalty44 : public BonusPenalty {};
class BonusPenalty45 : public BonusPenalty {};
class BonusPenalty46 : public BonusPenalty {};
class BonusPenalty47 : public BonusPenalty {};
class BonusPenalty300 : public BonusPenalty {};


}  // namespace mission
}  // namespace hacks
