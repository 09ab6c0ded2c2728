// The QuarterHamabe chain's monster special attacks: the floor start's sites,
// texts and routine per class and floor, and the new turn's staff kinds,
// variable constants and QHFrightNight's day and night operands.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/memory/staged_writes.h"
#include "game/script/chr_guard_chain_routines.h"
#include "quarter_hamabe_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Expected = std::vector<std::pair<std::uint32_t, Bytes>>;

// A byte no site holds, so that every site the hook leaves shows as kept.
constexpr std::uint8_t kUntouched = 0xEE;

struct Site {
    std::uint32_t offset;
    std::uint32_t count = 1;
};
// Every site of the floor start's steps, the kept sites of its patches among them.
constexpr Site kFloorStartSites[] = {
    {0x83021}, {0x83029}, {0x2E206, 4}, {0x243B2}, {0x243C4}, {0x243CC}, {0x2441D}, {0x243D3},
    {0x24424}, {0x2443B, 35}, {0x2246D}, {0x2246E}, {0x1F19D}, {0x1ED56}, {0x1DFDA}, {0x1DFEC},
    {0x1DFF4}, {0x4C8B1}, {0x4C8C3}, {0x4C8CB}, {0x4C0A0}, {0x1E79B, 5}, {0x4B987}, {0x4B999},
    {0x4B9A1}, {0x26199}, {0x261B0}, {0x261BD}, {0x48025}, {0x3A22B}, {0x3A230}, {0x3A242},
    {0x3A247}, {0x3A259}, {0x3A25E}, {0x3A266}, {0x3A26B}, {0x27A9E, 2}, {0x27AB9, 2}, {0x27ACA, 2},
    {0x1F6B0}, {0x1F6C2}, {0x1F6CA}, {0x1CA90}, {0x1CAAA}, {0x1CABA}, {0x1CCFB}, {0x1CD10},
    {0x1CD25}, {0x1CD00, 2}, {0x1CD15, 2}, {0x1CD2A, 2}, {0x3C86D}, {0x48CC6}, {0x1F413}, {0x1F42A},
    {0x1F432}, {0x1E4FB}, {0x34C3A}, {0x3AB95}, {0x3AB99}, {0x3AB56, 16}, {0x2189B, 2}, {0x21865, 33},
    {0x39AD2}, {0x39AEA}, {0x39AF8},
};

Bytes TextBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
Bytes U16BE(std::uint16_t value) { return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)}; }

class QuarterHamabeAttacks : public sim::QuarterHamabeTest {
protected:
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    void Fill(std::uint32_t offset, std::uint32_t count, std::uint8_t byte = kUntouched) {
        Mem().SetBytes(Block() + offset, Bytes(count, byte));
    }
    static Expected FloorStartBytes(Chain hack, std::uint16_t f);
    // The hook alone, inside a tick, its writes staged as the floor start's are.
    std::vector<Write> RunStaged(const std::vector<int>& draws, Step step) {
        return RunDrawing(draws, [&] {
            const game::StagedWrites staged;
            (Current().*step)();
        });
    }
};

