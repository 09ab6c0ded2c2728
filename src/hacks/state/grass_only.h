#pragma once

#include <span>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "GrassOnly" > "GrassOnly": floors of grasses and seeds only.
class VeyraHackGrassOnly : public hack::ProfiledHack<VeyraHackGrassOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GrassOnly", .version = "1.0.3", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // The hero's +420 held; single arrows on the floor become weeds.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
    void SetItemPopControlData() override;
    // Two grasses of one kind give a blessed one.
    void InitTokushuGouseiTable() override;
    // Every technique off but four.
    void ChangeHigi() override;

protected:
    // The grass floor table and the grass shop, their kinds in order.
    virtual std::span<const ItemTableRows> GrassTables() const;
};

}  // namespace hacks
