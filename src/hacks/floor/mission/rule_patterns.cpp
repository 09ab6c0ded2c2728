// The shapes shared by the bonus and penalty rules.

#include "hacks/floor/mission/rule_patterns.h"

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "hack/item_rules.h"

namespace hacks::mission {

namespace {

using game::WriteBack;

constexpr std::uint32_t kPatternHalfOdds = 128;
// The last number that may still go up: 98 becomes 99, and 99 stays.
constexpr std::int32_t kPatternLastRaisedNumber = 98;

}  // namespace

// Passing kToo lifts just the test against gitan piles; the other conditions still hold.
// GiveItemBy calls this with the default, so a pile never becomes a gift there.
bool IsGiftCandidate(game::ConstObjView item, GiftGitan gitan) {
    return item[game::ObjRecord::kType] == game::ObjType::kItem &&
           item[game::ObjRecord::kPlaceState] == game::ItemRecord::kPlaceState16 &&
           item[game::ObjRecord::kSubState] != game::ObjRecord::kSubStateTagged &&
           game::IsNewOrChangedItem(item, game::KindStamp::kFirst) && hack::IsReplaceableItem(item) &&
           (gitan == GiftGitan::kToo || game::GetObjKind(item) != game::ItemKind::kGitanPile);
}

game::WriteBackMask GiveItem(const BonusPenalty& rule, game::ObjView item, std::uint16_t kind, GiftFinish finish) {
    return GiveItemBy(rule, item, [&](game::ObjView gift) {
        // The kind is changed first, so a refused kind leaves before `finish` has touched the
        // item. Returning false also keeps GiveItemBy from stamping the item and ending the rule,
        // and a later candidate gets its turn.
        if (!game::ChangeItemKind(gift, kind)) return false;
        if (finish != nullptr) finish(rule, gift);
        return true;
    });
}

game::WriteBackMask ChangeHeroOnce(const BonusPenalty& rule, game::ObjView obj, HeroChange change) {
    if (!game::IsHeroRecord(obj)) return 0;
    const game::WriteBackMask mask = change(rule, obj);
    // Ends the rule even if the change answered 0; a record that is not the hero's has returned
    // above and leaves it waiting.
    rule.EndRule();
    return mask;
}

game::WriteBackMask KeepHeroFlag(game::ObjView obj, game::ObjField<std::uint8_t> field, std::uint8_t bit) {
    // A bit already set answers 0, so the record is written back just when the bit was missing.
    // The rule is not ended here, which lets the flag be set again if it gets cleared.
    if (!game::IsHeroRecord(obj) || (obj[field] & bit) != 0) return 0;
    obj.Set(field, obj[field] | bit);
    return WriteBack::kCharaBlock;
}

game::WriteBackMask ChangeMonsterOnce(const BonusPenalty& rule, game::ObjView obj, int monsterId) {
    if (!game::IsMonsterPlaced(obj) || !game::IsCharaChanged(obj) || !game::IsPlainEnemyMonster(obj)) return 0;
    game::ApplyMonsterToChara(obj, monsterId, game::CharaChangeMode::kFull);
    game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, obj);
    // Comes after both edits, so that it works on the monster as changed.
    game::SetCharaOriginal(obj);
    rule.EndRule();
    return WriteBack::kMainFields;
}

game::WriteBackMask RaiseCarriedNumber(const BonusPenalty& rule, game::ObjView obj, std::uint16_t firstKind,
                                       std::uint16_t lastKind) {
    const std::uint16_t kind = game::GetObjKind(obj);
    if (obj[game::ObjRecord::kType] != game::ObjType::kItem || obj[game::ObjRecord::kPlaceState] != 0 ||
        obj[game::ObjRecord::kSubState] == game::ObjRecord::kSubStateTagged || kind < firstKind || kind > lastKind) {
        return 0;
    }
    // Drawn after the tests, so an unsuitable item costs no draw. A failed draw leaves the rule
    // running, and the next matching item draws again.
    if (!game::ByteDrawBelow(kPatternHalfOdds)) return 0;
    game::WriteBackMask mask = 0;
    const std::int32_t number = obj[game::ItemRecord::kNumber];
    if (number <= kPatternLastRaisedNumber) {
        game::SetItemNumber(obj, number + 1);
        mask = WriteBack::kWholeRecord;
    }
    // Reached with a number of 99 or more too: the rule is then used up with nothing raised and an
    // empty mask.
    rule.EndRule();
    return mask;
}

}  // namespace hacks::mission
