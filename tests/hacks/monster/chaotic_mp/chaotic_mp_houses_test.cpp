// ChaoticMP+'s monster houses through the driver's floor start: the lists
// chosen by floor mod 3 written over the game's house kinds, with their
// messages and the distribution row of section 7, in a type-16 dungeon whose
// house lists have room for every entry (so nothing is drawn).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "hack/house_pop_support.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using sim::HouseMonster;

constexpr std::size_t kHouseRows = 24;

class ChaoticMpHouses : public sim::ChaoticMpTest {
protected:
    hacks::VeyraHackChaoticMP& PlayRoomy() {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kDungeonType);
        for (auto& list : spec.houseLists) list.assign(kHouseRows, {10, 1, 1});
        return Play(spec);
    }
    Bytes Rows(int houseKind) { return sim::HouseListRows(Mem(), houseKind); }
    static Bytes RowsOf(const std::vector<HouseMonster>& monsters) { return sim::HouseRowsOf(monsters, kHouseRows); }
    std::string Message(int houseKind) { return sim::HouseMessageText(Mem(), Block(), houseKind); }
    void ExpectSection7(const Words& row) {
        const std::vector<Words> rows = sim::SectionRows(Mem(), game::kSection7, 6, 9);
        ASSERT_FALSE(rows.empty());
        for (const Words& held : rows) EXPECT_EQ(held, row);
    }
};

const Words kShallowSection7{192, 4, 4, 4, 4, 0, 4, 4, 4};
const Words kDeepSection7{185, 5, 5, 5, 5, 0, 5, 5, 5};

// Floors 66-69 walk the three selections; from 67 the shallow rows drop out
// and the deep bosses of weight 1 come in.
TEST_F(ChaoticMpHouses, SelectionByFloorModThree) {
    PlayRoomy();
    const Bytes kind5 = Rows(5);

    StartFloor(66);
    ExpectSection7(kShallowSection7);
    EXPECT_EQ(Rows(1), RowsOf({{193}, {194}, {195}, {210}, {211}, {212}, {213}, {214}, {222}, {283}, {284}, {285},
                               {292}, {293}, {294}}));
    EXPECT_EQ(Message(1), "ゴーストハウスだ！");
    EXPECT_EQ(Rows(4), RowsOf({{273}, {176}, {177}, {286}, {287}, {288}, {274}, {318}, {319}}));
    EXPECT_EQ(Message(8), "マジックハウスだ！");

    StartFloor(67);
    ExpectSection7(kDeepSection7);
    EXPECT_EQ(Rows(1), RowsOf({{264}, {206}}));
    EXPECT_EQ(Rows(2), RowsOf({{262}, {189}}));
    EXPECT_EQ(Rows(3), RowsOf({{319}}));
    EXPECT_EQ(Rows(4), RowsOf({{207}, {208}}));
    EXPECT_EQ(Rows(6), RowsOf({{263}, {294}}));
    EXPECT_EQ(Rows(7), RowsOf({{302}, {173}, {192}}));
    EXPECT_EQ(Rows(8), RowsOf({{228}, {294}}));
    // The chosen texts fit their slots; table 23 has none, so kind 8 keeps 66's.
    EXPECT_EQ(Message(1), "ハルカの部屋だ！");
    EXPECT_EQ(Message(2), "カズマの館だ！");
    EXPECT_EQ(Message(6), "ユウトの城だ！");
    EXPECT_EQ(Message(8), "マジックハウスだ！");

    StartFloor(68);
    EXPECT_EQ(Rows(1), RowsOf({{334}, {336}, {338}, {342}, {350}, {360}, {348, 1}, {346, 1}, {362, 1}}));
    EXPECT_EQ(Rows(2), RowsOf({{202}, {203}, {204}}));
    EXPECT_EQ(Rows(3), RowsOf({{174}, {235}, {239}, {271}, {336, 1}}));
    EXPECT_EQ(Message(2), "びたん部屋だ！");

    StartFloor(69);
    EXPECT_EQ(Rows(1), RowsOf({{195}, {213}, {285}, {294}, {350, 1}}));
    EXPECT_EQ(Rows(2), RowsOf({{183}, {267}, {274}, {277}, {288}, {360, 1}}));
    EXPECT_EQ(Rows(7), RowsOf({{186}, {307}, {199}, {254}, {258}, {216}, {267}, {342, 1}, {338, 1}}));
    EXPECT_EQ(Rows(8), RowsOf({{180}, {261}, {264}, {294}, {300}, {334, 1}}));
    EXPECT_EQ(Rows(5), kind5);

    // Past floor 99 the entries that end there still count; the shallow ones do not.
    StartFloor(100);
    EXPECT_EQ(Rows(1), RowsOf({{264}, {206}}));
    EXPECT_EQ(Rows(3), RowsOf({{319}}));
    StartFloor(102);
    EXPECT_EQ(Rows(1), RowsOf({{195}, {213}, {285}, {294}, {350, 1}}));
    EXPECT_EQ(Rows(5), kind5);
}

// The boss rush holds one of its two brothers by floor: 344 up to 50, 346 from 51.
TEST_F(ChaoticMpHouses, BossRushSplitsAtFloor50) {
    PlayRoomy();
    StartFloor(50);
    EXPECT_EQ(Rows(1), RowsOf({{334}, {336}, {338}, {342}, {350}, {360}, {348, 1}, {344, 1}, {332, 1}}));
    EXPECT_EQ(Message(1), "ボスラッシュだ！");
    StartFloor(53);
    EXPECT_EQ(Rows(1), RowsOf({{334}, {336}, {338}, {342}, {350}, {360}, {348, 1}, {346, 1}, {332, 1}}));
}

// A second fill appends every entry again and sets the same messages.
TEST_F(ChaoticMpHouses, SecondFillAppendsAgain) {
    hacks::VeyraHackChaoticMP& chaotic = Play();
    StartFloor(2);
    const std::vector<hack::PopData> ghosts = chaotic.housePop.tables.at(9);
    ASSERT_EQ(ghosts.size(), 16u);
    EXPECT_EQ(chaotic.housePop.messages.at(23), "");
    EXPECT_EQ(chaotic.housePop.tables.at(23).size(), 6u);

    Run([&] { chaotic.SetMonsterHousePopData(); });
    const std::vector<hack::PopData>& again = chaotic.housePop.tables.at(9);
    ASSERT_EQ(again.size(), 32u);
    for (std::size_t i = 0; i < ghosts.size(); ++i) {
        EXPECT_EQ(again[i], ghosts[i]) << i;
        EXPECT_EQ(again[ghosts.size() + i], ghosts[i]) << i;
    }
    EXPECT_EQ(chaotic.housePop.tables.at(24).size(), 10u);
    EXPECT_EQ(chaotic.housePop.messages.at(9), "ゴーストハウスだ！");
    EXPECT_EQ(chaotic.housePop.messages.size(), 16u);
}

}  // namespace