// Each class's floor-start bytes per floor, from the table of steps.
Expected QuarterHamabeAttacks::FloorStartBytes(Chain hack, std::uint16_t f) {
    const bool q = hack == Chain::kQuarterHamabe;
    const bool fn = hack == Chain::kFrightNight;
    const auto in = [f](int first, int last) { return first <= f && f <= last; };
    const auto b = [](int value) { return Bytes{static_cast<std::uint8_t>(value)}; };
    Expected e;
    e.emplace_back(0x83021, b(in(76, 99) ? (fn ? 60 : 50) : 30));
    e.emplace_back(0x2E206, Bytes{0x70, 0x02, 0x00, 0x69});
    if (fn) e.emplace_back(0x2441D, Bytes{0xF6});
    e.emplace_back(0x24424, b(in(90, 99) ? 198 : 201));
    e.emplace_back(0x2443B, TextBytes(in(90, 99) ? "最大ＨＰが減ってしまった！　　　 　"
                                                 : "最大満腹度が%d％に なってしまった！"));
    e.emplace_back(0x2246E, b(in(90, 99) ? 179 : 174));
    e.emplace_back(0x1F19D, b(in(90, 99) ? 6 : 5));
    e.emplace_back(0x1ED56, b(in(90, 99) ? 6 : 5));
    if (q) e.emplace_back(0x1DFF4, b(in(90, 99) ? 30 : 25));
    if (!q) e.emplace_back(0x1DFF4, b(in(76, 89) ? (fn ? 50 : 40) : in(90, 99) ? 60 : (fn ? 30 : 25)));
    if (!q) {
        const bool shallow = in(1, 75);
        e.emplace_back(0x4C8B1, b(shallow ? 20 : 40));
        e.emplace_back(0x4C8C3, b(shallow ? 30 : 40));
        e.emplace_back(0x4C8CB, b(40));
        e.emplace_back(0x4C0A0, b(shallow ? 50 : (fn ? 100 : 80)));
        e.emplace_back(0x1E79B, shallow ? Bytes{0x1F, 0xB0, 0x02, 0x70, 0x09} : Bytes{0x1F, 0xB0, 0x02, 0x00, 0x04});
        e.emplace_back(0x4B9A1, b(fn || in(76, 99) ? 2 : 3));
        e.emplace_back(0x261BD, b(fn ? 40 : in(76, 99) ? 30 : 10));
        e.emplace_back(0x1E4FB, b(1));
        e.emplace_back(0x2189B, in(92, 99) ? Bytes{0x00, 0xB2} : Bytes{0x00, 0x94});
        e.emplace_back(0x21865, TextBytes(in(92, 99) ? "雑草に なってしまった！　　　　　"
                                                     : "大きなおにぎりに なってしまった！"));
    }
    if (fn) {
        const bool shallow = in(1, 75);
        e.emplace_back(0x26199, b(10));
        e.emplace_back(0x261B0, b(20));
        e.emplace_back(0x48025, b(127));
        e.emplace_back(0x3A266, b(in(76, 99) ? 20 : 10));
        e.emplace_back(0x3A26B, b(in(76, 99) ? 20 : 10));
        e.emplace_back(0x27A9E, U16BE(shallow ? 376 : 362));
        e.emplace_back(0x27AB9, U16BE(shallow ? 363 : 377));
        e.emplace_back(0x27ACA, U16BE(377));
        e.emplace_back(0x1F6CA, b(shallow ? 13 : 26));
        e.emplace_back(0x1CABA, b(50));
        e.emplace_back(0x1CD25, b(127));
        e.emplace_back(0x1CD2A, U16BE(shallow ? 6000 : 2000));
        e.emplace_back(0x3C86D, b(127));
        e.emplace_back(0x48CC6, b(35));
        e.emplace_back(0x1F413, b(in(1, 25) ? 20 : in(26, 50) ? 30 : in(51, 75) ? 40 : in(76, 99) ? 60 : 20));
        // The day values: the blinding operand 30, the 0x079E operands the game's.
        e.emplace_back(0x39AD2, b(10));
        e.emplace_back(0x39AEA, b(10));
        e.emplace_back(0x39AF8, b(10));
    }
    e.emplace_back(0x34C3A, b(in(1, 75) ? 37 : 116));
    const bool gameBlinding = fn && in(76, 78);
    e.emplace_back(0x3AB95, b(gameBlinding ? 70 : 82));
    e.emplace_back(0x3AB99, b(q ? 20 : 30));
    e.emplace_back(0x3AB56, TextBytes(gameBlinding ? "の 目潰し 攻撃！" : "は閃光を放った！"));
    return e;
}

