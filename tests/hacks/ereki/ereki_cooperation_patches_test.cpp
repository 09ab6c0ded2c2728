// ErekiCooperation's floor-start patches of the master data block, byte for
// byte against the pristine synthetic block, and its starting techniques.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/higi.h"
#include "game/records/item_tables.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Hook = void (hack::VeyraHack::*)();
using Write = std::pair<std::uint32_t, Bytes>;

// The bytes are taken over without any conversion, so this file itself must be saved in Shift-JIS,
// the encoding the expected texts have in the block. The length check on the long description
// relies on that: 55 full-width characters of 2 bytes plus 4 line breaks make 114, while UTF-8
// would give 169.
Bytes Sjis(const std::string& text) { return Bytes(text.begin(), text.end()); }
// One filler byte per replaced byte keeps everything behind a blanked stretch at its offset.
Bytes Nops(std::size_t count) { return Bytes(count, 0x06); }
// The low byte comes first: 258 is 0x0102 and becomes 02 01.
Bytes Le16(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

// Most checks compare the ordered list of writes from BlockWrites, which also shows a write that
// leaves a byte as it was. BlockBytes reads the end state instead, for places where the order does
// not matter. Offsets count from Block(), but the technique block lies at a fixed game address.
class ErekiCooperationPatchesTest : public sim::HakujaHackTest<hacks::VeyraHackErekiCooperation, 20> {
protected:
    // The last writes of a run of the hook, as data-block offsets.
    std::vector<Write> LastWrites(Hook hook, std::size_t count) {
        Run(hook);
        std::vector<Write> writes = BlockWrites();
        // A hook that wrote too little returns everything it did write. The comparison then fails
        // and prints the list, and no iterator is moved to before the beginning.
        if (writes.size() < count) return writes;
        return {writes.end() - static_cast<std::ptrdiff_t>(count), writes.end()};
    }
    Bytes BlockBytes(std::uint32_t offset, std::size_t count) {
        Bytes bytes;
        for (std::size_t i = 0; i < count; ++i) bytes.push_back(Mem().U8(Block() + offset + i));
        return bytes;
    }
    Bytes HigiBlock() {
        Bytes bytes;
        for (std::uint32_t i = 0; i < 12; ++i) bytes.push_back(Mem().U8(game::GameAddress(0xB714C0 + i)));
        return bytes;
    }
    void SetHigiBlock(std::uint8_t value) {
        for (std::uint32_t i = 0; i < 12; ++i) Mem().SetU8(game::GameAddress(0xB714C0 + i), value);
    }
};

const std::vector<Write> kHigiWrites = {
    {0x36B4D, {80}}, {0x36B50, {0}}, {0x36B51, {50}},
    {0x69539, Sjis("正面の相手を、魔方陣の力で\nファイト状態にする。\n"
                   "　　　　　　　　　　　　　　\n　　　　　　　　　　　　　　\n　　　　")},
    {0x6952D, Sjis("応援")}, {0x69532, Sjis("ａｉｄ")},
    {0xB80E7, {86}}, {0xB80EB, {50}},
    {0xB8103, Sjis("%sを 怒らせた！")},
    {0x694A4, Sjis("正面の相手を怒らせる。\n")},
    {0x69492, Sjis("激励　")}, {0x69499, Sjis("げきれい　")},
    {0xB802E, {1}}, {0xB802F, {184}}, {0xB80E0, {55}},
    {0xB8030, Nops(19)},
    {0xB8121, Nops(11)},
    {0xB8062, {16}},
    {0xB820D, {5}},
    {0x68C22, Sjis("気功波")}, {0x68C29, Sjis("きこうは　")},
    {0xB8784, {206}},
    {0x68C55, Sjis("大気功波")}, {0x68C5E, Sjis("だいきこうは")},
    {0xB88B8, {136}},
};

TEST_F(ErekiCooperationPatchesTest, TechniqueHookWritesItsValuesThenItsBytesAndTextsInOrder) {
    Play(5);
    ASSERT_EQ(kHigiWrites[3].second.size(), 114u);
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> values = {
        {312, 5}, {275, 2}, {264, 1}, {283, 2}, {292, 3}, {296, 3}, {294, 2},
        {295, 8}, {319, 10}, {331, 5}, {316, 7}, {271, 2}, {272, 4},
    };
    std::vector<Write> expected;
    for (const auto& [id, value] : values) {
        // The table's first record is id 255, and the value is the word at byte 4 of a record. Id
        // 312 is thus record 57.
        expected.push_back(
                {game::HigiTable::kStart.Value() + game::HigiTable::kRecordSize * (id - 255u) + 4, Le16(value)});
    }
    expected.insert(expected.end(), kHigiWrites.begin(), kHigiWrites.end());
    // Asking for exactly as many writes as expected leaves out whatever the hook wrote earlier.
    // Those earlier patches are checked below through the bytes they leave behind.
    EXPECT_EQ(LastWrites(&hack::VeyraHack::Cds1Higi, expected.size()), expected);
    // The MAIN and CAMP patches come first.
    EXPECT_EQ(BlockBytes(0xB8DAE, 1), Bytes{1});
    EXPECT_EQ(BlockBytes(0xB8DA8, 1), Bytes{0});
}

TEST_F(ErekiCooperationPatchesTest, CircuitAndAttackHooksReplaceThePristineBytes) {
    Play(5);
    struct Case {
        Hook hook;
        std::vector<Write> writes;  // the hook's last writes; some equal the pristine bytes
    };
    // The five blanked commands are 5 bytes long and start 0x29 bytes apart, from 0xB0C1 to
    // 0xB165.
    const Bytes blank = Nops(5);
    const Case cases[] = {
        {&hack::VeyraHack::Cds1Kairo,
         {{0xB0C1, blank}, {0xB0EA, blank}, {0xB113, blank}, {0xB13C, blank}, {0xB165, blank},
          {0x2B5F4, {0}}, {0x2B550, {87}}, {0x2B4B6, {87}}}},
        {&hack::VeyraHack::Cds1MonsterAttack,
         {{0x3ECDE, {99}}, {0x3EC4E, {2}}, {0x3EAE4, {2}}, {0x3ECF0, {99}}, {0x3EC60, {2}}, {0x3EAFB, {2}},
          {0x3ECF8, {99}}, {0x3EC68, {2}}, {0x3EB08, {2}}, {0x43C6B, {10}}, {0x43C7D, {5}}, {0x43C85, {3}},
          {0x3A023, Nops(19)}, {0x3A03A, {0x00, 0xB2}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastWrites(c.hook, c.writes.size()), c.writes);
    }
    // Against the pristine command and operands.
    EXPECT_EQ(Pristine(0xB0C1, 5), (Bytes{0x28, 0x88, 0x02, 0x00, 0x01}));
    EXPECT_EQ(Pristine(0x3ECDE, 1), Bytes{2});
    EXPECT_EQ(Pristine(0x43C6B, 1), Bytes{30});
    // The circuit table words before the blanks.
    Run(&hack::VeyraHack::Cds1Kairo);
    const std::vector<Write> all = BlockWrites();
    const auto circuitWord = [](std::uint16_t kind) {
        // Circuit records are 12 bytes long and begin with kind 606; the word sits at byte 3, so
        // it is not aligned. For 617 the offset from the start is 12 * 11 + 3 = 135.
        return game::CircuitRows::kStart.Value() + 12u * (kind - 606u) + 3;
    };
    // Twelve is the 4 table words at the front plus the 8 writes checked above at the end, so the
    // two checks cannot overlap.
    ASSERT_GE(all.size(), 12u);
    EXPECT_EQ(std::vector<Write>(all.begin(), all.begin() + 4),
              (std::vector<Write>{{circuitWord(624), Le16(258)}, {circuitWord(617), Le16(514)},
                                  {circuitWord(618), Le16(514)}, {circuitWord(625), Le16(514)}}));
}

TEST_F(ErekiCooperationPatchesTest, TextHookBlanksTheShopAndSetsTheMainByteAroundTheRefusal) {
    Play(5);
    Run(&hack::VeyraHack::Cds1Text);
    const std::vector<Write> writes = BlockWrites();
    // With at least three writes, the first and the last are different ones and something lies
    // between them.
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes.front(), (Write{0x90FE6, Nops(19)}));
    EXPECT_EQ(writes.back(), (Write{0x11A5E, {17}}));
    EXPECT_EQ(Pristine(0x11A5E, 1), Bytes{20});
    EXPECT_EQ(BlockBytes(0x85EF0, 8), Nops(8));
    EXPECT_EQ(BlockBytes(0x85F32, 14), Sjis("装着できない！"));
}

TEST_F(ErekiCooperationPatchesTest, ItemHookSetsCategoriesTheMamulBoxAndSectionFive) {
    Play(5);
    Run(&hack::VeyraHack::Cds1Item);
    EXPECT_EQ(BlockBytes(0x77DF7, 1), Bytes{255});
    // Box rows are 6 bytes long and begin with kind 414, so 448 is row 34 and its word at byte 4
    // lies 208 bytes into the table.
    const std::uint32_t mamul = game::ErekiBoxRows::kStart.Value() + 6u * (448 - 414) + 4;
    EXPECT_EQ(BlockBytes(mamul, 2), Le16(0));
    std::vector<Words> weights;
    std::vector<Words> section5;
    Run([&] {
        weights = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    });
    // Without this, a section with no rows would pass, because the loop would compare nothing.
    ASSERT_FALSE(weights.empty());
    // The 15 weights of a row add up to 100: 10 + 15 + 20 + 55.
    for (const Words& row : weights) EXPECT_EQ(row, (Words{0, 0, 10, 0, 0, 15, 0, 0, 0, 20, 0, 0, 0, 0, 55}));
    ASSERT_FALSE(section5.empty());
    for (const Words& row : section5) EXPECT_EQ(row, (Words{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0}));
    EXPECT_EQ(Mem().U16(DungeonStateAt(0x1B2)), 100);
}

TEST_F(ErekiCooperationPatchesTest, LayoutWordsFourAndFiveChangeOnFloor90Only) {
    // A marker that differs from the values the hook sets (1, 2 and 3), so a word still holding 7
    // was left alone.
    constexpr std::uint16_t kOld = 7;
    struct Case {
        std::uint16_t floor;
        std::vector<std::uint16_t> words;
    };
    for (const Case& c : {Case{90, {kOld, kOld, 2, 3, 1, 3, kOld, kOld}},
                          Case{91, {kOld, kOld, 2, 3, kOld, kOld, kOld, kOld}}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        SetCountWords(std::vector<std::uint16_t>(8, kOld));
        std::vector<Words> before;
        Run([&] { before = sim::SectionRows(Mem(), game::kSection4, 2, 17); });
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(CountWords(), c.words);
        std::vector<Words> after;
        Run([&] { after = sim::SectionRows(Mem(), game::kSection4, 2, 17); });
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // The snapshot is turned into the expectation: the first word of a row becomes 6, and
            // the other 16 must be as they were before the hook.
            before[i][0] = 6;
            EXPECT_EQ(after[i], before[i]);
        }
    }
}

TEST_F(ErekiCooperationPatchesTest, EveryFloorStartPutsThePatchesBack) {
    Play(5);
    StartFloor(6);
    EXPECT_EQ(BlockBytes(0x3A023, 19), Nops(19));
    EXPECT_EQ(BlockBytes(0xB8103, 15), Sjis("%sを 怒らせた！"));
    // The game restores a routine and a text in between.
    for (std::uint32_t offset : {0x3A023u, 0xB8103u, 0xB0C1u}) {
        // Nineteen bytes cover the longest of the three patches; the shorter ones, 15 and 5 bytes,
        // have some pristine bytes behind them put back as well. A hook that patched just once per
        // adventure would fail after the next floor start.
        const Bytes pristine = Pristine(offset, 19);
        for (std::size_t i = 0; i < pristine.size(); ++i) Mem().SetU8(Block() + offset + i, pristine[i]);
    }
    StartFloor(7);
    EXPECT_EQ(BlockBytes(0x3A023, 19), Nops(19));
    EXPECT_EQ(BlockBytes(0xB8103, 15), Sjis("%sを 怒らせた！"));
    EXPECT_EQ(BlockBytes(0xB0C1, 5), Nops(5));
}

TEST_F(ErekiCooperationPatchesTest, ANewAdventureOnFloor1GetsTheElevenTechniquesOnly) {
    ASSERT_EQ(game::HigiBitOf(256), (game::HigiBit{0, 0x02}));
    Play(1);
    // Starting with all bits set shows that the hook takes techniques away and does not merely add
    // its own.
    SetHigiBlock(0xFF);
    SetTotalTurns(1);
    NewTurn(11);
    Bytes expected(12, 0);
    expected[0] = 0x01;  // bit 0 of byte 0 belongs to no technique
    // Bits count up from id 255, so bit 7 of byte 9 is number 79 and would be id 334. The bits
    // that belong to no technique must survive the clearing, as must the last two bytes.
    expected[9] = 0x80;  // past id 333
    expected[10] = expected[11] = 0xFF;
    // Of the 13 techniques whose values the hook changes, 331 and 316 are not given.
    for (const int id : {312, 275, 264, 283, 292, 296, 294, 295, 319, 271, 272}) {
        const std::optional<game::HigiBit> bit = game::HigiBitOf(static_cast<std::uint16_t>(id));
        ASSERT_TRUE(bit.has_value());
        expected[bit->byteIndex] |= bit->mask;
    }
    EXPECT_EQ(HigiBlock(), expected);

    // A resumed adventure, or one on floor 2, keeps what the hero knows.
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
    };
    // Each case breaks one of the two conditions, floor 1 and total turn 1, and keeps the other,
    // so neither alone may reset the block.
    for (const Case c : {Case{1, 2}, Case{2, 1}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        SetHigiBlock(0xFF);
        SetTotalTurns(c.totalTurns);
        NewTurn(12);
        EXPECT_EQ(HigiBlock(), Bytes(12, 0xFF));
    }
}

}  // namespace
