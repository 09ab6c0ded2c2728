#pragma once

// The rule objects of the Mission hack: its missions, its bonuses and
// penalties, and the controller that draws and judges them.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/floor/mission/bonus_rules.h"
#include "hacks/floor/mission/mission_base.h"
#include "hacks/floor/mission/missions_hero.h"
#include "hacks/floor/mission/missions_world.h"
#include "hacks/floor/mission/penalty_rules.h"

namespace hacks {

class VeyraHackMission;

namespace mission {

// Draws, judges and shows the floor's mission, bonus and penalty.
class MissionControl {
public:
    using Mask = game::WriteBackMask;

    // ---- mission_control.cpp
    // A new adventure: the owner set, its counters, the indices, the final
    // trial, the floor's work and the texts zero.
    void Reset(VeyraHackMission* hack);
    // Judges the running mission and draws the next; answers 0.
    Mask StartFloor(game::ObjView obj, game::ObjExtView ext, game::GameAddress address);
    // The per-object work of a started floor.
    Mask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address);
    // The element at the index; the first one at or beyond the count.
    Mission& MissionAt(std::int32_t index) const;
    BonusPenalty& BonusAt(std::int32_t index) const;
    BonusPenalty& PenaltyAt(std::int32_t index) const;
    // Drawn: the mission at the index becomes this floor's, its owner set,
    // its state 0 and its Reset run; a rule gets its owner and its Reset.
    void TakeMission(std::int32_t index);
    void TakeRule(BonusPenalty& rule) const;

    // ---- mission_draws.cpp
    void SelectMission();
    void SelectBonus();
    void SelectPenalty();
    // The status text of the hack information window.
    void UpdateInfoText() const;
    // "Lv." and the difficulty digit, or "特殊".
    std::string GetLevelText(std::int32_t index) const;

    // ---- mission_shopkeepers.cpp
    // The floor's shopkeeper rule on one record, and the checkpoint toll.
    Mask ConvertShopkeeper(game::ObjView obj, game::ObjExtView ext, game::GameAddress address);

    VeyraHackMission* owner = nullptr;
    // Indices into the lists below; 0: none.
    std::int32_t missionIndex = 0;
    std::int32_t penaltyIndex = 0;
    std::int32_t bonusIndex = 0;
    // The mission judged at this floor's start, and its bonus and penalty.
    std::int32_t lastMissionIndex = 0;
    std::int32_t lastPenaltyIndex = 0;
    std::int32_t lastBonusIndex = 0;
    // 0 off, 1 on and this floor not sent back yet, 2 sent back.
    std::int32_t finalTrial = 0;
    // 1 once a trap of this floor became the fake stairs.
    std::int32_t trapPlaced = 0;
    std::int32_t shopkeeperMode = 0;
    std::int32_t shopkeeperWork = 0;
    // Short and detailed mission text, bonus text, penalty text.
    std::array<std::string, 4> texts;
    std::array<std::string, 4> lastTexts;
    // The hack's own rule objects; filled at selection.
    Data::Array<Mission*> missions;
    Data::Array<BonusPenalty*> bonuses;
    Data::Array<BonusPenalty*> penalties;
};

}  // namespace mission
}  // namespace hacks
