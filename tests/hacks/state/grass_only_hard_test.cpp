// The grass tables of GrassOnly and GrassOnlyHard as the floor start writes them, and Hard's own rules: its
// custom grasses, the drop of type 297 and the shopkeepers.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "grass_only_fixture.h"
#include "hacks/monster/written_pop_rows.h"
#include "items/original_item_grass.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using PerList = std::map<int, std::uint32_t>;

using Roomy = sim::RoomyPopBlock;
// Room for every grass of a list.
constexpr int kListRows = 30;
// List indexes, used both to fill the block and to look up the written weights.
constexpr int kGrassTable = 6;
constexpr int kGrassShop = 20;

// The block's own rows: a weapon, a shield and a bracelet, grasses, a scroll and a scroll shop row.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 2}}}, {1, {{10, 50}}}, {2, {{10, 90}}}, {kGrassTable, {{7, 157}, {7, 163}}},
    {7, {{10, 191}}}, {18, {{10, 191}}}, {kGrassShop, {{7, 162}}},
};

// Has no monster rows, only items. Thirty rows per list are enough for the 25 grasses that
// GrassOnly writes into each of its two lists.
sim::DungeonBlockSpec GrassPopBlock() { return Roomy::Spec(15, {}, {}, kOwnItems, kListRows); }

// WrittenOn starts a floor and reads back its lists, and Expected builds the map it should equal.
// Comparing whole maps also catches a kind that should have gone, or one that landed in a further
// list.
template <typename Hack>
class GrassTables : public sim::WrittenPopRows<sim::GrassOnlyTest<Hack>, Roomy::kMonsterRows, Roomy::kTrapRows> {
protected:
    // Runs after the constructor has already selected the hack with Play(10), and replaces that
    // selection with one in the block above. The word template is required because SelectIn is a
    // member template of a dependent base.
    void SetUp() override { this->template SelectIn<Hack>(GrassPopBlock(), 10); }
    // Every kind in the floor's written lists with its weights.
    std::map<std::uint16_t, PerList> WrittenOn(std::uint16_t floor) {
        this->StartOn(floor);
        std::map<std::uint16_t, PerList> kinds;
        // Stops before the filler kind, so rows that only fill up a list are not counted.
        for (std::uint16_t kind = 1; kind < Roomy::kFillerKind; ++kind) {
            PerList weights = this->ItemWeights(kind, Roomy::kPopTypeWithoutList);
            // Kinds without any weight are left out, since an empty entry would make the map
            // differ from Expected.
            if (!weights.empty()) kinds[kind] = weights;
        }
        return kinds;
    }
    // The listed kinds at 10 in the grass table and the grass shop, the scroll rows of the block kept.
    static std::map<std::uint16_t, PerList> Expected(const std::vector<std::uint16_t>& grasses) {
        std::map<std::uint16_t, PerList> kinds;
        // The block's own grass rows have weight 7, so a 10 for kind 157 shows that its row was
        // rewritten and not just kept.
        for (const std::uint16_t kind : grasses) kinds[kind] = {{kGrassTable, 10}, {kGrassShop, 10}};
        // Kind 191 stands in lists 7 and 18 of the block at 10. Kinds 2, 50 and 90 have rows there
        // too but are missing here, so they must have been removed.
        kinds[191] = {{7, 10}, {18, 10}};
        return kinds;
    }
};

using GrassOnlyTables = GrassTables<hacks::VeyraHackGrassOnly>;
using GrassOnlyHardTables = GrassTables<hacks::VeyraHackGrassOnlyHard>;

TEST_F(GrassOnlyTables, TwentyFiveGrassesAtOneWeightAndNoWeaponShieldOrBracelet) {
    const std::vector<std::uint16_t> grasses{178, 157, 174, 175, 177, 182, 176, 179, 168, 163, 171, 164, 165,
                                             158, 160, 181, 172, 173, 166, 169, 161, 167, 162, 170, 159};
    // Floors on both sides of 49 and 50, where the Hard list changes; this one must not.
    for (const std::uint16_t floor : {1, 49, 50, 99}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(WrittenOn(floor), Expected(grasses));
    }
}

TEST_F(GrassOnlyHardTables, HardGrassesWithTheSeedOfBadLuckOnFloors1To49) {
    // Without 163, 172, 166, 167 and 162 of the GrassOnly list, and with 184 to 187 added. The
    // block holds rows for 163 and 162, so these have to be taken out.
    std::vector<std::uint16_t> grasses{178, 157, 174, 175, 177, 182, 176, 179, 168, 171, 164, 165,
                                       158, 160, 181, 173, 169, 161, 186, 185, 184, 187, 159};
    EXPECT_EQ(WrittenOn(50), Expected(grasses));
    EXPECT_EQ(WrittenOn(99), Expected(grasses));
    // Added only after floors 50 and 99 are checked. Going back to floor 1 then shows that the
    // list is made anew at each floor start: 23 kinds become 24.
    grasses.push_back(170);
    EXPECT_EQ(WrittenOn(1), Expected(grasses));
    EXPECT_EQ(WrittenOn(49), Expected(grasses));
}

// --- Hard's own rules.

class GrassOnlyHardRules : public sim::GrassOnlyTest<hacks::VeyraHackGrassOnlyHard> {
protected:
    // The held item gets a record of its own, apart from the shopkeeper's.
    static constexpr std::uint32_t kHeldRecord = 301;

