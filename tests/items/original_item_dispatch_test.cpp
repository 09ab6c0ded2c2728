/*
 * Runs single object records through the dispatcher of a custom item registered for kind 5 and
 * checks the record and the returned write-back mask. A probe item leaves a marker byte where its
 * definition is written and counts its ObjConvert calls. The mask joins the two steps: 0x20 comes
 * from the probe's ObjConvert, and 0x01 is added when the definition was written.
 */
#include "items/original_item_dispatch.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// Its definition stores a marker byte into each record it writes; its
// ObjConvert answers its own bit for every record.
class Probe : public items::OriginalItem {
public:
    // The offset of the marker byte within the record; the test buffer starts zeroed, so 0x77
    // there can only come from the definition.
    static constexpr std::uint32_t kMarker = 500;
    void SetItemInfo() override { recordBytes[kMarker] = 0x77; }
    WriteBackMask ObjConvert(std::uint16_t, ObjView, ObjExtView, GameAddress) override {
        ++converted;
        return 0x20;
    }
    int converted = 0;
};

using OriginalItemDispatch = sim::AttachedGameTest;

TEST_F(OriginalItemDispatch, LiveItemsOfTheKindAreWrittenAndTakeTheCapacityOnATurnChange) {
    struct Case {
        std::uint16_t recordKind;
        std::uint8_t type;
        std::uint8_t subState;
        bool turnChanged;
        std::uint8_t keep;
        std::int32_t capacity;
        WriteBackMask mask;
        bool written;
        std::uint8_t capacityAfter;
    };
    // The capacity is replaced only when the turn changed, the keep flag is 0 and the custom value
    // is not -1; 40 is limited to 16.
    const Case cases[] = {
        {5, ObjType::kItem, 0, true, 0, 7, 0x21, true, 7},
        {5, ObjType::kItem, 0, true, 0, 40, 0x21, true, 16},
        {5, ObjType::kItem, 0, true, 0, 3, 0x21, true, 3},   // already the custom item's
        {5, ObjType::kItem, 0, false, 0, 7, 0x21, true, 3},
        {5, ObjType::kItem, 0, true, 1, 7, 0x21, true, 3},   // keeps its own
        {5, ObjType::kItem, 0, true, 0, -1, 0x21, true, 3},  // the custom item has none
        {6, ObjType::kItem, 0, true, 0, 7, 0x20, false, 3},  // another kind: only ObjConvert
        {5, 2, 0, true, 0, 7, 0x20, false, 3},               // not an item
        {5, ObjType::kItem, 8, true, 0, 7, 0x20, false, 3},  // in the special place
    };
    for (const Case& c : cases) {
        auto& snapshot = TheGameSnapshot();
        snapshot.previousFloorTurns = 3;
        snapshot.floorTurns = c.turnChanged ? 4 : 3;
        ObjRecordBuffer buffer{};
        const ObjView record(buffer);
        record.Set(ObjRecord::kType, c.type);
        record.Set(ObjRecord::kKind, c.recordKind);
        record.Set(ObjRecord::kSubState, c.subState);
        // Every record starts at capacity 3, so a 3 afterwards means no visible change.
        SetSealCapacity(record, 3);
        ObjExtBuffer ext{};
        Probe item;
        item.Reset(5);
        item.sealCapacity = c.capacity;
        item.keepSealCapacity = c.keep;
        EXPECT_EQ(items::DispatchOriginalItemObj(5, item, record, ext, game.Record(300)), c.mask) << c.capacity;
        EXPECT_EQ(buffer[Probe::kMarker], c.written ? 0x77 : 0) << c.capacity;
        EXPECT_EQ(GetSealCapacity(record), c.capacityAfter) << c.capacity;
        // ObjConvert runs exactly once in every row, including those whose record is not written.
        EXPECT_EQ(item.converted, 1);
    }
}

}  // namespace
