#pragma once

// Per-object hook bodies that hack classes of several menu categories share:
// their ObjConvertVeyra, ObjConvertItem, ObjConvertTrap, ObjConvertMonster
// and ObjConvertFloorState call one of these. Each edits the record buffers
// in place and answers the write-back bits of what the pass must write;
// only MoveFloorStateOffMapOnFloor99 and SwitchSleepBraceletBySeals write
// to the game themselves.

#include <cstdint>

#include "game/data/dungeon_data.h"
#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/monster_status_control.h"

namespace hacks {

// The hero dies once the play time is above kPlayTimeLimit.
inline constexpr std::uint32_t kPlayTimeLimit = 324000;
game::WriteBackMask KillHeroAfterPlayTimeLimit(game::ObjView hero);

// Gitan as the hero's life: at total turns 1 or fewer a hero without gitan
// gets `startingGitan`; a hero still without gitan dies for good.
game::WriteBackMask KeepGitanAsLife(game::ObjView hero, std::uint32_t startingGitan);

// On current floor 1 a hero below level 5 starts at level 5 (HP 35 of 35,
// experience 100).
game::WriteBackMask RaiseHeroToLevel5OnFloor1(game::ObjView hero);

// The hero regenerates no HP: the byte +405 held at 0xFF; true when it was set.
bool StopHeroRegen(game::ObjView hero);

// A new or changed item becomes identified.
game::WriteBackMask IdentifyNewItem(game::ObjView item);

// A new or changed weapon or shield whose pristine seal capacity v is not 0
// gets v + 1 plus 0 to 2 (at most 16); every new or changed weapon or
// shield becomes identified. Other items: 0.
game::WriteBackMask RaiseNewWeaponSealCapacity(game::ObjView item);

// The items of the MonsterPlus2020 group: new weapons and shields get their
// seal capacity (v + 1 on floor number 1, kind 6 v + 2; else v or v + 1),
// +3 becomes +2, identified; pots 390 and 401 hold 2, pot 394 holds 1. On a
// changed turn: the weapons' own descriptions, kind 567 sells for 1000,
// staffs of an identified kind become identified.
game::WriteBackMask Convert2020Item(game::ObjView item, game::GameAddress itemAddress);
// The word of the group's weapons and shields with a description of their
// own: bit 0x20 of +450 clear. True when it changed.
bool Clear2020DescribedKindBit(game::ObjView item);

// A plain trap not yet shown whose kind differs from its stamp becomes shown.
game::WriteBackMask ShowPlainTrap(game::ObjView trap, game::ObjExtView ext);
// The same for a trap of the kind, plain or not.
game::WriteBackMask ShowChangedTrapOfKind(game::ObjView trap, game::ObjExtView ext, std::uint16_t kind);

// What the mark does to monster types 320-328 after their stored status.
enum class MarkedTypes320To328 : std::uint8_t {
    kLiveStatus,   // they take their own live status again
    kKeepStored,   // they keep the stored status just applied
};
// A monster whose name carries no change mark gets the hack's stored status
// and the mark; a marked one is left alone.
game::WriteBackMask ApplyStatusOnceToMonster(const hack::MonsterStatusControl& statuses, game::ObjView monster,
                                             game::ObjExtView ext,
                                             MarkedTypes320To328 types320To328 = MarkedTypes320To328::kLiveStatus);

// On current floors `first` to `last` the floor-state object leaves the map
// (moved to 0, 0 in the game; nothing while it stands there). Answers 0.
game::WriteBackMask MoveFloorStateOffMapOnFloors(game::ConstObjView record, game::GameAddress recordAddress,
                                                 std::uint16_t first, std::uint16_t last);
// The same on current floor 99.
game::WriteBackMask MoveFloorStateOffMapOnFloor99(game::ConstObjView record, game::GameAddress recordAddress);

// On a new turn on a current floor of `floors` the dungeon state moves to
// floor 99 (floor number and current floor, a floor change); nothing once
// its floor number is 99.
game::WriteBackMask JumpToFloor99OnNewTurn(game::ObjView state, game::FloorRange floors);

// Item kind 358 takes script routine 3997 on current floor 99 and 3998
// elsewhere; the whole record when the routine changed.
game::WriteBackMask SetKind358RoutineByFloor(game::ObjView item);

// The two-bracelet rule: while both bracelet slots are filled the floor turn
// T is remembered (when none is, or on every tick for kEveryTick); a
// remembered turn more than one away from T slows the hero (the speed word's
// low byte 1, counter +418 8). An empty slot forgets the turn (0).
enum class BraceletTurnOrder : std::uint8_t {
    kSigned,    // as 32-bit signed values
    kUnsigned,  // as uint32, T - 1 wrapping: at T = 0 any remembered turn is behind
};
enum class BraceletTurnStamp : std::uint8_t { kWhenForgotten, kEveryTick };
struct BraceletRuleResult {
    std::uint32_t braceletTurn;
    game::WriteBackMask mask;
};
BraceletRuleResult ApplyTwoBraceletRule(game::ObjView hero, std::uint32_t braceletTurn, BraceletTurnOrder order,
                                        BraceletTurnStamp stamp);

// The monster dies holding its Ereki box `boxKind` (current held item, flags
// 1, number 0): +412 and +444 become 1, the hero its slayer (+208), HP 0,
// +404 0x1005 and no experience given. Answers kMainFields.
game::WriteBackMask LeaveErekiBox(game::ObjView monster, std::uint16_t boxKind);

// The equipped shield holding seal 74 or 85 directly followed by seal 89
// makes every test of bracelet kind 101 answer 1; without them the tests are
// the game's own. Only differing bytes are written. True when sealed.
bool SwitchSleepBraceletBySeals();

// The Nedayashi value (the dungeon state's word +348) goes back to 0xFFFF,
// in the snapshot and in the game; nothing while it is 0xFFFF.
void ResetNedayashi();

// An item in place state 80 becomes a wind stone (567) with chance 12 in
// 256 while the floor starts, the draw taken first; true when it did.
bool TurnShopItemIntoWindStone(game::ObjView item);

}  // namespace hacks
