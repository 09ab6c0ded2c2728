// Zokusei through the real per-object pass: the attribute table, each
// changed monster's attribute and effect, species 104 re-evaluated by its
// shown kind, and the invincible counter of attribute 6 on new turns.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "hacks/reproduce/zokusei.h"
#include "ura_hakuja_hack_fixture.h"

namespace {

using game::CharaRecord;
using game::ObjExtRecord;
using hacks::VeyraHackZokusei;

class Zokusei : public sim::HakujaHackTest<VeyraHackZokusei> {
protected:
    // A monster whose level differs from its level at creation.
    sim::CharaBuilder PlaceChanged(std::uint16_t species, std::uint16_t level) {
        return PlaceMonster(species, level).Set(CharaRecord::kLevelAtCreation, level == 1 ? 2 : 1);
    }
    template <game::GameScalar T>
    T Value(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    std::uint8_t ExtByte0() { return Mem().Get(game.ExtRecord(kRecord) + ObjExtRecord::kByte0); }
    void SetExtByte0(std::uint8_t value) { Mem().Set(game.ExtRecord(kRecord) + ObjExtRecord::kByte0, value); }
};

TEST_F(Zokusei, AttributeTable) {
    struct Case {
        std::uint16_t family, level;
        std::uint8_t attribute;
    };
    const Case cases[] = {
        {91, 0, 4},  {91, 19, 4}, {91, 20, 2},  {91, 59, 1}, {91, 76, 1},  {91, 87, 3},  {91, 88, 6},
        {91, 89, 6}, {91, 98, 4}, {91, 99, 7},  {91, 250, 7}, {73, 1, 2},  {73, 3, 6},   {73, 4, 0},
        {73, 0, 0},  {85, 0, 4},  {85, 60, 4},  {116, 3, 3}, {118, 3, 2},  {119, 2, 5},  {131, 1, 6},
        {132, 3, 2}, {90, 4, 5},  {90, 5, 0},   {200, 1, 0}, {72, 1, 0},   {128, 2, 7},  {87, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VeyraHackZokusei::AttributeOf(c.family, c.level), c.attribute) << c.family << "/" << c.level;
    }
}

TEST_F(Zokusei, NdobaByLevel) {
    Play();
    // Level 88: attribute 6 has no effect of its own.
    PlaceChanged(91, 88).WithExtRecord();
    Pass();
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 6);
    EXPECT_EQ(Value(CharaRecord::kState), ReadRecord()[2]);
    EXPECT_EQ(ExtByte0() & 0x10, 0);

    // Level 99: attribute 7 marks the state bytes and the extension record.
    PlaceChanged(91, 99).WithExtRecord();
    const std::uint8_t state = Value(CharaRecord::kState);
    Mem().Set(game.Record(kRecord) + CharaRecord::kFlagByte100, 0x04);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 7);
    EXPECT_EQ(Value(CharaRecord::kState), state | 0x20);
    EXPECT_EQ(Value(CharaRecord::kSubState), 9);
    EXPECT_EQ(Value(CharaRecord::kFlagByte100), 0x20);
    EXPECT_EQ(ExtByte0() & 0x10, 0x10);
}

TEST_F(Zokusei, EffectsOfTheAttributes) {
    struct Case {
        std::uint16_t species, level;
        std::uint8_t attribute;
        game::ObjField<std::uint8_t> byte;
        std::uint8_t bits;
    };
    const Case cases[] = {
        {88, 1, 1, CharaRecord::kFlagByte102, 0x20},
        {88, 2, 4, CharaRecord::kMove2, 0x08},
        {88, 3, 5, CharaRecord::kMove2, 0x04},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        PlaceChanged(c.species, c.level);
        Pass();
        EXPECT_EQ(Value(CharaRecord::kTierByte498), c.attribute);
        EXPECT_EQ(Value(c.byte) & c.bits, c.bits);
    }
    // 2: angry for good; a full invincible counter left by another attribute goes.
    PlaceChanged(84, 1).Set(CharaRecord::kInvincibleCounter, 0xFFFF);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kAngerCounter), 0xFFFF);
    EXPECT_EQ(Value(CharaRecord::kInvincibleCounter), 0);
    // 3: two speed steps faster.
    PlaceChanged(89, 2);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), 4);
}

TEST_F(Zokusei, GhostNotShownIsLeftAlone) {
    Play();
    PlaceChanged(92, 1).WithExtRecord();
    SetExtByte0(0);
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    EXPECT_EQ(ReadRecord(), before);
    EXPECT_EQ(ExtByte0(), 0);
    game::ObjRecordBuffer obj = before;
    game::ObjExtBuffer ext{};
    EXPECT_EQ(Hack().ObjConvertMonster(obj, ext, game.Record(kRecord)), 0x1000000u);
    EXPECT_EQ(obj, before);

    SetExtByte0(1);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 7);
}

// Species 104 goes by its shown kind: a new one undoes the old effects
// before the new attribute's.
TEST_F(Zokusei, ShapeShifterShowingAnotherKind) {
    Play();
    // Shown as 83/3 (attribute 7), now shown as 88/1 (attribute 1).
    PlaceMonster(104, 1)
        .WithExtRecord()
        .Set(CharaRecord::kMimicKind, 88)
        .Set(CharaRecord::kMimicLevel, 1)
        .Set(CharaRecord::kTierByte498, 7)
        .Set(CharaRecord::kMove2, 0x0C | 0x01)
        .Set(CharaRecord::kInvisibleCounter, 30)
        .Set(CharaRecord::kFlagByte100, 0x20)
        .Set(CharaRecord::kSpeeds[0], 4);
    SetExtByte0(0x11);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 1);
    EXPECT_EQ(Value(CharaRecord::kFlagByte102) & 0x20, 0x20);
    EXPECT_EQ(Value(CharaRecord::kMove2), 0x01);
    EXPECT_EQ(Value(CharaRecord::kInvisibleCounter), 0);
    EXPECT_EQ(Value(CharaRecord::kState), 1);
    EXPECT_EQ(Value(CharaRecord::kFlagByte100), 0x04);
    EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), 2);
    EXPECT_EQ(ExtByte0(), 0x01);

    // The same shown kind again: nothing to write.
    EXPECT_TRUE(Pass().empty());

    // Showing nothing, it goes by its own kind (104/1: attribute 3).
    Mem().Set(game.Record(kRecord) + CharaRecord::kMimicKind, 0);
    Pass();
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 3);
    EXPECT_EQ(Value(CharaRecord::kFlagByte102) & 0x20, 0);
    EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), 4);
}

// Attribute 6 on a new turn: heads, then heads fills the invincible
// counter and tails empties it; a first tails leaves it.
TEST_F(Zokusei, FlickeringInvincibilityOnNewTurns) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t counter;
    };
    const Case cases[] = {{{0, 127}, 0xFFFF}, {{127, 128}, 0}, {{128}, 7}};
    Play();
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.front());
        PlaceMonster(91, 88).Set(CharaRecord::kTierByte498, 6).Set(CharaRecord::kInvincibleCounter, 7);
        NewTurn(++turns, c.draws);
        EXPECT_EQ(Value(CharaRecord::kInvincibleCounter), c.counter);
    }
    // The same turn draws nothing.
    PlaceMonster(91, 88).Set(CharaRecord::kTierByte498, 6).Set(CharaRecord::kInvincibleCounter, 7);
    NewTurn(turns, {0, 0});
    EXPECT_EQ(Value(CharaRecord::kInvincibleCounter), 7);
}

}  // namespace
