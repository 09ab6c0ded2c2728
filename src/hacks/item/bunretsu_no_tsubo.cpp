// BunretsuNoTsubo+: the splitting pot in kind 403, and the pots and shop
// goods a floor brings drawn into it, the blessing or curse pot, or 風魔石.

#include "hacks/item/bunretsu_no_tsubo.h"

#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace bunretsu_rows {

inline constexpr std::uint16_t kSplittingPot = 403;
inline constexpr std::uint16_t kBlessingPot = 401;
inline constexpr std::uint16_t kCursePot = 402;
inline constexpr std::uint16_t kFuumaStone = 567;
inline constexpr std::uint32_t kSplittingPotOdds = 36;
inline constexpr std::uint32_t kFuumaStoneOdds = 5;
inline constexpr std::uint32_t kBlessOrCurseOdds = 25;
inline constexpr std::uint32_t kHalf = 128;

inline constexpr DrawnNumber kSplittingPotNumber{2, 5};
inline constexpr DrawnNumber kBlessOrCursePotNumber{3, 4};

// Ties the custom pot to kind 403, the kind ObjConvertItem gives to converted pots, so both must
// use the same constant.
inline constexpr ItemRegistrationRow kItems[] = {{MakeItem<items::OriginalItemTsuboBunretsu>, kSplittingPot}};

// Changes the kind first and draws the number afterwards, so the number belongs to the new pot and
// is not lost in the change of kind.
void BecomePot(game::ObjView item, std::uint16_t kind, DrawnNumber number) {
    game::ChangeItemKind(item, kind);
    SetDrawnNumber(item, number);
}

}  // namespace bunretsu_rows

int VeyraHackBunretsuNoTsubo::Init() {
    namespace rows = bunretsu_rows;
    RegisterItems(*this, rows::kItems);
    return 0;
}

// Makes up to two independent conversions on a new or changed item: a shop step at the floor
// start, then a step for pots from any place.
VeyraHackBunretsuNoTsubo::Mask VeyraHackBunretsuNoTsubo::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = bunretsu_rows;
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        // 36 of 256 is about 14 percent. A pot that loses this draw still takes part in the stone
        // draw below, at 5 of 256.
        if (game::IsTsubo(obj) && game::ByteDrawBelow(rows::kSplittingPotOdds)) {
            rows::BecomePot(obj, rows::kSplittingPot, rows::kSplittingPotNumber);
        } else if (game::ByteDrawBelow(rows::kFuumaStoneOdds)) {
            game::ChangeItemKind(obj, rows::kFuumaStone);
        }
    }
    // Looks at the present kind, so a splitting pot made just above can be replaced here, while an
    // item that became a stone is passed over. A shop pot therefore ends as kind 403 through this
    // code with 36/256 times 231/256, about 13 percent.
    if (game::IsTsubo(obj) && game::ByteDrawBelow(rows::kBlessOrCurseOdds)) {
        rows::BecomePot(obj, game::ByteDrawBelow(rows::kHalf) ? rows::kBlessingPot : rows::kCursePot,
                        rows::kBlessOrCursePotNumber);
    }
    // The whole record is written back even when no draw succeeded.
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
