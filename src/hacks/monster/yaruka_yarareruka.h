#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "YarukaYarareruka". Its own rules are not built yet.
class VeyraHackYarukaYarareruka : public hack::ProfiledHack<VeyraHackYarukaYarareruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YarukaYarareruka", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
