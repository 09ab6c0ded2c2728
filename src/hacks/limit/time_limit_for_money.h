#pragma once

#include <cstdint>

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimitForMoney": the hero starts with five minutes and
// every gitan picked up buys more play time; past the limit the hero dies.
// The limit lives in the first word of the game's technique block.
class VeyraHackTimeLimitForMoney
    : public hack::ProfiledHack<VeyraHackTimeLimitForMoney, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimitForMoney", .version = "1.0.4", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu
    };

    // The information text's layouts; any other value shows as kBothOnOneLine.
    enum Layout : std::int32_t { kLimitOnly = 1, kTimeLeftOnly = 2, kBothOnOneLine = 3, kBothOnTwoLines = 4 };

    int SubWindowMenu(hack::HackMenuCommand& command) override;
    int Init() override;
    int Uninit() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
    void ChangeHigi() override;
    hack::SubWindowSize GetSubWindowSize() const override;

    // The information text for the limit (play-time units) by View.
    void UpdateInfoText(std::uint32_t limit) const;

    // The layout, kept in the settings file.
    std::int32_t View = kBothOnOneLine;
};

}  // namespace hacks
