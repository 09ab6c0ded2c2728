#include "game/records/obj_record_alloc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class ObjTableAlloc : public sim::AttachedGameTest {
protected:
    void SetUp() override {
        auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
        for (std::size_t i = 0; i < itemTemplate.size(); ++i) itemTemplate[i] = static_cast<std::uint8_t>(i * 7 + 6);
        itemTemplate[0] = 6;
    }
    // Every record used except the listed ones.
    void FreeOnly(const std::vector<std::uint32_t>& freeRecords) {
        for (std::uint32_t i = 0; i < 512; ++i) game.Item(i);
        for (std::uint32_t i : freeRecords) game.Free(i);
    }
};

TEST_F(ObjTableAlloc, SearchesFrom300ThenWrapsToZero) {
    struct Case {
        std::vector<std::uint32_t> freeRecords;
        std::uint32_t expected;  // record index, 0 = none
        bool found;
    };
    const Case cases[] = {
        {{5}, 5, true},
        {{17, 400}, 400, true},
        {{299, 511}, 511, true},
        {{300}, 300, true},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        FreeOnly(c.freeRecords);
        std::array<std::uint8_t, 512> record{};
        const GameAddress address = AllocFreeObjRecord(record);
        EXPECT_EQ(address, c.found ? game.Record(c.expected) : GameAddress{}) << "expected record " << c.expected;
        EXPECT_EQ(record, TheGameSnapshot().itemRecordTemplate);
    }
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ObjTableAlloc, A0xFFTypeWithoutTheSecondMarkerByteIsNotFree) {
    FreeOnly({});
    Mem().SetU16(game.Record(320), 0x00FF);
    Mem().SetU16(game.Record(330), 0xFFFF);
    std::array<std::uint8_t, 512> record{};
    EXPECT_EQ(AllocFreeObjRecord(record), game.Record(330));
}

TEST_F(ObjTableAlloc, NoTemplateGivesZeroAndLeavesEverythingAlone) {
    TheGameSnapshot().itemRecordTemplate[0] = 0;
    std::array<std::uint8_t, 512> record{};
    record.fill(0xAB);
    const int readsBefore = game.Proc().readCalls;
    EXPECT_EQ(AllocFreeObjRecord(record), GameAddress{});
    EXPECT_EQ(record[1], 0xAB);
    EXPECT_EQ(game.Proc().readCalls, readsBefore);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ObjTableAlloc, NoProcessHandleFindsNothing) {
    CloseHandle();
    std::array<std::uint8_t, 512> record{};
    EXPECT_EQ(AllocFreeObjRecord(record), GameAddress{});
    EXPECT_EQ(game.Proc().readCalls, 0);
}

TEST_F(ObjTableAlloc, FreeingWritesExactlyTheTwoMarkerBytes) {
    const GameAddress address = game.Record(42);
    for (std::uint32_t i = 0; i < 512; ++i) Mem().SetU8(address + i, static_cast<std::uint8_t>(i + 1));
    const auto before = Mem().Bytes(game.ObjTable(), 0x40000);

    EXPECT_TRUE(FreeObjRecord(address));

    ASSERT_EQ(game.WriteLog().size(), 1u);
    EXPECT_EQ(game.WriteLog()[0].address, address.Value());
    EXPECT_EQ(game.WriteLog()[0].bytes, (std::vector<std::uint8_t>{0xFF, 0xFF}));
    auto expected = before;
    expected[42 * 512] = 0xFF;
    expected[42 * 512 + 1] = 0xFF;
    EXPECT_EQ(Mem().Bytes(game.ObjTable(), 0x40000), expected);
}

TEST_F(ObjTableAlloc, FreeingWithoutProcessHandleWritesNothing) {
    CloseHandle();
    EXPECT_FALSE(FreeObjRecord(game.Record(42)));
    EXPECT_EQ(game.Proc().writeCalls, 0);
}

}  // namespace
