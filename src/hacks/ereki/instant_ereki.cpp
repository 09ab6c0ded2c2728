// InstantEreki: the item mix of the floors, the floor-start patches, the
// enemies' box drops and Ereki levels, the tanks and companions, and the pop
// tables.

#include "hacks/ereki/instant_ereki.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace instant_ereki_rows {

using game::DataOffset;

// Item categories 0-14: bracelets, rice balls, Ereki boxes and circuits only.
constexpr std::array<std::uint16_t, 15> kItemWeights{0, 0, 5, 0, 0, 10, 0, 0, 0, 0, 0, 50, 0, 0, 20};
// Thirteen values, of which two are non-zero: 15 at position 0 and 5 at position 9.
constexpr std::array<std::uint16_t, 13> kSection5Row{15, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0};

// The floor-start patches, in the order they are written.
constexpr game::FixedBytesSite kRmapCommand{DataOffset{0xBFF43}, {0x1A, 0xB0, 0x05, 0x52, 0x00, 0x0C}};
constexpr game::NopRange kRmapOperandRestored{DataOffset{0xBFF3E}, 1};
constexpr game::NopRange kChrNops{DataOffset{0x2E7D5}, 14};
constexpr game::FixedBytesSite kTalkBytes{DataOffset{0xA28CB}, {0x1E, 0x01}};
constexpr game::FixedBytesSite kMainByte{DataOffset{0x11A5E}, {0x11}};
constexpr int kEquipRefusalOn = 1;

// Every enemy drops its own box; the ガマラ (171-173) and ぬすっトド
// (190-192) families always.
constexpr std::uint8_t kDropRate = 32;
constexpr std::uint8_t kSureDropRate = 255;
// A run of monster ids with both ends included: {171, 173} holds 171, 172 and 173.
struct IdRun {
    int first;
    int last;
    constexpr bool Holds(int id) const { return first <= id && id <= last; }
};
constexpr IdRun kSureDroppers[] = {{171, 173}, {190, 192}};
constexpr IdRun kCompanions{15, 165};
constexpr std::uint8_t kCompanionErekiLevel = 2;

// Tanks of the enemy families 85-87 that were born companions (28-30).
constexpr std::uint16_t kFirstEnemyTank = 85;
constexpr std::uint16_t kLastEnemyTank = 87;
constexpr std::uint16_t kFirstCompanionTank = 28;
constexpr std::uint16_t kLastCompanionTank = 30;
// Distance between the two numberings of the tank families: 85, 86 and 87 less 57 give 28, 29 and
// 30.
constexpr std::uint16_t kEnemyNumbering = 57;
constexpr std::uint8_t kRevertedTankByte357 = 2;
// A companion's +128 is kept at the floor value from below kLeast128 on.
constexpr std::uint32_t kLeast128 = 5;
// With kLeast128 at 5, the values 0 to 4 end up as 4 and anything from 5 on is left as it is.
constexpr std::uint32_t kFloor128 = 4;

// The ノロージョ family leaves the monster table; the toads come in.
constexpr std::uint16_t kNoroojoFamily = 99;
constexpr MonsterPopRow kToadRows[] = {{190, 5, 7, 5}, {191, 22, 24, 5}, {192, 41, 45, 5}, {192, 51, 55, 5}};

constexpr ItemTableRow kBracelets[] = {{86, 10}, {97, 10}, {106, 10}, {108, 10}};
constexpr ItemTableRow kRiceBalls[] = {{147, 5}, {148, 20}, {149, 20}};
// Six kinds stand here twice with the same weight, once for 1 to 2 and once for 3 to 99; 354 has
// the later range alone. A change of weight has to be made in both rows.
constexpr ItemTableRow kTable14[] = {
    {356, 10, 1, 2},  {363, 10, 1, 2},  {364, 10, 1, 2},  {367, 20, 1, 2},  {372, 10, 1, 2},  {373, 10, 1, 2},
    {354, 10, 3, 99}, {356, 10, 3, 99}, {363, 10, 3, 99}, {364, 10, 3, 99}, {367, 20, 3, 99}, {372, 10, 3, 99},
    {373, 10, 3, 99}, {388, 2},         {355, 5},         {369, 5},         {371, 10},        {374, 10},
    {197, 5},
};
constexpr ItemTableRow kNormalShop[] = {
    {86, 10},  {97, 10},  {106, 10}, {108, 10}, {388, 10}, {148, 20}, {149, 100}, {151, 10}, {352, 10}, {353, 20},
    {354, 10}, {374, 10}, {371, 10}, {356, 10}, {363, 10}, {364, 10}, {367, 20},  {372, 20}, {373, 10},
};
// Tables 2, 5 and 14 belong to categories that kItemWeights weighs 5, 10 and 20. Table 15, the
// shop, lies past the end of those fifteen weights.
constexpr ItemTableRows kItemTables[] = {{2, kBracelets}, {5, kRiceBalls}, {14, kTable14}, {15, kNormalShop}};

}  // namespace instant_ereki_rows

