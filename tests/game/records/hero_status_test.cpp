/*
 * Checks the operations on the hero's status, which come in two sorts. Buffer operations change a
 * copy of the hero's record and return a mask that says what to write back, 0 when nothing
 * changed. Direct operations change the shared snapshot and write the same fields to the attached
 * game, where the write log shows the address, bytes and order of each write. The snapshot is
 * global state, so the tests set the fields they depend on before each call.
 */
#include "game/records/hero_status.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/chara_state.h"
#include "game/records/experience_table.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory_mirror.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using WriteList = std::vector<std::pair<std::uint32_t, Bytes>>;

// The hero's record as a hook gets it, and the turns elapsed this tick.
class HeroRecordTest : public ::testing::Test {
protected:
    // One elapsed turn is the default, so an operation that works per turn has something to do
    // unless a test chooses otherwise.
    HeroRecordTest() { ElapseTurns(1); }

    static void ElapseTurns(int turns) {
        // The elapsed turns are the difference of the two counters. Starting from 10 lets a test
        // go backwards, as -4 gives 6, without wrapping the 16-bit counter.
        TheGameSnapshot().previousFloorTurns = 10;
        TheGameSnapshot().floorTurns = static_cast<std::uint16_t>(10 + turns);
    }

    // The view works on this buffer, so filling or indexing the buffer changes what hero reads,
    // and the other way round.
    ObjRecordBuffer buffer{};
    ObjView hero{buffer};
};

// Builds the expected log entries for tests with an attached game. Offsets are relative to the
// hero's record or to the start of the object table, and bytes are listed in memory order, low
// byte first.
class HeroInGame : public sim::AttachedGameTest {
protected:
    GameAddress HeroAt(std::uint32_t offset) { return game.Record(ObjTable::kHeroRecord) + offset; }
    Write HeroWrite(std::uint32_t offset, Bytes bytes) { return {HeroAt(offset).Value(), std::move(bytes)}; }
    Write WorkAreaWrite(std::uint32_t offset, Bytes bytes) { return {(game.ObjTable() + offset).Value(), std::move(bytes)}; }
};

// ---- Buffer operations.

TEST_F(HeroRecordTest, RegenHpByModeAndRate) {
    // One regeneration case. The fields that a mode ignores are sometimes set on purpose, as
    // word405 is in the first row, to show that kAlways pays no attention to them.
    struct Case {
        const char* name;
        RegenMode mode;
        int rate;
        int turns;
        std::uint16_t hp, maxHp, fullness, word405;
        std::uint16_t expectedHp;
    };
    // From 1000 on, the rate holds a fixed amount: 1005 is 5 a turn, so 3 turns turn 100 into 115.
    // Below 1000 it is scaled by the maximum with whole division: 450 / 200 + 1 = 3, times rate 2
    // is 6 a turn, so 2 turns turn 100 into 112. The value 0x100 sets only the high byte of the
    // word at +405 and still counts as set.
    const Case cases[] = {
        {"rate from 1000: rate - 1000 per turn", RegenMode::kAlways, 1005, 3, 100, 999, 0, 1, 115},
        {"below 1000: rate x (max / 200 + 1)", RegenMode::kAlways, 2, 2, 100, 450, 0, 0, 112},
        {"never above the maximum", RegenMode::kAlways, 1050, 3, 440, 450, 0, 0, 450},
        {"an HP of 0 is left alone", RegenMode::kAlways, 1005, 3, 0, 450, 0, 0, 0},
        {"at the maximum: nothing", RegenMode::kAlways, 1005, 3, 450, 450, 0, 0, 450},
        {"no turns elapsed", RegenMode::kAlways, 1005, 0, 100, 450, 0, 0, 100},
        {"turn counter went back", RegenMode::kAlways, 1005, -4, 100, 450, 0, 0, 100},
        {"a negative rate keeps 1 HP", RegenMode::kAlways, -500, 1, 100, 450, 0, 0, 1},
        {"when fed: fed", RegenMode::kWhenFed, 1005, 1, 100, 450, 3, 0, 105},
        {"when fed: hungry", RegenMode::kWhenFed, 1005, 1, 100, 450, 0, 0, 100},
        {"when fed: +405 set", RegenMode::kWhenFed, 1005, 1, 100, 450, 3, 1, 100},
        {"unless +405: clear", RegenMode::kUnlessWord405, 1005, 1, 100, 450, 0, 0, 105},
        {"unless +405: set", RegenMode::kUnlessWord405, 1005, 1, 100, 450, 0, 0x100, 100},
        {"another mode", static_cast<RegenMode>(3), 1005, 1, 100, 450, 3, 0, 100},
    };
    for (const Case& c : cases) {
        buffer.fill(0);
        ElapseTurns(c.turns);
        hero.Set(CharaRecord::kHp, c.hp);
        hero.Set(CharaRecord::kMaxHp, c.maxHp);
        hero.Set(CharaRecord::kFullness, c.fullness);
        hero.Set(CharaRecord::kWord405, c.word405);
        const WriteBackMask mask = RegenHp(hero, c.mode, c.rate);
        EXPECT_EQ(hero[CharaRecord::kHp], c.expectedHp) << c.name;
        // The mask follows the actual change of HP, so a case that is clamped back to its old
        // value asks for no write.
        EXPECT_EQ(mask, c.expectedHp != c.hp ? WriteBack::kCharaBlock : 0u) << c.name;
    }
}

// Needs an attached game, unlike the other buffer tests, because the kind of the equipped weapon
// is read from game memory.
class ManpukuInGame : public HeroInGame {};

