// Ooikari's and OoikariEasy's item hook through the selected class's
// per-object pass (and the driver where the pot map matters), against the
// simulated game: the kind table on both sides of each draw, settled and
// unsettled items, floor-item prices, seal combinations, seal 21, the seals
// Ooikari takes off, bracelets and the new turn's base strengths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "ooikari_fixture.h"

namespace {

using game::ItemRecord;

constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
// A draw that passes no chance of the rules (r(256) and r(32) both high).
constexpr int kNo = 255;
using SealList = std::vector<std::uint8_t>;

struct Expect {
    std::optional<std::uint16_t> kind = std::nullopt;
    std::optional<std::int32_t> number = std::nullopt;
    std::optional<std::uint16_t> capacity = std::nullopt;
    std::optional<SealList> seals = std::nullopt;
    std::optional<std::uint16_t> durability = std::nullopt;
    std::optional<std::uint8_t> blessCurse = std::nullopt;  // the bits 0x44 of +97
};

// How the item came into play.
enum class Origin : std::uint8_t {
    kDropped,  // unstamped, after the floor began
    kChanged,  // stamped before as another kind
    kFloor,    // lying on the floor at the floor's start
};

class OoikariItems : public sim::OoikariTest {
protected:
    static constexpr std::uint16_t kFloor = 40;
    static constexpr std::uint16_t kTurns = 10;
    // The kind a changed item was stamped as.
    static constexpr std::uint16_t kEarlierKind = 200;

    // The class on `floor`, started through the driver and settled at turn 10.
    void Begin(Variant variant, std::uint16_t floor = kFloor) {
        Play(variant, floor);
        StartFloor(floor);
        SettleAt(kTurns);
    }
    void SettleAt(std::uint16_t turns) {
        SetTurns(turns);
        Tick();
    }

    sim::ItemBuilder Place(std::uint16_t kind, Origin origin, std::int32_t number = 0, std::uint8_t flags = 0) {
        if (origin == Origin::kFloor) SettleAt(1);
        sim::ItemBuilder item = PlaceItem(kind, number, flags);
        if (origin == Origin::kFloor) item.PlaceState(ItemRecord::kPlaceState80);
        if (origin == Origin::kChanged) {
            item.Set(ItemRecord::kKindStamp, kEarlierKind).Set(ItemRecord::kKindStampCopy, kEarlierKind);
        }
        return item;
    }
    // An item the driver stamped as its kind: only the every-call rules apply.
    sim::ItemBuilder PlaceKnown(std::uint16_t kind, std::int32_t number = 0) {
        return PlaceItem(kind, number).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    void SetSeals(const std::vector<std::uint8_t>& ids, std::uint8_t count, std::uint8_t capacity = 16) {
        std::vector<std::uint8_t> slots(game::kSealSlotCount, 0);
        std::copy(ids.begin(), ids.end(), slots.begin());
        Mem().SetBytes(game.Record(kRecord) + ItemRecord::kSealIds.Offset(), slots);
        game.Item(kRecord).Set(ItemRecord::kSealCount, count).Set(ItemRecord::kSealCapacity, capacity);
    }

    template <game::GameScalar T>
    T Field(game::ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    // The counted seals as the game holds them.
    std::vector<std::uint8_t> Seals() {
        const game::ObjRecordBuffer record = ReadRecord();
        const auto slots = game::ConstObjView(record)[ItemRecord::kSealIds];
        const std::size_t count = std::min<std::size_t>(game::ConstObjView(record)[ItemRecord::kSealCount], 16);
        return {slots.begin(), slots.begin() + count};
    }
    // `before` as the pass leaves it when the hooks changed nothing but the stamp.
    static game::ObjRecordBuffer Stamped(game::ObjRecordBuffer before) {
        game::StampItemKind(game::ObjView(before), game::KindStamp::kFirst);
        return before;
    }
    // The fields the expectation names, as the game holds them.
    void Check(const Expect& e) {
        const game::ObjRecordBuffer record = ReadRecord();
        const game::ConstObjView item(record);
        if (e.kind) {
            EXPECT_EQ(item[ItemRecord::kKind], *e.kind);
        }
        if (e.number) {
            EXPECT_EQ(item[ItemRecord::kNumber], *e.number);
        }
        if (e.capacity) {
            EXPECT_EQ(item[ItemRecord::kSealCapacity], *e.capacity);
        }
        if (e.seals) {
            EXPECT_EQ(Seals(), *e.seals);
        }
        if (e.durability) {
            EXPECT_EQ(item[ItemRecord::kDurability], *e.durability);
        }
        if (e.blessCurse) {
            EXPECT_EQ(item[ItemRecord::kFlags] & (kBlessed | kCursed), *e.blessCurse);
        }
    }
    // The record worn as the weapon or shield, or neither.
    void Wear(std::optional<game::EquipSlot> slot) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (const game::EquipSlot each : {game::EquipSlot::kWeapon, game::EquipSlot::kShield}) {
            const std::uint32_t worn = each == slot ? game.Record(kRecord).Value() : 0;
            Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(each)], worn);
        }
        Tick();
    }
};

