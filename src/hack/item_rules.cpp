/*
 * Answers whether an item may be converted or otherwise treated by a hack, from its record, the
 * floor start and the hack context. The two replaceable tests share one rule and differ only in
 * whether special weapons and shields count. SetItemCorrosionProof is the one function here that
 * changes a record.
 */
#include "hack/item_rules.h"

#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/tsubo_contents.h"

namespace hack {

namespace {

enum class SpecialEquipment { kExcluded, kIncluded };

// The kind groups are tried in turn and the first match decides; a kind in none of them, such as a
// gitan pile, is refused.
bool IsReplaceable(game::ConstObjView item, SpecialEquipment special) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    const bool all = special == SpecialEquipment::kIncluded;
    if (game::IsWeaponKind(kind)) return all || !game::IsSpecialWeapon(kind);
    if (game::IsShieldKind(kind)) return all || !game::IsSpecialShield(kind);
    if (game::IsGrassKind(kind)) return IsFloorStart() || !game::IsStatusGrass(kind);
    if (game::IsOnigiriKind(kind)) return IsFloorStart();
    // The item's number decides, not its kind: with number 1 it is refused, with 5 it is accepted.
    if (game::IsToutekiKind(kind)) return game::GetItemNumber(item) != 1;
    return game::IsRingKind(kind) || game::IsStaffKind(kind) || game::IsScrollKind(kind) || game::IsTsuboKind(kind);
}

}  // namespace

bool IsReplaceableItem(game::ConstObjView item) { return IsReplaceable(item, SpecialEquipment::kExcluded); }

bool IsReplaceableItemAll(game::ConstObjView item) { return IsReplaceable(item, SpecialEquipment::kIncluded); }

bool IsState16ItemUnderLimit(game::ConstObjView item, int limit) {
    // The limit itself is excluded: with limit 3, counters 0 to 2 pass.
    return IsFloorStart() && game::IsState16Item(item) && TheHackContext().floorStateCounter < limit;
}

bool IsConvertibleKnownItem(game::ConstObjView item, game::GameAddress address, std::uint16_t gitanPotKind) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (!game::HasKindStampCopy(item) || game::IsSpecialWeapon(kind) || game::IsSpecialShield(kind)) return false;
    // Kinds other than the gitan pile pass without a look at the address, which matters for piles
    // only.
    return kind != game::ItemKind::kGitanPile || IsTsuboContentOf(gitanPotKind, address);
}

bool IsState80ItemAtFloorStart(game::ConstObjView item) {
    return item[game::ItemRecord::kPlaceState] == game::ItemRecord::kPlaceState80 && IsFloorStart();
}

bool SetItemCorrosionProof(game::ObjView item, bool proof) {
    const std::uint8_t flags = item[game::ItemRecord::kFlags];
    constexpr std::uint8_t kProof = game::ItemRecord::kFlagCorrosionProof;
    // The other flag bits are kept: 0x41 becomes 0x49. The ring option plays no part in setting.
    if (proof) return item.Set(game::ItemRecord::kFlags, flags | kProof);
    // Tested on clearing only; false tells the caller that the record was left as it was.
    if (TheHackContext().OptionRing && game::IsRing(item)) return false;
    return game::ClearRecordByteBits(item, game::ItemRecord::kFlags, kProof);
}

}  // namespace hack
