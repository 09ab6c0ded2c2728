// ChaoticMP+'s item rules through the per-object pass of the selected hack,
// against the simulated game: new items of each class, the shop bargain,
// the seal recipe, the rice balls and the limits of a new turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <algorithm>
#include <string>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace {

using game::ItemRecord;

constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint32_t kMaxPrice = 0xFFFFFFFF;
// A draw that passes no test of the rules (r(256) >= 128, r(3) = 0, r(10) = 5).
constexpr int kNo = 255;

class ChaoticMpItems : public sim::ChaoticMpTest {
protected:
    static constexpr std::uint16_t kFloor = 10;
    static constexpr std::uint16_t kTurns = 10;

    void SetUp() override {
        Play();
        OnFloorAt(kFloor);
    }

    // The floor started through the driver, then ticked at `turns`: the next
    // pass sees neither a floor start (unless turns <= 1) nor a new turn.
    void OnFloorAt(std::uint16_t floor) {
        StartFloor(floor);
        SettleAt(kTurns);
    }
    // The floor turn counter at `turns` in the snapshot and the previous one.
    void SettleAt(std::uint16_t turns) {
        turns_ = turns;
        SetTurns(turns);
        Tick();
    }
    // A new item lying on the floor, of its kind's class as the game makes
    // it: a kind change rerolls nothing (a weapon still draws its counter).
    sim::ItemBuilder PlaceNewItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        const std::uint16_t itemClass = GameItemDefinition(kind).itemClass;
        return PlaceItem(kind, number, flags).Set(ItemRecord::kCategory, itemClass);
    }
    // An item the driver stamped before.
    sim::ItemBuilder PlaceKnownItem(std::uint16_t kind, std::int32_t number = 0) {
        return PlaceNewItem(kind, number).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    // A new item for sale in a shop at the floor's start.
    sim::ItemBuilder PlaceShopItem(std::uint16_t kind, std::uint32_t buy = 500, std::uint8_t flags = 0) {
        SettleAt(1);
        return PlaceNewItem(kind, 0, flags).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, buy);
    }
    // The pass after the floor turn counter moved.
    std::vector<Write> PassOnNewTurn(const std::vector<int>& draws = {}) {
        SetTurns(++turns_);
        return Pass(draws);
    }

    template <game::GameScalar T>
    T Field(game::ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    // `before` as the driver leaves it after the hooks: its kind stamped.
    static game::ObjRecordBuffer Stamped(game::ObjRecordBuffer before) {
        game::StampItemKind(game::ObjView(before), game::KindStamp::kFirst);
        return before;
    }
    // The record in the slot, or in neither the weapon's nor the shield's.
    void Equip(std::optional<game::EquipSlot> slot) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (const game::EquipSlot each : {game::EquipSlot::kWeapon, game::EquipSlot::kShield}) {
            const std::uint32_t worn = each == slot ? game.Record(kRecord).Value() : 0;
            Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(each)], worn);
        }
        Tick();
    }
    std::string OwnName() {
        const game::ObjRecordBuffer record = ReadRecord();
        const auto text = game::ConstObjView(record)[ItemRecord::kOwnNameText];
        return std::string(text.begin(), std::find(text.begin(), text.end(), 0));
    }

private:
    std::uint16_t turns_ = kTurns;
};

