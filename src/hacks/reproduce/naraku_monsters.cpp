// Naraku's monsters: the floor bytes and monster statuses of each floor
// start, the staff kinds and fixed bytes of the monsters' routines, the
// third-level staff drawn on each new turn, and the special syntheses of the
// synthesis monsters.

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_bands.h"
#include "hacks/reproduce/naraku.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace naraku_monsters {
namespace {

using game::FloorRange;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;
using hack::SleepBytes;
using hack::SleepWakeRow;

// --- Floor bytes by floor number.
constexpr FloorStep kNarakuFloorByte15BESteps[] = {{30, 1}, {69, 2}, {0xFFFF, 3}};
// One value for the whole dungeon, so there is no step table and Cds1MonsterSetting passes it on
// without looking at the floor.
constexpr std::uint16_t kNarakuFloorByte15C0 = 10;
// Keep the bounds ascending. Floor 65 lies past 63 and before 66, so it gets 60. The closing bound
// is the largest 16-bit floor, so no floor is left without a value.
constexpr FloorStep kNarakuFloorByte15C2Steps[] = {{60, 40}, {63, 50}, {66, 60}, {0xFFFF, 70}};
constexpr std::uint16_t kNarakuFloorByte15BC = 3;

// --- Statuses.
constexpr SleepBytes kAwakeAll{0xFF, 0xFF, 0xFF};

// The metal trio before their final bytes.
constexpr SleepWakeRow kNarakuFirstSleepRows[] = {
    hack::Always(190, {128, 0, 255}), hack::Always(191, {128, 0, 255}), hack::Always(192, {128, 0, 255})};

// A monster whose level record takes another type's status, its look and routine.
struct NarakuReplacedMonster {
    // The monster being replaced. It is also the key under which its status goes into the store.
    int type;
    // Goes to ReplaceMonsterData only, as does value; neither is written again when the store's
    // status is built.
    std::uint16_t look;
    std::uint8_t value;
    // Used twice: in ReplaceMonsterData, and again as routine 18 of the stored status, so both
    // places agree.
    std::uint16_t routine;
    // The type whose pristine status record is copied. It may equal type, as in the row for 360:
    // the record then stays the monster's own and the row changes only look, value and routine.
    int source;
};
// The row {312, 4481, 3, 2350, 175} gives type 312 the status record of type 175, then sets
// routine 18 of that status to 2350. Several types may share one source, as 326, 350 and 308 share
// 200.
constexpr NarakuReplacedMonster kNarakuReplacedMonsters[] = {
    {312, 4481, 3, 2350, 175}, {338, 4481, 3, 2350, 175}, {332, 4484, 3, 2351, 178}, {365, 4502, 1, 2348, 196},
    {363, 4509, 2, 2349, 203}, {348, 4567, 4, 2351, 236}, {334, 4603, 3, 2350, 272}, {352, 4629, 3, 2350, 298},
    {362, 4592, 3, 2350, 259}, {354, 4626, 1, 2348, 295}, {326, 4667, 2, 2349, 200}, {350, 4704, 3, 2350, 200},
    {308, 4456, 3, 2350, 200}, {360, 4685, 1, 2348, 360}, {336, 4665, 1, 2350, 336}, {342, 4703, 1, 2348, 342},
    {311, 4642, 1, 2348, 311}, {344, 4671, 1, 2348, 344}, {346, 4532, 1, 2348, 217},
};
// Guards against a row lost or added by accident: a deliberate change to the table must change
// this count too.
static_assert(std::size(kNarakuReplacedMonsters) == 19);

using hack::FixedDrop;
// Applied after the replacements. Types 326 and 308 are also in kNarakuReplacedMonsters, so their
// drops here are edits on top of the record copied from type 200.
constexpr hack::TypeDrop kNarakuDrops[] = {
    {171, FixedDrop(0, 0)},
    {172, FixedDrop(0, 0)},
    {173, FixedDrop(0, 0)},
    {203, FixedDrop(0, 0)},
    {204, FixedDrop(0, 0)},
    {232, FixedDrop(0, 51)},
    {233, FixedDrop(0, 51)},
    {234, FixedDrop(0, 51)},
    {235, FixedDrop(0, 51)},
    {264, FixedDrop(377, 20)},
    {196, FixedDrop(130, 31).Between(0, 9, 129, 31).OnCurrentFloor()},
    {197, FixedDrop(130, 31).Between(50, 59, 131, 31).OnCurrentFloor()},
    {326, FixedDrop(0, 15)},
    {308, FixedDrop(0, 2)},
    {295, FixedDrop(157, 255)},
    {296, FixedDrop(191, 255)},
    {297, FixedDrop(401, 255)},
    {305, FixedDrop(570, 178)},
    {306, FixedDrop(570, 178)},
    {307, FixedDrop(570, 178)},
};

using hack::Always;
// Applied after the replacements, so the rows for replaced types such as 352 and 308 land on the
// copied records. Type 197 is listed twice, a plain row and then one bound to floors 50-59; keep
// the bound row behind the plain one.
constexpr SleepWakeRow kNarakuSleepRows[] = {
    Always(171, kAwakeAll),
    Always(172, kAwakeAll),
    Always(173, kAwakeAll),
    Always(174, kAwakeAll),
    Always(197, kAwakeAll),
    Always(210, kAwakeAll),
    Always(211, kAwakeAll),
    Always(212, kAwakeAll),
    Always(213, kAwakeAll),
    Always(232, {0, 128, 128}),
    Always(233, {0, 128, 128}),
    Always(234, {0, 128, 128}),
    Always(235, {0, 128, 128}),
    SleepWakeRow{197, 50, 59, kAwakeAll, {64, 255, 255}}.OnCurrentFloor(),
    hack::ByBound(282, 40, {192, 128, 128}, kAwakeAll),
    Always(352, {128, 64, 179}),
    Always(308, {128, 128, 128}),
    Always(350, kAwakeAll),
    Always(360, kAwakeAll),
    Always(336, kAwakeAll),
    Always(342, kAwakeAll),
    Always(311, {128, 128, 255}),
    Always(344, kAwakeAll),
    Always(346, kAwakeAll),
};

// The metal trio's final bytes, with routine +24.
constexpr int kNarakuMetalTypes[] = {190, 191, 192};
// Differs from kNarakuFirstSleepRows in the middle byte alone, 128 in place of 0. It is written
// last, so it is what the three types end up with.
constexpr SleepBytes kNarakuMetalSleep{128, 128, 255};
// Set in the same call as the sleep bytes. The sleep row tables carry no routine, which is why
// these types have a loop of their own.
constexpr std::uint16_t kNarakuMetalRoutine24 = 2365;

// --- Staff kinds of the three staff routines by floor number.
constexpr FloorBand kNarakuLevel1Staffs[] = {{{1, 4}, 356}, {{15, 17}, 360}, {{31, 33}, 360}, {{70, 74}, 360}};
// The value on floors outside every band above: floor 10 gets 357, floor 16 gets 360.
constexpr std::uint16_t kNarakuLevel1Staff = 357;
// The bands do not overlap, so their order does not matter. On floor 16 this level gets 361 while
// level 1 gets 360.
constexpr FloorBand kNarakuLevel2Staffs[] = {{{5, 6}, 352}, {{15, 17}, 361}, {{31, 33}, 361}, {{70, 74}, 361}};
constexpr std::uint16_t kNarakuLevel2Staff = 360;

// Pairs a floor range with an array it does not own; the pointer must refer to something that
// outlives the table.
struct NarakuStaffList {
    FloorRange floors;
    const Data::Array<int>* kinds;
};
// Returns the list of the first range that holds the floor. Floor 23 gives the single kind 357,
// floor 39 the five kinds of kDrawn, and floor 50 matches nothing and gives 361. The reference
// stays valid after the call because the arrays are function statics, built on the first call.
const Data::Array<int>& NarakuStaffsOfLevel3(std::uint16_t floor) {
    static const Data::Array<int> kHeavy{374};
    static const Data::Array<int> kOne357{357};
    static const Data::Array<int> kDrawn{354, 357, 360, 355, 361};
    static const Data::Array<int> kOtherwise{361};
    static const NarakuStaffList kLists[] = {
        {{15, 17}, &kHeavy}, {{22, 24}, &kOne357}, {{31, 33}, &kHeavy}, {{38, 40}, &kDrawn}, {{70, 74}, &kHeavy}};
    for (const NarakuStaffList& list : kLists) {
        if (list.floors.Holds(floor)) return *list.kinds;
    }
    return kOtherwise;
}

// PatchChr2247E's values: the first row always, each later one on its floors.
constexpr int kKeep = game::KeepValue;
// A value of kKeep leaves that argument's place as it was, so a later row can override a part of
// an earlier one.
struct NarakuChr2247ERow {
    std::span<const FloorRange> floors;
    int a, b, c;
};
// Covers every 16-bit floor, so the base row passes through the same floor test as the others and
// needs no special case.
constexpr FloorRange kNarakuEveryFloor[] = {{0, 0xFFFF}};
constexpr FloorRange kNarakuChr2247EPairFloors[] = {{19, 21}, {62, 66}};
constexpr FloorRange kNarakuChr2247EFirstFloors[] = {{8, 9}, {25, 27}, {84, 86}, {94, 96}};
// The base row must stay first, since later rows overwrite it. Floor 20 ends with 174 and 174;
// floor 8 ends with 175 from the third row and keeps the 175 of the base row; floor 50 keeps 173
// and 175. The second and third rows share no floor.
constexpr NarakuChr2247ERow kNarakuChr2247ERows[] = {
    {kNarakuEveryFloor, 173, kKeep, 175},
    {kNarakuChr2247EPairFloors, 174, kKeep, 174},
    {kNarakuChr2247EFirstFloors, 175, kKeep, kKeep},
};

// An empty span holds no floor, so a row without ranges would never be applied.
bool HoldsFloor(std::span<const FloorRange> floors, std::uint16_t floor) {
    for (const FloorRange& range : floors) {
        if (range.Holds(floor)) return true;
    }
    return false;
}

// The fixed bytes of the monsters' routines.
void WriteNarakuRoutineBytes() {
    // Offsets and bytes pair up by position, nine of each: 0x2E206 gets 0x70 and 0x37090 gets
    // 0x00. Add or remove them in pairs, or the later bytes move to the wrong offsets.
    game::WriteGameByteList(
        game::DataOffsets{0x2E206, 0x2E207, 0x2E208, 0x2E209, 0x1C965, 0x1CEBB, 0x1CEC0, 0x1CECA, 0x37090},
        {0x70, 0x02, 0x00, 0x69, 0x00, 0x00, 0x00, 0x02, 0x00});
}

// --- Special synthesis.
constexpr std::uint32_t kNarakuInMonsters = TokushuGouseiRow::kInMonsters;
constexpr TokushuGouseiRow kNarakuSealRows[] = {
    {kNarakuInMonsters, 84, {3, 0, 0}, {0, 0, 0}, 0},
    {kNarakuInMonsters, 113, {38, 39, 45}, {82, 83, 84}, 0},
    {kNarakuInMonsters, 85, {0, 0, 0}, {56, 0, 0}, 0},
    {kNarakuInMonsters, 569, {45, 0, 0}, {84, 0, 0}, 0},
    {kNarakuInMonsters | TokushuGouseiRow::kExtraSlot, 111, {153, 0, 0}, {153, 0, 0}, 0},
};
static_assert(std::size(kNarakuSealRows) == 5);

using NarakuCondition = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
using NarakuAction = void (*)(game::ObjView, const game::SynthesisArgs&);
// The first held item, the one right after it, and what the first becomes.
struct NarakuSynthesisRule {
    // Tests the first item, with firstArg as its one argument. The second item has no such field
    // because it is always tested with ItemKindInList.
    NarakuCondition first;
    std::uint16_t firstArg;
    std::uint16_t second;
    NarakuAction action;
    std::uint16_t actionArg;
};
// Every staff rule adds 3 to the staff's value and differs only in the two kinds:
// StaffCharged(383, 174) matches kind 383 followed by kind 174.
constexpr NarakuSynthesisRule StaffCharged(std::uint16_t staff, std::uint16_t grass) {
    return {game::ItemKindInList, staff, grass, game::AddToItemValue, 3};
}
constexpr NarakuSynthesisRule kNarakuSynthesisRules[] = {
    {game::IsOnigiriItem, 147, 220, game::SetKindAndValue, 227},
    StaffCharged(383, 174),
    StaffCharged(385, 175),
    StaffCharged(382, 176),
    StaffCharged(365, 181),
    StaffCharged(367, 158),
    StaffCharged(354, 169),
    StaffCharged(353, 166),
};
static_assert(std::size(kNarakuSynthesisRules) == 8);

// The inner braces matter: a vector made with {3} holds the one element 3, while one made with (3)
// would hold three zeros.
game::SynthesisArgs NarakuArgs(std::uint16_t value) { return game::SynthesisArgs(std::vector<std::uint16_t>{value}); }

}  // namespace
}  // namespace naraku_monsters