    // The defaulted comparison lets one EXPECT_EQ check all four values.
    struct Status {
        std::uint16_t maxHp, attack, defence, exp;
        bool operator==(const Status&) const = default;
    };
    Status MonsterStatus() {
        const auto at = [&](game::ObjField<std::uint16_t> field) { return ItemValue(field); };
        return {at(CharaRecord::kMaxHp), at(CharaRecord::kStrength), at(CharaRecord::kDefence),
                at(CharaRecord::kExperienceGiven)};
    }
    // The kind of the monster's current held item; 0 for none.
    std::uint16_t HeldKind() {
        const game::GameAddress held{static_cast<std::uint32_t>(ItemValue(CharaRecord::kHeldItems[0]))};
        // The slot holds an address, so zero has to be ruled out before the kind is read through
        // it. Only the first slot is looked at.
        return held.IsZero() ? 0 : Mem().U16(held + ItemRecord::kKind.Offset());
    }
};

TEST_F(GrassOnlyHardRules, InitRegistersTheFourCustomGrassesOnEveryFloor) {
    struct Want {
        std::uint16_t kind;
        std::uint16_t routine, status;
        std::uint8_t first, second;
    };
    // Compared by position, so the order of registration counts as well as the values.
    const Want wants[] = {{186, 4063, 1862, 10, 10}, {185, 4064, 1876, 5, 5}, {184, 4044, 1946, 5, 255},
                          {187, 3978, 1878, 10, 20}};
    const auto& registered = Hack().OriginalItems();
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(registered.size(), std::size(wants));
    for (std::size_t i = 0; i < registered.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* grass = dynamic_cast<const items::OriginalItemGrassStat*>(registered[i].item.get());
        // The cast gives null for an item of another class, and the fields below are read through
        // the pointer.
        ASSERT_NE(grass, nullptr);
        EXPECT_EQ(registered[i].itemKind, wants[i].kind);
        EXPECT_EQ(registered[i].firstFloor, 1);
        EXPECT_EQ(registered[i].lastFloor, 9999);
        EXPECT_EQ(grass->routineId, wants[i].routine);
        EXPECT_EQ(grass->statusId, wants[i].status);
        EXPECT_EQ(grass->firstValue, wants[i].first);
        EXPECT_EQ(grass->secondValue, wants[i].second);
    }
}

TEST_F(GrassOnlyHardRules, Type297DropsTheAngelSeedBesideTheEmptiedDrops) {
    StartOn(12);
    // GrassOnly leaves the drop of this type as it was; kind 167 at rate 8 is Hard's own. The
    // three types below lose their drops at the same floor start.
    EXPECT_EQ(StatusWord(297, game::MonsterStatusRecord::kDropItem.Offset()), 167);
    EXPECT_EQ(StatusByte(297, game::MonsterStatusRecord::kDropRate.Offset()), 8);
    for (const int type : {181, 262, 288}) {
        EXPECT_EQ(StatusWord(type, game::MonsterStatusRecord::kDropItem.Offset()), 0) << type;
    }
}

TEST_F(GrassOnlyHardRules, ShopkeepersGrowStrongerOnceAndDrawForARevivalGrassWhenEmptyHanded) {
    struct Case {
        std::uint16_t level;
        bool holding;
        std::vector<int> draws;
        Status want;
        std::uint16_t wantHeld;
    };
    const Status first{500, 200, 50, 5000}, second{700, 300, 70, 7000}, third{900, 400, 90, 30000};
    // The draws sit on each side of the limit: at level 1, 32 gives the grass and 33 does not; at
    // level 2 the limit is 64. Level 3 gets it without a draw. A keeper already holding something
    // draws nothing and keeps its 157, but still gets the new status.
    const Case cases[] = {
        {1, false, {32}, first, 162},  {1, false, {33}, first, 0},  {2, false, {64}, second, 162},
        {2, false, {65}, second, 0},   {3, false, {}, third, 162},  {3, true, {}, third, 157},
        {1, true, {}, first, 157},
    };
    // The template of new held items.
    game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.holding ? " holding" : ""));
        auto keeper = PlaceMonster(73, c.level);
        if (c.holding) {
            const game::GameAddress held[] = {PlaceKnownItem(157, 0, kHeldRecord).Address()};
            keeper.Holding(held);
        }
        Pass(c.draws);
        // Shows that the scripted draw was really taken; the cases with an empty script expect
        // none.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(MonsterStatus(), c.want);
        EXPECT_EQ(HeldKind(), c.wantHeld);
        // The mark is kept in the name, and it is what stops the next pass from handling the same
        // shopkeeper again.
        EXPECT_FALSE(game::IsCharaNameUnmarked(game::ObjView(ReadRecord().data())));
        // Marked: never again.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// Types 74 and 102 fail on the family, the last case on its marked name. That case uses level 3,
// which would otherwise get its grass without a draw, so an empty hand proves that the mark was
// respected.
TEST_F(GrassOnlyHardRules, OtherMonstersAndMarkedShopkeepersAreLeftAlone) {
    struct Case {
        std::uint16_t species, level;
        std::string name;
    };
    const Case cases[] = {{74, 1, "ケルナ"}, {102, 1, "ケルナ"}, {73, 3, "ケルナ+"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " " << c.name);
        PlaceMonster(c.species, c.level, 20, 20, c.name);
        Pass();
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(HeldKind(), 0);
    }
}

}  // namespace
