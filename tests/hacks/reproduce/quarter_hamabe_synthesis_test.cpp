// The QuarterHamabe chain's special synthesis: the seal rows of each class
// and the shield-then-grass-159 rule, through the pass with a synthesis
// monster.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "quarter_hamabe_fixture.h"
#include "support/synthesis_monster.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using game::TokushuGouseiRow;
using Slots = std::array<std::uint8_t, 16>;

// Plays each class of the chain, lays out items in game memory, runs the synthesis pass and reads
// the item records back. A test selects the class with Play before it places items, since the
// items must exist when Pass runs. Most tests hand the items to a synthesis monster, and the last
// puts them in a pot to show that the same pairs do nothing there. The helpers write and read a
// shield's seal fields directly, so a test can start from slots, counts and capacities that
// disagree with each other.
class QuarterHamabeSynthesis : public sim::SynthesisMonsterTest<sim::QuarterHamabeTest> {
protected:
    static constexpr std::uint32_t kPotRecord = 320;

    // A shield's slots, count byte and capacity byte.
    struct Sealing {
        Slots slots;
        std::uint8_t count;
        std::uint16_t capacity;
        // Compares all 16 slots, so an expected value also demands zeros after its last seal: a
        // seal dropped from the count but left in its slot fails the test.
        bool operator==(const Sealing&) const = default;
    };
    // Writes the whole slot array, so slots a case doesn't name become 0 and nothing of the item's
    // earlier seals remains.
    void SetSealing(GameAddress at, const Sealing& s) {
        Mem().SetBytes(at + ItemRecord::kSealIds.Offset(), s.slots);
        Mem().Set(at + ItemRecord::kSealCount, s.count);
        Mem().Set(at + ItemRecord::kSealCapacity, s.capacity);
    }
    Sealing SealingAt(GameAddress at) {
        Sealing s{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        std::copy(bytes.begin(), bytes.end(), s.slots.begin());
        s.count = Mem().U8(at + ItemRecord::kSealCount.Offset());
        s.capacity = Mem().U16(at + ItemRecord::kSealCapacity.Offset());
        return s;
    }
    std::uint8_t FlagsAt(GameAddress at) { return Mem().U8(at + game::ObjRecord::kFlags.Offset()); }
    // The bit index is the seal id plus 2, counted from the low bit of the first byte: id 7 is bit
    // 9, so byte 1, bit 1; id 54 is bit 56, so byte 7, bit 0.
    bool SealEffectBit(GameAddress at, std::uint8_t id) {
        const std::uint32_t bit = id + 2u;
        return (Mem().U8(at + ItemRecord::kSealBits.Offset() + bit / 8) >> (bit % 8)) & 1u;
    }
};

constexpr std::uint32_t kOnlyMonsters = TokushuGouseiRow::kInMonsters;
// Lists shorter than three are padded with 0, and an omitted shield list is all 0, meaning the row
// has no seal for that base.
TokushuGouseiRow Row(std::uint16_t material, std::array<std::uint16_t, 3> weapon,
                     std::array<std::uint16_t, 3> shield = {}) {
    return {kOnlyMonsters, material, weapon, shield, 0};
}

// Rows 5, 7 and 8 in each class's order, and the one shield-and-grass rule.
TEST_F(QuarterHamabeSynthesis, RowsAndRuleOfEachClass) {
    using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;
    // Indexed in step with kChain. Order within a class counts too: 176 comes before 372, and 108
    // before 120.
    const std::vector<TokushuGouseiRow> rows[] = {
        {Row(171, {8}), Row(211, {19}), Row(159, {5}), Row(175, {46}, {89}), Row(372, {23})},
        {Row(171, {8}), Row(211, {19}), Row(159, {5}), Row(175, {46}, {89}), Row(176, {29}), Row(372, {23}),
         Row(120, {}, {53})},
        {Row(171, {8}), Row(211, {19}), Row(159, {5}), Row(175, {46}, {89}), Row(176, {29}), Row(372, {23}),
         Row(108, {45, 45}, {84, 84}), Row(120, {}, {53})},
    };
    for (std::size_t c = 0; c < std::size(kChain); ++c) {
        SCOPED_TRACE(c);
        const hacks::VeyraHackQuarterHamabe& hack = Play(kChain[c]);
        const game::TokushuGouseiRows& got = hack.TokushuGouseiRows();
        // Stops the test on a size mismatch, because the loop runs to got.size() and would read
        // past the expected rows if the table were longer.
        ASSERT_EQ(got.size(), rows[c].size());
        for (std::uint32_t k = 0; k < got.size(); ++k) {
            // Compares raw bytes, so the flags, the zero padding and the last member are checked
            // along with the material and seals.
            EXPECT_EQ(std::bit_cast<RowBytes>(got[k]), std::bit_cast<RowBytes>(rows[c][k])) << "row " << k;
        }
        ASSERT_EQ(hack.TokushuGouseiEntries().size(), 1u);
        EXPECT_EQ(hack.TokushuGouseiEntries()[0].flags, game::TokushuGouseiEntry::kInMonsters);
        EXPECT_EQ(hack.TokushuGouseiEntries()[0].ConditionCount(), 2u);
    }
}

// A material after a weapon or shield, per class: 159 gives a weapon seal 5
// and a shield 92; a row without the base's seals leaves both alone.
TEST_F(QuarterHamabeSynthesis, MaterialsAfterAWeaponOrShield) {
    const SynthesisCase common[] = {
        {kWeapon, 159, {kCapacity, {kOwnSeal, 5}}},  {kShield, 159, {kCapacity, {kOwnSeal, 92}}},
        {kShield, 171, Unchanged()},                 {kWeapon, 211, {kCapacity, {kOwnSeal, 19}}},
        {kShield, 175, {kCapacity, {kOwnSeal, 89}}}, {kWeapon, 372, {kCapacity, {kOwnSeal, 23}}},
    };
    // This class's five rows include none for 176, 120 or 108, so these materials change nothing.
    const SynthesisCase quarterHamabe[] = {
        {kWeapon, 176, Unchanged()}, {kShield, 120, Unchanged()}, {kWeapon, 108, Unchanged()},
    };
    const SynthesisCase hard[] = {
        {kWeapon, 176, {kCapacity, {kOwnSeal, 29}}}, {kShield, 120, {kCapacity, {kOwnSeal, 53}}},
        {kWeapon, 108, Unchanged()},                 {kShield, 108, Unchanged()},
    };
    // Both seals of a row are added even when equal, so 108 gives 45 twice. Material 120 has only
    // a shield seal and leaves the weapon alone.
    const SynthesisCase frightNight[] = {
        {kWeapon, 108, {kCapacity, {kOwnSeal, 45, 45}}},
        {kShield, 108, {kCapacity, {kOwnSeal, 84, 84}}},
        {kShield, 120, {kCapacity, {kOwnSeal, 53}}},
        {kWeapon, 120, Unchanged()},
    };
    const std::span<const SynthesisCase> own[] = {quarterHamabe, hard, frightNight};
    for (std::size_t c = 0; c < std::size(kChain); ++c) {
        SCOPED_TRACE(c);
        Play(kChain[c]);
        ExpectSynthesis(common);
        ExpectSynthesis(own[c]);
    }
}

// The grass rule on the shield's seals: a 92 added only below the capacity,
// the first counted 92 raised to 54, the seals packed within the capacity;
// count and capacity bytes above 16 count as 16. The grass always goes and
// the shield comes back with its seal bits rebuilt.
TEST_F(QuarterHamabeSynthesis, GrassOnAShield) {
    struct Case {
        const char* what;
        Sealing before, after;
    };
    // The count is a number of seals, not the end of the used slots: in the gap case 2 stands for
    // 7 and 8, and the new 92 takes the empty slot between them. Raising a 92 needs no room, so it
    // also happens on a full shield. With count 200 and capacity 2, {7, 0, 8, 9} is already full:
    // no 92 is added, the gap closes to {7, 8} and 9 is dropped. A capacity of 200 limits like 16
    // but stays stored as 200.
    const Case cases[] = {
        {"room", {{7}, 1, 4}, {{7, 92}, 2, 4}},
        {"gap before the count", {{7, 0, 8}, 2, 4}, {{7, 92, 8}, 3, 4}},
        {"92 raised", {{7, 92}, 2, 4}, {{7, 54}, 2, 4}},
        {"second 92 stays", {{92, 7, 92}, 3, 4}, {{54, 7, 92}, 3, 4}},
        {"54 and a 92", {{54, 92}, 2, 4}, {{54, 54}, 2, 4}},
        {"full", {{7, 8, 9, 10}, 4, 4}, {{7, 8, 9, 10}, 4, 4}},
        {"full with a 92", {{7, 8, 92, 10}, 4, 4}, {{7, 8, 54, 10}, 4, 4}},
        {"over capacity", {{7, 8, 9, 10, 11}, 5, 3}, {{7, 8, 9}, 3, 3}},
        {"count 200", {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, 200, 16},
         {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, 16, 16}},
        {"count and capacity 200", {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 92}, 200, 200},
         {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 54}, 16, 200}},
        {"capacity 200 with room", {{7, 8}, 2, 200}, {{7, 8, 92}, 3, 200}},
        {"count 200 capacity 2", {{7, 0, 8, 9}, 200, 2}, {{7, 8}, 2, 2}},
    };
    for (const Chain hack : kChain) {
        Play(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(hack) << " " << c.what);
            const std::array<GameAddress, 2> items = Hold(kShield, 159);
            // Has to come after Hold, which sets up the shield, and before Pass, which reads these
            // fields.
            SetSealing(items[0], c.before);
            Pass();
            EXPECT_EQ(SealingAt(items[0]), c.after);
            EXPECT_TRUE(Freed(items[1]));
            const std::uint8_t sealed = ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects;
            EXPECT_EQ(FlagsAt(items[0]) & sealed, sealed);
            // Every expected result has a seal in slot 0, so the id is never 0. Where 92 was
            // raised there, this looks for the bit of 54.
            EXPECT_TRUE(SealEffectBit(items[0], c.after.slots[0]));
        }
    }
}