// Two steps share one mask: a tank may first be turned back into a monster, then the companion
// upkeep runs on the record as it stands after that. Either step asks for the whole record to be
// written back.
VeyraHackInstantEreki::Mask VeyraHackInstantEreki::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = instant_ereki_rows;
    using game::CharaRecord;
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    const std::uint16_t born = obj[CharaRecord::kSpeciesAtCreation];
    // The species at creation tells a released companion from a native enemy: a tank that is 86
    // now and was created as 29 passes, one created as 86 does not.
    if (game::IsCharaChanged(obj) && rows::kFirstEnemyTank <= species && species <= rows::kLastEnemyTank &&
        rows::kFirstCompanionTank <= born && born <= rows::kLastCompanionTank) {
        const auto companion = static_cast<std::uint16_t>(species - rows::kEnemyNumbering);
        obj.Set(CharaRecord::kSpecies, companion);
        // The way back goes through the box: family and current level give the monster id, the id
        // gives its box kind, and the monster of that kind is what the record becomes.
        const auto own = static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(companion, obj[CharaRecord::kLevel]));
        const auto box =
            static_cast<std::uint16_t>(game::ErekiBoxKindOfMonster(own, game::ErekiLookup::kBoxKindOfMonster));
        game::ApplyMonsterToChara(obj, game::MonsterOfErekiBoxKind(box), game::CharaChangeMode::kValuesAndRoutines);
        // Set after the conversion, so this value is the one left in the record.
        obj.Set(CharaRecord::kByte357, rows::kRevertedTankByte357);
        mask = game::WriteBack::kWholeRecord;
    }
    // Returns the mask and not 0, because the tank step above may already have changed the record.
    if (!game::IsSpecies17To71(obj)) return mask;
    if (obj[CharaRecord::kExperience] < rows::kLeast128) {
        obj.Set(CharaRecord::kExperience, rows::kFloor128);
        mask |= game::WriteBack::kWholeRecord;
    }
    // Any difference from the level at creation refills the HP, a lower level as much as a higher
    // one.
    if (obj[CharaRecord::kLevel] != obj[CharaRecord::kLevelAtCreation]) {
        obj.Set(CharaRecord::kHp, obj[CharaRecord::kMaxHp]);
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

void VeyraHackInstantEreki::Cds1Item() {
    namespace rows = instant_ereki_rows;
    game::SetSection1WeightRows(rows::kItemWeights);
    game::FillSection5Rows(rows::kSection5Row);
}

void VeyraHackInstantEreki::Cds1Equip() {
    namespace rows = instant_ereki_rows;
    // The appliers take lists, so a single patch is passed as a pointer with a length of 1.
    game::ApplySwitch({&rows::kRmapCommand, 1}, game::Switch::kOn);
    // Switched off where its neighbours are switched on: the byte at 0xBFF3E is not to be filled
    // while the command five bytes further on, at 0xBFF43, is replaced.
    game::ApplyFill({&rows::kRmapOperandRestored, 1}, game::Switch::kOff);
    game::ApplyFill({&rows::kChrNops, 1}, game::Switch::kOn);
    game::ApplySwitch({&rows::kTalkBytes, 1}, game::Switch::kOn);
    game::PatchItemEquipRefusal(rows::kEquipRefusalOn);
    game::ApplySwitch({&rows::kMainByte, 1}, game::Switch::kOn);
}

// Drops are set for the ids of the enemy list, Ereki levels for the fixed run 15 to 165. As
// examples, 172 gets its box at rate 255 and 174, outside both sure runs, at 32.
void VeyraHackInstantEreki::Cds1MonsterStatus() {
    namespace rows = instant_ereki_rows;
    for (const int id : game::GetEnemyMonsterIds()) {
        const bool sure =
            std::ranges::any_of(rows::kSureDroppers, [id](const rows::IdRun& run) { return run.Holds(id); });
        const auto box = static_cast<std::uint16_t>(
            game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(id), game::ErekiLookup::kBoxKindOfMonster));
        monsterStatus.ChangeDropItem(id, box, sure ? rows::kSureDropRate : rows::kDropRate);
    }
    for (int id = rows::kCompanions.first; id <= rows::kCompanions.last; ++id) {
        monsterStatus.ChangeErekiLevel(id, rows::kCompanionErekiLevel);
    }
}

void VeyraHackInstantEreki::SetMonsterPopControlData() {
    namespace rows = instant_ereki_rows;
    // The default table has to be in place first; the removal and the added toads are edits on top
    // of it.
    SetMonsterPopDataDefault(monsterPop);
    // Level 0 stands for the whole family here, so one call covers its levels.
    monsterPop.Remove(game::Monster(rows::kNoroojoFamily, 0));
    AppendMonsterRows(monsterPop, rows::kToadRows);
}

void VeyraHackInstantEreki::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    AppendItemTables(itemPop, instant_ereki_rows::kItemTables);
}

}  // namespace hacks
