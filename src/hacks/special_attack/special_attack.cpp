/*
 * Applies fixed rules to items and monsters as their records pass through the conversion hooks,
 * and shifts the item weights when a floor is set up. Item conversion has two stages: number and
 * blessing are enforced on every call, while kind changes and staff charges wait for a new or
 * changed item. Monsters are handled only while their name is unmarked. The returned mask tells
 * the caller whether to write the record back.
 */
#include "hacks/special_attack/special_attack.h"

#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/util/listed.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/shop_treasures.h"
#include "hacks/special_attack/special_attack_rows.h"

namespace hacks {

namespace special_attack_rows {
namespace {

bool IsBlessedBook(std::uint16_t kind) {
    return kind == kAlwaysBlessedBook ||
           (game::IsListed(kFloorStartBlessedBooks, kind) && hack::IsFloorStart());
}

// A draw of 0 gives the bracelet, a draw of 1 one of three books, so each book comes about once in
// six.
void TurnBracelet(game::ObjView item) {
    if (game::GetRandomBelow(kBraceletOrBookDraws) == 0) {
        game::ChangeItemKind(item, kTurnedBracelet);
        return;
    }
    game::ChangeItemKind(item, kTurnedBooks[game::GetRandomBelow(std::size(kTurnedBooks))]);
}

}  // namespace
}  // namespace special_attack_rows

void VeyraHackSpecialAttack::Cds1Item() {
    using namespace special_attack_rows;
    // The profile names dungeon group C but this test uses group A; outside it the hook leaves the
    // weights alone.
    if (!kWeightDungeons.Has(game::TheGameSnapshot().dungeonType)) return;
    game::SetSection1WeightRows(kCategoryWeights);
    ClearSection5Columns1And2();
}

VeyraHackSpecialAttack::Mask VeyraHackSpecialAttack::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace special_attack_rows;
    using game::ItemRecord;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const bool counted = game::IsListed(kCountedThrownKinds, kind) ||
                         (kind == kLateThrownKind &&
                          game::TheGameSnapshot().currentFloor >= kLateThrownFloor);
    // Both bounds are 3, so the number is forced, not limited: 1 and 10 both become 3, on every
    // call.
    bool changed = game::ClampItemNumberIf(obj, counted, kThrownNumber, kThrownNumber);
    if (IsBlessedBook(kind)) changed |= game::BlessWhenPlain(obj);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? game::WriteBack::kWholeRecord : 0;

    if (game::IsListed(kTurnedBracelets, kind)) TurnBracelet(obj);
    // Follows the bracelet step because the treasures include kinds 85 and 87, which that step
    // would otherwise turn within the same call.
    if (hack::IsState80ItemAtFloorStart(obj) && game::ByteDrawBelow(kTreasureOdds)) {
        TurnIntoShopTreasure(obj, kTreasures);
    }
    // Read again, since either step above may have changed the kind. Charges come out from 3 to 8.
    const std::uint16_t now = obj[ItemRecord::kKind];
    if (game::IsStaffKind(now) && now != kKeptStaff) {
        const auto extra = static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraws));
        game::SetItemNumber(obj, kFewestCharges + extra);
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHackSpecialAttack::Mask VeyraHackSpecialAttack::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace special_attack_rows;
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(kStatusRows, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
    }
    return game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
}

}  // namespace hacks
