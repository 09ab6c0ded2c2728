// The defeat-and-take hacks' floor start (trap data, dungeon state, section
// rows, byte 15AE), their new-turn patches (staffs, the guard dog's entry),
// TaoshiteUbae2's houses, and the item and monster tables of both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "taoshite_ubae_fixture.h"

namespace sim {
namespace {

using Words = std::vector<std::uint16_t>;
using game::DungeonStateRecord;

// House lists are filled to this many rows, and the expected rows are built to the same length. It
// must not drop below 18, the number of dragons the house test expects in one list.
constexpr std::size_t kHouseRows = 25;
constexpr std::uint8_t kFillerFamily = 73;

// One list per item pop type, those of the kinds the item edits name beside
// others; house lists with room for the hack's; monster rows of the families
// the monster tables remove.
DungeonBlockSpec WithTaoshiteRows(DungeonBlockSpec spec) {
    const auto list = [](std::initializer_list<std::uint16_t> kinds) {
        std::vector<PopEntrySpec> entries;
        for (const std::uint16_t kind : kinds) entries.push_back({5, kind});
        return entries;
    };
    // The general fill comes first because the assignments below replace single lists of it. Each
    // kind that the table test expects to be removed or kept stands in one of the item lists.
    OneItemListPerPopType(spec, 1, 1);
    spec.items.lists[0] = list({32, 17, 6, 25, 29, 2, 36});
    spec.items.lists[1] = list({47, 50, 72, 46});
    spec.items.lists[5] = list({147, 149});
    spec.items.lists[6] = list({166, 167, 172, 160});
    spec.items.lists[10] = list({388, 390, 401, 399});
    // The first shop list holds both groups of books, 147 and 148 as well as 149 to 151. The other
    // list changed here has 149 alone, so a shop with only one of the groups is covered too.
    spec.shops.lists[0] = list({147, 148, 150, 151, 36, 388});
    spec.shops.lists[4] = list({149, 72});
    for (auto& houses : spec.houseLists) houses.assign(kHouseRows, {10, kFillerFamily, 1});
    // The monster tests assert that the dungeon's own table has entries of these families before
    // they look at the hack's table. Rows that span floors 1 to 99 also stand out from the short
    // floor ranges expected afterwards.
    for (const MonsterRowSpec& row : {MonsterRowSpec{1, 99, 5, 123, 4}, MonsterRowSpec{1, 99, 5, 121, 1},
                                      MonsterRowSpec{10, 20, 5, 123, 1}}) {
        spec.monsters.push_back(row);
    }
    return spec;
}

// The dungeon type is a template parameter so that types 15 and 16 share the helpers. The tests
// name the aliases below, since TEST_F pastes the fixture's name into an identifier and cannot
// take a template with its argument.
template <std::uint8_t kType>
class TaoshiteFloorTestOn : public TaoshiteUbaeTest<kType> {
protected:
    // The base class is named in the call on purpose: an unqualified call would dispatch back to
    // this override and recurse without end.
    DungeonBlockSpec TaoshiteBlock() const override {
        return WithTaoshiteRows(TaoshiteUbaeTest<kType>::TaoshiteBlock());
    }
    // These words of the block are stored high byte first, so the bytes 0x01 and 0x62 read as 354.
    std::uint16_t DataU16BE(std::uint32_t offset) {
        const std::vector<std::uint8_t> bytes = this->Mem().Bytes(this->Block() + offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // A floor start on `floor` with the dungeon state's +20 as the game left it.
    void StartFloorWithWord20(std::uint16_t floor, std::uint32_t word20) {
        this->Dungeon().Enter(floor);
        this->SetTurns(0);
        this->Tick();
        // The word goes in after the plain tick has entered the floor and before the driver's
        // tick, so the driver finds this value when it starts the floor.
        this->Mem().SetU32(this->DungeonStateAt(20).Value(), word20);
        this->DriverTick();
    }
    // The entries of the kinds in the item tables first to last.
    static std::size_t CountIn(const hack::ItemPopControl& items, int first, int last,
                               std::initializer_list<std::uint16_t> kinds) {
        std::size_t count = 0;
        for (int popType = first; popType <= last; ++popType) {
            const hack::PopTable* table = items.GetTable(popType);
            // A pop type without a table counts as an empty one, so callers can ask for a whole
            // range without knowing which types exist.
            if (table == nullptr) continue;
            // Each entry adds the number of times its id stands in the list of kinds: 0 or 1 as
            // long as the caller names no kind twice.
            for (const hack::PopData& entry : *table) count += std::ranges::count(kinds, entry.id);
        }
        return count;
    }
    // The dungeon's own tables.
    hack::ItemPopControl DefaultItems() {
        hack::ItemPopControl items;
        this->Run([&] { items.LoadDefault(kType); });
        return items;
    }
    hack::MonsterPopControl DefaultMonsters() {
        hack::MonsterPopControl monsters;
        this->Run([&] { monsters.LoadDefault(kType); });
        return monsters;
    }
};
using TaoshiteFloorTest = TaoshiteFloorTestOn<15>;
using TaoshiteUraFloorTest = TaoshiteFloorTestOn<16>;

// ---- Floor start.

TEST_F(TaoshiteFloorTest, FloorStartWritesTrapDataCountWordsSectionsAndByte15AE) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::uint8_t byte430;
    };
    // The two cases differ in both the hack and the floor, so a wrong byte alone does not tell
    // which of the two it follows.
    for (const Case c : {Case{Variant::kUbae, 50, 1}, Case{Variant::kUbae2, 51, 2}}) {
        SCOPED_TRACE(c.floor);
        // Selecting the hack on the floor before runs nothing yet. The values set and the rows
        // read below are therefore the state before any hook, and StartFloor is then a real change
        // of floor.
        SelectVariant(c.variant, c.floor - 1);
        // Eight different values, so that a clear of the wrong word or a write one place off shows
        // up in the comparison.
        for (std::uint16_t k = 0; k < 8; ++k) Mem().SetU16(DungeonStateAt(350 + 2 * k).Value(), 0x1110 + k);
        // Zeroed first, so that the 1 or 2 expected at the end can only come from the floor start.
        Mem().SetU8(DungeonStateAt(DungeonStateRecord::kFloorByte430.Offset()).Value(), 0);
        const auto section4 = SectionRows(Mem(), game::kSection4, 2, 17);
        const auto weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        StartFloor(c.floor);

        for (const std::uint16_t kind : {25, 26, 27, 18, 17, 30, 31}) {
            EXPECT_EQ(Mem().U16(Block() + game::TrapData::Pristine(kind)->record.Value() + 10), 100) << kind;
        }
        EXPECT_EQ(CountWords(), (Words{0x1110, 0x1111, 0, 0, 0x1114, 0x1115, 0x1116, 0x1117}));
        // The expected rows are the old ones with only the first word replaced, which also proves
        // that the other columns are left alone.
        auto expected4 = section4;
        for (Words& row : expected4) row[0] = 9;
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), expected4);
        const auto written = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        // The loop indexes the old rows by the new count, so differing sizes have to stop the test
        // here.
        ASSERT_EQ(written.size(), weights.size());
        for (std::size_t row = 0; row < written.size(); ++row) {
            Words expected = weights[row];
            expected[12] = 0;
            EXPECT_EQ(written[row], expected) << row;
        }
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (Words{0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        EXPECT_EQ(Mem().U8(DungeonStateAt(DungeonStateRecord::kFloorByte430.Offset())), c.byte430);
    }
}

// ---- New turns.

TEST_F(TaoshiteFloorTest, StaffWaversOfLevels2And3GetTheirStaffsDrawnEachTurn) {
    for (const Variant variant : {Variant::kUbae, Variant::kUbae2}) {
        SelectVariant(variant, 30);
        const std::uint16_t level1 = DataU16BE(0x27525);
        // Drawn for the third level first, then the second, then the first.
        RunDrawing({0, 1, 0}, &hack::VeyraHack::Cds3MonsterAttack);
        // The first level's draw is taken like the others, yet its staff stays as it was.
        EXPECT_EQ(DataU16BE(0x27525), level1) << "kept";
        EXPECT_EQ(DataU16BE(0x27540), 354);
        EXPECT_EQ(DataU16BE(0x27551), 361);
        // Swapping the draws shows both staffs of each level. The third level gets 361 on 0 and
        // 384 on 1, the second gets 360 on 0 and 354 on 1.
        RunDrawing({1, 0, 0}, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(DataU16BE(0x27540), 360);
        EXPECT_EQ(DataU16BE(0x27551), 384);
    }
}

TEST_F(TaoshiteFloorTest, TaoshiteUbae2PointsTheGuardDogsEntryByDrawAndFloor) {
    // The status table has one 16-bit word per family, so the dog's word lies two bytes times its
    // family number into the table.
    const std::uint32_t word = game::kMonsterStatusTable.Value() + 2u * game::Monster(169).kind;
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint32_t entry;
    };
    // Draw 1 counts on floor 20 but no longer on 21, where draw 2 takes over; on floor 61 draw 3
    // counts as well as draw 2. Every other draw points back to 0x501DB. The three special entries
    // lie 0x5C bytes apart.
    const Case cases[] = {
        {20, 1, 0x531A7}, {20, 2, 0x501DB}, {20, 0, 0x501DB}, {21, 1, 0x501DB}, {21, 2, 0x53203},
        {21, 3, 0x501DB}, {61, 3, 0x5325F}, {61, 2, 0x53203}, {61, 5, 0x501DB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw);
        SelectVariant(Variant::kUbae2, c.floor);
        RunDrawing({c.draw}, &hack::VeyraHack::Cds3MonsterSetting);
        // The word holds the distance from itself to the entry, not the entry's offset in the
        // block, so the word's own position is subtracted.
        EXPECT_EQ(Mem().U16(Block() + word), static_cast<std::uint16_t>(c.entry - word));
        // The draw is used up even when the result is the ordinary entry.
        EXPECT_EQ(drawsLeft, 0u);
    }
    SelectVariant(Variant::kUbae, 20);
    EXPECT_TRUE(RunDrawing({1}, &hack::VeyraHack::Cds3MonsterSetting).empty());
}

// ---- Houses.

TEST_F(TaoshiteFloorTest, TaoshiteUbae2WritesItsHousesOnFloorsWithHouses) {
    const std::vector<HouseMonster> dragons{{187}, {188}, {189}, {223}, {224}, {225}, {275}, {276}, {277},
                                            {283}, {284}, {285}, {289}, {290}, {291}, {323}, {324}, {325}};
    const std::vector<HouseMonster> dogs{{169}, {170}, {295}, {296}, {297}};
    struct Case {
        std::uint16_t floor;
        std::uint32_t word20;
        bool written;
    };
    // Odd floors get the dragons and even floors the dogs. The values 1 and 7 both lead to a
    // write, while 0 leaves the list and its message untouched, checked once for each parity.
    for (const Case c : {Case{31, 1, true}, Case{32, 7, true}, Case{33, 0, false}, Case{34, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " +20 " << c.word20);
        SelectVariant(Variant::kUbae2, c.floor - 1);
        // Read before the floor start, since this is what the list must still hold in the cases
        // without a write.
        const std::vector<std::uint8_t> before = HouseListRows(Mem(), 6);
        const std::string messageBefore = HouseMessageText(Mem(), Block(), 6);
        StartFloorWithWord20(c.floor, c.word20);
        const bool odd = c.floor % 2 != 0;
        EXPECT_EQ(HouseListRows(Mem(), 6), c.written ? HouseRowsOf(odd ? dragons : dogs, kHouseRows) : before);
        EXPECT_EQ(HouseMessageText(Mem(), Block(), 6),
                  c.written ? (odd ? "ドラゴンハウスだ！" : "番犬隊だ！") : messageBefore);
    }
    // The same floor and word that make TaoshiteUbae2 write its dragons, so only the choice of
    // hack can explain an unchanged list.
    SelectVariant(Variant::kUbae, 30);
    const std::vector<std::uint8_t> before = HouseListRows(Mem(), 6);
    StartFloorWithWord20(31, 1);
    EXPECT_EQ(HouseListRows(Mem(), 6), before) << "TaoshiteUbae keeps the game's houses";
}

// ---- Tables.

TEST_F(TaoshiteFloorTest, FloorTablesLoseTheDropsAndShopsSellBooksForRiceBalls) {
    struct Case {
        Variant variant;
        std::vector<std::uint16_t> removed;
        std::vector<std::uint16_t> kept;
    };
    // TaoshiteUbae2 removes 29, 166, 172, 149, 36 and 72 on top of what both hacks remove, but it
    // leaves 390, which TaoshiteUbae takes out.
    const Case cases[] = {
        {Variant::kUbae, {32, 17, 6, 25, 47, 50, 167, 388, 390, 401}, {29, 2, 166, 172, 149, 36, 72, 46, 160, 399}},
        {Variant::kUbae2, {32, 17, 6, 25, 29, 47, 50, 166, 167, 172, 388, 401, 149, 36, 72}, {2, 390, 46, 160, 399}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.variant));
        // A reference into the selected hack, used only until the next round selects another one.
        const hack::ItemPopControl& items = PlayOn(c.variant, 30).itemPop;
        const hack::ItemPopControl defaults = DefaultItems();
        // Without these entries in the dungeon's own tables the zero counts below would hold even
        // if the hack did nothing.
        ASSERT_GT(CountIn(defaults, 15, 27, {147, 148}), 0u);
        ASSERT_GT(CountIn(defaults, 15, 27, {149, 150, 151}), 0u);
        ASSERT_GT(CountIn(defaults, 15, 27, {36}), 0u);
        for (const std::uint16_t kind : c.removed) {
            ASSERT_GT(CountIn(defaults, 0, 14, {kind}), 0u) << kind;
            EXPECT_EQ(CountIn(items, 0, 14, {kind}), 0u) << kind;
        }
        for (const std::uint16_t kind : c.kept) {
            EXPECT_EQ(CountIn(items, 0, 14, {kind}), CountIn(defaults, 0, 14, {kind})) << kind;
        }
        EXPECT_EQ(CountIn(items, 15, 27, {147, 148, 149, 150, 151}), 0u);
        for (int shop = 15; shop <= 27; ++shop) {
            // Kinds 147 and 148 become 289, and 149 to 151 become 290. Only presence is compared,
            // because a shop with both 147 and 148 may end up with one entry or two. A shop that
            // had 289 from the start counts as well.
            EXPECT_EQ(CountIn(items, shop, shop, {289}) != 0, CountIn(defaults, shop, shop, {147, 148, 289}) != 0);
            EXPECT_EQ(CountIn(items, shop, shop, {290}) != 0, CountIn(defaults, shop, shop, {149, 150, 151, 290}) != 0);
        }
        EXPECT_EQ(CountIn(items, 15, 27, {36}), c.variant == Variant::kUbae ? CountIn(defaults, 15, 27, {36}) : 0u)
            << "type 15 alone loses kinds 72 and 36 from the shops too";
    }
}

TEST_F(TaoshiteUraFloorTest, TaoshiteUbae2KeepsKinds72And36OutsideType15) {
    const hack::ItemPopControl& items = PlayOn(Variant::kUbae2, 30).itemPop;
    const hack::ItemPopControl defaults = DefaultItems();
    for (const std::uint16_t kind : {72, 36}) {
        EXPECT_EQ(CountIn(items, 0, 27, {kind}), CountIn(defaults, 0, 27, {kind})) << kind;
    }
    // Kind 29 is still removed in type 16, which shows that the hack's edits did run and that the
    // equal counts above are not those of an untouched table.
    EXPECT_EQ(CountIn(items, 0, 14, {29}), 0u);
}

// {type, first floor, last floor, pop} of the entries of families 121 and 123.
using MonsterEntries = std::vector<std::tuple<int, int, int, int>>;
// Entries come out in table order, so a comparison with a written list checks their order and
// number too.
MonsterEntries PurunAndPelicanEntries(const hack::MonsterPopControl& monsters) {
    MonsterEntries entries;
    for (const hack::PopData& entry : monsters.table) {
        if (entry.id != 121 && entry.id != 123) continue;
        entries.emplace_back(game::MonsterIdOfFamilyLevel(entry.id, entry.level), entry.firstFloor, entry.LastFloor(),
                             entry.popNumber);
    }
    return entries;
}
bool HoldsOnFloor(const hack::MonsterPopControl& monsters, std::uint32_t type, std::uint16_t floor) {
    // The table stores family and level, so the type number is split into these before the search.
    const game::Monster key(static_cast<int>(type));
    return std::ranges::any_of(monsters.table, [&](const hack::PopData& entry) {
        return entry.id == key.kind && entry.level == key.level && entry.IsOnFloor(floor);
    });
}

TEST_F(TaoshiteUraFloorTest, TaoshiteUbae2sMonsterTableInType16) {
    const hack::VeyraHack& hack = PlayOn(Variant::kUbae2, 30);
    ASSERT_FALSE(PurunAndPelicanEntries(DefaultMonsters()).empty());
    const hack::MonsterPopControl& monsters = hack.monsterPop;
    // The full list is compared, so the long rows added for families 121 and 123 must be gone and
    // not merely joined by the new ones.
    EXPECT_EQ(PurunAndPelicanEntries(monsters),
              (MonsterEntries{
                  {301, 7, 9, 5}, {302, 13, 16, 5}, {303, 20, 23, 2}, {304, 47, 47, 20}, {304, 76, 76, 10}}));
    EXPECT_TRUE(HoldsOnFloor(monsters, 304, 47));
    EXPECT_FALSE(HoldsOnFloor(monsters, 304, 48));
    EXPECT_TRUE(HoldsOnFloor(monsters, 192, 60));
    EXPECT_TRUE(HoldsOnFloor(monsters, 338, 99));
    EXPECT_FALSE(HoldsOnFloor(monsters, 338, 90));

    // An empty table in the hack stands for no replacement at all.
    EXPECT_TRUE(PlayOn(Variant::kUbae, 30).monsterPop.table.empty()) << "TaoshiteUbae leaves the game's table";
}

TEST_F(TaoshiteFloorTest, TaoshiteUbae2sMonsterTableInType15) {
    // Only type 304 is compared in this dungeon; other entries of the two families are left out of
    // the check.
    const auto pelicans4 = [](const hack::MonsterPopControl& monsters) {
        MonsterEntries entries = PurunAndPelicanEntries(monsters);
        std::erase_if(entries, [](const auto& entry) { return std::get<0>(entry) != 304; });
        return entries;
    };
    const hack::MonsterPopControl& monsters = PlayOn(Variant::kUbae2, 30).monsterPop;
    const hack::MonsterPopControl defaults = DefaultMonsters();
    ASSERT_FALSE(pelicans4(defaults).empty());
    EXPECT_EQ(pelicans4(monsters), (MonsterEntries{{304, 46, 50, 5}, {304, 76, 79, 5}}));
    const auto sanju = [](const hack::MonsterPopControl& table) {
        const game::Monster key(338);
        return std::ranges::count_if(table.table,
                                     [&](const hack::PopData& e) { return e.id == key.kind && e.level == key.level; });
    };
    // The hack adds two entries of type 338 to those already there, so the expected count is taken
    // from the dungeon's own table and not written as a fixed number.
    EXPECT_EQ(sanju(monsters), sanju(defaults) + 2);
    EXPECT_TRUE(HoldsOnFloor(monsters, 338, 85));
    EXPECT_TRUE(HoldsOnFloor(monsters, 338, 94));
}

}  // namespace
}  // namespace sim
