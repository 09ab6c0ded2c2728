// The family's hero rules through the per-object pass of each variant:
// limits, the counters by current floor, the equipment effects, and the
// staffs of the special place.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/patches/bracelet_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "smpi_monster_pass.h"
#include "smpi_pass.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using hacks::shinsou_mpi::SmpiVariant;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kOff = 0xFFFF;

std::string NameOf(SmpiVariant variant) { return sim::SmpiVariantName(variant); }

class SmpiHero : public sim::SmpiPass {
protected:
    // The variant's hack, selected unless it already is.
    void As(SmpiVariant variant) { SelectedAs(variant); }
    // The floor at turn 10, no draws pending: the next Pass is no new turn.
    void On(std::uint16_t floor) { OnFloor(floor); }

    GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    GameAddress EffectWord2() { return game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 2; }
    GameAddress FloorWord() {
        return (game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord348).address;
    }
    // Logged writes that begin at the address.
    int WritesAt(GameAddress address) {
        int count = 0;
        for (const auto& [at, bytes] : Writes()) count += at == address.Value() ? 1 : 0;
        return count;
    }
    // The hero wears a shield (kind 45) whose first seal slots hold `seals`.
    void WearShieldWithSeals(const Bytes& seals) {
        sim::WearKinds(game, {2, 45});
        Bytes slots(ItemRecord::kSealIds.kCount, 0);
        std::copy(seals.begin(), seals.end(), slots.begin());
        Mem().SetBytes(game.Record(401) + ItemRecord::kSealIds.Offset(), slots);
    }
};

TEST_F(SmpiHero, LimitsByVariant) {
    struct Case {
        SmpiVariant variant;
        std::uint8_t level;
        std::uint16_t hp, strength;
        std::uint32_t gitan;
    };
    const Case cases[] = {
        {SmpiVariant::kNormal, 90, 600, 30, 100000},
        {SmpiVariant::kEasy, 95, 650, 30, 200000},
        {SmpiVariant::kHard, 70, 350, 20, 50000},
        {SmpiVariant::k106F, 70, 350, 20, 50000},
    };
    On(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant));
        As(c.variant);
        game.Hero()
            .Level(95)
            .Hp(700)
            .Set(CharaRecord::kMaxHp, 700)
            .Set(CharaRecord::kStrength, 40)
            .Set(CharaRecord::kMaxStrength, 40)
            .Set(CharaRecord::kGitan, 200000);
        Pass();
        EXPECT_EQ(HeroU8(354), c.level);
        EXPECT_EQ(HeroU16(358), c.hp);
        EXPECT_EQ(HeroU16(362), c.hp);
        EXPECT_EQ(HeroU16(364), c.strength);
        EXPECT_EQ(HeroU16(366), c.strength);
        EXPECT_EQ(Mem().U32(HeroAt(132)), c.gitan);
    }
    // Within the limits nothing is written.
    As(SmpiVariant::kHard);
    game.Hero().Level(70).Hp(100).Set(CharaRecord::kMaxHp, 350).Set(CharaRecord::kGitan, 50000);
    Pass();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// A level byte that LevelDown cannot lower (above 99) ends the level cap, and
// the tick with it; the other limits still hold.
TEST_F(SmpiHero, LevelByteAboveTheTableEndsTheTick) {
    Select<Hard>();
    On(40);
    game.Hero().Level(150).Hp(500).Set(CharaRecord::kMaxHp, 500);
    DriverTick();
    EXPECT_EQ(HeroU8(354), 150);
    EXPECT_EQ(HeroU16(362), 350);
    EXPECT_EQ(HeroU16(358), 350);
}

// Counter 400 (+400) is held at 0xFFFF by Normal from current floor 51.
TEST_F(SmpiHero, Counter400HeldByNormalFromFloor51) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor, counter, expected;
    };
    const Case cases[] = {
        {SmpiVariant::kNormal, 50, 3, 3},   {SmpiVariant::kNormal, 51, 3, kOff}, {SmpiVariant::kNormal, 51, 0, 0},
        {SmpiVariant::kEasy, 51, 3, 3},     {SmpiVariant::kHard, 51, 3, 3},     {SmpiVariant::k106F, 99, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor) + " counter " + std::to_string(c.counter));
        As(c.variant);
        On(c.floor);
        game.Hero().Set(CharaRecord::kStatusCounters[0], c.counter);
        Pass();
        EXPECT_EQ(HeroU16(400), c.expected);
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.counter != c.expected);
    }
}

