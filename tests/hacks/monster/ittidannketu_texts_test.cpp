// The Ittidannketu hacks' companion lines and VeryHard's special attacks
// against the simulated game, through the real driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/patch_writers.h"
#include "ittidannketu_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A text must fill its site exactly; Shift-JIS characters count two bytes.
static_assert(game::TextFitsSite("%s「一致団結VH", 14));
static_assert(!game::TextFitsSite("%s「一致Hard", 14));
static_assert(!game::TextFitsSite("%s「一致Hard　　", 14));
static_assert(game::TextFitsSite("の 衰弱 攻撃！　", 16));

class IttidannketuTexts : public sim::IttidannketuTest {
protected:
    static std::string NameOf(Variant variant) { return variant == kHard ? "Hard" : "VeryHard"; }
    static Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    std::uint16_t BigEndianAt(std::uint32_t offset) {
        const Bytes bytes = Data(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
};

// Rows 8 and 20 of each class's column, and the byte behind each site kept.
TEST_F(IttidannketuTexts, CompanionLinesFillTheirSitesExactly) {
    struct Case {
        Variant variant;
        std::uint32_t offset;
        std::string_view text;
    };
    const Case cases[] = {
        {kHard, 0xA1FCA, "　ぽっちゃり体系って言われるけど、　　"},
        {kVeryHard, 0xA1FCA, "　一致団結VH未打開って言われるけど、　"},
        {kHard, 0xA17FB, "%s「人間は真理に対しては氷、"},
        {kVeryHard, 0xA17FB, "%s「そんなにお願いされても、"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " at " + std::to_string(c.offset));
        Play(c.variant, 5);
        const auto size = static_cast<std::uint32_t>(c.text.size());
        // Marks behind the site: the pristine byte, not a NUL.
        Mem().SetU8(Block() + c.offset + size, 0x5A);
        StartFloor(6);
        EXPECT_EQ(Data(c.offset, size), BytesOf(c.text));
        EXPECT_EQ(Data(c.offset + size, 1), Bytes{0x5A});
    }
}

// VeryHard's eleven attack writes in order, the kept sites left as they are;
// IttidannketuHard writes none of them.
TEST_F(IttidannketuTexts, AttackWritesOfVeryHard) {
    const std::vector<Write> expected = {
        {0x4C8CB, {60}},
        {0x26199, {5}}, {0x261B0, {10}}, {0x261BD, {20}},
        {0x48025, {60}},
        {0x3C86D, {30}},
        {0x27525, {0x01, 0x81}}, {0x27540, {0x01, 0x62}}, {0x27551, {0x01, 0x76}},
        {0x1CEBB, {0}}, {0x1CEC0, {0}}, {0x1CECA, {8}},
        {0x3AB95, {198}},
        {0x3AB99, {246}},
        {0x3AB56, BytesOf("の 衰弱 攻撃！　")},
        {0x24668, {50}},
        // Level 1 of both variables, then level 3 of both.
        {0x272F9, {25}}, {0x27373, {25}}, {0x27313, {45}}, {0x2738D, {15}},
        // Both comparison operands at the game's own 40.
        {0x474FA, {40}}, {0x47584, {40}},
    };
    PlayHard(5);
    StartFloor(6);
    for (const Write& write : expected) {
        const auto size = static_cast<std::uint32_t>(write.second.size());
        EXPECT_EQ(Data(write.first, size), Pristine(write.first, size)) << write.first;
    }

    PlayVeryHard(5);
    StartFloor(6);
    EXPECT_EQ(Data(0x3AB56, 16), BytesOf("の 衰弱 攻撃！　"));
    Run(&hack::VeyraHack::Cds1MonsterAttack);
    EXPECT_EQ(BlockWrites(), expected);
    for (const std::uint32_t kept : {0x4C8B1U, 0x4C8C3U, 0x24601U, 0x2464EU, 0x24660U, 0x2730BU, 0x27385U}) {
        EXPECT_EQ(Data(kept, 1), Pristine(kept, 1)) << kept;
    }
}

// On every new turn the second staff family's three kinds: the third list
// drawn first, the second always 363.
TEST_F(IttidannketuTexts, SecondStaffFamilyDrawnOnEveryNewTurn) {
    struct Case {
        std::vector<int> draws;  // third, second, first list
        std::uint16_t first, second, third;
    };
    const Case cases[] = {
        {{1, 0, 0}, 370, 363, 363},
        {{0, 0, 1}, 362, 363, 370},
        {{3, 7, 2}, 370, 363, 363},
    };
    PlayVeryHard(5);
    StartFloor(6);
    std::uint16_t turns = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("draws " + std::to_string(c.draws[0]) + std::to_string(c.draws[1]) + std::to_string(c.draws[2]));
        NewTurn(++turns, c.draws);
        EXPECT_EQ(BigEndianAt(0x27A9E), c.first);
        EXPECT_EQ(BigEndianAt(0x27AB9), c.second);
        EXPECT_EQ(BigEndianAt(0x27ACA), c.third);
    }
    // Turn after turn: the middle site never changes, the others take both
    // kinds of their lists.
    std::set<std::uint16_t> firsts, thirds;
    for (int k = 0; k < 8; ++k) {
        NewTurn(++turns, {k % 3, k, k / 2});
        firsts.insert(BigEndianAt(0x27A9E));
        EXPECT_EQ(BigEndianAt(0x27AB9), 363);
        thirds.insert(BigEndianAt(0x27ACA));
    }
    EXPECT_EQ(firsts, (std::set<std::uint16_t>{362, 370}));
    EXPECT_EQ(thirds, (std::set<std::uint16_t>{363, 370}));
}

}  // namespace
