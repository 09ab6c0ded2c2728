// MixTimeAttack: its eighteen synthesis rows, the seals of new 風魔の盾 and
// of weapons on every turn, and the bit of the seven kinds.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/limit/mix_time_attack.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;
using Hack = hacks::VeyraHackMixTimeAttack;

// Checks the synthesis rows straight from the hack's table, and the item rules through a single
// record. An item test selects the hack, places an item, runs a turn or a bare pass, then reads
// the record's bytes back. Seals are compared as the whole 16-byte field, so a stray byte behind
// the last seal fails too.
class MixTimeAttackTest : public LimitHackTest {
protected:
    Hack& Play(std::uint16_t floor = 5) { return PlayIn<Hack>(27, floor); }
    std::vector<std::uint8_t> Seals() { return Mem().Bytes(game.Record(kRecord) + ItemRecord::kSealIds.Offset(), 16); }
    std::uint8_t SealCount() { return Mem().Get(game.Record(kRecord) + ItemRecord::kSealCount); }
    static std::vector<std::uint8_t> Slots(std::initializer_list<std::uint8_t> ids) {
        std::vector<std::uint8_t> slots(ids);
        // Pads with zeros to the width Seals() reads: {2, 32, 3} becomes those three bytes and
        // thirteen zeros.
        slots.resize(16, 0);
        return slots;
    }
};

TEST_F(MixTimeAttackTest, TheEighteenRowsAreThoseOfTheTable) {
    struct Row {
        std::uint32_t flags;
        std::uint16_t material;
        std::array<std::uint16_t, 3> weapon;
        std::array<std::uint16_t, 3> shield;
    };
    // Seal ids left out are zero and are compared as well: {45, 45} demands {45, 45, 0}. Rows must
    // match in this order.
    const std::vector<Row> expected = {
            {0x1, 84, {3}, {}},        {0x1, 100, {35}, {84}},     {0x1, 108, {45, 45}, {84, 84}},
            {0x1, 175, {46}, {89}},    {0x1, 168, {8}, {}},        {0x1, 159, {5}, {90}},
            {0x1, 208, {7}, {61}},     {0x1, 217, {19}, {95}},     {0x1, 210, {12}, {63}},
            {0x1, 221, {17}, {95}},    {0x1, 222, {2}, {}},        {0x5, 215, {153}, {153}},
            {0x1, 367, {6}, {83, 83}}, {0x1, 372, {23}, {58}},     {0x1, 368, {1}, {}},
            {0x1, 132, {3}, {}},       {0x1, 150, {16}, {57}},     {0x3, 569, {45}, {84}},
    };
    Hack& hack = Play();
    hack.InitTokushuGouseiTable();
    const game::TokushuGouseiRows& rows = hack.TokushuGouseiRows();
    // Stops the test on a different size, since the loop indexes rows by the expected count.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i].flags, expected[i].flags);
        EXPECT_EQ(rows[i].material, expected[i].material);
        EXPECT_EQ(rows[i].weaponSeals, expected[i].weapon);
        EXPECT_EQ(rows[i].shieldSeals, expected[i].shield);
    }
    EXPECT_EQ(hack.GetTsuboGouseiMode(), 2);
}

TEST_F(MixTimeAttackTest, AWeaponLosesOneSeal32PerTurnForA2AndGainsA3) {
    Play();
    // Two seals in a capacity of 5 leave room for both added 3s.
    PlaceItem(1).Set(ItemRecord::kSealCapacity, 5).Seals({32, 32});
    NewTurn(11);
    EXPECT_EQ(Seals(), Slots({2, 32, 3}));
    EXPECT_EQ(SealCount(), 3);
    NewTurn(12);
    EXPECT_EQ(Seals(), Slots({2, 2, 3, 3}));
    EXPECT_EQ(SealCount(), 4);
    // No 32 is left, so nothing is added although one slot is still free.
    NewTurn(13);
    EXPECT_EQ(Seals(), Slots({2, 2, 3, 3}));

    // A full weapon still turns its 32 into 2.
    PlaceItem(1).Set(ItemRecord::kSealCapacity, 2).Seals({5, 32});
    NewTurn(14);
    EXPECT_EQ(Seals(), Slots({5, 2}));
    EXPECT_EQ(SealCount(), 2);
}

TEST_F(MixTimeAttackTest, ANewFuumaShieldDrawsOnceForSeal65) {
    Play();
    PlaceItem(50).Set(ItemRecord::kSealCapacity, 3);
    // The per-object pass alone: the driver's tick draws for the floor too.
    Pass({127});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Seals(), Slots({65}));
    EXPECT_EQ(SealCount(), 1);
    // A 0 would pass the draw, yet it stays unused: the shield is no longer new.
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(Seals(), Slots({65}));

    // Placed afresh so that the shield draws again; 128 is the first value that fails.
    PlaceItem(50).Set(ItemRecord::kSealCapacity, 3);
    Pass({128});
    EXPECT_EQ(Seals(), Slots({}));
}

TEST_F(MixTimeAttackTest, TheSevenKindsLoseBit20OnEveryTurn) {
    Play();
    // 21 is the control that keeps 0x21.
    for (const std::uint16_t kind : {20, 22, 23, 25, 26, 61, 72, 21}) {
        SCOPED_TRACE(kind);
        PlaceItem(kind).Set(ItemRecord::kFlags2, 0x21);
        // Gives each kind its own turn number, 40 for kind 20 up to 92 for 72.
        NewTurn(static_cast<std::uint16_t>(20 + kind));
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + ItemRecord::kFlags2), kind == 21 ? 0x21 : 0x01);
    }
}

}  // namespace
}  // namespace sim