// The hero rules read the current floor (+340), not the floor number (+336),
// which runs one ahead while the next floor is prepared.
TEST_F(SmpiHero, RulesReadTheCurrentFloor) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t floorNumber, currentFloor;
        std::uint16_t counter400, effectWord;
    };
    const Case cases[] = {
        {SmpiVariant::kNormal, 51, 50, 3, 5},
        {SmpiVariant::kNormal, 50, 51, kOff, 5},
        {SmpiVariant::kHard, 94, 93, 3, 5},
        {SmpiVariant::kHard, 93, 94, 3, 0},
    };
    const GameAddress current =
        game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCurrentFloor.Offset();
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor number " + std::to_string(c.floorNumber) + " current floor " +
                     std::to_string(c.currentFloor));
        As(c.variant);
        On(c.floorNumber);
        Mem().SetU16(current, c.currentFloor);
        game.Hero().Set(CharaRecord::kStatusCounters[0], 3).Set(CharaRecord::kStatusCounters[1], 0);
        Mem().SetU16(EffectWord2(), 5);
        Pass();
        EXPECT_EQ(HeroU16(400), c.counter400);
        EXPECT_EQ(Mem().U16(EffectWord2()), c.effectWord);
    }
}

// Counter 434: Normal restarts 0xFFFF at 500 with bit 0x20 of +102; the
// others set the bit while the counter runs.
TEST_F(SmpiHero, Counter434ByVariant) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t counter;
        std::uint16_t expected;
        std::uint8_t flags;
    };
    const Case cases[] = {
        {SmpiVariant::kNormal, kOff, 500, 0x21}, {SmpiVariant::kNormal, 3, 3, 0x01},
        {SmpiVariant::kEasy, kOff, kOff, 0x21},  {SmpiVariant::kEasy, 3, 3, 0x21},   {SmpiVariant::kEasy, 0, 0, 0x01},
        {SmpiVariant::kHard, 3, 3, 0x21},        {SmpiVariant::k106F, 3, 3, 0x21},
    };
    On(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " counter " + std::to_string(c.counter));
        As(c.variant);
        game.Hero().Set(CharaRecord::kStatusCounters[17], c.counter).Set(CharaRecord::kFlagByte102, 0x01);
        Pass();
        EXPECT_EQ(HeroU16(434), c.expected);
        EXPECT_EQ(HeroU8(102), c.flags);
    }
    // A bit already set is not written again.
    As(SmpiVariant::kHard);
    game.Hero().Set(CharaRecord::kStatusCounters[17], 3).Set(CharaRecord::kFlagByte102, 0x21);
    Pass();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// From current floor 94: counter 402 (+402) with its latch (+430), effect
// word 2 and the floor word (+348 of the dungeon state), by variant.
TEST_F(SmpiHero, DeepFloorCountersByVariant) {
    struct State {
        std::uint16_t counter, latch, word, floorWord;
        bool operator==(const State&) const = default;
    };
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor;
        State before, after;
    };
    const State running{5, 0, 0, 3};
    const State ended{0, kOff, kOff, 3};
    const Case cases[] = {
        {SmpiVariant::kNormal, 94, running, {50, kOff, kOff, 3}},
        {SmpiVariant::kEasy, 94, running, {50, kOff, 0, 3}},
        {SmpiVariant::kHard, 94, running, {5, 0, kOff, kOff}},
        {SmpiVariant::k106F, 94, running, {5, 0, kOff, kOff}},
        {SmpiVariant::kNormal, 94, ended, {0, 0, 0, 3}},
        {SmpiVariant::kEasy, 94, ended, {0, 0, kOff, 3}},
        {SmpiVariant::kHard, 94, ended, {0, kOff, 0, kOff}},
        {SmpiVariant::kNormal, 93, running, running},
        {SmpiVariant::kEasy, 93, ended, ended},
        {SmpiVariant::kHard, 93, running, running},
        {SmpiVariant::kHard, 93, ended, ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor) + " counter " +
                     std::to_string(c.before.counter));
        As(c.variant);
        On(c.floor);
        game.Hero()
            .Set(CharaRecord::kStatusCounters[1], c.before.counter)
            .Set(CharaRecord::kStatusCounters[15], c.before.latch);
        Mem().SetU16(EffectWord2(), c.before.word);
        Mem().SetU16(FloorWord(), c.before.floorWord);
        Pass();
        const State after{HeroU16(402), HeroU16(430), Mem().U16(EffectWord2()), Mem().U16(FloorWord())};
        EXPECT_EQ(after, c.after);
    }
}

// Hard writes effect word 2 off on every tick while counter 402 is 0, even
// when it is off; Normal only when it differs.
TEST_F(SmpiHero, HardWritesTheEffectWordOffEveryTick) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor;
        int writes;
    };
    for (const Case c : {Case{SmpiVariant::kHard, 94, 1}, Case{SmpiVariant::kHard, 93, 0},
                         Case{SmpiVariant::kNormal, 94, 0}}) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor));
        As(c.variant);
        On(c.floor);
        game.Hero().Set(CharaRecord::kStatusCounters[1], 0);
        Mem().SetU16(EffectWord2(), 0);
        for (int tick = 0; tick < 2; ++tick) {
            Pass();
            EXPECT_EQ(WritesAt(EffectWord2()), c.writes);
            EXPECT_EQ(Mem().U16(EffectWord2()), 0);
        }
    }
}

