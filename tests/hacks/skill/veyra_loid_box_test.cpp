// VeyraLoid's box and techniques through the real driver and per-object pass
// on a type-16 floor: the techniques the box's abilities grant at a turn
// change, the two techniques switched each turn, the floor start's texts,
// the box's capacity, shop state and broken ability, and the starting box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "items/original_item.h"
#include "items/original_traps.h"
#include "support/synthesis_monster.h"
#include "veyra_loid_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Places a box with chosen ability numbers, runs the hack over it and compares technique bits,
// script bytes, records and counters in game memory with worked cases. Abilities travel in two
// steps: a DriverTick lets the hack see the box, and the next NewTurn turns what it saw into
// technique bits. Tests that edit the box therefore tick before they change the turn. The classes
// derived from this one add helpers for the starting box and for newly found items.
class VeyraLoidBoxTest : public sim::VeyraLoidTest {
protected:
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Converts nothing: it copies the literal's own bytes, so the build must give full-width
    // characters their two-byte game encoding. The view ends before the literal's terminating
    // zero, so a test that expects one appends it.
    static Bytes Sjis(std::string_view text) { return Bytes(text.begin(), text.end()); }
    std::uint16_t Cost(std::uint16_t id) {
        std::uint16_t cost = 0;
        // The field is read inside Run and handed out through the captured reference.
        Run([&] { cost = game::HigiField4Of(id, game::DataSource::kGame); });
        return cost;
    }
    // The hack on floor 5 whose pass has seen the box, then a turn change.
    void PlayAndTurn() {
        Play(5);
        DriverTick();
        NewTurn(11);
    }
};

// How often an ability number occurs matters, since a second copy can grant a further technique:
// {9} gives 278, and {9, 9} adds 312. The techniques are listed in ascending order because the
// vectors are compared element by element.
struct GrantCase {
    std::vector<std::uint8_t> abilities;
    std::vector<std::uint16_t> techniques;
};

TEST_F(VeyraLoidBoxTest, AbilitiesGrantTheirTechniquesAtTheTurnChange) {
    // The first three rows show a combination: 19 alone gives 324 and 15 alone gives 296, but
    // together they also give 294. Abilities 16, 20, 21, 23 and 24 grant nothing by themselves.
    const GrantCase cases[] = {
        {{19, 15}, {294, 296, 324}},
        {{19}, {324}},
        {{15}, {296}},
        {{9, 9}, {278, 312}},
        {{9}, {278}},
        {{16}, {}}, {{20}, {}}, {{21}, {}}, {{23}, {}}, {{24}, {}},
        {{1, 2, 3, 4, 5, 6, 7}, {256, 265, 266, 267, 268, 270, 307}},
        {{8, 10, 13, 14, 17, 22}, {302, 315, 321, 322, 326, 328}},
        {{11, 11, 12, 12, 13, 13}, {302, 319, 323, 325, 329, 331}},
        {{18, 18}, {281, 330}},
        {{12}, {329}},
    };
    for (const GrantCase& c : cases) {
        // Clears what the previous row granted, so each row shows only its own abilities.
        SetGameHigi({});
        PlaceBox(c.abilities);
        PlayAndTurn();
        EXPECT_EQ(Techniques(), c.techniques) << testing::PrintToString(c.abilities);
    }
}

TEST_F(VeyraLoidBoxTest, ACursedBoxOrOneOnTheFloorLeavesNoTechnique) {
    PlaceBox({1, 7});
    PlayAndTurn();
    // ASSERT, because the empty results further down prove nothing unless the box granted
    // something to begin with.
    ASSERT_EQ(Techniques(), (std::vector<std::uint16_t>{256, 265}));

    // Set replaces the whole flag value, so the identified flag is repeated and the curse is the
    // only difference.
    game.Item(kBoxRecord).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed);
    DriverTick();
    NewTurn(12);
    EXPECT_TRUE(Techniques().empty());

    // Lifting the curse brings both techniques back, which shows that the curse suspended the
    // abilities and did not erase them from the box.
    game.Item(kBoxRecord).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
    DriverTick();
    NewTurn(13);
    EXPECT_EQ(Techniques(), (std::vector<std::uint16_t>{256, 265}));

    // The box is neither cursed nor emptied here, so its place alone must take the techniques
    // away.
    game.Item(kBoxRecord).PlaceState(ItemRecord::kPlaceState16);
    DriverTick();
    NewTurn(14);
    EXPECT_TRUE(Techniques().empty());
}

