// The DatteOnnnanokoDamon hack's custom staffs, hero caps, item and held-item
// rules, pop tables and starting shield.

#include "hacks/state/datte_onnnanoko_damon.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/state/datte_onnnanoko_damon_rows.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

namespace datte = datte_onnnanoko_damon_rows;
using game::ItemRecord;
using game::WriteBack;

// Returns null when the kind has no row in kShields. Callers use that null to choose the rule for
// shields outside the table, so it is an ordinary result and not an error.
const datte::ShieldRow* DatteShieldRow(std::uint16_t kind) {
    const auto row = std::ranges::find(datte::kShields, kind, &datte::ShieldRow::kind);
    return row == std::end(datte::kShields) ? nullptr : row;
}

// The result runs from least to least + range - 1: least 50 with range 20 gives 50 to 69.
std::int32_t DatteDraw(std::int32_t least, std::uint32_t range) {
    return least + static_cast<std::int32_t>(game::GetRandomBelow(range));
}

// A new or changed item's rule; true when it sets the flag.
bool ApplyDatteNewItem(game::ObjView obj, std::uint16_t kind) {
    // The shield table is searched first and ends the function, so a kind listed in both tables
    // would never reach its kNewItems rule. A found shield 55 gets capacity 10 here, which keeps
    // it apart from the starting one of capacity 3.
    if (const datte::ShieldRow* shield = DatteShieldRow(kind)) return game::SetSealCapacity(obj, shield->foundCapacity);
    const auto row = std::ranges::find(datte::kNewItems, kind, &datte::NewItemRow::kind);
    if (row == std::end(datte::kNewItems)) return false;
    switch (row->rule) {
    case datte::NewItemRule::kDurabilityDraw:
        obj.Set(ItemRecord::kDurability, static_cast<std::uint16_t>(DatteDraw(row->least, row->range)));
        break;
    case datte::NewItemRule::kIdentify: game::SetIdentified(obj); break;
    // Here least is the amount added, not a lower bound: a staff of kind 359 with number 4 ends
    // with 7.
    case datte::NewItemRule::kNumberRise: game::SetItemNumber(obj, obj[ItemRecord::kNumber] + row->least); break;
    // For the store pot this gives 3 + 0 to 2, so 3 to 5, which fits the total of 5 that
    // ApplyDatteItemTurn enforces.
    case datte::NewItemRule::kNumberDraw: game::SetItemNumber(obj, DatteDraw(row->least, row->range)); break;
    }
    // Reports a change for every matched row without comparing old and new values, so the record
    // is written back even if the draw repeats the old number.
    return true;
}

// A shield's strength, or its mark, and its number; true when it changed.
bool ApplyDatteShieldTurn(game::ObjView obj, std::uint16_t kind) {
    bool changed = false;
    if (const datte::ShieldRow* shield = DatteShieldRow(kind)) {
        // The test against 0 matters because rows without a starting shield leave startingCapacity
        // at 0. Without it, a shield 45 of capacity 0 would count as the starting one and get
        // strength 0 instead of 7.
        const bool starting =
            shield->startingCapacity != 0 && game::GetSealCapacity(obj) == shield->startingCapacity;
        // Shield 55 gets strength 5 while its capacity is 3, and strength 3 at any other capacity.
        // A change of capacity therefore also changes its strength at the next new turn.
        changed = game::SetItemBaseStrength(obj, starting ? shield->startingStrength : shield->strength);
    } else {
        changed = game::SetItemMarkAndIdentify(obj);
    }
    // The call stands left of || so that it runs even when changed is already true; swapped, the
    // short circuit would skip the number cap.
    return game::LowerShieldNumber(obj, datte::kShieldNumberCap) || changed;
}

// Rules applied on each new turn. The result tells ObjConvertItem whether the record must be
// written back, so each case that alters the item has to return true.
bool ApplyDatteItemTurn(game::ObjView obj, std::uint16_t kind) {
    if (game::IsShieldKind(kind)) return ApplyDatteShieldTurn(obj, kind);
    switch (kind) {
    case datte::kDrawnDurabilityBracelet:
        // Redrawn and marked changed even when the draw equals the old value.
        obj.Set(ItemRecord::kDurability,
                static_cast<std::uint16_t>(DatteDraw(datte::kDurabilityLeast, datte::kDurabilityRange)));
        return true;
    case datte::kSilverArrow:
        // Only stacks above 1 are cut down. A number of 0 or 1 is left alone and causes no write.
        if (obj[ItemRecord::kNumber] <= datte::kSilverArrowMost) return false;
        game::SetItemNumber(obj, datte::kSilverArrowMost);
        return true;
    case datte::kRiceBall: return game::SetItemLook(obj, datte::kRiceBallLook);
    case datte::kStorePot: return game::LimitTsuboTotalSize(obj, datte::kStorePotTotal);
    default: return false;
    }
}

