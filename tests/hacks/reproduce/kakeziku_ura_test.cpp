// KakezikuUra's tables as floor starts through the driver write them into a
// block of the test's own (room for every row, so that nothing is drawn), and
// the identification at the adventure's start.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/snapshot/snapshot_reader.h"
#include "hacks/monster/written_pop_rows.h"
#include "kakeziku_ura_fixture.h"
#include "support/section_rows.h"

namespace {

constexpr std::size_t kKakezikuMonsterRows = 30;
constexpr std::size_t kKakezikuTrapRows = 20;
constexpr std::uint8_t kKakezikuUnlistedFloor = 150;
constexpr int kKakezikuListRows = 60;
constexpr int kKakezikuShopRows = 60;
constexpr std::uint16_t kKakezikuFillerKind = 1000;
constexpr int kKakezikuPopTypeWithoutList = 13;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kKakezikuOwnItems = {
    {0, {{10, 29}}}, {2, {{10, 103}}}, {6, {{10, 157}}}, {15, {{10, 388}}},
};

sim::DungeonBlockSpec KakezikuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // 怪盗ペリカン below and above its floors, another family left alone.
    spec.monsters = {{1, 99, 2, 123, 1}, {1, 99, 7, 123, 2}, {1, 99, 3, 123, 4}, {1, 99, 2, 88, 1}};
    spec.monsters.resize(kKakezikuMonsterRows, {kKakezikuUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 17}, {1, 99, 5, 11}, {1, 99, 5, 25}, {1, 99, 5, 26}, {1, 99, 6, 4}};
    spec.traps.resize(kKakezikuTrapRows, {kKakezikuUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kKakezikuOwnItems, kKakezikuListRows, kKakezikuShopRows, kKakezikuFillerKind);
    return spec;
}

using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class KakezikuUraPop : public sim::WrittenPopRows<sim::KakezikuUraTest, kKakezikuMonsterRows, kKakezikuTrapRows> {
protected:
    Kakeziku& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Kakeziku>(KakezikuPopBlock(), floor); }
};

TEST_F(KakezikuUraPop, FloorStartWritesTheDungeonsMonstersAndTrapsEdited) {
    PlayOwn();
    StartFloor(20);
    EXPECT_EQ(MonstersOn(20), (Weights{{{123, 1}, 4}, {{123, 2}, 7}, {{123, 4}, 10}, {{88, 1}, 2}}));
    EXPECT_EQ(TrapsOn(20), (Weights{{{4, 0}, 6}}));
}

// Only the hack's own rows: the dungeon's own kinds are gone, the bracelet
// table is written empty.
TEST_F(KakezikuUraPop, FloorStartWritesTheItemLists) {
    struct Case {
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {5, {{0, 600}, {15, 30}}}, {8, {{0, 100}}},          {47, {{15, 60}}},
        {58, {{1, 100}, {15, 60}}}, {158, {{6, 400}, {15, 400}}}, {171, {{15, 120}}},
        {206, {{7, 400}, {15, 400}}}, {357, {{9, 100}, {15, 100}}}, {129, {{3, 50}, {15, 50}}},
        {149, {{5, 100}, {15, 100}}}, {395, {{15, 70}}},          {29, {}},
        {103, {}},                   {388, {}},
    };
    PlayOwn();
    for (const std::uint16_t floor : {1, 99}) {
        StartFloor(floor);
        for (const Case& c : cases) {
            SCOPED_TRACE("floor " + std::to_string(floor) + " kind " + std::to_string(c.kind));
            EXPECT_EQ(ItemWeights(c.kind, kKakezikuPopTypeWithoutList), c.weights);
        }
    }
}

using KakezikuUraSetup = sim::KakezikuUraTest;

// Scrolls and grass only.
TEST_F(KakezikuUraSetup, ScrollsAndGrassIdentifiedAtTheStart) {
    Play();
    Mem().SetU8(game::kScrollIdentification.address + 63, 3);
    Mem().SetU8(game::kGrassIdentification.address, 4);
    Mem().SetU8(game::kGrassIdentification.address + 32, 5);
    Mem().SetU8(game::kStaffIdentification.address, 6);
    Tick();
    Run(&hack::VeyraHack::ChangeShikibetsu);
    EXPECT_EQ(Mem().Bytes(game::kScrollIdentification.address, 64), std::vector<std::uint8_t>(64, 0xFF));
    EXPECT_EQ(Mem().Bytes(game::kGrassIdentification.address, 33), std::vector<std::uint8_t>(33, 0xFF));
    EXPECT_EQ(Mem().U8(game::kStaffIdentification.address), 6);
}

}  // namespace
