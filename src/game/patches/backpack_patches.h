#pragma once

// The weapon-shield pair table of the backpack script (the BACKPACK module of
// the master data block): 11 entries of a shield kind byte and a weapon kind
// byte, ended by FF FF. An entry whose shield byte is 0x60 (no weapon or
// shield kind) is switched off.

#include <array>
#include <cstdint>

namespace game {

struct WeaponShieldPair {
    // The shield kind.
    std::uint16_t value;
    // The weapon kind.
    std::uint16_t key;
};

// The program's copy of the game's pristine table: pair i is the game's entry
// i; {255, 255} ends it.
inline constexpr std::array<WeaponShieldPair, 12> WeaponShieldPairTable{{
    {47, 29},
    {49, 4},
    {60, 15},
    {56, 7},
    {56, 14},
    {56, 13},
    {56, 24},
    {56, 31},
    {67, 28},
    {74, 38},
    {64, 27},
    {255, 255},
}};

const std::array<WeaponShieldPair, 12>& GetWeaponShieldPairTable();

// Switches the game's entry of the weapon kind off (off) or back to its
// pristine pair; nothing for a kind without an entry.
void SetBackpackEntryOff(std::uint16_t weaponKind, bool off);

// Whether the game's live entry of the weapon kind is on: false for a kind
// without an entry; true when the entry cannot be read.
bool IsBackpackEntryOn(std::uint16_t weaponKind);

}  // namespace game
