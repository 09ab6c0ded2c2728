#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/chara_state.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Season". Its own rules are not built yet.
class VeyraHackSeason : public hack::ProfiledHack<VeyraHackSeason, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Season", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    // The floor number before the saved state has been read from the game.
    static constexpr std::int32_t kFloorNotRead = 200;

    // Monster types the floor start has not yet given their season's status.
    std::vector<std::int32_t> remainingMonsterIds;
    // 0 spring, 1 summer, 2 autumn, 3 winter.
    std::int32_t season = 0;
    // Degrees Celsius.
    std::int32_t feltTemperature = 0;
    // Floors the current season still lasts.
    std::int32_t floorsLeft = 0;
    // Floor number of the last floor start seen.
    std::int32_t lastFloor = kFloorNotRead;
    // The message log, oldest first.
    std::list<std::string> messages;
    // The three saved state bytes: the first bytes of the technique flags.
    game::GameAddress stateAddress = game::kHigiFlags.address;
    // The log keeps at most this many lines.
    std::int32_t maximumMessageCount = 17;
    bool seasonChanged = true;
    // The event flags, cleared at every floor start.
    bool pollen = false;
    bool flowerViewing = false;
    bool typhoon = false;
    bool sleeplessNights = false;
    bool summerFatigue = false;
    bool festival = false;
    bool jellyfish = false;
    bool autumnOfSports = false;
    bool autumnOfArts = false;
    bool autumnOfReading = false;
    bool newYearVisit = false;
    // Statuses put on the hero at the next new turn.
    std::vector<game::CharaState> pendingHeroStatuses;
};

}  // namespace hacks
