#pragma once

#include "hack/veyra_hack.h"
#include "hacks/state/capacity.h"
#include "hacks/state/yokeina_osewa_rows.h"

namespace hacks {

// Menu "State" > "Capacity" > "YokeinaOsewa": carried weight in a world of weight-changing items.
class VeyraHackYokeinaOsewa : public hack::ProfiledHack<VeyraHackYokeinaOsewa, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YokeinaOsewa", .version = "1.0.6", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {10, 1}
    };

    // Monster statuses and attack routines of a floor start; Hard also sets its deep floors' byte.
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    // Carried weight.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds3Text() override { SetCarriedWeightText(weight); }
    // A storage pot of capacity 4.
    int AddHaveItem() override;
    static int ItemWeight(std::uint16_t kind, std::int32_t number);
    // The total of the last evaluation.
    std::int32_t weight = 0;

    // Custom items and traps, the item rules, and a floor start's item patches, pop tables and houses.
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;

protected:
    // Which class's column of the tables applies.
    virtual capacity_rows::CapacityVariant Variant() const { return capacity_rows::CapacityVariant::kYokeinaOsewa; }
};

}  // namespace hacks