TEST_F(VeyraLoidBoxTest, BitsOutsideTheTechniquesStayAsTheyAre) {
    game::HigiFlags all;
    // With every bit set and an empty box, each technique bit must be cleared, and any other bit
    // the hack touched would show as a 0.
    all.fill(0xFF);
    SetGameHigi(all);
    PlaceBox({});
    PlayAndTurn();
    game::HigiFlags expected = all;
    for (std::uint16_t id = 256; id <= 333; ++id) {
        // HigiBitOf can come back empty, and such an id has no bit to clear. The cast brings the
        // complement, which is widened to int, back to one byte.
        if (const auto bit = game::HigiBitOf(id)) expected[bit->byteIndex] &= static_cast<std::uint8_t>(~bit->mask);
    }
    EXPECT_EQ(GameHigi(), expected);
    // Keeps the test meaningful: if the techniques covered the whole set, nothing outside them
    // would have been checked.
    EXPECT_NE(expected, game::HigiFlags{});
}

// A run of bytes the game should hold at a data-block offset.
struct HeldBytes {
    std::uint32_t offset;
    Bytes bytes;
};

// 322 and 321 in both forms, and back.
TEST_F(VeyraLoidBoxTest, TwoOrMoreAbilitiesSwitchShinsokuAndKiai) {
    const auto expectHeld = [&](const std::vector<HeldBytes>& sites) {
        for (const HeldBytes& site : sites) {
            // The offset is printed on failure, since all the sites share this one line.
            EXPECT_EQ(Data(site.offset, static_cast<std::uint32_t>(site.bytes.size())), site.bytes) << site.offset;
        }
    };
    // Two copies each of abilities 8 and 10 select the stronger forms of 322 and 321; one copy
    // each, further down, selects the weaker ones.
    PlaceBox({8, 8, 10, 10});
    PlayAndTurn();
    // A second turn change with the same box, so the forms must also hold on the turn after the
    // first.
    NewTurn(12);
    // Both forms of a text fill the same number of bytes, so neither leaves a tail of the other.
    // The help of 321 is 44 bytes either way, the shorter wording padded with five full-width
    // spaces. The help of 322 is 34 bytes either way, because its half-width "10" makes room for
    // the extra "３".
    expectHeld({
        {433748, Sjis("10ターンの間\n３倍速で行動できる。\n")},
        {433732, Sjis("神足")},
        {433737, Sjis("しんそく　")},
        {754298, {0x34, 0xB8, 0x00, 0xAC, 0x07, 0x01, 0x00, 0x0A, 0x06, 0x06}},
        {433686, Sjis("１０ターンの間\n攻撃力２倍になる。\n　　　　　")},
        {433674, Sjis("気合")},
        {433679, Sjis("きあい")},
        {23808, {0x22, 0x88, 0x06, 0x00, 0x02}},
        {180704, {0x15, 0x11, 0xF1, 0x08, 0xF1, 0x08}},
        {700372, {0x22, 0xB0, 0x04, 0x00, 0x02}},
        {700377, {0x06, 0x06, 0x06, 0x06, 0x06}},
    });
    EXPECT_EQ(Cost(322), 8);
    EXPECT_EQ(Cost(321), 3);

    // Changes the abilities in place, so the weaker forms must be written over the stronger ones.
    // It does not start from the game's own bytes.
    SetSeals({8, 10}, kBoxRecord);
    DriverTick();
    NewTurn(13);
    NewTurn(14);
    // Offsets 23808 and 700372 hold the same bytes in both forms. At 180704 only the last two
    // bytes differ, while 700377 changes as a whole.
    expectHeld({
        {433748, Sjis("１０ターンの間\n倍速で行動できる。\n")},
        {433732, Sjis("瞬足")},
        {433737, Sjis("しゅんそく")},
        {754298, {0x15, 0x15, 0xB0, 0x02, 0x00, 0x06, 0x41, 0x1A, 0x00, 0xFF}},
        {433686, Sjis("１０ターンの間\n攻撃力２倍、防御力０になる。\n")},
        {433674, Sjis("乱舞")},
        {433679, Sjis("らんぶ")},
        {23808, {0x22, 0x88, 0x06, 0x00, 0x02}},
        {180704, {0x15, 0x11, 0xF1, 0x08, 0x00, 0x00}},
        {700372, {0x22, 0xB0, 0x04, 0x00, 0x02}},
        {700377, {0x1F, 0xB0, 0x05, 0x00, 0x00}},
    });
    EXPECT_EQ(Cost(322), 6);
    EXPECT_EQ(Cost(321), 2);
}

