#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Menu "Limit" > "Potentiality": an hour of play against the turn counter;
// weapons grow stronger every five minutes of the hour, the hero speeds up
// and hits surely late in it, and script values follow the minute.
class VeyraHackPotentiality : public hack::ProfiledHack<VeyraHackPotentiality, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Potentiality", .version = "1.0.2",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken},
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
    static constexpr LimitRule kLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHeroAndEndRun};

    // The minute within the hour of play, 0-59.
    static std::uint32_t MinuteOfHour();

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds2Veyra() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
