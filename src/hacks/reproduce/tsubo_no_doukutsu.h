#pragma once

// TsuboNoDoukutsu: its rules are in tsubo_no_doukutsu.cpp.

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "TsuboNoDoukutsu".
class VeyraHackTsuboNoDoukutsu : public hack::ProfiledHack<VeyraHackTsuboNoDoukutsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TsuboNoDoukutsu", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja}
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
