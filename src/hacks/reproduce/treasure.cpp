// Treasure: golden stairs hidden on some floors of type 16 start a run of
// five floor starts from a fixed floor number, with their own tables.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/reproduce/treasure.h"
#include "items/original_traps.h"

namespace hacks {
namespace {

using GoldStairs = items::OriginalTrapGoldKaidan;

// The floor numbers that may hide golden stairs, each with the floor number
// a run started there goes on from.
constexpr FloorBand kTreasureSearchBands[] = {{{7, 11}, 6}, {{25, 30}, 25}, {{80, 86}, 81}};
// Zero can stand for "no band" because the targets in the table above are 6, 25 and 81, so a
// lookup that gives 0 found nothing.
constexpr std::uint16_t kTreasureNoBand = 0;

constexpr std::uint32_t kTreasureStairsPercent = 40;
constexpr std::uint32_t kTreasurePercent = 100;
// Stage 1 lasts from the revealed staircase to the next new floor start. Stage 5 is the highest
// stored value; the floor after it has stage 0 again and is marked by lastRunFloor instead.
constexpr std::int32_t kTreasureStageTaken = 1;
constexpr std::int32_t kTreasureStageLast = 5;
constexpr std::uint16_t kTreasureFirstFloor = 1;

// Traps with both bits of +96 are left as they are.

constexpr std::uint8_t kTreasureRunHeroColour = 156;
constexpr std::uint8_t kTreasureHeroColour = 112;

// Gitan piles of a treasure floor: 1000 to 2000, or with 56 in 256 just 10.
constexpr std::uint32_t kTreasureGitanChanceRange = 256;
constexpr std::uint32_t kTreasureRichGitanChance = 200;
constexpr std::int32_t kTreasureRichGitanBase = 1000;
// The roll runs from 0 to 1000, so 1001 is what makes a pile of exactly 2000 possible.
constexpr std::uint32_t kTreasureRichGitanSpread = 1001;
constexpr std::int32_t kTreasurePoorGitan = 10;

// Kind 215 written as 198 is rebuilt as itself.
constexpr std::uint16_t kTreasureRepairedKind = 215;
constexpr std::uint16_t kTreasureBrokenWrittenKind = 198;

// ---- Tables.

namespace treasure_rows = item_pop_rows;

// The dungeon's own items with these edits, on every floor.
constexpr ItemPopRow kTreasureItemEdits[] = {
    treasure_rows::PopNumber<40>(kAllItemTables, 197), treasure_rows::Remove(kAllItemTables, 198), treasure_rows::Remove(kAllItemTables, 396)};
// Item kind 0 empties floor table 0 on a treasure floor, which then takes
// the list of its floor number.
constexpr int kTreasureItemTable = 0;
constexpr std::uint16_t kTreasureEveryItem = 0;

constexpr ItemPopRow TreasureItem(std::uint16_t kind, std::uint16_t weight) {
    return treasure_rows::AddOnAllFloors(kTreasureItemTable, kind, weight);
}
constexpr ItemPopRow kTreasureItems11[] = {
    TreasureItem(6, 10),   TreasureItem(73, 10),  TreasureItem(108, 10), TreasureItem(167, 10),
    TreasureItem(214, 10), TreasureItem(215, 10), TreasureItem(401, 10), TreasureItem(567, 10),
};
constexpr ItemPopRow kTreasureItems30[] = {
    TreasureItem(6, 10),   TreasureItem(50, 10),  TreasureItem(53, 10),  TreasureItem(103, 10),
    TreasureItem(108, 10), TreasureItem(401, 10), TreasureItem(567, 10),
};
constexpr ItemPopRow kTreasureItems86[] = {
    TreasureItem(103, 10), TreasureItem(108, 10), TreasureItem(215, 10),
    TreasureItem(401, 10), TreasureItem(567, 10), TreasureItem(527, 10),
};
constexpr ItemPopRow kTreasureItemsElsewhere[] = {
    TreasureItem(4, 20),   TreasureItem(28, 30),  TreasureItem(32, 50),  TreasureItem(49, 20),
    TreasureItem(67, 30),  TreasureItem(109, 50), TreasureItem(203, 50), TreasureItem(204, 50),
    TreasureItem(388, 30), TreasureItem(566, 100),
};
struct TreasureItemList {
    std::uint16_t floorNumber;
    std::span<const ItemPopRow> rows;
};
// These are the floors on which a run ends: one that goes on from 6 passes 7, 8, 9, 10 and 11, and
// in the same way 25 leads to 30 and 81 to 86.
constexpr TreasureItemList kTreasureItemLists[] = {
    {11, kTreasureItems11}, {30, kTreasureItems30}, {86, kTreasureItems86}};

// A floor number missing from the lists gets the general list, so the result is not empty. The
// span points at constexpr arrays and stays valid after the call.
std::span<const ItemPopRow> TreasureItemsOn(std::uint16_t floor) {
    for (const TreasureItemList& list : kTreasureItemLists) {
        if (list.floorNumber == floor) return list.rows;
    }
    return kTreasureItemsElsewhere;
}

// The fifteen item-category weights.
constexpr std::array<std::uint16_t, 15> kTreasureFloorCategoryWeights{20};
constexpr std::array<std::uint16_t, 15> kTreasureCategoryWeights{15, 15, 5, 5, 6, 20, 50, 50,
                                                                 0,  30, 20, 0, 20, 0, 0};

constexpr MonsterPopRow TreasureMonster(std::uint16_t type, std::uint16_t first, std::uint16_t last,
                                        std::uint8_t weight) {
    return {.typeId = type, .firstFloor = first, .lastFloor = last, .weight = weight};
}
// The four floor ranges join without a gap from 1 to 99, so each of these floors has monsters once
// the default table is gone. The weights of each range add up to 80, for example 5 x 16 on floors
// 1 to 8 and 3 x 22 + 14 on 26 to 81; keep that total when a row changes.
constexpr MonsterPopRow kTreasureMonsterRows[] = {
    TreasureMonster(241, 1, 8, 16),   TreasureMonster(315, 1, 8, 16),   TreasureMonster(197, 1, 8, 16),
    TreasureMonster(279, 1, 8, 16),   TreasureMonster(317, 1, 8, 16),   TreasureMonster(265, 9, 25, 14),
    TreasureMonster(255, 9, 25, 14),  TreasureMonster(299, 9, 25, 13),  TreasureMonster(233, 9, 25, 13),
    TreasureMonster(219, 9, 25, 13),  TreasureMonster(283, 9, 25, 13),  TreasureMonster(188, 26, 81, 22),
    TreasureMonster(225, 26, 81, 22), TreasureMonster(284, 26, 81, 22), TreasureMonster(277, 26, 81, 14),
    TreasureMonster(183, 82, 99, 10), TreasureMonster(261, 82, 99, 10), TreasureMonster(274, 82, 99, 10),
    TreasureMonster(288, 82, 99, 10), TreasureMonster(291, 82, 99, 10), TreasureMonster(267, 82, 99, 10),
    TreasureMonster(216, 82, 99, 10), TreasureMonster(213, 82, 99, 10),
};

constexpr std::uint16_t kTreasureTrapKind = 29;

constexpr std::uint8_t kTreasureMonsterSpawnTest = 40;
constexpr std::uint8_t kTreasureMonsterSpawnValue = 10;

// ---- Monster statuses: type 277 and the drops of 260 and 261.

constexpr int kTreasureStatusType = 277;
struct TreasureStatusValues {
    std::uint16_t maxHp;
    std::uint16_t attack;
    std::uint8_t dropRate;
    // The drops of types 260 and 261.
    int drop260;
    int drop261;
};
constexpr TreasureStatusValues kTreasureFloorStatus{150, 65, 100, 361, 374};
constexpr TreasureStatusValues kTreasureNormalStatus{200, 55, 3, 360, 361};
constexpr std::uint16_t kTreasureStatusDefence = 20;
constexpr std::uint16_t kTreasureStatusSpeed = 2;
constexpr std::uint16_t kTreasureStatusExp = 3500;
constexpr std::uint16_t kTreasureNoDrop = 0;
constexpr std::uint8_t kTreasureDropRate = 8;

// ---- The map.

constexpr std::uint16_t kTreasureKeep = game::kKeepRowWord;
// The first two words keep what the game has, the third becomes 1 and the other five 0.
constexpr std::array<std::uint16_t, 8> kTreasureLastRunWords350{kTreasureKeep, kTreasureKeep, 1, 0, 0, 0, 0, 0};
constexpr std::array<std::uint16_t, 17> kTreasureSection4Row{6, 3, 1, 4, 4, 1, 2, 0, 6, 4, 2, 16, 4, 0, 2, 2, 0};
// Words of the section-4 row cleared on the run's floors before its last.
constexpr std::size_t kTreasureRunClearedWords[] = {8, 14, 15};
constexpr std::array<std::uint16_t, 17> kTreasureSection3Row{200};
constexpr std::size_t kTreasureLastRunSection3Word = 13;
constexpr std::uint16_t kTreasureLastRunSection3Value = 100;
constexpr std::uint8_t kTreasureSection9HeadBase = 24;
constexpr std::uint32_t kTreasureSection9HeadSpread = 10;

constexpr int kTreasureFloorRecords = 99;
constexpr std::uint8_t kTreasureRunFloorKind = 84;
constexpr std::uint8_t kTreasurePlainFloorKind = 83;

std::uint16_t TreasureFloorNumber() { return game::TheGameSnapshot().floorIndex; }

bool IsTreasureSearchFloor(std::uint16_t floor) {
    return ValueOnFloor(kTreasureSearchBands, floor, kTreasureNoBand) != kTreasureNoBand;
}

}  // namespace

// Both tests are needed: on the fifth floor of a run OnFloorStart has already put stage back to 0,
// and only lastRunFloor still tells that the floor belongs to the run.
bool VeyraHackTreasure::IsTreasureFloor() const { return lastRunFloor != 0 || stage != 0; }

int VeyraHackTreasure::Init() {
    // ObjConvertTrap later turns a trap into this same kind, so the registration and the
    // conversion must both use goldenStairsKind.
    AddOriginalTrap(std::make_unique<GoldStairs>(), goldenStairsKind, 1, hack::kToLastFloor);
    return 0;
}

// Moves the run on by one step per new floor. After a staircase was revealed (stage 1), the next
// five starts leave stage at 2, 3, 4, 5 and 0, the fifth with lastRunFloor set; the start after
// that clears lastRunFloor as well.
void VeyraHackTreasure::OnFloorStart() {
    const std::uint16_t floor = TreasureFloorNumber();
    // A repeated call on the same floor must not roll again or advance the stage.
    // ObjConvertDungeonState sets lastFloorNumber to 0 when the next floor has to count as new
    // even with an equal number.
    if (floor == lastFloorNumber) return;
    lastFloorNumber = floor;
    // Floor 1 ends a run that was still going, so its stage does not carry over into the floors
    // that follow.
    if (floor == kTreasureFirstFloor) stage = 0;
    const bool mayHide = stage == 0 && IsTreasureSearchFloor(floor);
    // The roll is made only when the floor may hide stairs; 0 to 39 out of 100 leaves stairsDone
    // at 0, and every other case sets it to 1. A floor inside a run has a stage other than 0 here
    // and so gets no new staircase.
    stairsDone = mayHide && game::GetRandomBelow(kTreasurePercent) < kTreasureStairsPercent ? 0 : 1;
    // This has to read the stage before the next line changes it, or the fifth floor would not be
    // recognised.
    lastRunFloor = stage == kTreasureStageLast ? 1 : 0;
    if (stage != 0) stage = stage == kTreasureStageLast ? 0 : stage + 1;
}

void VeyraHackTreasure::OnTick() {
    if (lastRunFloor != 0) game::PatchMain10009(true);
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // The run colour shows only at stage 1, between the reveal and the next new floor start; from
    // stage 2 on the other colour returns.
    const std::uint8_t colour = stage == kTreasureStageTaken ? kTreasureRunHeroColour : kTreasureHeroColour;
    // With the colour already in place nothing is written back.
    if (obj[game::CharaRecord::kByte497] == colour) return 0;
    obj.Set(game::CharaRecord::kByte497, colour);
    return game::WriteBack::kCharaBlock;
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    const std::uint16_t kind = obj[game::ObjRecord::kKind];
    // Only piles that are new or changed during a floor start get a number here, so one that
    // appears later on the floor keeps its own.
    if (kind == game::ItemKind::kGitanPile && game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) &&
        hack::IsFloorStart() && IsTreasureFloor()) {
        const bool rich = game::GetRandomBelow(kTreasureGitanChanceRange) < kTreasureRichGitanChance;
        game::SetItemNumber(obj, rich ? kTreasureRichGitanBase + static_cast<std::int32_t>(
                                                                     game::GetRandomBelow(kTreasureRichGitanSpread))
                                      : kTreasurePoorGitan);
        mask |= game::WriteBack::kWholeRecord;
    }
    // The write-back is requested only if ChangeItemKind reports success; otherwise the record
    // stays out of the mask.
    if (kind == kTreasureRepairedKind && obj[ItemRecord::kWrittenKind] == kTreasureBrokenWrittenKind &&
        game::ChangeItemKind(obj, kTreasureRepairedKind)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    if (game::IsTrapLeftAlone(obj)) return 0;
    Mask mask = 0;
    // The first plain trap whose kind has just changed becomes the staircase. Setting stairsDone
    // right after limits it to one per floor; if no such trap turns up, the floor has none despite
    // the roll.
    if (stairsDone == 0 && game::IsObjKindChanged(obj, game::KindStamp::kFirst) && game::IsPlainTrapKind(obj)) {
        mask = game::ApplyTrapDataToObject(obj, ext, goldenStairsKind, game::HiddenTrap::kKeep);
        stairsDone = 1;
    }
    // Requiring stage 0 keeps a staircase that stays revealed from setting a running count back to
    // 1.
    if (stage == 0 && obj[GoldStairs::kStage] == GoldStairs::kRevealed) stage = kTreasureStageTaken;
    return mask;
}

// Sends the player to the start of the run: while stage is 1, a changed turn counter puts the
// band's target into the floor index, from which the next floor follows. On floor 9 the index
// becomes 6 and the run begins on 7.
VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    if (stage != kTreasureStageTaken || !hack::TurnCounterChanged()) return 0;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    Mask mask = 0;
    // The band is looked up by currentFloor, not by the index rewritten below: the target 6 lies
    // outside its own band of 7 to 11 and would find nothing.
    const std::uint16_t target = ValueOnFloor(kTreasureSearchBands, snapshot.currentFloor, kTreasureNoBand);
    // An index that already holds the target is not written again, so the floor change is not
    // requested on every turn.
    if (target != kTreasureNoBand && obj[DungeonStateRecord::kFloorIndex] != target) {
        obj.Set(DungeonStateRecord::kFloorIndex, target);
        mask = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
    }
    // Stairs on floor 7 lead to floor 7 again, and OnFloorStart would take that for a repeat and
    // leave the stage at 1. Forgetting the number prevents this; waiting for a floorTurns above 1
    // keeps the current floor's own start from being counted twice.
    if (snapshot.floorTurns > 1) lastFloorNumber = 0;
    return mask;
}

