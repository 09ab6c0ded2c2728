// The floor starts of the ShareItem3, ShareItem4 and ShareState roles against
// the simulated game of dungeon type 16, through the real selection and
// driver: item weights, drop calls, item tables and the pelicans.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/hack_factory.h"
#include "hacks/cooperate/share_item/share_item3_grass.h"
#include "hacks/cooperate/share_item/share_item3_shield.h"
#include "hacks/cooperate/share_item/share_item3_weapon.h"
#include "hacks/cooperate/share_item/share_item4_scroll.h"
#include "hacks/cooperate/share_item/share_item4_shield.h"
#include "hacks/cooperate/share_item/share_item4_staff.h"
#include "hacks/cooperate/share_item/share_item4_weapon.h"
#include "hacks/cooperate/share_state_shield.h"
#include "hacks/cooperate/share_state_weapon.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "support/counted_prompts.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using Words = std::vector<std::uint16_t>;
// A list's rows by kind.
using KindWeights = std::map<std::uint16_t, std::uint16_t>;

constexpr std::size_t kMonsterRows = 8;
constexpr std::size_t kTrapRows = 40;
constexpr std::uint16_t kFloor = 5;
constexpr int kNormalShop = 15;
constexpr int kWeaponShop = 16;

struct Role {
    std::string name;
    hack::HackFactory factory;
};

template <typename Hack>
Role RoleOf(const std::string& name) {
    return {name, hack::MakeFactory<Hack>()};
}

KindWeights ByKind(const std::vector<ItemListRow>& rows) {
    KindWeights weights;
    for (const ItemListRow& row : rows) weights[row.kind] += row.weight;
    return weights;
}

// The normal shop's own rows: every class range, its edges and the kinds
// the roles treat by name.
const std::vector<PopEntrySpec> kOwnShop{
    {6, 3},   {16385, 5}, {9, 44},  {7, 79},   {8, 80},   {7, 99},      {5, 103}, {5, 105},
    {6, 128}, {3, 145},   {9, 150}, {1, 160},  {30, 189}, {8, 190},     {16384, 203}, {6, 254},
    {4, 300}, {9, 351},   {5, 386}, {20, 390}, {11, 401}, {3, 566}};

class RoleTablesTest : public WrittenPopRows<MonsterHackTest, kMonsterRows, kTrapRows> {
protected:
    // Type 16 with pelicans among its monsters (unless `pelicans` is off)
    // and item lists of its own.
    static DungeonBlockSpec RoleBlock(const std::map<int, std::vector<PopEntrySpec>>& lists, bool pelicans = true) {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.monsters = {{1, 98, 7, 94, 1}};
        if (pelicans) {
            spec.monsters.insert(spec.monsters.end(), {{1, 98, 3, 123, 1}, {1, 98, 12, 123, 2}, {1, 98, 4, 123, 3}});
        }
        spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
        spec.section7Rows = {{3, 1, 2, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 2, 1, 0, 0, 0, 0}};
        AddOwnItemLists(spec, lists);
        return spec;
    }
    // The role selected on floor kFloor of the block, then that floor's start.
    hack::VeyraHack& Start(const Role& role, const DungeonBlockSpec& spec) {
        UseDungeon(spec);
        Dungeon().Enter(kFloor);
        SetTurns(10);
        Tick();
        Select(role.factory);
        before_.clear();
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            if (popType != kNoList) before_[popType] = ItemListRows(Mem(), popType);
        }
        houseRowsBefore_ = SectionRows(Mem(), game::kSection7, 6, 9);
        monsterRowsBefore_ = MonsterRowsHeld();
        StartFloor(kFloor);
        return Current();
    }
    // The block's own monster-house rows, as before the floor start.
    const std::vector<Words>& HouseRowsBefore() { return houseRowsBefore_; }
    const PopRows& MonsterRowsBefore() { return monsterRowsBefore_; }
    // The normal-shop entries of item kinds the role's filler makes, by kind,
    // before any merge.
    KindWeights ShopInControl() {
        Run(&hack::VeyraHack::SetItemPopControlData);
        KindWeights weights;
        for (const hack::PopData& entry : *Current().itemPop.GetTable(kNormalShop)) {
            if (entry.id < game::kItemKindLimit) weights[entry.id] += entry.popNumber;
        }
        return weights;
    }
    // The list of the pop type before the floor start.
    const std::vector<ItemListRow>& Before(int popType) { return before_.at(popType); }

    static constexpr int kNoList = 13;
    CountedPrompts prompts;

