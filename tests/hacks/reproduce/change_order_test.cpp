// ChangeOrder made from its menu leaves' choices and run through the real
// driver against the simulated game: the companion slots of the script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "change_order_fixture.h"
#include "game/memory/game_address.h"

namespace {

using hacks::kCompanionSlotOffsets;

class ChangeOrderSlots : public sim::ChangeOrderTest {
protected:
    std::vector<std::uint8_t> SlotBytes() {
        std::vector<std::uint8_t> bytes;
        for (const game::DataOffset slot : kCompanionSlotOffsets) bytes.push_back(Mem().U8(Block() + slot.Value()));
        return bytes;
    }
    // Writes that touch a slot.
    static std::vector<Write> SlotWrites(const std::vector<Write>& writes, game::GameAddress block) {
        std::vector<Write> touching;
        for (const Write& write : writes) {
            const bool touches = std::ranges::any_of(kCompanionSlotOffsets, [&](game::DataOffset slot) {
                const std::uint32_t at = block.Value() + slot.Value();
                return write.first <= at && at < write.first + write.second.size();
            });
            if (touches) touching.push_back(write);
        }
        return touching;
    }
};

TEST_F(ChangeOrderSlots, EachFloorStartWritesTheChosenSpecies) {
    const std::vector<std::uint8_t> own{5, 7, 9, 10};
    struct Case {
        Choices choices;
        std::string name;
        std::vector<std::uint8_t> slots;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, "ChangeOrder M-M-M-M", {5, 5, 5, 5}},
        {{3, 2, 1, 0}, "ChangeOrder H-K-Z-M", {10, 9, 7, 5}},
        {{0, 1, 2, 3}, "ChangeOrder M-Z-K-H", own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SlotBytes(), own);
        EXPECT_EQ(Play(c.choices).GetHackName(), c.name);
        const std::vector<Write> writes = SlotWrites(StartFloor(6), Block());
        EXPECT_EQ(SlotBytes(), c.slots);
        // Only slots whose bytes change are written; the game's own order writes none.
        EXPECT_EQ(writes.empty(), c.slots == own);
        EXPECT_TRUE(SlotWrites(StartFloor(7), Block()).empty());
        for (std::size_t slot = 0; slot < kCompanionSlotOffsets.size(); ++slot) {
            Mem().SetU8(Block() + kCompanionSlotOffsets[slot].Value(), own[slot]);
        }
    }
}

// A choice outside the table leaves its slot alone.
TEST_F(ChangeOrderSlots, AChoiceOutsideTheTableKeepsItsSlot) {
    Play({4, 3, 255, 0});
    StartFloor(6);
    EXPECT_EQ(SlotBytes(), (std::vector<std::uint8_t>{5, 10, 9, 5}));
}

}  // namespace