void VeyraHackNaraku::Cds1MonsterSetting() {
    using namespace naraku_monsters;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::SetFloorByte15BE(ValueOnFloor(kNarakuFloorByte15BESteps, floor));
    game::SetFloorByte15C0(kNarakuFloorByte15C0);
    game::SetFloorByte15C2(ValueOnFloor(kNarakuFloorByte15C2Steps, floor));
    game::SetFloorByte15BC(kNarakuFloorByte15BC);
}

// The order is the rule here: first sleep bytes, replacements, drops, sleep rows, and the metal
// types last. Each step edits what the earlier ones left in monsterStatus.
void VeyraHackNaraku::Cds1MonsterStatus() {
    using namespace naraku_monsters;
    hack::ChangeSleepWakeRows(monsterStatus, kNarakuFirstSleepRows);
    for (const NarakuReplacedMonster& row : kNarakuReplacedMonsters) {
        // A replacement that reports failure leaves the store's entry for that type alone, and the
        // loop goes on with the next row.
        if (!game::ReplaceMonsterData(row.type, row.look, row.value, row.routine, row.source)) continue;
        // The store writes its block every tick: it starts from the replaced
        // block, so that the edits below land on it instead of undoing it.
        const game::Monster key(row.type);
        // Both statuses are read from the pristine source, so a row never picks up what an earlier
        // row wrote, whatever the order of the table.
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        const game::MonsterStatusAll source(game::Monster(row.source), game::DataSource::kPristine);
        status.statusRecord = source.statusRecord;
        // Must follow the record copy, so that the row's routine stands whatever the source's
        // record holds.
        status.SetRoutine(game::MonsterStatusRecord::kRoutine18, row.routine);
        monsterStatus.Put(key, status);
    }
    hack::ChangeDropRows(monsterStatus, kNarakuDrops);
    hack::ChangeSleepWakeRows(monsterStatus, kNarakuSleepRows);
    for (const int type : kNarakuMetalTypes) {
        monsterStatus.ChangeSleepWake(type, kNarakuMetalSleep.sleep1, kNarakuMetalSleep.sleep2,
                                      kNarakuMetalSleep.sleep3, kNarakuMetalRoutine24);
    }
}

