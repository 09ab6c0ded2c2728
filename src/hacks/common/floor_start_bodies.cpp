/*
 * Carries out small edits to the game's data, scripts and records on behalf of the hooks of hack
 * classes. Many bodies hand a constant row or table to a game:: patch or writer, while the monster
 * bodies put their changes into the control the caller passes. Bodies that depend on the floor,
 * the turn or the dungeon type read the shared game snapshot, so it has to be current when they
 * run. The technique bodies edit the snapshot's flags first and then write them to the game, apart
 * from the one that stops at the copy.
 */
#include "hacks/common/floor_start_bodies.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/chr_range_money_routines.h"

namespace hacks {

namespace {

// Item-category weights of a section-1 row; the other columns keep the game's.
constexpr auto kItemWeight12Cleared = game::KeptRowWith<15>({game::ZeroColumn(12)});
// Shop-kind weights of a section-5 row, the same way.
constexpr auto kSection5Columns1And2Cleared = game::KeptRowWith<13>({game::ZeroColumn(1), game::ZeroColumn(2)});
// The eight count-pair words at dungeon state +350.
constexpr std::uint32_t kCountPairWords = 350;
// The chances and the four bytes after them.
constexpr std::uint32_t kClearedChanceBytes = game::DungeonStateRecord::kBlessCurseChances.kCount + 4;
// Words 2 and 3 of the eight, two bytes each from +350, which is how they land on +354 and +356.
constexpr auto kSecondCountPair10And11 = game::KeptRowWith<8>({{2, 10}, {3, 11}});
constexpr std::uint16_t kSection4RowWidth = 32;
constexpr std::size_t kSection4RowWords = 17;
constexpr std::uint16_t kSection7RowWidth = 16;
// Unlike the kept rows above, this one names every word, so its zeros overwrite the game's values.
constexpr std::array<std::uint16_t, 9> kSection7Row10{10, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr game::FloorRange kFixedSection7RowFloors{1, 20};

// TRAPDATA's value word that the trap-value bodies set.
constexpr auto kTrapValueOffset = static_cast<std::uint16_t>(game::TrapData::kValue5.Offset());

// Fifteen bytes from here reach through 0x90FF4. Moving either end could leave part of an
// instruction behind for the script to run.
constexpr std::uint32_t kBlankedScript = 0x90FE6;
constexpr std::uint8_t kScriptNoOp = 0x06;
constexpr std::uint32_t kBlankedScriptLength = 15;

// Monster type that the GAMESEQ loop puts first.
constexpr int kGameSeqFirstType = 334;

// Each row is monster type, item kind, rate: {217, 155, 15} makes type 217 drop item 155 at rate
// 15.
constexpr RatedDrop kInfernoDrops[] = {
    {217, 155, 15}, {259, 374, 8}, {260, 354, 8}, {261, 356, 8}, {264, 377, 8}, {296, 180, 16}, {297, 161, 8},
};
struct SleepRow {
    int type;
    std::uint8_t sleep1, sleep2, sleep3;
};
constexpr SleepRow kInfernoSleep[] = {
    {189, 0xFF, 0xFF, 0xFF}, {213, 0xFF, 0xFF, 0xFF}, {291, 0xFF, 0xFF, 0xFF},
    {319, 0xFF, 0xFF, 0xFF}, {294, 0x00, 0x00, 0xFF},
};

constexpr int kRoutineSourceType = 200;
constexpr int kRoutineTargetTypes[] = {298, 299, 300};
constexpr int kDropTypes286To288[] = {286, 287, 288};

// Who holds the techniques 256-333 at the start of an adventure.
struct HigiStartRule {
    // Inclusive: the rule still applies when the total turn count equals this.
    std::uint32_t lastTotalTurn;
    game::HigiFlagOp op;
};
// The two windows differ by a turn: on floor 1 at total turn 2 this rule no longer acts, while the
// one below still does.
constexpr HigiStartRule kNoHigiAtStart{1, game::HigiFlagOp::kClear};
constexpr HigiStartRule kAllHigiAtStart{2, game::HigiFlagOp::kSet};

// The rule, then the techniques of `thenSet` given `thenOp`, on the
// snapshot's copy; true when the adventure is starting.
bool ApplyHigiStartRuleToCopy(const HigiStartRule& rule, std::span<const std::uint16_t> thenSet,
                              game::HigiFlagOp thenOp = game::HigiFlagOp::kSet) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Both tests are needed: the turn limit keeps a later stay on floor 1 from resetting
    // techniques again.
    if (snapshot.currentFloor != 1 || snapshot.totalTurns > rule.lastTotalTurn) return false;
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(snapshot.higiFlags, id, rule.op);
    }
    // The exceptions come after the sweep, which would otherwise overwrite them.
    for (const std::uint16_t id : thenSet) game::ChangeHigiFlag(snapshot.higiFlags, id, thenOp);
    return true;
}

// The same, then the copy written to the game.
void ApplyHigiStartRule(const HigiStartRule& rule, std::span<const std::uint16_t> thenSet = {},
                        game::HigiFlagOp thenOp = game::HigiFlagOp::kSet) {
    // Outside the starting turns nothing is written, so techniques gained since then stay as they
    // are.
    if (ApplyHigiStartRuleToCopy(rule, thenSet, thenOp)) game::WriteHigiFlags();
}

}  // namespace

