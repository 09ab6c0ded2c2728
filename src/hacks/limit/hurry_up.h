#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Whether a hurry hack also holds the status counter +442 of its side.
enum class AngerHold : std::uint8_t { kLeft, kHeld };
struct HurryRules {
    LimitRule limit;
    AngerHold anger;
};

// Menu "Limit" > "HurryUp" > "HurryUp": the hero's side moves at speed 6 and
// the hero dies for good after 40 minutes of play.
class VeyraHackHurryUp : public hack::ProfiledHack<VeyraHackHurryUp, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HurryUp", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };
    static constexpr HurryRules kRules{.limit = {LimitCounter::kPlayTime, 144000, LimitOutcome::kKillHero},
                                       .anger = AngerHold::kLeft};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    virtual const HurryRules& Rules() const { return kRules; }
};

}  // namespace hacks