void VeyraHackTreasure::SetMonsterPopControlData() {
    if (!IsTreasureFloor()) {
        SetMonsterPopDataDefault(monsterPop);
        return;
    }
    // The table is emptied first, so a treasure floor has the listed monsters alone and none of
    // the dungeon's own.
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, kTreasureMonsterRows);
}

void VeyraHackTreasure::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // The default table is rebuilt before this change, so only the number of kind 29 differs: 40
    // on a treasure floor, 10 elsewhere.
    trapPop.ChangePopNum(kTreasureTrapKind, IsTreasureFloor() ? PopNumFixed<40> : PopNumFixed<10>);
}

void VeyraHackTreasure::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, kTreasureItemEdits);
    if (!IsTreasureFloor()) return;
    // Table 0 must be emptied before the floor's list goes in, since the removal would take the
    // new rows with it. The other tables keep the edited defaults.
    itemPop.Remove(kTreasureItemTable, kTreasureEveryItem);
    ApplyItemPopEdits(itemPop, TreasureItemsOn(TreasureFloorNumber()));
}

void VeyraHackTreasure::Cds1Trap() { SetTrapPopControlData(); }

void VeyraHackTreasure::Cds1Item() {
    SetItemPopControlData();
    // The treasure row names only its first weight, and the remaining fourteen are zero by
    // initialization, so a single category carries all the weight there.
    game::SetSection1WeightRows(IsTreasureFloor() ? kTreasureFloorCategoryWeights : kTreasureCategoryWeights);
}

