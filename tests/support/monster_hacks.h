#pragma once

// Monster hacks that decide each fresh floor through the floor-state record's
// event byte: the hack selected as the menu selects it, a floor-state record
// whose byte the test sets (0 on a fresh floor), floor starts and new turns
// through the real driver with scripted random draws.
//
//   class MyHack : public sim::MonsterHackTest {};
//   Select<hacks::VeyraHackFloorEnemy>();
//   FreshFloor(9);                                  // event byte 0, floor turn 1
//   PlaceMonster(104, 1).Set(CharaRecord::kTierByte498, 1);
//   DriverTick({44});                               // the driver's tick, draw 44 first
//   EXPECT_EQ(FloorEvent(), 0xFF);
//
// Headers only: the executables that use it link the hack layer.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"

namespace sim {

class MonsterHackTest : public HackPassTest {
protected:
    // The record of the floor state.
    static constexpr std::uint32_t kFloorStateRecord = 40;

    explicit MonsterHackTest(std::uint8_t type = 15, std::uint16_t floor = 5) : HackPassTest(type, floor) {
        game.FloorState(kFloorStateRecord).Set(game::FloorStateRecord::kFloorEvent, 0xFF);
    }

    // The dungeon at `floor` as the game leaves a fresh floor: event byte 0,
    // the floor turn counter at `turns`; ticked once without the hack, so
    // the driver's next tick is the floor's start.
    void FreshFloor(std::uint16_t floor, std::uint16_t turns = 1, std::uint8_t type = 15) {
        OnFloorWithEvent(floor, 0, turns, type);
    }
    // The same with the event byte already decided.
    void OnFloorWithEvent(std::uint16_t floor, std::uint8_t event, std::uint16_t turns = 1, std::uint8_t type = 15) {
        game.EnterDungeon(type, floor);
        SetFloorEvent(event);
        SetTurns(turns);
        Tick();
    }

    void SetFloorEvent(std::uint8_t event) {
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kFloorEvent, event);
    }
    // The event byte as the game holds it.
    std::uint8_t FloorEvent() {
        return Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kFloorEvent.Offset());
    }
    void SetTotalTurns(std::uint32_t turns) { game.SetWorkArea(game::GameWorkArea::kTotalTurns, turns); }

    // A new turn: the floor turn counter moves to `turns`, then the driver's tick.
    std::vector<Write> NewTurn(std::uint16_t turns, const std::vector<int>& draws = {}) {
        SetTurns(turns);
        return DriverTick(draws);
    }

    // The dungeon type's block is `spec` from now on (a deep one reaches the
    // floors past the synthetic block's end).
    // `pristineOnly`: blocks of other types in the resource alone.
    void UseDungeon(const DungeonBlockSpec& spec, std::span<const DungeonBlockSpec> pristineOnly = {}) {
        dungeon_.reset();
        dungeon_.emplace(game, spec, pristineOnly);
    }
    CustomDungeon& Dungeon() { return *dungeon_; }
    // `Hack` selected as the menu selects it on `floor` of a dungeon whose
    // block is `spec`, the floor turn counter at `turns`.
    template <typename Hack>
    Hack& SelectIn(const DungeonBlockSpec& spec, std::uint16_t floor, std::uint16_t turns = 10) {
        UseDungeon(spec);
        Dungeon().Enter(floor);
        SetTurns(turns);
        Tick();
        return Select<Hack>();
    }
    // A floor start on `floor` of that dungeon through the driver, `draws`
    // answered first.
    std::vector<Write> StartFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        dungeon_->Enter(floor);
        SetTurns(0);
        Tick();
        return DriverTick(draws);
    }

private:
    std::optional<CustomDungeon> dungeon_;
};

}  // namespace sim
