#pragma once

#include <cstdint>

#include "game/records/obj_record.h"

namespace game {

// Record 9: the hero's inventory and equipment lists.
struct HeroInventoryRecord {
    static constexpr ObjField<std::uint8_t> kByte96{96};
    static constexpr ObjFieldArray<std::uint32_t, 20> kItems{192};  // game addresses, 0 = empty
    // Weapon, shield, two bracelets, two more; 0 = none.
    static constexpr ObjFieldArray<std::uint32_t, 6> kEquipment{272};
    static constexpr ObjFieldArray<std::uint16_t, 6> kEquipStrength{348};
};

// Record 10 (type 85): the current dungeon and floor.
struct DungeonStateRecord {
    static constexpr ObjField<std::uint32_t> kDungeonBlock{128};  // game address
    static constexpr ObjField<std::uint16_t> kFloorIndex{336};
    static constexpr ObjField<std::uint16_t> kCurrentFloor{340};  // 1-based, 0 outside a dungeon
    static constexpr ObjField<std::uint8_t> kDungeonType{346};
    static constexpr ObjField<std::uint16_t> kWord348{348};
    static constexpr ObjFieldArray<std::uint16_t, 8> kWords350{350};
    static constexpr ObjFieldArray<std::uint16_t, 7> kCategoryWords{384};
    // Two bytes per item category: the blessing chance out of 256, the curse chance in percent.
    static constexpr ObjBytes<26> kBlessCurseChances{398};
    static constexpr ObjField<std::uint16_t> kWord428{428};
    static constexpr ObjField<std::uint8_t> kFloorByte430{430};
    static constexpr ObjField<std::uint16_t> kItemCategoryPopTotal{434};
    static constexpr ObjField<std::uint16_t> kMonsterPopTotal{436};
    static constexpr ObjField<std::uint16_t> kTrapPopTotal{438};
    static constexpr ObjField<std::uint16_t> kWord440{440};  // the first of two
    static constexpr ObjField<std::uint8_t> kFloorByte444{444};
    static constexpr ObjBytes<6> kFloorSettings{446};  // settings +446, +448 and +450
    static constexpr ObjField<std::uint8_t> kFloorByte446{446};
    static constexpr ObjField<std::uint8_t> kFloorByte448{448};
    static constexpr ObjField<std::uint8_t> kFloorByte450{450};
    static constexpr ObjField<std::uint16_t> kWord502{502};
};

// Records 2 and 11: single words the snapshot keeps.
struct Record2 {
    static constexpr ObjField<std::uint16_t> kWord432{432};
};
struct Record11 {
    static constexpr ObjField<std::uint32_t> kWord128{128};
    static constexpr ObjField<std::uint16_t> kWord338{338};
};

}  // namespace game
