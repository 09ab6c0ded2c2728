// OverKill's and OverKillEasy's object hooks and starting items through the
// real selection, driver and per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_easy.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::CharaRecord;
using game::ItemRecord;
using OverKill = hacks::VeyraHackOverKill;
using Easy = hacks::VeyraHackOverKillEasy;

// A type of none of the rules' own.
constexpr std::uint8_t kPlainType = 27;
constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
constexpr game::ObjField<std::uint8_t> kRegenStop{405};

class OverKillObjectsTest : public LimitHackTest {
protected:
    // The cases of one test share a simulated game, so each starts from here. The dead mark and
    // play time are cleared because a time limit case leaves the hero dead with a high time, which
    // the next tick would count against the new case. That tick then runs the hooks once with
    // nothing worn.
    template <typename Hack>
    Hack& Play(std::uint8_t type, std::uint16_t floor = 5) {
        WearKinds(game, {});
        Hack& hack = PlayIn<Hack>(type, floor);
        SetHero(CharaRecord::kDeadMark, 0);
        SetPlayTime(0);
        DriverTick();
        return hack;
    }
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    // The held field stores the item record's 32-bit address in the game. Zero means empty hands
    // and gives kind 0 without reading through it.
    std::uint16_t HeldKind(std::uint32_t record = kRecord) {
        const std::uint32_t held = Mem().U32(game.Record(record) + CharaRecord::kHeldItems[0].Offset());
        return held == 0 ? 0 : Mem().U16(game::GameAddress{held} + ItemRecord::kKind.Offset());
    }
};

// The limit itself is still allowed: at 3600 units a minute, OverKill's 21 minutes in type 15
// leave the hero alive at 75600 and kill at 75601. Easy gives each of these types four or five
// minutes more.
TEST_F(OverKillObjectsTest, PlayTimeLimitKillsOneUnitPastItsMinutes) {
    struct Case {
        bool easy;
        std::uint8_t type;
        std::uint32_t minutes;
    };
    const Case cases[] = {{false, 15, 21}, {false, 31, 25}, {false, kPlainType, 20},
                          {true, 15, 25},  {true, 31, 30},  {true, kPlainType, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.easy ? "Easy" : "OverKill") << " type " << int{c.type});
        if (c.easy) Play<Easy>(c.type); else Play<OverKill>(c.type);
        SetPlayTime(c.minutes * 3600);
        DriverTick();
        EXPECT_FALSE(HeroDead());
        SetPlayTime(c.minutes * 3600 + 1);
        DriverTick();
        EXPECT_TRUE(HeroDead());
    }
}

// From a base of 4, ring 119 doubles the speed to 8. Under OverKill two worn bracelets halve the
// result, to 2 without the ring and 4 with it; 119 counts as one of the two. Easy doubles but
// doesn't halve.
TEST_F(OverKillObjectsTest, HeroSpeedFollowsTheRingAndTheBracelets) {
    struct Case {
        const char* what;
        bool easy;
        std::vector<std::uint16_t> worn;
        std::uint16_t speed;
    };
    const Case cases[] = {
        {"nothing", false, {}, 4},
        {"ring 119", false, {2, 50, 119}, 8},
        {"two bracelets", false, {2, 50, 89, 99}, 2},
        {"two bracelets with 119", false, {2, 50, 119, 99}, 4},
        {"Easy keeps speed with two bracelets", true, {2, 50, 89, 99}, 4},
        {"Easy with 119", true, {2, 50, 119, 99}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.easy) Play<Easy>(kPlainType); else Play<OverKill>(kPlainType);
        WearKinds(game, c.worn);
        SetHero(kSpeedWord, 2);
        DriverTick();
        EXPECT_EQ(Hero(kSpeedWord), c.speed);
    }
}

// NewTurn(1) in type 20 gives 50000, and NewTurn(2) must leave the 7 set by hand. The plain type
// on the same floor stays at 0, which ties the gift to the type.
TEST_F(OverKillObjectsTest, StartGitanOnlyOnFloorOneAtTheStartInItsTypes) {
    Play<OverKill>(20, 1);
    SetHero(CharaRecord::kGitan, 0);
    NewTurn(1);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 50000u);
    SetHero(CharaRecord::kGitan, 7);
    NewTurn(2);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 7u) << "spent gitan stays spent";

    Play<OverKill>(kPlainType, 1);
    SetHero(CharaRecord::kGitan, 0);
    NewTurn(1);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 0u);
}

