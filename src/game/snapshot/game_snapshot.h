#pragma once

// The game's values as read at the start of this tick, for every window, hack
// and routine of the tick. Routines that change a value in the game change
// the copy here too.

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"
#include "game/data/dungeon_data.h"

namespace game {

// The inventory mirror: one row per inventory entry.
struct InventoryMirrorRow {
    // Content addresses of the item (a pot), 0 beyond its count.
    std::array<GameAddress, 10> contents{};
    // The item itself; 0 for an empty entry.
    GameAddress item;
};
using InventoryMirror = std::array<InventoryMirrorRow, 20>;

// The hero's values as the snapshot copies them from the hero's record.
struct HeroValues {
    std::uint16_t hp = 0;
    std::uint16_t maxHp = 0;
    std::uint16_t strength = 0;
    std::uint16_t maxStrength = 0;
    std::uint16_t fullness = 0;
    std::uint16_t fullnessThousandths = 0;
    std::uint16_t maxFullness = 0;
    std::uint8_t level = 0;
    std::uint32_t gitan = 0;
    std::uint32_t experience = 0;
    std::uint32_t word200 = 0;
    std::uint32_t word208 = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::array<std::uint8_t, 50> statusCounters{};
    // The hero's +96..+103.
    std::array<std::uint8_t, 8> bytes96{};
};

// The floor-turn counters before any snapshot was read.
inline constexpr std::uint16_t kUnknownFloorTurns = 0xFFFF;

struct GameSnapshot {
    // Identification tables: one byte per kind, the appearance index, 0xFF identified.
    std::array<std::uint8_t, 25> potIdentification{};
    std::array<std::uint8_t, 35> staffIdentification{};
    std::array<std::uint8_t, 64> scrollIdentification{};
    std::array<std::uint8_t, 33> grassIdentification{};
    std::array<std::uint8_t, 47> braceletIdentification{};
    // Given-name slots, 10 bytes per appearance index.
    std::array<std::uint8_t, 250> potNameSlots{};
    std::array<std::uint8_t, 350> staffNameSlots{};
    std::array<std::uint8_t, 640> scrollNameSlots{};
    std::array<std::uint8_t, 330> grassNameSlots{};
    std::array<std::uint8_t, 470> braceletNameSlots{};
    // Named-kind tables.
    std::array<std::uint8_t, 25> potNamedTable{};
    std::array<std::uint8_t, 35> staffNamedTable{};
    std::array<std::uint8_t, 64> scrollNamedTable{};
    std::array<std::uint8_t, 33> grassNamedTable{};
    std::array<std::uint8_t, 47> braceletNamedTable{};
    // Technique flags; hacks set bits here and write them back.
    std::array<std::uint8_t, 12> higiFlags{};
    std::array<std::uint8_t, 12> secondFlagBlock{};
    std::array<std::uint8_t, 12> thirdFlagBlock{};

    std::uint16_t skillPower = 0;
    std::uint8_t skillPowerByte = 0;
    // u16 words addressed by byte index.
    std::array<std::uint8_t, 24> effectWords{};

    // 0 when the game's type has no dungeon definition.
    std::uint8_t dungeonType = 0;
    // 1-based; 0 outside a dungeon.
    std::uint16_t currentFloor = 0;
    // Index of the current floor's record in the dungeon's floor table.
    std::uint16_t floorIndex = 0;
    std::uint16_t displayedFloor = 0;

    std::uint32_t playTime = 0;
    std::uint32_t totalTurns = 0;
    // Both 0xFFFF after a reset (the killed counts both 0), so that the first
    // snapshot's previous value is 0xFFFF and every test for a changed turn
    // fires once.
    std::uint16_t floorTurns = kUnknownFloorTurns;
    std::uint16_t previousFloorTurns = kUnknownFloorTurns;
    std::uint16_t killedCount = 0;
    std::uint16_t previousKilledCount = 0;

    std::uint16_t dungeonStateWord348 = 0;
    std::uint16_t dungeonStateWord502 = 0;
    // The run's random number, kept by the main window's options; not read here.
    std::uint16_t randomNumber = 0;
    std::uint32_t record11Word128 = 0;
    std::uint16_t record11Word338 = 0;

    // Game addresses of the current dungeon block's sections; entry 0 is the
    // block itself, 0 while none is known.
    DungeonSections dungeonSections{};
    // Dungeon-state +446, +448 and +450.
    std::array<std::uint8_t, 6> floorSettings{};
    // Weapon, shield, two bracelet slots, two further slots; 0 = none.
    std::array<GameAddress, 6> equippedItems{};
    InventoryMirror inventoryMirror{};
    std::uint16_t record2Word432 = 0;
    // Clean item record that new items start from; byte 0 is 0 while none is held.
    std::array<std::uint8_t, 512> itemRecordTemplate{};

    HeroValues hero;
};

GameSnapshot& TheGameSnapshot();

}  // namespace game
