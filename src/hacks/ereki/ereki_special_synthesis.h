#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ereki_synthesis.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSpecialSynthesis". Its own rules are not built yet.
class VeyraHackErekiSpecialSynthesis
    : public hack::ProfiledHack<VeyraHackErekiSpecialSynthesis, VeyraHackErekiSynthesis> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiSpecialSynthesis", .version = "1.0.9",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonGinneko, game::kDungeonSaruki,
                                                             game::kDungeonChouhi, game::kDungeonKarakuriHakuja,
                                                             game::kDungeonFightIppatsu}
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
};

}  // namespace hacks
