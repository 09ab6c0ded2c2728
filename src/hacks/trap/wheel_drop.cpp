/*
 * Rewrites item records as they are converted and blanks part of the section-5 rows. An item first
 * gets the bracelet upkeep, then, if new or changed, the arms rule or the wind stone rule, and the
 * returned mask says what to write back.
 */
#include "hacks/trap/wheel_drop.h"

#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "hacks/common/object_hooks.h"

namespace hacks {

namespace {

// The first two shop kinds of every section-5 row are gone.
constexpr auto kSection5Row = game::KeptRowWith<13>({game::ZeroColumn(0), game::ZeroColumn(1)});
constexpr std::uint16_t kWeapon = 32;
constexpr std::uint16_t kShield = 69;

// Weapons but the special ones become kind 32, shields but 60 and 62 kind 69.
bool ConvertArms(game::ObjView item) {
    // Read once before any change, so both tests below judge the item's original kind.
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind)) return game::ChangeItemKind(item, kWeapon);
    if (game::IsShieldKind(kind) && !game::IsSpecialShield(kind)) return game::ChangeItemKind(item, kShield);
    return false;
}

}  // namespace

void VeyraHackWheelDrop::Cds1Item() { game::FillSection5Rows(kSection5Row); }

VeyraHackWheelDrop::Mask VeyraHackWheelDrop::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::WriteBack;
    Mask mask = 0;
    // Stands before the new-item test because that test returns early, and a bracelet already seen
    // would then miss its refresh.
    if (obj[game::ItemRecord::kKind] == kBracelet && game::RefreshRingDurability(obj)) mask = WriteBack::kWholeRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    // Special weapons and shields make ConvertArms return false, so they reach the shop rule like
    // other goods.
    if (!ConvertArms(obj)) TurnShopItemIntoWindStone(obj);
    return mask | WriteBack::kWholeRecord;
}

}  // namespace hacks