void VeyraHackTreasure::Cds1MonsterSetting() {
    SetMonsterPopControlData();
    game::PatchMain1000E(kTreasureMonsterSpawnTest, kTreasureMonsterSpawnValue);
}

void VeyraHackTreasure::Cds1MonsterStatus() {
    const TreasureStatusValues& values = IsTreasureFloor() ? kTreasureFloorStatus : kTreasureNormalStatus;
    const game::Monster key(kTreasureStatusType);
    // Starting from the pristine record keeps values set on an earlier floor from leaking into
    // this one.
    game::MonsterStatusAll status(key, game::DataSource::kPristine);
    status.SetStatus(values.maxHp, values.attack, kTreasureStatusDefence, kTreasureStatusSpeed, kTreasureStatusExp);
    status.SetDropItem(kTreasureNoDrop, values.dropRate);
    ChangeMonsterStatusAll(key, status);
    monsterStatus.ChangeDropItem(260, static_cast<std::uint16_t>(values.drop260), kTreasureDropRate);
    monsterStatus.ChangeDropItem(261, static_cast<std::uint16_t>(values.drop261), kTreasureDropRate);
    // The patch gets the same two drops as the status changes above, 361 and 374 on a treasure
    // floor or 360 and 361 elsewhere; change them together through TreasureStatusValues.
    game::PatchChr27525(game::KeepValue, values.drop260, values.drop261);
}