TEST_F(ManpukuInGame, ChangeManpukuOverTurnsByMode) {
    struct Case {
        const char* name;
        ManpukuMode mode;
        int rate;
        int turns;
        std::uint16_t fullness, thousandths, maximum;
        std::uint8_t flags101;
        std::uint16_t weaponKind;
        std::uint16_t expectedFullness, expectedThousandths;
    };
    // Fullness and its thousandths work as one number: 40.900 plus 3 x 0.050 is 41.050, stored as
    // 41 and 50. Going past the maximum stores the maximum with thousandths 0, but a hero who is
    // already full keeps the 900 he had. With kUnlessHeld, fullness 0, bit 0x02 of +101 or an
    // equipped kind 91 each stop the change; 0xFD sets every other bit to show that only that one
    // matters.
    const Case cases[] = {
        {"carries into a whole point", ManpukuMode::kAlways, 50, 3, 40, 900, 100, 0, 0, 41, 50},
        {"at full fullness: nothing", ManpukuMode::kAlways, 50, 3, 100, 900, 100, 0, 0, 100, 900},
        {"capped at the maximum, thousandths 0", ManpukuMode::kAlways, 1000, 5, 98, 500, 100, 0, 0, 100, 0},
        {"falling below 0 stores 0", ManpukuMode::kAlways, -1000, 5, 2, 0, 100, 0, 0, 0, 0},
        {"no turns", ManpukuMode::kAlways, 50, 0, 40, 900, 100, 0, 0, 40, 900},
        {"unless held: changes", ManpukuMode::kUnlessHeld, 50, 3, 40, 900, 100, 0, 0, 41, 50},
        {"unless held: at 0", ManpukuMode::kUnlessHeld, 50, 3, 0, 900, 100, 0, 0, 0, 900},
        {"unless held: bit 0x02 of +101", ManpukuMode::kUnlessHeld, 50, 3, 40, 900, 100, 0x02, 0, 40, 900},
        {"unless held: other bits of +101", ManpukuMode::kUnlessHeld, 50, 3, 40, 900, 100, 0xFD, 0, 41, 50},
        {"unless held: kind 91 equipped", ManpukuMode::kUnlessHeld, 50, 3, 40, 900, 100, 0, 91, 40, 900},
        {"another mode", static_cast<ManpukuMode>(2), 50, 3, 40, 900, 100, 0, 0, 40, 900},
    };
    const GameAddress weapon = game.Item(300).Kind(0).Address();
    // The snapshot holds just the address of the weapon. Its kind is changed in memory for each
    // case, so the operation has to look it up there.
    TheGameSnapshot().equippedItems[0] = weapon;
    ObjRecordBuffer buffer{};
    const ObjView hero(buffer);
    for (const Case& c : cases) {
        Mem().Set(weapon + ObjRecord::kKind, c.weaponKind);
        TheGameSnapshot().previousFloorTurns = 10;
        TheGameSnapshot().floorTurns = static_cast<std::uint16_t>(10 + c.turns);
        hero.Set(CharaRecord::kFullness, c.fullness);
        hero.Set(CharaRecord::kFullnessThousandths, c.thousandths);
        hero.Set(CharaRecord::kMaxFullness, c.maximum);
        hero.Set(CharaRecord::kFlagByte101, c.flags101);
        // A change of the thousandths alone counts as a change too and needs the write-back.
        const bool changes = c.expectedFullness != c.fullness || c.expectedThousandths != c.thousandths;
        EXPECT_EQ(ChangeManpukuOverTurns(hero, c.mode, c.rate), changes ? WriteBack::kCharaBlock : 0u) << c.name;
        EXPECT_EQ(hero[CharaRecord::kFullness], c.expectedFullness) << c.name;
        EXPECT_EQ(hero[CharaRecord::kFullnessThousandths], c.expectedThousandths) << c.name;
    }
    // The operation may read the game but leaves writing to whoever acts on the returned mask.
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(HeroRecordTest, ValuesOverTurnsAndCaps) {
    ElapseTurns(4);
    hero.Set(CharaRecord::kStrength, 990);
    // Offset 364 is the strength word. 990 + 4 x 5 = 1010 is cut to 999, and the call with -1000 a
    // turn stops at 1, not at 0.
    EXPECT_EQ(ChangeValueOverTurns(hero, 364, 5), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kStrength], 999);
    EXPECT_EQ(ChangeValueOverTurns(hero, 364, 5), 0u);  // already at 999
    EXPECT_EQ(ChangeValueOverTurns(hero, 364, -1000), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kStrength], 1);

    hero.Set(CharaRecord::kHp, 300);
    hero.Set(CharaRecord::kMaxHp, 400);
    // A maximum equal to the cap is left alone. At 350 the maximum comes down while HP 300 still
    // fits under it; at 200, further down, HP has to follow.
    EXPECT_EQ(CapHeroMaxHp(hero, 400), 0u);
    EXPECT_EQ(CapHeroMaxHp(hero, 350), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kMaxHp], 350);
    EXPECT_EQ(hero[CharaRecord::kHp], 300);
    EXPECT_EQ(CapStatMaximum(hero, 358, 362, 200), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kMaxHp], 200);
    EXPECT_EQ(hero[CharaRecord::kHp], 200);

    // 100001 does not fit in 16 bits, so this also shows that the field is handled at its full
    // width.
    hero.Set(CharaRecord::kGitan, 100001);
    EXPECT_EQ(CapU32At132(hero, 100000), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kGitan], 100000u);
    EXPECT_EQ(CapU32At132(hero, 100000), 0u);
}