TEST_F(VeyraLoidBoxTest, FloorStartTextsFitTheGamesTexts) {
    Play(5);
    // The texts, script bytes and costs below are read after this floor start, without any box
    // having been placed.
    StartFloor(6);
    const Bytes spaces14 = Sjis("　　　　　　　　　　　　　　");
    const Bytes spaces12 = Sjis("　　　　　　　　　　　　");
    // Builds long padded texts from pieces, so that the runs of full-width spaces can be counted
    // by name: spaces14 is 28 bytes and spaces12 is 24.
    const auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Bytes lf{0x0A};
    const HeldBytes scripts[] = {
        {24552, {0x03}}, {23508, {0x08}}, {753895, {0x56}}, {753899, {0x32}},
        {753821, {0x1F, 0x80, 0x01, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
        {753710, {0x01}}, {753711, {0xB8}}, {753888, {0x37}}, {753712, Bytes(19, 0x06)}, {753953, Bytes(11, 0x06)},
        {753762, {0x10}}, {224077, {0x4C}}, {224080, {0x00}}, {224081, {0x0A}},
        {78442, {0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A}}, {166468, {0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A}},
        {181850, {0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A}}, {183274, {0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A}},
        {183423, {0x15, 0x11, 0xF1, 0x0A, 0xF1, 0x0A}},
        {237414, {0xF1, 0x0B, 0xF1, 0x0B}}, {130348, {0xF1, 0x0B, 0xF1, 0x0B}}, {117881, {0xF1, 0x0B, 0xF1, 0x0B}},
        {6553, {0x15, 0x11, 0xF1, 0x07, 0xF1, 0x07}}, {216474, {0x15, 0x11, 0xF1, 0x07, 0xF1, 0x07}},
    };
    for (const HeldBytes& site : scripts) {
        EXPECT_EQ(Data(site.offset, static_cast<std::uint32_t>(site.bytes.size())), site.bytes) << site.offset;
    }
    // Texts without a terminating zero: the byte after each is the game's.
    const HeldBytes texts[] = {
        {753923, Sjis("%sを 怒らせた！")},
        {431268, Sjis("正面の相手を怒らせる。\n")},
        {431250, Sjis("挑発　")},
        {431257, Sjis("ちょうはつ")},
        {431417, join({Sjis("正面の相手を、魔方陣の力で\nはりつけ状態にする。\n"), spaces14, lf, spaces14, lf,
                       Sjis("　　　　")})},
        {431405, Sjis("釘付")},
        {431410, Sjis("とまれ")},
        {432526, Sjis("そのフロアの間\n攻撃が外れなくなる。\n　　　　　　　　")},
        {432510, Sjis("必中化")},
        {432517, Sjis("ひつちう")},
        {433802, join({Sjis("１０ターンの間\nファイト状態になる。\n"), spaces12})},
        {433784, Sjis("ファイト")},
        {433793, Sjis("ふぁいと")},
        {434297, Sjis("そのフロアの間\n飛んできたものを\n跳ね返せるようになる。\n"
                      "上から落ちてくるものは\n跳ね返せない。\n")},
        {434132, join({Sjis("３０ターンの間\n魔法反射状態になる。\n"), spaces12, lf, spaces12, lf, Sjis("　")})},
        {434114, Sjis("魔法反射")},
        {434123, Sjis("やまびこ")},
    };
    for (const HeldBytes& site : texts) {
        const auto length = static_cast<std::uint32_t>(site.bytes.size());
        EXPECT_EQ(Data(site.offset, length), site.bytes) << site.offset;
        // A text that ran even one byte too far would alter this byte, which has to equal the
        // game's own.
        EXPECT_EQ(Data(site.offset + length, 1), Pristine(site.offset + length, 1)) << site.offset;
    }
    // The help texts of 323 and 328 take one byte more than the game's
    // (its pad zero): 60 and 88 bytes, the byte after them left.
    EXPECT_EQ(texts[10].bytes.size(), 60u);
    // 15 and 21 bytes for the two lines of text, twice 24 spaces' bytes with a line feed, and one
    // last full-width space: 36 + 25 + 25 + 2 = 88. The indices are positions in the list above,
    // so a row inserted earlier shifts them.
    EXPECT_EQ(texts[14].bytes.size(), 88u);
    // 27 + 21 + 29 + 29 + 8: two lines of text, two lines of fourteen spaces, and four spaces
    // without a line feed.
    EXPECT_EQ(texts[4].bytes.size(), 114u);
    // 321 and 322 are left out because their costs depend on the box's abilities and are checked
    // with their two forms.
    const std::pair<std::uint16_t, std::uint16_t> costs[] = {
        {265, 2}, {266, 2}, {267, 2}, {268, 2}, {270, 2}, {326, 10}, {302, 3}, {281, 3}, {328, 5}, {324, 10}, {315, 2},
        {311, 1}, {278, 2}, {325, 10}, {319, 10}, {312, 6}, {331, 5}, {329, 2}, {256, 3}, {323, 3}, {294, 5}, {296, 2},
        {307, 5}, {330, 6},
    };
    for (const auto& [id, cost] : costs) EXPECT_EQ(Cost(id), cost) << id;
}

}  // namespace

namespace {

// Offsets of the box's record that a tick changed.
std::vector<std::uint32_t> ChangedOffsets(const game::ObjRecordBuffer& before, const game::ObjRecordBuffer& after) {
    std::vector<std::uint32_t> offsets;
    for (std::uint32_t k = 0; k < before.size(); ++k) {
        // Offsets are gathered in ascending order, and a byte rewritten with its old value does
        // not count as changed.
        if (before[k] != after[k]) offsets.push_back(k);
    }
    return offsets;
}
// Bytes of the slots, the count, the capacity and the seal bits alone.
bool OnlySealBytes(const std::vector<std::uint32_t>& offsets) {
    // An empty list passes too, so a caller that expects a change has to check for it separately.
    return std::ranges::all_of(offsets, [](std::uint32_t k) {
        return (k >= 97 && k < 114) || (k >= 412 && k < 428) || k == 446 || k == 350 || k == 351;
    });
}

TEST_F(VeyraLoidBoxTest, CapacityFollowsTheHerosLevel) {
    PlaceBox({1}, 1);
    Play(5);
    // Lets the hack bring the record into its own form first, so that later differences come from
    // the level alone.
    DriverTick();
    const game::ObjRecordBuffer settled = ReadRecord(kBoxRecord);

    SetHeroLevel(10);
    DriverTick();
    const game::ObjRecordBuffer raised = ReadRecord(kBoxRecord);
    // Levels 9 and 10 lie on either side of a step: 9 gives a capacity of 1, and 10 gives 2.
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kBoxRecord), 2);
    EXPECT_EQ(HeldSeals(kBoxRecord), (Bytes{1}));
    const std::vector<std::uint32_t> changed = ChangedOffsets(settled, raised);
    // The second half makes sure that the capacity's low byte did change, since OnlySealBytes is
    // also true when nothing changed.
    EXPECT_TRUE(OnlySealBytes(changed) && std::ranges::count(changed, 350) == 1);

    // Two abilities in descending order, with room for only one at level 9. The first slot
    // survives, so the list is cut before any sorting; sorting first would have kept 1 instead of
    // 7.
    SetSeals({7, 1}, kBoxRecord);
    SetHeroLevel(9);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kBoxRecord), 1);
    EXPECT_EQ(HeldSeals(kBoxRecord), (Bytes{7}));
    // The freed slots must be zeroed as well, not merely left out of the count.
    EXPECT_EQ(Mem().Bytes(Item(kBoxRecord) + ItemRecord::kSealIds.Offset(), 16), (Bytes{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                                         0, 0, 0, 0, 0}));
    EXPECT_TRUE(OnlySealBytes(ChangedOffsets(raised, ReadRecord(kBoxRecord))));

    // At most 16 slots, whatever the level byte says.
    SetHeroLevel(250);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kBoxRecord), 16);

    // The whole word is the capacity: a high byte from the game is cleared once.
    SetHeroLevel(9);
    // 0x0101 has the right low byte, 1, but is 257 as a word. A check of the low byte alone would
    // take it for correct and leave it.
    Mem().SetU16(Item(kBoxRecord) + ItemRecord::kSealCapacity.Offset(), 0x0101);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kBoxRecord), 1);
}

