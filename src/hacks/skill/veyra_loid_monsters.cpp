// VeyraLoid's monster table and turn rules, and its floor-start and new-turn patches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/rmap_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_rows.h"
#include "hacks/skill/veyra_loid.h"
#include "hacks/skill/veyra_loid_monsters_rows.h"

namespace hacks::monster_rows::veyra_loid_table {

// Lets the monster rows share the item hook's circuit draw. The cast loses nothing, as the highest
// drawn kind is 628.
std::uint16_t PickCircuit() {
    return static_cast<std::uint16_t>(VeyraHackVeyraLoid::PickRandomCircuitKind());
}

}  // namespace hacks::monster_rows::veyra_loid_table

namespace hacks {

namespace veyra_loid_patches {
namespace {

using game::FloorRange;
using game::KeepValue;

// Stands in a row of words for a value the writer leaves alone. It is separate from KeepValue,
// which the patch calls below use.
constexpr std::uint16_t kKeepWord = 0xFFFF;
constexpr FloorRange kFirstFloors{1, 10};
// Used for the attack values and the summoned staffs. The boss's speed rule reads a range of the
// same name in veyra_loid_table, so moving this one does not move the boss's floors.
constexpr FloorRange kDeepFloors{90, 99};
constexpr FloorRange kWideCountFloors{80, 99};
constexpr FloorRange kFixedHouseRowFloors{1, 20};

// Cds1Trap: field +10 of these trap kinds becomes 100.
constexpr std::uint16_t kTrapKinds[] = {17, 30, 31};

// Cds1Item.
constexpr std::size_t kFirstWeights = 2;
// Replaces the first two weights, 15 each, on floors 1 to 10, which raises the sum of the row from
// 236 to 250.
constexpr std::uint16_t kFirstFloorsWeight = 22;
constexpr std::array<std::uint16_t, 15> kWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
// Dungeon types whose state keeps its own bytes from +0x158E.
constexpr std::uint8_t kOwnStateBytesTypes[] = {27, 28};
constexpr std::array<std::uint8_t, 30> kStateBytes{0, 10, 0, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kFirstCircuit = 607;
constexpr int kLastCircuit = 629;
constexpr int kCircuitWordOffset = 3;
constexpr std::uint16_t kCircuitWord = 0x0102;
constexpr int kScript630AOperand = 5;

// Cds1Map: words 0 and 12 of every section-4 row, the rest kept.
constexpr std::uint16_t kSection4Width = 32;
constexpr std::size_t kSection4Words = 17;
constexpr std::size_t kSection4SecondWord = 12;
constexpr std::uint16_t kSection4Word = 5;
constexpr std::uint16_t kSection4FirstFloorsWord = 10;
// The dungeon state's words +350 to +364: the last four become 15.
constexpr std::uint32_t kCountWordsOffset = 350;
constexpr std::uint16_t kDeepCount = 15;
// Words are two bytes apart, so the fifth entry, the first one changed, lands at 350 + 4 * 2 = 358
// and the eighth at 364.
constexpr std::array<std::uint16_t, 8> kCountWords{kKeepWord, kKeepWord, kKeepWord, kKeepWord,
                                                   kDeepCount, kDeepCount, kDeepCount, kDeepCount};

// Cds1Equip.
constexpr std::uint8_t kRmapMode = 4;
constexpr bool kByDungeonType = true;
constexpr int kRefusalOn = 1;
// Both constants are the width in bytes of one written value, 1 and 2. The map cost of 5000 does
// not fit in one byte and needs the wider form.
constexpr int kByteSites = sizeof(std::uint8_t);
constexpr int kWordSites = sizeof(std::uint16_t);
// Map cost sites of RMAP and SMAP: the game's 1000 becomes 5000.
const game::DataOffsets kMapCostSites{795904, 795926, 810144, 810166};
constexpr int kMapCost = 5000;
// Sized from kMapCostSites so that there is one value per site. It has to stay below that list,
// since namespace objects in one source file are initialised in order of definition.
const Data::Array<int> kMapCosts(std::vector<int>(kMapCostSites.size(), kMapCost));

// Cds1MonsterAttack.
constexpr std::uint16_t kSummonRoutine = 2933;
constexpr std::int32_t kSummonKind = 4;
constexpr std::int32_t kSummonCount = 3;
// Three byte sites each: the first two kept.
const game::DataOffsets kChrSites1{128019, 128042, 128050};
const game::DataOffsets kChrSites2{233569, 233587, 233595};
constexpr int kChrSites1Value = 50;
constexpr int kChrSites2Value = 80;
constexpr int kChr243D3Value = 198;
constexpr int kChrDrainValue = 50;
constexpr int kChr3AA81Value = 13;
struct Chr272F9Values {
    int first;
    int second;
};
constexpr Chr272F9Values kChr272F9Deep{90, 80};
constexpr Chr272F9Values kChr272F9Other{50, 20};
constexpr game::SiteText kMaxHpText[] = {{148539, 35, "最大HPが減ってしまった！ 　　　　　"}};

// Cds1House: the houses written, each from its own support kind.
constexpr int kHouseKinds[] = {1, 8};

// Cds3MonsterAttack: the staffs each site draws from.
constexpr int kOwnStaff = 375;
// Kinds 375, 378, 382, 384 and 385 in these lists are custom staffs that Init registers through
// kVeyraLoidItems; the rest are not in that table.
const Data::Array<int> kDeepLevel1Staffs{kOwnStaff};
const Data::Array<int> kLevel1Staffs{357, 378, 385, 374, 371};
const Data::Array<int> kLevel2Staffs{360, 384, 382, 369};
const Data::Array<int> kLevel3Staffs{373, 370, 356};

// The value list is matched to the sites by position, so sites must hold three offsets. With
// kChrSites1 and 50, the bytes at 128019 and 128042 stay and 128050 becomes 50.
void WriteThirdSiteByte(const game::DataOffsets& sites, int value) {
    game::WriteDataValues(sites, {KeepValue, KeepValue, value}, kByteSites, game::ByteOrder::kLittleEndian);
}

bool OnFloorNumbers(FloorRange floors) { return hack::IsFloorNumberInRange(floors.first, floors.last); }

}  // namespace
}  // namespace veyra_loid_patches

namespace veyra_loid_monsters {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint16_t kBossSpecies = 115;
constexpr std::uint16_t kBossLevel = 4;
constexpr std::uint16_t kFastSpeed = 4;
constexpr std::uint16_t kNormalSpeed = 2;
constexpr std::uint16_t kSealedSpecies = 105;
constexpr std::uint16_t kSealedForGood = 0xFFFF;
constexpr std::uint16_t kSealedExperience = 1;

// The species' values once, then the mark.
WriteBackMask FirstVisit(game::ObjView record, game::ObjExtView ext) {
    const monster_rows::Visit visit{.level = record[CharaRecord::kLevel],
                                    .currentFloor = game::TheGameSnapshot().currentFloor};
    monster_rows::MarkedStatus status;
    const WriteBackMask mask =
        monster_rows::ApplyRows(monster_rows::veyra_loid_table::kRows, record, ext, visit, status);
    // The mark goes on the name, where ObjConvertMonster looks for it. Without it the rows would
    // be applied again at each visit and undo changes made to the monster since.
    return mask | game::AppendCharaNameText(record, "", true);
}

// The boss of the deep floors runs at double speed below half its HP.
WriteBackMask BossSpeed(game::ObjView record) {
    // The halving rounds down and the comparison is strict: with a maximum of 101 the limit is 50,
    // so 49 HP counts as weak and 50 does not.
    const bool weak = record[CharaRecord::kHp] < (record[CharaRecord::kMaxHp] >> 1);
    const std::uint16_t speed = record[CharaRecord::kSpeeds[0]];
    if (weak) {
        // Both speed entries must already be 4 for the work to be skipped; if just one of them is,
        // the speed is set again.
        if (speed == kFastSpeed && record[CharaRecord::kSpeeds[1]] == kFastSpeed) return 0;
        game::SetCharaSpeed(record, kFastSpeed);
        return WriteBack::kMainFields | game::SetCharaPair148On(record);
    }
    // Only a speed of 4 is taken back to 2 once the boss is at half its HP or more. A boss moving
    // at any other speed is left as it is.
    if (speed != kFastSpeed) return 0;
    game::SetCharaSpeed(record, kNormalSpeed);
    return WriteBack::kMainFields | game::SetCharaPair148Off(record);
}

// Applies the rules of a turn change and returns the flags of what was altered. The boss test
// arrives as an argument because FirstVisit may already have written to this record in the same
// call.
WriteBackMask TurnRules(game::ObjView record, bool bossAtStart) {
    WriteBackMask mask = 0;
    const std::uint16_t species = record[CharaRecord::kSpecies];
    // A monster of species 105 gives 1 experience while its sealed counter stands at 0xFFFF. The
    // last condition spares a write-back once the value is in place.
    if (species == kSealedSpecies && record[CharaRecord::kSealedCounter] == kSealedForGood &&
        record[CharaRecord::kExperienceGiven] != kSealedExperience) {
        record.Set(CharaRecord::kExperienceGiven, kSealedExperience);
        mask |= WriteBack::kMainFields;
    }
    // The floor is looked up at each turn change, and the speed rule applies within the monster
    // table's own deep range.
    if (bossAtStart && monster_rows::veyra_loid_table::kDeepFloors.Holds(game::TheGameSnapshot().currentFloor)) {
        mask |= BossSpeed(record);
    }
    // A nonzero trapped counter is wiped at the turn change, so it does not carry on into later
    // turns. The hero hook does the same but also charges an ability; monsters pay nothing.
    if (record[CharaRecord::kTrappedCounter] != 0) {
        record.Set(CharaRecord::kTrappedCounter, 0);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace veyra_loid_monsters

VeyraHackVeyraLoid::Mask VeyraHackVeyraLoid::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace veyra_loid_monsters;
    // Taken before FirstVisit, whose rows may write to the record, so that the test describes the
    // monster as it came in.
    const bool bossAtStart =
        obj[CharaRecord::kSpecies] == kBossSpecies && obj[CharaRecord::kLevel] == kBossLevel;
    // Both steps can fall in one call: an unmarked monster met at a turn change first receives its
    // table values and is then put through the turn rules, and the two masks are joined.
    Mask mask = game::IsCharaNameUnmarked(obj) ? FirstVisit(obj, ext) : 0;
    if (hack::TurnCounterChanged()) mask |= TurnRules(obj, bossAtStart);
    return mask;
}

void VeyraHackVeyraLoid::Cds1Trap() { SetTrapsField10To100(veyra_loid_patches::kTrapKinds); }

void VeyraHackVeyraLoid::Cds1Item() {
    namespace p = veyra_loid_patches;
    // A local copy, because the first two entries depend on the floor while kWeights is constant.
    // Floors 1 to 10 start with 22, 22, 5 and the others with 15, 15, 5.
    std::array<std::uint16_t, 15> weights = p::kWeights;
    if (p::OnFloorNumbers(p::kFirstFloors)) {
        for (std::size_t k = 0; k < p::kFirstWeights; ++k) weights[k] = p::kFirstFloorsWeight;
    }
    game::SetSection1WeightRows(weights);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // Dungeon types 27 and 28 are passed over, so their state bytes are not replaced.
    if (std::find(std::begin(p::kOwnStateBytesTypes), std::end(p::kOwnStateBytesTypes), type) ==
        std::end(p::kOwnStateBytesTypes)) {
        game::WriteDungeonStateBytes158E(
            Data::Array<std::uint8_t>(std::vector<std::uint8_t>(p::kStateBytes.begin(), p::kStateBytes.end())));
    }
    // Covers all 23 kinds from 607 to 629, including 622, 626, 627 and 629, which
    // PickRandomCircuitKind cannot give.
    for (int kind = p::kFirstCircuit; kind <= p::kLastCircuit; ++kind) {
        game::SetKairoTableWord(kind, p::kCircuitWordOffset, p::kCircuitWord);
    }
    game::PatchScript630A(p::kScript630AOperand);
}

void VeyraHackVeyraLoid::Cds1Map() {
    namespace p = veyra_loid_patches;
    std::array<std::uint16_t, p::kSection4Words> row;
    // The array starts out uninitialised, so it is filled with the keep mark before words 0 and 12
    // are set. Any word missed here would reach the rows as garbage.
    row.fill(p::kKeepWord);
    // The word is 10 on floors 1 to 10 and 5 on the others.
    const std::uint16_t word = p::OnFloorNumbers(p::kFirstFloors) ? p::kSection4FirstFloorsWord : p::kSection4Word;
    row[0] = word;
    row[p::kSection4SecondWord] = word;
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, p::kSection4Width, row);
    // On floors outside 80 to 99 nothing is written, and the dungeon state keeps its counts.
    if (p::OnFloorNumbers(p::kWideCountFloors)) {
        game::WriteGameShorts(game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord) + p::kCountWordsOffset,
                              p::kCountWords);
    }
}

void VeyraHackVeyraLoid::Cds1Equip() {
    namespace p = veyra_loid_patches;
    game::PatchItemEquipRefusal(p::kRefusalOn);
    game::PatchItemTransformRefusal(p::kRefusalOn);
    game::PatchRmapBFF3E(p::kRmapMode, p::kByDungeonType);
    BlankScriptAt90FE6();
    // Each of the four sites receives 5000, which is 0x1388, as the bytes 0x88 0x13.
    game::WriteDataValues(p::kMapCostSites, p::kMapCosts, p::kWordSites, game::ByteOrder::kLittleEndian);
}

void VeyraHackVeyraLoid::Cds1MonsterAttack() {
    namespace p = veyra_loid_patches;
    // The same count is passed for both ends of the range, which fixes it at 3.
    game::WriteChrRoutineRange(p::kSummonRoutine, p::kSummonKind, p::kSummonCount, p::kSummonCount);
    p::WriteThirdSiteByte(p::kChrSites1, p::kChrSites1Value);
    game::PatchChr243D3(game::KeepValue, p::kChr243D3Value);
    p::WriteThirdSiteByte(p::kChrSites2, p::kChrSites2Value);
    game::WriteSiteTexts(p::kMaxHpText);
    // The drain value goes in as the third argument here and in the next call, with the two before
    // it kept.
    game::PatchChr1DFDA(game::KeepValue, game::KeepValue, p::kChrDrainValue);
    game::PatchChr1EA29(game::KeepValue, game::KeepValue, p::kChrDrainValue);
    game::PatchChr3AA81(p::kChr3AA81Value);
    // Floors 90 to 99 use the pair 90 and 80, the others 50 and 20. Both branches supply values,
    // so the deep pair is replaced when the patch runs on another floor.
    const p::Chr272F9Values values = p::OnFloorNumbers(p::kDeepFloors) ? p::kChr272F9Deep : p::kChr272F9Other;
    game::PatchChr272F9(values.first, values.second, game::KeepValue, game::KeepValue, game::KeepValue,
                        game::KeepValue);
}

void VeyraHackVeyraLoid::Cds1House() {
    namespace p = veyra_loid_patches;
    // Floors 1 to 20 take the default rows, later floors their own.
    game::SetSection7Rows(p::OnFloorNumbers(p::kFixedHouseRowFloors) ? game::RowSource::kDefault
                                                                       : game::RowSource::kFloorsOwn);
    // The kind is passed twice, once as the house to write and once as its support kind, so houses
    // 1 and 8 each draw on their own.
    for (const int kind : p::kHouseKinds) housePop.WriteHouse(kind, kind, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackVeyraLoid::Cds3MonsterAttack() {
    namespace p = veyra_loid_patches;
    // On floors 90 to 99 the level 1 list shrinks to staff 375 alone. The level 2 and 3 lists do
    // not depend on the floor.
    game::PatchChr27525Level1(p::OnFloorNumbers(p::kDeepFloors) ? p::kDeepLevel1Staffs : p::kLevel1Staffs);
    game::PatchChr27540Level2(p::kLevel2Staffs);
    game::PatchChr27551Level3(p::kLevel3Staffs);
}

}  // namespace hacks
