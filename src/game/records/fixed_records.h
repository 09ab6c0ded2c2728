#pragma once

#include <cstdint>

namespace game {

// Record 9: the hero's inventory and equipment lists.
struct HeroInventoryRecord {
    static constexpr int kItems = 192;  // 20 x u32 game addresses, 0 = empty
    static constexpr int kItemSlots = 20;
    static constexpr int kEquipment = 272;  // 6 x u32: weapon, shield, two bracelets, two more
    static constexpr int kEquipmentSlots = 6;
    static constexpr int kEquipStrength = 348;  // 6 x u16
};

// Record 10 (type 85): the current dungeon and floor.
struct DungeonStateRecord {
    static constexpr int kDungeonBlock = 128;  // u32 game address
    static constexpr int kFloorIndex = 336;  // u16
    static constexpr int kCurrentFloor = 340;  // u16, 1-based, 0 outside a dungeon
    static constexpr int kDungeonType = 346;
    static constexpr int kWord348 = 348;  // u16
    static constexpr int kCategoryWords = 384;  // 7 x u16
    static constexpr int kBlessCurseChances = 398;  // 13 x 2 bytes
    static constexpr int kMonsterPopTotal = 436;  // u16
    static constexpr int kTrapPopTotal = 438;  // u16
    static constexpr int kFloorSettings = 446;  // 6 bytes: settings +446, +448 and +450
    static constexpr int kWord502 = 502;  // u16
};

}  // namespace game
