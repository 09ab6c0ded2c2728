// StateOfBomb: the starting kit, the trap table, the shown traps, the
// monsters' state byte, the technique books and the shop treasures.

#include "hacks/item/state_of_bomb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/shop_treasures.h"

namespace hacks {

namespace state_of_bomb_rows {

using game::ItemRecord;

constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::uint8_t kIdentifiedProof = ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof;

// Fields not named here keep ItemData's own defaults, and `number` is 0 unless a caller passes
// one, as the kit does with 3 for kind 134.
constexpr game::ItemData Item(std::uint16_t kind, std::uint8_t flags, std::int32_t number = 0) {
    return {.kind = kind, .flags = flags, .number = number};
}
// 地雷ナバリの盾, 毒矢, ハラヘラズの腕輪, いやしの腕輪 and two books.
inline constexpr game::ItemData kKit[] = {
    Item(58, kIdentified), Item(134, kIdentified, 3), Item(91, kIdentifiedProof),
    Item(98, kIdentifiedProof), Item(296, kIdentified), Item(277, kIdentified),
};
// Two 保存の壺, each holding both books.
inline constexpr int kPotCount = 2;
inline constexpr game::ItemData kPot = Item(388, kIdentified, 6);
inline constexpr game::ItemData kPotBooks[] = {Item(296, kIdentifiedProof), Item(277, kIdentifiedProof)};

// 落石のワナ, イガイガボトボト, 水滴ポットン, トゲのワナ, 木の矢のワナ, 鉄の矢のワナ.
inline constexpr std::uint16_t kRemovedTraps[] = {6, 16, 34, 36, 25, 26};
inline constexpr std::uint16_t kMine = 30;
inline constexpr std::uint16_t kMineExtraPop = 65;

// ObjConvertTrap compares the whole byte with 0x90 and replaces it with 0x80, so the two states
// differ only in bit 0x10.
inline constexpr std::uint8_t kTrapState = 0x90;
inline constexpr std::uint8_t kTrapStateShown = 0x80;

inline constexpr std::uint16_t kMarkedSpecies[] = {74, 75, 80, 84, 88, 89, 96, 98, 103, 104, 114, 115, 117, 131};
inline constexpr std::uint8_t kMonsterState = 4;

// The kit's books are kept blessed; its arrows at 3.
inline constexpr std::uint16_t kKitBooks[] = {277, 296};
// Kind 129 is not part of the kit, yet its number is held at 3 in the same way as that of 134.
inline constexpr std::uint16_t kKitArrows[] = {129, 134};
inline constexpr std::int32_t kArrowNumber = 3;

// 変化の壺, 痛恨, 遠投, 気力, 識別 and ワナ師の腕輪, 強化の壺 and 呪いの壺.
inline constexpr std::uint16_t kBookKinds[] = {396, 85, 87, 110, 93, 102, 390, 402};
// A draw below 240 of 256 gives a book, about 94 percent; the remaining 16 values give kNoBook.
inline constexpr std::uint32_t kBookOdds = 240;
inline constexpr int kRandomBook = -1;
// 飛ばずの巻物 when no book is drawn.
inline constexpr std::uint16_t kNoBook = 212;
// Books that come plain.
inline constexpr std::uint16_t kPlainBooks[] = {293, 295, 301, 313, 316, 332, 333};

// Treasures: one shop item of 128 at the floor start on r8 < 2.
inline constexpr std::uint32_t kTreasureOdds = 2;
// Pots hold kPotDurabilityBase plus a draw below kPotDurabilityDraws.
inline constexpr std::uint16_t kPotDurabilityBase = 3;
// The draw yields 0, 1 or 2, so a pot's durability ends up between 3 and 5.
inline constexpr std::uint32_t kPotDurabilityDraws = 3;
constexpr ShopTreasure Arms(std::uint16_t kind) {
    ShopTreasure treasure = PlainTreasure(kind, 45000);
    treasure.number = 0;
    return treasure;
}
constexpr ShopTreasure Bracelet(std::uint16_t kind) {
    ShopTreasure treasure = PlainTreasure(kind, 50000);
    treasure.durability = 300;
    return treasure;
}
constexpr ShopTreasure Pot(std::uint16_t kind) {
    ShopTreasure treasure = PlainTreasure(kind, 45000);
    treasure.drawnDurability = DrawnDurability{kPotDurabilityBase, kPotDurabilityDraws};
    return treasure;
}
// The bracelets and pots listed here are also in kBookKinds. They can still appear as treasures
// because ObjConvertItem applies the treasure step after the book step.
inline constexpr ShopTreasure kTreasures[] = {
    Arms(9), Arms(30), Arms(62), PlainTreasure(567, 45000), Cursed(Bracelet(85)), Cursed(Bracelet(87)),
    Bracelet(110), Bracelet(102), Bracelet(93), Pot(390), Pot(402),
};

// True only when both the blessed and the cursed bit are clear. A cursed kit book therefore fails
// the test and stays cursed instead of being blessed again.
bool IsPlainState(game::ConstObjView item) {
    return (item[ItemRecord::kFlags] & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed)) == 0;
}

// At the floor start every grass qualifies; later in the floor the status grasses are spared. The
// kinds in kBookKinds qualify at any time.
bool BecomesBook(std::uint16_t kind) {
    if (game::IsGrassKind(kind)) return hack::IsFloorStart() || !game::IsStatusGrass(kind);
    return game::IsListed(kBookKinds, kind);
}

// The kind is settled first because the blessing depends on it: the kinds in kPlainBooks come
// plain and every other result is blessed, including kNoBook, which is not in that list.
void TurnIntoBook(game::ObjView item) {
    const std::uint16_t kind =
        game::ByteDrawBelow(kBookOdds) ? game::HigiBookKindByIndex(kRandomBook) : kNoBook;
    game::ChangeItemKind(item, kind);
    game::SetBlessCurseState(item, game::IsListed(kPlainBooks, kind) ? game::BlessCurse::kPlain : game::BlessCurse::kBlessed);
}

}  // namespace state_of_bomb_rows