// OverKill adds 3 to the capacity (5 to 8) and Easy adds 5 (5 to 10); 14 + 3 and 12 + 5 both make
// 17 and stop at 16. The number goes from 0 to 1 under OverKill in the plain type, and to 3 in
// type 17 or under Easy.
TEST_F(OverKillObjectsTest, NewEquipmentGainsNumberAndCapacityCappedAtSixteen) {
    struct Case {
        bool easy;
        std::uint8_t type;
        std::uint16_t kind;
        std::uint16_t capacity;
        std::int32_t number;
        std::uint16_t wantedCapacity;
    };
    const Case cases[] = {
        {false, kPlainType, 2, 5, 1, 8},  {false, 17, 50, 5, 3, 8},   {false, kPlainType, 2, 14, 1, 16},
        {true, kPlainType, 50, 5, 3, 10}, {true, kPlainType, 2, 12, 3, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " capacity " << c.capacity);
        if (c.easy) Play<Easy>(c.type); else Play<OverKill>(c.type);
        PlaceItem(c.kind, 0).Set(ItemRecord::kSealCapacity, c.capacity);
        Bytes expected = RecordBytes();
        Pass();
        const Bytes after = RecordBytes();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.wantedCapacity);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        // Were the item still taken as new, a capacity of 8 would grow again to 11. Comparing the
        // whole record also catches writes to other fields.
        Pass();
        EXPECT_EQ(RecordBytes(), after) << "once per new item";
    }
}

// The list given to Pass holds the random draws in order. OverKill sets kind 131 to 2 + draw % 3,
// which is 2 to 4, so draw 4 gives 3. Easy uses 3 + draw % 4, which is 3 to 6, so draw 5 gives 4.
TEST_F(OverKillObjectsTest, ThrownItemsAndSynthesisPotsTakeTheirDrawnCounts) {
    Play<OverKill>(kPlainType);
    PlaceItem(131, 10);
    Pass({4});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2 + 4 % 3);
    PlaceItem(131, 16);
    Pass({});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 16) << "a count of 16 is kept";
    PlaceItem(397, 5);
    // For pot 397 a first draw of 31 lifts the count from 5 to 6. At 32 a second draw follows, and
    // 2 there gives 5; no draw being left shows that it was taken.
    Pass({31});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 6);
    PlaceItem(397, 5);
    Pass({32, 2});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
    EXPECT_EQ(drawsLeft, 0u);

    Play<Easy>(kPlainType);
    PlaceItem(131, 10);
    Pass({5});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3 + 5 % 4);
}

// Four seals come back as three with no gap between them. The lone 0x33 of record 301 shows that
// this one turns into 0x0E.
TEST_F(OverKillObjectsTest, BadSealsOfUnwornEquipmentAreReplacedAndWornOnesKept) {
    Play<OverKill>(kPlainType);
    PlaceKnownItem(2, 3).Set(ItemRecord::kSealCapacity, 8);
    SetSeals({0x33, 16, 0x05, 0x0E});
    Pass();
    EXPECT_EQ(HeldSeals(), (Bytes{0x0E, 0x23, 0x0E}));
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);

    // A count byte past the sixteen slots reads sixteen of them only.
    PlaceKnownItem(2, 3, 301).Set(ItemRecord::kSealCapacity, 8);
    SetSeals({0x33}, 301);
    Mem().Set(Item(301) + ItemRecord::kSealCount, 200);
    // The eighteen bytes right behind the seal slots. A loop that ran to the count of 200 would
    // reach into them.
    const auto beyond = [&] { return Mem().Bytes(Item(301) + ItemRecord::kSealIds.Offset() + 16, 18); };
    const Bytes before = beyond();
    Pass();
    EXPECT_EQ(beyond(), before);
    EXPECT_EQ(HeldSeals(301), (Bytes{0x0E}));

    // WearKinds puts its first kind in record 400. 0x33 is replaced on the unworn items above, so
    // keeping it here is due to the weapon being worn.
    WearKinds(game, {2});
    SetSeals({0x33, 16}, 400);
    Pass();
    EXPECT_EQ(HeldSeals(400), (Bytes{0x33, 16})) << "the worn weapon keeps its seals";
}

// The upgrade comes at number 15 under OverKill and 20 under Easy; one below does nothing. Kind 2
// turns into 28, while 50 keeps its kind and only gains seals. New seals go behind the 0x04
// already there.
TEST_F(OverKillObjectsTest, StrongEquipmentIsUpgradedAtItsNumber) {
    struct Case {
        bool easy;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t wantedKind;
        Bytes wantedSeals;
    };
    const Case cases[] = {
        {false, 2, 14, 2, {0x04}},
        {false, 2, 15, 28, {0x04, 21, 20, 44, 44, 44}},
        {false, 50, 15, 50, {0x04, 54, 64, 84, 84, 84}},
        {true, 2, 19, 2, {0x04}},
        {true, 2, 20, 28, {0x04, 44, 44, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number);
        if (c.easy) Play<Easy>(kPlainType); else Play<OverKill>(kPlainType);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kSealCapacity, 8);
        SetSeals({0x04});
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        EXPECT_EQ(HeldSeals(), c.wantedSeals);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.wantedSeals.size() > 1 ? 16 : 8);
    }
}

