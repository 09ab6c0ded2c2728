/*
 * Runs a pig farm whose rewards grow with depth. The pop tables are set up for one pig and a
 * rice-ball substitute, the monster hook weakens each new pig and gives it the band's experience,
 * and the hero hook later recognises a pig kill by that same experience. A doubled experience
 * value is the signal for a doubled reward, so the amounts the monster hook writes and those the
 * hero hook tests must stay in step.
 */
#include "hacks/limit/youtonjo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/gamara_routines.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace youtonjo_rows {

using game::CharaRecord;

// Must match the number of YoutonjoColumn enumerators, whose values index a row directly.
constexpr std::size_t kColumnCount = 6;
using BandRow = std::array<std::uint16_t, kColumnCount>;
// By band of 20 floors: pig speed, pig experience, maximum-HP gain, HP gain,
// fullness gain, maximum-strength gain.
constexpr std::array<BandRow, 5> kBands{{
    {2, 101, 20, 2, 100, 1},
    {3, 501, 60, 6, 80, 2},
    {4, 2001, 80, 8, 60, 3},
    {5, 10001, 200, 20, 40, 4},
    {6, 32766, 400, 40, 20, 5},
}};
constexpr int kFloorsPerBand = 20;

constexpr std::uint16_t kPigFamily = 81;
constexpr int kPig = 184;  // デブータ
constexpr std::uint8_t kAwake = 255;
constexpr std::uint16_t kPigMaxHp = 21;
constexpr std::uint16_t kPigAttack = 1;
constexpr std::uint16_t kPigDefence = 1;
constexpr std::uint8_t kPigByte482 = 44;
constexpr std::uint16_t kFreshLevel = 1;
constexpr std::uint16_t kBeatenLevel = 2;
// A fresh pig's HP kept in the tier byte; a pig that falls from it to the
// last HP at once becomes the beaten form.
constexpr std::uint8_t kFreshHpMark = 21;
constexpr std::uint8_t kLastHp = 1;
// Twice the last band's 32766 is 65532, cut to this 32767. That still differs from the single
// value, so the hero hook can tell the two apart.
constexpr std::uint16_t kExperienceTop = 0x7FFF;

constexpr std::uint16_t kHeroMaxHpTop = 999;
constexpr std::uint16_t kHeroMaxStrengthTop = 99;

constexpr std::uint16_t kBigRiceBall = 148;  // 大きなおにぎり
constexpr std::uint16_t kPigStone = 142;  // デブータの石
constexpr std::int32_t kStonesOfABigRiceBall = 10;

constexpr MonsterPopRow kPigRows[] = {{.typeId = kPig, .firstFloor = 1, .lastFloor = 9999, .weight = 10}};
constexpr std::uint16_t kPigLevels[] = {1, 2, 3};

constexpr std::uint16_t kEveryItem = 0;

// Floors 1 to 20 give band 0 and 21 to 40 band 1. Floor 101 would give 100 / 20 = 5, which the
// clamp holds at the last band, 4.
int Band() {
    const int floor = game::TheGameSnapshot().currentFloor;
    return std::clamp((floor - 1) / kFloorsPerBand, 0, static_cast<int>(kBands.size()) - 1);
}

// Keeps the entry and swaps only its id, so nothing is added to or dropped from the table.
Data::Array<hack::PopData> RiceBallAsPigStone(hack::PopData& entry) {
    if (game::IsOnigiriKind(entry.id)) entry.id = kPigStone;
    return {entry};
}

// The rewards of one pig, `times` over.
game::WriteBackMask RewardKill(game::ObjView hero, std::int64_t times) {
    using Column = YoutonjoColumn;
    const auto gain = [times](Column column) { return VeyraHackYoutonjo::GetBandValue(column) * times; };
    const game::HeroValues& seen = game::TheGameSnapshot().hero;

    const std::int64_t hp = hero[CharaRecord::kHp];
    const std::int64_t maxHp = hero[CharaRecord::kMaxHp];
    // At full HP only the maximum grows: 50/50 in the first band becomes 50/70, and the next kill
    // there heals 2 instead.
    if (hp == maxHp) {
        hero.Set(CharaRecord::kMaxHp, std::min<std::int64_t>(kHeroMaxHpTop, maxHp + gain(Column::kMaxHpGain)));
    } else if (hp + gain(Column::kHpGain) > maxHp) {
        hero.Set(CharaRecord::kHp, maxHp);
        hero.Set(CharaRecord::kWord360, 0);
    } else {
        hero.Set(CharaRecord::kHp, hp + gain(Column::kHpGain));
    }

    const std::int64_t fullness = hero[CharaRecord::kFullness] + gain(Column::kFullnessGain);
    // The thousandths are cleared only when the gain overshoots, so that fullness stops exactly at
    // its maximum.
    if (const std::int64_t top = hero[CharaRecord::kMaxFullness]; fullness > top) {
        hero.Set(CharaRecord::kFullness, top);
        hero.Set(CharaRecord::kFullnessThousandths, 0);
    } else {
        hero.Set(CharaRecord::kFullness, fullness);
    }

    // Strength keeps its distance from the maximum: 6 of 8 with a gain of 1 becomes 7 of 9. Both
    // old values come from the snapshot, not from the record.
    const std::int64_t maxStrength =
        std::min<std::int64_t>(kHeroMaxStrengthTop, seen.maxStrength + gain(Column::kMaxStrengthGain));
    hero.Set(CharaRecord::kMaxStrength, maxStrength);
    hero.Set(CharaRecord::kStrength, std::int64_t{seen.strength} - seen.maxStrength + maxStrength);
    return game::WriteBack::kCharaBlock;
}

}  // namespace youtonjo_rows

