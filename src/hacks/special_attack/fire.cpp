// The Fire hack: the hero without strength, blessed scrolls and books, staffs
// of fixed charges, monsters of new battle values, and the floor's tables.

#include "hacks/special_attack/fire.h"

#include <algorithm>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/special_attack/fire_rows.h"

namespace hacks {

namespace {

namespace rows = fire_rows;
using game::IsListed;
using game::ItemRecord;

// ApplyFireItemTick hands this result up as its changed flag. ApplyFireNewItem can ignore it,
// because its caller writes the whole record back in any case.
bool Bless(game::ObjView item) { return game::SetBlessCurseState(item, game::BlessCurse::kBlessed); }

bool KeepCharges(game::ObjView item) {
    // Comparing first means a staff already at 2 reports no change and causes no write. A staff at
    // 1 or at 5 is set to 2.
    if (item[ItemRecord::kNumber] == rows::kStaffCharges) return false;
    game::SetItemNumber(item, rows::kStaffCharges);
    return true;
}

// The rules of every tick; true when the item changed.
bool ApplyFireItemTick(game::ObjView item, std::uint16_t kind, bool deep) {
    // The first rule that matches ends the tick. No kind stands in more than one of the tick
    // lists, so the early return skips nothing. Kind 212 is left alone on floor 29 and blessed
    // from floor 30.
    if (IsListed(rows::kAlwaysBlessed, kind) || (deep && IsListed(rows::kDeepBlessed, kind))) return Bless(item);
    if (IsListed(rows::kFixedChargeStaffs, kind) || (deep && IsListed(rows::kDeepFixedChargeStaffs, kind))) {
        return KeepCharges(item);
    }
    // BlessWhenPlain changes the item, so it stands last, where the two tests before it can stop
    // it.
    return IsListed(rows::kBlessedAtFloorStart, kind) && hack::IsFloorStart() && game::BlessWhenPlain(item);
}

void ApplyFireNewItem(game::ObjView item, std::uint16_t kind) {
    if (kind == rows::kSealedKindFrom) {
        game::ChangeItemKind(item, rows::kSealedKindTo);
        game::AddSealIfRoom(item, rows::kAddedSeal);
        // Runs last so that the rebuilt bits take in the new kind and the seal just added.
        game::RebuildSealBits(item);
    } else if (IsListed(rows::kDrawnChargeKinds, kind)) {
        // Gives 6 + 0 to 6 + 4, so 6 to 10 charges.
        game::SetItemNumber(item, rows::kDrawnChargesLeast +
                                      static_cast<std::int32_t>(game::GetRandomBelow(rows::kDrawnChargesRange)));
        Bless(item);
    } else if (IsListed(rows::kNewBlessed, kind)) {
        Bless(item);
    }
}

// An item lying in place state 80 at a floor start may turn into another kind.
void ApplyFireState80Item(game::ObjView item) {
    // The odds are 30 in 256. They are drawn before the floor start test, so a new item in this
    // state uses up a random number at other times too.
    if (item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80 || !game::ByteDrawBelow(rows::kState80Odds) ||
        !hack::IsFloorStart()) {
        return;
    }
    const std::uint32_t draw = game::GetRandomBelow(rows::kState80Draws);
    // Takes the first row whose lastDraw reaches the draw, so the rows must stay in ascending
    // order. Draws 0 to 2 give kind 567, 3 to 5 give 278, and 6 gives 277.
    const auto row =
        std::ranges::find_if(rows::kState80Rows, [&](const rows::State80Row& r) { return draw <= r.lastDraw; });
    // With seven draws and a last row ending at 6 a row is always found; the test matters if the
    // draw range grows past the table.
    if (row == std::end(rows::kState80Rows)) return;
    game::ChangeItemKind(item, row->kind);
    item.Set(ItemRecord::kBuyPrice, row->price);
}

}  // namespace

VeyraHackFire::Mask VeyraHackFire::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    if (game::TheGameSnapshot().currentFloor < rows::kNoStrengthFrom) return 0;
    return game::CapHeroMaxStrength(obj, rows::kNoStrength);
}

VeyraHackFire::Mask VeyraHackFire::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // Runs before the new item test, because these rules also hold for items already seen.
    const bool changed = ApplyFireItemTick(obj, kind, game::TheGameSnapshot().currentFloor >= rows::kDeepFrom);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? game::WriteBack::kWholeRecord : 0;
    ApplyFireNewItem(obj, kind);
    ApplyFireState80Item(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackFire::Mask VeyraHackFire::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    // The mark keeps a monster from being treated again. Without this test the species in
    // kEnhancedSpecies would be enhanced on later passes too.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(rows::kMonsterStatuses, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
    }
    // Levels 1 to 3 qualify; level 0 and level 4 do not. None of these species has a row in
    // kMonsterStatuses, so the two steps never meet on one monster.
    if (IsListed(rows::kEnhancedSpecies, obj[CharaRecord::kSpecies]) && obj[CharaRecord::kLevel] >= 1 &&
        obj[CharaRecord::kLevel] <= rows::kEnhancedLastLevel) {
        game::EnhanceCharaByFlags(obj, rows::kEnhanceFlags);
    }
    return game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
}

void VeyraHackFire::Cds1Veyra() {
    const bool first = game::TheGameSnapshot().floorIndex == rows::kFirstFloorNumber;
    game::PatchChr2BBC1(first ? rows::kFirstFloorStrengthLimit : rows::kStrengthLimit);
}

void VeyraHackFire::Cds1Item() {
    game::SetSection1WeightRows(rows::kCategoryWeights);
    ClearSection5Columns1And2();
}

void VeyraHackFire::Cds1MonsterStatus() { ClearDropTypes181To183And286To288(monsterStatus); }

void VeyraHackFire::Cds1MonsterAttack() { PatchFireMonsterAttack(); }

int VeyraHackFire::AddHaveItem() { return AddIdentifiedItems(rows::kStartingItems); }

void PatchFireMonsterAttack() { game::PatchMainC9A8(rows::kMonsterAttackValue); }

}  // namespace hacks
