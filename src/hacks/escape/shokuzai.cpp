// The Shokuzai rules: levels for kills and floors, and the new items redrawn.

#include "hacks/escape/shokuzai.h"

#include <array>
#include <cstdint>

#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace shokuzai_rows {
namespace {

// Weight out of 256 -> kind.
constexpr std::array<game::WeightedValue, 30> kReplacements{{
    {7, 105},  {10, 161}, {3, 173},  {3, 174},  {3, 175},  {18, 176}, {13, 177}, {10, 192}, {12, 195}, {10, 196},
    {15, 199}, {5, 215},  {5, 209},  {5, 213},  {5, 214},  {4, 200},  {10, 352}, {5, 355},  {25, 356}, {9, 357},
    {14, 358}, {5, 361},  {4, 362},  {5, 369},  {10, 388}, {10, 389}, {14, 392}, {5, 397},  {6, 394},  {6, 401},
}};
// Weights are shares of this total, so kind 356 with weight 25 comes up in 25 of 256 draws, just
// under 10%.
constexpr int kWeightTotal = 256;
// Stops the build when an edited row breaks the total: raising one weight means lowering others by
// the same amount.
static_assert([] {
    int sum = 0;
    for (const game::WeightedValue& row : kReplacements) sum += row.weight;
    return sum == kWeightTotal;
}());

// A thrown item of this number keeps its kind.
constexpr std::int32_t kKeptThrownNumber = 1;
constexpr int kLevelsPerFloor = 2;
constexpr std::uint16_t kStartingBracelet = 105;

// The first family that matches decides. A special weapon or shield is refused at once, and status
// grass is replaced only at the start of a floor, while other grass is replaced at any time. An
// item of no listed family keeps its kind.
bool IsReplaced(game::ConstObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (game::IsWeapon(item)) return !game::IsSpecialWeapon(kind);
    if (game::IsShield(item)) return !game::IsSpecialShield(kind);
    if (game::IsGrass(item)) return hack::IsFloorStart() || !game::IsStatusGrass(kind);
    if (game::IsTouteki(item)) return game::GetItemNumber(item) != kKeptThrownNumber;
    return game::IsRing(item) || game::IsStaff(item) || game::IsScroll(item) || game::IsTsubo(item);
}

}  // namespace
}  // namespace shokuzai_rows

namespace shr = shokuzai_rows;

// The first turn moves killMark up to the current count before the comparison, so that pass takes
// no level for kills and only gives the two levels. On later passes the difference is the debt:
// mark 12 and count 15 ask for three levels down.
VeyraHackShokuzai::Mask VeyraHackShokuzai::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t killed = game::TheGameSnapshot().killedCount;
    const bool firstTurn = hack::IsFirstTurnOfFloor();
    if (firstTurn) killMark = killed;
    Mask mask = 0;
    if (killed > killMark) {
        // Stops at the first level that cannot go down: the rest would change nothing.
        for (std::uint32_t k = killMark; k < killed; ++k) {
            const Mask down = game::LevelDown(obj);
            if (down == 0) break;
            mask |= down;
        }
        // The mark moves to the full count even when the loop stopped early, so kills that found
        // no level to take are not charged later.
        killMark = killed;
    }
    if (firstTurn) {
        for (int k = 0; k < shr::kLevelsPerFloor; ++k) mask |= game::LevelUp(obj);
    }
    return mask;
}

// A new or changed item goes back whole even when it keeps its kind; any other item is left alone,
// which keeps a replaced one from being drawn again on every pass.
VeyraHackShokuzai::Mask VeyraHackShokuzai::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (shr::IsReplaced(obj)) {
        game::ChangeItemKind(obj, static_cast<std::uint16_t>(game::ChooseWeightedValue(shr::kReplacements)));
        // Has to follow the kind change, so that the state is rolled for the new kind and not the
        // old one.
        game::RerollItemState(obj);
    }
    return game::WriteBack::kWholeRecord;
}

int VeyraHackShokuzai::AddHaveItem() { return AddIdentifiedItem(shr::kStartingBracelet); }

}  // namespace hacks
