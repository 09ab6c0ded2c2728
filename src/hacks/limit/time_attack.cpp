/*
 * Applies time, experience and score limits to the hero and makes the game changes that belong to
 * each of these challenges. Every hero hook passes a limit rule and the hero's record to
 * ApplyLimit and returns its mask. The damage variant also keeps a penalty count in game memory:
 * cleared on the first floor, raised by kills and shown with the play seconds as a score. The
 * other variants edit spawn data and monster status, and Hanbun also skips floors by rewriting the
 * floor index in the dungeon state.
 */
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/limit/gachinko_low_level.h"
#include "hacks/limit/gachinko_time_attack.h"
#include "hacks/limit/gachinko_time_attack_damage.h"
#include "hacks/limit/hanbun_time_attack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

namespace time_attack_rows {

using game::DataOffset;

// ---- The limits.
constexpr LimitRule kGachinkoLimit{LimitCounter::kPlayTime, 360000, LimitOutcome::kEndRun};
// At 60 units a second, 180000 is 3000 seconds or 50 minutes, half of the 360000 above.
constexpr LimitRule kHanbunLimit{LimitCounter::kPlayTime, 180000, LimitOutcome::kEndRun};
constexpr LimitRule kLowLevelLimit{LimitCounter::kExperience, 50000, LimitOutcome::kEndRunWhileCounting};
constexpr LimitRule kLowLevelGachinkoLimit{LimitCounter::kExperience, 100000, LimitOutcome::kEndRunWhileCounting};
// Shares kScoreLimit with ScoreText, so the limit applied and the limit shown stay equal.
constexpr LimitRule kDamageLimit{LimitCounter::kSecondsAndPenalty, VeyraHackGachinkoTimeAttackDamage::kScoreLimit,
                                 LimitOutcome::kEndRunWhileCounting};
constexpr std::uint32_t kPlayTimePerSecond = 60;
// The penalty count is held in tenths of a score point; a count of 25 adds 2 to the shown score.
constexpr std::uint32_t kPenaltyTenth = 10;

// ---- +Damage's patches at the floor start.
constexpr std::uint8_t kSealsOff[] = {70, 87};
constexpr std::uint8_t kSealOn = 88;
constexpr int kSealAnswerOn = 1;
constexpr int kSealPristine = -1;
constexpr int kScript7462Operand = 100;
// The span only refers to its bytes, so a row needs an array that outlives it, as the constants
// below do.
struct ScriptBytesRow {
    std::uint32_t offset;
    std::span<const std::uint8_t> bytes;
};
// The array length decides how many script bytes are overwritten: five here, then seven and
// thirteen. A different length would touch neighbouring bytes or leave some of the old ones
// standing.
constexpr std::uint8_t kChrNoOps[] = {0x06, 0x06, 0x06, 0x06, 0x06};
constexpr std::uint8_t kMainNoOps[] = {0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15};
constexpr std::uint8_t kMainJump[] = {0x20, 0xF1, 0x03, 0x88, 0x02, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
constexpr ScriptBytesRow kDamageScriptBytes[] = {
    {0x2F4A1, kChrNoOps},
    {0x73C1, kMainNoOps},
    {0x7500, kMainJump},
};

// ---- LowLevel: 不幸の種 and 超不幸の種.
constexpr std::uint16_t kBadLuckSeed = 169;
constexpr std::uint16_t kWorseLuckSeed = 170;
constexpr ItemPopRow kLowLevelSeedRows[] = {
    item_pop_rows::PopNumber<3>(kFloorItemTables, kBadLuckSeed),
    item_pop_rows::PopNumber<7>(kShopItemTables, kBadLuckSeed),
};
constexpr ItemPopRow kLowLevelGachinkoRows[] = {item_pop_rows::Remove(kAllItemTables, kWorseLuckSeed)};
// Used in every dungeon type but Gachinko Manpokei, where the row above removes this seed from all
// item tables instead.
constexpr ItemPopRow kLowLevelOtherRows[] = {
    item_pop_rows::PopNumber<10>(kFloorItemTables, kWorseLuckSeed),
    item_pop_rows::PopNumber<20>(kShopItemTables, kWorseLuckSeed),
};
constexpr int kKunekuneHoney = 174;
constexpr int kYoshitsuneMaru = 300;

// ---- Hanbun.
constexpr std::uint16_t kFirstSkip = 25;
// Floor 25 needs its own case because it is not a multiple of kSkipStep.
constexpr std::uint16_t kFirstSkipTo = 26;
constexpr std::uint16_t kFirstEverySkip = 27;
constexpr std::uint16_t kLastEverySkip = 98;
constexpr std::uint16_t kSkipStep = 3;
constexpr std::uint16_t kSkipBy = 2;
struct ShopkeeperRow {
    std::uint16_t level;
    game::CharaStatusValues values;
    std::uint16_t heldKind;
    std::uint8_t heldFlags;
};
constexpr std::uint16_t kPowerSeed = 172;
constexpr std::uint16_t kKonjouShinai = 35;
constexpr std::uint8_t kBlessed = 0x40;
// Looked up by the monster's level; a level without a row leaves the monster unchanged.
constexpr ShopkeeperRow kShopkeeperRows[] = {
    {1, {.maxHp = 500, .attack = 200, .defence = 50, .speed = 2, .exp = 5000}, kPowerSeed, kBlessed},
    {2, {.maxHp = 700, .attack = 300, .defence = 70, .speed = 2, .exp = 10000}, kPowerSeed, kBlessed},
    {3, {.maxHp = 900, .attack = 400, .defence = 90, .speed = 2, .exp = 32767}, kKonjouShinai, 0},
};
constexpr MonsterPopRow kGoldenMamul[] = {{.typeId = 204, .firstFloor = 75, .lastFloor = 99, .weight = 10}};
constexpr int kDevilKangaroo = 264;
// Names the same monster as kDevilKangaroo, so removing that one and then adding this row leaves
// it on floors 75 to 99 only.
constexpr MonsterPopRow kDeepKangaroo[] = {{.typeId = 264, .firstFloor = 75, .lastFloor = 99, .weight = 10}};

}  // namespace time_attack_rows

VeyraHackGachinkoTimeAttack::Mask VeyraHackGachinkoTimeAttack::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                               GameAddress) {
    return ApplyLimit(time_attack_rows::kGachinkoLimit, obj);
}