std::string Name(hacks::ooikari::OoikariVariant variant) {
    return variant == hacks::ooikari::OoikariVariant::kEasy ? "Easy" : "Ooikari";
}

// ---- The kind table.


struct KindCase {
    std::uint16_t kind;
    Origin origin;
    std::int32_t number;
    std::uint8_t flags;
    std::uint8_t capacity;
    // Each class's draws and outcome.
    std::vector<int> ooikariDraws;
    Expect ooikari;
    std::vector<int> easyDraws;
    Expect easy;
};

// Both classes alike.
KindCase Same(std::uint16_t kind, Origin origin, std::int32_t number, std::vector<int> draws, Expect expect,
              std::uint8_t flags = 0, std::uint8_t capacity = 0) {
    return {kind, origin, number, flags, capacity, draws, expect, draws, expect};
}

TEST_F(OoikariItems, KindTableOnBothSidesOfEachDraw) {
    using enum Origin;
    const std::vector<KindCase> cases = {
        // Capacity r(6) + 1, then seal 42 when r(256) < 43.
        Same(1, kDropped, 0, {5, 42}, {.capacity = 6, .seals = SealList{42}}),
        Same(1, kDropped, 0, {0, 43}, {.capacity = 1, .seals = SealList{}}),
        // Capacity 2, then one of 36 seals (index 35: 52) when r(256) < 32.
        Same(15, kDropped, 0, {31, 35}, {.capacity = 2, .seals = SealList{52}}),
        Same(15, kDropped, 0, {32}, {.capacity = 2, .seals = SealList{}}),
        // One of 45 seals: index 44 is 52; index 17 is 21, which the same call turns into 30.
        Same(23, kDropped, 0, {44}, {.capacity = 3, .seals = SealList{52}}, 0, 3),
        Same(23, kDropped, 0, {17}, {.capacity = 3, .seals = SealList{30}}, 0, 3),
        Same(26, kDropped, 0, {}, {.capacity = 2, .seals = SealList{2}}),
        Same(47, kDropped, 3, {}, {.kind = 47, .number = 4}),
        Same(47, kDropped, 2, {}, {.kind = 47, .number = 2}),
        // A settled bracelet becomes 91 when r(256) < 64 (then the new bracelet's counters).
        Same(95, kChanged, 0, {63, kNo, kNo}, {.kind = 91}),
        Same(95, kChanged, 0, {64}, {.kind = 95}),
        Same(95, kDropped, 0, {kNo, kNo}, {.kind = 104}),
        // r(256) < 90, then r(256) < 128 picks 152 over 153.
        Same(149, kDropped, 0, {89, 127}, {.kind = 152}),
        Same(149, kDropped, 0, {89, 128}, {.kind = 153}),
        Same(149, kDropped, 0, {90}, {.kind = 149}),
        Same(353, kDropped, 0, {4}, {.number = 12}),
        Same(372, kDropped, 0, {3}, {.number = 5, .blessCurse = kCursed}),
        Same(372, kDropped, 0, {0}, {.number = 2, .blessCurse = kCursed}, kBlessed),
        // Pots: r(4) + 2, Easy r(2) + r(4) + 2.
        {390, kDropped, 0, 0, 0, {3}, {.number = 5}, {1, 3}, {.number = 6}},
        {390, kDropped, 0, 0, 0, {0}, {.number = 2}, {0, 0}, {.number = 2}},
        {399, kDropped, 0, 0, 0, {}, {.number = 6}, {}, {.number = 7}},
        {401, kDropped, 0, 0, 0, {1}, {.number = 1}, {1, 1}, {.number = 2}},
        {405, kDropped, 0, 0, 0, {1}, {.number = 2}, {1, 1}, {.number = 3}},
        // Easy only: r(256) < 128 blesses a cursed or plain item.
        {192, kDropped, 0, kCursed, 0, {}, {.blessCurse = kCursed}, {127}, {.blessCurse = kBlessed}},
        {192, kDropped, 0, 0, 0, {}, {.blessCurse = 0}, {128}, {.blessCurse = 0}},
        // Kind 51's capacity is Easy's only; kind 72's Ooikari's only.
        {51, kDropped, 0, 0, 0, {}, {.capacity = 0}, {}, {.capacity = 6}},
        {72, kDropped, 0, 0, 0, {}, {.capacity = 1}, {}, {.capacity = 0}},
    };
    for (const KindCase& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + " kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
            Begin(variant);
            Place(c.kind, c.origin, c.number, c.flags).Set(ItemRecord::kSealCapacity, c.capacity);
            const bool easy = variant == kEasy;
            Pass(easy ? c.easyDraws : c.ooikariDraws);
            EXPECT_EQ(drawsLeft, 0u);
            Check(easy ? c.easy : c.ooikari);
            // The driver's stamp follows the hook.
            EXPECT_EQ(Field(ItemRecord::kKindStamp), Field(ItemRecord::kKind));
        }
    }
}

