// The YokeinaOsewa hacks' custom items and traps, item rules, floor-start
// item patches, pop tables and monster houses.

#include <cstdint>
#include <memory>

#include "game/memory/patch_writers.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "hacks/state/yokeina_osewa_rows.h"
#include "items/original_item_grass.h"
#include "items/original_item_kairo.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

namespace yokeina_osewa_rows {
namespace {

// The game's own trap 32.
constexpr std::uint8_t kYokeinaOsewaOwnTrap = 32;

// The game's routine that trap 32 runs, which the antidote trap takes over from floor 70.
constexpr std::uint16_t kYokeinaOsewaOwnTrapRoutine = 4937;

// Each row gives the maker, the trap kind, the routine and the first and last floor. The last two
// rows share one kind and routine, and their ranges 1 to 69 and 70 to 99 meet without overlapping,
// so one trap holds that kind on each floor.
const TrapRegistration kYokeinaOsewaTraps[] = {
    {items::MakeTrap<items::OriginalTrapKunekune>, 0, 4917, 1, hack::kToLastFloor},
    {items::MakeTrap<items::OriginalTrapShiawase>, 38, 4936, 1, hack::kToLastFloor},
    {items::MakeTrap<items::OriginalTrapIshuku>, 24, 4924, 1, hack::kToLastFloor},
    {items::MakeTrap<items::OriginalTrapIkaku>, 22, 4944, 1, hack::kToLastFloor},
    {items::MakeGameTrap<kYokeinaOsewaOwnTrap>, kYokeinaOsewaOwnTrap, kYokeinaOsewaOwnTrapRoutine, 1, 69},
    {items::MakeTrap<items::OriginalTrapDokukeshi>, kYokeinaOsewaOwnTrap, kYokeinaOsewaOwnTrapRoutine, 70, 99},
};

}  // namespace
}  // namespace yokeina_osewa_rows

namespace {

// Hard's fixed weapon; true when the record changed.
bool YokeinaOsewaFixWeapon(game::ObjView obj, game::GameAddress objAddress) {
    using game::ItemRecord;
    bool changed = obj.Set(ItemRecord::kBaseStrength, yokeina_osewa_rows::kFixedWeaponStrength);
    // The results are joined with |= and not ||, so each setter runs even after an earlier one has
    // reported a change.
    changed |= obj.Set(ItemRecord::kSealCapacity, yokeina_osewa_rows::kFixedWeaponSeals);
    changed |= game::SetItemTexts(obj, objAddress, {{}, {}, yokeina_osewa_rows::kFixedWeaponDescription});
    changed |= game::SetItemBit20Of450(obj);
    return changed;
}

// Hard: base strength plus a negative number is never left at 0.
bool YokeinaOsewaKeepStrengthAboveZero(game::ObjView obj) {
    using game::ItemRecord;
    const std::int32_t number = obj[ItemRecord::kNumber];
    // Only a sum of exactly 0 is corrected: strength 5 with number -5 becomes -4, which leaves 1.
    // A number of 0 or more returns at once, whatever the strength.
    if (number >= 0 || number != -std::int32_t{obj[ItemRecord::kBaseStrength]}) return false;
    game::SetItemNumber(obj, number + 1);
    return true;
}

}  // namespace

int VeyraHackYokeinaOsewa::Init() {
    namespace rows = yokeina_osewa_rows;
    AddOriginalItem(std::make_unique<items::OriginalItemTsuboFuusen>(), rows::kBalloonPot, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemTsuboHanjuuryokuBig>(), rows::kHeavyAntigravity, 1,
                    hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemKairoHanjuuryokuSmall>(), rows::kLightAntigravity, 1,
                    hack::kToLastFloor);
    auto seed = std::make_unique<items::OriginalItemGrassChikara>();
    // The routine has to be set before std::move hands the seed over, since the local pointer is
    // null afterwards.
    seed->routineId = rows::kStrengthSeedRoutine;
    AddOriginalItem(std::move(seed), rows::kStrengthSeed, 1, hack::kToLastFloor);
    for (const rows::TrapRegistration& row : rows::kYokeinaOsewaTraps) {
        // The row holds a maker function and not an object, so each trap is built here, given its
        // routine and then handed over for its floor range.
        std::unique_ptr<hack::OriginalTrap> trap = row.make();
        trap->routineId = row.routineId;
        AddOriginalTrap(std::move(trap), row.trapKind, row.firstFloor, row.lastFloor);
    }
    return 0;
}

