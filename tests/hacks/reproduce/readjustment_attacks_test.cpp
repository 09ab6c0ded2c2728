// The Readjustment pair's monster attacks: the floor start's attack bytes and
// text, the staff kinds of a new turn by dungeon type and floor, and type 17's
// trap byte by the hero's level.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/readjustment.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kinds = std::array<std::uint16_t, 5>;

// The five staff sites in patch order.
constexpr std::array<std::uint32_t, 5> kStaffSites{0x27525, 0x27540, 0x27551, 0x27A9E, 0x27AB9};
constexpr std::uint32_t kTrapByte = 0x8E32E;
constexpr std::array<std::uint32_t, 3> kAttackValueSites{0x39AD2, 0x39AEA, 0x39AF8};

class ReadjustmentAttacks : public sim::MonsterHackTest {
protected:
    enum class Pair : std::uint8_t { kNormal, kHard };
    static constexpr Pair kPair[] = {Pair::kNormal, Pair::kHard};
    static const char* NameOf(Pair hack) { return hack == Pair::kHard ? "ReadjustmentHard" : "Readjustment"; }

    // The deep block for the types with rules, the synthetic one for the others.
    void Play(Pair hack, std::uint8_t type, std::uint16_t floor) {
        const bool ruled = type == 15 || type == 16 || type == 17 || type == 22;
        const sim::DungeonBlockSpec spec = ruled ? sim::DeepDungeonSpec(type) : sim::SyntheticDungeonSpec(type);
        if (hack == Pair::kHard) {
            SelectIn<hacks::VeyraHackReadjustmentHard>(spec, floor);
        } else {
            SelectIn<hacks::VeyraHackReadjustment>(spec, floor);
        }
    }
    // The current floor number as the dungeon state holds it, past the block's floors too.
    void SetCurrentFloor(std::uint16_t floor) {
        Mem().SetU16(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCurrentFloor.Offset(),
                     floor);
        Tick();
    }
    void SetHeroLevel(std::uint8_t level) {
        Mem().SetU8(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kLevel.Offset(), level);
        Tick();
    }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    // Zero at every staff site, so that a kind the game holds pristine shows as written.
    void ClearStaffSites() {
        for (const std::uint32_t site : kStaffSites) Mem().SetBytes(Block() + site, Bytes{0, 0});
    }
    Kinds StaffsInGame() {
        Kinds kinds{};
        for (std::size_t i = 0; i < kStaffSites.size(); ++i) {
            const Bytes bytes = GameBytes(kStaffSites[i], 2);
            kinds[i] = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
        }
        return kinds;
    }
    std::vector<Write> NewTurnHook(const std::vector<int>& draws) {
        return RunDrawing(draws, &hack::VeyraHack::Cds3MonsterAttack);
    }
};

// Each site's kind by type and floor. A drawn kind takes its draw before
// the site's own: the draws list both, in site order.
TEST_F(ReadjustmentAttacks, StaffKindsByTypeAndFloor) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::vector<int> draws;
        Kinds kinds;
    };
    const Case cases[] = {
        // Type 16: the second site over the five kinds of its list on an even floor, 374 on an odd one.
        {16, 70, {0, 0, 0, 0, 0, 0}, {378, 354, 361, 376, 363}},
        {16, 70, {0, 1, 0, 0, 0, 0}, {378, 355, 361, 376, 363}},
        {16, 70, {0, 2, 0, 0, 0, 0}, {378, 360, 361, 376, 363}},
        {16, 70, {0, 3, 0, 0, 0, 0}, {378, 357, 361, 376, 363}},
        {16, 70, {0, 9, 0, 0, 0, 0}, {378, 361, 361, 376, 363}},
        {16, 71, {0, 0, 0, 0, 0}, {378, 374, 361, 362, 363}},
        {16, 86, {0, 2, 0, 0, 0, 0}, {374, 360, 361, 362, 370}},
        {16, 3, {0, 0, 0, 0, 0}, {357, 356, 361, 376, 363}},
        {16, 12, {0, 0, 0, 0, 0}, {357, 352, 361, 376, 363}},
        {16, 18, {0, 0, 3, 0, 0, 0}, {357, 360, 363, 376, 363}},
        {16, 37, {1, 0, 0, 0, 0, 0}, {358, 360, 361, 367, 363}},
        {16, 78, {0, 0, 0, 0, 0, 0}, {378, 354, 361, 370, 363}},
        {16, 0, {0, 0, 0, 0, 0}, {357, 360, 361, 376, 363}},
        {16, 100, {0, 0, 0, 0, 0}, {357, 360, 361, 376, 363}},
        // Type 15: on floor 85 the first site drawn, the second 374; no rule for the fifth.
        {15, 85, {1, 0, 0, 0, 0, 0}, {355, 374, 361, 376, 363}},
        {15, 84, {0, 4, 0, 0, 0, 0}, {378, 361, 361, 370, 363}},
        {15, 27, {2, 0, 0, 0, 0, 0}, {383, 360, 361, 367, 363}},
        {15, 45, {0, 0, 0, 0, 0}, {357, 360, 361, 362, 363}},
        // Type 22: the second-site rules of type 16 on the first site.
        {22, 3, {0, 0, 0, 0, 0}, {356, 360, 361, 376, 363}},
        {22, 86, {3, 0, 4, 0, 0, 0, 0}, {357, 361, 361, 362, 370}},
        {22, 69, {0, 0, 0, 0, 0}, {374, 378, 361, 376, 363}},
        // Type 17, whose rules from floor 51 on go on past floor 99.
        {17, 2, {0, 0, 0, 0, 0}, {357, 356, 361, 376, 363}},
        {17, 14, {0, 0, 0, 0, 0}, {357, 357, 361, 376, 363}},
        {17, 12, {0, 0, 1, 0, 0, 0}, {357, 360, 356, 376, 363}},
        {17, 20, {1, 0, 0, 0, 0, 0}, {358, 360, 361, 376, 363}},
        {17, 28, {0, 2, 0, 0, 0, 0}, {374, 360, 361, 367, 363}},
        {17, 77, {0, 3, 0, 0, 0, 0}, {378, 357, 361, 362, 370}},
        {17, 120, {0, 1, 0, 0, 0, 0}, {374, 355, 361, 376, 363}},
    };
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(hack) << " type " << int{c.type} << " floor " << c.floor
                                            << " draw " << c.draws[1]);
            Play(hack, c.type, 5);
            SetCurrentFloor(c.floor);
            ClearStaffSites();
            NewTurnHook(c.draws);
            EXPECT_EQ(StaffsInGame(), c.kinds);
            EXPECT_EQ(drawsLeft, 0u);
            // The same draws again: every kind is in place already.
            EXPECT_TRUE(NewTurnHook(c.draws).empty());
        }
    }
}