void VeyraHackTreasure::Cds1Map() {
    const std::uint16_t floor = TreasureFloorNumber();
    const bool last = lastRunFloor != 0;
    if (last) game::WriteDungeonStateWords350(kTreasureLastRunWords350);
    // The array starts as all zeros and stays so on the last run floor. Other floors take the
    // fixed row, and with a stage set its words 8, 14 and 15 (6, 2 and 2) go back to zero.
    std::array<std::uint16_t, 17> section4{};
    if (!last) {
        section4 = kTreasureSection4Row;
        if (stage != 0) {
            for (const std::size_t word : kTreasureRunClearedWords) section4[word] = 0;
        }
    }
    game::FillSection4Rows(section4);
    // A floor that may hide stairs gets the fixed section-3 row whether or not the roll allowed a
    // staircase, because stairsDone is not consulted.
    if (!IsTreasureFloor() && !IsTreasureSearchFloor(floor)) {
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    } else {
        std::array<std::uint16_t, 17> section3 = kTreasureSection3Row;
        if (last) {
            // The last run floor moves the weight of the row: word 0 drops from 200 to 0 and word
            // 13 becomes 100.
            section3[0] = 0;
            section3[kTreasureLastRunSection3Word] = kTreasureLastRunSection3Value;
        }
        game::FillSection3Rows(section3);
    }
    // The head lands between 24 and 33, drawn anew at each call.
    game::WriteSection9Head(static_cast<std::uint8_t>(kTreasureSection9HeadBase +
                                                      game::GetRandomBelow(kTreasureSection9HeadSpread)));
    game::RedirectSection14();
    game::WriteSection14Record(game::PickMapVariantId108());
}

void VeyraHackTreasure::Cds3Map() {
    // Stages 1 to 4 are those after which the next new floor start still leaves a stage set. At 5
    // the next floor is the last of the run, and the records already get the plain kind.
    const bool run = stage >= kTreasureStageTaken && stage < kTreasureStageLast;
    // The callback ignores its argument, so all 99 records get the same kind.
    game::SetFloorRecordKinds(kTreasureFloorRecords,
                              [run](int) { return run ? kTreasureRunFloorKind : kTreasurePlainFloorKind; });
}

}  // namespace hacks
