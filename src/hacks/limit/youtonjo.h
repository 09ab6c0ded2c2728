#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// The columns of Youtonjo's floor-band table.
enum class YoutonjoColumn : std::uint8_t {
    kPigSpeed,
    kPigExperience,
    kMaxHpGain,
    kHpGain,
    kFullnessGain,
    kMaxStrengthGain,
};

// Menu "Limit" > "Youtonjo": the pig farm. Rice balls become デブータの石, the
// pig family's only monster is a weakened デブータ, and each pig killed raises
// the hero's HP (or maximum HP), fullness and maximum strength by the floor's
// band, twice as much for a pig first beaten down to 1 HP; 60 minutes of play.
class VeyraHackYoutonjo : public hack::ProfiledHack<VeyraHackYoutonjo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Youtonjo", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
    static constexpr LimitRule kLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHero};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;

    // The column's value in the band of the current floor.
    static std::uint16_t GetBandValue(YoutonjoColumn column);

    // The snapshot's kill counter and hero experience as last seen.
    std::int32_t killCountSeen = 0;
    std::uint32_t experienceSeen = 0;
};

}  // namespace hacks
