#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own.
class VeyraHackBubbleBurstBase : public hack::VeyraHackNormalHackBase {
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurst". Its own rules are not built yet.
class VeyraHackBubbleBurst : public hack::ProfiledHack<VeyraHackBubbleBurst, VeyraHackBubbleBurstBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BubbleBurst", .version = "1.0.14", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn
    };
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurstPrototype". Its own rules are not built yet.
class VeyraHackBubbleBurstPrototype
    : public hack::ProfiledHack<VeyraHackBubbleBurstPrototype, VeyraHackBubbleBurstBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BubbleBurstPrototype", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
