// OomedamaFC's special synthesis through the pass: the seal rows and rules
// on a synthesis monster's held items, and nothing inside a synthesis pot.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "oomedama_fc_fixture.h"
#include "support/synthesis_monster.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;
using game::TokushuGouseiRow;

class OomedamaFCSynthesis : public sim::SynthesisMonsterTest<sim::OomedamaFCTest> {
protected:
    static constexpr std::uint32_t kPotRecord = 320;

    void SetUp() override { Play(); }

    // The synthesis monster holding the kinds in order.
    std::vector<GameAddress> HoldKinds(std::initializer_list<std::uint16_t> kinds) {
        std::vector<GameAddress> items;
        std::uint32_t index = kFirstItem;
        for (const std::uint16_t kind : kinds) items.push_back(Put(index++, kind));
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        return items;
    }
    void SetSlots(GameAddress at, const std::array<std::uint8_t, 16>& slots, std::uint8_t count,
                  std::uint16_t capacity = kCapacity) {
        Mem().SetBytes(at + ItemRecord::kSealIds.Offset(), slots);
        Mem().Set(at + ItemRecord::kSealCount, count);
        Mem().Set(at + ItemRecord::kSealCapacity, capacity);
    }
    std::uint16_t KindAt(GameAddress at) { return Mem().U16(at + ObjRecord::kKind.Offset()); }
    std::uint32_t NumberAt(GameAddress at) { return Mem().U32(at + ItemRecord::kNumber.Offset()); }
    bool Identified(GameAddress at) {
        return (Mem().U8(at + ObjRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified) != 0;
    }
};

constexpr std::uint32_t kOnlyMonsters = TokushuGouseiRow::kInMonsters;

// Rows 1, 7 and 11 as the engine reads them; every rule only for monsters.
TEST_F(OomedamaFCSynthesis, TablesAsInstalled) {
    using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;
    const game::TokushuGouseiRows& rows = Hack().TokushuGouseiRows();
    ASSERT_EQ(rows.size(), 11u);
    const std::pair<std::uint32_t, TokushuGouseiRow> expected[] = {
        {0, {kOnlyMonsters, 61, {35, 25, 0}, {72, 0, 0}, 0}},
        {6, {kOnlyMonsters, 217, {0, 0, 0}, {59, 54, 57}, 0}},
        {10, {kOnlyMonsters, 569, {45, 0, 0}, {95, 0, 0}, 0}},
    };
    for (const auto& [k, row] : expected) {
        EXPECT_EQ(std::bit_cast<RowBytes>(rows[k]), std::bit_cast<RowBytes>(row)) << "row " << k;
    }
    const game::TokushuGouseiEntries& entries = Hack().TokushuGouseiEntries();
    const std::size_t conditions[] = {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 2};
    ASSERT_EQ(entries.size(), std::size(conditions));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(entries[k].flags, game::TokushuGouseiEntry::kInMonsters) << "rule " << k;
        EXPECT_EQ(entries[k].ConditionCount(), conditions[k]) << "rule " << k;
    }
}

// Each row adds its seals for the base's class only; a row without seals of
// that class leaves the pair alone.
TEST_F(OomedamaFCSynthesis, SealRowsByClass) {
    const SynthesisCase cases[] = {
        {kWeapon, 61, {kCapacity, {kOwnSeal, 35, 25}}}, {kShield, 61, {kCapacity, {kOwnSeal, 72}}},
        {kWeapon, 71, {kCapacity, {kOwnSeal, 76, 27}}}, {kShield, 71, Unchanged()},
        {kWeapon, 211, {kCapacity, {kOwnSeal, 19, 3}}}, {kShield, 211, Unchanged()},
        {kWeapon, 217, Unchanged()},                    {kShield, 217, {kCapacity, {kOwnSeal, 59, 54, 57}}},
        {kWeapon, 208, {kCapacity, {kOwnSeal, 37, 37, 37}}}, {kShield, 613, {kCapacity, {kOwnSeal, 3, 64}}},
        {kShield, 569, {kCapacity, {kOwnSeal, 95}}},
    };
    ExpectSynthesis(cases);
}

// A blessed 218 takes the first of the two value rules, an unblessed one the
// second; weapons and shields by their own amounts.
TEST_F(OomedamaFCSynthesis, ValueRulesByBlessing) {
    struct Case {
        std::uint16_t base;
        bool blessed;
        std::uint32_t number;
    };
    const Case cases[] = {{kWeapon, true, 11}, {kWeapon, false, 8}, {kShield, true, 7}, {kShield, false, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << (c.blessed ? " blessed" : ""));
        const std::vector<GameAddress> items = HoldKinds({c.base, 218});
        Mem().SetU32(items[0] + ItemRecord::kNumber.Offset(), 5);
        if (c.blessed) Mem().Set(items[1] + ObjRecord::kFlags, ItemRecord::kFlagBlessed);
        Pass();
        EXPECT_EQ(NumberAt(items[0]), c.number);
        EXPECT_TRUE(Freed(items[1]));
    }
}

