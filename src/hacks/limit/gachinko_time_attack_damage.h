#pragma once

#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoTimeAttack+Damage": the run ends once the play
// seconds plus a tenth of the penalty count (kept in the game's memory) pass
// the limit.
class VeyraHackGachinkoTimeAttackDamage
    : public hack::ProfiledHack<VeyraHackGachinkoTimeAttackDamage, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GachinkoTimeAttack+Damage", .version = "1.0.4",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken}, .subWindow = {17, 1}
    };
    // The penalty count's word in the game (PenaltyCount reads it).
    static constexpr game::GameValueAt<std::uint32_t> kPenaltyCount{game::kHigiFlags.address};
    static constexpr std::uint32_t kScoreLimit = 6000;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void OnFloorStart() override;
    void Cds1Item() override;
    void OnTick() override;

    // "制限値：S + D / 10(D / 10 + S) / 6000" for play seconds S and penalty count D.
    static std::string ScoreText(std::uint32_t playSeconds, std::uint32_t penaltyCount);
};

}  // namespace hacks
