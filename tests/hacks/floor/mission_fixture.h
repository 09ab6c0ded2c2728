#pragma once

// Mission selected as the menu selects it on a deep block of type 15, with
// its running mission, bonus or penalty put in place as the draws would,
// and floor starts through the driver.
//
//   auto& hack = Play(10);
//   Draw(26);                    // the running mission is Mission26
//   NewTurn(100);
//   EXPECT_EQ(NextFloor(11), hack::kSucceeded);
//   InForce(Penalty(23));        // BonusPenalty123 in force on this floor

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/trap_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/mission/mission.h"
#include "mission_in_force.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class MissionTest : public HakujaHackTest<hacks::VeyraHackMission> {
protected:
    using Mission = hacks::VeyraHackMission;

    // The running mission is the list's entry, drawn as the draw leaves it.
    hacks::mission::Mission& Draw(std::int32_t missionIndex) {
        hacks::mission::MissionControl& control = Hack().control;
        control.TakeMission(missionIndex);
        return control.MissionAt(missionIndex);
    }
    // The bonus at the index (result 3, or `result`) or the penalty at the
    // index (result 1) in force on this floor, drawn as the draw leaves it.
    struct RuleIndex {
        MissionRuleList list;
        std::int32_t index;
    };
    static RuleIndex Bonus(std::int32_t index) { return {MissionRuleList::kBonus, index}; }
    static RuleIndex Penalty(std::int32_t index) { return {MissionRuleList::kPenalty, index}; }
    hacks::mission::BonusPenalty& InForce(RuleIndex rule, std::int32_t result = 0) {
        return PutRuleInForce(Hack(), rule.list, rule.index, result);
    }

    // The game on the next floor at turn `turns`, its floor marker clear:
    // the driver's tick is the floor's start, `draws` answered first.
    std::vector<Write> EnterFloor(std::uint16_t floor, const std::vector<int>& draws = {}, std::uint16_t turns = 1) {
        Dungeon().Enter(floor);
        SetFloorEvent(0);
        SetTurns(turns);
        return DriverTick(draws);
    }
    // The same, answering the judged floor's result.
    std::int32_t NextFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        EnterFloor(floor, draws);
        return Hack().floorResult;
    }

    // The three counters as the game keeps them.
    std::vector<std::uint8_t> KeptCounters() { return Mem().Bytes(game::kHigiFlags.address, 3); }
    static std::string InfoText() { return InfoWindowText(); }
};

}  // namespace sim