TEST_F(HeroRecordTest, OffsetsOutsideTheRecordChangeNothing) {
    // A filling other than 0 makes a stray write visible, including one that stores 0.
    buffer.fill(0x77);
    const ObjRecordBuffer before = buffer;
    int saved = kNothingSaved;
    // The record is 512 bytes long, so a word at 511 would end one byte past it. The loop for
    // single bits leaves 511 out, because a lone byte there is still inside.
    for (const std::uint16_t offset : {511, 512, 0xFFFF}) {
        EXPECT_EQ(ChangeValueOverTurns(hero, offset, 5), 0u) << offset;
        EXPECT_EQ(CapStatMaximum(hero, 358, offset, 1), 0u) << offset;
        EXPECT_EQ(CapStatMaximum(hero, offset, 362, 1), 0u) << offset;
        EXPECT_EQ(LatchStatusCounter(hero, offset, 420, 3), 0u) << offset;
        EXPECT_EQ(LatchStatusCounter(hero, 420, offset, 3), 0u) << offset;
    }
    for (const std::uint16_t offset : {512, 0xFFFF}) {
        EXPECT_EQ(SwitchStatusBit(hero, StatusSwitch::kOn, &saved, offset, 0x80), 0u) << offset;
    }
    // Designators: a word that would end past the record, a byte past it, no bit.
    for (const StatusDesignator designator : {511u, 512u, 0x20001u, 0xFFFFFFFFu, 0x6600u}) {
        EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOn, &saved, designator), 0u) << designator;
        EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, nullptr, designator), 0u) << designator;
        EXPECT_EQ(ReadStatusField(hero, designator), 0) << designator;
    }
    EXPECT_EQ(buffer, before);
    EXPECT_EQ(saved, kNothingSaved);
    // The last byte of the record is a valid bit.
    EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOn, nullptr, 0x1FF08), WriteBack::kCharaBlock);
    // 0x1FF08 splits into byte 0x1FF = 511 and bit 0x08, and 0x77 with that bit added is 0x7F.
    EXPECT_EQ(buffer[511], 0x7F);
}

TEST_F(HeroRecordTest, LevelUpAndDown) {
    SeedRandom(7);
    hero.Set(CharaRecord::kLevel, 5);
    hero.Set(CharaRecord::kExperience, 120);
    hero.Set(CharaRecord::kHp, 40);
    hero.Set(CharaRecord::kMaxHp, 50);
    EXPECT_EQ(LevelUp(hero), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kLevel], 6);
    // 160 is the smallest experience of level 6, so the hero starts the new level without the
    // surplus of the old one.
    EXPECT_EQ(hero[CharaRecord::kExperience], 160u);
    const int gain = hero[CharaRecord::kMaxHp] - 50;
    EXPECT_GE(gain, 2);
    EXPECT_LE(gain, 8);
    // HP rises by the same random amount as the maximum, so the 10 missing points stay missing.
    EXPECT_EQ(hero[CharaRecord::kHp], 40 + gain);

    // Even the smallest gain, 2, takes 998 past 999 and 997 to exactly 999, so the result does not
    // depend on the draw.
    hero.Set(CharaRecord::kHp, 997);
    hero.Set(CharaRecord::kMaxHp, 998);
    EXPECT_EQ(LevelUp(hero), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kMaxHp], 999);
    EXPECT_EQ(hero[CharaRecord::kHp], 999);

    // Never below a maximum of 15; HP follows it down.
    for (int seed = 0; seed < 8; ++seed) {
        // Starting one point above the floor, each seed must end at 15, whatever amount is drawn.
        SeedRandom(static_cast<std::uint32_t>(seed));
        hero.Set(CharaRecord::kLevel, 3);
        hero.Set(CharaRecord::kHp, 16);
        hero.Set(CharaRecord::kMaxHp, 16);
        EXPECT_EQ(LevelDown(hero), WriteBack::kCharaBlock);
        EXPECT_EQ(hero[CharaRecord::kLevel], 2);
        EXPECT_EQ(hero[CharaRecord::kExperience], 10u);
        EXPECT_EQ(hero[CharaRecord::kMaxHp], 15);
        EXPECT_EQ(hero[CharaRecord::kHp], 15);
    }

    // At the ends of the level range the call must leave the whole record alone, not just the
    // level.
    for (const std::uint16_t level : {99, 1}) {
        hero.Set(CharaRecord::kLevel, level);
        const ObjRecordBuffer before = buffer;
        EXPECT_EQ(level == 99 ? LevelUp(hero) : LevelDown(hero), 0u) << level;
        EXPECT_EQ(buffer, before) << level;
    }
}

TEST_F(HeroRecordTest, LowerLevelTo) {
    struct Case {
        const char* name;
        std::uint16_t level;
        std::uint32_t experience;
        int target;
        std::uint16_t expectedLevel;
        std::uint32_t expectedExperience;
        WriteBackMask expected;
    };
    // 100 is the smallest experience of level 5. A hero already at the target level keeps it and
    // loses only the surplus, 120 to 100. A level byte of 150 is left as it is, but experience
    // above the target's smallest is still cut, so 5000 becomes 100 while 50 stays. Targets 0 and
    // 100 lie outside the levels 1 to 99 and change nothing.
    const Case cases[] = {
        {"at the level, experience above its smallest", 5, 120, 5, 5, 100, WriteBack::kCharaBlock},
        {"below the level", 4, 80, 5, 4, 80, 0},
        {"down three levels", 8, 400, 5, 5, 100, WriteBack::kCharaBlock},
        {"a level byte of 150 ends", 150, 50, 5, 150, 50, 0},
        {"a level byte of 150, experience above", 150, 5000, 5, 150, 100, WriteBack::kCharaBlock},
        {"target 0", 8, 400, 0, 8, 400, 0},
        {"target 100", 8, 400, 100, 8, 400, 0},
    };
    for (const Case& c : cases) {
        hero.Set(CharaRecord::kLevel, c.level);
        hero.Set(CharaRecord::kExperience, c.experience);
        hero.Set(CharaRecord::kHp, 100);
        hero.Set(CharaRecord::kMaxHp, 100);
        EXPECT_EQ(LowerLevelTo(hero, c.target), c.expected) << c.name;
        EXPECT_EQ(hero[CharaRecord::kLevel], c.expectedLevel) << c.name;
        EXPECT_EQ(hero[CharaRecord::kExperience], c.expectedExperience) << c.name;
    }
}

