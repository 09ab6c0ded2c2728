// The ShinsouMPI family's monster houses at a floor start through the
// driver: the distribution row of section 7 with the featured house kind,
// the messages, and the rows the lists write, in a deep dungeon of type 16
// whose house lists have room for every entry (so nothing is drawn).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "support/custom_dungeon.h"
#include "smpi_variants.h"
#include "support/hack_pass.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

using Variant = sim::SmpiVariant;

constexpr std::size_t kHouseRows = 24;

sim::DungeonBlockSpec RoomyHouses(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    for (auto& list : spec.houseLists) list.assign(kHouseRows, {10, 1, 1});
    return spec;
}

// Shift-JIS at run time.
const std::string kBossRush = "ボスラッシュだ！";
// By house kind 1-8; kind 5 keeps the game's.
const std::array<std::string, 9> kThemes = {
    "", "ゴーストハウスだ！", "パワーハウスだ！", "ドレインハウスだ！", "一ツ目ハウスだ！", "",
    "ドラゴンハウスだ！", "投げ物ハウスだ！", "マジックハウスだ！"};

// A house entry: monster type id and pop number.
struct Entry {
    std::uint16_t monsterId;
    std::uint8_t popNumber = 20;
};

template <std::uint8_t kDungeonType>
class HousesIn : public sim::SmpiSelecting<sim::HackPassTest> {
protected:
    HousesIn() : sim::SmpiSelecting<sim::HackPassTest>(kDungeonType, 1) {}

    // The variant selected and a floor start on the floor through the driver.
    void StartFloorAs(Variant variant, std::uint16_t floor) {
        SelectedAs(variant);
        dungeon.Enter(floor);
        SetTurns(0);
        Tick();
        DriverTick();
    }

    std::vector<std::vector<std::uint16_t>> Section7Rows() {
        return sim::SectionRows(Mem(), game::kSection7, 6, 9);
    }
    Bytes HouseRows(int houseKind) {
        const auto& list = game::DungeonDataOf(kDungeonType).houseLists[static_cast<std::size_t>(houseKind)];
        const game::GameAddress rows = game::TheGameSnapshot().dungeonSections[game::kHouseListSection];
        return Mem().Bytes(rows + list.front().entryOffset,
                           static_cast<std::uint32_t>(list.size() * game::kPopEntrySize));
    }
    // The message slot's text without its padding; empty unless the NUL ends it.
    std::string HouseMessage(int houseKind) {
        const hack::HouseMessageSlot& slot = *hack::FindHouseMessageSlot(houseKind);
        const Bytes held = Mem().Bytes(Block() + slot.offset.Value(), slot.width + 1);
        if (held.back() != 0) return {};
        std::string text(held.begin(), held.end() - 1);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The kind whose message is the boss rush's; 0 for none. Every other
    // kind holds its theme.
    int FeaturedKind() {
        int featured = 0;
        for (int kind = 1; kind <= 8; ++kind) {
            if (kind == 5) continue;
            const std::string message = HouseMessage(kind);
            if (message == kBossRush) {
                featured = kind;
            } else {
                EXPECT_EQ(message, kThemes[static_cast<std::size_t>(kind)]) << "house kind " << kind;
            }
        }
        return featured;
    }
    // The rows as a house write gives them, zeros after the entries.
    static Bytes RowsOf(const std::vector<Entry>& entries) {
        Bytes rows(kHouseRows * game::kPopEntrySize, 0);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const game::Monster monster(static_cast<int>(entries[i].monsterId));
            rows[4 * i] = entries[i].popNumber;
            rows[4 * i + 2] = static_cast<std::uint8_t>(monster.kind);
            rows[4 * i + 3] = static_cast<std::uint8_t>(monster.level);
        }
        return rows;
    }

    sim::CustomDungeon dungeon{game, RoomyHouses(kDungeonType)};
};

class SmpiHouses : public HousesIn<16> {};
// 106F's own dungeon, whose floors run past 99.
class SmpiDeepHouses : public HousesIn<23> {};

