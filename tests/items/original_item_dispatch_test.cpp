#include "items/original_item_dispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/snapshot/game_snapshot.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// Records which calls it got; each answers its own bit.
class Probe : public items::OriginalItem {
public:
    WriteBackMask WriteItemRecord(std::uint16_t, ObjView, ObjExtView, GameAddress) override {
        calls.push_back('w');
        return 0x10;
    }
    WriteBackMask ObjConvert(std::uint16_t, ObjView, ObjExtView, GameAddress) override {
        calls.push_back('c');
        return 0x20;
    }
    std::vector<char> calls;
};

using OriginalItemDispatch = sim::AttachedGameTest;

TEST_F(OriginalItemDispatch, LiveItemsOfTheKindAreWrittenAndTakeTheCapacityOnATurnChange) {
    struct Case {
        std::uint16_t recordKind;
        std::uint8_t type;
        bool turnChanged;
        std::uint8_t keep;
        std::int32_t capacity;
        WriteBackMask mask;
        std::uint8_t capacityAfter;
    };
    const Case cases[] = {
        {5, ObjType::kItem, true, 0, 7, 0x31, 7},
        {5, ObjType::kItem, true, 0, 40, 0x31, 16},
        {5, ObjType::kItem, true, 0, 3, 0x30, 3},    // already the custom item's
        {5, ObjType::kItem, false, 0, 7, 0x30, 3},
        {5, ObjType::kItem, true, 1, 7, 0x30, 3},    // keeps its own
        {5, ObjType::kItem, true, 0, -1, 0x30, 3},   // the custom item has none
        {6, ObjType::kItem, true, 0, 7, 0x20, 3},    // another kind: only ObjConvert
        {5, 2, true, 0, 7, 0x20, 3},                 // not an item
    };
    for (const Case& c : cases) {
        auto& snapshot = TheGameSnapshot();
        snapshot.previousFloorTurns = 3;
        snapshot.floorTurns = c.turnChanged ? 4 : 3;
        ObjRecordBuffer buffer{};
        const ObjView record(buffer);
        record.Set(ObjRecord::kType, c.type);
        record.Set(ObjRecord::kKind, c.recordKind);
        SetSealCapacity(record, 3);
        ObjExtBuffer ext{};
        Probe item;
        item.sealCapacity = c.capacity;
        item.keepSealCapacity = c.keep;
        EXPECT_EQ(items::DispatchOriginalItemObj(5, item, record, ext, game.Record(300)), c.mask) << c.capacity;
        EXPECT_EQ(GetSealCapacity(record), c.capacityAfter) << c.capacity;
        EXPECT_EQ(item.calls.back(), 'c');
    }
}

}  // namespace