// The staged object lives until the function returns, so all the patches below it belong to one
// batch.
void VeyraHackNaraku::Cds1MonsterAttack() {
    using namespace naraku_monsters;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // Sites set twice cost one write of their final value.
    const game::StagedWrites staged;
    game::PatchChr27525Level1({ValueOnFloor(kNarakuLevel1Staffs, floor, kNarakuLevel1Staff)});
    game::PatchChr27540Level2({ValueOnFloor(kNarakuLevel2Staffs, floor, kNarakuLevel2Staff)});
    // Table order is kept, so a later row that holds the floor has the last word.
    for (const NarakuChr2247ERow& row : kNarakuChr2247ERows) {
        if (HoldsFloor(row.floors, floor)) game::PatchChr2247E(row.a, row.b, row.c);
    }
    game::PatchChr39AD2(kKeep, 20, 30);
    WriteNarakuRoutineBytes();
}

void VeyraHackNaraku::Cds3MonsterAttack() {
    using namespace naraku_monsters;
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    // The list is chosen anew from the current floor on each call. Floors whose list has a single
    // kind leave nothing to draw.
    game::PatchChr27551Level3(NarakuStaffsOfLevel3(game::TheGameSnapshot().floorIndex));
}

void VeyraHackNaraku::InitTokushuGouseiTable() {
    using namespace naraku_monsters;
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<TokushuGouseiRow>(std::begin(kNarakuSealRows), std::end(kNarakuSealRows)));
    TokushuGouseiEntry entry;
    for (const NarakuSynthesisRule& rule : kNarakuSynthesisRules) {
        // One entry object serves all the rules, so it is reset before the conditions of the next
        // rule are added.
        entry.Reset(TokushuGouseiEntry::kInMonsters);
        entry.AddCondition(rule.first, NarakuArgs(rule.firstArg));
        // Added after the condition for the first item; the order of the two conditions is the
        // order in which the items are held.
        entry.AddCondition(game::ItemKindInList, NarakuArgs(rule.second));
        entry.SetAction(rule.action, NarakuArgs(rule.actionArg));
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks
