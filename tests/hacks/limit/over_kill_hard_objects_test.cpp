// OverKillHard's object rules against the simulated game through the real
// driver and per-object pass: the hero's time limit, owned bits and saved
// work word; items growing, converting seals and upgrading; shopkeepers'
// pitfalls; the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/inventory.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/limit/over_kill_hard.h"
#include "limit_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Seals = std::vector<std::uint8_t>;

constexpr std::uint32_t kMinute = 3600;
constexpr std::uint8_t kGroupAType = 16;
constexpr std::uint8_t kGroupBType = 15;
constexpr std::uint32_t kWeaponRecord = 400;
constexpr std::uint32_t kShieldRecord = 401;

class OverKillHardObjectsTest : public sim::LimitHackTest {
protected:
    hacks::VeyraHackOverKillHard& Play(std::uint8_t type = kGroupAType, std::uint16_t floor = 5) {
        return PlayIn<hacks::VeyraHackOverKillHard>(type, floor);
    }
    // A known weapon or shield with the capacity and seals.
    void PlaceEquipment(std::uint16_t kind, std::int32_t number, std::uint8_t capacity, const Seals& seals) {
        PlaceKnownItem(kind, number).Set(ItemRecord::kSealCapacity, capacity);
        SetSeals(seals);
    }
    // A weapon of kind 2 and a shield of kind 44 worn, with their seals.
    void Wear(const Seals& weaponSeals, const Seals& shieldSeals) {
        sim::WearKinds(game, {2, 44});
        SetSeals(weaponSeals, kWeaponRecord);
        SetSeals(shieldSeals, kShieldRecord);
    }
    game::GameAddress EffectWord18() { return game.ObjTable() + (0x4060E + 18); }
    // The pass in a run whose snapshot takes a blank item record as the template of new items.
    void PassMakingItems(const std::vector<int>& draws) {
        RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
    }
};

// Dead one unit after L minutes: 19 in type 15, 25 in type 31, 20 elsewhere.
TEST_F(OverKillHardObjectsTest, TimeLimitByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::uint32_t minutes;
    };
    for (const Case c : {Case{15, 19}, Case{31, 25}, Case{20, 20}, Case{16, 20}}) {
        for (const std::uint32_t extra : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " +" << extra);
            Play(c.type);
            SetHero(CharaRecord::kDeadMark, 0);
            SetPlayTime(c.minutes * kMinute + extra);
            NewTurn(11);
            EXPECT_EQ(HeroDead(), extra == 1);
        }
    }
}

// Upgrades by number: group A at 15 and 30, group B at 20 and 40; the second
// weapon upgrade follows the first in the same tick.
// While the floor's turn counter is unknown the hero's speed stays, in the
// types with their own speed rule as in the others; then it is set.
TEST_F(OverKillHardObjectsTest, SpeedWaitsForAKnownTurnCounter) {
    const auto speedWord = CharaRecord::kSpeeds[1];
    for (const std::uint8_t type : {kGroupBType, std::uint8_t{33}, kGroupAType}) {
        SCOPED_TRACE(int{type});
        Play(type);
        sim::WearKinds(game, {});
        SetHero(speedWord, 2);
        RunDrawing({}, [&] {
            game::TheGameSnapshot().floorTurns = game::kUnknownFloorTurns;
            Current().UpdateObjects();
        });
        EXPECT_EQ(Hero(speedWord), 2);
        Pass();
        EXPECT_EQ(Hero(speedWord), 4);
    }
}

