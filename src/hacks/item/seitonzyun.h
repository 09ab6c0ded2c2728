#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Seitonzyun": each floor offers one item category, chosen
// by the floor modulo 9, and the drops of three monster groups follow the
// floor number.
class VeyraHackSeitonzyun : public hack::ProfiledHack<VeyraHackSeitonzyun, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Seitonzyun", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    void Cds1Item() override;
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