// Per class and floor: every step's site byte for byte, the sites a class
// does not write (and the kept ones) untouched, routine 3418 linked, and the
// bytes behind the three texts left alone.
TEST_F(QuarterHamabeAttacks, FloorStartSitesByClassAndFloor) {
    constexpr std::uint16_t kFloors[] = {0, 75, 76, 78, 79, 89, 90, 91, 92, 99, 100};
    constexpr Site kTextEnds[] = {{0x2443B + 35}, {0x3AB56 + 16}, {0x21865 + 33}};
    for (const Chain hack : kChain) {
        Play(hack, 5);
        std::vector<Write> routine;
        Run([&] {
            game::WriteChrRoutine3418(3418);
            routine = BlockWrites();
        });
        ASSERT_FALSE(routine.empty());
        for (const std::uint16_t floor : kFloors) {
            SCOPED_TRACE(testing::Message() << ChainName(hack) << " floor " << floor);
            StartFloor(floor);
            for (const Site& site : kFloorStartSites) Fill(site.offset, site.count);
            for (const auto& [offset, bytes] : routine) Fill(offset, static_cast<std::uint32_t>(bytes.size()), 0);
            Bytes behind;
            for (const Site& end : kTextEnds) behind.push_back(GameByte(end.offset));

            RunStaged({}, &hack::VeyraHack::Cds1MonsterAttack);

            const Expected expected = FloorStartBytes(hack, floor);
            std::size_t watched = 0;
            for (const Site& site : kFloorStartSites) {
                Bytes want(site.count, kUntouched);
                for (const auto& [offset, bytes] : expected) {
                    if (offset != site.offset || bytes.size() != site.count) continue;
                    want = bytes;
                    ++watched;
                }
                EXPECT_EQ(GameBytes(site.offset, site.count), want) << std::hex << site.offset;
            }
            EXPECT_EQ(watched, expected.size());
            for (const auto& [offset, bytes] : routine) {
                EXPECT_EQ(GameBytes(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << std::hex << offset;
            }
            Bytes after;
            for (const Site& end : kTextEnds) after.push_back(GameByte(end.offset));
            EXPECT_EQ(after, behind);
        }
    }
}

// The three staff sites of the staff-using family, and 0x1E4FB.
constexpr std::array<std::uint32_t, 3> kStaffSites{0x27525, 0x27540, 0x27551};
constexpr std::uint32_t kB002Constant = 0x1E4FB;

// The staff kinds over scripted draws (one per list, in level order; a
// draw picks entry draw mod the list's length), then 0x1E4FB's draw on
// floors 76-99. Sites a class leaves keep the zero the test put there.
TEST_F(QuarterHamabeAttacks, NewTurnStaffKindsAndB002Constant) {
    struct Case {
        Chain hack;
        std::uint16_t floor;
        std::vector<int> draws;
        std::array<std::uint16_t, 3> kinds;
        std::uint8_t b002;
    };
    // FrightNight's last draw is its n, never looked at here.
    const Case cases[] = {
        // {361 x5, 354 x2, 374} on 76-99, else {361}.
        {Chain::kQuarterHamabe, 76, {4}, {0, 0, 361}, kUntouched},
        {Chain::kQuarterHamabe, 99, {5}, {0, 0, 354}, kUntouched},
        {Chain::kQuarterHamabe, 90, {7}, {0, 0, 374}, kUntouched},
        {Chain::kQuarterHamabe, 75, {7}, {0, 0, 361}, kUntouched},
        {Chain::kQuarterHamabe, 100, {5}, {0, 0, 361}, kUntouched},
        // {356, 357 x5}, {360 x6, 385 x3, 380}, deep {361 x6, 369 x2, 374, 381}, 3 + draw mod 2.
        {Chain::kHard, 76, {0, 6, 6, 0}, {356, 385, 369}, 3},
        {Chain::kHard, 99, {1, 9, 8, 1}, {357, 380, 374}, 4},
        {Chain::kHard, 80, {5, 5, 9, 3}, {357, 360, 381}, 4},
        // Shallow {360 x5, 383 x2, 357 x2, 354}; 0x1E4FB untouched.
        {Chain::kHard, 75, {0, 0, 5}, {356, 360, 383}, kUntouched},
        {Chain::kHard, 0, {0, 0, 7}, {356, 360, 357}, kUntouched},
        {Chain::kHard, 100, {0, 0, 9}, {356, 360, 354}, kUntouched},
        // Deep: 361, 369, 374, 381, 360 by weights 50, 20, 12, 8, 10; 4 + draw mod 2.
        // The drawn kind goes to the site as a list of one, which takes a draw of its own.
        {Chain::kFrightNight, 76, {0, 0, 49, 0, 0, 0}, {356, 360, 361}, 4},
        {Chain::kFrightNight, 95, {0, 0, 50, 7, 1, 0}, {356, 360, 369}, 5},
        {Chain::kFrightNight, 99, {0, 0, 81, 0, 0, 0}, {356, 360, 374}, 4},
        {Chain::kFrightNight, 80, {0, 0, 89, 0, 0, 0}, {356, 360, 381}, 4},
        {Chain::kFrightNight, 85, {0, 0, 199, 0, 0, 0}, {356, 360, 360}, 4},
        {Chain::kFrightNight, 75, {1, 6, 5, 0}, {357, 385, 383}, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ChainName(c.hack) << " floor " << c.floor << " draw " << c.draws[0]);
        Play(c.hack, c.floor);
        for (const std::uint32_t site : kStaffSites) Fill(site, 2, 0);
        Fill(kB002Constant, 1);
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(drawsLeft, 0u);
        std::array<std::uint16_t, 3> kinds{};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const Bytes bytes = GameBytes(kStaffSites[i], 2);
            kinds[i] = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(GameByte(kB002Constant), c.b002);
        // The same draws again: everything is in place already.
        EXPECT_TRUE(RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack).empty());
    }
}

// QHFrightNight's n: drawn on every new turn and floor, by day and at night,
// 1, 2 or 3 by weights 40, 35 and 25 (never 0), the same at both places.
TEST_F(QuarterHamabeAttacks, FrightNightB002SetsTakeOneDrawnN) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
        int draw;
        std::uint8_t n;
    };
    const Case cases[] = {
        {5, 100, 0, 1}, {5, 100, 39, 1}, {40, 700, 40, 2}, {40, 700, 74, 2}, {95, 1600, 75, 3},
        {95, 100, 99, 3}, {0, 100, 100, 1}, {100, 700, 174, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw);
        Play(Chain::kFrightNight, c.floor);
        SetTotalTurns(c.totalTurns);
        Fill(0x45E42, 6);
        Fill(0x45E5A, 6);
        // The staff draws first (on 76-99 the weighted kind, its list of one
        // and 0x1E4FB's too), then n.
        const bool deep = c.floor >= 76 && c.floor <= 99;
        std::vector<int> draws = deep ? std::vector<int>{0, 0, 0, 0, 0} : std::vector<int>{0, 0, 0};
        draws.push_back(c.draw);
        RunDrawing(draws, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(drawsLeft, 0u);
        const Bytes set{0x1F, 0xB0, 0x02, 0x00, c.n, 0x06};
        EXPECT_EQ(GameBytes(0x45E42, 6), set);
        EXPECT_EQ(GameBytes(0x45E5A, 6), set);
    }
}