std::uint16_t VeyraHackYoutonjo::GetBandValue(YoutonjoColumn column) {
    namespace rows = youtonjo_rows;
    return rows::kBands[static_cast<std::size_t>(rows::Band())][static_cast<std::size_t>(column)];
}

VeyraHackYoutonjo::Mask VeyraHackYoutonjo::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = youtonjo_rows;
    // Applied before the early return, so the time limit is checked on passes without a kill too.
    Mask mask = ApplyLimit(kLimit, obj);
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.killedCount == killCountSeen) return mask;

    const std::uint32_t experience = s.hero.experience;
    // A reward needs exactly one new kill and more experience than before. If the counter jumped
    // by two or went back, the pass only records the new values.
    const bool oneKill = std::int64_t{s.killedCount} == std::int64_t{killCountSeen} + 1 && experience > experienceSeen;
    const std::int64_t gain = oneKill ? std::int64_t{experience} - experienceSeen : 0;
    const std::int64_t single = GetBandValue(YoutonjoColumn::kPigExperience);
    std::int64_t times = 0;
    // In the first band a gain of 101 pays once and 202 twice; in the last, 32766 pays once and
    // the capped 32767 twice. Other gains are taken as not coming from a pig and pay nothing.
    if (gain == single) {
        times = 1;
    } else if (gain == 2 * single || gain == rows::kExperienceTop) {
        times = 2;
    }
    if (times != 0) mask |= rows::RewardKill(obj, times);

    // Recorded even when nothing was paid, so the next kill is measured from here.
    killCountSeen = s.killedCount;
    experienceSeen = experience;
    return mask;
}

VeyraHackYoutonjo::Mask VeyraHackYoutonjo::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = youtonjo_rows;
    // A converted item no longer has this kind, so a later pass leaves its number alone.
    if (obj[game::ItemRecord::kKind] != rows::kBigRiceBall) return 0;
    game::ChangeItemKind(obj, rows::kPigStone);
    game::SetItemNumber(obj, rows::kStonesOfABigRiceBall);
    return game::WriteBack::kWholeRecord;
}

VeyraHackYoutonjo::Mask VeyraHackYoutonjo::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = youtonjo_rows;
    using game::CharaRecord;
    if (obj[CharaRecord::kSpecies] != rows::kPigFamily) return 0;
    // Read before the set-up below changes it, so a pig that arrives at another level is not
    // tracked until the next pass.
    const std::uint16_t level = obj[CharaRecord::kLevel];
    Mask mask = 0;
    // Set-up is done only while the name is unmarked; repeating it would restore the pig's status
    // and undo the beaten form.
    if (game::IsCharaNameUnmarked(obj)) {
        game::SetCharaStatusMarked(obj, {.maxHp = rows::kPigMaxHp,
                                         .attack = rows::kPigAttack,
                                         .defence = rows::kPigDefence,
                                         .speed = GetBandValue(YoutonjoColumn::kPigSpeed),
                                         .exp = GetBandValue(YoutonjoColumn::kPigExperience)});
        ApplyGamaraRoutines(obj);
        mask |= game::SetCharaPair148On(obj);
        obj.Set(CharaRecord::kLevel, rows::kFreshLevel);
        obj.Set(CharaRecord::kByte482, rows::kPigByte482);
        obj.Set(CharaRecord::kTierByte498, rows::kFreshHpMark);
        mask |= game::WriteBack::kMainFields;
    }
    if (level != rows::kFreshLevel) return mask;
    const std::uint8_t hp = obj[game::LowByte(CharaRecord::kHp)];
    // The tier byte holds the HP of the previous pass. Going from 21 to 1 between two passes
    // qualifies; going 21, 15, 1 does not, because the byte is 15 by then.
    if (obj[CharaRecord::kTierByte498] == rows::kFreshHpMark && hp == rows::kLastHp) {
        obj.Set(CharaRecord::kTierByte498, rows::kLastHp);
        obj.Set(CharaRecord::kExperienceGiven,
                std::min<std::int64_t>(2 * std::int64_t{GetBandValue(YoutonjoColumn::kPigExperience)},
                                       rows::kExperienceTop));
        // Leaving the fresh level ends the tracking, since later passes return at the level test
        // above.
        obj.Set(CharaRecord::kLevel, rows::kBeatenLevel);
        mask |= game::WriteBack::kMainFields;
    }
    if (obj.Set(CharaRecord::kTierByte498, hp)) mask |= game::WriteBack::kMainFields;
    return mask;
}

void VeyraHackYoutonjo::Cds1MonsterStatus() {
    namespace rows = youtonjo_rows;
    monsterStatus.ChangeSleepWake(rows::kPig, rows::kAwake, rows::kAwake, rows::kAwake);
}

void VeyraHackYoutonjo::SetMonsterPopControlData() {
    namespace rows = youtonjo_rows;
    // The defaults must come first: the removal edits them, and the appended row then supplies the
    // pig for floors 1 to 9999.
    SetMonsterPopDataDefault(monsterPop);
    for (const std::uint16_t level : rows::kPigLevels) monsterPop.Remove(game::Monster(rows::kPigFamily, level));
    AppendMonsterRows(monsterPop, rows::kPigRows);
}

void VeyraHackYoutonjo::SetItemPopControlData() {
    namespace rows = youtonjo_rows;
    SetItemPopDataDefault(itemPop);
    // The filter lets every entry through, and the callback itself picks out the rice balls.
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::RiceBallAsPigStone);
}

}  // namespace hacks
