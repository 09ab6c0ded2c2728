#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BlankAndTranscription". Its own rules are not built yet.
class VeyraHackBlankAndTranscription
    : public hack::ProfiledHack<VeyraHackBlankAndTranscription, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BlankAndTranscription", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
