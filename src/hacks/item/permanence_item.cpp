// PermanenceItem: the every-call item rules, the technique books drawn for
// new items and the starting pot.

#include "hacks/item/permanence_item.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace permanence_rows {

using game::ItemRecord;

// Cursed but on every tenth floor: おはらいの巻物 and one book.
inline constexpr std::array<std::uint16_t, 2> kTenthFloorBlessed{202, 316};
inline constexpr std::uint16_t kTenthFloor = 10;
// 転ばぬ先の杖 keeps its charges.
inline constexpr std::uint16_t kKeptStaff = 371;
inline constexpr std::int32_t kStaffCharges = 2;
// ねがいの腕輪 wears out as the game says.
inline constexpr std::uint16_t kWishBracelet = 109;
inline constexpr std::int32_t kThrownNumber = 3;
inline constexpr std::int32_t kSingleThrown = 1;
// 底抜けの壺.
inline constexpr std::uint16_t kBottomlessPot = 394;
inline constexpr std::int32_t kBottomlessPotNumber = 10;
// 復活の草.
inline constexpr std::uint16_t kKeptGrass = 162;
// Half of the 16-bit draws turn a weapon or shield into a book.
inline constexpr std::uint32_t kWordDraws = 65536;
inline constexpr std::uint32_t kBookOdds = 32768;
inline constexpr int kRandomBook = -1;

inline constexpr game::ItemData kStartingPot{
    .kind = kBottomlessPot, .flags = ItemRecord::kFlagIdentified, .number = kBottomlessPotNumber};

// Scrolls and books: the two listed kinds cursed off every tenth floor and
// blessed on it, the others blessed while plain.
bool BlessScrollOrBook(game::ObjView item, std::uint16_t kind) {
    if (!game::IsScrollKind(kind) && !game::IsHigiBookKind(kind)) return false;
    if (game::IsListed(kTenthFloorBlessed, kind)) {
        const bool tenth = game::TheGameSnapshot().currentFloor % kTenthFloor == 0;
        return game::SetBlessCurseState(item, tenth ? game::BlessCurse::kBlessed : game::BlessCurse::kCursed);
    }
    if ((item[ItemRecord::kFlags] & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed)) != 0) return false;
    return game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
}

bool SetNumberWhen(game::ObjView item, bool applies, std::int32_t number) {
    if (!applies || game::GetItemNumber(item) == number) return false;
    game::SetItemNumber(item, number);
    return true;
}

bool KeepsNumber(game::ConstObjView item, std::int32_t a, std::int32_t b) {
    const std::int32_t number = game::GetItemNumber(item);
    return number == a || number == b;
}

// Weapons but the special ones and shields but 60 and 62 on half of the
// draws; grasses but 復活の草, status grasses only at the floor start.
bool BecomesBook(std::uint16_t kind) {
    if ((game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind)) ||
        (game::IsShieldKind(kind) && !game::IsSpecialShield(kind))) {
        return game::GetRandomBelow(kWordDraws) < kBookOdds;
    }
    return game::IsGrassKind(kind) && kind != kKeptGrass && (hack::IsFloorStart() || !game::IsStatusGrass(kind));
}

}  // namespace permanence_rows

int VeyraHackPermanenceItem::AddHaveItem() {
    game::AddItemToInventory(permanence_rows::kStartingPot);
    return 1;
}

VeyraHackPermanenceItem::Mask VeyraHackPermanenceItem::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = permanence_rows;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    bool changed = rows::BlessScrollOrBook(obj, kind);
    changed |= rows::SetNumberWhen(obj, game::IsStaffKind(kind) && kind != rows::kKeptStaff, rows::kStaffCharges);
    if (kind != rows::kWishBracelet) changed |= game::RefreshRingDurability(obj);
    changed |= rows::SetNumberWhen(obj, game::IsToutekiKind(kind) && !rows::KeepsNumber(obj, rows::kThrownNumber,
                                                                                           rows::kSingleThrown),
                                   rows::kThrownNumber);
    changed |= rows::SetNumberWhen(obj, kind == rows::kBottomlessPot, rows::kBottomlessPotNumber);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? kChanged : 0;
    if (rows::BecomesBook(kind)) game::ChangeItemKind(obj, game::HigiBookKindByIndex(rows::kRandomBook));
    return kChanged;
}

}  // namespace hacks