// The featured kind rotates with the floor; its weight and the head word
// differ by variant, and from floor 67 (not in Easy) the head drops by 7
// and every weight but kind 5's rises by 1.
TEST_F(SmpiHouses, DistributionRowAndFeaturedKind) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        int featured;
        std::vector<std::uint16_t> row;
    };
    const Case cases[] = {
        {Variant::kNormal, 1, 1, {194, 2, 4, 4, 4, 0, 4, 4, 4}},
        {Variant::kNormal, 6, 8, {194, 4, 4, 4, 4, 0, 4, 4, 2}},
        {Variant::kNormal, 7, 2, {194, 4, 2, 4, 4, 0, 4, 4, 4}},
        {Variant::kNormal, 11, 7, {194, 4, 4, 4, 4, 0, 4, 2, 4}},
        {Variant::kHard, 1, 1, {193, 3, 4, 4, 4, 0, 4, 4, 4}},
        {Variant::kEasy, 70, 2, {194, 4, 2, 4, 4, 0, 4, 4, 4}},
        {Variant::kEasy, 99, 0, {192, 4, 4, 4, 4, 0, 4, 4, 4}},
        {Variant::kHard, 94, 3, {186, 5, 5, 4, 5, 0, 5, 5, 5}},
        {Variant::kHard, 95, 0, {185, 5, 5, 5, 5, 0, 5, 5, 5}},
        {Variant::k106F, 95, 0, {185, 5, 5, 5, 5, 0, 5, 5, 5}},
        {Variant::kNormal, 70, 2, {187, 5, 3, 5, 5, 0, 5, 5, 5}},
        {Variant::kNormal, 98, 2, {187, 5, 3, 5, 5, 0, 5, 5, 5}},
        {Variant::kNormal, 99, 0, {185, 5, 5, 5, 5, 0, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(c.variant) << ", floor " << c.floor);
        StartFloorAs(c.variant, c.floor);
        const std::vector<std::vector<std::uint16_t>> rows = Section7Rows();
        ASSERT_FALSE(rows.empty());
        for (const std::vector<std::uint16_t>& row : rows) EXPECT_EQ(row, c.row);
        EXPECT_EQ(FeaturedKind(), c.featured);
    }
}

// The ghost list over house kind 1 loses its shallow rows at 67 and gains
// its boss; the featured kind takes the boss rush of the floor.
TEST_F(SmpiHouses, ListRowsOnFloors66And67) {
    const Bytes emptyRows(kHouseRows * game::kPopEntrySize, 0);
    StartFloorAs(Variant::kNormal, 66);
    EXPECT_EQ(HouseRows(1), RowsOf({{193}, {194}, {195}, {210}, {211}, {212}, {213}, {214}, {222}, {283}, {284},
                                    {285}, {292}, {293}, {294}}));
    // Kind 3 featured (66 mod 7 is 3).
    EXPECT_EQ(HouseRows(3), RowsOf({{334}, {336}, {338}, {342}, {350}, {360}, {348, 1}, {346, 1}, {332, 1}}));
    EXPECT_EQ(HouseRows(4), RowsOf({{175}, {176}, {177}, {286}, {287}, {288}, {317}, {318}, {319}, {272}, {273},
                                    {274}}));

    StartFloorAs(Variant::kNormal, 67);
    EXPECT_EQ(HouseRows(1), RowsOf({{195}, {213}, {285}, {294}, {350, 1}}));
    EXPECT_EQ(HouseRows(3), RowsOf({{174}, {235}, {239}, {271}, {336, 1}}));
    // One-eyed houses have no boss.
    EXPECT_EQ(HouseRows(4), RowsOf({{177}, {288}, {319}, {274}}));
    // Kind 7 featured (67 mod 7 is 4).
    EXPECT_EQ(HouseRows(7), RowsOf({{334}, {336}, {338}, {342}, {350}, {360}, {348, 1}, {346, 1}, {362, 1}}));
    EXPECT_NE(HouseRows(5), emptyRows);
}

// House kind 5 keeps the game's rows and never takes the boss rush.
TEST_F(SmpiHouses, KindFiveKeepsTheGamesRows) {
    dungeon.Enter(3);
    SetTurns(10);
    Tick();
    const Bytes before = HouseRows(5);
    for (const std::uint16_t floor : {1, 2, 3, 4, 5, 6, 7}) {
        StartFloorAs(Variant::kHard, floor);
        EXPECT_EQ(HouseRows(5), before) << floor;
    }
}

// Beyond floor 99 the lists hold what they hold on 99, with no featured kind.
TEST_F(SmpiDeepHouses, FloorsPast99TakeFloor99sRows) {
    for (const std::uint16_t floor : {99, 150, 9999}) {
        SCOPED_TRACE(floor);
        StartFloorAs(Variant::k106F, floor);
        for (const std::vector<std::uint16_t>& row : Section7Rows()) {
            EXPECT_EQ(row, (std::vector<std::uint16_t>{185, 5, 5, 5, 5, 0, 5, 5, 5}));
        }
        EXPECT_EQ(FeaturedKind(), 0);
        EXPECT_EQ(HouseRows(1), RowsOf({{195}, {213}, {285}, {294}, {350, 1}}));
    }
}

}  // namespace
