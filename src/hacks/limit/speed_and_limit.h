#pragma once

#include <cstdint>

#include "game/records/data_array.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Limit" > "SpeedAndLimit": a race under death limits, rules on play
// time and on what the hero carries or wears, each active on a range of
// floors; a broken rule ends the run at the next turn. Besides, the hero's
// maximum strength is capped by depth and his gitan at 10000, the tables are
// thinned, equipment weakens on some floors, deep monsters drop nothing and
// stay awake, and on floor 99 a monster carries the stairs.
class VeyraHackSpeedAndLimit : public hack::ProfiledHack<VeyraHackSpeedAndLimit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpeedAndLimit", .version = "1.0.6",
        .dungeons = {game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken},
        .subWindow = {20, 15}
    };

    // The death limits: each applies on a range of floors and ends the run
    // when broken. Only the objects stand here; their floors, tests and texts
    // come with the hack's rules.
    class DeathLimit {};
    class DeathLimitTime : public DeathLimit {};
    class DeathLimitManpuku : public DeathLimit {};
    class DeathLimitWeapon : public DeathLimit {};
    class DeathLimitShield : public DeathLimit {
    public:
        // Turns the shield has been worn without a break.
        std::int32_t turnsWorn = 0;
    };
    class DeathLimitRing : public DeathLimit {};
    class DeathLimitTouteki : public DeathLimit {};
    class DeathLimitRing3 : public DeathLimit {};
    class DeathLimitScroll : public DeathLimit {};
    class DeathLimitStaff : public DeathLimit {};
    class DeathLimitStaff7 : public DeathLimitStaff {};
    class DeathLimitStaff6 : public DeathLimitStaff {};
    class DeathLimitStaff5 : public DeathLimitStaff {};
    class DeathLimitTsubo : public DeathLimit {};
    class DeathLimitTsubo6 : public DeathLimitTsubo {};
    class DeathLimitTsubo5 : public DeathLimitTsubo {};
    class DeathLimitTsubo4 : public DeathLimitTsubo {};
    class DeathLimitTsubo3 : public DeathLimitTsubo {};
    class DeathLimitGrass : public DeathLimit {};
    class DeathLimitGrass2 : public DeathLimitGrass {};
    class DeathLimitGrass4 : public DeathLimitGrass {};

    VeyraHackSpeedAndLimit();
    // `limits` points into the object itself.
    VeyraHackSpeedAndLimit(const VeyraHackSpeedAndLimit&) = delete;
    VeyraHackSpeedAndLimit& operator=(const VeyraHackSpeedAndLimit&) = delete;

    // 1 once the floor-99 stairs went to a monster.
    std::uint8_t stairsGiven = 0;
    DeathLimitTime limitTime;
    DeathLimitManpuku limitManpuku;
    DeathLimitWeapon limitWeapon;
    DeathLimitShield limitShield;
    DeathLimitRing limitRing;
    DeathLimitTouteki limitTouteki;
    DeathLimitRing3 limitRing3;
    DeathLimitScroll limitScroll;
    DeathLimitStaff limitStaff;
    DeathLimitStaff7 limitStaff7;
    DeathLimitStaff6 limitStaff6;
    DeathLimitStaff5 limitStaff5;
    DeathLimitTsubo limitTsubo;
    DeathLimitTsubo6 limitTsubo6;
    DeathLimitTsubo5 limitTsubo5;
    DeathLimitTsubo4 limitTsubo4;
    DeathLimitTsubo3 limitTsubo3;
    DeathLimitGrass limitGrass;
    DeathLimitGrass2 limitGrass2;
    DeathLimitGrass4 limitGrass4;
    // The rules evaluated and shown, in this order; the three family bases
    // (Staff, Tsubo, Grass) are not among them.
    Data::Array<DeathLimit*> limits;

    // The cap on the hero's maximum strength on a current floor.
    static constexpr std::uint16_t StrengthCapOnFloor(std::uint16_t floor) {
        if (floor >= 25 && floor <= 49) return 25;
        if (floor >= 50 && floor <= 74) return 20;
        if (floor >= 75 && floor <= 99) return 15;
        return 99;
    }

    // True when some listed rule is active and broken; the walk stops at the
    // first one, so later rules are not evaluated on that tick.
    bool IsDeathLimitViolated();
    // The information text: the rules of this floor, then those of the next.
    void UpdateLimitText();

    int Init() override { return RegisterKaidanTrap(*this); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    void OnFloorStart() override;
    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
