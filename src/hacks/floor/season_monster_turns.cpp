// Season: the monsters on the floor, every tick and every new turn.

#include <cstdint>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/floor/season.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace season_monster_turns {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// The autumn king of the pumpkins: invisible for good, in sub-state 9.
constexpr std::uint32_t kSeasonPumpkinKing = 195;
constexpr std::uint8_t kSeasonPumpkinSubState = 9;
constexpr std::uint8_t kSeasonPumpkinExtByte0 = 17;

// The ghost warrior of deep winter floors takes the routines of type 200.
constexpr std::uint32_t kSeasonGhostWarrior = 222;
constexpr std::uint16_t kSeasonGhostFamily = 97;
constexpr int kSeasonGhostRoutinesFrom = 200;
constexpr game::FloorRange kSeasonDeepWinterFloors{80, 99};

// A counter value the game never counts down.
constexpr std::uint16_t kSeasonLastingCounter = 0xFFFF;
// Autumn of sports: the normal speed and below become this.
constexpr std::uint16_t kSeasonNormalSpeed = 2;
constexpr std::int16_t kSeasonSportsSpeed = 3;

// Spring: bit 1 of +342 sets bit 5 of +102.
constexpr std::uint8_t kSeasonSpringMoveBit = 0x02;
constexpr std::uint8_t kSeasonSpringFlagBit = 0x20;
// Summer: bit 0 of +343 regenerates HP by the floor.
constexpr std::uint8_t kSeasonSummerMoveBit = 0x01;
constexpr FloorBand kSeasonSummerRegenRates[] = {
    {{9, 49}, 1001}, {{50, 79}, 1003}, {{80, 89}, 1005}, {{90, 99}, 1010}};
constexpr std::uint16_t kSeasonNoRegen = 0;
// Sleepless nights: bit 0 of +101.
constexpr std::uint8_t kSeasonSleeplessBit = 0x01;

// The new-turn rules by monster type.
enum class SeasonTurnEdit : std::uint8_t {
    kSet,     // the counter becomes the value
    kAtMost,  // a counter above the value becomes the value
};
// A row marked with this passes the season test in any season, because the loop compares against
// it first. It must stay different from every real season number.
constexpr std::int32_t kSeasonAny = -1;
// Both ends of the type range are inclusive, so a row for a single monster repeats its number.
struct SeasonTurnRow {
    std::uint32_t firstType;
    std::uint32_t lastType;
    std::int32_t season;  // kSeasonAny for every season
    game::ObjField<std::uint16_t> counter;
    std::uint16_t value;
    SeasonTurnEdit edit;
};
// The type ranges do not overlap, so at most one row fits a monster. If ranges ever overlap, every
// fitting row is applied and the later one has the last word.
constexpr SeasonTurnRow kSeasonTurnRows[] = {
    {189, 189, kSeasonAny, CharaRecord::kAngerCounter, 1, SeasonTurnEdit::kAtMost},
    {205, 208, VeyraHackSeason::kAutumn, CharaRecord::kAngerCounter, kSeasonLastingCounter, SeasonTurnEdit::kSet},
    {243, 245, VeyraHackSeason::kAutumn, CharaRecord::kAngerCounter, kSeasonLastingCounter, SeasonTurnEdit::kSet},
    {344, 344, kSeasonAny, CharaRecord::kAngerCounter, kSeasonLastingCounter, SeasonTurnEdit::kSet},
    {246, 248, VeyraHackSeason::kSummer, CharaRecord::kSealedCounter, kSeasonLastingCounter, SeasonTurnEdit::kSet},
};

// Turns the result of a setter into a mask, so an edit that changed nothing adds 0 and asks for no
// write-back.
WriteBackMask ChangedFields(bool changed) { return changed ? WriteBack::kMainFields : 0; }

// Ors the bits into the byte, which leaves its other bits as they were. Nothing here clears the
// bits again.
WriteBackMask SeasonSetBits(game::ObjView obj, game::ObjField<std::uint8_t> field, std::uint8_t bits) {
    return ChangedFields(obj.Set(field, obj[field] | bits));
}

