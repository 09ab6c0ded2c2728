/*
 * Tests of a queue of item requests that Add fills at the back and that is emptied from the front,
 * one request per call. PlaceOldest hands the oldest request to a callback and removes it only
 * when the callback returns true. PlaceOldestInInventory uses the game's inventory as the target,
 * so its tests run on a simulated game with a capacity byte and the entry list in record 9. The
 * first tests look at the queued items through callbacks, one lets a producer thread run against a
 * draining one, and the last two check what a pass writes and reports.
 */
#include "hack/add_item_system.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/item_records_fixture.h"

namespace {

using game::ItemData;

// Takes every request it is handed.
struct Collect {
    // Not owned: the vector must outlive the PlaceOldest call. Being a pointer, it can be appended
    // to from the const call operator.
    std::vector<ItemData>* into;
    bool operator()(const ItemData& item) const {
        into->push_back(item);
        return true;
    }
};

// Collect refuses nothing, so the false that ends this loop can only mean an empty queue.
std::vector<ItemData> DrainAll(hack::AddItemSystem& system) {
    std::vector<ItemData> placed;
    while (system.PlaceOldest(Collect{&placed})) {
    }
    return placed;
}

// The five values cover both signs and both ends of the 16-bit range. A value widened without its
// sign would show up here: -1 would come back as 65535.
TEST(AddItemSystem, ARequestIsThePlainItemWithItsValueSignExtended) {
    hack::AddItemSystem system;
    const std::int16_t values[] = {-1, 0, 10, 0x7FFF, -0x8000};
    for (const std::int16_t value : values) system.Add(445, 0x09, value);
    const std::vector<ItemData> placed = DrainAll(system);
    // Stops the test on a wrong count, because the loop below indexes values by the size of placed
    // and would read past its end if there were too many.
    ASSERT_EQ(placed.size(), std::size(values));
    for (std::size_t k = 0; k < placed.size(); ++k) {
        SCOPED_TRACE(values[k]);
        const ItemData& item = placed[k];
        EXPECT_EQ(item.kind, 445);
        EXPECT_EQ(item.flags, 0x09);
        EXPECT_EQ(item.number, values[k]);
        EXPECT_EQ(item.sealCapacity, 0);
        EXPECT_EQ(item.word404, 0);
        EXPECT_EQ(item.word406, 0);
        EXPECT_EQ(item.seals, (std::array<std::uint8_t, ItemData::kSealCount>{}));
        EXPECT_EQ(item.lookKind, 0);
        EXPECT_EQ(item.bytes364, (std::array<std::uint8_t, 8>{}));
        EXPECT_EQ(item.experience, 0u);
        // The last 32 bits of the part not sent: -1.
        EXPECT_EQ(item.gauge, 0xFFFF);
        EXPECT_EQ(item.secondGauge, 0xFFFF);
        EXPECT_EQ(item.givenName, (std::array<std::uint8_t, 8>{}));
        EXPECT_EQ(item.reserved, 0);
        EXPECT_EQ(item.randomId, ItemData::kNoRandomId);
    }
}

// A refused request keeps its place at the front. Kind 6 is offered twice, and 7, added after 6
// has gone, still comes out last, which gives 6, 397, 22, 7.
TEST(AddItemSystem, OrderKeptARefusedRequestStaysAndClearEmpties) {
    hack::AddItemSystem system;
    for (const std::uint16_t kind : {6, 397, 22}) system.Add(kind, 0x01, 1);

    int calls = 0;
    // The count of calls must stay 1: a refusal ends the pass, and 397 is not tried in place of 6.
    EXPECT_FALSE(system.PlaceOldest([&](const ItemData& item) {
        ++calls;
        EXPECT_EQ(item.kind, 6);
        return false;
    }));
    std::vector<ItemData> placed;
    EXPECT_TRUE(system.PlaceOldest(Collect{&placed}));
    system.Add(7, 0, 0);
    for (const ItemData& item : DrainAll(system)) placed.push_back(item);
    std::vector<std::uint16_t> kinds;
    for (const ItemData& item : placed) kinds.push_back(item.kind);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{6, 397, 22, 7}));

    system.Add(6, 0, 0);
    system.Add(7, 0, 0);
    system.Clear();
    // An empty queue answers false without running the callback, which reports a failure itself if
    // it is ever reached.
    EXPECT_FALSE(system.PlaceOldest([](const ItemData&) {
        ADD_FAILURE() << "handed a cleared request";
        return true;
    }));
}

// A producer adds while this thread drains, refusing every third request
// once: each request is placed exactly once, in the order added.
TEST(AddItemSystem, AddingWhileAnotherThreadDrainsLosesAndDoublesNothing) {
    // 3000 fits into a signed 16-bit value, so number and kind are equal in each request, and a
    // mix of two requests would be noticed in the callback.
    constexpr std::uint16_t kCount = 3000;
    hack::AddItemSystem system;
    std::atomic<bool> added{false};
    std::thread producer([&] {
        for (std::uint16_t k = 0; k < kCount; ++k) system.Add(k, 0, static_cast<std::int16_t>(k));
        added = true;
    });
    std::vector<std::uint16_t> placed;
    int calls = 0;
    // The count runs on through both draining loops, so calls 3, 6, 9 and so on are refused. Two
    // refusals never follow each other directly, so a refused request is taken on the next call.
    const auto place = [&](const ItemData& item) {
        if (++calls % 3 == 0) return false;
        placed.push_back(item.kind);
        EXPECT_EQ(item.number, item.kind);
        return true;
    };
    while (!added) system.PlaceOldest(place);
    // Once the producer has ended, nothing more can be added, and the loop below only has to empty
    // what is left.
    producer.join();
    // A request needs two calls at most, so 6000 calls would do for 3000 requests. The bound of
    // 9000 ends the loop even if a request was lost, and the size check then fails instead of the
    // test hanging.
    for (int k = 0; k < 3 * kCount && placed.size() < kCount; ++k) system.PlaceOldest(place);
    ASSERT_EQ(placed.size(), kCount);
    for (std::uint16_t k = 0; k < kCount; ++k) ASSERT_EQ(placed[k], k);
}

