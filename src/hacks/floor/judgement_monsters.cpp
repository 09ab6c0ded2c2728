// Judgement: the special monsters the floor script brings, their statuses,
// names and misdeeds, the shopkeepers' pitfalls and the punished floors'
// angry monsters.

#include <cstdint>
#include <string>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_kind.h"
#include "game/records/item_data.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/judgement.h"

namespace hacks {

namespace judgement_monster_rows {
namespace {

using Rec = game::MonsterStatusRecord;
using monster_status_edits::Always;
using monster_status_edits::B;
using monster_status_edits::Built;
using monster_status_edits::Copy;
using monster_status_edits::DropItem;
using monster_status_edits::In;
using monster_status_edits::LevelCount;
using monster_status_edits::Look;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::W;
using monster_status_edits::Words;
using monster_status_edits::kNeverWakes;
using monster_status_edits::kWakeWord;

// The floor script brings one of these, a run of 10 to 23 passes.
constexpr std::uint32_t kJudgementRoutineMonsters[] = {334, 218, 311};
constexpr std::uint32_t kJudgementFewestPasses = 10;
// The draw adds 0 to 13, hence the upper end of 23.
constexpr std::uint32_t kJudgementPassSpread = 14;
constexpr std::uint8_t kJudgementGameSeqMode = 1;
// Out of 256, so one floor in two on average.
constexpr std::uint32_t kJudgementRoutineOdds = 128;
constexpr std::int32_t kJudgementRoutineWritten = 1;
constexpr std::int32_t kJudgementRoutineRestored = 2;

constexpr std::uint8_t kJudgementSoundSleep = 0xFF;
constexpr std::uint8_t kJudgementAlwaysDrops = 255;
constexpr std::uint8_t kJudgementBuiltLevelCount = 1;

// The thief on マムル's record with ぬすっトド's look and routines, stronger by
// floor; the shrine maiden unbeatable and asleep; キグニ族 never waking.
constexpr monster_status_edits::Edit kJudgementStatusEdits[] = {
    Built(334, 200), Look(190),
                     In(1, 7), S(30, 0, 6, 2, 12),
                     In(8, 20), S(60, 0, 6, 6, 12),
                     In(21, 47), S(140, 0, 6, 6, 12), Copy(Words::k4, 222),
                     In(48, 99), S(200, 0, 6, 6, 12), Copy(Words::k4, 222),
                     Always(), Copy(Words::k2To12, 190), Copy(Words::k14, 190), Copy(Words::k16, 190),
                     DropItem(game::ItemKind::kGitanPile), B(Rec::kDropRate, kJudgementAlwaysDrops), Routine18(),
                     LevelCount(kJudgementBuiltLevelCount), Copy(Words::k0, 190),
                     B(Rec::kSleep, kJudgementSoundSleep), W(kWakeWord, kNeverWakes),
    Built(311, 200), Look(336), S(999, 0, 999, 2, 0), Copy(Words::k2, 350), Copy(Words::k14, 190),
                     Copy(Words::k16, 190), B(Rec::kByte29, 32), W(kWakeWord, kNeverWakes), DropItem(0),
                     B(Rec::kSleep, kJudgementSoundSleep), B(Rec::kDropRate, 0), Routine18(),
                     LevelCount(kJudgementBuiltLevelCount),
    Target(218), B(Rec::kSleep, kJudgementSoundSleep), W(kWakeWord, kNeverWakes),
};
// A malformed edit list stops the build instead of reaching the game.
static_assert(monster_status_edits::IsWellFormed(kJudgementStatusEdits));

// Single bytes of the CHR module.
struct JudgementChrByte {
    std::uint32_t offset;
    std::uint8_t value;
};
constexpr JudgementChrByte kJudgementChrBytes[] = {
    {0x1F704, 2}, {0x1F72B, 2}, {0x1F6FF, 0}, {0x34BFF, 0x5A}, {0x34C04, 0x7E},
};
constexpr std::uint32_t kJudgementDeepChrByte = 0x231E1;
// Floors outside the band take kJudgementShallowChrValue: floor 20 gets 20, floor 30 gets 33.
constexpr FloorBand kJudgementDeepChrValues[] = {{{21, 9999}, 33}};
constexpr std::uint8_t kJudgementShallowChrValue = 20;

// Shopkeepers that hold nothing get a pitfall trap item half of the time.
constexpr game::FloorRange kJudgementShopkeepers{166, 168};
constexpr std::uint32_t kJudgementPitfallOdds = 128;
constexpr std::uint16_t kJudgementPitfall = 594;

constexpr std::uint32_t kJudgementThief = 334;
constexpr std::uint32_t kJudgementMaiden = 311;
constexpr std::uint32_t kJudgementKiguni = 218;
// The highest value a 16-bit counter can hold. In the miss counter it also marks a キグニ族 that has
// been calmed already.
constexpr std::uint16_t kJudgementLasting = 0xFFFF;
// The berserker: colour code and double speed.
constexpr std::uint8_t kJudgementBerserkerColour = 141;
constexpr std::int16_t kJudgementBerserkerSpeed = 4;
// キグニ族 at the floor + this many levels is calmed; a berserker's every
// two levels over its mark are a misdeed.
constexpr std::uint16_t kJudgementCalmingLevels = 10;
// Added to the stored mark for each misdeed charged, not only compared with it.
constexpr std::uint8_t kJudgementGrowthStep = 2;

// Punished floors: angry monsters, faster from level 3.
constexpr std::int32_t kJudgementAngerLevel = 2;
constexpr std::int32_t kJudgementSpeedLevel = 3;
// Level 5 lies above this, so the heaviest punishment brings neither anger nor speed; it works
// through the seal and the work flag.
constexpr std::int32_t kJudgementLastSpeedLevel = 4;
constexpr int kJudgementSpeedUp = 2;
constexpr int kJudgementTopSpeed = 6;

constexpr std::uint16_t kJudgementKiguniFamily = 95;

}  // namespace
}  // namespace judgement_monster_rows

// Decides once per floor whether the script brings a special monster, then writes the matching
// routine on every call.
void VeyraHackJudgement::Cds1MonsterSetting() {
    namespace rows = judgement_monster_rows;
    game::SetFloorByte15C0(game::TheGameSnapshot().floorIndex);
    // Cds1Text sets the state back to 0 for each judged floor. A repeated call keeps the decision,
    // though the number of passes and the monster are drawn again.
    if (routineState == 0) {
        routineState = game::ByteDrawBelow(rows::kJudgementRoutineOdds) ? rows::kJudgementRoutineWritten
                                                                         : rows::kJudgementRoutineRestored;
    }
    if (routineState == rows::kJudgementRoutineWritten) {
        const auto passes =
            static_cast<std::uint8_t>(rows::kJudgementFewestPasses + game::GetRandomBelow(rows::kJudgementPassSpread));
        // The table holds plain monster ids; the routine wants kind and level, which Monster
        // derives from the id. Each of the three is equally likely.
        const game::Monster monster(static_cast<int>(
            rows::kJudgementRoutineMonsters[game::GetRandomBelow(std::size(rows::kJudgementRoutineMonsters))]));
        game::WriteGameSeqRoutine1(passes, {monster.kind, monster.level}, rows::kJudgementGameSeqMode, {});
    } else {
        // Written out explicitly, because a routine written for an earlier floor would otherwise
        // stay in place.
        game::WriteGameSeqRoutine1(0, {}, rows::kJudgementGameSeqMode, {});
    }
}

void VeyraHackJudgement::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, judgement_monster_rows::kJudgementStatusEdits);
}

