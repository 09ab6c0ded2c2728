#pragma once

#include <cstdint>

#include "game/records/data_array.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Limit" > "SpeedAndLimit". Its own rules are not built yet.
class VeyraHackSpeedAndLimit : public hack::ProfiledHack<VeyraHackSpeedAndLimit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "SpeedAndLimit", .version = "1.0.6"};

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
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    int Init() override { return RegisterKaidanTrap(*this); }
};

}  // namespace hacks
