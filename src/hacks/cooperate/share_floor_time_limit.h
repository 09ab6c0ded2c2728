#pragma once

// A two-player race against 45 minutes of play time: the players exchange
// their floors and share their identification; past the limit the hero dies
// (the step-counting dungeons end the run instead).

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/hack_profile.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4130, one partner.
inline constexpr hack::AlwaysNetworked kShareFloorTimeLimitNetwork = hack::NetworkedFamily(4130);
// Play time in sixtieths of a second: 45 minutes.
inline constexpr std::uint32_t kFloorRacePlayTimeLimit = 162000;

// Menu "Cooperate" > "ShareFloorTimeLimit".
class VeyraHackShareFloorTimeLimit : public hack::ProfiledHack<VeyraHackShareFloorTimeLimit> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareFloorTimeLimit", .version = "1.1.3", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame,
        .alwaysNetworked = kShareFloorTimeLimitNetwork, .sendsFloor = true
    };

    bool Network_IsShareIdentified() const override { return true; }
    // On a new turn: past the limit the hero dies; in dungeon types 27 and
    // 28 the total turns are held at 1 instead, and become 10000 past it.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Dungeon type 27: new items come identified.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void ChangeShikibetsu() override;
    int AddHaveItem() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void Cds1MonsterStatus() override;
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
