// Famine and FamineHard: seals taken off the equipment, rice balls burnt and
// にぎりへんげの剣 turned into a カタナ.

#include <cstdint>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "hack/floor_queries.h"
#include "hacks/item/famine.h"
#include "hacks/item/famine_hard.h"

namespace hacks {

namespace famine_rows {

using game::ItemRecord;

// か; FamineHard also takes 丼, from shields too.
constexpr std::uint8_t kFamineSeals[] = {10};
constexpr std::uint8_t kFamineHardSeals[] = {10, 80};
// 黒焦げおにぎり; FamineHard burns 大きなおにぎり and 巨大なおにぎり at any time.
constexpr std::uint16_t kBurnt = 155;
constexpr std::uint16_t kBigRiceBall = 148;
constexpr std::uint16_t kHugeRiceBall = 149;
// にぎりへんげの剣 becomes カタナ.
constexpr std::uint16_t kNigirihengeSword = 17;
constexpr std::uint16_t kKatana = 3;

// Only an item whose first seal slot holds a seal is looked at; true when
// it was.
bool HasFirstSeal(game::ConstObjView item) { return item[ItemRecord::kSealIds][0] != 0; }

// Rice balls of a floor start burnt, then the sword.
void ConvertNewItem(game::ObjView item) {
    if (game::IsOnigiri(item) && hack::IsFloorStart()) game::ChangeItemKind(item, kBurnt);
    if (item[ItemRecord::kKind] == kNigirihengeSword) game::ChangeItemKind(item, kKatana);
}

}  // namespace famine_rows

VeyraHackFamine::Mask VeyraHackFamine::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = famine_rows;
    Mask result = 0;
    if (game::IsWeapon(obj) && rows::HasFirstSeal(obj) && game::RemoveSealsOf(obj, rows::kFamineSeals)) {
        result = game::WriteBack::kWholeRecord;
    }
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return result;
    rows::ConvertNewItem(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackFamineHard::Mask VeyraHackFamineHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = famine_rows;
    Mask result = 0;
    if ((game::IsWeapon(obj) || game::IsShield(obj)) && rows::HasFirstSeal(obj)) {
        game::RemoveSealsOf(obj, rows::kFamineHardSeals);
        result = game::WriteBack::kWholeRecord;
    }
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::ConvertNewItem(obj);
        return game::WriteBack::kWholeRecord;
    }
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (kind == rows::kBigRiceBall || kind == rows::kHugeRiceBall) {
        game::ChangeItemKind(obj, rows::kBurnt);
        return game::WriteBack::kWholeRecord;
    }
    return result;
}

}  // namespace hacks