TEST_F(VeyraLoidBoxTest, ResortingKeepsAbilitiesUpTo23) {
    // 24 and 25 lie above the limit and are dropped; the remaining 3 and 1 come out in ascending
    // order.
    PlaceBox({24, 3, 25, 1}, 4);
    SetHeroLevel(40);
    Play(5);
    DriverTick();
    EXPECT_EQ(HeldSeals(kBoxRecord), (Bytes{1, 3}));
}

TEST_F(VeyraLoidBoxTest, ABoxInAShopStateLosesItsAbilities) {
    PlaceBox({1, 7, 9}).PlaceState(ItemRecord::kPlaceState80);
    Play(5);
    DriverTick();
    EXPECT_TRUE(HeldSeals(kBoxRecord).empty());
    // The raw slots are compared too, so no old ability number may remain behind an empty list.
    EXPECT_EQ(Mem().Bytes(Item(kBoxRecord) + ItemRecord::kSealIds.Offset(), 16), Bytes(16, 0));

    // State 72 makes the box ready but has the shop bit too: emptied, so no technique follows.
    PlaceBox({1, 7}).PlaceState(ItemRecord::kPlaceState72);
    // The tick empties the box before the turn change looks at it, so abilities 1 and 7 never
    // become techniques here.
    DriverTick();
    NewTurn(11);
    EXPECT_TRUE(HeldSeals(kBoxRecord).empty());
    EXPECT_TRUE(Techniques().empty());

    // In this state a box grants no techniques, yet it must keep its abilities: only a shop state
    // empties it.
    PlaceBox({1, 7, 9}).PlaceState(ItemRecord::kPlaceState16);
    DriverTick();
    EXPECT_EQ(HeldSeals(kBoxRecord), (Bytes{1, 7, 9}));
}

