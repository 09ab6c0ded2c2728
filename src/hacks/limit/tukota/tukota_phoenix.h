#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Menu "Limit" > "TukotaPhoenix": an hour of play; on floor 41 the first new
// shop goods of the floor's start become the Ereki box of プチフェニックス.
class VeyraHackTukotaPhoenix : public hack::ProfiledHack<VeyraHackTukotaPhoenix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TukotaPhoenix", .version = "1.0.4", .dungeons = {game::kDungeonMumyouJigoku}
    };
    static constexpr LimitRule kLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHero};
    static constexpr std::uint16_t kPhoenixFloor = 41;

    // 1 while the next visit of the phoenix floor may still convert an item.
    std::uint8_t phoenixArmed = 0;

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