int VeyraHackStateOfBomb::AddHaveItem() {
    namespace rows = state_of_bomb_rows;
    for (const game::ItemData& item : rows::kKit) game::AddItemToInventory(item);
    for (int n = 0; n < rows::kPotCount; ++n) {
        // The returned address is what lets the books go into this very pot. A zero address means
        // there is no pot to fill, so the loop ends without trying the next one.
        const game::GameAddress pot = game::AddItemToInventory(rows::kPot);
        if (pot.IsZero()) break;
        for (const game::ItemData& book : rows::kPotBooks) game::AddItemIntoTsuboAt(book, pot);
    }
    return 1;
}

void VeyraHackStateOfBomb::SetTrapPopControlData() {
    namespace rows = state_of_bomb_rows;
    // The default table has to be set up first, since the removals and the raised mine number work
    // on its entries. The mine's own number is kept and 65 is added to it, so 10 would become 75.
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : rows::kRemovedTraps) trapPop.Remove(kind);
    trapPop.ChangePopNum(rows::kMine, PopNumPlus<rows::kMineExtraPop>);
}

VeyraHackStateOfBomb::Mask VeyraHackStateOfBomb::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = state_of_bomb_rows;
    // Only the exact state 0x90 matches. Once the trap holds 0x80 the test fails, so later calls
    // return 0 and ask for no write-back.
    if (obj[game::TrapRecord::kPlaceState] != rows::kTrapState) return 0;
    obj.Set(game::TrapRecord::kPlaceState, rows::kTrapStateShown);
    return game::WriteBack::kTrapObject;
}

VeyraHackStateOfBomb::Mask VeyraHackStateOfBomb::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = state_of_bomb_rows;
    // Unchanged characters are skipped before the species is looked up, so a marked monster gets
    // its byte only when its record counts as changed. The byte is replaced as a whole, not
    // combined with its old bits.
    if (!game::IsCharaChanged(obj) || !game::IsListed(rows::kMarkedSpecies, obj[game::CharaRecord::kSpecies])) return 0;
    obj.Set(game::CharaRecord::kFlagByte102, rows::kMonsterState);
    return game::WriteBack::kMainFields;
}

// Works in two stages. The rules for the kit's books and arrows run on each call, whatever the
// item's history; the turns into books and treasures apply only to new or changed items.
VeyraHackStateOfBomb::Mask VeyraHackStateOfBomb::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = state_of_bomb_rows;
    using game::ItemRecord;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    // The kind is read once, before any edit. The tests below that use it judge the item as it
    // arrived, even after TurnIntoBook has changed the record.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    bool changed = false;
    if (game::IsListed(rows::kKitBooks, kind) && rows::IsPlainState(obj)) {
        changed = game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
    }
    if (game::IsListed(rows::kKitArrows, kind) && game::GetItemNumber(obj) != rows::kArrowNumber) {
        game::SetItemNumber(obj, rows::kArrowNumber);
        changed = true;
    }
    // An item that is not new must still report a blessing or arrow count set above, otherwise
    // that edit would not be written back.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? kChanged : 0;
    if (rows::BecomesBook(kind)) rows::TurnIntoBook(obj);
    // The place is tested before the draw, so items elsewhere make no draw. This step has to stay
    // behind the book step: `kind` still holds the old kind, so in the other order TurnIntoBook
    // would overwrite a fresh treasure.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && game::ByteDrawBelow(rows::kTreasureOdds) &&
        hack::IsFloorStart()) {
        TurnIntoShopTreasure(obj, rows::kTreasures);
    }
    return kChanged;
}

}  // namespace hacks