// The hero's counter +414 breaks the ability of slot draw % count at the turn change.
TEST_F(VeyraLoidBoxTest, TheHerosCounterBreaksOneAbility) {
    struct Case {
        std::uint8_t countByte;
        int draw;
        Bytes left;
    };
    // With count 3, draw 1 hits slot 1 and removes ability 2, while draw 5 is 5 % 3 = 2 and
    // removes ability 3. With count byte 40 the divisor is 16: draw 17 is slot 1 again, and draw
    // 15 hits an empty slot, so nothing is lost.
    const Case cases[] = {
        {3, 1, {1, 3}},
        {3, 5, {1, 2}},
        // A count byte past the slots draws among the 16 slots.
        {40, 17, {1, 3}},
        {40, 15, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        PlaceBox({1, 2, 3});
        Mem().Set(Item(kBoxRecord) + ItemRecord::kSealCount, c.countByte);
        Play(5);
        DriverTick();
        // Written a second time so that the turn change meets the wanted count, whatever the tick
        // made of the first one.
        Mem().Set(Item(kBoxRecord) + ItemRecord::kSealCount, c.countByte);
        SetHeroU16(CharaRecord::kTrappedCounter.Offset(), 3);
        // Taken after the tick and before the turn, so only the removal of the ability can alter
        // these bytes.
        const std::vector<std::uint8_t> past = Mem().Bytes(Item(kBoxRecord) + 428, 84);
        // Sets the turn and runs the pass separately, which makes a turn change that is also given
        // the draw.
        SetTurns(11);
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(HeroU16(CharaRecord::kTrappedCounter.Offset()), 0);
        EXPECT_EQ(HeldSeals(kBoxRecord), c.left) << int{c.countByte} << " " << c.draw;
        // Moving the later slots up must stop at the last slot, even with a count byte of 40. The
        // comparison covers 428 to 445 and stops before 446, one of the offsets a seal change may
        // write.
        EXPECT_EQ(Mem().Bytes(Item(kBoxRecord) + 428, 18), Bytes(past.begin(), past.begin() + 18));
    }
    // An empty box: only the counter is cleared.
    PlaceBox({});
    Play(5);
    DriverTick();
    SetHeroU16(CharaRecord::kTrappedCounter.Offset(), 3);
    SetTurns(11);
    Pass({0});
    // With no ability to break, the draw must not be made at all, but the counter still has to
    // return to 0 as it does for a full box.
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeroU16(CharaRecord::kTrappedCounter.Offset()), 0);
    EXPECT_TRUE(HeldSeals(kBoxRecord).empty());
}

TEST_F(VeyraLoidBoxTest, TwoBoxesFollowTheHigherRecord) {
    PlaceBox({7}, 10, kBoxRecord, 0);
    PlaceBox({1}, 10, kBoxRecord + 1, 1).PlaceState(ItemRecord::kPlaceState16);
    // The higher record lies on the floor, so no technique is granted even though the lower box is
    // carried.
    PlayAndTurn();
    EXPECT_TRUE(Techniques().empty());

    // The two boxes swap places. Now the higher record is carried, and its ability 1 gives 265;
    // the lower box's ability 7 would have given 256.
    game.Item(kBoxRecord).PlaceState(ItemRecord::kPlaceState16);
    game.Item(kBoxRecord + 1).PlaceState(ItemRecord::kPlaceState0);
    DriverTick();
    NewTurn(12);
    EXPECT_EQ(Techniques(), (std::vector<std::uint16_t>{265}));
}

TEST_F(VeyraLoidBoxTest, TheBoxIsNamedAfterTheHeroine) {
    PlaceBox({1});
    Play(5);
    DriverTick();
    // Three two-byte characters and the terminating zero make the 7 bytes.
    EXPECT_EQ(Mem().Bytes(Item(kBoxRecord) + ItemRecord::kOwnNameText.Offset(), 7), Sjis(std::string("ケルナ") + '\0'));
    // The record's name address has to point into the record itself, at the text just checked.
    EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress, kBoxRecord),
              Item(kBoxRecord).Value() + ItemRecord::kOwnNameText.Offset());
}

