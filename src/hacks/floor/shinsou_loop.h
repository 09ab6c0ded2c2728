#pragma once

#include <cstdint>
#include <list>

#include "game/data/dungeon_types.h"
#include "game/records/identification.h"
#include "game/records/record_field.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ShinsouLoop": the deep dungeons as a loop of ten-floor
// sections with one monster composition, a fresh kit on floor 1 and on every
// tenth floor, and a hero who starts strong with every item identified.
//   shinsou_loop.cpp           the hero, the binding, the section bonus, houses, tables and techniques
//   shinsou_loop_kit.cpp       the kit pass over the inventory and the kit makers
//   shinsou_loop_monsters.cpp  the monster tables, one pattern per section
class VeyraHackShinsouLoop : public hack::ProfiledHack<VeyraHackShinsouLoop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShinsouLoop", .version = "1.3.13",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonKotsushin, game::kDungeonChouhi,
                     game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken, game::kDungeonMumyouJigoku,
                     game::kDungeonKarakuriHakuja, game::kDungeonFightIppatsu},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // Ereki box kinds for the kit, taken from the front.
    std::list<std::int32_t> erekiKinds;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void Cds1Equip() override { hacks::BlankScriptAt90FE6(); }
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void ChangeHigi() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // Floor 1 and every tenth floor: the kit, the binding and the techniques.
    static bool IsKitFloor(std::uint16_t floor);

    // ---- shinsou_loop_kit.cpp
    // Five distinct Ereki box kinds, in table order.
    void RollErekiKinds();
    // One inventory slot of a dungeon outside types 20 and 22: filled, stripped
    // or remade. `item` is the slot's address (0 when empty), `slot` the slot's
    // game address.
    void RenewInventorySlot(GameAddress item, std::int32_t& counter, GameAddress slot);
    // The kit's next item made of the record; the counter moves on.
    void MakeKitItem(ObjView item, std::int32_t& counter);

private:
    // A free record holding the kit's next item, linked into the slot;
    // nothing when no record is free.
    void FillEmptySlot(std::int32_t& counter, GameAddress slot);
    // The item of the kit's row `counter`, by dungeon type.
    void MakeKitPiece(ObjView item, std::int32_t counter);
    void MakeErekiBox(ObjView item);
};

}  // namespace hacks