// ---- +Damage.

std::string VeyraHackGachinkoTimeAttackDamage::ScoreText(std::uint32_t playSeconds, std::uint32_t penaltyCount) {
    namespace rows = time_attack_rows;
    // Whole division drops the rest: 300 seconds and a count of 25 give a penalty of 2 and a score
    // of 302, shown as 302(2 + 300).
    const std::uint32_t penalty = penaltyCount / rows::kPenaltyTenth;
    // Widened before the addition, so two large 32-bit values cannot wrap around.
    const std::uint64_t score = std::uint64_t{playSeconds} + penalty;
    return "制限値：" + std::to_string(score) + "(" + std::to_string(penalty) + " + " + std::to_string(playSeconds) +
           ") / " + std::to_string(kScoreLimit);
}

namespace time_attack_rows {
void ShowDamageScore() {
    // Part seconds are dropped: a play time of 7259 shows as 120 seconds.
    const std::uint32_t seconds = game::TheGameSnapshot().playTime / kPlayTimePerSecond;
    const std::uint32_t penalty = PenaltyCount();
    hack::TheHackContext().SetInfoText(VeyraHackGachinkoTimeAttackDamage::ScoreText(seconds, penalty));
}
}  // namespace time_attack_rows

VeyraHackGachinkoTimeAttackDamage::Mask VeyraHackGachinkoTimeAttackDamage::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                                         GameAddress) {
    namespace rows = time_attack_rows;
    // The limit is applied before this call's kills are added to the stored penalty count.
    const Mask mask = ApplyLimit(rows::kDamageLimit, obj);
    const std::uint16_t killed = game::TheGameSnapshot().killedCount;
    if (killed != 0) {
        std::uint32_t penalty = 0;
        // A failed read leaves the stored count alone; otherwise the 0 in penalty would replace
        // what had been gathered so far.
        if (game::ReadGameValue(kPenaltyCount, penalty)) {
            // The sum is formed in 64 bits, so it does not wrap before it is handed to the write.
            game::WriteGameValue(kPenaltyCount, std::int64_t{penalty} + killed);
        }
        rows::ShowDamageScore();
        // Reset once the kills have been taken over, so that they are not added a second time.
        game::SetWorkWord40606(0);
    }
    return mask;
}

void VeyraHackGachinkoTimeAttackDamage::OnFloorStart() {
    // Other floors keep the count, which lets the penalty add up over the whole run.
    if (game::TheGameSnapshot().floorIndex == 1 && hack::TurnCounterChanged()) {
        game::WriteGameValue(kPenaltyCount, 0);
    }
}

