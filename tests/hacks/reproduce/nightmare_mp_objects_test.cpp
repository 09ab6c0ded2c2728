// NightmareMP's item, trap and monster hooks through the real driver and
// per-object pass with scripted draws: new items' kinds, charges and numbers,
// the arms' values and kind 61's text on new turns, one-way traps on the deep
// floors by the floor's countdown, family 109's held staffs and the mark of
// the deep floors' monsters.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "nightmare_mp_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;
using Arm = hacks::VeyraHackNightmareMP::ArmVisit;

class NightmareObjects : public sim::NightmareMPTest {
protected:
    // A new item with its kind's category, as the game makes it.
    sim::ItemBuilder PlaceNewItem(std::uint16_t kind, std::int32_t number = 0) {
        const game::ItemDefinition definition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
        return PlaceItem(kind, number).Set(ItemRecord::kCategory, definition.itemClass);
    }
};

// ---- Items.

TEST_F(NightmareObjects, NewItemKindsChargesAndNumbers) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::uint16_t wantedKind;
        std::int32_t wantedNumber;
    };
    const Case cases[] = {
        // The kind on entry draws its change; the charges are the new kind's.
        {352, 0, {84, 10}, 374, 8},
        {352, 0, {85, 10}, 352, 10},
        {142, 5, {15}, 144, 50},
        {142, 5, {16, 7}, 142, 15},
        {142, 1, {}, 142, 1},
        {389, 5, {63}, 406, 1},
        {389, 5, {64}, 389, 1},
        {392, 5, {127, 5}, 402, 4},
        {393, 5, {128, 6}, 393, 5},
        // Staffs.
        {371, 5, {}, 371, 0},
        {375, 5, {}, 375, 5},
        {382, 5, {}, 382, 5},
        {386, 5, {}, 386, 5},
        {384, 5, {4}, 384, 3},
        {359, 0, {9}, 359, 13},
        {377, 0, {13}, 377, 14},
        // Pots.
        {388, 9, {3}, 388, 4},
        {399, 9, {2}, 399, 3},
        {390, 9, {}, 390, 1},
        {397, 9, {5}, 397, 3},
        // Thrown items numbered 2-15.
        {129, 2, {9}, 129, 9},
        {145, 15, {15}, 145, 15},
        {133, 3, {0}, 133, 8},
        {129, 16, {}, 129, 16},
        {131, 1, {}, 131, 1},
        {134, 5, {}, 134, 5},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
        PlaceNewItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(ReadRecord())), c.wantedNumber);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_TRUE(RecordWritten());
    }
    PlaceNewItem(389);
    Pass({63});
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
}

// 30 in 256 scrolls change: 8 in 30 to 212, else 8 in 22 to 225, else 4 in
// 14 to 218, else one of thirteen by r % 13.
TEST_F(NightmareObjects, ScrollDrawChain) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t wanted;
    };
    const Case cases[] = {
        {{30}, 200},
        {{29, 7}, 212},
        {{0, 8, 7}, 225},
        {{0, 8, 8, 3}, 218},
        {{0, 8, 8, 4, 0}, 281},
        {{0, 38, 30, 18, 12}, 313},
        {{0, 8, 8, 4, 10}, 328},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        PlaceNewItem(200);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(NightmareObjects, ArmBaseValuesOnNewItemsAndNewTurns) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t capacity;   // of a new item; 9 kept
        std::uint16_t strength;  // 99 kept
    };
    const Case cases[] = {
        {4, 4, 99},   {49, 4, 99},  {21, 5, 25}, {67, 5, 6},  {50, 3, 18}, {76, 8, 1},  {6, 9, 13},
        {11, 9, 15},  {47, 9, 15},  {19, 9, 25}, {28, 9, 6},  {29, 9, 20}, {57, 9, 50}, {66, 9, 8},
        {2, 9, 99},
    };
    Play();
    std::uint16_t turn = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 9).Set(ItemRecord::kBaseStrength, 99);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        // Met again on a new turn: the strength is held, the capacity left alone.
        Mem().Set(Item() + ItemRecord::kSealCapacity, std::int64_t{9});
        Mem().Set(Item() + ItemRecord::kBaseStrength, std::int64_t{99});
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 9);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        EXPECT_EQ(RecordWritten(), c.strength != 99);
    }
}

// A new item always answers true; a met one only when its strength changed.
TEST_F(NightmareObjects, ArmBaseValuesAnswers) {
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    item.Set(ItemRecord::kKind, 2);
    EXPECT_TRUE(hacks::VeyraHackNightmareMP::SetArmBaseValues(item, Arm::kNewItem));
    EXPECT_FALSE(hacks::VeyraHackNightmareMP::SetArmBaseValues(item, Arm::kNewTurn));
    item.Set(ItemRecord::kKind, 6);
    EXPECT_TRUE(hacks::VeyraHackNightmareMP::SetArmBaseValues(item, Arm::kNewTurn));
    EXPECT_FALSE(hacks::VeyraHackNightmareMP::SetArmBaseValues(item, Arm::kNewTurn));
    EXPECT_TRUE(hacks::VeyraHackNightmareMP::SetArmBaseValues(item, Arm::kNewItem));
}

