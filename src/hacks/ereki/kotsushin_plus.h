#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus". Its own rules are not built yet.
class VeyraHackKotsushinPlus : public hack::ProfiledHack<VeyraHackKotsushinPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "KotsushinPlus", .dungeons = {game::kDungeonKotsushin}};

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKindsOfField10); }

    // ---- kotsushin_plus.cpp: registrations, hooks, draws, pop tables, synthesis

    // ---- kotsushin_monsters.cpp: the monster status tables
    void Cds1MonsterStatus() override;
};

// Menu "Ereki" > "KotsushinPlus" > "KotsushinPlus2". Its own rules are not built yet.
class VeyraHackKotsushinPlus2 : public hack::ProfiledHack<VeyraHackKotsushinPlus2, VeyraHackKotsushinPlus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KotsushinPlus2", .version = "1.0.3", .dungeons = {game::kDungeonKotsushin},
        .tsuboMerge = game::TsuboMergeMode::kWaterJars
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKinds17And32); }

    // ---- kotsushin_plus2.cpp: its overrides

    // ---- kotsushin_monsters.cpp: its monster status table and Ereki level limits
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