// With kAtMost and the value 1, as for type 189, a counter of 0 or 1 stays and a counter of 5
// becomes 1. With kSet the counter is written whatever it held, so a lasting counter is renewed at
// each new turn.
WriteBackMask ApplySeasonTurnRow(const SeasonTurnRow& row, game::ObjView obj) {
    const std::uint16_t now = obj[row.counter];
    if (row.edit == SeasonTurnEdit::kAtMost && now <= row.value) return 0;
    return ChangedFields(obj.Set(row.counter, row.value));
}

}  // namespace
}  // namespace season_monster_turns

// Works in two parts: edits for a monster whose name is still unmarked, then rules that run
// whether or not it is marked. The returned mask gathers what has to be written back, so each step
// that changes something must add its share.
VeyraHackSeason::Mask VeyraHackSeason::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace season_monster_turns;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // Taken once before any edit, so all the rules below judge the monster by the type it had on
    // entry.
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        if (type == kSeasonPumpkinKing && season == kAutumn) {
            obj.Set(CharaRecord::kInvisibleCounter, kSeasonLastingCounter);
            obj.Set(CharaRecord::kSubState, kSeasonPumpkinSubState);
            // Without an extension address there is no extension record to change, so both the
            // write and its two mask bits are skipped.
            if (obj[CharaRecord::kExtAddress] != 0) {
                ext.Set(game::ObjExtRecord::kByte0, kSeasonPumpkinExtByte0);
                mask |= WriteBack::kExtByte0 | WriteBack::kExtBytes;
            }
        }
        if (type == kSeasonGhostWarrior && season == kWinter && kSeasonDeepWinterFloors.Holds(floor)) {
            // The early return leaves out the statuses, the speed, the name and the turn rules for
            // this call. No collected bits are lost: type 222 cannot have passed the test for type
            // 195, so the mask is still 0.
            if (obj[CharaRecord::kSpecies] == kSeasonGhostFamily && GhostHeldBack(obj, ext)) {
                return WriteBack::kSkipKindSync;
            }
            game::ApplyMonsterToChara(obj, kSeasonGhostRoutinesFrom, game::CharaChangeMode::kRoutine466);
            game::ApplyMonsterToChara(obj, kSeasonGhostRoutinesFrom, game::CharaChangeMode::kRoutines468To472);
        }
        mask |= monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
        // Speeds 1 and 2 both become 3, while a monster already at 3 or more keeps its speed.
        if (events.autumnOfSports && obj[CharaRecord::kSpeeds[0]] <= kSeasonNormalSpeed) {
            game::SetCharaSpeed(obj, kSeasonSportsSpeed);
        }
        mask |= game::AppendCharaNameText(obj, "", true);
    }

    // The counter rows wait for a change of the turn counter. The season bits and the regeneration
    // below are not bound to it and run at each call.
    if (hack::TurnCounterChanged()) {
        for (const SeasonTurnRow& row : kSeasonTurnRows) {
            if (type < row.firstType || type > row.lastType) continue;
            if (row.season != kSeasonAny && row.season != season) continue;
            mask |= ApplySeasonTurnRow(row, obj);
        }
    }

    if (season == kSpring && (obj[CharaRecord::kMove1] & kSeasonSpringMoveBit) != 0) {
        mask |= SeasonSetBits(obj, CharaRecord::kFlagByte102, kSeasonSpringFlagBit);
    }
    if (season == kSummer && (obj[CharaRecord::kMove2] & kSeasonSummerMoveBit) != 0) {
        // Floor 60 gives 1003. Floors 1 to 8 lie outside the bands and give 0, which skips the
        // regeneration.
        const std::uint16_t rate = ValueOnFloor(kSeasonSummerRegenRates, floor, kSeasonNoRegen);
        if (rate != kSeasonNoRegen) {
            mask |= ChangedFields(game::RegenHp(obj, game::RegenMode::kUnlessWord405, rate) != 0);
        }
    }
    if (events.sleeplessNights) mask |= SeasonSetBits(obj, CharaRecord::kFlagByte101, kSeasonSleeplessBit);
    return mask;
}

}  // namespace hacks
