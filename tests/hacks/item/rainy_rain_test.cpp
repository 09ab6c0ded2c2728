// Rainy's rain on the inventory once a floor, and the downpour roll.

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "rainy_fixture.h"

namespace sim {
namespace {

constexpr std::uint32_t kCarried = 300;
constexpr std::uint32_t kCarriedRow = 8;
constexpr std::uint32_t kWeapon = 400;
constexpr std::uint16_t kSword = 2;
constexpr std::uint16_t kShield = 45;
constexpr std::uint16_t kRustGuard = 83;
constexpr std::uint8_t kDone = 0xFF;

class RainyRainTest : public RainyTest {
protected:
    // The hack on the floor, its event byte 0 as the game starts a floor.
    Rainy& OnFreshFloor(std::uint16_t floor, std::uint16_t turns = 5) {
        Rainy& hack = Play(floor, turns);
        SetFloorEvent(0);
        return hack;
    }
};

// One weapon or shield when the rain falls: where it is, what guards it,
// and the number it then holds (its seals as given unless washed off).
struct RainyEquipmentCase {
    const char* name;
    std::uint16_t floor;
    std::uint16_t kind;
    std::vector<std::uint8_t> seals;
    bool equipped;
    bool guard;
    std::uint16_t flags450;
    std::int32_t numberAfter;
    std::optional<std::vector<std::uint8_t>> sealsAfter;
};

TEST_F(RainyRainTest, WeaponsAndShieldsCorrodeUnlessGuardedOrProtectedByFloor) {
    constexpr std::int32_t kNumber = 3;
    const RainyEquipmentCase cases[] = {
        {"bare sword", 30, kSword, {}, false, false, 0, 2, std::nullopt},
        {"bare shield", 30, kShield, {}, false, false, 0, 2, std::nullopt},
        {"seal 12", 30, kSword, {12}, false, false, 0, 3, std::nullopt},
        {"seal 63 after another", 30, kShield, {5, 63}, false, false, 0, 3, std::nullopt},
        {"seal 62 after an empty slot", 30, kSword, {0, 62}, false, false, 0, 2, std::nullopt},
        {"kept dry by +450", 30, kSword, {}, false, false, 0x02, 3, std::nullopt},
        {"equipped under the guard", 30, kSword, {}, true, true, 0, 3, std::nullopt},
        {"carried under the guard", 30, kSword, {}, false, true, 0, 2, std::nullopt},
        {"equipped without the guard", 30, kSword, {}, true, false, 0, 2, std::nullopt},
        // Floor 65 washes seals 12 and 63 off before the check.
        {"floor 65 seal 12", 65, kSword, {12}, false, false, 0, 2, std::vector<std::uint8_t>{}},
        {"floor 65 seals 63 then 11", 65, kShield, {63, 11}, false, false, 0, 3, std::vector<std::uint8_t>{11}},
        {"floor 65 seal 12 guarded", 65, kSword, {5, 12}, true, true, 0, 3, std::vector<std::uint8_t>{5}},
        {"floor 80 seal 11", 80, kSword, {11}, false, false, 0, 3, std::nullopt},
        {"floor 80 guarded", 80, kShield, {}, true, true, 0, 3, std::nullopt},
        {"floor 81 seal 11", 81, kSword, {11}, false, false, 0, 2, std::nullopt},
        {"floor 81 guarded", 81, kShield, {}, true, true, 0x02, 2, std::nullopt},
        {"floor 94", 94, kSword, {12}, true, true, 0, 0, std::nullopt},
    };
    for (const RainyEquipmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        OnFreshFloor(c.floor);
        const std::uint32_t record = c.equipped ? kWeapon : kCarried;
        if (c.equipped) {
            Wear({c.kind == kSword ? c.kind : std::uint16_t{0}, c.kind == kShield ? c.kind : std::uint16_t{0},
                  c.guard ? kRustGuard : std::uint16_t{0}});
        } else {
            Wear({0, 0, c.guard ? kRustGuard : std::uint16_t{0}});
            Carry(kCarried, c.kind, kCarriedRow);
        }
        const std::uint32_t at = c.equipped && c.kind == kShield ? record + 1 : record;
        game.Item(at).Number(kNumber).Set(ItemRecord::kFlags2, c.flags450).Set(ItemRecord::kSealCapacity, 4);
        SetSealsAt(at, c.seals);
        std::vector<std::uint8_t> expected = RecordBytes(at);

        // The record gets what the services give it and nothing else.
        Run([&] {
            const game::ObjView view(expected.data());
            if (c.sealsAfter) {
                std::vector<std::uint8_t> slots(game::kSealSlotCount, 0);
                std::copy(c.sealsAfter->begin(), c.sealsAfter->end(), slots.begin());
                std::copy(slots.begin(), slots.end(), expected.begin() + ItemRecord::kSealIds.Offset());
                view.Set(ItemRecord::kSealCount, static_cast<std::uint8_t>(c.sealsAfter->size()));
                game::RebuildSealBits(view);
            }
            view.Set(ItemRecord::kNumber, c.numberAfter);
        });
        DriverTick();
        EXPECT_EQ(RecordBytes(at), expected);
        EXPECT_EQ(RecordWritten(at), c.numberAfter != kNumber || c.sealsAfter.has_value());
        EXPECT_EQ(FloorEvent(), kDone);
    }
}

// Rice balls, the water jar and other kinds, each alone in the inventory.
TEST_F(RainyRainTest, RiceBallsSpoilJarsFillAndOtherKindsStayDry) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t water;
        std::function<void(game::ObjView)> change;
    };
    const Case cases[] = {
        // The pass stamps the new kind.
        {"rice ball", 147, 0, 0,
         [](game::ObjView r) {
             game::ChangeItemKind(r, 150);
             r.Set(ItemRecord::kKindStamp, 150);
             r.Set(ItemRecord::kKindStampCopy, 150);
         }},
        {"grilled rice ball kept", 154, 0, 0, {}},
        {"jar with room", 399, 2, 1,
         [](game::ObjView r) {
             r.Set(ItemRecord::kNumber, 1);
             r.Set(ItemRecord::kDurability, 2);
             r.Set(ItemRecord::kLook, ItemRecord::kLookWaterJarFilled);
         }},
        {"full jar", 399, 0, 5, {}},
        {"scroll", 200, 0, 0, {}},
        {"bracelet", 84, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnFreshFloor(20);
        Wear({});
        Carry(kCarried, c.kind, kCarriedRow).Number(c.number).Set(ItemRecord::kDurability, c.water);
        std::vector<std::uint8_t> expected = RecordBytes(kCarried);
        if (c.change) Run([&] { c.change(game::ObjView(expected.data())); });

        DriverTick();
        EXPECT_EQ(RecordBytes(kCarried), expected);
        EXPECT_EQ(RecordWritten(kCarried), static_cast<bool>(c.change));
        EXPECT_EQ(FloorEvent(), kDone);
    }
}

// Only the bytes that differ go back: a sword that loses one writes its
// number alone.
TEST_F(RainyRainTest, OnlyTheChangedBytesAreWritten) {
    OnFreshFloor(30);
    Wear({});
    Carry(kCarried, kSword, kCarriedRow).Number(3);
    DriverTick();
    const auto writes = RecordWrites(kCarried);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, ItemRecord::kNumber.Offset());
}

