// The hunger rules against the simulated game through the driver: the
// burnt rice balls, the sword and the seals of Famine and FamineHard;
// Ikenie's seals on every tick, its rows and its item, monster and trap
// tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hacks/item/famine.h"
#include "hacks/item/famine_hard.h"
#include "hacks/item/ikenie.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Weights = std::map<int, std::uint32_t>;
using Lists = std::map<int, std::vector<PopEntrySpec>>;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;
constexpr std::uint8_t kUnlistedFloor = 150;
const Words kOwnItemWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const Words kOwnShopWeights{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

struct SealCase {
    std::string what;
    std::uint16_t kind;
    Bytes seals;
    Bytes expected;
};
struct KindCase {
    std::string what;
    std::uint16_t kind;
    std::uint16_t turns;
    std::uint16_t expected;
};

template <typename Hack>
class HungerRulesTest : public WrittenPopRows<UraHakujaHackTest<Hack>, kMonsterRows, kTrapRows> {
protected:
    // The undrawn type-16 block with category and shop rows, monster and
    // trap rows and item lists of its own.
    Hack& SelectOwn(std::uint16_t floor, std::uint16_t turns = 10, const Lists& lists = {}) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.itemWeightRows = {kOwnItemWeights};
        spec.section5Rows = {kOwnShopWeights};
        spec.monsters = {{1, 99, 7, 73, 1}, {1, 99, 8, 90, 2}, {10, 20, 9, 90, 1}};
        spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
        spec.traps = {{1, 99, 6, 32}, {1, 99, 4, 12}};
        spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
        AddOwnItemLists(spec, lists);
        return this->template SelectIn<Hack>(spec, floor, turns);
    }
    // The same after the driver's first tick on the floor, its start.
    Hack& PlayOwn(std::uint16_t floor, std::uint16_t turns = 10, const Lists& lists = {}) {
        Hack& hack = SelectOwn(floor, turns, lists);
        this->DriverTick();
        return hack;
    }
    // The seals of the counted slots.
    Bytes Seals() {
        const Bytes slots = this->Mem().Bytes(this->Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        return Bytes(slots.begin(), slots.begin() + std::min<int>(this->ItemValue(ItemRecord::kSealCount), 16));
    }
    std::uint16_t Kind() { return this->ItemValue(ItemRecord::kKind); }

    // An item seen before with the seals, then the driver's tick on the same
    // turn; its seals after.
    void ExpectSeals(const std::vector<SealCase>& cases) {
        for (const SealCase& c : cases) {
            SCOPED_TRACE(c.what);
            PlayOwn(5);
            this->PlaceKnownItem(c.kind, 2).Set(ItemRecord::kSealCapacity, 8);
            this->SetSeals(c.seals);
            this->Mem().Set(this->Item() + ItemRecord::kFlags,
                            ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects);
            this->DriverTick();
            EXPECT_EQ(Seals(), c.expected);
            if (c.expected == c.seals) {
                EXPECT_FALSE(this->RecordWritten());
            } else {
                EXPECT_EQ(this->Mem().Bytes(this->Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount),
                          [&] {
                              Bytes slots(game::kSealSlotCount, 0);
                              std::copy(c.expected.begin(), c.expected.end(), slots.begin());
                              return slots;
                          }());
                EXPECT_EQ((this->ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects) != 0,
                          !c.expected.empty());
            }
        }
    }

    // A new item of the kind on a floor start (turn 1) or later: its kind
    // after the tick.
    void ExpectNewKinds(const std::vector<KindCase>& cases) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(c.what);
            PlayOwn(5, c.turns);
            this->PlaceItem(c.kind, 1);
            this->DriverTick();
            EXPECT_EQ(Kind(), c.expected);
            EXPECT_EQ(this->ItemValue(ItemRecord::kKindStamp), c.expected);
        }
    }
};

// ---- Famine and FamineHard.

using FamineTest = HungerRulesTest<hacks::VeyraHackFamine>;
using FamineHardTest = HungerRulesTest<hacks::VeyraHackFamineHard>;

// Rice balls made at a floor start are burnt, later ones are not;
// にぎりへんげの剣 is a カタナ whenever it appears.
const std::vector<KindCase> kFamineKinds = {
    {"rice ball at the start", 147, 1, 155},
    {"huge rice ball at the start", 149, 1, 155},
    {"special rice ball at the start", 151, 1, 155},
    {"rice ball later", 147, 10, 147},
    {"big rice ball later", 148, 10, 148},
    {"sword later", 17, 10, 3},
    {"sword at the start", 17, 1, 3},
    {"grass at the start", 157, 1, 157},
};

TEST_F(FamineTest, RiceBallsAndTheSword) {
    ExpectNewKinds(kFamineKinds);
    // Seen again later: still not burnt.
    PlayOwn(5);
    PlaceItem(148, 1);
    DriverTick();
    DriverTick();
    EXPECT_EQ(Kind(), 148);
}

TEST_F(FamineHardTest, RiceBallsAndTheSword) { ExpectNewKinds(kFamineKinds); }

