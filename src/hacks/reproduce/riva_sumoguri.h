#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "RivaSumoguri": dungeon type 16 with the
// tables of type 13 stretched from floor 30 to floor 99, its own layout on
// floors 1 to 30, and floors 31 to 98 leading straight to floor 99.
class VeyraHackRivaSumoguri : public hack::ProfiledHack<VeyraHackRivaSumoguri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "RivaSumoguri", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja}
    };

    // Byte 0 of the floor record of `floor` (1 to 99).
    static std::uint8_t FloorLetterOf(int floor);

    int Init() override { return RegisterKaidanTrap(*this); }
    // A maximum HP below 30 becomes 30, the HP with it.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