// The capacity is the byte +350 alone: the byte after it stays, and a
// capacity above sixteen comes down to sixteen when it grows.
TEST_F(OverKillObjectsTest, SealCapacityIsItsOwnByteCappedAtSixteen) {
    const auto capacityBytes = [&] { return Mem().Bytes(Item() + ItemRecord::kSealCapacity.Offset(), 2); };
    Play<OverKill>(kPlainType);
    // Stored low byte first, as 16 and 1. Read as a word it would be 272; as a byte it is exactly
    // full, so number 15 brings no upgrade.
    PlaceKnownItem(2, 15).Set(ItemRecord::kSealCapacity, 0x0110);
    SetSeals({0x04});
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2) << "a weapon at capacity 16 is not upgraded";
    EXPECT_EQ(HeldSeals(), (Bytes{0x04}));
    EXPECT_EQ(capacityBytes(), (Bytes{16, 1}));

    PlaceItem(2, 0).Set(ItemRecord::kSealCapacity, 0x0105);
    Pass();
    EXPECT_EQ(capacityBytes(), (Bytes{8, 1}));

    // 17 + 3 would be 20, so the cap also pulls down a value that began above it.
    PlaceItem(2, 0).Set(ItemRecord::kSealCapacity, 17);
    Pass();
    EXPECT_EQ(capacityBytes(), (Bytes{16, 0}));
}

// The kind change keeps the seal count: the upgrade's seals go in while it is
// below the capacity.
TEST_F(OverKillObjectsTest, UpgradeKeepsTheSealCountThroughTheKindChange) {
    // The count says 13 and the upgrade's capacity is 16, so three of its five seals fit: 21, 20
    // and the first 44. They go into the first empty slots behind 0x04, not from slot 13 on.
    Play<OverKill>(kPlainType);
    PlaceKnownItem(2, 15).Set(ItemRecord::kSealCapacity, 8);
    SetSeals({0x04});
    Mem().Set(Item() + ItemRecord::kSealCount, 13);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 28);
    EXPECT_EQ(HeldSeals(), (Bytes{0x04, 21, 20, 44}));
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount),
              (Bytes{0x04, 21, 20, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// 5000000 is a lower bound: 10 is raised to it and 6000000 stays.
TEST_F(OverKillObjectsTest, ErekiBoxesGetTheirExperience) {
    Play<OverKill>(kPlainType);
    PlaceKnownItem(420).Set(ItemRecord::kExperience, 10);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kExperience), 5000000u);
    PlaceKnownItem(420).Set(ItemRecord::kExperience, 6000000);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kExperience), 6000000u);
}

// A draw of 175 still gives item 594 and 176 gives none. Either way the monster gets one draw, and
// one that already holds something gets none.
TEST_F(OverKillObjectsTest, ShopkeepersGetAPitfallOnlyWhenEmptyHanded) {
    Play<OverKill>(kPlainType);
    game.Item(400).Kind(2).InInventory(0);
    game.Free(450);
    PlaceMonster(73, 1);
    Pass({175});
    EXPECT_EQ(HeldKind(), 594);
    EXPECT_EQ(Mem().U8(Item() + CharaRecord::kFlagByte103.Offset()) & 0x01, 0x01);

    PlaceMonster(73, 1);
    Pass({176});
    EXPECT_EQ(HeldKind(), 0) << "draw 176 gives nothing";
    // Draw 0 would give the item if it were taken, so both the waiting draw and the empty hands
    // show that the record is passed over.
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u) << "a marked record draws no more";
    EXPECT_EQ(HeldKind(), 0);

    PlaceMonster(73, 1);
    game.Item(451).Kind(171);
    Mem().Set(Item() + CharaRecord::kHeldItems[0], game.Record(451).Value());
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeldKind(), 171);
}

