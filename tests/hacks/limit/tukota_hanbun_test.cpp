// The Tukota item and floor rules and Hanbun's floor skipping and
// shopkeepers, through the real driver against the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "attack_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "hacks/limit/hanbun_time_attack.h"
#include "hacks/limit/tukota/tukota_time_attack_nige.h"
#include "hacks/limit/tukota/tukota_time_attack_pako.h"
#include "hacks/limit/tukota/tukota_time_attack_seme.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

class TukotaHanbunTest : public sim::AttackTest {
protected:
    // The offsets at which the record differs from `before`.
    std::vector<std::uint32_t> ChangedOffsets(const game::ObjRecordBuffer& before, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer after = ReadRecord(index);
        std::vector<std::uint32_t> offsets;
        for (std::uint32_t k = 0; k < after.size(); ++k) {
            if (after[k] != before[k]) offsets.push_back(k);
        }
        return offsets;
    }
};

// A wet scroll hiding a blank one keeps its kind; only the hidden kind
// becomes バクスイの巻物 (and the pass stamps the record).
TEST_F(TukotaHanbunTest, SemeChangesOnlyTheHiddenKindOfAWetScroll) {
    Play<hacks::VeyraHackTukotaTimeAttackSeme>(28, 6);
    PlaceItem(226).Set(ItemRecord::kAuxValue, 215);
    const game::ObjRecordBuffer before = ReadRecord();
    NewTurn(11, {200});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 196);
    for (const std::uint32_t offset : ChangedOffsets(before)) {
        const bool hiddenKind = offset == ItemRecord::kAuxValue.Offset();
        const auto inStamp = [offset](std::uint32_t at) { return offset >= at && offset < at + 4; };
        const bool stamp = inStamp(ItemRecord::kKindStamp.Offset()) || inStamp(ItemRecord::kKindStampCopy.Offset());
        EXPECT_TRUE(hiddenKind || stamp) << offset;
    }
}

// Nige's たかとびの腕輪 turned into いやしの腕輪 by its draw becomes a
// たかとびの腕輪 again at the start of floor 30 and stays one.
TEST_F(TukotaHanbunTest, NigeFloorThirtyBraceletStays) {
    Play<hacks::VeyraHackTukotaTimeAttackNige>(28, 29);
    PlaceItem(105);
    StartFloor(30, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 105);
    EXPECT_EQ(drawsLeft, 0u);
    NewTurn(11, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 105);
}

// One item per floor start as the floor-state counter +492 counts them:
// Pako's floor-10 bracelet goes to the first new item only, and to none once
// the counter stands at the limit; Seme's floor 35 turns two.
TEST_F(TukotaHanbunTest, FloorRulesObeyTheFloorItemCounter) {
    constexpr std::uint32_t kSecond = kRecord + 1;
    constexpr std::uint32_t kThird = kRecord + 2;
    const auto placeThree = [&] {
        PlaceItem(200);
        PlaceKnownItem(200, 0, kSecond).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        PlaceKnownItem(200, 0, kThird).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
    };
    Play<hacks::VeyraHackTukotaTimeAttackPako>(28, 9);
    placeThree();
    StartFloor(10);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 103);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kSecond), 200);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kThird), 200);

    Play<hacks::VeyraHackTukotaTimeAttackPako>(28, 9);
    placeThree();
    Dungeon().Enter(10);
    SetTurns(0);
    Tick();
    SetFloorItemCounter(1);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 200);

    // Seme on floor 35 (shields take no draw of their own): the pick r mod 11
    // (0: ドラゴンキラー), the second one a strong weapon too.
    Play<hacks::VeyraHackTukotaTimeAttackSeme>(28, 34);
    placeThree();
    for (const std::uint32_t index : {kRecord, kSecond, kThird}) Mem().Set(Item(index) + ItemRecord::kKind, 50);
    SetFloorItemCounter(0);
    StartFloor(35, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 4);
    EXPECT_THAT(ItemValue(ItemRecord::kKind, kSecond), testing::AnyOf(4, 7, 13, 14, 24, 31));
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kThird), 50);
}

// The next-floor field on floor 25 becomes 26, on floors from 27 to 98
// divisible by 3 two floors further; any other floor keeps it.
TEST_F(TukotaHanbunTest, HanbunSkipsFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t next;
    };
    const Case cases[] = {{25, 26}, {26, 26}, {27, 29}, {28, 28}, {96, 98}, {99, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play<hacks::VeyraHackHanbunTimeAttack>(28, c.floor);
        const game::GameAddress field = game.Record(game::ObjTable::kDungeonStateRecord) + 336;
        Mem().SetU16(field.Value(), c.floor);
        NewTurn(11);
        EXPECT_EQ(Mem().U16(field.Value()), c.next);
    }
}

// Shopkeepers take the values of their level and carry the item; a marked
// one is left alone.
TEST_F(TukotaHanbunTest, HanbunShopkeepersAreStrong) {
    Play<hacks::VeyraHackHanbunTimeAttack>(28, 10);
    // The game's new records take their template from an item of the inventory.
    game.Item(320).Kind(146).InInventory(0);
    PlaceMonster(73, 3, 20, 20, "店主");
    NewTurn(11);
    EXPECT_EQ(Mem().U16((Item() + CharaRecord::kMaxHp).address.Value()), 900);
    EXPECT_EQ(Mem().U16((Item() + CharaRecord::kDefence).address.Value()), 90);
    const game::GameAddress held(Mem().U32((Item() + CharaRecord::kHeldItems[0]).address.Value()));
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().U16((held + ItemRecord::kKind).address.Value()), 35);

    PlaceMonster(73, 1, 20, 20, "店主+");
    NewTurn(12);
    EXPECT_TRUE(RecordWrites().empty());
}

}  // namespace
