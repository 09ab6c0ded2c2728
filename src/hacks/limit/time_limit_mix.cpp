/*
 * Sets up a run with a play-time limit, a faster hero and changed monsters, items and map rows.
 * The overrides that take a record compare it with the wanted values and return a mask of the
 * parts they changed, so a record already in order adds nothing to it. The hero's growth hangs on
 * the defeat word at +398, which the hero's conversion reads and then clears. The remaining
 * overrides edit the floor, monster and item tables and the starting items.
 */
#include "hacks/limit/time_limit_mix.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/gamara_routines.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/time_limit.h"

namespace hacks {

namespace time_limit_mix_rows {

using game::CharaRecord;

// At 60 units a second, 108000 units are 1800 seconds.
constexpr LimitRule kLimit{LimitCounter::kPlayTime, 108000, LimitOutcome::kKillHero};
constexpr std::int16_t kDoubleSpeed = 4;
constexpr game::ObjField<std::uint16_t> kBaseSpeed = CharaRecord::kSpeeds[0];
constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
constexpr game::ObjField<std::uint16_t> kSpeedCounter = CharaRecord::StatusCounterAt(418);

// The defeated monster in the hero's +398: level in the low byte, family in the high one.
constexpr std::uint16_t kDebuFamily = 81;
constexpr std::uint16_t kHighestHeroMaxHp = 999;
constexpr std::uint16_t kMaxHpGain = 3;
constexpr std::uint16_t kHpGain = 50;
constexpr std::uint16_t kFullnessGain = 30;
constexpr std::uint16_t kHighestMaxStrength = 99;

constexpr std::uint16_t kShopkeeper = 73;
// Each status has the same order as the one in ChangeDebu, with speed fourth and experience last.
// The level 1 row thus gives speed 2 and 7000 experience.
constexpr std::array<SpeciesStatusRow, 3> kShopkeepers{{
    {kShopkeeper, 1, {500, 200, 50, 2, 7000}},
    {kShopkeeper, 2, {700, 300, 70, 2, 12000}},
    {kShopkeeper, 3, {900, 400, 90, 2, 30000}},
}};
constexpr std::uint16_t kStrengthSeed = 172;
constexpr std::uint8_t kBlessed = game::ItemRecord::kFlagBlessed;

// The デブータ family's records: weak, fast and with ガマラ's routines.
constexpr std::uint32_t kDebuExperienceDraw = 1000;
constexpr std::uint32_t kDebuSpeedDraw = 5;
constexpr std::uint16_t kDebuLowestSpeed = 4;
constexpr std::uint8_t kDebuFlag99Bit = 0x02;
constexpr std::uint16_t kDebuExtWord16 = 257;
constexpr std::uint8_t kDebuExtByte18 = 1;
constexpr std::uint8_t kDebuByte482 = 44;
constexpr game::ObjField<std::uint16_t> kWord480{480};
// Overlaps the low byte of kWord480. The byte serves for the test and the word for the write.
constexpr game::ObjField<std::uint8_t> kByte480{480};
constexpr game::ExtField<std::uint16_t> kExtWord16{16};
constexpr game::ExtField<std::uint8_t> kExtByte18{18};

// Enemies 76-132 unless +343 bit 0 is set: +480 = 5, +481 = 10.
constexpr std::uint16_t kFirstEnemy = 76;
constexpr std::uint16_t kLastEnemy = 132;
constexpr std::uint8_t kEnemyKeepBit = 0x01;
constexpr std::uint8_t kEnemyByte480 = 5;
// Stored little-endian, the low byte 0x05 lands at +480 and the high byte 0x0A at +481, so one
// store sets both. The low byte must stay equal to kEnemyByte480, or the test in ObjConvertMonster
// would never see the enemy as done.
constexpr std::uint16_t kEnemyWord480 = 0x0A05;
// Companions 5-10 at double speed; the hero's side 17-71 two above their base.
constexpr std::uint16_t kFirstCompanion = 5;
constexpr std::uint16_t kLastCompanion = 10;
constexpr std::uint16_t kFirstAlly = 17;
constexpr std::uint16_t kLastAlly = 71;
constexpr std::int64_t kAllySpeedUp = 2;
constexpr std::uint16_t kSpeedCounterRunning = 0xFFFF;

// Floor start: the dungeon state's words +350 to +365, and the section rows.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// The two rows differ only in their last two words, which are 1 and 5 here and 10 and 20 for
// Ginneko.
constexpr std::array<std::uint16_t, 8> kStateWords{4, 7, 7, 5, kKeep, kKeep, 1, 5};
constexpr std::array<std::uint16_t, 8> kStateWordsGinneko{4, 7, 7, 5, kKeep, kKeep, 10, 20};
constexpr std::array<std::uint16_t, 17> kSection3Row{301, 0, 4, 4, 0, 10, 0, 6, 0, 0, 2, 2, 2, 2, 10, 0, 2};
constexpr std::array<std::uint16_t, 17> kSection4Row{32,    kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0,
                                                     0,     kKeep, 0,     kKeep, kKeep, 6,     6,     kKeep};

// Monster 184 sleeps and wakes as 255; three monsters drop their items.
constexpr int kDebuta = 184;
constexpr std::uint8_t kAwake = 255;
struct DropRow {
    int monster;
    std::uint16_t kind;
    std::uint8_t rate;
};
constexpr std::array<DropRow, 3> kDrops{{{182, 11, 84}, {295, 172, 128}, {296, 180, 84}}};

constexpr std::array<MonsterPopRow, 2> kDebutaRows{{{kDebuta, 1, 5, 5}, {kDebuta, 6, 9994, 10}}};
constexpr std::uint16_t kPerikanFamily = 123;

constexpr std::array<ItemPopRow, 13> kItemPopRows{
    item_pop_rows::Remove(kAllItemTables, 170), item_pop_rows::Remove(kAllItemTables, 178),
    item_pop_rows::Remove(kAllItemTables, 179), item_pop_rows::Remove(kAllItemTables, 181),
    item_pop_rows::Remove(kAllItemTables, 182), item_pop_rows::Remove(kAllItemTables, 165),
    item_pop_rows::Remove(kAllItemTables, 210), item_pop_rows::Remove(kAllItemTables, 217),
    item_pop_rows::Remove(kAllItemTables, 222), item_pop_rows::Remove(kAllItemTables, 223),
    item_pop_rows::Remove(kAllItemTables, 224), item_pop_rows::Remove(kAllItemTables, 92),
    item_pop_rows::Remove(kAllItemTables, 85),
};

constexpr std::array<IdentifiedItem, 2> kStartingItems{{{399, 4}, {8, 0}}};

// The hero's growth for a defeated デブータ; the values as read at the tick's start.
void GrowHero(game::ObjView hero) {
    // Strength is taken from the snapshot, while HP and fullness come from the record passed in.
    const game::GameSnapshot& s = game::TheGameSnapshot();
    std::uint8_t* bytes = hero.data();
    const std::uint16_t hp = hero[CharaRecord::kHp];
    const std::uint16_t maxHp = hero[CharaRecord::kMaxHp];
    // At full HP only the maximum rises, and current HP stays behind it: 100/100 becomes 100/103,
    // and the next defeat then fills HP to 103/103. A maximum of 998 goes to 999 and no further.
    if (hp == maxHp) {
        game::StoreSaturatedU16(bytes, CharaRecord::kMaxHp.Offset(),
                                std::min<std::int64_t>(maxHp + kMaxHpGain, kHighestHeroMaxHp));
    } else if (hp + kHpGain > maxHp) {
        // With 80/100 the gain would reach 130, so HP stops at the maximum and the word at +360 is
        // cleared with it. With 30/100 HP becomes 80 and that word is left alone.
        game::StoreSaturatedU16(bytes, CharaRecord::kHp.Offset(), maxHp);
        hero.Set(CharaRecord::kWord360, 0);
    } else {
        game::StoreSaturatedU16(bytes, CharaRecord::kHp.Offset(), hp + kHpGain);
    }
    const std::uint16_t fullness = hero[CharaRecord::kFullness];
    const std::uint16_t maxFullness = hero[CharaRecord::kMaxFullness];
    // Fullness follows the same pattern. 85 of 100 goes to 100 and drops its thousandths, while 40
    // of 100 goes to 70 and keeps them.
    if (fullness + kFullnessGain > maxFullness) {
        game::StoreSaturatedU16(bytes, CharaRecord::kFullness.Offset(), maxFullness);
        hero.Set(CharaRecord::kFullnessThousandths, 0);
    } else {
        game::StoreSaturatedU16(bytes, CharaRecord::kFullness.Offset(), fullness + kFullnessGain);
    }
    // Maximum strength rises by one, and current strength is moved so that its distance from the
    // maximum is kept: 5 of 8 becomes 6 of 9. Once the maximum is 99, neither value moves. The sum
    // is done in signed 64 bits because strength minus maximum is negative for a weakened hero.
    const std::int64_t newMax = std::min<std::int64_t>(s.hero.maxStrength + 1, kHighestMaxStrength);
    game::StoreSaturatedU16(bytes, CharaRecord::kMaxStrength.Offset(), newMax);
    game::StoreSaturatedU16(bytes, CharaRecord::kStrength.Offset(),
                            std::int64_t{s.hero.strength} - s.hero.maxStrength + newMax);
}

game::WriteBackMask ChangeDebu(game::ObjView monster, game::ObjExtView ext) {
    // Experience falls between 0 and 999 and speed between 4 and 8, drawn anew for each monster
    // that is changed.
    const auto experience = static_cast<std::uint16_t>(game::GetRandomBelow(kDebuExperienceDraw));
    const auto speed = static_cast<std::uint16_t>(game::GetRandomBelow(kDebuSpeedDraw) + kDebuLowestSpeed);
    game::SetCharaStatusMarked(monster, {1, 1, 1, speed, experience});
    ApplyGamaraRoutines(monster);
    monster.Set(CharaRecord::kPairByte148, 1);
    monster.Set(CharaRecord::kPairByte504, 2);
    game::WriteBackMask mask = game::WriteBack::kMainFields | game::WriteBack::kPairBytes;
    const std::uint8_t flags = monster[CharaRecord::kFlagByte99];
    // The extension record is touched only if the bit was set and the monster has an extension
    // address. Its write-back flag is added in that case alone, so a monster without an extension
    // never asks for those bytes to be written.
    if ((flags & kDebuFlag99Bit) != 0) {
        // Only this bit is dropped and the others stay: 0x07 becomes 0x05.
        monster.Set(CharaRecord::kFlagByte99, flags & ~kDebuFlag99Bit);
        if (monster[game::ObjRecord::kExtAddress] != 0) {
            ext.Set(kExtWord16, kDebuExtWord16);
            ext.Set(kExtByte18, kDebuExtByte18);
            mask |= game::WriteBack::kExtBytes;
        }
    }
    monster.Set(CharaRecord::kLevel, 1);
    monster.Set(CharaRecord::kByte482, kDebuByte482);
    return mask;
}

}  // namespace time_limit_mix_rows

VeyraHackTimeLimitMix::Mask VeyraHackTimeLimitMix::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = time_limit_mix_rows;
    using game::CharaRecord;
    // The limit's mask is the base for the rest. The speed and growth steps still run in the same
    // call, and their flags are added to it.
    Mask mask = ApplyLimit(rows::kLimit, obj);
    // The speed is left alone until the floor has counted a turn. Comparing first keeps a hero who
    // is already at double speed from being written back on each conversion.
    if (game::TheGameSnapshot().floorTurns >= 1 && obj[rows::kSpeedWord] != rows::kDoubleSpeed) {
        game::SetCharaSpeed(obj, rows::kDoubleSpeed);
        mask |= game::WriteBack::kCharaBlock;
    }
    const std::uint16_t defeated = obj[CharaRecord::kWord398];
    if (defeated == 0) return mask;
    // The shift removes the level, so any level of the family counts. Level 2 of family 81 is 81 *
    // 256 + 2 = 20738, and 20738 >> 8 is 81 again.
    if (defeated >> 8 == rows::kDebuFamily) {
        rows::GrowHero(obj);
        mask |= game::WriteBack::kCharaBlock;
    }
    // Cleared for a defeated monster of any family. If the word stayed, the same defeat would make
    // the hero grow again at the next conversion.
    obj.Set(CharaRecord::kWord398, 0);
    return mask | game::WriteBack::kWord398;
}

