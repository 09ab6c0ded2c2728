#pragma once

// Per-call rules of single monster families that the deep-dungeon families
// share. Each changes the record buffer and answers
// WriteBack::kMainFields or kPairBytes when it changed something, else 0;
// the caller tests the level, the floor and whether the turn changed.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

// The states in which the movement hooks leave a ghost (family 97) alone:
// byte +60 is 8, it has no extension record, or that record's byte 0 is 17.
// The caller tests the family or the monster type.
bool GhostHeldBack(game::ConstObjView record, game::ConstObjExtView ext);

// SetCharaSpeed(speed) unless both speed words already have it.
game::WriteBackMask SpeedUnlessSet(game::ObjView record, std::int16_t speed);

// Family 76 on a changed turn. Level 1: the pair bytes once (+504 still 0).
// Level 3 on current floors to 43, while it holds its first item: speed 8
// and the routines of monster type 173; on 44-65 the same after routine
// index 4; from 66 routine word 2320 becomes routine index 4.
game::WriteBackMask Family76TurnRule(game::ObjView record, std::uint16_t level, std::uint16_t currentFloor);

// Family 108 at level 4 as the special variant (variant byte 1): speed 2.
game::WriteBackMask Family108Rule(game::ObjView record, std::uint16_t level);

// Family 115 on a changed turn (the caller tests the level): `fastSpeed`
// below a quarter of its maximum HP, back to 2 above it.
game::WriteBackMask Family115TurnRule(game::ObjView record, std::int16_t fastSpeed = 8);

// Family 120 at level 3 deep down on a changed turn: the monster the hero
// faces (the hero's +208) takes the routine of type 294 and loses bit 0x80
// of both movement bytes; any other moves as Pakorepu.
game::WriteBackMask Family120TurnRule(game::ObjView record, game::GameAddress address);

// A thief that fled with its loot (+504 at 2) and holds an item, on a
// changed turn: the item becomes an onigiri (kind 178, flags 1) and +504 0;
// WriteBack::kPairBytes. 0 for any other.
game::WriteBackMask ThiefLootTurnRule(game::ObjView record);
// The same for the big thieves, which then take the routines of monster
// types 206 (modes 10, 13, 2 and 3) and 268 (mode 4); kPairBytes and
// kMainFields.
game::WriteBackMask BigThiefLootTurnRule(game::ObjView record);

}  // namespace hacks
