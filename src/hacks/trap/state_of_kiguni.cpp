/*
 * Hands out a fixed set of starting items and reshapes item records as ObjConvertItem is called on
 * them. Each call first applies the standing rules in KeepItemRules, then stops unless the item is
 * new or changed. At the floor start a new item may be redrawn as a scroll, a bracelet or a cursed
 * book; later on, shields, pots and one scroll kind become a kind from kLateKinds. The returned
 * mask tells the caller what to write back.
 */
#include "hacks/trap/state_of_kiguni.h"

#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/trap/state_of_kiguni_rows.h"

namespace hacks {

namespace {

namespace rows = state_of_kiguni_rows;
using game::BlessCurse;
using game::ItemRecord;
using game::ObjView;

bool BlessesBook(std::uint16_t kind) {
    if (kind < rows::kBlessedBooks.first || kind > rows::kBlessedBooks.last) return false;
    if (game::IsListed(rows::kNeverBlessedBooks, kind)) return false;
    // Books in the floor-start list are blessed only while the floor starts: 263 is left alone
    // later, while 264, in neither list, qualifies at any time.
    return !game::IsListed(rows::kBlessedAtFloorStartBooks, kind) || hack::IsFloorStart();
}

// The rules every item meets, new or not; true when the buffer changed.
bool KeepItemRules(ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    if (kind == rows::kSanctuaryScroll && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState0) {
        changed |= game::SetBlessCurseState(item, BlessCurse::kCursed);
    }
    if (BlessesBook(kind)) changed |= game::BlessWhenPlain(item);
    // Both bounds are 2, so the staff is held at exactly 2 charges.
    changed |= game::ClampItemNumberIf(item, kind == rows::kEndlessStaff, rows::kEndlessStaffCharges,
                                       rows::kEndlessStaffCharges);
    if (kind == rows::kKeptBracelet) changed |= game::RefreshRingDurability(item);
    return changed;
}

bool IsLateKind(std::uint16_t kind) {
    return game::IsShieldKind(kind) || kind == rows::kLateScroll || game::IsTsuboKind(kind);
}

void ConvertLateItem(ObjView item) {
    if (!IsLateKind(item[ItemRecord::kKind])) return;
    if (game::ChangeItemKind(item, game::PickRandomElement(rows::kLateKinds))) game::RerollItemState(item);
}

void ConvertFloorStartItem(ObjView item) {
    if (IsLateKind(item[ItemRecord::kKind]) && game::ByteDrawBelow(rows::kKeepOdds)) return;
    if (!hack::IsReplaceableItem(item)) return;
    // The draws are chained: 128 of 256 give the scroll, 7 of 256 of the rest the bracelet, and
    // what remains becomes a cursed book.
    if (game::ByteDrawBelow(rows::kSanctuaryOdds)) {
        game::ChangeItemKind(item, rows::kSanctuaryScroll);
    } else if (game::ByteDrawBelow(rows::kBraceletOdds)) {
        game::ChangeItemKind(item, rows::kDrawnBracelet);
    } else if (game::ChangeItemKind(item, game::PickRandomElement(rows::kCursedBooks))) {
        game::SetBlessCurseState(item, BlessCurse::kCursed);
    }
}

}  // namespace

int VeyraHackStateOfKiguni::AddHaveItem() { return hacks::AddIdentifiedItems(rows::kStartingItems); }

VeyraHackStateOfKiguni::Mask VeyraHackStateOfKiguni::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::WriteBack;
    const Mask mask = KeepItemRules(obj) ? WriteBack::kWholeRecord : 0;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    if (hack::IsFloorStart()) {
        ConvertFloorStartItem(obj);
    } else {
        ConvertLateItem(obj);
    }
    return mask | WriteBack::kWholeRecord;
}

}  // namespace hacks
