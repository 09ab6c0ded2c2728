#pragma once

#include <array>
#include <cstdint>

#include "game/records/obj_table.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "ZibunHojo": an escape run on staffs. Floor items are
// staffs with drawn charges, monsters drop staffs, gitan stops at 20000 and
// new monsters on some floors are strengthened and coloured.
class VeyraHackZibunHojo : public hack::ProfiledHack<VeyraHackZibunHojo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ZibunHojo", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };

    // The jump, pass-through and invincibility staffs.
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void OnFloorStart() override;
    void Cds1Item() override;
    void Cds1Map() override { hacks::SetSection4RowsFirstWordTo8(); }
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;

private:
    // A monster strengthened that the pass has not stamped yet (+410 running), by its record's slot:
    // it is not drawn again. Species 0: none.
    struct Strengthened {
        std::uint16_t species;
        std::uint8_t level;
        std::uint8_t colour;
    };
    std::array<Strengthened, game::ObjTable::kRecordCount> strengthened_{};
};

}  // namespace hacks
