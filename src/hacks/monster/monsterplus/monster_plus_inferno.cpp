/*
 * Applies the MonsterPlusInferno rules through the hooks for items, monsters and floor-start
 * tables. A new or changed item passes through a chain of kind changes, number rows and scroll
 * rules, after which price and seal rules run on it at every call. The monster hook adds a limit
 * on one status counter to the shared Inferno status rules. The remaining hooks fill the pop
 * tables, mostly by handing the tables of this file to shared helpers.
 */
#include "hacks/monster/monsterplus/monster_plus_inferno.h"

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/script/chr_range_money_routines.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monsterplus/inferno_plus_status.h"
#include "hacks/monster/monsterplus/inferno_rules.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/monster/monsterplus/monster_plus_floor_start.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using inferno::ApplyNumberRows;
using inferno::Change142To144;
using inferno::CurseScroll;
using inferno::IsScrollKind190To254;
using inferno::NumberRow;
using inferno::PatchStaffKinds;
using inferno::RegisterStaffs;
using inferno::ReplaceSeal32;
using inferno::SetKind109Prices;
using inferno::SetMonsterPopData;

// Rows with a third number apply by chance; 395 has none. No target is also a source, so an item
// cannot pass through two rows.
constexpr KindChange kInfernoKindChanges[] = {
    {1, 10, 32},   {2, 8, 32},     {3, 24, 32},     {45, 59, 32},  {46, 64, 32},
    {90, 86, 128}, {147, 155, 128}, {161, 177, 192}, {389, 402, 64}, {395, 402},
};

// Kind 392: a draw below 128, then a second one chooses between these.
constexpr std::uint16_t kInfernoPotKind = 392;
// The second draw picks the first entry when it is below 128 and the second entry otherwise.
constexpr std::uint16_t kInfernoPotKinds[] = {402, 393};

// Kind 400 lying on the floor at a floor start.
constexpr std::uint16_t kInfernoFloorPot = 400;
constexpr std::uint16_t kInfernoFloorPotBecomes = 388;

constexpr NumberRow kInfernoNumbers[] = {
    {353, 3, 3}, {354, 3, 3}, {365, 3, 3}, {355, 2, 3}, {360, 2, 3}, {359, 7, 5},
    {367, 7, 5}, {372, 5, 3}, {373, 5, 5}, {388, 3, 2}, {400, 3, 2},
};

// A scroll may become these, one draw each below the threshold, in order.
struct InfernoScrollDraw {
    std::uint16_t kind;
    // Compared with a draw from 0 to 255, so 8 stands for 8 in 256.
    std::uint32_t below;
};
// Order matters, since later draws are made only if the earlier ones missed. Together the three
// replace about 7.6 percent of the scrolls.
constexpr InfernoScrollDraw kInfernoScrollDraws[] = {{212, 8}, {225, 8}, {218, 4}};

constexpr std::uint16_t kInfernoLastSealedWeapon = 43;

// Counter A and its companion B.
constexpr game::ObjField<std::uint16_t> kInfernoCounterA = CharaRecord::kStatusCounters[8];
constexpr game::ObjField<std::uint16_t> kInfernoCounterB = CharaRecord::kStatusCounters[10];
// Counter A is set to this value at the start of each occurrence, whatever length the game gave
// it.
constexpr std::uint16_t kInfernoCounterRuns = 25;

constexpr int kInfernoDeepMonsterType = 202;

// The lambda is called on the spot and keeps the enum names out of the surrounding scope. No type
// produced by a kChangeType row is the source of another, so those rows can stand in any order.
constexpr auto kInfernoItemPop = [] {
    using enum ItemPopEdit;
    return std::array{
        ItemPopRow{kChangeType, 18, 34},   ItemPopRow{kChangeType, 32, 34},  ItemPopRow{kChangeType, 35, 34},
        ItemPopRow{kChangeType, 17, 40},   ItemPopRow{kChangeType, 20, 40},  ItemPopRow{kChangeType, 6, 34},
        ItemPopRow{kChangeType, 12, 34},   ItemPopRow{kChangeType, 50, 69},  ItemPopRow{kChangeType, 53, 69},
        ItemPopRow{kChangeType, 54, 69},   ItemPopRow{kChangeType, 72, 69},  ItemPopRow{kRemoveFromFloor, 73, 0, 1, 50},
        ItemPopRow{kChangeType, 89, 98},   ItemPopRow{kChangeType, 106, 98}, ItemPopRow{kChangeType, 103, 92},
        ItemPopRow{kChangeType, 87, 92},   ItemPopRow{kChangeType, 99, 92},  ItemPopRow{kChangeType, 105, 92},
        ItemPopRow{kChangeType, 200, 225}, ItemPopRow{kChangeType, 215, 225}, ItemPopRow{kChangeType, 390, 402},
        ItemPopRow{kChangeType, 401, 398},
    };
}();

// House kind 1: type 213 leaves, then comes back on floors 1-7 and 48-99, type 208 on 8-47.
constexpr int kInfernoHouseKind = 1;
struct InfernoHouseRow {
    int monsterType;
    std::uint16_t firstFloor, lastFloor;
};
constexpr int kInfernoHouseRemoved = 213;
// The three ranges cover floors 1 to 99 without gap or overlap; moving one border means moving its
// neighbour.
constexpr InfernoHouseRow kInfernoHouseRows[] = {{213, 1, 7}, {213, 48, 99}, {208, 8, 47}};

