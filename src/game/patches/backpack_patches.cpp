/*
 * Switches single entries of the game's weapon-shield pair table off and on. The setter and the
 * query both turn a weapon kind into an index through FindPair, then into a block offset. The
 * program's copy supplies the bytes to put back, while the query reads the live shield byte.
 */
#include "game/patches/backpack_patches.h"

#include <cstddef>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"

namespace game {

namespace {

constexpr DataOffset kPairTable{0xCF7FA};
constexpr std::uint8_t kEntryOff = 0x60;
constexpr std::uint16_t kEndMark = 255;

// The index of the weapon kind's pair, up to the end mark.
constexpr std::optional<std::size_t> FindPair(std::uint16_t weaponKind) {
    for (std::size_t i = 0; i < WeaponShieldPairTable.size(); ++i) {
        const WeaponShieldPair& pair = WeaponShieldPairTable[i];
        // The end test comes before the key test; otherwise kind 255 would match the last pair and
        // a write could replace the end mark.
        if (pair.key == kEndMark && pair.value == kEndMark) break;
        if (pair.key == weaponKind) return i;
    }
    return std::nullopt;
}
static_assert(FindPair(31) == 7 && !FindPair(5) && !FindPair(kEndMark));

// An entry takes two bytes: index 7 (weapon kind 31) lies at 0xCF7FA + 14 = 0xCF808.
constexpr DataOffset EntryOffset(std::size_t index) { return kPairTable + static_cast<std::uint32_t>(2 * index); }

}  // namespace

const std::array<WeaponShieldPair, 12>& GetWeaponShieldPairTable() { return WeaponShieldPairTable; }

void SetBackpackEntryOff(std::uint16_t weaponKind, bool off) {
    const std::optional<std::size_t> index = FindPair(weaponKind);
    if (!index) return;
    const WeaponShieldPair& pair = WeaponShieldPairTable[*index];
    // The shield byte comes first in the game's entry, so value is written before key.
    const Data::Array<int> entry = off ? Data::Array<int>{kEntryOff, kEntryOff} : Data::Array<int>{pair.value, pair.key};
    WriteGameBytes(DataOffsets{EntryOffset(*index)}, entry);
}

bool IsBackpackEntryOn(std::uint16_t weaponKind) {
    const std::optional<std::size_t> index = FindPair(weaponKind);
    if (!index) return false;
    const std::optional<GameAddress> entry = ResolveDataOffset(EntryOffset(*index));
    std::uint8_t shieldKind = 0;
    if (!entry || !ReadGameValue(GameValueAt<std::uint8_t>(*entry), shieldKind)) return true;
    return shieldKind != kEntryOff;
}

}  // namespace game