// The item of the monster's row, drawn.
game::ItemData DrawDatteHeldItem(const datte::HeldItemRow& row) {
    // The odds are conditional on the steps before having missed. For monster 196 the first step
    // hits 1 in 4, the second 3/4 x 1/3 = 1 in 4, and the last takes the remaining half.
    for (const datte::HeldDraw& draw : row.draws) {
        // Odds of 0 skip the random call and accept the step at once. This also keeps the loop
        // from reaching the zeroed slots behind the last step of a shorter row.
        if (draw.odds != 0 && game::GetRandomBelow(draw.odds) != 0) continue;
        return {.kind = draw.kind,
                .number = DatteDraw(draw.number, draw.numberRange),
                .randomId = game::ItemData::kNoRandomId};
    }
    // Not reached for rows of kHeldItems, since the static_assert on that table guarantees each a
    // step with odds 0.
    return {};
}

}  // namespace

// Kinds 381 and 383 registered here also appear in kLevel3Staffs, which Cds3MonsterAttack hands to
// a monster, so a changed number affects both uses.
int VeyraHackDatteOnnnanokoDamon::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffFukoutane>(), datte::kMisfortuneStaff, 1,
                    hack::kToLastFloor);
    AddOriginalItem(DamageStaff(datte::kDamageStaffRoutine, datte::kDamageStaffDamage), datte::kDamageStaff, 1,
                    hack::kToLastFloor);
    return 0;
}

VeyraHackDatteOnnnanokoDamon::Mask VeyraHackDatteOnnnanokoDamon::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                                  GameAddress) {
    Mask mask = 0;
    for (const datte::HeroCap& cap : datte::kHeroCaps) {
        // The masks are joined so that one write-back covers every stat that was capped. A maximum
        // HP of 620 comes down to 500, while strength is held at 0.
        mask |= game::CapStatMaximum(obj, cap.value.Offset(), cap.maximum.Offset(), cap.cap);
    }
    return mask;
}

VeyraHackDatteOnnnanokoDamon::Mask VeyraHackDatteOnnnanokoDamon::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    bool changed = false;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        changed = ApplyDatteNewItem(obj, kind);
        // Applies to every shield kind, listed in kShields or not. The call comes before || so
        // that the rise is not skipped when the capacity was already changed.
        if (game::IsShieldKind(kind)) changed = game::AddItemNumber(obj, datte::kNewShieldNumberRise) || changed;
    }
    // Runs after the new-item rules, so an item that is new on a new turn gets both: a shield with
    // number 60 rises to 61 and is lowered to 60 again.
    if (hack::TurnCounterChanged()) changed = ApplyDatteItemTurn(obj, kind) || changed;
    return changed ? WriteBack::kWholeRecord : 0;
}

VeyraHackDatteOnnnanokoDamon::Mask VeyraHackDatteOnnnanokoDamon::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                    GameAddress) {
    using game::CharaRecord;
    if (!game::IsCharaChanged(obj)) return 0;
    // Species and level together give the id, so a monster that levelled up is looked up under its
    // new level's row.
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    const auto row = std::ranges::find(datte::kHeldItems, id, &datte::HeldItemRow::monsterId);
    // A monster that holds nothing is left without an item; the draw only replaces one that is
    // already held.
    if (row == std::end(datte::kHeldItems) || game::GetCharaHeldItemAddress(obj).IsZero()) return 0;
    const game::ItemData item = DrawDatteHeldItem(*row);
    game::SetCharaHeldItem(&item, game::HeldMark::kNone, 0, obj);
    return WriteBack::kMainFields;
}

void VeyraHackDatteOnnnanokoDamon::SetMonsterPopControlData() {
    // The default rows must be loaded first, because the steps below remove from them or add to
    // them.
    SetMonsterPopDataDefault(monsterPop);
    for (const datte::MonsterPopStep& step : datte::kMonsterPops) {
        const game::Monster monster(int{step.monsterId});
        // Only kReplace drops the default rows. Monster 198 uses kAdd, so it keeps them and gains
        // weight 5 on floors 17 to 18.
        if (step.step == datte::PopStep::kReplace) monsterPop.Remove(monster);
        for (const datte::FloorPop& pop : step.rows) {
            // Unused slots of the seven are zeroed, so weight 0 marks the end of the list. A zero
            // weight placed between rows would hide those after it; monster 188 fills all seven
            // and ends with the array.
            if (pop.weight == 0) break;
            monsterPop.AddOnFloorsWithPopNum(pop.firstFloor, pop.lastFloor, pop.weight, monster, 0);
        }
    }
}

void VeyraHackDatteOnnnanokoDamon::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // Has to follow the default fill, which would otherwise bring the trap back.
    trapPop.Remove(datte::kRemovedTrap);
}

void VeyraHackDatteOnnnanokoDamon::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, datte::kItemPopEdits);
}

int VeyraHackDatteOnnnanokoDamon::AddHaveItem() {
    // Capacity 3 is what ApplyDatteShieldTurn later recognises the starting shield by, so this
    // constant and the kShields row must stay the same.
    game::AddItemToInventory({.kind = datte::kStartingShield,
                              .flags = ItemRecord::kFlagIdentified,
                              .sealCapacity = datte::kStartingShieldCapacity,
                              .word404 = game::ItemData::kKeep,
                              .word406 = game::ItemData::kKeep});
    return 1;
}

}  // namespace hacks