// QHFrightNight's blinding operand and the three 0x079E operands by floor,
// by day and at night (t = total turns mod 1000 from 501, from 251 in
// dungeon type 27, on floors 11-99 only); untouched where night writes
// neither.
TEST_F(QuarterHamabeAttacks, FrightNightDayAndNightOperands) {
    constexpr std::uint8_t kGame = 10;
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
        std::uint8_t type;
        std::uint8_t blinding;
        std::uint8_t operands;
    };
    const Case cases[] = {
        // Day: 30 and the game's operands everywhere.
        {5, 1500, 16, 30, kGame}, {74, 1500, 16, 30, kGame}, {77, 1500, 16, 30, kGame},
        {95, 2500, 16, 30, kGame}, {95, 1250, 27, 30, kGame},
        // Night never falls on floors 0-10 nor above 99.
        {10, 1501, 16, 30, kGame}, {0, 1999, 16, 30, kGame}, {100, 1501, 16, 30, kGame},
        // Night on 11-74 writes neither.
        {11, 1501, 16, kUntouched, kUntouched}, {74, 1999, 16, kUntouched, kUntouched},
        {40, 1251, 27, kUntouched, kUntouched},
        // From 75 the operands, from 76 the blinding operand.
        {75, 1501, 16, kUntouched, 50}, {76, 1501, 16, 255, 50}, {78, 1501, 16, 255, 50},
        {79, 1501, 16, 50, 50}, {99, 1999, 16, 50, 50}, {90, 1251, 27, 50, 50},
        {76, 1251, 27, 255, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " turns " << c.totalTurns << " type "
                                        << int{c.type});
        Play(Chain::kFrightNight, c.floor, c.type);
        SetTotalTurns(c.totalTurns);
        Fill(0x3AB99, 1);
        for (const std::uint32_t site : {0x39AD2u, 0x39AEAu, 0x39AF8u}) Fill(site, 1);
        RunDrawing({}, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(GameByte(0x3AB99), c.blinding);
        EXPECT_EQ((Bytes{GameByte(0x39AD2), GameByte(0x39AEA), GameByte(0x39AF8)}),
                  Bytes(3, c.operands));
    }
}

// Through the driver at night on floor 95: the floor start leaves the day
// values and 0x1E4FB at 1 until a new turn; a new turn writes the night's,
// and a tick of the same turn writes nothing of them.
TEST_F(QuarterHamabeAttacks, FrightNightThroughTheDriver) {
    Play(Chain::kFrightNight, 5);
    SetTotalTurns(1700);
    StartFloor(95);
    EXPECT_EQ(GameByte(0x3AB99), 30);
    EXPECT_EQ((Bytes{GameByte(0x39AD2), GameByte(0x39AEA), GameByte(0x39AF8)}), Bytes(3, 10));
    EXPECT_EQ(GameByte(kB002Constant), 1);
    Fill(0x45E42, 6);
    Fill(0x45E5A, 6);
    NewTurn(6);
    EXPECT_EQ(GameByte(0x3AB99), 50);
    EXPECT_EQ((Bytes{GameByte(0x39AD2), GameByte(0x39AEA), GameByte(0x39AF8)}), Bytes(3, 50));
    EXPECT_TRUE(GameByte(kB002Constant) == 4 || GameByte(kB002Constant) == 5);
    const Bytes set = GameBytes(0x45E42, 6);
    EXPECT_EQ(GameBytes(0x45E5A, 6), set);
    EXPECT_TRUE(set[4] >= 1 && set[4] <= 3) << int{set[4]};
    DriverTick();
    for (const auto& [offset, bytes] : BlockWrites()) {
        for (const Site& site : {Site{0x3AB99}, Site{0x39AD2}, Site{0x39AEA}, Site{0x39AF8}, Site{kB002Constant},
                                 Site{0x45E42, 6}, Site{0x45E5A, 6}, Site{0x27525, 2}, Site{0x27540, 2},
                                 Site{0x27551, 2}}) {
            EXPECT_FALSE(offset < site.offset + site.count && site.offset < offset + bytes.size()) << std::hex << offset;
        }
    }
}

}  // namespace