// An item met again without being new gets only the new turn's rules, and
// nothing on a tick of the same turn.
TEST_F(NightmareObjects, MetItemsGetOnlyTheNewTurnRules) {
    const std::string text = "防御力だけでなく　攻撃力も増える。\n両手持ち";
    Play();
    PlaceKnownItem(352, 5);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
    EXPECT_FALSE(RecordWritten());

    PlaceKnownItem(61, 2).Set(ItemRecord::kFlags2, 0x24);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    NewTurn(12);
    const game::GameAddress record = Item();
    EXPECT_EQ(Mem().U32(record + ItemRecord::kThirdTextAddress.Offset()), (record + 284).Value());
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    EXPECT_EQ(Mem().Bytes(record + 284, bytes.size()), bytes);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags2), 0x04);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
    NewTurn(13);
    EXPECT_FALSE(RecordWritten());
}

// ---- Traps.

class NightmareTraps : public NightmareObjects {
protected:
    static constexpr std::uint32_t kFirstTrap = 300;
    // Active traps of the kinds from record 300 on, +492 = stamp.
    void PlaceTraps(const std::vector<std::uint16_t>& kinds, std::uint16_t stamp = 0) {
        for (std::uint32_t i = 0; i < kinds.size(); ++i) {
            ClearRecord(kFirstTrap + i);
            game.Trap(kFirstTrap + i, kinds[i]).At(static_cast<std::uint8_t>(3 + i), 4).Set(TrapRecord::kKindWord492, stamp);
        }
    }
    // A new floor without the traps of the one before.
    void StartTrapFloor(std::uint16_t floor) {
        for (std::uint32_t i = 0; i < 8; ++i) ClearRecord(kFirstTrap + i);
        StartFloor(floor);
    }
    // Trap i carries the kind's name.
    void ExpectTrapNameOf(std::uint32_t i, std::uint16_t kind) {
        const game::GameAddress record = game.Record(kFirstTrap + i);
        EXPECT_EQ(Mem().Get(record + TrapRecord::kNameWord) & TrapRecord::kNameReferenceMask,
                  game::TrapData::Pristine(kind)->nameReference);
    }
    std::vector<std::uint16_t> Kinds(std::size_t n) {
        std::vector<std::uint16_t> kinds;
        for (std::uint32_t i = 0; i < n; ++i) kinds.push_back(Mem().U16(game.Record(kFirstTrap + i) + TrapRecord::kKind.Offset()));
        return kinds;
    }
};

TEST_F(NightmareTraps, OneWayTrapsFromFloor80ByTheFloorsCountdown) {
    using K = std::vector<std::uint16_t>;
    auto& hack = Play(79);
    PlaceTraps({12, 13, 14, 15});
    Pass({5});
    EXPECT_EQ(Kinds(4), (K{12, 13, 14, 15}));
    EXPECT_EQ(hack.trapFloor, 79);

    // Floor 80: 5 + r % 6 of them become 24 in pass order, the rest 29.
    StartTrapFloor(80);
    PlaceTraps({12, 5, 13, 14, 15, 12, 13, 16});
    Pass({6});
    EXPECT_EQ(Kinds(8), (K{24, 5, 24, 24, 24, 24, 29, 16}));
    ExpectTrapNameOf(0, 24);
    ExpectTrapNameOf(6, 29);
    EXPECT_EQ(Mem().Get(game.Record(kFirstTrap + 6) + TrapRecord::kValue1), game::TrapSecondValueOf(29));
    EXPECT_EQ(hack.trapFloor, 80);
    EXPECT_EQ(hack.trapCountdown, 0);
    // Drawn once per floor: the same floor goes on with none left.
    PlaceTraps({12, 13});
    Pass({5});
    EXPECT_EQ(Kinds(2), (K{29, 29}));
    EXPECT_EQ(drawsLeft, 1u);

    // A new floor draws again.
    StartTrapFloor(81);
    PlaceTraps({12, 13, 14, 15, 12, 13, 14, 15});
    Pass({5});
    EXPECT_EQ(Kinds(8), (K{24, 24, 24, 24, 24, 24, 24, 24}));
    EXPECT_EQ(hack.trapCountdown, 2);
}