// Kind 6 dropped in play becomes 3 and gets 3's capacity (4 + r(3)) and
// strength in the same call; a new turn later changes nothing more.
TEST_F(ChaoticMpItems, PlainKind6BecomesKind3WithItsCapacityAndStrength) {
    PlaceNewItem(6).Set(ItemRecord::kSealCapacity, 0).Set(ItemRecord::kBaseStrength, 0);
    // The kind change draws the weapon's counter first.
    Pass({0, 2, 0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Field(ItemRecord::kKind), 3);
    EXPECT_EQ(Field(ItemRecord::kSealCapacity), 6);
    EXPECT_EQ(Field(ItemRecord::kBaseStrength), 9);
    // Not in a shop: the bargain draw of 0 gives nothing.
    EXPECT_EQ(Field(ItemRecord::kNumber), 0);

    const game::ObjRecordBuffer converted = ReadRecord();
    PassOnNewTurn({0});
    EXPECT_EQ(ReadRecord(), converted);
    EXPECT_EQ(drawsLeft, 1u);
}

// A kind-6 weapon in a shop at the floor's start stays kind 6: capacity
// 5 + r(3), then r(256) < 25 makes it tenfold dearer, +1, and takes its
// blessing or, failing that, its curse. Byte for byte.
TEST_F(ChaoticMpItems, ShopWeaponBargain) {
    struct Case {
        const char* name;
        std::uint32_t buy;
        std::uint8_t flags;
        int bargainDraw;
        std::uint32_t expectedBuy;
        std::int32_t expectedNumber;
        std::uint8_t expectedFlags;
    };
    const Case cases[] = {
        {"blessed, draw 24", 500, kBlessed, 24, 5000, 1, 0},
        {"cursed, draw 24", 500, kCursed, 24, 5000, 1, 0},
        {"blessed and cursed keeps the curse", 500, kBlessed | kCursed, 24, 5000, 1, kCursed},
        {"draw 25", 500, kBlessed, 25, 500, 0, kBlessed},
        {"price above the field saturates", 500000000, 0, 0, kMaxPrice, 1, 0},
        {"price just below the field's maximum", 429496729, 0, 0, 4294967290u, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceShopItem(6, c.buy, c.flags).Set(ItemRecord::kSealCapacity, 0);
        game::ObjRecordBuffer expected = Stamped(ReadRecord());
        game::ObjView view(expected);
        view.Set(ItemRecord::kSealCapacity, 6);
        view.Set(ItemRecord::kBuyPrice, c.expectedBuy);
        view.Set(ItemRecord::kNumber, c.expectedNumber);
        view.Set(ItemRecord::kFlags, c.expectedFlags);
        Pass({1, c.bargainDraw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// The custom weapons and shields (and 76) draw no bargain: the same record
// whatever the draws, never dearer, never +1.
TEST_F(ChaoticMpItems, CustomWeaponsAndShieldsNeverComeAsBargains) {
    for (const std::uint16_t kind : {15, 16, 42, 76, 77}) {
        SCOPED_TRACE(kind);
        std::vector<game::ObjRecordBuffer> records;
        for (const int draw : {0, kNo}) {
            PlaceShopItem(kind, 500);
            Pass(std::vector<int>(8, draw));
            records.push_back(ReadRecord());
            EXPECT_EQ(Field(ItemRecord::kNumber), 0);
        }
        EXPECT_EQ(records[0], records[1]);
        // 76's own prices, as every call sets them.
        if (kind == 76) {
            EXPECT_EQ(Field(ItemRecord::kBuyPrice), 100000u);
        }
    }
}

// The kind rules: the draws in the order written, only as far as a row gets.
TEST_F(ChaoticMpItems, KindRulesOfNewItems) {
    enum class Origin { kFresh, kShopStart, kKnown };
    struct Case {
        const char* name;
        Origin origin;
        std::uint16_t kind;
        std::vector<int> draws;  // the rows' own; kNo fills what follows
        std::uint16_t expectedKind;
    };
    const Case cases[] = {
        {"2 known, r(100) < 5", Origin::kKnown, 2, {4}, 15},
        {"2 known, r(100) = 5, then r(20) but not in a shop", Origin::kKnown, 2, {5, 0}, 2},
        {"2 in a shop, r(20) < 5", Origin::kShopStart, 2, {99, 4}, 15},
        {"6 in a shop stays", Origin::kShopStart, 6, {}, 6},
        {"20 fresh", Origin::kFresh, 20, {}, 3},
        {"28 in a shop, 127", Origin::kShopStart, 28, {127}, 42},
        {"28 in a shop, 128", Origin::kShopStart, 28, {128}, 28},
        {"28 fresh", Origin::kFresh, 28, {}, 1},
        {"50 in a shop", Origin::kShopStart, 50, {}, 46},
        {"50 known", Origin::kKnown, 50, {}, 50},
        {"61 known, 76", Origin::kKnown, 61, {6, 3}, 76},
        {"61 known, 63", Origin::kKnown, 61, {6, 6}, 63},
        {"61 known, nothing", Origin::kKnown, 61, {6, 2}, 61},
        {"61 in a shop, 76", Origin::kShopStart, 61, {0, 10, 9}, 76},
        {"61 in a shop, nothing", Origin::kShopStart, 61, {0, 10, 4}, 61},
        {"61 fresh, r(50) = 3", Origin::kFresh, 61, {0, 0, 3}, 46},
        {"61 fresh, r(50) = 2", Origin::kFresh, 61, {0, 0, 2}, 61},
        {"67 fresh", Origin::kFresh, 67, {}, 48},
        {"83 known, 127", Origin::kKnown, 83, {127}, 114},
        {"83 fresh, 127", Origin::kFresh, 83, {127}, 83},
        {"85 in a shop, 128", Origin::kShopStart, 85, {128}, 93},
        {"85 fresh", Origin::kFresh, 85, {}, 84},
        {"95 known", Origin::kKnown, 95, {1}, 106},
        {"103 fresh", Origin::kFresh, 103, {}, 95},
        {"148 in a shop, 95 then 84", Origin::kShopStart, 148, {95, 84}, 152},
        {"148 in a shop, 95 then 85", Origin::kShopStart, 148, {95, 85}, 153},
        {"148 in a shop, 96", Origin::kShopStart, 148, {96}, 148},
        {"151 fresh, 64", Origin::kFresh, 151, {64}, 153},
        {"218 fresh", Origin::kFresh, 218, {}, 212},
        {"223 known, r(491) < 22, r(3) = 1", Origin::kKnown, 223, {21, 1}, 200},
        {"223 in a shop, r(110) < 16, r(3) = 2", Origin::kShopStart, 223, {22, 15, 2}, 215},
        {"366, 63", Origin::kFresh, 366, {63}, 374},
        {"366, 64", Origin::kFresh, 366, {64}, 366},
        {"392, 127", Origin::kFresh, 392, {127}, 389},
        {"392, 128 then 127", Origin::kFresh, 392, {128, 127}, 397},
        {"392, 128 then 128", Origin::kFresh, 392, {128, 128}, 392},
        {"399, 127", Origin::kFresh, 399, {127}, 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.origin == Origin::kShopStart) {
            PlaceShopItem(c.kind);
        } else {
            SettleAt(kTurns);
            if (c.origin == Origin::kKnown) {
                // Stamped, then its kind changed: new again.
                PlaceKnownItem(c.kind).Set(ItemRecord::kKindStamp, 1).Set(ItemRecord::kKindStampCopy, 1);
            } else {
                PlaceNewItem(c.kind);
            }
        }
        std::vector<int> draws = c.draws;
        draws.resize(draws.size() + 6, kNo);
        Pass(draws);
        EXPECT_EQ(Field(ItemRecord::kKind), c.expectedKind);
    }
}

// Kind 24 in a shop keeps its kind and gains seal 25.
TEST_F(ChaoticMpItems, ShopKind24GainsItsSeal) {
    PlaceShopItem(24).Seals({7}).Set(ItemRecord::kSealCapacity, 4);
    Pass({kNo, kNo});
    EXPECT_EQ(Field(ItemRecord::kKind), 24);
    const game::ObjRecordBuffer record = ReadRecord();
    const auto seals = game::ConstObjView(record)[ItemRecord::kSealIds];
    EXPECT_EQ(seals[0], 7);
    EXPECT_EQ(seals[1], 25);
}

// Pots: 390 in a shop becomes 401 by r(256) < 128; the bargain draw then
// raises the price tenfold and the capacity (2) by one.
TEST_F(ChaoticMpItems, ShopPot390) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::int32_t expectedCapacity;
        bool raised;
    };
    const Case cases[] = {
        {"401, raised", {127, 24}, 401, 3, true},
        {"401", {127, 25}, 401, 2, false},
        {"390, raised", {128, 24}, 390, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceShopItem(390, 700);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Field(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(Field(ItemRecord::kNumber), c.expectedCapacity);
        const std::uint32_t price = c.expectedKind == 390 ? 700 : GameItemDefinition(401).buyPrice;
        EXPECT_EQ(Field(ItemRecord::kBuyPrice), c.raised ? price * 10 : price);
    }
}

// Numbers of new items by class: bracelet durability, staff charges, pot
// capacity, thrown-item counts. Byte for byte where the kind stays.
TEST_F(ChaoticMpItems, NumbersOfNewItems) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::int32_t expectedNumber;
        std::uint16_t expectedDurability;
    };
    constexpr std::uint16_t kKept = 0;
    const Case cases[] = {
        {"bracelet 84, 56 + 9", 84, 0, {9}, 84, 0, 65},
        {"bracelet 106", 106, 0, {}, 106, 0, 8},
        {"bracelet 93", 93, 0, {}, 93, 0, 4},
        {"bracelet 80 keeps its counter", 80, 0, {}, 80, 0, kKept},
        {"staff, r(100) = 19", 352, 9, {19}, 352, 3, kKept},
        {"staff, r(100) = 20", 352, 9, {20}, 352, 4, kKept},
        {"staff, r(100) = 59", 352, 9, {59}, 352, 4, kKept},
        {"staff, r(100) = 60", 352, 9, {60}, 352, 5, kKept},
        {"staff 371 has none", 371, 5, {}, 371, 0, kKept},
        {"staff 363 becomes 377 first", 363, 9, {63, 60}, 377, 5, kKept},
        {"pot 388, 3 + 3", 388, 9, {kNo, 3}, 388, 6, kKept},
        {"pot 396, 4 + 2", 396, 9, {kNo, 2}, 396, 6, kKept},
        {"pot 389", 389, 9, {kNo}, 389, 1, kKept},
        {"pot 394 keeps its capacity", 394, 9, {kNo}, 394, 9, kKept},
        {"thrown 130 of 2", 130, 2, {5}, 130, 15, kKept},
        {"thrown 130 of 16 keeps it", 130, 16, {}, 130, 16, kKept},
        {"thrown 130 of 1 keeps it", 130, 1, {}, 130, 1, kKept},
        {"thrown 134 keeps its count", 134, 5, {}, 134, 5, kKept},
        {"thrown 142, 64", 142, 5, {64, 0}, 142, 10, kKept},
        {"thrown 142, 63: 144", 142, 5, {63, 0}, 144, 10, kKept},
    };
    constexpr std::uint16_t kPlacedDurability = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceNewItem(c.kind, c.number).Set(ItemRecord::kDurability, kPlacedDurability);
        game::ObjRecordBuffer expected = Stamped(ReadRecord());
        game::ObjView view(expected);
        view.Set(ItemRecord::kNumber, c.expectedNumber);
        view.Set(ItemRecord::kDurability, c.expectedDurability == kKept ? kPlacedDurability : c.expectedDurability);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        if (c.expectedKind == c.kind) {
            EXPECT_EQ(ReadRecord(), expected);
        } else {
            EXPECT_EQ(Field(ItemRecord::kKind), c.expectedKind);
            EXPECT_EQ(Field(ItemRecord::kNumber), c.expectedNumber);
        }
    }
}

// A staff tagged 8 (not in play) gets its charges once, without the kind rule.
TEST_F(ChaoticMpItems, TaggedStaffGetsItsCharges) {
    PlaceNewItem(363, 9).PlaceState(ItemRecord::kPlaceState0).SubState(game::ObjRecord::kSubStateTagged);
    Pass({0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Field(ItemRecord::kKind), 363);
    EXPECT_EQ(Field(ItemRecord::kNumber), 3);
}

// An unequipped kind 6 at -18 whose first seals are 42, 19, 10 becomes kind
// 182, identified; the equipped weapon and shield never do, nor a near miss.
TEST_F(ChaoticMpItems, SealRecipe) {
    struct Case {
        const char* name;
        std::int32_t number;
        std::initializer_list<std::uint8_t> seals;
        std::optional<game::EquipSlot> equipped;
        bool made;
    };
    const Case cases[] = {
        {"unequipped", -18, {42, 19, 10, 5}, std::nullopt, true},
        {"equipped weapon", -18, {42, 19, 10}, game::EquipSlot::kWeapon, false},
        {"equipped shield", -18, {42, 19, 10}, game::EquipSlot::kShield, false},
        {"-17", -17, {42, 19, 10}, std::nullopt, false},
        {"seals in another order", -18, {19, 42, 10}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceKnownItem(6, c.number).Seals(c.seals).Set(ItemRecord::kSealCapacity, 8);
        Equip(c.equipped);
        Pass();
        EXPECT_EQ(RecordWritten(), c.made);
        if (!c.made) continue;
        EXPECT_EQ(Field(ItemRecord::kKind), 182);
        EXPECT_NE(Field(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

// Kind 154 not stamped as 154 spoils into 155 with 25 of 256 on floors up to
// 50, 128 of 256 deeper; stamped as 154 it never does.
TEST_F(ChaoticMpItems, RiceBallSpoils) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t stamp;
        int draw;
        std::uint16_t expectedKind;
    };
    const Case cases[] = {
        {50, 0, 24, 155}, {50, 0, 25, 154}, {51, 0, 127, 155}, {51, 0, 128, 154}, {51, 154, 0, 154},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", stamp " << c.stamp << ", draw " << c.draw);
        OnFloorAt(c.floor);
        PlaceKnownItem(154).Set(ItemRecord::kKindStampCopy, c.stamp);
        Pass({c.draw});
        EXPECT_EQ(Field(ItemRecord::kKind), c.expectedKind);
    }
    // Kind 150 stamped as 155 goes back at once.
    PlaceKnownItem(150).Set(ItemRecord::kKindStampCopy, 155);
    Pass();
    EXPECT_EQ(Field(ItemRecord::kKind), 155);
}

// Kind 153 is named and priced at the first new turn, with its effect
// routine when r(100) < 10; the price of 200 marks it done.
TEST_F(ChaoticMpItems, Kind153IsNamedOnce) {
    for (const int draw : {9, 10}) {
        SCOPED_TRACE(draw);
        PlaceKnownItem(153).Set(ItemRecord::kBuyPrice, 50).Set(ItemRecord::kScriptRoutine, 1);
        PassOnNewTurn({draw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(OwnName(), "ミナモのおにぎり");
        EXPECT_EQ(Field(ItemRecord::kBuyPrice), 200u);
        EXPECT_EQ(Field(ItemRecord::kSellPrice), 100u);
        EXPECT_EQ(Field(ItemRecord::kScriptRoutine), draw < 10 ? 3975 : 1);

        PassOnNewTurn({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_FALSE(RecordWritten());
    }
}

// On a new turn: +N at most 40, pots of at most 8, staffs of at most 20
// charges, bracelets whose counter rose to 25 back to theirs; weapons keep
// their fixed properties. Nothing of this without a new turn.
TEST_F(ChaoticMpItems, NewTurnLimits) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t durability;
        std::int32_t expectedNumber;
        std::uint16_t expectedDurability;
    };
    const Case cases[] = {
        {"weapon +45", 1, 45, 0, 40, 0},
        {"weapon +40", 1, 40, 0, 40, 0},
        {"shield +41", 45, 41, 0, 40, 0},
        {"pot of 9", 392, 9, 0, 8, 0},
        {"staff of 25", 352, 25, 0, 20, 0},
        {"staff of 20", 352, 20, 0, 20, 0},
        {"bracelet 89 at 25", 89, 0, 25, 0, 8},
        {"bracelet 89 at 24", 89, 0, 24, 0, 24},
        {"bracelet 91 at 30", 91, 0, 30, 0, 4},
        {"bracelet 84 at 30", 84, 0, 30, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kDurability, c.durability);
        Tick();
        Pass();
        EXPECT_FALSE(RecordWritten());
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView view(expected);
        view.Set(ItemRecord::kNumber, c.expectedNumber);
        view.Set(ItemRecord::kDurability, c.expectedDurability);
        PassOnNewTurn();
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// Fixed properties of weapons and shields, set again on every new turn.
TEST_F(ChaoticMpItems, FixedPropertiesOnNewTurn) {
    PlaceKnownItem(34).Seals({5}).Set(ItemRecord::kBaseStrength, 3).Set(ItemRecord::kSealCapacity, 4);
    PassOnNewTurn();
    const game::ObjRecordBuffer record = ReadRecord();
    const game::ConstObjView view(record);
    EXPECT_EQ(view[ItemRecord::kBaseStrength], 50);
    EXPECT_EQ(view[ItemRecord::kSealIds][0], 42);
    EXPECT_NE(view[ItemRecord::kFlags2] & ItemRecord::kFlags2Bit20, 0);
    const std::uint32_t third = view[ItemRecord::kThirdTextAddress];
    EXPECT_EQ(third, game.Record(kRecord).Value() + ItemRecord::kOwnThirdText.Offset());

    PlaceKnownItem(52).Set(ItemRecord::kBaseStrength, 3);
    PassOnNewTurn();
    EXPECT_EQ(Field(ItemRecord::kBaseStrength), 16);
    EXPECT_EQ(Field(ItemRecord::kBuyPrice), 4800u);
    EXPECT_EQ(Field(ItemRecord::kSellPrice), 2400u);
    PassOnNewTurn();
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