constexpr game::TokushuGouseiRow kInfernoSynthesisRows[] = {
    {3, 61, {}, {72, 0, 0}, 0},
    {3, 569, {45, 0, 0}, {84, 0, 0}, 0},
};

// Two independent draws decide: about half of the pots stay kind 392, a quarter become 402 and a
// quarter 393.
void ChangeInfernoPot(game::ObjView item) {
    if (item[ItemRecord::kKind] != kInfernoPotKind || !DrawBelow256(128)) return;
    game::ChangeItemKind(item, kInfernoPotKinds[DrawBelow256(128) ? 0 : 1]);
}

void ChangeInfernoScroll(game::ObjView item) {
    if (!IsScrollKind190To254(item[ItemRecord::kKind])) return;
    for (const InfernoScrollDraw& draw : kInfernoScrollDraws) {
        if (DrawBelow256(draw.below)) {
            game::ChangeItemKind(item, draw.kind);
            // Ends at the first hit, so a scroll already replaced is not drawn for again.
            break;
        }
    }
    // Reached for all scrolls in the range, whether or not a draw replaced them.
    CurseScroll(item);
}

}  // namespace

int VeyraHackMonsterPlusInferno::Init() {
    RegisterStaffs(*this);
    return 0;
}

hack::VeyraHack::Mask VeyraHackMonsterPlusInferno::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The random changes stay inside this test; outside it they would be drawn again at every call
    // until one hit.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask = game::WriteBack::kWholeRecord;
        hacks::ApplyKindChanges(obj, kInfernoKindChanges);
        Change142To144(obj);
        ChangeInfernoPot(obj);
        if (obj[ItemRecord::kKind] == kInfernoFloorPot && obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 &&
            hack::IsFloorStart()) {
            game::ChangeItemKind(obj, kInfernoFloorPotBecomes);
        }
        // Follows the kind changes so that the number fits the final kind: a pot turned from 400
        // into 388 above takes the row for 388.
        ApplyNumberRows(obj, kInfernoNumbers);
        ChangeInfernoScroll(obj);
    }
    // From here on the rules also run for items already seen, and each adds to the mask only what
    // it changed.
    mask |= SetKind109Prices(obj);
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // The kind is read after the changes above, so a weapon turned from 3 into 24 is still
    // covered. The range test comes first, which keeps ReplaceSeal32 away from kinds outside 1 to
    // 43; the seal bits are rebuilt only when it reports a replacement.
    if (kind >= 1 && kind <= kInfernoLastSealedWeapon && ReplaceSeal32(obj)) {
        game::RebuildSealBits(obj);
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

// Runs the shared status rules, then limits counter A. If A is 60 and B is 0, A becomes 25 and B
// 0xFFFF; while B is set, later calls leave A to run out.
hack::VeyraHack::Mask VeyraHackMonsterPlusInferno::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                      GameAddress objAddress) {
    Mask mask = ApplyInfernoPlusStatus(obj, ext, objAddress);
    // Counter A runs once per occurrence: B holds 0xFFFF while it does.
    if (obj[kInfernoCounterA] != 0 && obj[kInfernoCounterB] == 0) {
        obj.Set(kInfernoCounterA, kInfernoCounterRuns);
        // Without this mark A would be put back to 25 at each call and never end.
        obj.Set(kInfernoCounterB, 0xFFFF);
        mask |= game::WriteBack::kMainFields;
    }
    // Clearing B once A has reached 0 lets the next occurrence be caught. This cannot fire in the
    // call that started the counter, as A is then 25.
    if (obj[kInfernoCounterA] == 0 && obj[kInfernoCounterB] != 0) {
        obj.Set(kInfernoCounterB, 0);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackMonsterPlusInferno::Cds1MonsterAttack() { game::WriteChrRoutineRange(2933, 4, 3, 3); }

void VeyraHackMonsterPlusInferno::Cds1House() {
    housePop.WriteHouse(kInfernoHouseKind, kInfernoHouseKind, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackMonsterPlusInferno::Cds3MonsterAttack() { PatchStaffKinds(std::array{357, 378, 385, 374, 371}); }

void VeyraHackMonsterPlusInferno::SetMonsterPopControlData() { SetMonsterPopData(monsterPop, kInfernoDeepMonsterType); }

void VeyraHackMonsterPlusInferno::SetTrapPopControlData() { monsterplus::SetTrapPopDataVeryHard(trapPop); }

void VeyraHackMonsterPlusInferno::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kInfernoItemPop); }

void VeyraHackMonsterPlusInferno::SetMonsterHousePopData() {
    // The default table has to be in place before type 213 can be taken out of it.
    hacks::SetHousePopDataDefault(housePop);
    // Must come before the loop, which adds the same type again on floors 1 to 7 and 48 to 99;
    // removing it afterwards would take those entries out too.
    housePop.RemoveFromKind(kInfernoHouseKind, game::Monster(kInfernoHouseRemoved));
    for (const InfernoHouseRow& row : kInfernoHouseRows) {
        housePop.AddOnFloors(kInfernoHouseKind, row.firstFloor, row.lastFloor, game::Monster(row.monsterType));
    }
}

void VeyraHackMonsterPlusInferno::InitTokushuGouseiTable() {
    // Builds a fresh vector and assigns it, so rows held before are replaced rather than extended.
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<game::TokushuGouseiRow>(std::begin(kInfernoSynthesisRows), std::end(kInfernoSynthesisRows)));
}

}  // namespace hacks