class VeyraLoidStartingBoxTest : public VeyraLoidBoxTest {
protected:
    // Counts what the hero carries, including a box inside a carried pot.
    int Boxes() {
        int count = 0;
        Run([&] { count = game::CountInventoryItemsOfKind(kBoxKind); });
        return count;
    }
};

TEST_F(VeyraLoidStartingBoxTest, AddHaveItemPutsAnIdentifiedBoxIntoTheFirstFreeEntry) {
    Play(1);
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(Boxes(), 1);
    // Takes the address from the first inventory entry itself, so a box put into a later entry
    // would not be found here.
    const game::GameAddress box{
        Mem().Get(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[0])};
    EXPECT_EQ(Mem().U16(box + ItemRecord::kKind.Offset()), kBoxKind);
    // Only the identified bit is tested; other flags may be set beside it.
    EXPECT_EQ(Mem().U8(box + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
}

TEST_F(VeyraLoidStartingBoxTest, AFloorFromTheSecondOnAsksForABoxOnlyForAHeroWithout) {
    Play(1, 10);
    // Floor 1 must not ask for a box even though this hero has none, so the request on floor 2
    // comes from the floor rule.
    NewTurn(1);
    EXPECT_FALSE(Hack().addItemSystem.HasRequestOfKind(kBoxKind));

    StartFloor(2);
    NewTurn(1);
    EXPECT_TRUE(Hack().addItemSystem.HasRequestOfKind(kBoxKind));
}

TEST_F(VeyraLoidStartingBoxTest, ABoxInACarriedPotCountsAsCarried) {
    PlaceKnownItem(kBoxKind, 0, kBoxRecord).PlaceState(ItemRecord::kPlaceState0);
    // The pot is the inventory entry and the box is only its content, so a search of the inventory
    // entries alone would miss the box and ask for a second one.
    PlaceKnownItem(388, 3, kBoxRecord + 1)
        .PlaceState(ItemRecord::kPlaceState0)
        .Contents({game.Record(kBoxRecord)})
        .InInventory(0);
    Play(1, 10);
    StartFloor(2);
    NewTurn(1);
    // Makes sure that the box in the pot is really counted, so that the missing request has the
    // right cause.
    EXPECT_EQ(Boxes(), 1);
    EXPECT_FALSE(Hack().addItemSystem.HasRequestOfKind(kBoxKind));
}

}  // namespace

namespace {

// Shortens the reading of the kind for the item tests, which work on the fixture's default item
// record.
class VeyraLoidItemTest : public VeyraLoidBoxTest {
protected:
    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
};

// A new item's rules in one pass, the draws answered in order.
TEST_F(VeyraLoidItemTest, NewItemsTakeTheirKindsAndNumbers) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;
        // 0 marks an item that has not been stamped yet; a kind number here makes it one that has
        // been through the pass before.
        std::uint16_t stampCopy = 0;
    };
    // Goods that count 5 in a shop become a circuit, but 16 is above the range and 5 outside a
    // shop is left alone. The circuit draw is taken modulo 19, so 18 + 19 picks the entry for 18,
    // which is 628. Rows without draws must give their result without asking for one.
    const Case cases[] = {
        {6, 0, ItemRecord::kPlaceState16, {}, 2, 0},
        {61, 0, ItemRecord::kPlaceState16, {}, 46, 0},
        {105, 0, ItemRecord::kPlaceState16, {}, 96, 0},
        // Goods of a shop at the floor start keep their kind.
        {28, 0, ItemRecord::kPlaceState80, {}, 28, 0},
        {354, 0, ItemRecord::kPlaceState16, {4}, 354, 3},
        {358, 0, ItemRecord::kPlaceState16, {2}, 358, 4},
        {388, 0, ItemRecord::kPlaceState16, {5}, 388, 5},
        {390, 0, ItemRecord::kPlaceState16, {3}, 390, 2},
        // Counted goods of 2-15 in a shop become a drawn circuit.
        {128, 5, ItemRecord::kPlaceState80, {15}, 623, 0},
        {145, 2, ItemRecord::kPlaceState80, {18 + 19}, 628, 0},
        {128, 16, ItemRecord::kPlaceState80, {}, 128, 16},
        {128, 5, ItemRecord::kPlaceState16, {}, 128, 5},
        // Stamped before (+492): no kind change, but counted goods become a circuit.
        {6, 0, ItemRecord::kPlaceState16, {}, 6, 0, 6},
        {128, 5, ItemRecord::kPlaceState16, {15}, 623, 0, 128},
    };
    for (const Case& c : cases) {
        // Turn 1 of the floor, since the rules for shop goods depend on the floor start.
        Play(5, 1);
        PlaceItem(c.kind, c.number).PlaceState(c.place).Set(ItemRecord::kKindStampCopy, c.stampCopy);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.kindAfter) << c.kind;
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter) << c.kind;
        // Each row lists just the draws its item needs, so a leftover means that a rule was not
        // applied.
        EXPECT_EQ(drawsLeft, 0u) << c.kind;
    }
}