// The rule by id runs once for a monster and marks it with a + at the end of its name; a record
// that already has the mark is skipped. The rule by species runs in every pass, marked or not.
TEST_F(OverKillObjectsTest, MonstersByIdOnceAndBySpeciesEveryTick) {
    struct Case {
        std::uint32_t id;
        std::string name;
        std::uint16_t speed;
        std::uint16_t hp;
        std::uint16_t experience;
    };
    const Case cases[] = {
        {317, "影ぼうし+", 4, 20, 9}, {318, "黒ぼうし+", 4, 20, 9}, {319, "闇ぼうし+", 4, 20, 9},
        {320, "影ぼうし+", 8, 20, 9}, {321, "黒ぼうし+", 8, 20, 9}, {322, "闇ぼうし+", 8, 20, 9},
        {209, "ケルナ+", 2, 1, 45},
    };
    Play<OverKill>(kPlainType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(c.id);
        PlaceMonster(entry.family, entry.level);
        Pass();
        Bytes wanted(c.name.begin(), c.name.end());
        // With the closing zero in the comparison, a second + in the name would fail it.
        wanted.push_back(0);
        EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), wanted.size()), wanted) << "one mark";
        EXPECT_EQ(Mem().Get(Item() + kSpeedWord), c.speed);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kMaxHp), c.hp);
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kExperienceGiven), c.experience);
    }

    // A marked record is not rewritten by id; its species' rule still holds.
    const game::MonsterIndexEntry shadow = *game::MonsterIndexEntryOf(320);
    // Unmarked, id 320 gets speed 8, so the 2 expected here shows that the mark in the name kept
    // the id rule away.
    PlaceMonster(shadow.family, shadow.level, 20, 20, "ケルナ+");
    Pass();
    EXPECT_EQ(Mem().Get(Item() + kSpeedWord), 2);
    PlaceMonster(30, 1, 20, 20, "ケルナ+");
    Pass();
    EXPECT_EQ(Mem().Get(Item() + kSpeedWord), 4) << "an ally two above its base speed";
    EXPECT_EQ(Mem().Get(Item() + CharaRecord::kFlagByte102) & 0x20, 0x20);
}

TEST_F(OverKillObjectsTest, StartingItemsByDungeonTypeAndFullInventory) {
    using C = Carried;
    // The lists are compared in order. Both end in kinds 99, 89, 106, 131 and 353, but the last
    // value of 131 is 5 here and 10 under Easy.
    Play<OverKill>(15);
    EmptyInventory();
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(CarriedItems(), (std::vector<C>{{8, 1, 0}, {67, 1, 0}, {205, 1, 0}, {99, 1, 0}, {89, 1, 0},
                                               {106, 1, 0}, {131, 1, 5}, {353, 1, 99}}));
    const game::GameAddress pickaxe{Mem().Get(Inventory() + game::HeroInventoryRecord::kItems[0])};
    EXPECT_EQ(Mem().Get(pickaxe + ItemRecord::kSealCapacity), 8);

    Play<Easy>(20);
    EmptyInventory();
    RunAddHaveItem();
    EXPECT_EQ(CarriedItems(), (std::vector<C>{{358, 1, 99}, {357, 1, 99}, {368, 1, 99}, {99, 1, 0}, {89, 1, 0},
                                               {106, 1, 0}, {131, 1, 10}, {353, 1, 99}}));

    Play<OverKill>(15);
    EmptyInventory();
    // Fills every slot, using one record for each from 420 up, so the call finds no room and the
    // item count must stay the same.
    for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
        game.Item(420 + slot).Kind(171).InInventory(slot);
    }
    const std::size_t before = CarriedItems().size();
    RunAddHaveItem();
    EXPECT_EQ(CarriedItems().size(), before);
}

// The steps depend on their order, because the hack acts on the change between ticks. While ring
// 119 is worn each tick writes 0xFF, the tick after it comes off writes 0, and from then on the
// byte is left alone.
TEST_F(OverKillObjectsTest, FourTimesSpeedRingStopsRegenerationWhileWorn) {
    Play<OverKill>(kPlainType);
    SetHero(kRegenStop, 0);
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0) << "not worn";
    WearKinds(game, {2, 50, 119});
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0xFF) << "put on";
    EXPECT_EQ(Hero(kSpeedWord), 8);
    // Cleared by hand, so the 0xFF after the next tick must be a new write.
    SetHero(kRegenStop, 0);
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0xFF) << "worn";
    WearKinds(game, {2, 50});
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0) << "taken off";
    EXPECT_EQ(Hero(kSpeedWord), 2) << "the ring's own speed at take-off";
    DriverTick();
    EXPECT_EQ(Hero(kSpeedWord), 4) << "then the hero hook's";
    // 0x12 is neither value the ring writes, so finding it again shows that the tick left the byte
    // alone.
    SetHero(kRegenStop, 0x12);
    DriverTick();
    EXPECT_EQ(Hero(kRegenStop), 0x12) << "not worn again";
}

}  // namespace
}  // namespace sim