TEST_F(OverKillHardObjectsTest, UpgradesByNumber) {
    struct Case {
        std::uint8_t type;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t kindAfter;
        std::uint8_t capacityAfter;
        Seals sealsAfter;
    };
    const Case cases[] = {
        {kGroupAType, 2, 14, 2, 8, {1}},
        {kGroupAType, 2, 15, 28, 15, {1, 21, 20, 44, 44, 44}},
        {kGroupBType, 2, 19, 2, 8, {1}},
        {kGroupBType, 2, 20, 28, 15, {1, 21, 20, 44, 44, 44}},
        {kGroupAType, 2, 30, 28, 16, {1, 21, 20, 44, 44, 44, 18}},
        {kGroupBType, 2, 40, 28, 16, {1, 21, 20, 44, 44, 44, 18}},
        {kGroupAType, 44, 15, 44, 15, {1, 54, 64, 84, 84, 84}},
        {kGroupBType, 44, 40, 44, 16, {1, 54, 64, 84, 84, 84, 68}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " kind " << c.kind << " +" << c.number);
        Play(c.type);
        PlaceEquipment(c.kind, c.number, 8, {1});
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacityAfter);
        EXPECT_EQ(HeldSeals(), c.sealsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// New weapons and shields gain 5 slots up to 16; all but five kinds gain +1
// (group A) or +3 (group B).
TEST_F(OverKillHardObjectsTest, PickupGainsNumberAndSlots) {
    struct Case {
        std::uint8_t type;
        std::uint16_t kind;
        std::uint8_t capacity;
        std::int32_t numberAfter;
        std::uint8_t capacityAfter;
    };
    const Case cases[] = {
        {kGroupAType, 2, 3, 1, 8}, {kGroupBType, 2, 3, 3, 8}, {kGroupAType, 44, 14, 1, 16},
        {kGroupBType, 30, 3, 0, 8}, {kGroupBType, 38, 3, 0, 8}, {kGroupBType, 51, 3, 0, 8},
        {kGroupBType, 60, 3, 0, 8}, {kGroupBType, 74, 3, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " kind " << c.kind);
        Play(c.type);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacityAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    }
}

// Entries apply by the side of their from value; a shield trades one each of
// 82, 83 and 84 for seal 20.
TEST_F(OverKillHardObjectsTest, SealConversionBySide) {
    struct Case {
        std::uint16_t kind;
        Seals seals;
        Seals after;
    };
    const Case cases[] = {
        {2, {57, 16}, {57, 57}},
        {44, {16, 57}, {16, 16}},
        {2, {32}, {2, 3}},
        {44, {63}, {8, 20, 58}},
        {44, {82, 82, 83, 84}, {20, 82}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " first seal " << int{c.seals[0]});
        Play();
        PlaceEquipment(c.kind, 0, 8, c.seals);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        // Only the flags, the effect bits, the slots and the count change.
        const game::ObjRecordBuffer after = ReadRecord();
        for (std::uint32_t k = 0; k < after.size(); ++k) {
            const bool sealByte = (k >= 97 && k <= 113) || (k >= 412 && k <= 427) || k == 446;
            if (!sealByte) {
                EXPECT_EQ(after[k], before[k]) << "offset " << k;
            }
        }
        Seals held = HeldSeals();
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, c.after);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount), c.after.size());
    }
}

// A count byte above 16 never walks past the sixteen slots.
TEST_F(OverKillHardObjectsTest, ConversionStaysInsideTheSlots) {
    Play();
    PlaceEquipment(2, 0, 16, Seals(16, 16));
    Mem().Set(Item() + ItemRecord::kSealCount, 200);
    const game::GameAddress past = Item() + (ItemRecord::kSealIds.Offset() + game::kSealSlotCount);
    const std::vector<std::uint8_t> after = Mem().Bytes(past, 18);
    Pass();
    EXPECT_EQ(HeldSeals(), Seals(16, 57));
    EXPECT_EQ(Mem().Bytes(past, 18), after);
}

// In dungeon type 16 a found bracelet loses 5 at once, and on new turns only
// from 30 on; never below 0.
TEST_F(OverKillHardObjectsTest, BraceletDurability) {
    for (const auto& [found, after] : {std::pair{32, 27}, std::pair{3, 0}}) {
        SCOPED_TRACE(found);
        Play(kGroupAType);
        PlaceItem(89).Set(ItemRecord::kDurability, found);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), after);
        NewTurn(11);
        NewTurn(12);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), after);
    }
}