// The draws inside the first test are made once for a new or changed item; the rules after it are
// held on every pass. Both kinds report through changed, which decides whether the record is
// written back.
VeyraHackYokeinaOsewa::Mask VeyraHackYokeinaOsewa::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = yokeina_osewa_rows;
    using game::ItemRecord;
    bool changed = false;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The loop doesn't stop at a match, so a kind listed in several rows gets one seal from
        // each.
        for (const rows::SealDraw& draw : rows::kSealDraws) {
            if (draw.kind != kind) continue;
            game::AddSeal(obj, draw.ids[game::GetRandomBelow(draw.ids.size())]);
            game::RebuildSealBits(obj);
            changed = true;
        }
        if (kind == rows::kBalloonPot) {
            // The draw runs from 0 to kBalloonPotRange - 1, so kBalloonPotLeast is the smallest
            // number a new pot can get.
            game::SetItemNumber(obj, rows::kBalloonPotLeast +
                                         static_cast<std::int32_t>(game::GetRandomBelow(rows::kBalloonPotRange)));
            changed = true;
        }
        if (kind == rows::kHeavyAntigravity) {
            game::SetItemNumber(obj, 0);
            // The flag is joined to the existing ones so that the others survive.
            obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
            changed = true;
        }
    }
    // Stands outside the test for new items, so the size limit also holds for a pot that has been
    // seen before.
    if (kind == rows::kHeavyAntigravity) changed |= game::LimitTsuboTotalSize(obj, rows::kAntigravityCapacity);
    // Variant is virtual, so this inherited method takes the branch when the object is the Hard
    // class.
    if (Variant() == capacity_rows::CapacityVariant::kYokeinaOsewaHard && game::IsWeaponOrShieldKind(kind)) {
        // The fixed weapon has its strength set outright and skips the rule about a sum of 0.
        changed |= kind == rows::kFixedWeapon ? YokeinaOsewaFixWeapon(obj, objAddress)
                                           : YokeinaOsewaKeepStrengthAboveZero(obj);
    }
    return changed ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackYokeinaOsewa::Cds1Item() {
    namespace rows = yokeina_osewa_rows;
    game::PatchScriptCD172(rows::kBackpackOperand);
    // The guard seal and its text change only in the plain variant; Hard gets the item data bytes
    // further down instead. The backpack operand and the item scripts apply to both.
    if (Variant() == capacity_rows::CapacityVariant::kYokeinaOsewa) {
        game::ApplySealPatches(rows::kGuardSeal, rows::kGuardSealAnswer);
        // The address and the count 1 present the single text as a list of one, the form the call
        // below takes as well.
        game::WriteSiteTexts({&rows::kGuardSealText, 1});
    }
    game::WriteSiteTexts(rows::kItemScripts);
    if (Variant() == capacity_rows::CapacityVariant::kYokeinaOsewaHard) {
        for (const rows::ItemDataByte& row : rows::kHardItemDataBytes) {
            game::SetItemDataByte(row.kind, row.field, row.value);
        }
    }
}

// Works on the same housePop as SetMonsterHousePopData: the houses are written here, their lists
// there.
void VeyraHackYokeinaOsewa::Cds1House() { WriteHouses(housePop, yokeina_osewa_rows::kHouses); }

void VeyraHackYokeinaOsewa::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, yokeina_osewa_rows::kHouseLists);
}

void VeyraHackYokeinaOsewa::SetMonsterPopControlData() {
    namespace rows = yokeina_osewa_rows;
    SetMonsterPopDataDefault(monsterPop);
    // Added after the defaults, so the rows of this variant extend the default table and don't
    // replace it.
    AppendMonsterRows(monsterPop, rows::kMonsterPopsByVariant[rows::ColumnOf(Variant())]);
}

void VeyraHackYokeinaOsewa::SetTrapPopControlData() {
    namespace rows = yokeina_osewa_rows;
    // The table is reset and not filled with defaults, so the kinds come from kTrapPops alone.
    ResetAndEnable(trapPop);
    // One list of rows serves both variants; the column picks the pop number that belongs to the
    // current one.
    const std::size_t column = rows::ColumnOf(Variant());
    for (const rows::TrapPopRow& row : rows::kTrapPops) {
        trapPop.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.popNumbers[column], row.kind);
    }
}

void VeyraHackYokeinaOsewa::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, yokeina_osewa_rows::kItemPopEdits);
}

}  // namespace hacks
