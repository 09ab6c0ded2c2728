#pragma once

// CrossingMonsters and its two subclasses: a monster appearance table of the
// hack's own for floors 1 to 99, map settings by floor, two per-floor
// monster bytes, seal evolution of weapons and shields, six item texts, and
// one monster (id 383) that takes the routines of id 171.
//
// crossing_monsters.cpp: the custom items, the item and monster hooks and
// the floor-start hooks of the three classes (the subclasses' own rules as
// well). crossing_tables.cpp: the three classes' pop tables.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

namespace crossing {

// Switches 1, 7, 8 and 11, answered by all three classes.
inline constexpr hack::SwitchSet kSwitches =
    hack::kDefaultSwitches | hack::kMonsterListFromGame | hack::kSealBonusOnNewTurn;

// Whether floors 91 to 99 also get the all-monster house rows.
enum class HouseFloors : std::uint8_t { kBase, kWithDeepFloors };

}  // namespace crossing

// Menu "Monster" > "CrossingMonsters".
class VeyraHackCrossingMonsters : public hack::ProfiledHack<VeyraHackCrossingMonsters, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingMonsters", .version = "1.1.6", .dungeons = {game::kDungeonUraHakuja},
        .switches = crossing::kSwitches
    };

    // crossing_monsters.cpp
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1House() override;

    // crossing_tables.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;

protected:
    // crossing_monsters.cpp: the section-7 rows of the floor.
    void Cds1House_(crossing::HouseFloors floors);
};

}  // namespace hacks