// F1 holds for the shield's 74 followed by 89, not for 89, 74; the hack
// clears only a bit it set itself.
TEST_F(OverKillHardObjectsTest, OwnedHeroBits) {
    Play();
    Wear({}, {74, 89});
    SetHero(CharaRecord::kFlagByte101, 0);
    NewTurn(11);
    EXPECT_EQ(Hero(CharaRecord::kFlagByte101) & 0x01, 0x01);
    SetSeals({89, 74}, kShieldRecord);
    NewTurn(12);
    EXPECT_EQ(Hero(CharaRecord::kFlagByte101) & 0x01, 0x00);

    SetHero(CharaRecord::kMove2, 0x40);
    NewTurn(13);
    NewTurn(14);
    EXPECT_EQ(Hero(CharaRecord::kMove2) & 0x40, 0x40);
    SetSeals({8}, kShieldRecord);
    NewTurn(15);
    SetSeals({}, kShieldRecord);
    NewTurn(16);
    EXPECT_EQ(Hero(CharaRecord::kMove2) & 0x40, 0x40);
}

// An equipped address that is no record of the table counts as no shield.
TEST_F(OverKillHardObjectsTest, EquippedAddressOutsideTheTable) {
    Play();
    Wear({}, {74, 89});
    const game::GameAddress inside = game.Record(kShieldRecord) + 4;
    Mem().SetBytes(inside + ItemRecord::kSealIds.Offset(), std::vector<std::uint8_t>{74, 89});
    Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[1], inside.Value());
    SetHero(CharaRecord::kFlagByte101, 0);
    NewTurn(11);
    EXPECT_EQ(Hero(CharaRecord::kFlagByte101) & 0x01, 0x00);
}

// Seal 58 saves work word 18 and holds it at 0xFFFF; without it the word
// comes back.
TEST_F(OverKillHardObjectsTest, Seal58SavesWorkWord18) {
    auto& hack = Play();
    Wear({58}, {});
    Mem().SetU16(EffectWord18(), 0x1234);
    NewTurn(11);
    EXPECT_EQ(Mem().U16(EffectWord18()), 0xFFFF);
    EXPECT_EQ(hack.savedWorkWord, 0x1234u);
    SetSeals({}, kWeaponRecord);
    NewTurn(12);
    EXPECT_EQ(Mem().U16(EffectWord18()), 0x1234);
    EXPECT_EQ(hack.savedWorkWord, 0xFFFFu);
}

// A shopkeeper is given a pitfall on floors 1-90 when it holds nothing.
TEST_F(OverKillHardObjectsTest, ShopkeeperPitfall) {
    struct Case {
        std::uint16_t floor;
        bool holding;
        bool pitfall;
    };
    for (const Case c : {Case{5, false, true}, Case{5, true, false}, Case{91, false, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " holding " << c.holding);
        Play(kGroupAType, c.floor);
        std::vector<game::GameAddress> held;
        if (c.holding) {
            PlaceKnownItem(205, 0, 310).PlaceState(48);
            held.push_back(Item(310));
        }
        const game::Monster keeper(166);
        PlaceMonster(keeper.kind, keeper.level).Holding(held);
        PassMakingItems({0});
        const game::GameAddress first = game::GetCharaHeldItemAddress(game::ConstObjView(ReadRecord()));
        const bool pitfall = !first.IsZero() && Mem().U16(first + ItemRecord::kKind.Offset()) == 594;
        EXPECT_EQ(pitfall, c.pitfall);
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kFlagByte103.Offset()) & 0x01, 0x01);
    }
}

// Starting items by dungeon type, then the four of every type; none with a
// full inventory.
TEST_F(OverKillHardObjectsTest, StartingItems) {
    using Carried = sim::LimitHackTest::Carried;
    const std::vector<Carried> common = {{99, 1, 0}, {89, 1, 0}, {106, 1, 0}, {131, 1, 5}};
    struct Case {
        std::uint8_t type;
        std::vector<Carried> first;
    };
    const Case cases[] = {
        {20, {{8, 1, 0}, {67, 1, 0}, {205, 1, 0}, {397, 1, 10}}},
        {19, {{200, 1, 0}, {358, 1, 99}, {357, 1, 99}, {368, 1, 99}, {353, 1, 99}}},
        {22, {{205, 1, 0}}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        Play(c.type);
        EmptyInventory();
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<Carried> expected = c.first;
        expected.insert(expected.end(), common.begin(), common.end());
        EXPECT_EQ(CarriedItems(), expected);
    }
    Play(20);
    for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
        game.Item(450 + slot).Kind(205).InInventory(slot);
    }
    const std::vector<Carried> full = CarriedItems();
    RunAddHaveItem();
    EXPECT_EQ(CarriedItems(), full);
}

}  // namespace