TEST_F(VeyraLoidItemTest, BlessingScrollsAreBlessedBelowHalfTheByteDraws) {
    // The draw counts modulo 256 and blesses below 128: 127 does, 128 does not, and 256 + 5 counts
    // as 5.
    const std::pair<int, std::uint8_t> cases[] = {
        {127, ItemRecord::kFlagBlessed},
        {128, ItemRecord::kFlagCursed},
        {256 + 5, ItemRecord::kFlagBlessed},
    };
    for (const auto& [draw, flags] : cases) {
        Play(5);
        // The scroll starts out cursed, so a blessed result also shows that the curse was removed
        // and not kept beside the blessing.
        PlaceItem(203, 0, ItemRecord::kFlagCursed);
        Pass({draw});
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), flags) << draw;
    }
    // A wet scroll that was one.
    PlaceItem(226, 0, ItemRecord::kFlagCursed).Set(ItemRecord::kAuxValue, 203);
    // The scroll is recognised by the 203 in its auxiliary value, since its kind is now 226.
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagBlessed);
}

TEST_F(VeyraLoidItemTest, TurnChangesPriceCircuitsAndCapEquipment) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint32_t buy;
        std::uint32_t sell;
        std::int32_t numberAfter;
    };
    // The prices 7 and 3 are placeholders that show whether a price was touched. 607, 622 and 629
    // get circuit prices, while 626 inside that span and 606 and 630 outside it keep theirs.
    // Equipment above 30 comes down to 30, and 30 itself stays.
    const Case cases[] = {
        {607, 0, 10000, 1000, 0}, {622, 0, 10000, 1000, 0}, {629, 0, 10000, 1000, 0},
        {606, 0, 7, 3, 0},        {626, 0, 7, 3, 0},        {630, 0, 7, 3, 0},
        {3, 35, 7, 3, 30},        {70, 31, 7, 3, 30},       {3, 30, 7, 3, 30},
    };
    for (const Case& c : cases) {
        Play(5);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kBuyPrice, 7).Set(ItemRecord::kSellPrice, 3);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.buy) << c.kind;
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), c.sell) << c.kind;
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter) << c.kind;
    }
    Play(5);
    PlaceKnownItem(22).Set(ItemRecord::kFlags2, ItemRecord::kFlags2Bit20);
    NewTurn(11);
    // One half-width digit, thirteen two-byte characters and the terminating zero: 1 + 26 + 1 = 28
    // bytes.
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kOwnThirdText.Offset(), 28),
              Sjis(std::string("2マス分、攻撃がつらぬける。") + '\0'));
    // The flag set on the item above must be gone after the turn in which the text is written.
    EXPECT_EQ(ItemValue(ItemRecord::kFlags2) & ItemRecord::kFlags2Bit20, 0);
}

TEST_F(VeyraLoidBoxTest, HeroFieldsFollowTheWorkWords) {
    // `k` is an offset in bytes, not an index of words, so 6, 8 and 20 are the words at those
    // bytes.
    const auto setWord = [&](std::uint8_t k, std::uint16_t value) {
        Mem().SetU16(game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + k, value);
    };
    const auto word = [&](std::uint8_t k) {
        return Mem().U16(game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + k);
    };
    Play(85);
    // The counters and flag bytes start with values of their own, so that both replaced values and
    // kept bits can be recognised afterwards.
    SetHeroU16(CharaRecord::kFightCounter.Offset(), 7);
    SetHeroU16(CharaRecord::kSealedCounter.Offset(), 5);
    SetHeroU8(CharaRecord::kFlagByte102.Offset(), 0x01);
    SetHeroU8(CharaRecord::kMove2.Offset(), 0x01);
    setWord(20, 3);
    setWord(6, 1);
    setWord(8, 1);
    setWord(0, 1);
    DriverTick();
    EXPECT_EQ(word(20), 0xFFFF);
    // 0x20 is added to the 0x01 that was there: the hack sets its bit and keeps the rest of the
    // byte. The same holds for 0x03 below.
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kFlagByte102.Offset())), 0x21);
    EXPECT_EQ(HeroU16(CharaRecord::kFightCounter.Offset()), 0xFFFF);
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kMove2.Offset())), 0x03);
    EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), 0xFFFF);

    setWord(8, 0);
    setWord(0, 0);
    DriverTick();
    // With the words at 8 and 0 cleared, the fight counter goes to 0 and not back to its earlier
    // 7, while the move byte loses just the added bit 0x02.
    EXPECT_EQ(HeroU16(CharaRecord::kFightCounter.Offset()), 0);
    EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kMove2.Offset())), 0x01);

    // Below floor 80 the sealed counter is left.
    Play(79);
    // Set again for floor 79, because the run on floor 85 left 0xFFFF here.
    SetHeroU16(CharaRecord::kSealedCounter.Offset(), 5);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), 5);
}

}  // namespace

