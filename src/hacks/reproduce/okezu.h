#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Whether the position rule remembers the carried items' positions on this
// tick or checks them.
enum class OkezuPositionStep : std::uint8_t { kStamp, kCheck };
// Remembers (+498) or checks a carried item's position, then turns a carried
// item away from its remembered position into a gitan pile of 0.
game::WriteBackMask OkezuPositionRule(game::ObjView item, OkezuPositionStep step);

// Menu "Reproduce" > "Kovra" > "Okezu".
class VeyraHackOkezu : public hack::ProfiledHack<VeyraHackOkezu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Okezu", .version = "1.0.7", .dungeons = game::kDungeonGroupC};

    // The position rule; past 1,000 floor turns new items are remembered at once.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Past 1,000 floor turns every enemy and boss is sped up once.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
