// MeienX10 against the simulated game: the laps from floor 9954, the lap
// counter in the technique-flag block, the progress text and the counter's
// reset at the start of an adventure.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/snapshot/snapshot_reader.h"
#include "meien_fixture.h"

namespace sim {
namespace {

using game::DungeonStateRecord;
using FlagBlock = std::array<std::uint8_t, 12>;

class MeienX10Test : public MeienTest<hacks::VeyraHackMeienX10> {
protected:
    // The lap counter and the block's other eight bytes.
    static FlagBlock WithLap(std::uint32_t lap, std::uint8_t others = 0x5A) {
        FlagBlock block{};
        block.fill(others);
        for (int k = 0; k < 4; ++k) block[k] = static_cast<std::uint8_t>(lap >> (8 * k));
        return block;
    }
    void SetBlock(const FlagBlock& block) { Mem().SetBytes(game::kHigiFlags.address, block); }
    FlagBlock GameBlock() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game::kHigiFlags.address, 12);
        FlagBlock block{};
        std::copy(bytes.begin(), bytes.end(), block.begin());
        return block;
    }
    std::uint16_t FloorNumber() { return Mem().U16(DungeonStateAt(DungeonStateRecord::kFloorIndex.Offset())); }
    // The logged writes into the block, as {first byte, bytes}.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> BlockWritesOf(const std::vector<Write>& writes) {
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> inBlock;
        const std::uint32_t at = game::kHigiFlags.address.Value();
        for (const auto& [address, bytes] : writes) {
            if (address >= at && address < at + 12) inBlock.emplace_back(address - at, bytes);
        }
        return inBlock;
    }
};

// Laps 0 to 8 go back to 994, lap 9 to 594; the counter counts up and the
// block goes back with its other bytes kept.
TEST_F(MeienX10Test, EachLapFrom9954GoesBack) {
    for (std::uint32_t lap = 0; lap <= 9; ++lap) {
        SCOPED_TRACE(lap);
        SetBlock(WithLap(lap));
        Play(9954);
        NewTurn(11);
        EXPECT_EQ(FloorNumber(), lap == 9 ? 594 : 994);
        EXPECT_EQ(GameBlock(), WithLap(lap + 1));
        // Back below 9954, the next turn leaves the floor number alone.
        NewTurn(12);
        EXPECT_EQ(FloorNumber(), lap == 9 ? 594 : 994);
        EXPECT_EQ(GameBlock(), WithLap(lap + 1));
    }
}

// No jump with lap 10, on another floor, or while the floor number already
// differs from the current floor.
TEST_F(MeienX10Test, NoJumpOtherwise) {
    struct Case {
        std::uint32_t lap;
        std::uint16_t floor;
        int floorNumber;
    };
    for (const Case& c : {Case{10, 9954, 9954}, Case{3, 9953, 9953}, Case{3, 9955, 9955}, Case{3, 9954, 9955}}) {
        SCOPED_TRACE(testing::Message() << "lap " << c.lap << " floor " << c.floor << " number " << c.floorNumber);
        SetBlock(WithLap(c.lap));
        Play(c.floor);
        Mem().Set(DungeonStateAt(0) + DungeonStateRecord::kFloorIndex, c.floorNumber);
        NewTurn(11);
        EXPECT_EQ(FloorNumber(), c.floorNumber);
        EXPECT_EQ(GameBlock(), WithLap(c.lap));
    }
}

// A counter of 0xFFFFFFFF still sends the hero back and stays at its most.
TEST_F(MeienX10Test, TheCounterSaturates) {
    SetBlock(WithLap(0xFFFFFFFF));
    Play(9954);
    NewTurn(11);
    EXPECT_EQ(FloorNumber(), 994);
    EXPECT_EQ(GameBlock(), WithLap(0xFFFFFFFF));
}

// The floors climbed so far, in 64 bits, followed by " / 100000".
TEST_F(MeienX10Test, TheProgressText) {
    struct Case {
        std::uint32_t lap;
        std::uint16_t floor;
        std::string text;
    };
    const Case cases[] = {
        {0, 9954, " 9954 / 100000"},
        {1, 995, " 9955 / 100000"},
        {10, 9999, " 99999 / 100000"},
        {10, 595, " 90595 / 100000"},
        {0xFFFFFFFF, 9954, " 38482906973154 / 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetBlock(WithLap(c.lap));
        Play(c.floor - 1);
        StartFloor(c.floor);
        EXPECT_EQ(InfoWindowText(), c.text);
    }
}

// On floor 1 up to total turn 1 the counter goes back to 0 and techniques
// 256-333 are cleared, only the differing bytes written; later it stays.
TEST_F(MeienX10Test, ANewAdventureResetsTheCounter) {
    SetBlock(WithLap(7, 0xFF));
    SetTotalTurns(1);
    Play(1);
    const std::vector<Write> writes = NewTurn(11);
    const FlagBlock cleared{0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF};
    EXPECT_EQ(GameBlock(), cleared);
    const auto blockWrites = BlockWritesOf(writes);
    ASSERT_EQ(blockWrites.size(), 1u);
    EXPECT_EQ(blockWrites[0].first, 0u);
    EXPECT_EQ(blockWrites[0].second, std::vector<std::uint8_t>(cleared.begin(), cleared.begin() + 10));

    NewTurn(12);
    EXPECT_TRUE(BlockWritesOf(NewTurn(13)).empty());

    SetBlock(WithLap(7, 0xFF));
    SetTotalTurns(2);
    NewTurn(14);
    EXPECT_EQ(GameBlock(), WithLap(7, 0xFF));
}

}  // namespace
}  // namespace sim
