#pragma once

// The hero and item rules the three Extreme hacks share, each table with one
// column per hack.
//
// A new weapon or shield gets a seal capacity drawn from its kind's row and
// a base strength; on every turn change the capacity limit and the base
// strength are set again. New staffs, pots and thrown items get their
// numbers from the number rows.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks::extreme {

// The hacks, as the columns of the tables.
enum class ExtremeClass : std::uint8_t { kExtreme, kExtreme2, kInsane };

// When the weapon and shield rule runs.
enum class WeaponShieldMode : std::uint8_t {
    kTurnChanged,  // the limit and the base strength
    kNewItem,      // the capacity of the kind's row first
};

// The seal bonus 0, 1 or 2 of a new item: Extreme draws it mod 3, the
// others by their weights.
int RollSealBonus(ExtremeClass which);

// A weapon or shield record (kinds 1 to 79); kWholeRecord when the rule set
// anything (always for a new item of kinds 1 to 75).
game::WriteBackMask ChangeWeaponShield(game::ObjView item, ExtremeClass which, WeaponShieldMode mode);

// The item hook: new-item rules, turn-change rules, and ExtremeInsane's
// bracelets that never wear out.
game::WriteBackMask ConvertExtremeItem(game::ObjView item, game::GameAddress itemAddress, ExtremeClass which);

// The hero hook of Extreme and Extreme2: status counters cancelled, and on
// the hack's floors a hero without gitan dies.
game::WriteBackMask ConvertExtremeHero(game::ObjView hero, ExtremeClass which);

// A running status counter of the hero (neither 0 nor 0xFFFF) at the
// record offset becomes 0xFFFF.
game::WriteBackMask CancelCounter(game::ObjView hero, std::uint16_t offset);

// ResetNedayashi on a new floor or adventure.
void ResetNedayashiOnNewFloor();

}  // namespace hacks::extreme