// Settled items (on the floor at its start) keep their kind; the same kinds
// dropped later change. Easy lifts the curse it gave kind 32.
TEST_F(OoikariItems, SettledAndUnsettledItems) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        Origin origin;
        std::vector<int> draws;
        Expect ooikari;
        Expect easy;
    };
    using enum Origin;
    const std::vector<Case> cases = {
        {32, 0, kBlessed, kFloor, {kNo}, {.kind = 32, .blessCurse = kCursed}, {.kind = 32, .blessCurse = 0}},
        {32, 0, 0, kChanged, {}, {.kind = 32, .blessCurse = kCursed}, {.kind = 32, .blessCurse = 0}},
        {32, 0, kBlessed, kDropped, {kNo}, {.kind = 9}, {.kind = 9}},
        {53, 0, 0, kFloor, {kNo}, {.kind = 53}, {.kind = 53}},
        {53, 0, 0, kDropped, {}, {.kind = 49}, {.kind = 49}},
        {89, 0, 0, kFloor, {kNo}, {.kind = 89, .durability = 0}, {.kind = 89, .durability = 0}},
        {89, 0, 0, kDropped, {kNo, kNo}, {.kind = 83}, {.kind = 83}},
        {131, 5, 0, kFloor, {kNo}, {.kind = 131, .number = 5}, {.kind = 131, .number = 5}},
        {131, 5, 0, kDropped, {}, {.kind = 129}, {.kind = 129}},
        {131, 1, 0, kDropped, {}, {.kind = 131, .number = 1}, {.kind = 131, .number = 1}},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + " kind " + std::to_string(c.kind) + " origin " +
                         std::to_string(static_cast<int>(c.origin)));
            Begin(variant);
            Place(c.kind, c.origin, c.number, c.flags).Set(ItemRecord::kDurability, 30);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, 0u);
            Check(variant == kEasy ? c.easy : c.ooikari);
        }
    }
}