VeyraHackTimeLimitMix::Mask VeyraHackTimeLimitMix::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    namespace rows = time_limit_mix_rows;
    using game::CharaRecord;
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // Status values are set only on a monster whose name is still unmarked, and the setters used
    // below leave the mark. Without this test ChangeDebu would draw new speed and experience on
    // each conversion, and damage taken would be undone.
    if (game::IsCharaNameUnmarked(obj)) {
        if (const SpeciesStatusRow* row = FindSpeciesStatusRow(rows::kShopkeepers, obj)) {
            // The held seed and the write-back flag depend on the status having been accepted. The
            // blessed flag is part of the seed's own data.
            if (game::SetCharaStatusMarked(obj, row->status)) {
                const game::ItemData seed = game::ItemData::Plain(rows::kStrengthSeed, rows::kBlessed, 0);
                game::SetCharaHeldItem(&seed, game::HeldMark::kNone, 0, obj);
                mask |= game::WriteBack::kMainFields;
            }
        } else if (species == rows::kDebuFamily) {
            mask |= rows::ChangeDebu(obj, ext);
        }
    }
    // The three species ranges don't overlap, so the order of the branches doesn't matter. Each
    // branch also tests for its target value, so a monster that already has it is skipped. Species
    // 81 lies in the first range, which means a デブータ changed above gets its +480 and +481 bytes
    // here in the same call. Shopkeepers, species 73, fall in none of the ranges.
    if (species >= rows::kFirstEnemy && species <= rows::kLastEnemy &&
        (obj[CharaRecord::kMove2] & rows::kEnemyKeepBit) == 0 && obj[rows::kByte480] != rows::kEnemyByte480) {
        obj.Set(rows::kWord480, rows::kEnemyWord480);
        mask |= game::WriteBack::kMainFields;
    } else if (species >= rows::kFirstCompanion && species <= rows::kLastCompanion &&
               obj[rows::kSpeedWord] != rows::kDoubleSpeed) {
        game::SetCharaSpeed(obj, rows::kDoubleSpeed);
        mask |= game::WriteBack::kMainFields;
    } else if (species >= rows::kFirstAlly && species <= rows::kLastAlly &&
               obj[rows::kSpeedWord] != obj[rows::kBaseSpeed] + rows::kAllySpeedUp) {
        // The target follows the monster's own base: base speed 2 gives 4, and base 4 gives 6. If
        // the base changes later, the comparison fails and the speed is set again.
        game::StoreSaturatedU16(obj.data(), rows::kSpeedWord.Offset(),
                                obj[rows::kBaseSpeed] + rows::kAllySpeedUp);
        // The counter is set together with the speed word, and only when that word had to change.
        obj.Set(rows::kSpeedCounter, rows::kSpeedCounterRunning);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackTimeLimitMix::Cds1Item() { ClearBlessCurseChances(); }

void VeyraHackTimeLimitMix::Cds1Map() {
    namespace rows = time_limit_mix_rows;
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          type == game::kDungeonGinneko ? rows::kStateWordsGinneko : rows::kStateWords);
    // The two exceptions are independent. Saruki skips the section 3 rows but still gets section
    // 4, and Chouhi the reverse; other dungeons get both.
    if (type != game::kDungeonSaruki) game::FillSection3Rows(rows::kSection3Row);
    if (type != game::kDungeonChouhi) game::FillSection4Rows(rows::kSection4Row);
}

