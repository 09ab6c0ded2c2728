/*
 * Checks how a MonsterStatusControl stores changed monster statuses under a Monster key and how
 * ApplyToMonster carries them into a monster record. Expected values start as the pristine status
 * of the same monster, get the changed bytes patched in, and are compared as whole buffers, so a
 * stray write to another byte fails as well. The floor-dependent functions take no floor argument
 * and read it from the global game snapshot, so a test sets the floor before it calls them. The
 * ApplyToMonster tests also check the returned write-back mask, which must be 0 when nothing in
 * the record was changed.
 */
#include "hack/monster_status_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/obj_set.h"
#include "support/attached_game.h"

using namespace hack;

namespace {

using game::CharaRecord;
using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using StatusBytes = game::MonsterStatusBuffer;

// Statuses come from the synthetic master block of the fixture's resource.
class MonsterStatusControlTest : public sim::AttachedGameTest {
protected:
    // Loads the status anew from the pristine source on each call, so changes held in a control
    // cannot leak into the expected bytes.
    static StatusBytes Pristine(const Monster& key) {
        return MonsterStatusAll(key, DataSource::kPristine).statusRecord;
    }
    // Stores the low byte first: 0x1234 at offset 24 puts 0x34 in byte 24 and 0x12 in byte 25. The
    // offset is not checked, so at + 1 must still lie inside the buffer.
    static void PutU16(StatusBytes& bytes, std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<std::uint8_t>(value);
        bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    static void SetFloor(std::uint16_t floor) { game::TheGameSnapshot().floorIndex = floor; }

    // GoogleTest builds a new fixture for each test, so this starts without statuses. Loops that
    // need a clean store per case declare their own.
    MonsterStatusControl control;
};

TEST_F(MonsterStatusControlTest, ChangesOfOneTypeLandInOneStoredStatus) {
    const Monster key(181);
    control.ChangeDropItem(181, 11, 7);
    // No Change call touches byte 0, so the mark survives only if the later calls edit the stored
    // status instead of loading it again.
    control.GetOrCreate(key).statusRecord[0] = 0xAA;  // kept: no reload
    control.ChangeSleepWake(181, 1, 2, 3);
    control.ChangeErekiLevel(181, 5);
    // Overwrites the 1, 2, 3 of the earlier call. The three values land in bytes 44, 46 and 47,
    // because byte 45 between them holds the drop rate, and the optional fifth one goes to bytes
    // 24 and 25.
    control.ChangeSleepWake(181, 4, 5, 6, 0x1234);

    StatusBytes expected = Pristine(key);
    expected[0] = 0xAA;
    PutU16(expected, 48, 11);
    expected[45] = 7;
    expected[30] = 5;
    expected[44] = 4;
    expected[46] = 5;
    expected[47] = 6;
    PutU16(expected, 24, 0x1234);
    // Has to be an ASSERT: the next lines dereference begin(), which is undefined on an empty
    // store.
    ASSERT_EQ(control.Statuses().size(), 1u);
    EXPECT_EQ(control.Statuses().begin()->first, key);
    EXPECT_EQ(control.Statuses().begin()->second.statusRecord, expected);

    control.Clear();
    // After Clear the status is created again from the pristine data, so the 0xAA mark and the
    // earlier changes are gone.
    EXPECT_EQ(control.GetOrCreate(key).statusRecord, Pristine(key));
}

TEST_F(MonsterStatusControlTest, ModifyRunsOverEveryLevelOfThePerLevelFamilies) {
    const auto levels = [](std::uint16_t family) {
        std::vector<Monster> keys;
        for (std::uint16_t level = 1; level <= 99; ++level) keys.emplace_back(family, level);
        return keys;
    };
    struct Case {
        int type;
        std::vector<Monster> calls;
    };
    // Types 209, 217 and 218 stand for whole families: 209 must give 99 calls, from family 91
    // level 1 up to level 99 in that order. Type 181 gives one call. Types 0 and 506 still run the
    // callback once, on the default Monster key, and leave one entry in the store.
    const Case cases[] = {
        {209, levels(91)},
        {217, levels(94)},
        {218, levels(95)},
        {181, {Monster(181)}},
        {0, {Monster()}},  // a type the index table lacks: the empty status
        {506, {Monster()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MonsterStatusControl store;
        std::vector<Monster> calls;
        // Records the kind and level held by the status itself, which proves that each call gets
        // the status of the right monster and not just that the number of calls is right.
        store.Modify(c.type, [&calls](MonsterStatusAll& status) { calls.emplace_back(status.kind, status.level); });
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(store.Statuses().size(), c.calls.size());
    }
}

TEST_F(MonsterStatusControlTest, ChangeDamagedTakesTheSourcesReactionAndNothingFromAnUnknownSource) {
    const Monster target(181);
    StatusBytes expected = Pristine(target);
    const MonsterStatusAll source(Monster(57), DataSource::kPristine);
    // Only the two bytes at offset 4 may differ from the target's pristine status. They take the
    // kRoutine4 value of type 57.
    PutU16(expected, 4, source.Status()[game::MonsterStatusRecord::kRoutine4]);
    control.ChangeDamaged(181, 57);
    EXPECT_EQ(control.GetOrCreate(target).statusRecord, expected);

    // Zero, a negative number and 506 name no source monster, so the target must keep its pristine
    // bytes.
    for (const int source : {0, -3, 506}) {
        SCOPED_TRACE(source);
        MonsterStatusControl store;
        store.ChangeDamaged(181, source);
        EXPECT_EQ(store.GetOrCreate(target).statusRecord, Pristine(target));
    }
}

TEST_F(MonsterStatusControlTest, DropItemRoutinesChangeTheirTypesOnly) {
    struct Drop {
        int type;
        std::uint16_t kind;
        std::uint8_t rate;
    };
    struct Case {
        const char* name;
        // A plain function pointer, so named routines and lambdas without captures fit in the same
        // table.
        void (*run)(MonsterStatusControl&);
        std::vector<Drop> drops;
    };
    // Each row lists the full set of types a routine may touch. Kihachi leaves out 182, which
    // Minamo includes. The three type-range methods pass their argument 9 on as the rate and set
    // the kind to 0.
    const Case cases[] = {
        {"Kihachi", ChangeDropItemsOfKihachi, {{181, 11, 0}, {183, 11, 0}, {286, 23, 0}, {287, 23, 0}, {288, 23, 0}}},
        {"Minamo",
         ChangeDropItemsOfMinamo,
         {{181, 11, 0}, {182, 11, 0}, {183, 11, 0}, {286, 23, 0}, {287, 23, 0}, {288, 23, 0}}},
        {"295-297", [](MonsterStatusControl& c) { c.ChangeDropItemTypes295To297(9); },
         {{295, 0, 9}, {296, 0, 9}, {297, 0, 9}}},
        {"259-264",
         [](MonsterStatusControl& c) { c.ChangeDropItemTypes259To264(9); },
         {{259, 0, 9}, {260, 0, 9}, {261, 0, 9}, {262, 0, 9}, {263, 0, 9}, {264, 0, 9}}},
        {"181-183, 286-288",
         [](MonsterStatusControl& c) { c.ChangeDropItemTypes181To183And286To288(9); },
         {{181, 0, 9}, {182, 0, 9}, {183, 0, 9}, {286, 0, 9}, {287, 0, 9}, {288, 0, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterStatusControl store;
        c.run(store);
        // Together with the lookup of each listed type below, the equal size proves that no other
        // type was stored.
        EXPECT_EQ(store.Statuses().size(), c.drops.size());
        for (const Drop& drop : c.drops) {
            SCOPED_TRACE(drop.type);
            StatusBytes expected = Pristine(Monster(drop.type));
            PutU16(expected, 48, drop.kind);
            expected[45] = drop.rate;
            // Checked before at(), which would throw for a missing key.
            ASSERT_EQ(store.Statuses().count(Monster(drop.type)), 1u);
            EXPECT_EQ(store.Statuses().at(Monster(drop.type)).statusRecord, expected);
        }
    }
}

// ApplyToMonster on a monster record of family 19 at level 2.
class ApplyToMonsterTest : public MonsterStatusControlTest {
protected:
    // The two keys differ in family and level, so a lookup that uses the wrong one finds a
    // different status or none.
    static constexpr Monster kOwn{19, 2};
    static constexpr Monster kLook{30, 1};

    ApplyToMonsterTest() {
        record.fill(0);
        ext.fill(0);
        view.Set(CharaRecord::kType, 2);
        view.Set(CharaRecord::kSpecies, kOwn.kind);
        view.Set(CharaRecord::kLevel, kOwn.level);
        auto name = view[CharaRecord::kName];
        // Filling the whole name field with X makes visible which bytes a name write leaves alone
        // after its terminator.
        std::fill(name.begin(), name.end(), std::uint8_t{'X'});
        for (const auto i : {0, 1, 2}) view.Set(CharaRecord::kSpeeds[i], 2);
        view.Set(CharaRecord::kByte497, 0x77);
    }
    // The own kind's stored status, without name or hooks.
    MonsterStatusAll& Own() {
        // Returns a reference to the stored entry, so what a test sets through it is seen by the
        // next Apply and stays until it is overwritten or the control is cleared.
        MonsterStatusAll& status = control.GetOrCreate(kOwn);
        // An empty name keeps the name write, and its bit 0x10 in the mask, out of tests that
        // expect a mask of 0.
        status.name.clear();
        // With speed 0 the speed is twice this class, here 2. That is even and below 8, so it is
        // not written and adds nothing to the mask.
        status.Status().Set(game::MonsterStatusRecord::kSpeedClass, 1);
        return status;
    }
    // The record as a mimic (family 47) that looks like kLook.
    void Mimic() {
        // The species now names the mimic itself, while the imitated monster is found only through
        // the two mimic fields.
        view.Set(CharaRecord::kSpecies, 47);
        view.Set(CharaRecord::kLevel, 1);
        view.Set(CharaRecord::kMimicKind, kLook.kind);
        view.Set(CharaRecord::kMimicLevel, kLook.level);
    }
    game::WriteBackMask Apply(StatusApply apply = StatusApply::kAll) {
        return control.ApplyToMonster(view, apply, extView);
    }
    // Copies all 30 raw bytes at offsets 156 to 185, including the terminator and what follows it,
    // so leftovers can be compared too.
    std::string NameField() const { return std::string(record.begin() + 156, record.begin() + 186); }

    game::ObjRecordBuffer record;
    game::ObjExtBuffer ext;
    game::ObjView view{record};
    game::ObjExtView extView{ext};
};

TEST_F(ApplyToMonsterTest, NothingWithoutAStatusOfTheLookedLikeKind) {
    Mimic();
    // The mimic's own status asks for a name, speed 1 and a counter cap of 1, each of which would
    // alter this record. It must still stay untouched, because a missing status for the imitated
    // monster stops the whole call.
    MonsterStatusAll& own = control.GetOrCreate(Monster(47, 1));
    own.name = "own";
    own.speed = 1;
    own.counterCap = 1;
    view.Set(CharaRecord::kStatusCounters[21], 5);
    const game::ObjRecordBuffer before = record;
    EXPECT_EQ(Apply(), 0u);
    EXPECT_EQ(record, before);
}

TEST_F(ApplyToMonsterTest, NameAndColourComeFromTheLookedLikeKindCutOnACharacterBoundary) {
    const std::string kana14 = [] {
        std::string s;
        // Each character takes two bytes, and the second one, 0x41, is also a valid single-byte
        // character. A cut therefore has to count characters from the start and cannot judge by
        // the last byte alone.
        for (int i = 0; i < 14; ++i) s += "\x83\x41";
        return s;
    }();
    struct Case {
        std::string name;
        std::string field;  // all 30 bytes after the change
    };
    // The field holds 29 name bytes and a terminator. "a" plus 14 two-byte characters is exactly
    // 29. "aa" plus 14 is 30, and a cut at 29 would split the last character, so 28 bytes stay,
    // the zero goes to index 28 and the X at index 29 survives.
    const Case cases[] = {
        {"Nm", std::string("Nm") + '\0' + std::string(27, 'X')},
        {"a" + kana14, "a" + kana14 + '\0'},                                   // 29 bytes: fits
        {"aa" + kana14, "aa" + kana14.substr(0, 26) + '\0' + "X"},             // the last character would not fit
        {std::string(40, 'n'), std::string(29, 'n') + '\0'},                   // cut, always terminated
        {std::string("ab\0cd", 5), std::string("ab") + '\0' + std::string(27, 'X')},  // up to the first zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.Clear();
        Mimic();
        auto name = view[CharaRecord::kName];
        // Needed in each round, since a shorter name would otherwise leave bytes of the previous
        // one behind its terminator.
        std::fill(name.begin(), name.end(), std::uint8_t{'X'});
        control.GetOrCreate(kLook).SetName(c.name, 0x1234);
        EXPECT_EQ(Apply(), game::WriteBack::kMainFields);
        EXPECT_EQ(NameField(), c.field);
        // The record has one byte for the colour, so only the low byte of 0x1234 arrives.
        EXPECT_EQ(view[CharaRecord::kByte497], 0x34);
        EXPECT_EQ(view[CharaRecord::kSpeeds[0]], 2);  // the mimic's own kind has no status
    }
    // Applied only in full.
    view.Set(CharaRecord::kByte497, 0x77);
    EXPECT_EQ(Apply(StatusApply::kCounterAndHooks), 0u);
    EXPECT_EQ(view[CharaRecord::kByte497], 0x77);
}

TEST_F(ApplyToMonsterTest, SpeedIsWrittenWhenOddOrAtLeast8) {
    struct Case {
        std::int32_t speed;
        std::uint16_t speedClass;
        std::uint16_t third;  // +386 before
        std::vector<std::uint16_t> words;  // +382, +384, +386 after
        game::WriteBackMask mask;
    };
    // Even speeds below 8 leave the words alone and give mask 0. Speed 0 is first replaced by
    // twice the speed class: class 4 gives 8, which is written, while class 3 gives 6, which is
    // not. With the third word at 5 and the first at 2 they differ, so only the first two become
    // 3.
    const Case cases[] = {
        {2, 1, 2, {2, 2, 2}, 0},
        {4, 1, 2, {2, 2, 2}, 0},
        {6, 1, 2, {2, 2, 2}, 0},
        {1, 1, 2, {1, 1, 1}, 0x10},
        {8, 1, 2, {8, 8, 8}, 0x10},
        {3, 1, 5, {3, 3, 5}, 0x10},  // +386 only while it equals +382
        {0, 4, 2, {8, 8, 8}, 0x10},  // 0: twice the speed class
        {0, 3, 2, {2, 2, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << "/" << c.speedClass);
        for (const auto i : {0, 1}) view.Set(CharaRecord::kSpeeds[i], 2);
        view.Set(CharaRecord::kSpeeds[2], c.third);
        MonsterStatusAll& own = Own();
        own.speed = c.speed;
        own.Status().Set(game::MonsterStatusRecord::kSpeedClass, c.speedClass);
        EXPECT_EQ(Apply(), c.mask);
        EXPECT_EQ((std::vector<std::uint16_t>{view[CharaRecord::kSpeeds[0]], view[CharaRecord::kSpeeds[1]],
                                              view[CharaRecord::kSpeeds[2]]}),
                  c.words);
        // Restores the words so that the second call starts from the same state. The stored speed
        // must then be ignored, because kCounterAndHooks skips speed.
        view.Set(CharaRecord::kSpeeds[2], c.third);
        for (const auto i : {0, 1}) view.Set(CharaRecord::kSpeeds[i], 2);
        EXPECT_EQ(Apply(StatusApply::kCounterAndHooks), 0u);
        EXPECT_EQ(view[CharaRecord::kSpeeds[0]], 2);
    }
}

TEST_F(ApplyToMonsterTest, FlagBitsFollowTheirTriStateModes) {
    struct Case {
        std::int32_t mode01, mode04;
        std::uint8_t before, after;
        game::WriteBackMask mask;
    };
    // Mode 0 clears a bit, 1 sets it, and -1 or another value leaves it. For example, modes 1 and
    // 0 on 0x04 set bit 0x01 and clear 0x04, giving 0x01. Bit 0x80 has to survive, and the mask
    // stays 0 when the byte ends up the same, as with modes 0 and 1 on 0x04.
    const Case cases[] = {
        {-1, -1, 0x05, 0x05, 0},    {-1, -1, 0x00, 0x00, 0},   {0, -1, 0x05, 0x04, 0x10},
        {-1, 0, 0x05, 0x01, 0x10},  {1, -1, 0x80, 0x81, 0x10}, {-1, 1, 0x80, 0x84, 0x10},
        {1, 0, 0x04, 0x01, 0x10},   {0, 1, 0x04, 0x04, 0},     {1, 1, 0x05, 0x05, 0},
        {2, 7, 0x05, 0x05, 0},  // other values: leave
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode01 << "/" << c.mode04 << "/" << int(c.before));
        MonsterStatusAll& own = Own();
        own.flagBit01Mode = c.mode01;
        own.flagBit04Mode = c.mode04;
        view.Set(CharaRecord::kFlagByte103, c.before);
        EXPECT_EQ(Apply(), c.mask);
        EXPECT_EQ(view[CharaRecord::kFlagByte103], c.after);
        view.Set(CharaRecord::kFlagByte103, c.before);
        EXPECT_EQ(Apply(StatusApply::kCounterAndHooks), 0u);
        EXPECT_EQ(view[CharaRecord::kFlagByte103], c.before);
    }
}

TEST_F(ApplyToMonsterTest, LimitCounterIsCappedAt1InBothModes) {
    const auto counter = CharaRecord::kStatusCounters[21];
    // Ties index 21 to byte offset 442, so a shift in the counter table stops the test before it
    // checks the wrong field.
    ASSERT_EQ(counter.Offset(), 442u);
    struct Case {
        std::uint8_t cap;
        std::uint16_t before, after;
        game::WriteBackMask mask;
    };
    // A cap of 1 lowers 5 and 2 to 1 but does not raise 0, and a value already at 1 counts as
    // unchanged. A cap of 0 means no limit, so 5 stays.
    const Case cases[] = {{1, 5, 1, 0x10}, {1, 2, 1, 0x10}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 5, 5, 0}};
    for (const StatusApply apply : {StatusApply::kAll, StatusApply::kCounterAndHooks}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.cap) << "/" << c.before << "/" << static_cast<bool>(apply));
            Own().counterCap = c.cap;
            view.Set(counter, c.before);
            EXPECT_EQ(Apply(apply), c.mask);
            EXPECT_EQ(view[counter], c.after);
        }
    }
}

TEST_F(ApplyToMonsterTest, HooksRunInOrderOnOneObjectAndTheirMasksAreOred) {
    std::vector<std::string> calls;
    MonsterStatusAll& own = Own();
    own.name = "Nm";
    // Captures calls by reference, so the stored hook may only run while this test body is alive.
    own.hooks.push_back([&calls](game::ObjSet& object, bool apply) {
        calls.push_back(std::string("a") + (apply ? "1" : "0"));
        // The name has been written by now, yet the hook sees 0: hooks share a mask of their own,
        // which is combined with the 0x10 of the main fields only in the result.
        EXPECT_EQ(object.mask, 0u);
        object.extension.Set(game::ExtField<std::uint8_t>{16}, 9);
        object.mask |= 0x20;
    });
    own.hooks.push_back([&calls](game::ObjSet& object, bool apply) {
        calls.push_back(std::string("b") + (apply ? "1" : "0"));
        // Sees the 0x20 left by the first hook, which shows that both get the same object in the
        // order they were added.
        EXPECT_EQ(object.mask, 0x20u);
        object.record.Set(CharaRecord::kHp, 77);
        object.mask |= 0x1000;
    });
    EXPECT_EQ(Apply(), 0x10u | 0x20u | 0x1000u);
    // The name is skipped in this mode, so 0x10 is missing. The hooks still run, with apply false
    // and a mask that starts from 0 again.
    EXPECT_EQ(Apply(StatusApply::kCounterAndHooks), 0x20u | 0x1000u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a0", "b0"}));
    EXPECT_EQ(ext[16], 9);
    EXPECT_EQ(view[CharaRecord::kHp], 77);
}

TEST(MonsterStatusName, SetNameKeepsTheColourForCode0) {
    MonsterStatusAll status;
    status.SetName("a", 5);
    status.SetName("b", 0);
    EXPECT_EQ(status.name, "b");
    EXPECT_EQ(status.nameColour, 5);
    // An empty name is stored like any other and does not stop the colour from being set.
    status.SetName("", 9);
    EXPECT_EQ(status.name, "");
    EXPECT_EQ(status.nameColour, 9);
}

TEST_F(MonsterStatusControlTest, SetStatusByFloorScalesByTheFloorBand) {
    struct Case {
        std::uint16_t floor;
        int maxHp;
        std::uint16_t hp, attack, defence;
    };
    // Floors 21 and 46, the ends of one band, give 1.3 times the HP and 1.5 times the attack.
    // Floors 47 and 99 give 1.5 times both and 1.25 times the defence. Floors 0, 20, 100 and 9999
    // leave the values as passed. HP is cut to 16 bits: 60000 * 1.5 = 90000, and 90000 - 65536 =
    // 24464.
    const Case cases[] = {
        {21, 100, 130, 15, 20},  {100, 100, 100, 10, 20}, {20, 100, 100, 10, 20},   {46, 100, 130, 15, 20},
        {47, 100, 150, 15, 25},  {99, 100, 150, 15, 25},  {0, 100, 100, 10, 20},    {9999, 100, 100, 10, 20},
        {47, 60000, 24464, 15, 25},  // 90000: its low 16 bits
        {21, 71, 92, 15, 20},        // 92.3 truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        SetFloor(c.floor);
        MonsterStatusAll status(Monster(181), DataSource::kPristine);
        SetStatusByFloor(status, c.maxHp, 10, 20, 4, 300);
        const auto record = status.Status();
        EXPECT_EQ(record[game::MonsterStatusRecord::kMaxHp], c.hp);
        EXPECT_EQ(record[game::MonsterStatusRecord::kAttack], c.attack);
        EXPECT_EQ(record[game::MonsterStatusRecord::kDefence], c.defence);
        // Experience and speed are taken over unscaled on each of these floors.
        EXPECT_EQ(record[game::MonsterStatusRecord::kExp], 300);
        EXPECT_EQ(status.speed, 4);
    }
}

TEST_F(MonsterStatusControlTest, FloorStepsByFloorBand) {
    // The cases sit on both sides of each bound: 24 gives 0 and 25 gives 10, 50 still 10 and 51
    // gives 20, 74 still 20 and 75 gives 30. Floor 9999 is the last with 30, and 10000 falls back
    // to 0.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{0, 0},    {24, 0},   {25, 10},   {50, 10},
                                                             {51, 20},  {74, 20},  {75, 30},   {9999, 30},
                                                             {10000, 0}};
    for (const auto& [floor, step] : cases) {
        SCOPED_TRACE(floor);
        SetFloor(floor);
        EXPECT_EQ(GetFloorStep10(), step);
        EXPECT_EQ(GetFloorStep20(), 2 * step);
    }
}

TEST_F(MonsterStatusControlTest, InfernoMonsterIsStoredUnderType334WithSleepBytesByFloor) {
    // The expected status is that of type 200 with the patches below, although it will be stored
    // under the key of type 334.
    StatusBytes record = Pristine(Monster(200));
    PutU16(record, 18, 2348);
    PutU16(record, 28, 24863);
    PutU16(record, 32, 1);  // speed 2
    PutU16(record, 34, 300);
    PutU16(record, 36, 142);
    PutU16(record, 40, 25);
    PutU16(record, 42, 7200);
    record[44] = 0xFF;
    record[45] = 0;
    record[46] = 0xFF;
    record[47] = 0xFF;
    PutU16(record, 48, 0);
    game::MonsterHeaderBuffer header = MonsterStatusAll(Monster(200), DataSource::kPristine).entryHeader;
    const game::MonsterHeaderBuffer look = MonsterStatusAll(Monster(450), DataSource::kPristine).entryHeader;
    // The header stays that of type 200 except for the bytes taken from type 450 and the 1 at
    // index 8. Bytes 4 and 5 are copied only when type 200 has a kind below 173, so the
    // expectation follows the loaded data.
    header[0] = look[0];
    header[1] = look[1];
    if (Monster(200).kind < 173) {
        header[4] = look[4];
        header[5] = look[5];
    }
    header[8] = 1;

    struct Sleep {
        int type;
        std::uint8_t below51[3], from51[3];
    };
    // The three values are bytes 44, 46 and 47, in that order. Type 294 has the same values in
    // both columns, so the floor must make no difference to it.
    const Sleep sleeps[] = {
        {189, {0x80, 0x80, 0x40}, {0xFF, 0xFF, 0xFF}},
        {213, {0x40, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
        {319, {0x00, 0x00, 0xFF}, {0xFF, 0xFF, 0xFF}},
        {294, {0x00, 0x00, 0xFF}, {0x00, 0x00, 0xFF}},
    };
    for (const std::uint16_t floor : {50, 51, 9999, 10000}) {
        SCOPED_TRACE(floor);
        SetFloor(floor);
        MonsterStatusControl store;
        // An entry already stored under this key has to be replaced as a whole, including its
        // name, which the name check below relies on.
        store.GetOrCreate(Monster(334)).name = "replaced";
        ChangeInfernoMonsters(store);
        // Type 334 plus the four sleep types.
        ASSERT_EQ(store.Statuses().size(), 5u);
        const MonsterStatusAll& inferno = store.Statuses().at(Monster(334));
        // The map key is 334, but the value keeps the identity of type 200. The cast limits the
        // comparison to that Monster part.
        EXPECT_EQ(static_cast<const Monster&>(inferno), Monster(200));
        EXPECT_EQ(inferno.statusRecord, record);
        EXPECT_EQ(inferno.entryHeader, header);
        EXPECT_EQ(inferno.headerChanged, 1);
        EXPECT_EQ(inferno.name, MonsterStatusAll(Monster(200), DataSource::kPristine).name);
        // Floor 10000 is outside the deep band again and uses the same bytes as floor 50.
        const bool deep = floor >= 51 && floor <= 9999;
        for (const Sleep& sleep : sleeps) {
            SCOPED_TRACE(sleep.type);
            const std::uint8_t* bytes = deep ? sleep.from51 : sleep.below51;
            const StatusBytes& stored = store.Statuses().at(Monster(sleep.type)).statusRecord;
            EXPECT_EQ((std::vector<int>{stored[44], stored[46], stored[47]}),
                      (std::vector<int>{bytes[0], bytes[1], bytes[2]}));
        }
    }
}

TEST_F(MonsterStatusControlTest, ShinsouMPISleepBytesChangeAboveTheirBounds) {
    struct Case {
        int type;
        std::uint16_t floor;
        std::uint8_t bytes[3];
    };
    // The pairs sit on the last floor before a change and the first one after it. Type 174 keeps
    // its bytes up to floor 52, and from 53 only byte 46 turns from 0x00 to 0xFF. Type 282 changes
    // all three bytes between 72 and 73.
    const Case cases[] = {
        {174, 52, {0x00, 0x00, 0xFF}}, {174, 53, {0x00, 0xFF, 0xFF}}, {282, 72, {0xC0, 0x80, 0x80}},
        {282, 73, {0xFF, 0xFF, 0xFF}}, {300, 66, {0x80, 0x40, 0xB3}}, {300, 67, {0xFF, 0xFF, 0xFF}},
        {294, 93, {0x40, 0xC0, 0xFF}}, {294, 94, {0x00, 0x00, 0xFF}}, {258, 1, {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " on " << c.floor);
        SetFloor(c.floor);
        MonsterStatusControl store;
        ChangeSleepWakeByFloorOfShinsouMPI(store);
        // The number of stored types is the same on each tested floor, so types still below their
        // bound get an entry too.
        EXPECT_EQ(store.Statuses().size(), 13u);
        const StatusBytes& stored = store.Statuses().at(Monster(c.type)).statusRecord;
        EXPECT_EQ((std::vector<int>{stored[44], stored[46], stored[47]}),
                  (std::vector<int>{c.bytes[0], c.bytes[1], c.bytes[2]}));
    }
}

}  // namespace
