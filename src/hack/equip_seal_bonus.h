#pragma once

// The strength the equipped weapon and shield give with their seals, as the
// game keeps it in the hero's inventory record (+348..+359).

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace hack {

struct EquipStrength {
    std::uint16_t weaponBase = 0;
    std::int16_t weaponNumber = 0;  // the low half of the weapon's +140
    std::int16_t attack = 0;        // from seals and pairs
    std::uint16_t shieldBase = 0;
    std::int16_t shieldNumber = 0;
    std::int16_t defence = 0;

    friend bool operator==(const EquipStrength&, const EquipStrength&) = default;
};

enum class PairBonus { kCounted, kLeftOut };

// The equipment's strength with the bonuses of seals 35, 40, 41, 72, 73, 84
// and 85, the weapon-shield pairs (while the game's backpack entry of the
// weapon is on) and, with seal 73 on the shield, 10 defence for each ally on
// the floor. Bonuses do not take the strength below minus the base and
// number in `inventory` (the game's record 9). From the current hack's
// threshold of seal 72 (1 without a hack for this dungeon) the shield stands
// in for the weapon. Without equipped weapon and shield `out` is unchanged.
void CalcEquipSealBonus(EquipStrength& out, game::ConstObjView inventory, PairBonus pairBonus);

// The six words into the game at +348 of the inventory record at
// `inventoryAddress`: only the bytes that differ from `inventory`, its buffer.
void WriteEquipStrength(game::ConstObjView inventory, game::GameAddress inventoryAddress,
                        const EquipStrength& strength);

}  // namespace hack