TEST_F(HeroRecordTest, ApplyHeroStatCapsSkipsMinusOne) {
    hero.Set(CharaRecord::kLevel, 8);
    hero.Set(CharaRecord::kExperience, 400);
    hero.Set(CharaRecord::kMaxHp, 300);
    hero.Set(CharaRecord::kMaxStrength, 30);
    hero.Set(CharaRecord::kMaxFullness, 200);
    hero.Set(CharaRecord::kGitan, 60000);
    // -1 means no cap for that argument. The next call caps only the third, maximum strength, and
    // the last, gitan; the other values must come through unchanged.
    EXPECT_EQ(ApplyHeroStatCaps(hero, -1, -1, -1, -1, -1), 0u);
    EXPECT_EQ(ApplyHeroStatCaps(hero, -1, -1, 20, -1, 50000), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kLevel], 8);
    EXPECT_EQ(hero[CharaRecord::kMaxHp], 300);
    EXPECT_EQ(hero[CharaRecord::kMaxStrength], 20);
    EXPECT_EQ(hero[CharaRecord::kMaxFullness], 200);
    EXPECT_EQ(hero[CharaRecord::kGitan], 50000u);
}

TEST_F(HeroRecordTest, SwitchStatusFieldOnThenOff) {
    // The counters are words from +400 on, so +410 is number 5.
    constexpr StatusDesignator kCounter = 410;
    const auto counter = [&] { return hero[CharaRecord::kStatusCounters[5]]; };
    struct Case {
        const char* name;
        bool endsMeanwhile;
        bool withSaved;
        std::uint16_t expectedAfterOff;
        WriteBackMask offMask;
    };
    // Switching on stores the old counter in the slot and sets the counter to 0xFFFF. Switching
    // off puts the old value back only if the counter is still running. Had it gone to 0 in
    // between, restoring 7 would bring back a status that is already over. Without a slot nothing
    // is known of the old value, so the counter simply goes to 0.
    const Case cases[] = {
        {"saved: the old counter comes back", false, true, 7, WriteBack::kCharaBlock},
        {"saved, ended meanwhile: stays 0", true, true, 0, 0},
        {"without a slot: 0", false, false, 0, WriteBack::kCharaBlock},
    };
    for (const Case& c : cases) {
        hero.Set(CharaRecord::kStatusCounters[5], 7);
        int saved = kNothingSaved;
        int* slot = c.withSaved ? &saved : nullptr;
        EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOn, slot, kCounter), WriteBack::kCharaBlock) << c.name;
        EXPECT_EQ(counter(), 0xFFFF) << c.name;
        EXPECT_EQ(ReadStatusField(hero, kCounter), 0xFFFF) << c.name;
        // Switching on again must not save a second time, or the slot would hold 0xFFFF in place
        // of 7 and the old counter would be lost.
        EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOn, slot, kCounter), 0u) << c.name;  // already on
        if (c.withSaved) {
            EXPECT_EQ(saved, 7) << c.name;
        }
        if (c.endsMeanwhile) hero.Set(CharaRecord::kStatusCounters[5], 0);
        EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, slot, kCounter), c.offMask) << c.name;
        EXPECT_EQ(counter(), c.expectedAfterOff) << c.name;
        // The slot is emptied even when nothing was restored, so a later off has nothing old to
        // put back.
        EXPECT_EQ(saved, kNothingSaved) << c.name;
        // Nothing saved any more: a second off changes nothing.
        if (c.withSaved) {
            EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, slot, kCounter), 0u) << c.name;
        }
    }
}

TEST_F(HeroRecordTest, SwitchStatusBit) {
    constexpr StatusDesignator kBit = 0x6620;  // bit 0x20 of +102
    // Another bit of the same byte is set beforehand and has to survive both switches.
    buffer[102] = 0x01;
    int saved = 0;
    EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOn, &saved, kBit), WriteBack::kCharaBlock);
    EXPECT_EQ(buffer[102], 0x21);
    // For a bit, the slot only records that the switch was what set it: 1 after turning it on, 0
    // after turning it off.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(ReadStatusField(hero, kBit), 1);
    // Names the same bit by offset and mask instead of by designator, and finds it already on.
    EXPECT_EQ(SwitchStatusBit(hero, StatusSwitch::kOn, &saved, 102, 0x20), 0u);
    EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, &saved, kBit), WriteBack::kCharaBlock);
    EXPECT_EQ(buffer[102], 0x01);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadStatusField(hero, kBit), 0);

    // Set by the game, not by us: off with an empty slot leaves it.
    buffer[102] = 0x21;
    EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, &saved, kBit), 0u);
    EXPECT_EQ(buffer[102], 0x21);
    // A null slot leaves no record of who set the bit, so off clears it without asking.
    EXPECT_EQ(SwitchStatusField(hero, StatusSwitch::kOff, nullptr, kBit), WriteBack::kCharaBlock);
    EXPECT_EQ(buffer[102], 0x01);
}

TEST_F(HeroRecordTest, LatchStatusCounter) {
    // Numbers 3 and 4 are the words at +406 and +408, the offsets passed below.
    const auto counter = CharaRecord::kStatusCounters[3];
    const auto latch = CharaRecord::kStatusCounters[4];
    hero.Set(counter, 5);
    // A running counter with an open latch is set to 30 once, and 0xFFFF closes the latch. Without
    // the latch, each later call would push the counter back to 30 and it could never run out.
    EXPECT_EQ(LatchStatusCounter(hero, 406, 408, 30), WriteBack::kMainFields);
    EXPECT_EQ(hero[counter], 30);
    EXPECT_EQ(hero[latch], 0xFFFF);
    EXPECT_EQ(LatchStatusCounter(hero, 406, 408, 30), 0u);  // latched
    // Once the counter has reached 0 the latch opens again, so the next time the status starts it
    // can be set to 30 anew. This step returns a different mask from the first one.
    hero.Set(counter, 0);
    EXPECT_EQ(LatchStatusCounter(hero, 406, 408, 30), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[latch], 0);
    // With both words at 0 there is nothing to set or to open.
    EXPECT_EQ(LatchStatusCounter(hero, 406, 408, 30), 0u);
}