// Item 366 adds seals only while there is room, up to 16 slots whatever the
// capacity claims, and is used up even when none fits.
TEST_F(OomedamaFCSynthesis, SealsWithinRoomAndMaterialUsedUp) {
    constexpr std::array<std::uint8_t, 16> kFull{1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};
    struct Case {
        const char* what;
        std::uint16_t base;
        std::uint16_t capacity;
        bool full;
        sim::SealState after;
    };
    const Case cases[] = {
        {"room for three", kWeapon, 4, false, {4, {kOwnSeal, 45, 10, 34}}},
        {"no room", kWeapon, 1, false, {1, {kOwnSeal}}},
        {"shield, room for one", kShield, 2, false, {2, {kOwnSeal, 84}}},
        {"16 slots, capacity 200", kWeapon, 200, true, {200, {kFull.begin(), kFull.end()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GameAddress> items = HoldKinds({c.base, 366});
        if (c.full) {
            SetSlots(items[0], kFull, 16, c.capacity);
        } else {
            Mem().Set(items[0] + ItemRecord::kSealCapacity, c.capacity);
        }
        Pass();
        EXPECT_EQ(StateAt(items[0]), c.after);
        EXPECT_TRUE(Freed(items[1]));
    }
}

// Kind rules hold for consecutive items in their order only, and a changed
// base is identified.
TEST_F(OomedamaFCSynthesis, KindRulesInOrder) {
    std::vector<GameAddress> items = HoldKinds({176, 109});
    Pass();
    EXPECT_EQ(KindAt(items[1]), 109u);
    EXPECT_FALSE(Freed(items[0]));

    items = HoldKinds({109, 176});
    Pass();
    EXPECT_EQ(KindAt(items[0]), 105u);
    EXPECT_TRUE(Identified(items[0]));
    EXPECT_TRUE(Freed(items[1]));

    items = HoldKinds({39, 26});
    Pass();
    EXPECT_EQ(KindAt(items[0]), 20u);
}

// The rules with a seal condition of their own: only the counted slots (at
// most 16) of weapon 20, the third slot of 42, the first three of a shield.
TEST_F(OomedamaFCSynthesis, OwnSealConditions) {
    struct Case {
        const char* what;
        std::uint16_t base, material;
        std::uint32_t sealed;  // which of the two carries the slots
        std::array<std::uint8_t, 16> slots;
        std::uint8_t count;
        std::uint16_t made;  // the base's kind after
    };
    const Case cases[] = {
        {"seal 3 counted", 20, 22, 0, {7, 3}, 2, 42},
        {"seal 3 beyond the count", 20, 22, 0, {7, 3}, 1, 20},
        {"count 200 reads 16 slots", 20, 22, 0, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3}, 200, 42},
        {"third slot 4", 23, 42, 1, {7, 8, 4}, 3, 38},
        {"4 in the second slot", 23, 42, 1, {7, 4}, 2, 23},
        {"three 81", kShield, 5, 0, {81, 81, 81}, 3, 49},
        {"two 81", kShield, 5, 0, {81, 7, 81}, 3, kShield},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GameAddress> items = HoldKinds({c.base, c.material});
        SetSlots(items[c.sealed], c.slots, c.count);
        Pass();
        EXPECT_EQ(KindAt(items[0]), c.made);
        EXPECT_EQ(Freed(items[1]), c.made != c.base);
    }
}

// A 3 past the sixteen slots, with a count byte of 200, is not looked at.
TEST_F(OomedamaFCSynthesis, SealCountPastTheSlots) {
    const std::vector<GameAddress> items = HoldKinds({20, 22});
    SetSlots(items[0], {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 200);
    Mem().SetU8(items[0] + ItemRecord::kSealIds.Offset() + 16, 3);
    Pass();
    EXPECT_EQ(KindAt(items[0]), 20u);
    EXPECT_FALSE(Freed(items[1]));
}

// Three consecutive items: a weapon gains seal 5 and both materials go.
TEST_F(OomedamaFCSynthesis, ThreeItemRule) {
    const std::vector<GameAddress> items = HoldKinds({kWeapon, 159, 608});
    Pass();
    EXPECT_EQ(StateAt(items[0]), (sim::SealState{kCapacity, {kOwnSeal, 5}}));
    EXPECT_TRUE(Freed(items[1]));
    EXPECT_TRUE(Freed(items[2]));
}

// Inside a synthesis pot neither the rows nor the rules apply.
TEST_F(OomedamaFCSynthesis, PotIsUntouched) {
    for (const std::uint16_t material : {61, 366, 218}) {
        SCOPED_TRACE(material);
        const GameAddress weapon = Put(kFirstItem, kWeapon);
        const GameAddress other = Put(kFirstItem + 1, material);
        ClearRecord(kPotRecord);
        auto pot = game.Item(kPotRecord).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6);
        pot.Contents({weapon, other}).Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot);
        Pass();
        EXPECT_EQ(StateAt(weapon), Unchanged());
        EXPECT_EQ(NumberAt(weapon), 0u);
        EXPECT_FALSE(Freed(other));
        EXPECT_EQ(Mem().U16(pot.Address() + ItemRecord::kPotCount.Offset()), 2u);
    }
}

}  // namespace
