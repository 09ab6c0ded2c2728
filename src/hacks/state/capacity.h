#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/state/capacity_rows.h"

namespace hacks {

// The weight limit of the current floor.
int CapacityWeightLimit(std::uint16_t currentFloor);

// The carried-weight rule on the hero's record at a turn change, with the variant's tables: the total into
// `weight`, the hero held (+414) above the current floor's limit; 0 on other ticks.
hack::VeyraHack::Mask EvaluateCarriedWeight(capacity_rows::CapacityVariant variant, game::ObjView hero,
                                            std::int32_t& weight);
// The hack information text of the last evaluation's weight.
void SetCarriedWeightText(std::int32_t weight);

// Menu "State" > "Capacity" > "Capacity": the hero is held fast while carrying more than the floor allows.
class VeyraHackCapacity : public hack::ProfiledHack<VeyraHackCapacity, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Capacity", .version = "1.0.6", .dungeons = game::kDungeonGroupA, .subWindow = {10, 1}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds3Text() override { SetCarriedWeightText(weight); }
    // A storage pot of capacity 6.
    int AddHaveItem() override;
    void SetTrapPopControlData() override;

    // The weight a shield's number adds.
    static int ShieldPlusWeight(std::int32_t number);

    // The total of the last evaluation.
    std::int32_t weight = 0;
};

}  // namespace hacks
