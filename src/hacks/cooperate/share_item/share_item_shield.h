#pragma once

#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Shield". Its own rules are not built yet.
class VeyraHackShareItemShield : public hack::ProfiledHack<VeyraHackShareItemShield, VeyraHackShareItemNormal> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Shield", .version = "1.1.9",
        .dungeons = {game::kDungeonUraHakuja, game::kDungeonIttidannketu}, .alwaysNetworked = kShareItemNetwork
    };
};

}  // namespace hacks
