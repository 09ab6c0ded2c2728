// RandomCircuit against the simulated game, through the driver and the
// per-object pass with scripted draws: circuits drawn into new boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hacks/ereki/kotsushin_fixture.h"
#include "hacks/ereki/random_circuit.h"

namespace sim {
namespace {

using game::ItemRecord;

class RandomCircuitTest : public KotsushinTest<hacks::VeyraHackRandomCircuit> {
protected:
    // A new box of five slots holding `seals`, after a tick without items.
    void NewBox(const std::vector<std::uint8_t>& seals = {}) {
        PlaceItem(432).Set(ItemRecord::kSealCapacity, 5);
        SetSeals(seals);
    }
};

TEST_F(RandomCircuitTest, ABoxOfFiveSlotsGetsOneToFiveDrawnCircuits) {
    struct Case {
        std::vector<int> draws;
        std::vector<std::uint8_t> seals;
    };
    // Chance, count - 1, then one id draw per put.
    const Case cases[] = {
        {{0, 0, 0}, {1}},
        {{127, 4, 0, 18, 19, 20, 21}, {1, 19, 21, 22, 23}},
        {{0, 5, 3}, {4}},
        {{128, 4, 0, 0, 0, 0, 0}, {}},
        {{255}, {}},
    };
    Play(5);
    DriverTick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.front());
        NewBox();
        DriverTick(c.draws);
        EXPECT_EQ(HeldSeals(), c.seals);
        // Written with its stamp either way.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 432);
    }
}

TEST_F(RandomCircuitTest, SealTwentyNeverComes) {
    Play(5);
    DriverTick();
    std::set<std::uint8_t> seen;
    for (int id = 0; id < 22; ++id) {
        NewBox();
        DriverTick({0, 0, id});
        const std::vector<std::uint8_t> seals = HeldSeals();
        ASSERT_EQ(seals.size(), 1u);
        seen.insert(seals.front());
    }
    std::set<std::uint8_t> expected;
    for (std::uint8_t id = 1; id <= 23; ++id) {
        if (id != 20) expected.insert(id);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(RandomCircuitTest, AFullBoxAnEmptyOneAndOtherItemsGetNone) {
    Play(5);
    DriverTick();
    NewBox({7, 7, 7, 7, 7});
    DriverTick({0, 4, 1, 1, 1, 1, 1});
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{7, 7, 7, 7, 7}));

    PlaceItem(432).Set(ItemRecord::kSealCapacity, 0);
    DriverTick({0, 0, 0});
    EXPECT_TRUE(HeldSeals().empty());

    PlaceItem(2).Set(ItemRecord::kSealCapacity, 5);
    DriverTick({0, 0, 0});
    EXPECT_TRUE(HeldSeals().empty());
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 2);

    // A known box is left alone.
    PlaceKnownItem(432).Set(ItemRecord::kSealCapacity, 5);
    DriverTick({0, 0, 0});
    EXPECT_TRUE(HeldSeals().empty());
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
}  // namespace sim