// Bit 0x80 of +342 and +343: the silver sword with the silver shield, or
// bracelet 103 in any of the six slots; other bits are kept.
TEST_F(SmpiHero, SilverEquipmentSetsBit80) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> worn;
        std::uint8_t before, after;
    };
    const Case cases[] = {
        {"sword and shield", {42, 77}, 0x01, 0x81},
        {"bracelet 103", {1, 44, 103}, 0x01, 0x81},
        {"bracelet 103 in the sixth slot", {1, 44, 2, 2, 2, 103}, 0x01, 0x81},
        {"sword alone", {42, 45}, 0x81, 0x01},
        {"shield alone", {2, 77}, 0x81, 0x01},
        {"nothing", {}, 0x80, 0x00},
    };
    As(SmpiVariant::kNormal);
    On(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::WearKinds(game, c.worn);
        game.Hero().Set(CharaRecord::kMove1, c.before).Set(CharaRecord::kMove2, c.before);
        Pass();
        EXPECT_EQ(HeroU8(342), c.after);
        EXPECT_EQ(HeroU8(343), c.after);
    }
}

// A shield with 'J' or 'U' directly followed by 'Y' switches the tests of
// bracelet 101 to answer 1 within the tick; any other order keeps, or
// brings back, the game's own bytes.
TEST_F(SmpiHero, ShieldSealsSwitchBracelet101WithinOneTick) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    for (const game::DataOffset site : game::BraceletSiteList(101)) {
        spans.emplace_back(site.Value(), game::kBraceletFunctionTestSize);
    }
    for (const game::DataOffset site : game::BraceletCallSiteList(101)) {
        spans.emplace_back(site.Value(), game::kBraceletCallTestSize);
    }
    ASSERT_FALSE(spans.empty());
    const auto read = [&] {
        std::vector<Bytes> bytes;
        for (const auto& [offset, count] : spans) bytes.push_back(Mem().Bytes(Block() + offset, count));
        return bytes;
    };
    std::vector<Bytes> pristine;
    for (const auto& [offset, count] : spans) pristine.push_back(Pristine(offset, count));
    Run([] { game::PatchBraceletSites(101, 1); });
    const std::vector<Bytes> switched = read();
    ASSERT_NE(switched, pristine);
    Run([] { game::PatchBraceletSites(101, -1); });

    struct Case {
        const char* name;
        Bytes seals;
        bool on;
    };
    const Case cases[] = {
        {"U then Y", {'U', 'Y'}, true},   {"Y then U", {'Y', 'U'}, false},
        {"J then Y", {3, 'J', 'Y'}, true}, {"U and Y apart", {'U', 3, 'Y'}, false},
        {"none", {}, false},
    };
    for (const SmpiVariant variant : sim::kAllVariants) {
        As(variant);
        On(20);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " " + c.name);
            WearShieldWithSeals(c.seals);
            Pass();
            EXPECT_EQ(read(), c.on ? switched : pristine);
        }
    }
}

// Staffs 363 and 376 in the special place (+38 8) get their charges from
// the variant's staff data while new; stamped ones and other kinds are left.
TEST_F(SmpiHero, TaggedStaffsTakeTheVariantsCharges) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t kind;
        bool stamped;
        std::int32_t number;
    };
    // Draw 17 picks the second of four values (6-9) in Normal and Easy, the first in Hard.
    const Case cases[] = {
        {SmpiVariant::kNormal, 363, false, 7}, {SmpiVariant::kNormal, 376, false, 7},
        {SmpiVariant::kEasy, 363, false, 7},   {SmpiVariant::kHard, 376, false, 6},
        {SmpiVariant::k106F, 363, false, 6},   {SmpiVariant::kNormal, 363, true, 99},
        {SmpiVariant::kHard, 376, true, 99},   {SmpiVariant::kNormal, 364, false, 99},
    };
    On(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " kind " + std::to_string(c.kind) + (c.stamped ? " stamped" : " new"));
        As(c.variant);
        sim::ItemBuilder staff = PlaceItem(c.kind, 99).PlaceState(0).SubState(8);
        if (c.stamped) staff.Set(ItemRecord::kKindStamp, c.kind).Set(ItemRecord::kKindStampCopy, c.kind);
        Pass({17});
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(game.Record(kRecord) + 140)), c.number);
        EXPECT_EQ(RecordWritten(), c.number != 99);
    }
}

}  // namespace