// Grass 159 before the shield, or shield and grass with an item between
// them, match nothing.
TEST_F(QuarterHamabeSynthesis, OrderOfTheHeldItems) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(static_cast<int>(hack));
        Play(hack);
        const std::array<GameAddress, 2> items = Hold(159, kShield);
        Pass();
        EXPECT_EQ(StateAt(items[1]), Unchanged());
        EXPECT_FALSE(Freed(items[0]));

        const GameAddress shield = Put(kFirstItem, kShield);
        // Item 171 has a weapon seal only, so it can't change the shield itself; a change would
        // mean the grass was matched across it.
        const GameAddress between = Put(kFirstItem + 1, 171);
        const GameAddress grass = Put(kFirstItem + 2, 159);
        const std::array<GameAddress, 3> held{shield, between, grass};
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(held);
        Pass();
        EXPECT_EQ(StateAt(shield), Unchanged());
        EXPECT_FALSE(Freed(between));
        EXPECT_FALSE(Freed(grass));
    }
}

// A synthesis pot holding a shield or weapon and grass 159 is left alone.
TEST_F(QuarterHamabeSynthesis, PotIsUntouched) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(static_cast<int>(hack));
        Play(hack);
        // Both bases accept 159 from a monster, the weapon through its row and the shield through
        // the rule, so this covers the monsters-only flag of each.
        for (const std::uint16_t base : {kShield, kWeapon}) {
            const GameAddress item = Put(kFirstItem, base);
            const GameAddress grass = Put(kFirstItem + 1, 159);
            // The same record serves as the pot for each base and class, so the last round's
            // contents are cleared first.
            ClearRecord(kPotRecord);
            auto pot = game.Item(kPotRecord).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6);
            pot.Contents({item, grass}).Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot);
            Pass();
            EXPECT_EQ(StateAt(item), Unchanged());
            EXPECT_FALSE(Freed(grass));
            // A count still at 2 shows that neither item was merged away.
            EXPECT_EQ(Mem().U16(pot.Address() + ItemRecord::kPotCount.Offset()), 2u);
        }
    }
}

}  // namespace
