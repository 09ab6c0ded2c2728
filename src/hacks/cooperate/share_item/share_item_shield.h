#pragma once

#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Shield".
class VeyraHackShareItemShield : public hack::ProfiledHack<VeyraHackShareItemShield, VeyraHackShareItemNormal> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Shield", .version = "1.1.9",
        .dungeons = {game::kDungeonUraHakuja, game::kDungeonIttidannketu}, .alwaysNetworked = kShareItemNetwork
    };

    // share_item.cpp: weights, drops and tables of the shield side.
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
