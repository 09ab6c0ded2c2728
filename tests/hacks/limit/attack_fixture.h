#pragma once

// The time-attack, go-quick and hurry-up hacks selected as the menu selects
// them on a deep block of the dungeon type, run through the real driver with
// scripted draws; the work-area counters and the hero at hand.
//
//   Play(hack::MakeFactory<hacks::VeyraHackGachinkoTimeAttack>(), 27, 5);
//   SetPlayTime(360001);
//   DriverTick();
//   EXPECT_EQ(WrittenAt(TotalTurnsAt()), (Bytes{0x10, 0x27}));

#include <cstdint>
#include <optional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/hack_factory.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class AttackTest : public MonsterHackTest {
protected:
    using Bytes = std::vector<std::uint8_t>;

    AttackTest() : MonsterHackTest(28, 5) {}

    // The hack selected on `floor` of a deep block of `type`, the floor turn counter at `turns`.
    hack::VeyraHack& Play(const hack::HackFactory& factory, std::uint8_t type, std::uint16_t floor,
                          std::uint16_t turns = 10) {
        UseDungeon(DeepDungeonSpec(type));
        Dungeon().Enter(floor);
        SetTurns(turns);
        Tick();
        return Select(factory);
    }
    template <typename Hack>
    Hack& Play(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        return static_cast<Hack&>(Play(hack::MakeFactory<Hack>(), type, floor, turns));
    }

    void SetPlayTime(std::uint32_t units) { game.SetWorkArea(game::GameWorkArea::kPlayTime, units); }
    void SetKilledCount(std::uint16_t count) { game.SetWorkArea(game::GameWorkArea::kKilledCount, count); }
    game::GameAddress TotalTurnsAt() { return (game.ObjTable() + game::GameWorkArea::kTotalTurnsLow).address; }
    game::GameAddress KilledCountAt() { return (game.ObjTable() + game::GameWorkArea::kKilledCount).address; }
    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    void SetHeroExperience(std::uint32_t experience) {
        Mem().Set(HeroAt(0) + game::CharaRecord::kExperience, experience);
    }
    bool HeroDead() { return Mem().U16(HeroAt(game::CharaRecord::kDeadMark.Offset())) != 0; }
    // The penalty word of +Damage (the first word of the technique block).
    game::GameAddress PenaltyAt() { return game::GameAddress(0xB714C0); }
    void SetFloorItemCounter(std::uint8_t count) {
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, count);
    }

    // The bytes of the last run's writes that start at the address, in order.
    Bytes WrittenAt(game::GameAddress address) {
        Bytes bytes;
        for (const auto& [at, written] : Writes()) {
            if (at == address.Value()) bytes.insert(bytes.end(), written.begin(), written.end());
        }
        return bytes;
    }
};

}  // namespace sim