// Type 17's trap byte follows the hero's level; a level past the table's
// last takes its last entry.
TEST_F(ReadjustmentAttacks, TrapByteByHeroLevel) {
    struct Case {
        std::uint8_t level;
        std::uint8_t trapByte;
    };
    const Case cases[] = {{0, 30}, {10, 35}, {99, 88}, {150, 88}, {255, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        Play(Pair::kNormal, 17, 5);
        SetHeroLevel(c.level);
        Mem().SetU8(Block() + kTrapByte, 0);
        NewTurnHook({});
        EXPECT_EQ(GameByte(kTrapByte), c.trapByte);
    }
    // Other types leave it as it is.
    Play(Pair::kNormal, 16, 5);
    SetHeroLevel(10);
    Mem().SetU8(Block() + kTrapByte, 0);
    NewTurnHook({});
    EXPECT_EQ(GameByte(kTrapByte), 0);
}

// A type without rules: a new turn writes nothing, nor draws.
TEST_F(ReadjustmentAttacks, OtherTypesWriteNothing) {
    for (const std::uint8_t type : {std::uint8_t{2}, std::uint8_t{18}}) {
        SCOPED_TRACE(testing::Message() << "type " << int{type});
        Play(Pair::kNormal, type, 5);
        SetCurrentFloor(70);
        ClearStaffSites();
        EXPECT_TRUE(NewTurnHook({7}).empty());
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(StaffsInGame(), Kinds{});
    }
}

// Through the driver: a new turn draws the second site from its list, a tick
// without one leaves the sites alone.
TEST_F(ReadjustmentAttacks, NewTurnThroughTheDriver) {
    Play(Pair::kHard, 16, 70);
    ClearStaffSites();
    NewTurn(11);
    const Kinds kinds = StaffsInGame();
    EXPECT_EQ(kinds[0], 378);
    const std::array<std::uint16_t, 5> list{354, 355, 360, 357, 361};
    EXPECT_NE(std::find(list.begin(), list.end(), kinds[1]), list.end()) << kinds[1];
    EXPECT_EQ(kinds[3], 376);
    ClearStaffSites();
    DriverTick();
    EXPECT_EQ(StaffsInGame(), Kinds{});
}

// The floor start's bytes and text in both classes; the hard one's three
// attack values by floor.
TEST_F(ReadjustmentAttacks, FloorStartBytes) {
    struct Case {
        Pair hack;
        std::uint16_t floor;
        Bytes attackValues;
    };
    const Case cases[] = {
        {Pair::kNormal, 49, {0, 0, 0}},
        {Pair::kNormal, 50, {0, 0, 0}},
        {Pair::kHard, 49, {10, 10, 10}},
        {Pair::kHard, 50, {20, 20, 20}},
    };
    constexpr std::string_view kText = "はペロペロなめた";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.hack) << " floor " << c.floor);
        Play(c.hack, 16, 5);
        for (const std::uint32_t site : kAttackValueSites) Mem().SetU8(Block() + site, 0);
        StartFloor(c.floor);
        EXPECT_EQ(GameByte(0x3AB95), 202);
        EXPECT_EQ(GameByte(0x3AB99), 99);
        EXPECT_EQ(GameBytes(0x3AB56, 16), Bytes(kText.begin(), kText.end()));
        EXPECT_EQ(GameBytes(0x3AB66, 1), Pristine(0x3AB66, 1));
        EXPECT_EQ(GameByte(0x26963), 0x0A);
        EXPECT_EQ(GameByte(0x26957), 0x0A);
        Bytes values;
        for (const std::uint32_t site : kAttackValueSites) values.push_back(GameByte(site));
        EXPECT_EQ(values, c.attackValues);
    }
}

}  // namespace