class AddItemSystemInventoryTest : public sim::ItemRecordsTest {
protected:
    void SetCapacity(std::uint8_t capacity) {
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})),
                       capacity);
    }
    // Entries are 4-byte record addresses from +192 on, so row 2 is at +200. An entry of 0 is a
    // free place.
    game::GameAddress Entry(std::uint32_t row) { return game.Record(9) + 192 + 4 * row; }
};

// Three requests on three passes into a three-place inventory holding one
// item: two are placed in order, the third waits at the front until a place
// is freed. A pass writes the new record and its inventory entry, nothing else.
TEST_F(AddItemSystemInventoryTest, OnePerPassInOrderAndAFullInventoryKeepsTheRequest) {
    SetCapacity(3);
    // Takes record 300 and row 0, which is why the new items are expected in records 301 and 302
    // and in rows 1 and 2.
    game.Item(300).Kind(5).InInventory(0);
    hack::AddItemSystem system;
    system.Add(5, game::ItemRecord::kFlagIdentified, 3);
    system.Add(160, 0, 1);
    system.Add(50, game::ItemRecord::kFlagIdentified, -1);

    struct Pass {
        std::uint32_t record;
        std::uint32_t row;
        std::uint16_t kind;
    };
    for (const Pass& pass : {Pass{301, 1, 5}, Pass{302, 2, 160}}) {
        SCOPED_TRACE(pass.kind);
        game.ClearWriteLog();
        ASSERT_TRUE(system.PlaceOldestInInventory());
        const game::ObjRecordBuffer record = Record(pass.record);
        const std::uint32_t a = game.Record(pass.record).Value();
        EXPECT_EQ(game::ConstObjView(record)[game::ObjRecord::kKind], pass.kind);
        // The order counts: the whole record is written first and the entry that points to it
        // second, so the entry never leads to an unfilled record. The address is compared as four
        // bytes, lowest first: 0x00123456 would be 56 34 12 00.
        EXPECT_EQ(Writes(), (std::vector<Write>{{a, std::vector<std::uint8_t>(record.begin(), record.end())},
                                               {Entry(pass.row).Value(),
                                                {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a >> 8),
                                                 static_cast<std::uint8_t>(a >> 16),
                                                 static_cast<std::uint8_t>(a >> 24)}}}));
    }
    EXPECT_EQ(game::GetItemNumber(game::ConstObjView(Record(301))), 3);

    game.ClearWriteLog();
    EXPECT_FALSE(system.PlaceOldestInInventory());
    EXPECT_FALSE(system.PlaceOldestInInventory());
    EXPECT_TRUE(game.WriteLog().empty());

    // Frees a row in the middle. The waiting request must fill this gap, although row 2 behind it
    // is still taken.
    game.Mem().SetU32(Entry(1), 0);
    ASSERT_TRUE(system.PlaceOldestInInventory());
    const game::GameAddress third(game.Mem().U32(Entry(1)));
    EXPECT_EQ(game::ConstObjView(Record(third))[game::ObjRecord::kKind], 50);
    EXPECT_FALSE(system.PlaceOldestInInventory());  // the queue is empty
}

// A kind the game refuses can never be placed: it is dropped with one
// message, with or without room, and the request behind it is placed on the
// next pass. A full inventory keeps a good request without a message.
TEST_F(AddItemSystemInventoryTest, ARefusedKindIsDroppedOnceAndUnblocksTheQueue) {
    std::vector<std::string> messages;
    const auto tell = [&](const std::string& text) { messages.push_back(text); };
    SetCapacity(1);
    game.Item(300).Kind(5).InInventory(0);
    hack::AddItemSystem system;
    system.Add(5, game::ItemRecord::kFlagIdentified, 1);
    system.Add(43, 0, 1);
    system.Add(5, game::ItemRecord::kFlagIdentified, 2);

    game.ClearWriteLog();
    EXPECT_FALSE(system.PlaceOldestInInventory(tell));
    EXPECT_TRUE(messages.empty());
    game.Mem().SetU32(Entry(0), 0);
    ASSERT_TRUE(system.PlaceOldestInInventory(tell));

    game.Mem().SetU32(Entry(0), 0);
    game.ClearWriteLog();
    // Row 0 has just been freed, so this false comes from kind 43 and not from a lack of room. The
    // result alone does not tell the two apart; the message does.
    EXPECT_FALSE(system.PlaceOldestInInventory(tell));
    EXPECT_TRUE(game.WriteLog().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("43"), std::string::npos);

    ASSERT_TRUE(system.PlaceOldestInInventory(tell));
    const game::GameAddress placed(game.Mem().U32(Entry(0)));
    EXPECT_EQ(game::GetItemNumber(game::ConstObjView(Record(placed))), 2);
    // Kind 43 is neither still queued nor reported a second time by the pass after it.
    EXPECT_TRUE(system.Empty());
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
