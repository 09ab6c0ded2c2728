// VeyraLoid's box and techniques through the real driver and per-object pass
// on a type-16 floor: the techniques the box's abilities grant at a turn
// change, the two techniques switched each turn, the floor start's texts,
// the box's capacity, shop state and broken ability, and the starting box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/skill/veyra_loid_box_rows.h"
#include "veyra_loid_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
namespace vlr = hacks::veyra_loid_rows;

class VeyraLoidBoxTest : public sim::VeyraLoidTest {
protected:
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    static Bytes Sjis(std::string_view text) { return Bytes(text.begin(), text.end()); }
    std::uint16_t Cost(std::uint16_t id) {
        std::uint16_t cost = 0;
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

struct GrantCase {
    std::vector<std::uint8_t> abilities;
    std::vector<std::uint16_t> techniques;
};

TEST_F(VeyraLoidBoxTest, AbilitiesGrantTheirTechniquesAtTheTurnChange) {
    const GrantCase cases[] = {
        {{19, 15}, {294, 296, 324}},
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
        SetGameHigi({});
        PlaceBox(c.abilities);
        PlayAndTurn();
        EXPECT_EQ(Techniques(), c.techniques) << testing::PrintToString(c.abilities);
    }
}

TEST_F(VeyraLoidBoxTest, ACursedBoxOrOneOnTheFloorLeavesNoTechnique) {
    PlaceBox({1, 7});
    PlayAndTurn();
    ASSERT_EQ(Techniques(), (std::vector<std::uint16_t>{256, 265}));

    game.Item(kBoxRecord).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed);
    DriverTick();
    NewTurn(12);
    EXPECT_TRUE(Techniques().empty());

    game.Item(kBoxRecord).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
    DriverTick();
    NewTurn(13);
    EXPECT_EQ(Techniques(), (std::vector<std::uint16_t>{256, 265}));

    game.Item(kBoxRecord).PlaceState(ItemRecord::kPlaceState16);
    DriverTick();
    NewTurn(14);
    EXPECT_TRUE(Techniques().empty());
}

TEST_F(VeyraLoidBoxTest, BitsOutsideTheTechniquesStayAsTheyAre) {
    game::HigiFlags all;
    all.fill(0xFF);
    SetGameHigi(all);
    PlaceBox({});
    PlayAndTurn();
    game::HigiFlags expected = all;
    for (std::uint16_t id = 256; id <= 333; ++id) {
        if (const auto bit = game::HigiBitOf(id)) expected[bit->byteIndex] &= static_cast<std::uint8_t>(~bit->mask);
    }
    EXPECT_EQ(GameHigi(), expected);
    EXPECT_NE(expected, game::HigiFlags{});
}

// 322 and 321 in both forms, and back.
TEST_F(VeyraLoidBoxTest, TwoOrMoreAbilitiesSwitchShinsokuAndKiai) {
    const auto formHeld = [&](const vlr::TechniqueForm& form, std::uint16_t technique) {
        for (const game::SiteText& site : form.sites) {
            const Bytes want = site.Text().empty() ? Bytes(site.Bytes().begin(), site.Bytes().end()) : Sjis(site.Text());
            if (Data(site.Offset().Value(), static_cast<std::uint32_t>(want.size())) != want) return false;
        }
        return Cost(technique) == form.cost;
    };
    PlaceBox({8, 8, 10, 10});
    PlayAndTurn();
    NewTurn(12);
    EXPECT_TRUE(formHeld(vlr::kShinsoku.on, 322));
    EXPECT_TRUE(formHeld(vlr::kKiai.on, 321));
    EXPECT_EQ(Data(433732, 4), Sjis("神足"));
    EXPECT_EQ(Cost(322), 8);
    EXPECT_EQ(Data(700377, 5), (Bytes{0x06, 0x06, 0x06, 0x06, 0x06}));

    SetSeals({8, 10}, kBoxRecord);
    DriverTick();
    NewTurn(13);
    NewTurn(14);
    EXPECT_TRUE(formHeld(vlr::kShinsoku.off, 322));
    EXPECT_TRUE(formHeld(vlr::kKiai.off, 321));
    EXPECT_EQ(Data(433732, 4), Sjis("瞬足"));
    EXPECT_EQ(Cost(322), 6);
    EXPECT_EQ(Data(754298, 10), (Bytes{0x15, 0x15, 0xB0, 0x02, 0x00, 0x06, 0x41, 0x1A, 0x00, 0xFF}));
}

TEST_F(VeyraLoidBoxTest, FloorStartTextsFitTheGamesTexts) {
    Play(5);
    StartFloor(6);
    for (const game::SiteText& site : vlr::kFloorStartSites) {
        const std::uint32_t offset = site.Offset().Value();
        if (site.Text().empty()) {
            EXPECT_EQ(Data(offset, static_cast<std::uint32_t>(site.Bytes().size())),
                      Bytes(site.Bytes().begin(), site.Bytes().end()))
                << offset;
            continue;
        }
        // Without a terminating zero: the byte after the text is the game's.
        const auto length = static_cast<std::uint32_t>(site.Text().size());
        EXPECT_EQ(Data(offset, length), Sjis(site.Text())) << offset;
        EXPECT_EQ(Data(offset + length, 1), Pristine(offset + length, 1)) << offset;
    }
    EXPECT_EQ(Data(431250, 6), Sjis("挑発　"));
    EXPECT_EQ(Data(753923, 15), Sjis("%sを 怒らせた！"));
    EXPECT_EQ(Data(753712, 19), Bytes(19, 0x06));
    EXPECT_EQ(Data(431417, 114).back(), 0x40);  // the last full-width space
    const std::pair<std::uint16_t, std::uint16_t> costs[] = {
        {265, 2}, {266, 2}, {267, 2}, {268, 2}, {270, 2}, {326, 10}, {302, 3}, {281, 3}, {328, 5}, {324, 10}, {315, 2},
        {311, 1}, {278, 2}, {325, 10}, {319, 10}, {312, 6}, {331, 5}, {329, 2}, {256, 3}, {323, 3}, {294, 5}, {296, 2},
        {307, 5}, {330, 6},
    };
    for (const auto& [id, cost] : costs) EXPECT_EQ(Cost(id), cost) << id;
}

}  // namespace
