#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "QuarterHamabe". Its own rules are not built yet.
class VeyraHackQuarterHamabe : public hack::ProfiledHack<VeyraHackQuarterHamabe, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "QuarterHamabe", .dungeons = {game::kDungeonUraHakuja}};

    // The floor turn remembered while both bracelet slots are filled; 0 while they are not.
    std::int32_t braceletTurn = 0;
    // The floor for which fakeStairsLeft was drawn.
    std::int32_t fakeStairsFloor = 0;
    // How many more traps may turn into fake stairs on this floor.
    std::int32_t fakeStairsLeft = 0;
};

// Menu "Reproduce" > "Kovra" > "QuarterHamabeHard". Its own rules are not built yet.
class VeyraHackQuarterHamabeHard : public hack::ProfiledHack<VeyraHackQuarterHamabeHard, VeyraHackQuarterHamabe> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "QuarterHamabeHard", .version = "1.2.16", .dungeons = {game::kDungeonUraHakuja}
    };

    // The game's work effect word 12, saved while weapon 19 and shield 57 are worn together.
    std::int32_t savedEffectWord = 0;
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
};

// Menu "Reproduce" > "Kovra" > "QHFrightNight". Its own rules are not built yet.
class VeyraHackQHFrightNight : public hack::ProfiledHack<VeyraHackQHFrightNight, VeyraHackQuarterHamabeHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "QHFrightNight", .version = "1.0.12", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {30, 10}
    };

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messageControl;
};

}  // namespace hacks