TEST_F(HeroRecordTest, RestoreHeroStatusCopiesTheSnapshot) {
    // Each field gets its own value, so two swapped fields would show.
    GameSnapshot& s = TheGameSnapshot();
    s.hero.hp = 11;
    s.hero.maxHp = 12;
    s.hero.strength = 13;
    s.hero.maxStrength = 14;
    s.hero.fullness = 15;
    s.hero.fullnessThousandths = 16;
    s.hero.maxFullness = 17;
    s.hero.level = 18;
    s.hero.gitan = 0x01020304;
    s.hero.experience = 0x05060708;
    buffer.fill(0xEE);
    RestoreHeroStatus(hero);
    // The bytes still at 0xEE are gaps that the copy must leave alone: +355 to +357 after the
    // one-byte level, and +360 and +361 between HP and maximum HP.
    EXPECT_EQ(Bytes(buffer.begin() + 354, buffer.begin() + 374),
              (Bytes{18, 0xEE, 0xEE, 0xEE, 11, 0, 0xEE, 0xEE, 12, 0, 13, 0, 14, 0, 15, 0, 16, 0, 17, 0}));
    EXPECT_EQ(hero[CharaRecord::kGitan], 0x01020304u);
    EXPECT_EQ(hero[CharaRecord::kExperience], 0x05060708u);
}

// ---- Kill and the inventory.

TEST_F(HeroInGame, KillHeroReplacesTheInventoryKindsOnce) {
    // Kind 108 is expected to become 100 and kind 162 to become 178. The pot, 390, and kind 5 keep
    // theirs, but the items inside the pot are replaced like those carried directly.
    const GameAddress sword = game.Item(301).Kind(108).InInventory(0).Address();
    const GameAddress inPot = game.Item(302).Kind(108).Address();
    const GameAddress shield = game.Item(303).Kind(162).Address();
    const GameAddress pot = game.Item(304).Kind(390).Contents({inPot, shield}).InInventory(1).Address();
    const GameAddress other = game.Item(305).Kind(5).InInventory(2).Address();
    // An entry the game lists outside its table is not written.
    const GameAddress stray = game.WorkArea() + 0x800;
    Mem().Set(stray + ObjRecord::kKind, 108);
    Mem().Set(game.Record(9) + HeroInventoryRecord::kItems[3], stray.Value());
    // The mirror has to be read after the items are in place, since it is what tells KillHero
    // which records the hero carries. Clearing the log then leaves only the writes of KillHero to
    // compare.
    ReadInventoryMirror();
    game.ClearWriteLog();

    ObjRecordBuffer buffer{};
    const ObjView hero(buffer);
    EXPECT_EQ(KillHero(hero), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kDeadMark], 1);
    EXPECT_EQ(hero[CharaRecord::kDeathTable], game.ObjTable().Value());
    // The order is that of the inventory, with the contents of the pot taken at the pot's own
    // place. +336 is the kind word of a record.
    EXPECT_EQ(Writes(), (WriteList{{(sword + 336).Value(), {100, 0}},
                                {(inPot + 336).Value(), {100, 0}},
                                {(shield + 336).Value(), {178, 0}}}));
    EXPECT_EQ(Mem().U16(stray + 336), 108);
    EXPECT_EQ(Mem().U16(other + 336), 5);
    EXPECT_EQ(Mem().U16(pot + 336), 390);

    game.ClearWriteLog();
    const ObjRecordBuffer dead = buffer;
    // The dead mark is already set, so a second call neither changes the buffer nor goes through
    // the inventory again.
    EXPECT_EQ(KillHero(hero), 0u);
    EXPECT_EQ(buffer, dead);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(HeroInGame, KillHeroAfterALimit) {
    ObjRecordBuffer buffer{};
    const ObjView hero(buffer);
    TheGameSnapshot().playTime = 1000;
    TheGameSnapshot().totalTurns = 50;
    // Reaching a limit is not enough: 1000 against 1000 and 50 against 50 do nothing, while 50
    // turns against a limit of 49 kill.
    EXPECT_EQ(KillHeroAfterPlayTime(1000, hero), 0u);
    EXPECT_EQ(KillHeroAfterTurns(50, hero), 0u);
    EXPECT_EQ(hero[CharaRecord::kDeadMark], 0);
    EXPECT_EQ(KillHeroAfterTurns(49, hero), WriteBack::kCharaBlock);
    EXPECT_EQ(hero[CharaRecord::kDeadMark], 1);
}

// ---- Direct operations.