void SetGameSeqC72D4To500() { game::PatchGameSeqC72D4(500); }

void TurnOnMainAF04() { game::PatchMainAF04(true); }

void SetTrapsField10To100(std::span<const std::uint16_t> trapKinds) {
    for (std::uint16_t kind : trapKinds) game::SetTrapDataField(kind, kTrapValueOffset, 100);
}

void SetTrapsField10(std::span<const TrapField10Value> rows) {
    // Rows are written in order, so if a kind is listed twice its later value stays.
    for (const TrapField10Value& row : rows) game::SetTrapDataField(row.kind, kTrapValueOffset, row.value);
}

void ClearItemWeight12() { game::SetSection1WeightRows(kItemWeight12Cleared); }

void ClearSection5Columns1And2() { game::FillSection5Rows(kSection5Columns1And2Cleared); }

void SetItem7A9DBTo1And2And5() { game::PatchItem7A9DB(1, 2, 5); }

// The operand is stored high byte first: 0x00, 0x01 is 1, and the bytes swapped would be 256.
void SetMain7C0BTo1() { game::WriteGameByteList(game::DataOffsets{game::DataOffset{0x7C0B}}, {0x1E, 0x00, 0x01}); }

void SetArrowAndGrassItemWord22() {
    constexpr int kWordOffset = 22;
    constexpr std::uint16_t kWord = 0x0FEE;
    constexpr int kKinds[] = {129, 130, 131, 134, 173, 174, 175};
    for (const int kind : kKinds) game::SetItemDataField(kind, kWordOffset, kWord);
}

void ClearChrCommandByte37090() { game::WriteGameByteList(game::DataOffsets{game::DataOffset{0x37090}}, {0x00}); }

void SetSecondCountPairTo10And11() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + kCountPairWords, kSecondCountPair10And11);
}

void SetSection4RowsWord(std::size_t index, std::uint16_t word) {
    std::array<std::uint16_t, kSection4RowWords> row;
    // Every word starts as the keep marker, so just the chosen one changes: index 0 with word 8
    // gives 8 followed by sixteen kept words.
    row.fill(game::kKeepRowWord);
    // An index of 17 or more leaves the row all markers, and the call then changes no word.
    if (index < row.size()) row[index] = word;
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, kSection4RowWidth, row);
}

void SetSection4RowsFirstWord(std::uint16_t word) { SetSection4RowsWord(0, word); }

void SetSection4RowsFirstWordTo8() { SetSection4RowsFirstWord(8); }

void BlankScriptAt90FE6() {
    Data::Array<std::uint8_t> noOps(kBlankedScriptLength);
    std::fill(noOps.begin(), noOps.end(), kScriptNoOp);
    game::WriteGameByteList(game::DataOffsets{kBlankedScript}, noOps);
}

void ClearFloorByte15BC() { game::SetFloorByte15BC(0); }

void SetFloorByte15AETo3() { game::SetFloorByte15AE(3); }

std::optional<std::uint8_t> DrawGameSeqPassesOfFloorRecord(std::uint16_t floor) {
    // The mask makes floor 257 look up record 1.
    const auto record = game::FindFloorRecordOf(game::TheGameSnapshot().dungeonType, floor & 0xFF);
    if (!record) return std::nullopt;
    constexpr auto kBase = game::ParsedFloorRecord::kFirstCountPair + 6;  // byte 14
    constexpr auto kSpread = game::ParsedFloorRecord::kFirstCountPair + 7;  // byte 15
    const std::int32_t base = record->values[kBase];
    // The upper end is exclusive: base 3 with spread 4 gives 3 to 6 passes.
    const std::uint32_t extra = game::GetRandomBelow(static_cast<std::uint32_t>(record->values[kSpread]));
    // A sum above 255 wraps: 250 + 10 is stored as 4.
    return static_cast<std::uint8_t>(base + extra);
}

