/*
 * Shared item and floor rules, written as free functions that keep no state between calls. The
 * item rules test the kind or seals of the record passed in and then write its number, flags,
 * prices or seals in place. Several of them take random draws, so the order in which they are
 * called affects the results. PatchStaffKinds hands the game's patches lists of staff kinds, and
 * three of those kinds (382, 383 and 384) are ones RegisterStaffs binds to custom staffs.
 */
#include "hacks/monster/monsterplus/inferno_rules.h"

#include <algorithm>
#include <memory>

#include "game/util/random.h"
#include "game/patches/chr_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/strengthen_rows.h"
#include "items/original_item_staff.h"

namespace hacks::inferno {

namespace {

using game::ItemRecord;

constexpr std::uint8_t kInfernoSeal32 = 32;
constexpr std::uint8_t kInfernoSeal32Becomes = 2;
constexpr std::uint8_t kInfernoFillSeal = 3;

constexpr std::uint16_t kInfernoPricedKind = 109;
constexpr std::uint32_t kInfernoBuyPrice = 7500;
constexpr std::uint32_t kInfernoSellPrice = 3000;

constexpr std::uint16_t kInfernoCursedKinds[] = {214, 202};

constexpr int kInfernoRemovedType = 277;
constexpr std::uint16_t kInfernoDeepFloor = 94;
constexpr std::uint16_t kInfernoDeepPopNumber = 10;

}  // namespace

void RegisterStaffs(hack::VeyraHack& hack) {
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffDokusou>(), 378, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffDragon>(), 382, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffMuteki>(), 383, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffSuimin>(), 385, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffFukoutane>(), 384, 1, hack::kToLastFloor);
}

// Base 5 with spread 3 gives 5, 6 or 7; the highest result is base + spread - 1.
void SetDrawnNumber(game::ObjView item, std::int32_t base, std::uint32_t spread) {
    game::SetItemNumber(item, base + static_cast<std::int32_t>(game::GetRandomBelow(spread)));
}

void ApplyNumberRows(game::ObjView item, std::span<const NumberRow> rows) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto row = std::find_if(rows.begin(), rows.end(), [kind](const NumberRow& r) { return r.kind == kind; });
    if (row == rows.end()) return;
    // Only the first row of a kind is looked at: when its `when` does not match, a later row of
    // the same kind is not tried.
    if (row->when != kAnyNumber && game::GetItemNumber(item) != row->when) return;
    SetDrawnNumber(item, row->base, row->spread);
}

void Change142To144(game::ObjView item) {
    // Tested before the draw, so other items use up no random number. The draw then succeeds for
    // 16 of 256 values, one in 16.
    if (item[ItemRecord::kKind] != 142 || game::GetItemNumber(item) == 1) return;
    if (!hacks::DrawBelow256(16)) return;
    game::ChangeItemKind(item, 144);
    game::SetItemNumber(item, 50);
}

bool IsScrollKind190To254(std::uint16_t kind) { return kind >= 190 && kind <= 254; }

void CurseScroll(game::ObjView item) {
    // The draw comes before the kind test, so every item passed in uses one up, even a kind that
    // cannot be cursed here.
    if (!hacks::DrawBelow256(32)) return;
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (std::find(std::begin(kInfernoCursedKinds), std::end(kInfernoCursedKinds), kind) ==
        std::end(kInfernoCursedKinds)) {
        return;
    }
    item.Set(ItemRecord::kFlags, (item[ItemRecord::kFlags] & ~ItemRecord::kFlagBlessed) | ItemRecord::kFlagCursed);
}

game::WriteBackMask SetKind109Prices(game::ObjView item) {
    if (item[ItemRecord::kKind] != kInfernoPricedKind) return 0;
    // Both results are stored first: with the two calls joined by ||, a changed buying price would
    // skip the selling price.
    const bool buy = item.Set(ItemRecord::kBuyPrice, kInfernoBuyPrice);
    const bool sell = item.Set(ItemRecord::kSellPrice, kInfernoSellPrice);
    return buy || sell ? game::WriteBack::kWholeRecord : 0;
}

bool ReplaceSeal32(game::ObjView item) {
    const auto slots = item[ItemRecord::kSealIds];
    // The stored count is capped at the number of slots, so the search cannot run past the seal
    // array.
    const std::size_t counted = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
    const auto found = std::find(slots.begin(), slots.begin() + counted, kInfernoSeal32);
    // With seals 5, 32, 7 and capacity 6, the slots become 5, 2, 7, 3, 3, 3. A second seal 32
    // would stay.
    if (found == slots.begin() + counted) return false;
    *found = kInfernoSeal32Becomes;
    // AddSealIfRoom stops at the capacity and when no slot is empty.
    while (game::AddSealIfRoom(item, kInfernoFillSeal)) {
    }
    return true;
}

void PatchStaffKinds(std::span<const int> level1Kinds) {
    game::PatchChr27525Random(Data::Array<int>(std::vector<int>(level1Kinds.begin(), level1Kinds.end())),
                              {360, 384, 382, 369}, {373, 370, 356});
    game::PatchChr27ACALevel3({377, 377, 377, 383});
}

void SetMonsterPopData(hack::MonsterPopControl& monsters, int monsterType) {
    hacks::SetMonsterPopDataDefault(monsters);
    // The removal must follow the default rows it acts on, and come before the new row so that it
    // cannot take that one out.
    monsters.RemoveFromFloor(kInfernoDeepFloor, hack::kToLastFloor, game::Monster(kInfernoRemovedType));
    monsters.AddOnFloorsWithPopNum(kInfernoDeepFloor, hack::kToLastFloor, kInfernoDeepPopNumber,
                                   game::Monster(monsterType), 0);
}

}  // namespace hacks::inferno