// A new kind 150 (or a gitan pile) that lies in a kind-396 pot becomes
// kind 149 on the driver's tick; outside the pot it stays.
TEST_F(OoikariItems, ContentOfTheGaibaraPot) {
    constexpr std::uint32_t kPotRecord = 301;
    for (const Variant variant : kVariants) {
        for (const std::uint16_t pot : {std::uint16_t{396}, std::uint16_t{390}}) {
            SCOPED_TRACE(Name(variant) + " pot " + std::to_string(pot));
            Begin(variant);
            Place(150, Origin::kChanged);
            ClearRecord(kPotRecord);
            game.Item(kPotRecord)
                .Kind(pot)
                .Number(3)
                .PlaceState(ItemRecord::kPlaceState16)
                .Contents({game.Record(kRecord)})
                .Set(ItemRecord::kKindStamp, pot)
                .Set(ItemRecord::kKindStampCopy, pot);
            DriverTick();
            EXPECT_EQ(Field(ItemRecord::kKind), pot == 396 ? 149 : 150);
        }
    }
}

// ---- Floor items: the price and the deep floors' silver arrows.

TEST_F(OoikariItems, FloorItemPrices) {
    struct Case {
        Origin origin;
        std::vector<int> draws;
        std::uint32_t buy;
        std::uint32_t sell;
    };
    const std::vector<Case> cases = {
        {Origin::kFloor, {31, 27}, 500 * 50, 250},
        {Origin::kFloor, {31, 28}, 1, 1},
        {Origin::kFloor, {32}, 500, 250},
        // Not a floor item: no draw.
        {Origin::kDropped, {}, 500, 250},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + " draws " + std::to_string(c.draws.size()) + " buy " + std::to_string(c.buy));
            Begin(variant);
            Place(200, c.origin).Set(ItemRecord::kBuyPrice, 500).Set(ItemRecord::kSellPrice, 250);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(Field(ItemRecord::kBuyPrice), c.buy);
            EXPECT_EQ(Field(ItemRecord::kSellPrice), c.sell);
        }
    }
}

// On current floors 88 to 95 a floor item becomes one silver arrow at 10000
// when r(256) < 8, before the price draw.
TEST_F(OoikariItems, SilverArrowsOnTheDeepFloors) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint16_t kind;
    };
    const std::vector<Case> cases = {
        // The arrows' number is drawn anew before the price draw.
        {88, {7, kNo, kNo}, 131}, {95, {7, kNo, kNo}, 131}, {90, {8, kNo}, 200}, {87, {kNo}, 200}, {96, {kNo}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Begin(kOoikari, c.floor);
        Place(200, Origin::kFloor).Set(ItemRecord::kBuyPrice, 500);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Field(ItemRecord::kKind), c.kind);
        if (c.kind == 131) {
            EXPECT_EQ(Field(ItemRecord::kNumber), 1);
            EXPECT_EQ(Field(ItemRecord::kBuyPrice), 10000u);
        }
    }
}

// ---- Seals of every call.

struct SealCase {
    std::string name;
    std::uint16_t kind;
    std::vector<std::uint8_t> seals;
    // The seals after the pass; nullopt: the record unchanged (but for the stamp).
    std::optional<std::vector<std::uint8_t>> ooikari;
    std::optional<std::vector<std::uint8_t>> easy;
    std::uint16_t ooikariKind = 0;  // 0: kept
    std::uint16_t easyKind = 0;
};