void VeyraHackJudgement::Cds1MonsterAttack() {
    namespace rows = judgement_monster_rows;
    for (const rows::JudgementChrByte& site : rows::kJudgementChrBytes) {
        game::WriteGameByteList(game::DataOffsets{game::DataOffset{site.offset}}, {site.value});
    }
    // Chosen and written on every floor, so that a new adventure after a deep floor gets the
    // shallow value back.
    const auto deep = static_cast<std::uint8_t>(ValueOnFloor(
        rows::kJudgementDeepChrValues, game::TheGameSnapshot().floorIndex, rows::kJudgementShallowChrValue));
    game::WriteGameByteList(game::DataOffsets{game::DataOffset{rows::kJudgementDeepChrByte}}, {deep});
}

// Works in two stages. A monster with an unmarked name gets its setup: pitfall, special name and
// status, then the anger of a punished floor. After that, キグニ族 is checked on each new turn,
// whether or not it was set up in this call. The returned mask names the parts of the record to
// write back, so each change needs its bit.
VeyraHackJudgement::Mask VeyraHackJudgement::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = judgement_monster_rows;
    using game::CharaRecord;
    using game::WriteBack;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.floorIndex;
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        if (rows::kJudgementShopkeepers.Holds(static_cast<std::uint16_t>(type))) {
            // The empty hand is tested first; a shopkeeper that holds something keeps it and no
            // draw is made.
            if (game::GetCharaHeldItemAddress(obj).IsZero() && game::ByteDrawBelow(rows::kJudgementPitfallOdds)) {
                const game::ItemData pitfall{.kind = rows::kJudgementPitfall,
                                             .randomId = game::ItemData::kNoRandomId};
                game::SetCharaHeldItem(&pitfall, game::HeldMark::kNone, 0, obj);
            }
        } else if (const judgement_rows::SpecialMonster* special = judgement_rows::SpecialMonsterOfId(type)) {
            const std::string_view name = judgement_rows::NameOnFloor(*special, floor);
            game::SetCharaName(obj, name);
            // Set before UpdateInfoText below, which shows this text in the window.
            lastEventText = std::string(name) + " が出現";
            // Keeps the maiden from being defeated, so on her floors the misdeed for a survivor is
            // to be expected.
            if (type == rows::kJudgementMaiden) obj.Set(CharaRecord::kInvincibleCounter, rows::kJudgementLasting);
            if (type == rows::kJudgementKiguni) {
                if (judgement_rows::kBerserkerFloors.Holds(floor)) {
                    obj.Set(CharaRecord::kByte497, rows::kJudgementBerserkerColour);
                    game::SetCharaSpeed(obj, rows::kJudgementBerserkerSpeed);
                }
                // Zero means no mark has been taken yet. The level at first sight becomes the base
                // from which growth is measured; an existing mark is left alone.
                if (obj[CharaRecord::kTierByte498] == 0) {
                    obj.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(obj[CharaRecord::kLevel]));
                }
            }
            UpdateInfoText();
            // From now on the next judgement charges a misdeed unless isSpecialDefeated is set
            // before it.
            isSpecialSeen = true;
        }
        // Applies to every monster set up on the floor, shopkeepers and special ones included.
        // Level 2 brings anger alone, levels 3 and 4 add speed as well.
        if (penaltyLevel >= rows::kJudgementAngerLevel && penaltyLevel <= rows::kJudgementLastSpeedLevel) {
            obj.Set(CharaRecord::kAngerCounter, rows::kJudgementLasting);
            if (penaltyLevel >= rows::kJudgementSpeedLevel) {
                game::AddCharaSpeed(obj, rows::kJudgementSpeedUp, rows::kJudgementTopSpeed);
            }
        }
        // Adds no text. Its answer is the mask that covers the fields set in this block, so it has
        // to stay last here.
        mask = game::AppendCharaNameText(obj, "", true);
    }

    // Limited to new turns, so that the growth test cannot charge several misdeeds within one
    // turn.
    if (type == rows::kJudgementKiguni && hack::TurnCounterChanged()) {
        const auto level = static_cast<std::uint8_t>(obj[CharaRecord::kLevel]);
        const std::uint8_t mark = obj[CharaRecord::kTierByte498];
        // On floor 50 this is reached at level 60. The miss counter test keeps a calmed monster
        // from being written again every turn.
        if (level >= snapshot.currentFloor + rows::kJudgementCalmingLevels &&
            obj[CharaRecord::kMissCounter] != rows::kJudgementLasting) {
            obj.Set(CharaRecord::kMissCounter, rows::kJudgementLasting);
            obj.Set(CharaRecord::kInvincibleCounter, rows::kJudgementLasting);
            mask |= WriteBack::kMainFields;
        } else if (judgement_rows::kBerserkerFloors.Holds(floor) &&
                   level >= mark + rows::kJudgementGrowthStep) {
            // The mark rises by 2 and does not jump to the level. With mark 3 and level 7, this
            // turn charges one misdeed and sets 5, and the next charges another and sets 7.
            obj.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(mark + rows::kJudgementGrowthStep));
            AddMisdeed();
            mask |= WriteBack::kMainFields;
        }
    }
    return mask;
}

void VeyraHackJudgement::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // The default rows must be filled in first, as the removal works on them. Family 95 is that of
    // special monster 218, which the floor script brings.
    monsterPop.Remove(game::Monster(judgement_monster_rows::kJudgementKiguniFamily, 0));
}

}  // namespace hacks