// Seals 10 then 21 on the equipped weapon, read up to the first empty
// slot, keep the rain off the whole floor.
TEST_F(RainyRainTest, SealsTenThenTwentyOneOnTheWeaponKeepTheRainOff) {
    struct Case {
        std::vector<std::uint8_t> seals;
        bool shielded;
    };
    const Case cases[] = {
        {{10, 21}, true}, {{5, 10, 21}, true}, {{21, 10}, false}, {{10, 5, 21}, false}, {{10, 0, 21}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seal count " << c.seals.size() << " first " << int{c.seals[0]});
        OnFreshFloor(30);
        Wear({kSword});
        SetSealsAt(kWeapon, c.seals);
        Carry(kCarried, 147, kCarriedRow);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kCarried), c.shielded ? 147 : 150);
        EXPECT_EQ(FloorEvent(), kDone);
    }
}

// Floor 1, turn 0 and a floor already marked see no rain; the first tick at
// turn 1 or more does, once.
TEST_F(RainyRainTest, RainFallsOncePerFloorFromTurnOneOnFloorTwoOn) {
    const auto spoiled = [&] { return ItemValue(ItemRecord::kKind, kCarried) == 150; };

    OnFreshFloor(1);
    Wear({});
    Carry(kCarried, 147, kCarriedRow);
    DriverTick();
    EXPECT_FALSE(spoiled());
    EXPECT_EQ(FloorEvent(), 0);

    OnFreshFloor(2, 0);
    Wear({});
    Carry(kCarried, 147, kCarriedRow);
    DriverTick();
    EXPECT_FALSE(spoiled());
    EXPECT_EQ(FloorEvent(), 0);
    NewTurn(1);
    EXPECT_TRUE(spoiled());
    EXPECT_EQ(FloorEvent(), kDone);

    // Marked: a new rice ball stays as it is.
    Carry(kCarried, 147, kCarriedRow);
    NewTurn(2);
    EXPECT_FALSE(spoiled());
}

// An inventory entry that is no record of the table is passed over, the
// records after it are rained on.
TEST_F(RainyRainTest, AStrayInventoryAddressIsNotFollowed) {
    OnFreshFloor(30);
    Wear({});
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[2],
              Block().Value() + 4);
    Carry(kCarried, 147, kCarriedRow);
    const std::vector<std::uint8_t> block = Mem().Bytes(Block(), game::ObjLayout::kSize + 4);
    DriverTick();
    EXPECT_EQ(Mem().Bytes(Block(), game::ObjLayout::kSize + 4), block);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kCarried), 150);
}

// The downpour is rolled once per floor number, 4 in 256.
TEST_F(RainyRainTest, DownpourRolledOncePerFloorNumber) {
    Rainy& hack = Play(11);
    StartFloor(12, {3});
    EXPECT_TRUE(hack.pouring);
    EXPECT_EQ(hack.lastFloorNumber, 12);
    // The floor start again on the same floor number draws nothing.
    Run([&] {
        game::ScriptRandom({255});
        hack.OnFloorStart();
    });
    EXPECT_TRUE(hack.pouring);
    StartFloor(13, {4});
    EXPECT_FALSE(hack.pouring);
    EXPECT_EQ(hack.lastFloorNumber, 13);
}

}  // namespace
}  // namespace sim
