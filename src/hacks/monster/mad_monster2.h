#pragma once

#include "hacks/monster/mad_monster.h"

namespace hacks {

// Menu "Monster" > "MadMonster" > "MadMonster2": MadMonster with more wild
// counters, bracelets that keep their durability, no kangaroos after the
// first floor start, more script patches and a prepared pot to start with.
class VeyraHackMadMonster2 : public hack::ProfiledHack<VeyraHackMadMonster2, VeyraHackMadMonster> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MadMonster2", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    mad_monster::MadVariant Variant() const override { return mad_monster::MadVariant::kMadMonster2; }

    // MadMonster's patches first, then its own.
    void Cds1Item() override;
    // MadMonster's settings, then the kangaroo family leaves the monster
    // table and two more settings.
    void Cds1MonsterSetting() override;
    // A weakening pot holding two items, under its own name; 1.
    int AddHaveItem() override;
};

}  // namespace hacks
