// NoGuard: new items that may turn into better ones, shields at -99 and the
// item tables.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/no_guard.h"

namespace hacks {

namespace no_guard_rows {
namespace {

// What a row does to a new item of its kinds.
enum class Change : std::uint8_t {
    kKind,            // becomes the row's kind
    kKindUnlessOne,   // the same unless its number is 1
    kWetScrollKept,   // the kept kind +406 becomes the row's kind when it is one of `keptFrom`
};
// Odds equal to this count mean certain: ApplyChange then skips the draw altogether.
constexpr std::uint32_t kByteDraws = 256;
// A row with fewer than three kinds leaves the remaining entries 0, which ChangeOf must not match.
struct KindChange {
    std::array<std::uint16_t, 3> kinds;
    std::uint16_t becomes;
    std::uint32_t odds;  // in 256
    Change change = Change::kKind;
};
// Odds count out of 256, so Below(64, {1}, 12) turns kind 1 into 12 on a quarter of the draws.
constexpr KindChange Below(std::uint32_t odds, std::array<std::uint16_t, 3> kinds, std::uint16_t becomes) {
    return {kinds, becomes, odds};
}

constexpr std::array<std::uint16_t, 2> kWetKeptFrom{204, 215};

// The first row that lists a kind wins, so a kind belongs in one row only. No row's result is
// listed as a source in another row, so changes do not chain.
constexpr KindChange kKindChanges[] = {
    Below(64, {1}, 12),
    Below(128, {2}, 10),
    Below(128, {19}, 7),
    Below(128, {22}, 28),
    Below(128, {25}, 6),
    Below(128, {27}, 36),
    Below(128, {39}, 37),
    Below(128, {46}, 55),
    Below(128, {48}, 66),
    Below(192, {49, 67}, 51),
    Below(64, {52}, 54),
    Below(64, {56}, 63),
    Below(64, {65}, 53),
    Below(128, {75}, 59),
    {{142}, 567, 64, Change::kKindUnlessOne},
    Below(128, {165, 179, 181}, 172),
    Below(128, {166, 169}, 167),
    Below(128, {168}, 162),
    Below(128, {210, 222, 224}, 203),
    Below(128, {211, 217}, 192),
    Below(128, {223}, 195),
    {{game::ItemKind::kWetScroll}, 203, kByteDraws, Change::kWetScrollKept},
    Below(128, {370}, 374),
    Below(128, {372}, 377),
    Below(4, {373}, 374),
    Below(128, {393}, 401),
    Below(128, {394, 398}, 392),
    Below(128, {400}, 388),
};

// Returns a pointer into the constant table, or null when no row lists the kind. Kind 0 is refused
// because it would match the zero padding of the short rows.
const KindChange* ChangeOf(std::uint16_t kind) {
    const auto row = std::ranges::find_if(kKindChanges, [kind](const KindChange& change) {
        return kind != 0 && std::ranges::find(change.kinds, kind) != change.kinds.end();
    });
    return row == std::end(kKindChanges) ? nullptr : &*row;
}

// The draw comes before the row's own condition, so a kind 142 item whose number is 1 still uses
// up a draw and then stays as it is.
void ApplyChange(game::ObjView item, const KindChange& row) {
    if (row.odds < kByteDraws && !game::ByteDrawBelow(row.odds)) return;
    switch (row.change) {
    case Change::kKind: game::ChangeItemKind(item, row.becomes); return;
    case Change::kKindUnlessOne:
        if (game::GetItemNumber(item) != 1) game::ChangeItemKind(item, row.becomes);
        return;
    case Change::kWetScrollKept:
        // Only the kept kind changes here: the item stays a wet scroll, and one keeping 204 or 215
        // keeps 203 instead.
        if (std::ranges::find(kWetKeptFrom, game::GetItemAuxValue(item)) != kWetKeptFrom.end()) {
            game::SetItemAuxValue(item, row.becomes);
        }
        return;
    }
}

constexpr std::int32_t kShieldNumber = -99;

using item_pop_rows::ChangeKind;
using item_pop_rows::Remove;
// These are the same 204 and 215 that the wet scroll row replaces, so the tables and the kept
// kinds have to be edited together.
constexpr ItemPopRow kItemEdits[] = {
    Remove(kAllItemTables, 215),
    ChangeKind(kAllItemTables, 204, 203),
    ChangeKind(kAllItemTables, 390, 402),
};

}  // namespace
}  // namespace no_guard_rows

namespace ngr = no_guard_rows;

VeyraHackNoGuard::Mask VeyraHackNoGuard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The row is looked up once, by the kind the item had on entry. The mask is set even if no
        // row matched or the draw failed.
        if (const ngr::KindChange* row = ngr::ChangeOf(obj[game::ItemRecord::kKind])) ngr::ApplyChange(obj, *row);
        mask = game::WriteBack::kWholeRecord;
    }
    // Every shield, new or carried from an earlier floor.
    if (game::IsShield(obj) && game::GetItemNumber(obj) != ngr::kShieldNumber) {
        // Runs after the kind change, so the test sees the new kind. A shield already at -99 skips
        // this and adds nothing to the mask.
        game::SetItemNumber(obj, ngr::kShieldNumber);
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

void VeyraHackNoGuard::SetItemPopControlData() { SetItemPopDataEdited(itemPop, ngr::kItemEdits); }

}  // namespace hacks