private:
    std::map<int, std::vector<ItemListRow>> before_;
    std::vector<Words> houseRowsBefore_;
    PopRows monsterRowsBefore_;
};

// Every section-1 and section-5 row takes the role's values, and the
// category total is theirs.
TEST_F(RoleTablesTest, ItemWeightsOfEachRole) {
    struct Case {
        Role role;
        Words categories;
        Words section5;
    };
    const Case cases[] = {
        {RoleOf<hacks::VeyraHackShareItem3Weapon>("3-Weapon"), {45, 0, 5, 10, 6, 30, 10, 0, 0, 80, 20, 0, 30, 0, 0},
         {220, 10, 0, 0, 10, 0, 1, 5, 10, 0, 11, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem3Shield>("3-Shield"), {0, 45, 5, 0, 0, 36, 10, 90, 0, 0, 20, 0, 30, 0, 0},
         {220, 0, 10, 11, 10, 0, 1, 5, 0, 0, 0, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem3Grass>("3-Grass"), {5, 5, 10, 3, 3, 35, 90, 20, 0, 15, 15, 0, 30, 0, 0},
         {200, 0, 0, 0, 10, 20, 10, 10, 5, 0, 0, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem4Weapon>("4-Weapon"), {56, 0, 20, 0, 0, 20, 100, 0, 0, 0, 20, 0, 20, 0, 0},
         {210, 10, 0, 0, 24, 20, 1, 5, 0, 0, 0, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem4Shield>("4-Shield"), {0, 56, 0, 20, 20, 60, 0, 0, 0, 0, 20, 0, 60, 0, 0},
         {210, 0, 10, 0, 25, 0, 0, 5, 20, 0, 0, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem4Scroll>("4-Scroll"), {0, 0, 0, 0, 0, 20, 36, 150, 0, 0, 20, 0, 10, 0, 0},
         {144, 0, 0, 80, 21, 20, 0, 5, 0, 0, 0, 0, 0}},
        {RoleOf<hacks::VeyraHackShareItem4Staff>("4-Staff"), {0, 0, 0, 0, 20, 20, 26, 0, 0, 130, 20, 0, 20, 0, 0},
         {144, 0, 0, 0, 21, 0, 0, 5, 20, 0, 80, 0, 0}},
        {RoleOf<hacks::VeyraHackShareStateWeapon>("State-Weapon"), {30, 0, 5, 5, 5, 30, 50, 0, 0, 61, 20, 0, 30, 0, 0},
         {200, 10, 0, 0, 10, 10, 10, 10, 10, 0, 20, 0, 0}},
        {RoleOf<hacks::VeyraHackShareStateShield>("State-Shield"), {0, 25, 5, 0, 0, 26, 65, 65, 0, 0, 20, 0, 30, 0, 0},
         {200, 0, 10, 20, 10, 10, 10, 10, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.name);
        Start(c.role, RoleBlock({}));
        const auto categories = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        const auto section5 = SectionRows(Mem(), game::kSection5, 4, 13);
        ASSERT_FALSE(categories.empty());
        ASSERT_FALSE(section5.empty());
        for (const Words& row : categories) EXPECT_EQ(row, c.categories);
        for (const Words& row : section5) EXPECT_EQ(row, c.section5);
        std::uint16_t total = 0;
        for (const std::uint16_t weight : c.categories) total = static_cast<std::uint16_t>(total + weight);
        EXPECT_EQ(Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) +
                            game::DungeonStateRecord::kItemCategoryPopTotal),
                  total);
    }
}

// The types each role's floor start leaves without a drop at rate 3; every
// other listed type keeps the game's status.
TEST_F(RoleTablesTest, DropCallsOfEachRole) {
    using Rec = game::MonsterStatusRecord;
    const std::set<int> k181{181, 182, 183, 286, 287, 288};
    const std::set<int> k259{259, 260, 261, 262, 263, 264};
    const std::set<int> k295{295, 296, 297};
    const auto both = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    struct Case {
        Role role;
        std::set<int> noDrop;
    };
    const Case cases[] = {
        {RoleOf<hacks::VeyraHackShareItem3Weapon>("3-Weapon"), {}},
        {RoleOf<hacks::VeyraHackShareItem3Shield>("3-Shield"), both(k181, k259)},
        {RoleOf<hacks::VeyraHackShareItem3Grass>("3-Grass"), k181},
        {RoleOf<hacks::VeyraHackShareItem4Weapon>("4-Weapon"), k259},
        {RoleOf<hacks::VeyraHackShareItem4Shield>("4-Shield"), both(both(k181, k259), k295)},
        {RoleOf<hacks::VeyraHackShareItem4Scroll>("4-Scroll"), both(k181, k259)},
        {RoleOf<hacks::VeyraHackShareItem4Staff>("4-Staff"), k181},
        {RoleOf<hacks::VeyraHackShareStateWeapon>("State-Weapon"), {}},
        {RoleOf<hacks::VeyraHackShareStateShield>("State-Shield"), k181},
    };
    const std::set<int> listed = both(both(k181, k259), k295);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.name);
        // The statuses as the game starts, whatever the role before wrote.
        for (const int type : listed) {
            const game::MonsterStatusAll pristine = PristineStatus(game::Monster(type));
            Mem().SetBytes(StatusTableAt(game, pristine.levelRecordOffset),
                           std::vector<std::uint8_t>(pristine.statusRecord.begin(), pristine.statusRecord.end()));
        }
        Start(c.role, RoleBlock({}));
        for (const int type : listed) {
            SCOPED_TRACE(type);
            game::MonsterStatusBuffer expected = PristineStatus(game::Monster(type)).statusRecord;
            if (c.noDrop.contains(type)) {
                game::MonsterStatusView status(expected);
                ASSERT_TRUE(status[Rec::kDropItem] != 0 || status[Rec::kDropRate] != 3);
                status.Set(Rec::kDropItem, 0);
                status.Set(Rec::kDropRate, 3);
            }
            EXPECT_EQ(StatusRecordInGame(game, game::Monster(type)), expected);
        }
    }
}

// The normal shop: the dungeon's own rows through the role's filter and
// steps; the floor tables keep the game's rows but for the forced ones,
// written empty; the category shops keep theirs.
TEST_F(RoleTablesTest, NormalShopAndForcedFloorTablesOfEachRole) {
    struct Case {
        Role role;
        std::set<std::uint16_t> gone;
        KindWeights changed;
        std::set<int> forced;
    };
    const Case cases[] = {
        // Halved bracelets, grass in thirds (1 / 3 = 0).
        {RoleOf<hacks::VeyraHackShareItem3Weapon>("3-Weapon"),
         {44, 79, 190, 203, 254},
         {{80, 4}, {99, 3}, {103, 2}, {105, 2}, {160, 0}, {189, 10}},
         {1}},
        {RoleOf<hacks::VeyraHackShareItem3Shield>("3-Shield"),
         {3, 5, 128, 145, 351, 386},
         {{80, 4}, {99, 3}, {103, 2}, {105, 2}, {160, 0}, {189, 10}},
         {0}},
        // Scrolls and staffs halved; weapons, shields and arrows in thirds.
        {RoleOf<hacks::VeyraHackShareItem3Grass>("3-Grass"),
         {},
         {{190, 4}, {203, 8192}, {254, 3}, {351, 4}, {386, 2}, {3, 2}, {5, 5461}, {44, 3}, {79, 2}, {128, 2},
          {145, 1}},
         {}},
        // Weapons times 4 (16385 wraps to 4); bracelets 103 gone, 99 at 2, 105 at 10; 390 gone.
        {RoleOf<hacks::VeyraHackShareItem4Weapon>("4-Weapon"),
         {44, 79, 128, 145, 190, 203, 254, 351, 386, 103, 390},
         {{3, 24}, {5, 4}, {99, 2}, {105, 10}},
         {1}},
        {RoleOf<hacks::VeyraHackShareItem4Shield>("4-Shield"),
         {3, 5, 80, 99, 103, 105, 160, 189, 190, 203, 254, 351, 386, 390},
         {{44, 18}, {79, 14}},
         {0}},
        // Scrolls times 4: 16384 wraps to 0.
        {RoleOf<hacks::VeyraHackShareItem4Scroll>("4-Scroll"),
         {3, 5, 44, 79, 80, 99, 103, 105, 128, 145, 351, 386, 401},
         {{190, 32}, {203, 0}, {254, 24}},
         {0, 1}},
        {RoleOf<hacks::VeyraHackShareItem4Staff>("4-Staff"),
         {3, 5, 44, 79, 80, 99, 103, 105, 190, 203, 254, 401},
         {{351, 27}, {386, 15}},
         {0, 1}},
    };
    const std::map<int, std::vector<PopEntrySpec>> lists{
        {0, {{5, 3}, {4, 8}}}, {1, {{5, 46}}}, {2, {{5, 85}}},
        {kNormalShop, kOwnShop}, {kWeaponShop, {{4, 3}, {4, 46}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.name);
        Start(c.role, RoleBlock(lists));
        KindWeights want;
        for (const PopEntrySpec& row : kOwnShop) {
            if (!c.gone.contains(row.kind)) want[row.kind] = row.weight;
        }
        for (const auto& [kind, weight] : c.changed) want.at(kind) = weight;
        EXPECT_EQ(ShopInControl(), want);
        // The merge passes over rows of pop number 0.
        std::erase_if(want, [](const auto& row) { return row.second == 0; });
        EXPECT_EQ(ByKind(ItemListRows(Mem(), kNormalShop)), want);
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            if (popType == kNoList || popType == kNormalShop) continue;
            SCOPED_TRACE(popType);
            if (c.forced.contains(popType)) {
                EXPECT_TRUE(ItemListRows(Mem(), popType).empty());
            } else {
                EXPECT_EQ(ItemListRows(Mem(), popType), Before(popType));
            }
        }
    }
}

// ShareItem4-Weapon sets pop numbers of bracelets 99 and 105 only where the
// dungeon's normal shop holds them: it adds no row.
TEST_F(RoleTablesTest, AbsentShopBraceletsStayAbsent) {
    Start(RoleOf<hacks::VeyraHackShareItem4Weapon>("4-Weapon"), RoleBlock({{kNormalShop, {{6, 3}, {5, 85}}}}));
    EXPECT_EQ(ByKind(ItemListRows(Mem(), kNormalShop)), (KindWeights{{3, 24}, {85, 5}}));
}

// ShareState: the side's kinds and the four removed kinds leave every table
// of the control; the side's floor table is written empty, the other
// dropped category's table is not written at all.
TEST_F(RoleTablesTest, ShareStateTablesOfEachSide) {
    struct Case {
        Role role;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> droppedRanges;
        int forced;
        int unwritten;
        KindWeights shop;
        KindWeights weaponFloor;
    };
    const Case cases[] = {
        {RoleOf<hacks::VeyraHackShareStateWeapon>("Weapon"), {{44, 79}, {190, 254}}, 1, 7,
         {{3, 3}, {150, 8}, {352, 6}}, {{1, 1}, {3, 5}}},
        {RoleOf<hacks::VeyraHackShareStateShield>("Shield"), {{1, 43}, {351, 386}}, 0, 9,
         {{46, 4}, {150, 8}, {203, 5}}, {}},
    };
    const std::map<int, std::vector<PopEntrySpec>> lists{
        {0, {{5, 3}, {5, 32}}},
        {1, {{5, 46}}},
        {2, {{5, 99}, {5, 85}}},
        {7, {{5, 201}, {5, 203}}},
        {9, {{5, 352}}},
        {kNormalShop, {{3, 3}, {4, 46}, {5, 203}, {6, 352}, {7, 103}, {8, 150}, {2, 32}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.name);
        const hack::VeyraHack& hack = Start(c.role, RoleBlock(lists));
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            const hack::PopTable* table = hack.itemPop.GetTable(popType);
            if (table == nullptr) continue;
            for (const hack::PopData& entry : *table) {
                for (const auto& [first, last] : c.droppedRanges) {
                    EXPECT_FALSE(entry.id >= first && entry.id <= last) << popType << ": " << entry.id;
                }
                EXPECT_FALSE(entry.id == 32 || entry.id == 99 || entry.id == 103 || entry.id == 201)
                    << popType << ": " << entry.id;
            }
        }
        EXPECT_TRUE(ItemListRows(Mem(), c.forced).empty());
        EXPECT_EQ(ItemListRows(Mem(), c.unwritten), Before(c.unwritten));
        EXPECT_EQ(ByKind(ItemListRows(Mem(), kNormalShop)), c.shop);
        EXPECT_EQ(ByKind(ItemListRows(Mem(), 2)), (KindWeights{{85, 5}, {401, 1}}));
        if (!c.weaponFloor.empty()) {
            EXPECT_EQ(ByKind(ItemListRows(Mem(), 0)), c.weaponFloor);
        }
    }
}

// ShareItem3 and ShareItem4: every monster-house row {10, 0, ...} on floor
// numbers 1 to 20, the floor's own row from 21 on; the floor number decides
// while the next floor is prepared.
TEST_F(RoleTablesTest, HouseRowsByFloorNumber) {
    const Words fixed{10, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        std::uint16_t current;
        std::uint16_t number;
        bool own;
    };
    const Case cases[] = {{1, 1, false}, {20, 20, false}, {21, 21, true}, {60, 60, true}, {20, 21, true},
                          {19, 20, false}};
    for (const Role& role : {RoleOf<hacks::VeyraHackShareItem3Weapon>("3-Weapon"),
                             RoleOf<hacks::VeyraHackShareItem4Staff>("4-Staff")}) {
        Start(role, RoleBlock({}));
        const std::vector<Words> pristine = HouseRowsBefore();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << role.name << " on floor " << c.current << ", number " << c.number);
            Dungeon().Enter(c.current);
            Mem().SetU16(game.Record(game::ObjTable::kDungeonStateRecord) +
                             game::DungeonStateRecord::kFloorIndex.Offset(),
                         c.number);
            SetTurns(0);
            Tick();
            DriverTick();
            Words expected = fixed;
            if (c.own) {
                const auto record = game::FindFloorRecordOf(16, c.number);
                ASSERT_TRUE(record);
                expected = pristine.at(static_cast<std::size_t>(record->values[game::ParsedFloorRecord::kSection7Row]));
                ASSERT_NE(expected, fixed);
            }
            for (const Words& row : SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, expected);
        }
    }
}