void VeyraHackGachinkoTimeAttackDamage::Cds1Item() {
    namespace rows = time_attack_rows;
    for (const std::uint8_t seal : rows::kSealsOff) game::ApplySealPatches(seal, rows::kSealPristine);
    game::ApplySealPatches(rows::kSealOn, rows::kSealAnswerOn);
    game::PatchScript7462(rows::kScript7462Operand, rows::kScript7462Operand);
    for (const rows::ScriptBytesRow& row : rows::kDamageScriptBytes) {
        // The span's bytes are copied into a vector, the form in which they are passed on as a
        // data array.
        const std::vector<std::uint8_t> bytes(row.bytes.begin(), row.bytes.end());
        game::WriteGameByteList(game::DataOffsets{game::DataOffset{row.offset}}, Data::Array<std::uint8_t>(bytes));
    }
}

// Refreshes the score even when nothing was killed, since the play seconds in it keep rising.
void VeyraHackGachinkoTimeAttackDamage::OnTick() { time_attack_rows::ShowDamageScore(); }

// ---- LowLevel.

VeyraHackGachinkoLowLevel::Mask VeyraHackGachinkoLowLevel::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = time_attack_rows;
    // The dungeon type decides between an experience limit of 100000 in Gachinko Manpokei and
    // 50000 elsewhere.
    const bool gachinko = game::TheGameSnapshot().dungeonType == game::kDungeonGachinkoManpokei;
    return ApplyLimit(gachinko ? rows::kLowLevelGachinkoLimit : rows::kLowLevelLimit, obj);
}

void VeyraHackGachinkoLowLevel::Cds1MonsterStatus() {
    namespace rows = time_attack_rows;
    const game::Monster honey(rows::kKunekuneHoney);
    // Both statuses are read from the pristine data, so running this again gives the same result
    // instead of building on an earlier edit. Only routine 16 is taken from the second monster;
    // the rest stays the first one's own.
    game::MonsterStatusAll status(honey, game::DataSource::kPristine);
    const game::MonsterStatusAll yoshitsune(game::Monster(rows::kYoshitsuneMaru), game::DataSource::kPristine);
    status.SetRoutine16(yoshitsune.Status()[game::MonsterStatusRecord::kRoutine16]);
    ChangeMonsterStatusAll(honey, status);
}

void VeyraHackGachinkoLowLevel::SetItemPopControlData() {
    namespace rows = time_attack_rows;
    // The rows common to all dungeon types go in first; the rows chosen by dungeon type then edit
    // the same itemPop.
    SetItemPopDataEdited(itemPop, rows::kLowLevelSeedRows);
    if (game::TheGameSnapshot().dungeonType == game::kDungeonGachinkoManpokei) {
        ApplyItemPopEdits(itemPop, rows::kLowLevelGachinkoRows);
    } else {
        ApplyItemPopEdits(itemPop, rows::kLowLevelOtherRows);
    }
}

// ---- Hanbun.

VeyraHackHanbunTimeAttack::Mask VeyraHackHanbunTimeAttack::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return ApplyLimit(time_attack_rows::kHanbunLimit, obj);
}

VeyraHackHanbunTimeAttack::Mask VeyraHackHanbunTimeAttack::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = time_attack_rows;
    // A name that is already marked is passed over, so a shopkeeper set up once does not get its
    // status and held item again.
    if (!game::IsSpecies73(obj) || !game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint16_t level = obj[game::CharaRecord::kLevel];
    for (const rows::ShopkeeperRow& row : rows::kShopkeeperRows) {
        if (row.level != level) continue;
        game::SetCharaStatusMarked(obj, row.values);
        game::SetCharaHeldItemKindMain(row.heldKind, row.heldFlags, 0, obj);
        return game::WriteBack::kMainFields;
    }
    return 0;
}

VeyraHackHanbunTimeAttack::Mask VeyraHackHanbunTimeAttack::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = time_attack_rows;
    using game::DungeonStateRecord;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Acts only while the record still shows the current floor. Once 27 has been changed to 29,
    // the record no longer matches a current floor of 27, and a repeated call does not skip again.
    if (obj[DungeonStateRecord::kFloorIndex] != floor) return 0;
    std::uint16_t next = 0;
    if (floor == rows::kFirstSkip) {
        next = rows::kFirstSkipTo;
    } else if (floor >= rows::kFirstEverySkip && floor <= rows::kLastEverySkip && floor % rows::kSkipStep == 0) {
        next = floor + rows::kSkipBy;
    } else {
        return 0;
    }
    obj.Set(DungeonStateRecord::kFloorIndex, next);
    return game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
}

void VeyraHackHanbunTimeAttack::SetMonsterPopControlData() {
    namespace rows = time_attack_rows;
    // The defaults are loaded first, because the calls below add to and remove from them.
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, rows::kGoldenMamul);
    // Has to come before the append that follows, or it would take out the new row for floors 75
    // to 99 as well.
    monsterPop.Remove(game::Monster(rows::kDevilKangaroo));
    AppendMonsterRows(monsterPop, rows::kDeepKangaroo);
}

}  // namespace hacks
