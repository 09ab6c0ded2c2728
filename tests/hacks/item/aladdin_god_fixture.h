#pragma once

// ArajinGod or ArajinGodUnforgivable selected as the menu selects it on a
// deep block of type 16 (its tables taken without draws), with the game's
// play-time clock at hand: floors are left after a number of turns and the
// next one started by the driver at a given clock value.
//
//   class RulesTest : public AladdinGodTest<hacks::VeyraHackAladdinGod> {};
//   PlayOn(5);                         // selected, floor 5 started at clock 0
//   Arrive(6, 107999, 30);             // floor 5 left after 30 turns
//   NextTurn();
//   EXPECT_EQ(Hero(CharaRecord::kGitan), 6001);

#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/item/aladdin_god.h"
#include "hacks/item/aladdin_god_unforgivable.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

template <typename HackClass = hacks::VeyraHackAladdinGod>
class AladdinGodTest : public UraHakujaHackTest<HackClass> {
protected:
    // The record of type 86 that the pass meets as the hero's inventory.
    static constexpr std::uint32_t kInventoryPointRecord = 41;

    AladdinGodTest() {
        this->game.Item(kInventoryPointRecord).Set(game::ObjRecord::kTypeWord, game::ObjType::kInventoryPoint);
    }

    // The hack selected on `floor`, whose start the driver has run with the
    // clock at `playTime`, then ticked once at turn `turns`.
    HackClass& PlayOn(std::uint16_t floor, std::uint32_t playTime = 0, std::uint16_t turns = 10) {
        SetPlayTime(playTime);
        HackClass& hack = this->Play(floor, turns);
        this->StartFloor(floor);
        turn_ = turns;
        this->SetTurns(turns);
        this->DriverTick();
        return hack;
    }
    // The floor left after `turnsSpent` turns on it, then `floor` started by
    // the driver with the clock at `playTime`, `draws` answered first.
    auto Arrive(std::uint16_t floor, std::uint32_t playTime, std::uint16_t turnsSpent = 10,
                const std::vector<int>& draws = {}) {
        LeaveFloor(turnsSpent);
        return EnterFloor(floor, playTime, draws);
    }
    // The last tick on the floor, at turn `turnsSpent`.
    void LeaveFloor(std::uint16_t turnsSpent) {
        this->SetTurns(turnsSpent);
        this->DriverTick();
    }
    // The driver's first tick on `floor`, at turn 0, whose floor state has
    // converted no item yet.
    auto EnterFloor(std::uint16_t floor, std::uint32_t playTime, const std::vector<int>& draws = {}) {
        this->Dungeon().Enter(floor);
        this->Mem().Set(this->game.Record(this->kFloorStateRecord) + game::FloorStateRecord::kCounter, 0);
        turn_ = 0;
        this->SetTurns(0);
        SetPlayTime(playTime);
        return this->DriverTick(draws);
    }
    // A new turn through the driver.
    auto NextTurn(const std::vector<int>& draws = {}) { return this->NewTurn(++turn_, draws); }

    void SetPlayTime(std::uint32_t playTime) { this->game.SetWorkArea(game::GameWorkArea::kPlayTime, playTime); }

    // The hero's record as the game holds it.
    template <game::GameScalar T>
    T Hero(game::ObjField<T> field) {
        return this->Mem().Get(this->game.Record(game::ObjTable::kHeroRecord) + field);
    }
    template <game::GameScalar T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        this->Mem().Set(this->game.Record(game::ObjTable::kHeroRecord) + field, value);
    }

private:
    std::uint16_t turn_ = 10;
};

}  // namespace sim