void WriteGameSeqRoutine1OfFloorRecord(std::uint16_t floor) {
    const std::optional<std::uint8_t> passes = DrawGameSeqPassesOfFloorRecord(floor);
    if (!passes) {
        // Zero passes and empty lists stand for the game's own routine, the same call that floor 1
        // gets.
        game::WriteGameSeqRoutine1(0, {}, 1, {});
        return;
    }
    // Splits type 334 into the kind and level that the routine's list takes.
    const game::Monster first(kGameSeqFirstType);
    game::WriteGameSeqRoutine1(*passes, {first.kind, first.level}, 1, {});
}

void WriteGameSeqRoutine1ByFloor() { WriteGameSeqRoutine1ByFloor(game::TheGameSnapshot().currentFloor); }

void WriteGameSeqRoutine1ByFloor(std::uint16_t floor) {
    // Compares the full floor number, before the record lookup cuts it to 8 bits, so floor 257
    // does not count as floor 1 here.
    if (floor == 1) {
        game::WriteGameSeqRoutine1(0, {}, 1, {});
        return;
    }
    WriteGameSeqRoutine1OfFloorRecord(floor);
}

void ChangeDrops(hack::MonsterStatusControl& statuses, std::span<const RatedDrop> drops) {
    for (const RatedDrop& drop : drops) statuses.ChangeDropItem(drop.type, drop.itemKind, drop.rate);
}

void ChangeDropsDrawnFrom(hack::MonsterStatusControl& statuses, std::span<const DrawnItemDrop> drops,
                          std::span<const std::uint16_t> items) {
    for (const DrawnItemDrop& drop : drops) {
        // Each row draws on its own, so several types can end up with the same item. The test for
        // an empty list keeps the draw from getting a bound of 0.
        const std::uint16_t item =
            items.empty() ? 0 : items[game::GetRandomBelow(static_cast<std::uint32_t>(items.size()))];
        statuses.ChangeDropItem(drop.type, item, drop.rate);
    }
}

void SetInfernoDrops(hack::MonsterStatusControl& statuses) { ChangeDrops(statuses, kInfernoDrops); }

void SetInfernoDropsAndSleep(hack::MonsterStatusControl& statuses) {
    SetInfernoDrops(statuses);
    for (const SleepRow& row : kInfernoSleep) statuses.ChangeSleepWake(row.type, row.sleep1, row.sleep2, row.sleep3);
}

void CopyType200RoutinesTo298To300(hack::MonsterStatusControl& statuses) {
    const game::Monster source(kRoutineSourceType);
    for (int type : kRoutineTargetTypes) {
        const game::Monster key(type);
        // Starts from the pristine data and not from what the control holds, so an earlier change
        // to these types is not part of the status put below. Call this before finer edits to
        // types 298 to 300.
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        status.CopyRoutines2To12From(source);
        statuses.Put(key, status);
    }
}

void SetNoDropRate3Types181To183And286To288(hack::MonsterStatusControl& statuses) {
    statuses.ChangeDropItemTypes181To183And286To288(3);
}

void ClearDropTypes181To183And286To288(hack::MonsterStatusControl& statuses) {
    statuses.ChangeDropItemTypes181To183And286To288(0);
}

void ClearDropTypes181To183And259To264And286To288(hack::MonsterStatusControl& statuses) {
    statuses.ChangeDropItemTypes181To183And286To288(0);
    statuses.ChangeDropItemTypes259To264(0);
}

void ClearDropTypes286To288(hack::MonsterStatusControl& statuses) {
    // Item kind and rate are both 0, so neither the old item nor its rate remains.
    for (int type : kDropTypes286To288) statuses.ChangeDropItem(type, 0, 0);
}

void WriteChrRoutine3495With370() { game::WriteChrRoutineWithValueB(3495, 370); }

// The last two arguments are the ends of a range; with both at 3 it holds a single value.
void WriteChrRoutine3353Summon() { game::WriteChrRoutineRange(3353, 4, 3, 3); }

void SetSection7RowsOnFloors1To20() {
    // Tests the snapshot's floorIndex, whereas the GAMESEQ body without an argument goes by
    // currentFloor; the two fields are not interchangeable.
    const bool fixed = kFixedSection7RowFloors.Holds(game::TheGameSnapshot().floorIndex);
    game::SetSection7Rows(fixed ? game::RowSource::kDefault : game::RowSource::kFloorsOwn);
}