// The pelicans (own weights 3, 12, 4): 10 in ShareState, at least 5 in
// ShareItem3; a dungeon without pelicans gets none. ShareItem4 leaves the
// game's monster rows alone.
TEST_F(RoleTablesTest, PelicansOfEachRole) {
    struct Case {
        Role role;
        std::array<std::uint32_t, 3> levels;
    };
    const Case cases[] = {
        {RoleOf<hacks::VeyraHackShareStateWeapon>("State-Weapon"), {10, 10, 10}},
        {RoleOf<hacks::VeyraHackShareStateShield>("State-Shield"), {10, 10, 10}},
        {RoleOf<hacks::VeyraHackShareItem3Weapon>("3-Weapon"), {5, 12, 5}},
        {RoleOf<hacks::VeyraHackShareItem3Grass>("3-Grass"), {5, 12, 5}},
    };
    for (const Case& c : cases) {
        for (const bool pelicans : {true, false}) {
            SCOPED_TRACE(c.role.name + (pelicans ? " with pelicans" : " without pelicans"));
            Start(c.role, RoleBlock({}, pelicans));
            PopWeights want{{{94, 1}, 7}};
            for (int level = 1; pelicans && level <= 3; ++level) {
                want[TypeKey(300 + level)] = c.levels[static_cast<std::size_t>(level - 1)];
            }
            EXPECT_EQ(MonstersOn(kFloor), want);
        }
    }
    Start(RoleOf<hacks::VeyraHackShareItem4Shield>("4-Shield"), RoleBlock({}));
    EXPECT_EQ(MonsterRowsHeld(), MonsterRowsBefore());
}

}  // namespace
}  // namespace sim