TEST_F(HeroInGame, AddFamilyWritesTheFieldAndTheSnapshot) {
    GameSnapshot& s = TheGameSnapshot();
    // One call of the Add functions. The lambdas capture nothing, so they fit a plain function
    // pointer.
    struct Case {
        const char* name;
        int (*add)();
        std::uint32_t offset;
        int expectedApplied;
        Bytes expectedBytes;  // none: nothing written
    };
    s.hero.hp = 40;
    s.hero.maxHp = 60;
    s.hero.strength = 8;
    s.hero.maxStrength = 9;
    s.hero.fullness = 100;
    s.hero.maxFullness = 100;
    s.hero.gitan = 70000;
    // The cases share the snapshot and depend on their order: HP goes 40, 60, 5 and at last
    // 0xFFFF. The return value is the change that was really made, not the one asked for, so
    // adding 50 to 40 with a maximum of 60 gives 20. Maximum HP becomes 60 + 0x123 = 0x15F. A
    // value above the given maximum is brought down even by a positive amount, as with fullness:
    // 100 + 5 against 50 gives -50.
    const Case cases[] = {
        {"HP up to max", [] { return AddHeroHp(50, 60, 1); }, 358, 20, {60, 0}},
        {"HP down to min", [] { return AddHeroHp(-100, 60, 5); }, 358, -55, {5, 0}},
        {"maximum HP", [] { return AddHeroMaxHp(0x123, 999, 15); }, 362, 0x123, {0x5F, 0x01}},
        {"strength floors at 0", [] { return AddHeroStrength(-20, 99); }, 364, -8, {0, 0}},
        {"maximum strength", [] { return AddHeroMaxStrength(3, 99); }, 366, 3, {12, 0}},
        {"fullness above its max comes down", [] { return AddHeroManpuku(5, 50); }, 368, -50, {50, 0}},
        {"maximum fullness unchanged", [] { return AddHeroMaxManpuku(0, 200); }, 372, 0, {}},
        {"gitan is 4 bytes", [] { return AddHeroGitan(5, 999999); }, 132, 5, {0x75, 0x11, 0x01, 0}},
        {"u16 saturates", [] { return AddHeroHp(0x20000, 0x30000, 0); }, 358, 0xFFFF - 5, {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        EXPECT_EQ(c.add(), c.expectedApplied) << c.name;
        // A call that changes nothing must not write at all, not even the old value.
        const WriteList expected = c.expectedBytes.empty() ? WriteList{} : WriteList{HeroWrite(c.offset, c.expectedBytes)};
        EXPECT_EQ(Writes(), expected) << c.name;
    }
    EXPECT_EQ(s.hero.hp, 0xFFFF);
    EXPECT_EQ(s.hero.maxHp, 0x15F);
    EXPECT_EQ(s.hero.strength, 0);
    EXPECT_EQ(s.hero.maxStrength, 12);
    EXPECT_EQ(s.hero.fullness, 50);
    EXPECT_EQ(s.hero.gitan, 70005u);

    // Without a game only the copy changes.
    game.ClearWriteLog();
    CloseHandle();
    // Strength stood at 0 after the cases above, so the full 7 is applied.
    EXPECT_EQ(AddHeroStrength(7, 99), 7);
    EXPECT_EQ(s.hero.strength, 7);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(HeroInGame, AddHeroExperienceAcrossLevels) {
    struct Case {
        const char* name;
        std::uint32_t experience;
        std::uint8_t level;
        int delta, max;
        std::uint16_t hp, maxHp;
        WriteList expected;
    };
    // HP and maximum HP follow by 5 a level, within 15..999.
    const Case cases[] = {
        {"9 is level 1: HP below 15 rises", 0, 1, 9, 9999999, 10, 20, {HeroWrite(128, {9, 0, 0, 0}), HeroWrite(358, {15, 0})}},
        {"10 is level 2", 9, 1, 1, 9999999, 20, 20,
         {HeroWrite(128, {10, 0, 0, 0}), HeroWrite(354, {2}), HeroWrite(362, {25, 0}), HeroWrite(358, {25, 0})}},
        {"3589999 is level 98", 3589000, 98, 999, 9999999, 990, 999, {HeroWrite(128, {0x6F, 0xC7, 0x36, 0})}},
        {"3590000 is level 99", 3589999, 98, 1, 9999999, 990, 996,
         {HeroWrite(128, {0x70, 0xC7, 0x36, 0}), HeroWrite(354, {99}), HeroWrite(362, {0xE7, 0x03}),
          HeroWrite(358, {0xE3, 0x03})}},
        {"the max holds the experience", 3589999, 98, 500, 3589999, 990, 996, {}},
        {"down two levels", 100, 5, -50, 9999999, 100, 100,
         {HeroWrite(128, {50, 0, 0, 0}), HeroWrite(354, {3}), HeroWrite(362, {90, 0}), HeroWrite(358, {90, 0})}},
    };
    GameSnapshot& s = TheGameSnapshot();
    for (const Case& c : cases) {
        s.hero.experience = c.experience;
        s.hero.level = c.level;
        s.hero.hp = c.hp;
        s.hero.maxHp = c.maxHp;
        game.ClearWriteLog();
        AddHeroExperience(c.delta, c.max);
        EXPECT_EQ(Writes(), c.expected) << c.name;
        // Holds for the unchanged case too: the stored level must agree with the stored
        // experience.
        EXPECT_EQ(s.hero.level, LevelOfExperience(s.hero.experience)) << c.name;
    }
}

TEST_F(HeroInGame, DamageHeroKeepsOneHp) {
    struct Case {
        std::uint16_t hp;
        int amount;
        int expected;
        std::uint16_t expectedHp;
    };
    // A hit larger than the HP leaves 1, so 50 against 30 takes 29, but a hit of exactly 30 does
    // bring it to 0. At 1 HP a larger hit therefore takes nothing, and at 0 there is nothing left
    // to take.
    const Case cases[] = {{30, 50, 29, 1}, {30, 30, 30, 0}, {30, 10, 10, 20}, {0, 5, 0, 0}, {1, 5, 0, 1}};
    for (const Case& c : cases) {
        TheGameSnapshot().hero.hp = c.hp;
        // The snapshot and the game's memory start out equal and are both checked afterwards, so a
        // change to only one of them would show.
        Mem().Set(HeroAt(0) + CharaRecord::kHp, c.hp);
        EXPECT_EQ(DamageHero(c.amount), c.expected) << c.hp << " - " << c.amount;
        EXPECT_EQ(TheGameSnapshot().hero.hp, c.expectedHp) << c.hp << " - " << c.amount;
        EXPECT_EQ(Mem().Get(HeroAt(0) + CharaRecord::kHp), c.expectedHp) << c.hp << " - " << c.amount;
    }
}

TEST_F(HeroInGame, ApplyStateToHero) {
    struct Case {
        const char* name;
        CharaState state;
        StateApply apply;
        std::uint16_t running;  // the snapshot's counter of the state before
        int expected;
        WriteList writes;
    };
    // Even codes from 400 to 448 are the offset of the counter itself in the hero's record. The
    // codes 8193 to 8195 set a speed at +384 and share one counter at +418, so one running speed
    // blocks another unless forced. Code 432 first sets a byte in record 9, before the counter is
    // written. All other codes here are refused with 0, even when forced.
    const Case cases[] = {
        {"an idle counter", {400, 12}, StateApply::kUnlessRunning, 0, 12, {HeroWrite(400, {12, 0})}},
        {"a running counter stays", {404, 12}, StateApply::kUnlessRunning, 3, 0, {}},
        {"forced over a running one", {404, 12}, StateApply::kForce, 3, 12, {HeroWrite(404, {12, 0})}},
        {"the last counter", {448, 0x102}, StateApply::kUnlessRunning, 0, 0x102, {HeroWrite(448, {2, 1})}},
        {"432 marks the inventory record first", {432, 5}, StateApply::kUnlessRunning, 0, 5,
         {{(game.Record(9) + 96).Value(), {1}}, HeroWrite(432, {5, 0})}},
        {"double speed", {8193, 9}, StateApply::kUnlessRunning, 0, 9, {HeroWrite(384, {4, 0}), HeroWrite(418, {9, 0})}},
        {"slow, forced", {8194, 9}, StateApply::kForce, 4, 9, {HeroWrite(384, {1, 0}), HeroWrite(418, {9, 0})}},
        {"triple speed while one runs", {8195, 9}, StateApply::kUnlessRunning, 4, 0, {}},
        {"peer code 511", {511, 9}, StateApply::kForce, 0, 0, {}},
        {"peer code 0x7FFF", {0x7FFF, 9}, StateApply::kForce, 0, 0, {}},
        {"an odd code", {401, 9}, StateApply::kForce, 0, 0, {}},
        {"past the counters", {450, 9}, StateApply::kForce, 0, 0, {}},
        {"code 0", {0, 9}, StateApply::kForce, 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 50>& counters = TheGameSnapshot().hero.statusCounters;
        counters.fill(0);
        const bool speed = c.state.code >= 8193;
        // Finds the place in the snapshot's bytes, which begin at +400: 18 for the speed counter
        // at +418, or code - 400. Refused codes outside that range use 0, just to have a valid
        // index.
        const std::size_t at = speed ? 18 : (c.state.code >= 400 && c.state.code < 450 ? c.state.code - 400 : 0);
        counters[at] = static_cast<std::uint8_t>(c.running);
        game.ClearWriteLog();
        EXPECT_EQ(c.state.ApplyToHero(c.apply), c.expected) << c.name;
        EXPECT_EQ(Writes(), c.writes) << c.name;
        if (c.expected != 0) {
            // The counter takes two bytes with the low one first, so 0x102 turns are stored as 2
            // and 1.
            EXPECT_EQ(counters[at] | counters[at + 1] << 8, c.state.turns) << c.name;
        }
    }

    // Without a game only the snapshot changes.
    game.ClearWriteLog();
    CloseHandle();
    TheGameSnapshot().hero.statusCounters.fill(0);
    EXPECT_EQ((CharaState{420, 6}.ApplyToHero(StateApply::kUnlessRunning)), 6);
    EXPECT_EQ(TheGameSnapshot().hero.statusCounters[20], 6);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(HeroInGame, WorkAreaWords) {
    GameSnapshot& s = TheGameSnapshot();
    SetWorkWord40606(0x0102);
    SetWorkEffectWord(4, 0xA0B0);
    SetWorkEffectWord(22, 7);
    // An odd offset would straddle two words, and the words end after offset 22, so this call and
    // the next leave both the game and the snapshot alone.
    SetWorkEffectWord(3, 1);   // odd
    SetWorkEffectWord(24, 1);  // past the words
    EXPECT_EQ(Writes(), (WriteList{WorkAreaWrite(0x40606, {2, 1}), WorkAreaWrite(0x4060E + 4, {0xB0, 0xA0}),
                                WorkAreaWrite(0x4060E + 22, {7, 0})}));
    // The word at 0x40606 has a field of its own in the snapshot, while effect words are kept as
    // single bytes, low byte first.
    EXPECT_EQ(s.killedCount, 0x0102);
    EXPECT_EQ(s.effectWords[4], 0xB0);
    EXPECT_EQ(s.effectWords[5], 0xA0);
    EXPECT_EQ(s.effectWords[22], 7);

    // The switch on an effect word.
    game.ClearWriteLog();
    int saved = kNothingSaved;
    // Saves the 7 set above and writes 0xFFFF. Each repeated call returns false and writes
    // nothing, which is why the log ends up with two entries for all the calls.
    EXPECT_TRUE(SwitchWorkEffectWord(StatusSwitch::kOn, &saved, 22));
    EXPECT_FALSE(SwitchWorkEffectWord(StatusSwitch::kOn, &saved, 22));
    EXPECT_EQ(saved, 7);
    EXPECT_TRUE(SwitchWorkEffectWord(StatusSwitch::kOff, &saved, 22));
    EXPECT_EQ(saved, kNothingSaved);
    EXPECT_FALSE(SwitchWorkEffectWord(StatusSwitch::kOff, &saved, 22));
    EXPECT_FALSE(SwitchWorkEffectWord(StatusSwitch::kOn, &saved, 23));
    EXPECT_EQ(Writes(), (WriteList{WorkAreaWrite(0x4060E + 22, {0xFF, 0xFF}), WorkAreaWrite(0x4060E + 22, {7, 0})}));
}

TEST_F(HeroInGame, SpeedCountersAndInventoryByte) {
    // Bytes 10 and 11 make up the counter at +410, here 0x1234.
    TheGameSnapshot().hero.statusCounters[10] = 0x34;
    TheGameSnapshot().hero.statusCounters[11] = 0x12;
    WriteBackHeroStatusCounter(410);
    // Odd, past the last counter at 448, and before the first at 400: none of these three calls
    // may write.
    WriteBackHeroStatusCounter(411);
    WriteBackHeroStatusCounter(450);
    WriteBackHeroStatusCounter(398);
    // One call makes two writes, the speed at +384 and then its turns at +418.
    SetHeroSpeed(6, 20);
    SetHeroInventoryByte96(3);
    EXPECT_EQ(Writes(), (WriteList{HeroWrite(410, {0x34, 0x12}), HeroWrite(384, {6, 0}), HeroWrite(418, {20, 0}),
                                {(game.Record(9) + 96).Value(), {3}}}));
}

TEST_F(HeroInGame, PlayTimeLimitSetsTheAdventureCounter) {
    struct Case {
        std::uint32_t playTime, totalTurns, limit;
        WriteList writes;
    };
    // Above the limit the counter is set to 10000, stored as 0x10, 0x27. Exactly at the limit it
    // is set to 1 when 40 turns have passed, and not written at all when only 1 has.
    const Case cases[] = {
        {501, 40, 500, {WorkAreaWrite(0x4021C, {0x10, 0x27})}},
        {500, 40, 500, {WorkAreaWrite(0x4021C, {1, 0})}},
        {500, 1, 500, {}},
    };
    for (const Case& c : cases) {
        TheGameSnapshot().playTime = c.playTime;
        TheGameSnapshot().totalTurns = c.totalTurns;
        game.ClearWriteLog();
        ApplyPlayTimeLimit(c.limit);
        EXPECT_EQ(Writes(), c.writes) << c.playTime << " " << c.totalTurns;
    }
}

TEST_F(HeroInGame, FullnessInRange) {
    GameSnapshot& s = TheGameSnapshot();
    s.hero.fullness = 49;
    // Fullness is rounded up to whole points before it is compared, so a single thousandth moves
    // 49 out of the range 0 to 49 and into 50 to 60.
    s.hero.fullnessThousandths = 1;  // counts as 50
    s.hero.maxFullness = 50;
    EXPECT_TRUE(IsHeroFullnessInRange(50, 60, FullnessBounds::kGiven));
    EXPECT_FALSE(IsHeroFullnessInRange(0, 49, FullnessBounds::kGiven));
    // With kFull the given bounds are ignored and the rounded fullness is compared with the
    // maximum, here 50.
    EXPECT_TRUE(IsHeroFullnessInRange(0, 0, FullnessBounds::kFull));
    s.hero.fullnessThousandths = 0;
    EXPECT_TRUE(IsHeroFullnessInRange(0, 49, FullnessBounds::kGiven));
    EXPECT_FALSE(IsHeroFullnessInRange(0, 0, FullnessBounds::kFull));
}

TEST_F(HeroInGame, DungeonStateWords) {
    const GameAddress state = game.Record(10);
    // Gives the second word a recognisable value, because 0xFFFF in the list below means that the
    // word keeps what the game has.
    Mem().Set(state + DungeonStateRecord::kWords350[1], 0x2222);
    TheGameSnapshot().dungeonStateWord348 = 0x0348;
    WriteBackFloorWord155C();
    WriteDungeonStateWords350({1, 0xFFFF, 3, 4, 5, 6, 7, 8});
    WriteDungeonStateWord428(0x0428);
    // For this single word, 0xFFFF means no write at all, so the log has only the 0x0428.
    WriteDungeonStateWord428(0xFFFF);
    WriteDungeonStateWords440({0xFFFF, 9});
    // The eight words from +350 go out as one write of 16 bytes, with the kept 0x2222 among them.
    // The pair at +440 is likewise one write, in which the 0xFFFF appears as 0.
    EXPECT_EQ(Writes(), (WriteList{{(state + 348).Value(), {0x48, 0x03}},
                                {(state + 350).Value(), {1, 0, 0x22, 0x22, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0}},
                                {(state + 428).Value(), {0x28, 0x04}},
                                {(state + 440).Value(), {0, 0, 9, 0}}}));
}

TEST_F(HeroInGame, CurseBlessChances) {
    std::array<std::uint8_t, 26> chances;
    // Each byte holds 100 plus its index, so an answer shows directly which byte was read: 107 is
    // byte 7. The largest, 125, still fits a byte.
    for (std::size_t i = 0; i < chances.size(); ++i) chances[i] = static_cast<std::uint8_t>(100 + i);
    Mem().SetBytes(game.Record(10) + 398, chances);
    struct Case {
        std::uint16_t category;
        int which;
        int expected;
    };
    // Each category has a pair of bytes, picked by which: 0 or 1. Categories 3 and 4 share the
    // pair 106 and 107, and 260 answers like 4, while 4097 has a pair of its own from 116.
    // Categories 8, 13 and 15 have none and give 0, as does a which other than 0 or 1.
    const Case cases[] = {
        {0, 0, 100}, {0, 1, 101}, {1, 0, 102}, {3, 1, 107}, {4, 0, 106}, {260, 1, 107}, {10, 0, 108},
        {5, 0, 110}, {7, 1, 115}, {4097, 0, 116}, {9, 1, 119}, {14, 0, 120}, {11, 1, 123}, {12, 0, 124},
        {12, 1, 125}, {8, 0, 0}, {13, 1, 0}, {15, 0, 0}, {1, 2, 0}, {1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurseBlessChanceOf(c.category, c.which), c.expected) << c.category << "/" << c.which;
    }
    // The blessing chance is the first byte of the pair and the curse chance the second.
    EXPECT_EQ(BlessChanceOf(6), 112);
    EXPECT_EQ(CurseChanceOf(6), 113);
    EXPECT_TRUE(game.WriteLog().empty());
    CloseHandle();
    // The chances are read from the game at each call and not kept, so without it the answer is 0.
    EXPECT_EQ(BlessChanceOf(6), 0);
}

}  // namespace