// The combinations in their order for an unequipped weapon or shield, and
// the seals Ooikari takes off first.
TEST_F(OoikariItems, SealCombinationsInTheirOrder) {
    const std::vector<SealCase> cases = {
        {"two 56: Easy only", 5, {56, 7, 56}, std::nullopt, SealList{64, 7, 53, 54}},
        {"56 before 70 and 87",
         5,
         {56, 56, 70, 70, 70, 87, 87},
         SealList{},
         SealList{64, 53, 70, 70, 70, 87, 87, 54},
         72},
        {"3 x 70 + 2 x 87", 5, {70, 87, 70, 87, 70}, SealList{}, SealList{}, 72, 51},
        {"4 x 70", 5, {70, 70, 70, 70}, std::nullopt, std::nullopt},
        {"93 before 51", 5, {93, 93, 93, 93, 51, 51, 51, 51, 51}, SealList{}, SealList{}, 45, 45},
        {"5 x 51", 5, {51, 8, 51, 51, 51, 51}, SealList{14, 8}, SealList{14, 8}},
        {"42 20 37 on a shield", 46, {42, 20, 37}, SealList{}, SealList{}, 63, 63},
        {"42 3 46", 46, {42, 3, 46, 9}, SealList{}, SealList{}, 53, 53},
        {"42 40 20", 5, {42, 40, 20}, SealList{}, SealList{}, 10, 10},
        {"42 20 46", 5, {42, 20, 46}, std::nullopt, std::nullopt},
        // Ooikari takes 37 off a weapon before the combinations, 64 and 53 off a shield.
        {"42 20 37 on a weapon", 5, {42, 20, 37}, SealList{42, 20}, SealList{}, 0, 63},
        {"64 and 53 on a shield", 46, {64, 9, 53}, SealList{9}, std::nullopt},
    };
    for (const SealCase& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + ": " + c.name);
            Begin(variant);
            PlaceKnown(c.kind, 3);
            SetSeals(c.seals, static_cast<std::uint8_t>(c.seals.size()));
            const game::ObjRecordBuffer before = ReadRecord();
            Pass(std::vector<int>(8, kNo));
            const bool easy = variant == kEasy;
            const auto& seals = easy ? c.easy : c.ooikari;
            const std::uint16_t kind = easy ? c.easyKind : c.ooikariKind;
            if (!seals) {
                EXPECT_EQ(ReadRecord(), Stamped(before));
                continue;
            }
            EXPECT_EQ(Field(ItemRecord::kKind), kind == 0 ? c.kind : kind);
            EXPECT_EQ(Seals(), *seals);
        }
    }
}

// The kinds the combinations make, with their capacity and number.
TEST_F(OoikariItems, CombinationResults) {
    struct Case {
        Variant variant;
        std::vector<std::uint8_t> seals;
        std::uint16_t kind;
        std::optional<std::uint16_t> capacity;
        std::optional<std::int32_t> number;
    };
    const std::vector<Case> cases = {
        {kOoikari, {70, 70, 70, 87, 87}, 72, 1, std::nullopt},
        {kEasy, {70, 70, 70, 87, 87}, 51, 6, std::nullopt},
        {kOoikari, {42, 3, 46}, 53, std::nullopt, 0},
        {kEasy, {42, 20, 37}, 63, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.variant) + " kind " + std::to_string(c.kind));
        Begin(c.variant);
        PlaceKnown(5, 3);
        SetSeals(c.seals, static_cast<std::uint8_t>(c.seals.size()), 8);
        Pass(std::vector<int>(8, kNo));
        Check({.kind = c.kind, .number = c.number, .capacity = c.capacity});
    }
}

// The worn weapon and shield keep their seals; the same item unworn converts.
TEST_F(OoikariItems, EquippedItemsNeverCombine) {
    for (const Variant variant : kVariants) {
        for (const game::EquipSlot slot : {game::EquipSlot::kWeapon, game::EquipSlot::kShield}) {
            SCOPED_TRACE(Name(variant) + " slot " + std::to_string(static_cast<int>(slot)));
            Begin(variant);
            PlaceKnown(5, 3).InInventory(0);
            SetSeals({70, 87, 70, 87, 70}, 5);
            Wear(slot);
            const game::ObjRecordBuffer before = ReadRecord();
            Pass();
            EXPECT_EQ(ReadRecord(), before);
            EXPECT_FALSE(RecordWritten());
            Wear(std::nullopt);
            Pass(std::vector<int>(8, kNo));
            EXPECT_EQ(Field(ItemRecord::kKind), variant == kEasy ? 51 : 72);
        }
    }
}

