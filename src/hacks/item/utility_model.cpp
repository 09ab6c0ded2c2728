// UtilityModel: the custom items, the redraws of new items and the two
// weapons whose strength the hack sets on every turn change.

#include "hacks/item/utility_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace utility_model_rows {

using game::ItemRecord;

// The custom items in registration order; the first ten are the bracelets
// that new shop bracelets are redrawn into.
constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemRingNoroi>, 111},
    {MakeItem<items::OriginalItemRingMezamashi>, 123},
    {MakeItem<items::OriginalItemRingHicchu>, 121},
    {MakeItem<items::OriginalItemRingSuichu>, 126},
    {MakeItem<items::OriginalItemRingMikawashi_hibi>, 125},
    {MakeItem<items::OriginalItemRingRing>, 113},
    {MakeItem<items::OriginalItemRingLevelkotei>, 115},
    {MakeItem<items::OriginalItemRingFukou>, 114},
    {MakeItem<items::OriginalItemRingBaisoku>, 124},
    {MakeItem<items::OriginalItemRingInochi>, 120},
    {MakeItem<items::OriginalItemStaffDokukeshi>, 375},
    {MakeItem<items::OriginalItemTsuboOnigiri>, 403},
    {MakeItem<items::OriginalItemTsuboYataba>, 404},
    {MakeItem<items::OriginalItemTsuboKajiya>, 405},
};
// Must match the number of bracelet rows at the head of kItems. A bracelet added there needs this
// count raised, or the redraw will not reach it.
constexpr std::size_t kBraceletCount = 10;
constexpr std::span<const ItemRegistrationRow> kBracelets = std::span(kItems).first(kBraceletCount);
// Counted from the end, so the pots must stay the last three rows. The staff between them and the
// bracelets falls in neither span.
constexpr std::span<const ItemRegistrationRow> kPots = std::span(kItems).last(3);
constexpr std::uint16_t kCursedBracelet = 111;
// Pins the cursed kind to the first row, so a reordered table fails to build.
static_assert(kBracelets.front().kind == kCursedBracelet);

// 回復の杖 becomes 毒消しの杖.
constexpr std::uint16_t kHealingStaff = 367;
// Has to equal the kind of the staff row in kItems, since the redraw turns the item into that
// registered staff.
constexpr std::uint16_t kAntidoteStaff = 375;
// やりすごしの壺 becomes one of the pots, of capacity 3 to 6.
constexpr std::uint16_t kYarisugoshiPot = 389;
constexpr std::int32_t kLeastPotCapacity = 3;
// Draws 0 to 3, which with the least capacity gives 3, 4, 5 or 6.
constexpr std::uint32_t kPotCapacityDraws = 4;

// ガマラのムチ: one point per 2000 gitan, at most 25.
constexpr std::uint16_t kGamaraWhip = 27;
constexpr std::uint32_t kGitanPerPoint = 2000;
constexpr std::uint32_t kMostWhipStrength = 25;
// 背水の剣: 15 while cursed, else 5.
constexpr std::uint16_t kHaisuiSword = 34;
constexpr std::uint16_t kCursedSwordStrength = 15;
constexpr std::uint16_t kSwordStrength = 5;

// Each row is equally likely. The span must not be empty, as the draw is made below its size.
std::uint16_t Pick(std::span<const ItemRegistrationRow> rows) {
    return rows[game::GetRandomBelow(static_cast<std::uint32_t>(rows.size()))].kind;
}

// The kind is read once and the branches exclude each other, so an item is redrawn at most once
// per call.
void RedrawNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kHealingStaff) {
        game::ChangeItemKind(item, kAntidoteStaff);
    } else if (kind == kYarisugoshiPot) {
        game::ChangeItemKind(item, Pick(kPots));
        const auto extra = static_cast<std::int32_t>(game::GetRandomBelow(kPotCapacityDraws));
        // Set after the kind change, so the capacity lands on the new pot.
        game::SetItemNumber(item, kLeastPotCapacity + extra);
    } else if (game::IsRingKind(kind) && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80) {
        const std::uint16_t bracelet = Pick(kBracelets);
        // The curse needs both a successful change and the draw of kind 111, one of ten; the other
        // nine bracelets keep the state the item had.
        if (game::ChangeItemKind(item, bracelet) && bracelet == kCursedBracelet) {
            game::SetBlessCurseState(item, game::BlessCurse::kCursed);
        }
    }
}

// On a turn change: true for the two weapons, whose strength it sets.
bool SetWeaponStrength(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kGamaraWhip) {
        // The division drops the remainder before the cap: 1999 gitan give 0, 7500 give 3, and
        // 60000 give 30, cut to 25. The cap also keeps the value within the 16-bit cast.
        const std::uint32_t points = std::min(game::TheGameSnapshot().hero.gitan / kGitanPerPoint, kMostWhipStrength);
        game::SetItemBaseStrength(item, static_cast<std::uint16_t>(points));
        return true;
    }
    if (kind == kHaisuiSword) {
        // Reads the curse afresh each time, so lifting it lowers the strength from 15 to 5 at the
        // next turn change.
        const bool cursed = (item[ItemRecord::kFlags] & ItemRecord::kFlagCursed) != 0;
        game::SetItemBaseStrength(item, cursed ? kCursedSwordStrength : kSwordStrength);
        return true;
    }
    return false;
}

}  // namespace utility_model_rows

// Registers the same table the redraws pick from, so the kinds handed out by RedrawNewItem are the
// ones registered here.
int VeyraHackUtilityModel::Init() {
    RegisterItems(*this, utility_model_rows::kItems);
    return 0;
}

// Redraw and weapon strength are independent steps, and either one alone asks for the whole
// record.
VeyraHackUtilityModel::Mask VeyraHackUtilityModel::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = utility_model_rows;
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::RedrawNewItem(obj);
        result = game::WriteBack::kWholeRecord;
    }
    // The turn test comes first, so strengths are left alone between turn changes.
    // SetWeaponStrength returns true for its two weapons even if the value stays the same, so they
    // are written back each time.
    if (hack::TurnCounterChanged() && rows::SetWeaponStrength(obj)) result = game::WriteBack::kWholeRecord;
    return result;
}

}  // namespace hacks
