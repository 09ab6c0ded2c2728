/*
 * On a new floor, turns one randomly drawn carried item into kGoldenStone, and takes three
 * bracelets out of the item tables. ConvertCandidate serves twice: a first walk counts the
 * candidates, a second converts the drawn one. Both walks must use the same order and the same
 * test, or the drawn number would miss its item.
 */
#include "hacks/reproduce/penpen.h"

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

// Kinds that are candidates from a floor on.
struct PenpenCandidateKinds {
    std::uint16_t firstKind;
    std::uint16_t lastKind;
    std::uint16_t firstFloor;
};
// Kinds join as the floors go by: on floor 10 scroll 190 qualifies but staff 351 does not until
// floor 25.
constexpr PenpenCandidateKinds kPenpenCandidateKinds[] = {
    {156, 189, 1},   // grass
    {190, 254, 10},  // scrolls
    {255, 350, 10},  // technique books
    {351, 386, 25},  // staffs
    {387, 412, 66},  // pots
};
constexpr std::uint16_t kPenpenLastFloor = 9999;

bool IsPenpenCandidate(std::uint16_t kind, std::uint32_t floor) {
    if (floor > kPenpenLastFloor) return false;
    for (const PenpenCandidateKinds& kinds : kPenpenCandidateKinds) {
        if (kinds.firstKind <= kind && kind <= kinds.lastKind && kinds.firstFloor <= floor) return true;
    }
    return false;
}

constexpr ItemPopRow kPenpenItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 103),  // パコレプキンの腕輪
    item_pop_rows::Remove(kAllItemTables, 99),   // とうぞくの腕輪
    item_pop_rows::Remove(kAllItemTables, 105),  // たかとびの腕輪
};

}  // namespace

int VeyraHackPenpen::ConvertCandidate(int k) {
    const std::uint32_t floor = game::TheGameSnapshot().currentFloor;
    int count = 0;
    for (const GameAddress item : game::ListInventoryItems(0, game::PotContents::kAfterPot)) {
        if (!IsPenpenCandidate(game::ReadItemKind(item), floor)) continue;
        // count is at least 1 here, so k = 0 never matches and the walk runs to its end.
        if (++count != k) continue;
        game::ObjRecordBuffer held;
        if (!game::ReadObjRecord(item, game::ObjView(held))) return 0;
        // held stays as read, for WriteDifferingRuns to compare against.
        game::ObjRecordBuffer wanted = held;
        if (game::ChangeItemKind(game::ObjView(wanted), kGoldenStone)) game::WriteDifferingRuns(item, held, wanted);
        return 0;
    }
    return count;
}

VeyraHackPenpen::Mask VeyraHackPenpen::ObjConvertHaveItem(ObjView, GameAddress) {
    if (!hack::IsNewFloor()) return 0;
    const int count = ConvertCandidate(0);
    // The draw is 0 to count - 1, hence the + 1: with three candidates, k is 1 to 3.
    if (count >= 1) ConvertCandidate(static_cast<int>(game::GetRandomBelow(static_cast<std::uint32_t>(count))) + 1);
    return 0;
}

void VeyraHackPenpen::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kPenpenItemEdits); }

}  // namespace hacks