// A trap whose kind equals its +492, or with both bits 0x08 and 0x10 of +96,
// is left; a converted one is not written again.
TEST_F(NightmareTraps, LeftTrapsAndSteadyTicks) {
    auto& hack = Play(85);
    PlaceTraps({12, 13, 14}, 9);
    game.Trap(kFirstTrap + 1, 13).Set(TrapRecord::kKindWord492, 13);
    game.Trap(kFirstTrap + 2, 14).Set(TrapRecord::kPlaceState, 0x18);
    Pass({0});
    EXPECT_EQ(Kinds(3), (std::vector<std::uint16_t>{24, 13, 14}));
    EXPECT_EQ(hack.trapCountdown, 4);
    EXPECT_FALSE(RecordWritten(kFirstTrap + 1));
    for (const auto& [offset, size] : RecordWrites(kFirstTrap + 2)) EXPECT_EQ(offset, 492u) << size;
    Pass();
    EXPECT_FALSE(RecordWritten(kFirstTrap));
    EXPECT_EQ(hack.trapCountdown, 4);
}

// ---- Monsters.

class NightmareHeldStaffs : public NightmareObjects {
protected:
    static constexpr std::uint32_t kHeld = 301;
    static constexpr std::uint8_t kHeldState = ItemRecord::kPlaceState48;
    // A monster of the family holding a kind-5 item at record 301.
    void PlaceHolding(std::uint16_t family, std::uint16_t level) {
        ClearRecord(kHeld);
        game.Item(kHeld).Kind(5).Number(0).PlaceState(kHeldState);
        const game::GameAddress held[] = {game.Record(kHeld)};
        PlaceMonster(family, level).Holding(held);
    }
    std::uint32_t HeldAddress() { return Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[0]); }
};

TEST_F(NightmareHeldStaffs, Family109HeldStaffsByLevelAndDraw) {
    struct Case {
        std::uint16_t level;
        std::vector<int> draws;  // d, r
        std::uint16_t kind;
        std::int32_t number;
    };
    const Case cases[] = {
        {1, {0, 6}, 366, 9},  {1, {1, 6}, 356, 7},  {1, {2, 6}, 385, 8},  {1, {3, 6}, 357, 9},
        {2, {4, 6}, 372, 8},  {2, {5}, 169, 0},     {2, {6}, 181, 0},     {2, {7, 6}, 360, 6},
        {3, {8, 6}, 370, 8},  {3, {9, 6}, 374, 8},  {3, {10, 6}, 356, 7}, {3, {11, 6}, 361, 9},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " d " + std::to_string(c.draws[0]));
        PlaceHolding(109, c.level);
        std::vector<int> draws = c.draws;
        draws.push_back(99);  // the staff's blessing draw: plain
        Pass(draws);
        EXPECT_EQ(HeldAddress(), game.Record(kHeld).Value());
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), c.kind);
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(ReadRecord(kHeld))), c.number);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, kHeld) & 0x44, 0);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_TRUE(game::CharaName(game::ConstObjView(ReadRecord())).ends_with("+"));
    }
}

// None without a held item, one outside the object table, at level 4, for
// another family, or once marked.
TEST_F(NightmareHeldStaffs, NoStaffWithoutAHeldTableItem) {
    Play();
    PlaceMonster(109, 1);
    Pass({0, 0});
    EXPECT_EQ(HeldAddress(), 0u);
    EXPECT_EQ(drawsLeft, 2u);

    PlaceMonster(109, 1).Set(CharaRecord::kHeldItems[0], 0x1234);
    Pass({0, 0});
    EXPECT_EQ(HeldAddress(), 0x1234u);
    EXPECT_EQ(drawsLeft, 2u);

    PlaceHolding(109, 4);
    Pass({0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), 5);
    PlaceHolding(108, 1);
    Pass({0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), 5);

    PlaceHolding(109, 1);
    Mem().SetBytes(game.Record(kRecord) + CharaRecord::kName.Offset(), std::vector<std::uint8_t>{'a', '+', 0});
    Pass({0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), 5);
    EXPECT_FALSE(RecordWritten());
}

// Families 73-132 and bosses get bit 0x20 of +102 on a new turn from floor
// 50, once.
TEST_F(NightmareObjects, DeepMarkFromFloor50Once) {
    constexpr std::uint16_t kByte102 = CharaRecord::kFlagByte102.Offset();
    struct Case {
        std::uint16_t floor, family;
        bool marked;
    };
    const Case cases[] = {
        {49, 80, false}, {50, 80, true}, {50, 73, true}, {50, 132, true},
        {50, 72, false}, {60, 140, true}, {50, 172, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " family " + std::to_string(c.family));
        Play(c.floor);
        PlaceMonster(c.family, 1).Set(CharaRecord::kFlagByte102, 0x01);
        Pass();
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + kByte102), 0x01);
        NewTurn(11);
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + kByte102), c.marked ? 0x21 : 0x01);
        NewTurn(12);
        EXPECT_FALSE(RecordWritten());
    }
}

}  // namespace
