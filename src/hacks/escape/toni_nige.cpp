/*
 * Sets up a run that leans on five staffs whose charges are put back as they are spent. The
 * floor-start methods write category weights, monster drops and item tables, while the two convert
 * methods correct single records as they are passed in and return which part must be written back,
 * or 0 for none. Items are corrected on every pass, but a monster only until its name carries the
 * mark. The staff list and the charge count are shared by the correction and the starting items,
 * so both must keep agreeing.
 */
#include "hacks/escape/toni_nige.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/keeper_rows.h"

namespace hacks {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Each of these kinds is also in kStartingItems; a staff added here alone would be endless but not
// handed out at the start.
constexpr std::array<std::uint16_t, 5> kEndlessStaffs{356, 359, 364, 366, 372};
constexpr std::int32_t kEndlessCharges = 99;

constexpr std::uint16_t kHarmlessSpecies = 102;
// One row per level from 1 to 4. Attack is 0 in all of them, while HP, defence and experience grow
// or hold with the level.
constexpr SpeciesStatusRow kHarmlessStatuses[] = {
    {kHarmlessSpecies, 1, {.maxHp = 60, .attack = 0, .defence = 15, .speed = 2, .exp = 10}},
    {kHarmlessSpecies, 2, {.maxHp = 100, .attack = 0, .defence = 20, .speed = 2, .exp = 20}},
    {kHarmlessSpecies, 3, {.maxHp = 135, .attack = 0, .defence = 20, .speed = 2, .exp = 40}},
    {kHarmlessSpecies, 4, {.maxHp = 145, .attack = 0, .defence = 25, .speed = 2, .exp = 80}},
};

// The position is the item category, and a 0 shuts that category out. The row adds up to 232, so
// the values are relative weights and not percentages.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{3, 3, 5, 5, 6, 20, 60, 60, 0, 30, 20, 0, 20, 0, 0};

// Monster type, item kind, rate. Type 182 stands out with 64 against 3 for its neighbours 181 and
// 183.
constexpr RatedDrop kDrops[] = {
    {181, 157, 3}, {182, 157, 64}, {183, 157, 3}, {286, 158, 20}, {287, 158, 3}, {288, 158, 3},
};

constexpr std::array<std::uint16_t, 2> kKeptWeaponAndShield{19, 57};
constexpr std::array<std::uint16_t, 2> kRemovedItems{103, 159};

constexpr IdentifiedItem kStartingItems[] = {
    {.kind = 106, .extraFlags = ItemRecord::kFlagCorrosionProof},
    {.kind = 32},
    {.kind = 359, .number = kEndlessCharges},
    {.kind = 364, .number = kEndlessCharges},
    {.kind = 366, .number = kEndlessCharges},
    {.kind = 372, .number = kEndlessCharges},
    {.kind = 356, .number = kEndlessCharges},
};

}  // namespace

VeyraHackToniNige::Mask VeyraHackToniNige::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const bool endless = game::IsListed(kEndlessStaffs, obj[ItemRecord::kKind]);
    // Lower and upper bound are both 99, so a staff that went down to 98 is set back to 99. A
    // staff already at 99 needs no write and gives 0.
    return game::ClampItemNumberIf(obj, endless, kEndlessCharges, kEndlessCharges) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackToniNige::Mask VeyraHackToniNige::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // The mark set along with the status makes this test fail on later passes, so damage taken
    // since is not undone by writing the status again.
    if (!game::IsCharaNameUnmarked(obj) || obj[CharaRecord::kSpecies] != kHarmlessSpecies) return 0;
    // A level without a row leaves the monster's own status in place.
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(kHarmlessStatuses, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
    }
    return game::WriteBack::kMainFields;
}

void VeyraHackToniNige::Cds1Item() {
    game::SetSection1WeightRows(kCategoryWeights);
    ClearSection5Columns1And2();
}

void VeyraHackToniNige::Cds1MonsterStatus() { ChangeDrops(monsterStatus, kDrops); }

// The removals come second because they edit the tables that the first call prepares.
void VeyraHackToniNige::SetItemPopControlData() {
    SetItemPopDataWithoutWeaponsAndShields(itemPop, kKeptWeaponAndShield);
    for (const std::uint16_t kind : kRemovedItems) itemPop.Remove(kAllItemTables, kind);
}

int VeyraHackToniNige::AddHaveItem() { return AddIdentifiedItems(kStartingItems); }

}  // namespace hacks
