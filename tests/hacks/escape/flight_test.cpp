// Flight through the driver and the per-object pass against the simulated game: the strength cap, new items
// (seals, bracelets, pots, staffs), traps of kind 8 and the sealed monsters.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/escape/flight.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;

class FlightTest : public HakujaHackTest<hacks::VeyraHackFlight> {
protected:
    FlightTest() {
        Play(10);
        StartOn(10);
        NewTurn(10);
    }
    static constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
};

TEST_F(FlightTest, StrengthAboveEightIsCutToEightAndLowerStrengthIsLeftAlone) {
    SetHero(CharaRecord::kStrength, 10);
    SetHero(CharaRecord::kMaxStrength, 12);
    game::ObjRecordBuffer want = ReadRecord(kHero);
    game::ObjView(want).Set(CharaRecord::kStrength, 8);
    game::ObjView(want).Set(CharaRecord::kMaxStrength, 8);
    Pass();
    EXPECT_EQ(ReadRecord(kHero), want);

    SetHero(CharaRecord::kStrength, 5);
    SetHero(CharaRecord::kMaxStrength, 7);
    Pass();
    EXPECT_FALSE(RecordWritten(kHero));
    EXPECT_EQ(Hero(CharaRecord::kStrength), 5);
    EXPECT_EQ(Hero(CharaRecord::kMaxStrength), 7);
}

TEST_F(FlightTest, NewWeaponsAndShieldsFillEveryFreeSealSlot) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint16_t capacity;
        std::vector<std::uint8_t> seals;
        std::vector<int> draws;
        std::vector<std::uint8_t> want;
        // The count byte as the game claims it, when it differs from the seals.
        int countByte = -1;
        std::size_t drawsUnused = 0;
    };
    const std::vector<std::uint8_t> full(16, 5);
    const Case cases[] = {
        {"weapon capacity 4", 2, 4, {5}, {}, {5, 42, 42, 42}},
        {"weapon capacity 0", 2, 0, {}, {}, {}},
        {"shield, a draw per slot", 45, 3, {}, {0x7FFF, 0x8000, 0x1FFFF}, {93, 86, 86}},
        // Every slot taken while the count byte claims one seal: nothing added, nothing drawn.
        {"shield with no empty slot", 45, 4, full, {0}, {5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        if (c.countByte >= 0) Mem().Set(Item() + ItemRecord::kSealCount, c.countByte);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, c.drawsUnused);
        EXPECT_EQ(HeldSeals(), c.want);
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

TEST_F(FlightTest, NewBraceletsAndPotsAreDrawnByWeightAtEachBoundary) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t want;
    };
    const Case cases[] = {
        {80, 0, 89},      {80, 95, 89},     {80, 96, 106},    {80, 191, 106},   {80, 192, 103},  {80, 227, 103},
        {80, 228, 98},    {80, 547, 98},    {80, 548, 99},    {80, 4643, 99},   {80, 4644, 100}, {80, 5667, 100},
        {80, 5668, 105},  {80, 63487, 105}, {127, 63488, 108}, {105, 65535, 108}, {80, 65536, 89},
        {387, 0, 389},    {387, 31999, 389}, {387, 32000, 392}, {387, 63999, 392}, {387, 64000, 394},
        {412, 64511, 394}, {412, 64512, 399}, {399, 65535, 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind);
        Pass({c.draw, 4});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.want);
        if (c.kind < 387) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), 100);
        } else {
            EXPECT_GE(ItemValue(ItemRecord::kNumber), 4);
            EXPECT_LE(ItemValue(ItemRecord::kNumber), 8);
        }
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

TEST_F(FlightTest, StaffsGetFourToEightChargesBut371KeepsItsOwn) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t want;
    };
    const Case cases[] = {{352, 0, 4}, {352, 4, 8}, {386, 5, 4}, {371, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, 3);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        EXPECT_EQ(drawsLeft, c.kind == 371 ? 1u : 0u);
    }
}

TEST_F(FlightTest, Grass172BecomesGrass176AndBook306IsBlessedBelowHalfTheByteDraws) {
    PlaceItem(172);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 176);

    struct Case {
        int draw;
        std::uint8_t flags;
        std::uint8_t want;
    };
    const Case cases[] = {{127, ItemRecord::kFlagCursed, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified},
                          {128, ItemRecord::kFlagCursed, ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified},
                          {0, ItemRecord::kFlagBlessed, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified}};
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        PlaceItem(306, 0, c.flags);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.want);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(FlightTest, ItemsAlreadyStampedAreLeftAlone) {
    PlaceKnownItem(80);
    Pass({0});
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 80);
}

TEST_F(FlightTest, TrapsOfKind8AreShownUnlessLeftAloneOrStamped) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint16_t stamp;
        bool shown;
    };
    const Case cases[] = {
        {"kind 8", 8, 0, 0, true},
        {"bit 0x08 alone", 8, 0x08, 0, true},
        {"bits 0x08 and 0x10", 8, 0x18, 0, false},
        {"stamped", 8, 0, 8, false},
        {"kind 7", 7, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecord();
        game.Trap(kRecord, c.kind).At(3, 3).Set(TrapRecord::kPlaceState, c.place).Set(TrapRecord::kKindWord492,
                                                                                        c.stamp);
        game::ObjRecordBuffer want = ReadRecord();
        // The pass stamps every trap's kind.
        game::ObjView(want).Set(TrapRecord::kKindWord492, c.kind);
        if (c.shown) {
            game::ObjView(want).Set(TrapRecord::kPlaceState, static_cast<std::uint8_t>(c.place | TrapRecord::kShown));
            game::ObjView(want).Set(TrapRecord::kState, TrapRecord::kStateShown);
        }
        Pass();
        const game::ObjRecordBuffer after = ReadRecord();
        EXPECT_EQ(after[TrapRecord::kPlaceState.Offset()], want[TrapRecord::kPlaceState.Offset()]);
        EXPECT_EQ(after, want);
    }
}

TEST_F(FlightTest, Family102AtLevel4IsHeldSealedAndLevel3IsNot) {
    for (const std::uint16_t level : {4, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlaceMonster(102, level);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        game::ObjRecordBuffer want = before;
        if (level == 4) game::ObjView(want).Set(CharaRecord::kSealedCounter, 0xFFFF);
        EXPECT_EQ(ReadRecord()[CharaRecord::kSealedCounter.Offset()], want[CharaRecord::kSealedCounter.Offset()]);
        EXPECT_EQ(ItemValue(CharaRecord::kSealedCounter), level == 4 ? 0xFFFF : 0);
        if (level == 3) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

}  // namespace
}  // namespace sim
