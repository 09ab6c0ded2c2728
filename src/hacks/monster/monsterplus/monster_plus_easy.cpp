/*
 * Improves new or changed items once they pass the stamp test: ordinary weapons and shields lose a
 * curse or blessing flag and may gain number, while staffs and pots only get the draws for a
 * higher number.
 */
#include "hacks/monster/monsterplus/monster_plus_easy.h"

#include <initializer_list>

#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

namespace {

using game::ItemRecord;

// The staff whose charges stay as the game gives them.
constexpr std::uint16_t kEasyKeptStaff = 371;

// Once for each draw below the threshold, the number rises by 1.
void RaiseNumberOnDraws(game::ObjView item, std::initializer_list<std::uint32_t> thresholds) {
    // Each threshold has its own draw, so the rises add up: {128, 64} gives +2 in one case of
    // eight and nothing in three of eight.
    for (const std::uint32_t threshold : thresholds) {
        if (DrawBelow256(threshold)) game::SetItemNumber(item, game::GetItemNumber(item) + 1);
    }
}

}  // namespace

hack::VeyraHack::Mask VeyraHackMonsterPlusEasy::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // Special weapons and shields fail both halves of this test and keep their flags and number.
    if ((game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind)) ||
        (game::IsShieldKind(kind) && !game::IsSpecialShield(kind))) {
        const std::uint8_t flags = obj[ItemRecord::kFlags];
        if ((flags & ItemRecord::kFlagCursed) != 0) {
            // A blessed and cursed item loses the blessing only.
            const std::uint8_t cleared = (flags & ItemRecord::kFlagBlessed) != 0 ? ItemRecord::kFlagBlessed
                                                                               : ItemRecord::kFlagCursed;
            obj.Set(ItemRecord::kFlags, flags & ~cleared);
            // Reset before the draws below, so an item that came in cursed ends with 0, 1 or 2.
            game::SetItemNumber(obj, 0);
        }
        RaiseNumberOnDraws(obj, {32, 32});
    } else if (game::IsStaffKind(kind) && kind != kEasyKeptStaff) {
        RaiseNumberOnDraws(obj, {128, 128});
    } else if (game::IsTsuboKind(kind)) {
        RaiseNumberOnDraws(obj, {128, 64});
    }
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