// The first seal 21 among the counted slots of a weapon becomes 30; a count
// byte of 200 counts 16 slots, and bytes beyond them are never seals.
TEST_F(OoikariItems, Seal21BecomesSeal30) {
    constexpr game::ObjField<std::uint8_t> kAfterSlots{428};
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::uint8_t count;
        std::optional<std::vector<std::uint8_t>> slots;  // all 16 after the pass; nullopt: unchanged
    };
    std::vector<std::uint8_t> last21(16, 5);
    last21[15] = 21;
    std::vector<std::uint8_t> last30 = last21;
    last30[15] = 30;
    const std::vector<Case> cases = {
        {"first of two", 5, {8, 21, 21}, 3, SealList{8, 30, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"count 200, last slot", 5, last21, 200, last30},
        {"count 200, none in the slots", 5, {8}, 200, std::nullopt},
        {"not counted", 5, {8, 21}, 1, std::nullopt},
        {"a shield", 46, {21}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + ": " + c.name);
            Begin(variant);
            PlaceKnown(c.kind).Set(kAfterSlots, 21);
            SetSeals(c.seals, c.count);
            const game::ObjRecordBuffer before = ReadRecord();
            Pass();
            const game::ObjRecordBuffer after = ReadRecord();
            EXPECT_EQ(game::ConstObjView(after)[kAfterSlots], 21);
            if (!c.slots) {
                EXPECT_EQ(after, Stamped(before));
                continue;
            }
            const auto slots = game::ConstObjView(after)[ItemRecord::kSealIds];
            EXPECT_EQ(std::vector<std::uint8_t>(slots.begin(), slots.end()), *c.slots);
            EXPECT_EQ(Field(ItemRecord::kSealCount), c.count);
        }
    }
}

// ---- Bracelets, the dear kind, the new turn.

// Every call: the bracelets' durability and the dear kind's price, byte for
// byte; a second pass writes nothing.
TEST_F(OoikariItems, BraceletsAndTheDearKind) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t durabilityAfter;
        std::uint32_t buyAfter;
    };
    const std::vector<Case> cases = {
        {kOoikari, 90, 20, 60, 500},      {kOoikari, 101, 0, 60, 500},     {kOoikari, 98, 21, 21, 500},
        {kOoikari, 100, 5, 5, 500},       {kEasy, 100, 10, 60, 500},       {kEasy, 90, 11, 11, 500},
        {kOoikari, 72, 0, 0, 8888888},    {kEasy, 72, 0, 0, 500},          {kEasy, 51, 0, 0, 8888888},
        {kOoikari, 51, 0, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.variant) + " kind " + std::to_string(c.kind));
        Begin(c.variant);
        PlaceKnown(c.kind).Set(ItemRecord::kDurability, c.durability).Set(ItemRecord::kBuyPrice, 500);
        game::ObjRecordBuffer expected = Stamped(ReadRecord());
        game::ObjView(expected).Set(ItemRecord::kDurability, c.durabilityAfter);
        game::ObjView(expected).Set(ItemRecord::kBuyPrice, c.buyAfter);
        Pass();
        EXPECT_EQ(ReadRecord(), expected);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// Base strengths and kind 398's sell price on a new turn only.
TEST_F(OoikariItems, BaseStrengthsOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        std::optional<std::uint16_t> ooikari;  // the base strength; nullopt: kept
        std::optional<std::uint16_t> easy;
    };
    const std::vector<Case> cases = {
        {45, 4, 4}, {51, std::nullopt, 10}, {54, 2, 2},   {59, 9, 9},   {63, 15, 15}, {66, 7, 7},
        {68, 10, 10}, {72, 2, std::nullopt}, {73, 40, 40}, {75, 7, 7}, {46, std::nullopt, std::nullopt},
    };
    constexpr std::uint16_t kBefore = 99;
    for (const Case& c : cases) {
        for (const Variant variant : kVariants) {
            SCOPED_TRACE(Name(variant) + " kind " + std::to_string(c.kind));
            Begin(variant);
            PlaceKnown(c.kind).Set(ItemRecord::kBaseStrength, kBefore);
            Pass();
            EXPECT_EQ(Field(ItemRecord::kBaseStrength), kBefore);
            SetTurns(kTurns + 1);
            Pass();
            const auto& strength = variant == kEasy ? c.easy : c.ooikari;
            EXPECT_EQ(Field(ItemRecord::kBaseStrength), strength.value_or(kBefore));
        }
    }
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(Name(variant) + " pot 398");
        Begin(variant);
        PlaceKnown(398).Set(ItemRecord::kSellPrice, 300);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        EXPECT_EQ(ReadRecord(), before);
        SetTurns(kTurns + 1);
        Pass();
        game::ObjRecordBuffer expected = before;
        game::ObjView(expected).Set(ItemRecord::kSellPrice, 1);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

}  // namespace