// A big or huge rice ball that came after the floor start is burnt on the
// next tick, once it is no longer new; other rice balls stay.
TEST_F(FamineHardTest, BigRiceBallsBurntOnTheNextTick) {
    for (const auto& [kind, expected] : std::map<std::uint16_t, std::uint16_t>{{148, 155}, {149, 155}, {150, 150}}) {
        SCOPED_TRACE(kind);
        PlayOwn(5);
        PlaceItem(kind, 1);
        DriverTick();
        EXPECT_EQ(Kind(), kind);
        DriverTick();
        EXPECT_EQ(Kind(), expected);
    }
}

// か off weapons alone in Famine; か and 丼 off weapons and shields in
// FamineHard; an empty first slot keeps every seal.
TEST_F(FamineTest, SealsOffWeapons) {
    ExpectSeals({
        {"weapon", 3, {10, 7, 10, 80}, {7, 80}},
        {"weapon without か", 3, {7, 80}, {7, 80}},
        {"shield", 50, {10, 7}, {10, 7}},
        {"weapon, first slot empty", 3, {0, 10}, {0, 10}},
    });
}

TEST_F(FamineHardTest, SealsOffWeaponsAndShields) {
    ExpectSeals({
        {"weapon", 3, {10, 7, 80, 80}, {7}},
        {"shield", 50, {80, 10, 9}, {9}},
        {"shield, every seal", 50, {80, 10}, {}},
        {"shield, first slot empty", 50, {0, 80, 10}, {0, 80, 10}},
        {"bracelet", 85, {10, 80}, {10, 80}},
    });
}

// ---- Ikenie.

using IkenieTest = HungerRulesTest<hacks::VeyraHackIkenie>;

// に and 飯 off weapons, 重 off shields, on every tick whatever the item's
// stamp, whatever slot they stand in.
TEST_F(IkenieTest, SealsOffEquipment) {
    ExpectSeals({
        {"weapon", 3, {14, 7, 51, 14, 59}, {7, 59}},
        {"weapon, first slot empty", 3, {0, 51, 7}, {7}},
        {"shield", 50, {59, 14, 51}, {14, 51}},
        {"weapon without them", 3, {7, 9}, {7, 9}},
        {"bracelet", 85, {14}, {14}},
    });
}

// The rice-ball weight and the rice-ball shop weight are 0; the rest keep
// the game's.
TEST_F(IkenieTest, FloorStartRows) {
    SelectOwn(4);
    std::vector<Words> weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    ASSERT_EQ(weights.front(), kOwnItemWeights);
    for (Words& row : weights) row[5] = 0;
    std::vector<Words> shops = SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_EQ(shops.front(), kOwnShopWeights);
    for (Words& row : shops) row[4] = 0;
    StartFloor(5);
    EXPECT_EQ(SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
    EXPECT_EQ(SectionRows(Mem(), game::kSection5, 4, 13), shops);
}

// The ten kinds leave every table, floor and shop; others stay. (A table
// left empty is not written: the game keeps its list.)
TEST_F(IkenieTest, ItemTables) {
    PlayOwn(4, 10,
            {{0, {{5, 17}, {6, 2}}}, {1, {{4, 45}, {4, 75}, {3, 50}}}, {2, {{4, 91}}}, {3, {{2, 40}}},
             {5, {{1, 147}, {2, 148}, {3, 149}, {4, 150}, {5, 151}, {6, 152}}}, {15, {{3, 147}, {2, 200}}},
             {19, {{7, 149}, {1, 152}}}});
    StartFloor(5);
    for (const std::uint16_t gone : {17, 40, 45, 75, 91, 147, 148, 149, 150, 151}) {
        EXPECT_TRUE(ItemWeights(gone, -1).empty()) << gone;
    }
    EXPECT_EQ(ItemWeights(2, -1), (Weights{{0, 6}}));
    EXPECT_EQ(ItemWeights(50, -1), (Weights{{1, 3}}));
    EXPECT_EQ(ItemWeights(152, -1), (Weights{{5, 6}, {19, 1}}));
    EXPECT_EQ(ItemWeights(200, -1), (Weights{{15, 2}}));
}

// にぎりへんげ leaves the dungeon's rows and comes back with weight 5 on
// floors 6 to 99, whatever the dungeon had; other levels of its family and
// other monsters stay. デロデロの湯 is gone.
TEST_F(IkenieTest, MonsterAndTrapTables) {
    const std::map<std::uint16_t, PopWeights> expected{
        {5, {{{73, 1}, 7}}},
        {6, {{{73, 1}, 7}, {TypeKey(206), 5}}},
        {12, {{{73, 1}, 7}, {TypeKey(206), 5}, {{90, 1}, 9}}},
        {99, {{{73, 1}, 7}, {TypeKey(206), 5}}},
    };
    ASSERT_EQ(TypeKey(206), (PopKey{90, 2}));
    for (const auto& [floor, weights] : expected) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        PlayOwn(floor - 1);
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor), weights);
        EXPECT_EQ(TrapsOn(floor), (PopWeights{{{12, 0}, 4}}));
    }
}

}  // namespace
}  // namespace sim
