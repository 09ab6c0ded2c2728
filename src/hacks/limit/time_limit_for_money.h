#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimitForMoney". Its own rules are not built yet.
class VeyraHackTimeLimitForMoney
    : public hack::ProfiledHack<VeyraHackTimeLimitForMoney, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimitForMoney", .version = "1.0.4", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
};

}  // namespace hacks