namespace {

// Puts the synthesis helpers on top of this hack's fixture, so that the merging runs with its
// rules in force.
class VeyraLoidSynthesisTest : public sim::SynthesisMonsterTest<sim::VeyraLoidTest> {};

TEST_F(VeyraLoidSynthesisTest, SealRowsAndTheSpearRule) {
    Play(5);
    // The same material, 569, gives seal 45 to a weapon and 84 to a shield, so the result depends
    // on the item that receives it. The receiving item keeps its own seal in front.
    const SynthesisCase rows[] = {
        {kShield, 61, {kCapacity, {kOwnSeal, 72}}},
        {kWeapon, 569, {kCapacity, {kOwnSeal, 45}}},
        {kShield, 569, {kCapacity, {kOwnSeal, 84}}},
    };
    ExpectSynthesis(rows);

    // A weapon with a spear: seal 25 below a byte draw of 64, identified either way.
    const std::pair<int, std::vector<std::uint8_t>> draws[] = {{63, {kOwnSeal, 25}}, {64, {kOwnSeal}}};
    for (const auto& [draw, seals] : draws) {
        // items[0] is the weapon that remains and items[1] the spear that is used up. Both are
        // placed anew for each draw.
        const std::array<game::GameAddress, 2> items = Hold(kWeapon, 22);
        Pass({draw});
        EXPECT_EQ(StateAt(items[0]), (sim::SealState{kCapacity, seals})) << draw;
        // The spear is consumed even when the draw brings no seal.
        EXPECT_TRUE(Freed(items[1])) << draw;
        EXPECT_NE(Mem().U8(items[0] + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 0) << draw;
    }
    // No room: nothing added.
    const std::array<game::GameAddress, 2> full = Hold(kWeapon, 22);
    // The weapon's own seal already fills a capacity of 1. Draw 0 would otherwise add seal 25, so
    // the missing room is the only thing that prevents it.
    Mem().Set(full[0] + ItemRecord::kSealCapacity, 1);
    Pass({0});
    EXPECT_EQ(StateAt(full[0]), (sim::SealState{1, {kOwnSeal}}));
}

}  // namespace

namespace {

TEST_F(VeyraLoidBoxTest, InitRegistersTheStaffsAndTraps) {
    const VeyraLoid& hack = Play(5);
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, 9999);
    }
    // The order is part of the check: the texts and values below are read from the last entry,
    // kind 375.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{378, 382, 383, 385, 384, 375}));
    // The cast is to a reference, so an entry of another type throws and fails the test instead of
    // giving a null pointer.
    const auto& staff = dynamic_cast<const items::OriginalItem&>(*hack.OriginalItems().back().item);
    EXPECT_EQ(staff.recordFields.at(458), 4076);
    EXPECT_EQ(staff.recordFields.at(346), 5);
    EXPECT_EQ(staff.values.at(items::ItemValue::kBuyPrice), 2000);
    EXPECT_EQ(staff.values.at(items::ItemValue::kSellPrice), 1000);
    EXPECT_EQ(staff.texts.at(items::TextId::kName), "ケロケロの杖");
    EXPECT_EQ(staff.texts.at(items::TextId::kReading), "けろけろのつえ");
    EXPECT_EQ(staff.texts.at(items::TextId::kDescription), "けろけろ。");
    EXPECT_EQ(staff.texts.at(items::TextId::NameForm(8)), "ケロケロ");

    // ASSERT, since the lines below index both entries.
    ASSERT_EQ(hack.OriginalTraps().size(), 2u);
    EXPECT_EQ(hack.OriginalTraps()[0].trapKind, 10);
    EXPECT_EQ(hack.OriginalTraps()[0].trap->trapDataValue, 5);
    EXPECT_EQ(dynamic_cast<const items::OriginalTrapFuuinbasami&>(*hack.OriginalTraps()[0].trap).parameter, 255);
    EXPECT_EQ(hack.OriginalTraps()[1].trapKind, 24);
    EXPECT_EQ(hack.OriginalTraps()[1].trap->trapDataValue, 100);
}

}  // namespace