void VeyraHackTimeLimitMix::Cds1MonsterStatus() {
    namespace rows = time_limit_mix_rows;
    monsterStatus.ChangeSleepWake(rows::kDebuta, rows::kAwake, rows::kAwake, rows::kAwake);
    for (const rows::DropRow& row : rows::kDrops) monsterStatus.ChangeDropItem(row.monster, row.kind, row.rate);
}

void VeyraHackTimeLimitMix::SetMonsterPopControlData() {
    namespace rows = time_limit_mix_rows;
    // The order matters. The default data must be in place before it can be edited, and the
    // family's three levels are removed before the rows for monster 184 are added, so the removal
    // can't take the new rows out again.
    SetMonsterPopDataDefault(monsterPop);
    for (std::uint16_t level = 1; level <= 3; ++level) monsterPop.Remove(game::Monster(rows::kDebuFamily, level));
    AppendMonsterRows(monsterPop, rows::kDebutaRows);
    // Only levels 1 and 2 of this family are raised to at least 10; level 3 keeps its default
    // number.
    for (std::uint16_t level = 1; level <= 2; ++level) {
        monsterPop.ChangePopNum(game::Monster(rows::kPerikanFamily, level), PopNumAtLeast<10>);
    }
}

void VeyraHackTimeLimitMix::SetItemPopControlData() {
    // The edits do nothing but remove kinds, each from all the item tables.
    SetItemPopDataEdited(itemPop, time_limit_mix_rows::kItemPopRows);
}

int VeyraHackTimeLimitMix::AddHaveItem() { return AddIdentifiedItems(time_limit_mix_rows::kStartingItems); }

void VeyraHackTimeLimitMix::ChangeShikibetsu() { IdentifyPotsStaffsAndScrolls(); }

}  // namespace hacks
