#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Which of the two rule sets a shared body applies.
enum class ItemPlusColumn : std::uint8_t { kItemPlus, kHard };

// Menu "Item" > "ItemPlus" > "ItemPlus": four custom staffs, better item
// tables, seal slots and base strengths, rice balls, staffs and a pot that
// change as they appear, reworked monsters and shorter slowness.
//   item_plus.cpp           hero, items, floor-start patches and pop tables
//   item_plus_monsters.cpp  the monster table of both rule sets
class VeyraHackItemPlus : public hack::ProfiledHack<VeyraHackItemPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ItemPlus", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    int Init() override { return RegisterItemPlusStaffs(*this); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }

    // ---- item_plus.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The kind rules, then ObjConvertItemPlus.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // Seal capacities and base strengths.
    virtual Mask ObjConvertItemPlus(ObjView obj, ObjExtView ext, GameAddress objAddress);

    // ---- item_plus_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    static Mask ConvertItemKinds(ObjView obj);
    static Mask ConvertItemPlus(ItemPlusColumn column, ObjView obj);
    static Mask ConvertMonster(ItemPlusColumn column, ObjView obj, ObjExtView ext);
};

// Menu "Item" > "ItemPlus" > "ItemPlusHard": ItemPlus with its own monster
// table, base strengths and one seal capacity.
class VeyraHackItemPlusHard : public hack::ProfiledHack<VeyraHackItemPlusHard, VeyraHackItemPlus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ItemPlusHard", .version = "1.0.10", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertItemPlus(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
