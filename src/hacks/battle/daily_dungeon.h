#pragma once

// Everyone who plays on the same calendar day gets the same dungeon: the run
// seed is the date. The first floor's layout tables are its own, and the
// starting set is fixed but for its weapon and shield.

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The seed of the local date of `calendarTime` (0: now): month * 100 + day of
// the month; 0 when the date cannot be read.
std::uint16_t DateSeedOf(std::int64_t calendarTime);

// Menu "Battle" > "DailyDungeon".
class VeyraHackDailyDungeon : public hack::ProfiledHack<VeyraHackDailyDungeon> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DailyDungeon", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    // On floor number 1 the date of the context's calendar time; deeper, the
    // seed the game holds, so the run keeps the date.
    int GetRandomSeed() const override;
    void Cds1Map() override;
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    int AddHaveItem() override;
};

}  // namespace hacks