void ClearBlessCurseChances() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // One write covers the chances and the four bytes behind them, which works because they are
    // adjacent. The array is given a size and no values, as zeros are what is to be written.
    game::WriteGameByteList(game::GameAddresses{state + game::DungeonStateRecord::kBlessCurseChances.Offset()},
                            Data::Array<std::uint8_t>(kClearedChanceBytes));
}

void FillSection7RowsWith10() {
    game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, kSection7RowWidth, kSection7Row10);
}

void RandomizeChrStaffKinds() {
    // The same 25 kinds serve all three lists at both sites, so a kind added to the constant
    // becomes possible everywhere at once. 375 is absent from it.
    const Data::Array<int> kinds(std::vector<int>(kRandomChrStaffKinds.begin(), kRandomChrStaffKinds.end()));
    game::PatchChr27525Random(kinds, kinds, kinds);
    game::PatchChr27A9ERandom(kinds, kinds, kinds);
}

int AddIdentifiedItem(std::uint16_t itemKind) {
    game::AddItemToInventory(game::ItemData::Plain(itemKind, game::ItemRecord::kFlagIdentified, 0));
    return 1;
}

void ClearAllHigiAtStart() { ApplyHigiStartRule(kNoHigiAtStart); }

// The result tells the caller whether the copy was changed and may still have to be written to the
// game.
bool ClearAllHigiInCopyAtStart() { return ApplyHigiStartRuleToCopy(kNoHigiAtStart, {}); }

void SetAllHigiAtStart() { ApplyHigiStartRule(kAllHigiAtStart); }

void ClearAllHigiAtStartThenSet(std::span<const std::uint16_t> higiIds) {
    // With {260} at the start of an adventure, 256 to 333 are cleared and then 260 is set, leaving
    // it the one technique held in that range.
    ApplyHigiStartRule(kNoHigiAtStart, higiIds);
}

void SetAllHigiAtStartThenClear(std::span<const std::uint16_t> higiIds) {
    // The mirror case: with {300}, all 78 techniques are set and then 300 is cleared, which leaves
    // 77.
    ApplyHigiStartRule(kAllHigiAtStart, higiIds, game::HigiFlagOp::kClear);
}

namespace {

// Has no floor or turn test, unlike the start rules, so it takes effect on every call. idOf gets
// the technique id out of a row, which lets plain ids and larger rows share this body.
template <typename Row, typename IdOf>
void HoldOnlyHigiOf(std::span<const Row> rows, IdOf idOf) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // A copy by value, taken before the first change; a reference would follow the edits and the
    // comparison at the end would find no difference.
    const game::HigiFlags held = snapshot.higiFlags;
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(snapshot.higiFlags, id, game::HigiFlagOp::kClear);
    }
    for (const Row& row : rows) {
        game::ChangeHigiFlag(snapshot.higiFlags, std::invoke(idOf, row), game::HigiFlagOp::kSet);
    }
    // Compares with the flags as they were on entry, so it relies on the snapshot having matched
    // the game. If 256 and 300 were held and the list is {300}, then 300 is cleared and set again,
    // shows no difference, and just the change to 256 is written.
    game::WriteDifferingRuns(game::kHigiFlags.address, held, snapshot.higiFlags);
}

}  // namespace

void HoldOnlyHigi(std::span<const std::uint16_t> higiIds) { HoldOnlyHigiOf(higiIds, std::identity{}); }

// std::invoke accepts a pointer to a member, so the id field itself serves as the accessor.
void HoldOnlyHigi(std::span<const game::HigiFieldValue> rows) { HoldOnlyHigiOf(rows, &game::HigiFieldValue::id); }

int AddIdentifiedItems(std::span<const IdentifiedItem> items) {
    for (const IdentifiedItem& item : items) {
        // Goes through ItemData::Plain, which fills in the fields a row does not name; the variant
        // below differs in just this.
        game::AddItemToInventory(game::ItemData::Plain(item.kind, item.Flags(), item.number));
    }
    return 1;
}

int AddIdentifiedItemsOtherwiseZero(std::span<const IdentifiedItem> items) {
    for (const IdentifiedItem& item : items) {
        // Builds the record directly, without ItemData::Plain, so the fields left out here take
        // their initial values and not those Plain would choose.
        game::AddItemToInventory(
            {.kind = item.kind,
             .flags = item.Flags(),
             .number = item.number});
    }
    return 1;
}

}  // namespace hacks
