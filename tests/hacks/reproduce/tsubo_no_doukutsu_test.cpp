// TsuboNoDoukutsu selected as the menu selects it and run through the real
// driver and per-object pass against the simulated game: its custom items and
// starting pots, the hero's caps, the last floor and the floor-start patches.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_address.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/original_item_base.h"
#include "support/section_rows.h"
#include "support/sim_game_builder.h"
#include "support/status_in_game.h"
#include "tsubo_no_doukutsu_fixture.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Runs the hack through ticks, new turns, floor starts and single passes, then reads simulated
// memory back to check what was written. A test selects the hack with Play, puts its records in
// place, advances the game and compares. The way of advancing matters: some effects come on a
// plain DriverTick, others wait for NewTurn or a floor start, and several tests check that nothing
// happens before then. Monsters are placed at the one record kRecord, so a later placement in a
// test takes the place of the earlier one.
constexpr std::uint16_t kMarker = 0x7777;

class TsuboNoDoukutsu : public sim::TsuboNoDoukutsuTest {
protected:
    // The offset is in bytes and the count in 16-bit words, so StateWords(350, 8) covers bytes 350
    // to 365 of the dungeon state.
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16(State() + offset + 2 * k));
        return words;
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    Bytes WholeBlock() { return BlockBytes(0, sim::kMasterBlockSize); }
    // A new monster of the monster type at kRecord.
    sim::CharaBuilder PlaceType(std::uint32_t type, std::uint16_t hp = 20, std::uint16_t maxHp = 20) {
        // The entry is dereferenced without a check, so the type must be one the index table
        // knows.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(type);
        return Place(entry.family, entry.level, hp, maxHp);
    }
    // A monster with its extension record; an inventory item is the
    // snapshot's template of new held items.
    sim::CharaBuilder Place(std::uint16_t family, std::uint16_t level, std::uint16_t hp = 20,
                            std::uint16_t maxHp = 20, const std::string& name = "ケルナ") {
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        sim::CharaBuilder monster = PlaceMonster(family, level, hp, maxHp, name);
        monster.WithExtRecord();
        // WithExtRecord has to come first, as this byte lies in the record it attaches. Clearing
        // it gives each monster placed in turn at kRecord the same start, whatever the hack did to
        // the one before.
        Mem().SetU8(game.ExtRecord(kRecord), 0);
        return monster;
    }
    std::uint16_t MonsterU16(game::ObjField<std::uint16_t> field) { return Mem().Get(game.Record(kRecord) + field); }
    // Collects raw bytes up to the first zero, which is not included; a text that starts with zero
    // gives an empty string. There is no length limit, so the text must be terminated.
    std::string Text(GameAddress at) {
        std::string text;
        for (std::uint8_t c = Mem().U8(at); c != 0; c = Mem().U8(at)) {
            text.push_back(static_cast<char>(c));
            at = at + 1;
        }
        return text;
    }
    std::string MonsterName() { return Text(game.Record(kRecord) + CharaRecord::kName.Offset()); }
    // A new item of the kind at the record, carried by the hero.
    void PlaceNewItemAt(std::uint32_t index, std::uint16_t kind) {
        // The old record is cleared so that nothing of an earlier item stays. Both stamps are then
        // 0 and differ from the kind, unlike the template item in Place, whose stamps equal its
        // kind 2.
        ClearRecord(index);
        game.Item(index)
            .Kind(kind)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
};

// ---- Custom items and starting pots.

TEST_F(TsuboNoDoukutsu, InitRegistersThePotAndTheHammer) {
    const Tsubo& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    // Comparing vectors checks the order of registration as well as the kinds, and rejects an
    // extra entry.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{391, 639}));
}

// ---- The hero.

TEST_F(TsuboNoDoukutsu, HeroHeldAtLevelOneWithFifteenHp) {
    Play();
    // Level, experience, HP and maximum HP all start off the values the hack holds, so each
    // expectation below needs a real write.
    SetHeroU16(CharaRecord::kLevel.Offset(), 5);
    Mem().SetU32(HeroAt(CharaRecord::kExperience.Offset()), 200);
    SetHeroU16(CharaRecord::kHp.Offset(), 40);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 40);
    SetHeroU8(CharaRecord::kByte482.Offset(), 32);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kLevel.Offset()), 1);
    EXPECT_EQ(Mem().U32(HeroAt(CharaRecord::kExperience.Offset())), 0u);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 15);
    EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), 15);
    // The held-level byte waits for a new turn.
    EXPECT_EQ(HeroU8(CharaRecord::kByte482.Offset()), 32);
    // Play left the turn counter at 10, so 11 is the first new turn the hack sees; only now does
    // the byte go from 32 to 34.
    NewTurn(11);
    EXPECT_EQ(HeroU8(CharaRecord::kByte482.Offset()), 34);
    // Held, the hero is not written again.
    NewTurn(12);
    EXPECT_FALSE(RecordWritten(ObjTable::kHeroRecord));
}

// ---- The last floor.

TEST_F(TsuboNoDoukutsu, Floor98LeadsToFloor99OnTheNextNewTurn) {
    // Floor 97 is the control: it goes through the same steps and its floor number must stay 97.
    for (const std::uint16_t floor : {97, 98}) {
        SCOPED_TRACE(floor);
        Play(floor, 10);
        DriverTick();
        // A tick within the same turn must not change the number yet, even on floor 98.
        EXPECT_EQ(StateWords(336, 1), Words{floor});
        NewTurn(11);
        const std::uint16_t after = floor == 98 ? 99 : floor;
        EXPECT_EQ(StateWords(336, 1), Words{after});
        // The snapshot has to agree with memory, or code reading the floor from it would still see
        // 98 after the word at +336 became 99.
        EXPECT_EQ(game::TheGameSnapshot().floorIndex, after);
        // The current floor is the game's.
        EXPECT_EQ(StateWords(340, 1), Words{floor});
    }
}

// ---- Floor start.

TEST_F(TsuboNoDoukutsu, MapWordsByFloorNumber) {
    struct Case {
        std::uint16_t floorNumber;
        std::uint16_t a, b;
    };
    // The cases sit at the edges of the ranges: 10 and 11, 30 and 31, 92 and 93. Numbers 0 and 100
    // lie outside floors 1 to 99 and get 5 and 4, the same pair as floor 10.
    const Case cases[] = {{0, 5, 4},  {10, 5, 4}, {11, 5, 5}, {30, 5, 5}, {31, 6, 5},
                          {92, 6, 5}, {93, 9, 4}, {99, 9, 4}, {100, 5, 4}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floorNumber);
        Dungeon().Enter(5);
        // The marker is none of the expected values, so a word that still holds it was not
        // written.
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
        // Only the floor number varies; the current floor stays the 5 entered above. That lets
        // numbers such as 0 and 100 be tried without starting a floor there.
        Mem().SetU16(State() + 336, c.floorNumber);
        Tick();
        Run(&hack::VeyraHack::Cds1Map);
        // The first two words must stay untouched, and only the fifth and sixth, at +358 and +360,
        // depend on the floor number. For 31 the eight words are marker, marker, 5, 0, 6, 5, 8, 9.
        EXPECT_EQ(StateWords(350, 8), (Words{kMarker, kMarker, 5, 0, c.a, c.b, 8, 9}));
    }
    // Every row read from the section must hold the same 17 values, so the result does not depend
    // on which row the game uses. The same holds for section 4 below.
    for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) {
        EXPECT_EQ(row, (Words{200, 0, 0, 0, 10, 10, 0, 10, 0, 0, 0, 0, 0, 0, 10, 0, 0}));
    }
    for (const Words& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) {
        EXPECT_EQ(row, (Words{0, 3, 1, 4, 4, 0, 2, 3, 6, 4, 2, 16, 0, 0, 2, 2, 0}));
    }
}

TEST_F(TsuboNoDoukutsu, FloorStartPatches) {
    Play();
    // Filled with 9 so that the thirty zeros expected after the floor start can only come from a
    // write.
    for (std::uint32_t k = 0; k < 30; ++k) Mem().SetU8(State() + 398 + k, 9);
    StartFloor(7);
    // The ITEM script: five bytes as they were, six no-ops.
    EXPECT_EQ(BlockBytes(0x82BFB, 11), (Bytes{0x1F, 0xB0, 0x01, 0x00, 0x05, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(BlockBytes(0xB7B08, 1), Bytes{0x50});
    EXPECT_EQ(BlockBytes(0xB7B57, 1), Bytes{0x00});
    EXPECT_EQ(BlockBytes(0xB7B9E, 1), Bytes{0x00});
    EXPECT_EQ(BlockBytes(0x843F5, 1), Bytes{0x0F});
    EXPECT_EQ(BlockBytes(0x84514, 1), Bytes{0x0F});
    // The TALK script.
    EXPECT_EQ(BlockBytes(0xA28CB, 3), (Bytes{0x1E, 0x00, 0x01}));
    // Eight times the byte 6, the same value as the no-ops checked in the ITEM script above.
    EXPECT_EQ(BlockBytes(0xA26AF, 8), Bytes(8, 0x06));
    EXPECT_EQ(Mem().Bytes(State() + 398, 30), Bytes(30, 0));
    // Of the 15 columns only the one at index 2 carries a weight, so each row of the section
    // leaves a single choice.
    Words weights(15, 0);
    weights[2] = 50;
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
    Words section5(13, 0);
    section5[0] = 50;
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, section5);
    // The shared patches are in place already: making them again changes no byte.
    const Bytes patched = WholeBlock();
    // The arguments must match what the hack passed at the floor start. A different value would
    // change a byte here and fail the comparison of the whole block, which also catches a patch
    // the hack left out.
    Run([] {
        game::PatchBraceletSites(95, 1);
        game::PatchGameSeqC72D4(15);
        game::PatchCampBraceletSwapPrompt(1);
        game::PatchItemEquipRefusal(1);
        game::PatchMain1000E(40, 1);
    });
    EXPECT_EQ(WholeBlock(), patched);
    // Shows that the script differs from the pristine bytes. Its first five bytes are kept, so the
    // difference lies in the six no-ops.
    EXPECT_NE(BlockBytes(0x82BFB, 11), Pristine(0x82BFB, 11));
}

// Bracelet 89 worn puts 1 at the three CHR sites; taken off, the pristine
// bytes come back on the next new turn.
TEST_F(TsuboNoDoukutsu, Bracelet89SwitchesTheChrBytesOnNewTurns) {
    const std::uint32_t sites[] = {0x2D290, 0x2D2AA, 0x2D2D1};
    const auto siteBytes = [&] {
        Bytes bytes;
        for (const std::uint32_t site : sites) bytes.push_back(BlockBytes(site, 1)[0]);
        return bytes;
    };
    Bytes pristine;
    for (const std::uint32_t site : sites) pristine.push_back(Pristine(site, 1)[0]);
    // If the pristine bytes were already three 1s, the checks below could not tell the patched
    // state from the restored one, so the test stops here.
    ASSERT_NE(pristine, Bytes(3, 1));
    Play();
    sim::WearKinds(game, {89});
    NewTurn(11);
    EXPECT_EQ(siteBytes(), Bytes(3, 1));
    sim::WearKinds(game, {});
    // A tick without a new turn: the bracelet is off, but the three bytes must still be 1 until
    // turn 12 begins.
    DriverTick();
    EXPECT_EQ(siteBytes(), Bytes(3, 1));
    NewTurn(12);
    EXPECT_EQ(siteBytes(), pristine);
}

// ---- Monster statuses.

TEST_F(TsuboNoDoukutsu, StatusTableAndErekiLevels) {
    using Rec = game::MonsterStatusRecord;
    using Expect = sim::ExpectedStatus;
    const std::initializer_list<game::StatusWord> k2To16{Rec::kRoutine2,  Rec::kRoutine8,  Rec::kRoutine10,
                                                         Rec::kRoutine12, Rec::kRoutine14, Rec::kRoutine16};
    const std::initializer_list<game::StatusWord> k2To12{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                         Rec::kRoutine12};
    // Values shared by types 290, 276 and 323. A case can chain further writes after it, and the
    // later one counts: 323 ends with 0x4840 in kWord28 instead of the 0x40 set here.
    const auto cave = [](Expect e) {
        return e.W(Rec::kWord28, 0x40).B(Rec::kSleep, 192).B(Rec::kDropRate, 3).B(Rec::kWake46, 192).B(
            Rec::kWake47, 192).W(Rec::kDropItem, 0);
    };
    // Types 137, 20 and 160 share this shape: the first four routines get 64, but kRoutine14 and
    // kRoutine16 get 46. The fourth stat is 2 for each, and the level limit is 1.
    const auto box = [&](int type, std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t exp,
                         std::uint16_t word28) {
        return Expect(type)
            .S(hp, attack, defence, 2, exp)
            .From(k2To12, 64)
            .From({Rec::kRoutine14, Rec::kRoutine16}, 46)
            .W(Rec::kWord28, word28)
            .B(Rec::kErekiLevelLimit, 1);
    };
    struct Case {
        int type;
        Expect expected;
    };
    // Whole records are compared, so a field that a case does not name must keep its starting
    // value. Types 15 and 165 change in the level limit alone, and 166 has nothing chained, which
    // makes it the control next to 165.
    const Case cases[] = {
        {290, cave(Expect(290).S(50, 35, 10, 2, 1).From(k2To16, 200))},
        {276, cave(Expect(276).S(84, 53, 15, 2, 1).From(k2To16, 200)).W(Rec::kRoutine18, 2348)},
        {174, Expect(174)
                  .S(25, 12, 5, 2, 1)
                  .From(k2To16, 200)
                  .W(Rec::kRoutine24, 2366)
                  .B(Rec::kSleep, 0)
                  .B(Rec::kDropRate, 255)
                  .B(Rec::kWake46, 0)
                  .B(Rec::kWake47, 255)
                  .W(Rec::kDropItem, 216)},
        {194, Expect(194)
                  .S(54, 40, 4, 2, 1)
                  .W(Rec::kRoutine18, 2348)
                  .W(Rec::kWord28, 0x80C1)
                  .B(Rec::kSleep, 192)
                  .B(Rec::kWake46, 192)
                  .B(Rec::kWake47, 192)},
        {323, cave(Expect(323).S(50, 35, 12, 2, 1).From(k2To16, 200)).W(Rec::kRoutine18, 2348).W(Rec::kWord28, 0x4840)},
        {27, Expect(27).S(66, 50, 5, 2, 0).From(k2To12, 64).W(Rec::kWord28, 0x40).B(Rec::kErekiLevelLimit, 1)},
        {137, box(137, 70, 55, 7, 1, 0x40)},
        {20, box(20, 25, 12, 5, 0, 0x40)},
        {160, box(160, 50, 35, 12, 0, 0x4040)},
        {15, Expect(15).B(Rec::kErekiLevelLimit, 1)},
        {165, Expect(165).B(Rec::kErekiLevelLimit, 1)},
        {166, Expect(166)},
    };
    Play();
    StartFloor(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(c.type)), c.expected.record);
    }
}

// ---- Monsters.

TEST_F(TsuboNoDoukutsu, MonsterNamesByTypeOnce) {
    Play();
    // The monster is placed under the default name, so the expected name can only come from the
    // hack's table. The second tick must find it in place and write nothing.
    PlaceType(290);
    DriverTick();
    EXPECT_EQ(MonsterName(), "ギョロつきヘビ+");
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    // A type outside the table keeps its name.
    PlaceType(200);
    DriverTick();
    EXPECT_EQ(MonsterName(), "ケルナ");
}

// The box death needs two things at once: a monster of the right kind and level, and +412 at
// 0xFFFF. The first two placements each break one of them and keep their 20 HP. Each placement is
// followed by a turn number not used before, because the check runs on new turns.
TEST_F(TsuboNoDoukutsu, ErekiBoxMonstersDieHoldingTheirBox) {
    Play();
    // Level 1 of kind 119 is no box monster.
    Place(119, 1).Set(CharaRecord::kLetPassCounter, 0xFFFF);
    NewTurn(11);
    EXPECT_EQ(MonsterU16(CharaRecord::kHp), 20);
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + CharaRecord::kHeldItems[0].Offset()), 0u);
    // A box monster already boxed (+412 not 0xFFFF) is left.
    Place(119, 3).Set(CharaRecord::kLetPassCounter, 0);
    NewTurn(12);
    EXPECT_EQ(MonsterU16(CharaRecord::kHp), 20);

    // Level 3 and 0xFFFF together meet both conditions. The experience starts at 9 so that the 0
    // expected below shows it was taken away.
    Place(119, 3).Set(CharaRecord::kLetPassCounter, 0xFFFF).Set(CharaRecord::kExperienceGiven, 9);
    NewTurn(13);
    EXPECT_EQ(MonsterU16(CharaRecord::kHp), 0);
    EXPECT_EQ(MonsterU16(CharaRecord::kLetPassCounter), 1);
    EXPECT_EQ(MonsterU16(CharaRecord::kDeadMark), 1);
    EXPECT_EQ(MonsterU16(game::ObjField<std::uint16_t>{404}), 0x1005);
    EXPECT_EQ(MonsterU16(CharaRecord::kExperienceGiven), 0);
    // The death table field holds an address, here the start of the object table, and not an
    // index.
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + CharaRecord::kDeathTable.Offset()), game.ObjTable().Value());
    const GameAddress box{Mem().U32(game.Record(kRecord) + CharaRecord::kHeldItems[0].Offset())};
    // The held item slot is an address too, and 0 when the monster holds nothing, as with level 1
    // above. The reads below go through it, so the test stops unless it points at an object
    // record.
    ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
    EXPECT_EQ(Mem().U16(box + game::ObjRecord::kKind.Offset()), 536);
    // The box takes its look and texts on the next new turn.
    NewTurn(14);
    EXPECT_EQ(Mem().U8(box + ItemRecord::kLook.Offset()), 19);
    EXPECT_EQ(Text(box + ItemRecord::kOwnNameText.Offset()), "ガンたれヘビ");
    EXPECT_EQ(Text(box + ItemRecord::kOwnSecondText.Offset()), "がんたれへびのはこ");
    EXPECT_EQ(Text(box + ItemRecord::kOwnThirdText.Offset()), "へび");
}

// Kinds 76-132 with +399 at 17-71 wake at full HP; half the draws end their
// anger, the others speed them up.
TEST_F(TsuboNoDoukutsu, WakingMonstersCalmOrHasten) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t byte399;
        int draw;
        bool wakes;
        std::uint16_t anger, speed;
    };
    // Draw 127 is the last that calms: anger goes from 5 to 0xFFFF and speed stays 2. Draw 128 is
    // the first that hastens: anger stays 5 and speed becomes 4. The other rows test the limits:
    // byte 72 and kinds 75 and 133 fall just outside and leave the monster at 5 HP with its byte
    // unchanged, while kind 76 is the lowest that wakes.
    const Case cases[] = {
        {100, 17, 127, true, 0xFFFF, 2}, {100, 71, 128, true, 5, 4}, {100, 72, 0, false, 5, 2},
        {76, 40, 0, true, 0xFFFF, 2},    {133, 40, 0, false, 5, 2},  {75, 40, 0, false, 5, 2},
    };
    Play();
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << int{c.byte399} << " draw " << c.draw);
        Place(c.kind, 1, 5, 20, "ケルナ+").Set(game::ObjField<std::uint8_t>{399}, c.byte399).Set(
            CharaRecord::kAngerCounter, 5);
        // The pass alone: the driver's table writes of a new turn draw too.
        SetTurns(turn++);
        // The one scripted draw decides between calming and hastening. A monster that wakes has
        // its byte at +399 cleared and its HP raised from 5 to the maximum of 20.
        Pass({c.draw});
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + 399), c.wakes ? 0 : c.byte399);
        EXPECT_EQ(MonsterU16(CharaRecord::kHp), c.wakes ? 20 : 5);
        EXPECT_EQ(MonsterU16(CharaRecord::kAngerCounter), c.anger);
        EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), c.speed);
    }
}

// The limit is strict: with a maximum of 20, 10 HP does nothing and 9 HP sets off the rage. A
// plain DriverTick is enough, with no new turn. The last tick shows that a raging monster is
// recognised and not written again.
TEST_F(TsuboNoDoukutsu, MasterChickenRagesBelowHalfHp) {
    // Family and level are looked up from type 280 so that Place can be called with HP on either
    // side of the limit.
    const game::MonsterIndexEntry chicken = *game::MonsterIndexEntryOf(280);
    Play();
    // At half HP nothing.
    Place(chicken.family, chicken.level, 10, 20, "マスターチキン+");
    DriverTick();
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), 2);
    Place(chicken.family, chicken.level, 9, 20, "マスターチキン+");
    DriverTick();
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), 4);
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[1]), 4);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kPairByte148.Offset()), 1);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kPairByte504.Offset()), 2);
    // Once raging it is left.
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

// ---- Items.

TEST_F(TsuboNoDoukutsu, NewItemsBlessedIdentifiedAndBraceletValues) {
    Play();
    // The item starts cursed, and the exact comparison below shows that the curse is gone as well
    // as the two flags set.
    PlaceItem(278, 0, ItemRecord::kFlagCursed);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified);
    PlaceItem(89);
    // The bracelet takes two draws: 3 and 1 give a durability of 6 and a second value of 3. Unlike
    // item 278 it is identified but not blessed.
    Pass({3, 1});
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 6);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 3);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagIdentified);
    // Known items are left.
    PlaceKnownItem(278).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagCursed);
}

// One carried new item becomes the hammer at the start of floor 6, while
// the floor state's counter of changed items is still 0.
TEST_F(TsuboNoDoukutsu, OneCarriedItemBecomesTheHammerOnFloor6) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t counter;
        int hammers;
    };
    // Only floor 6 with the counter at 0 gives a hammer. Floors 5 and 7 show that it belongs to
    // that floor alone, and a counter of 1 shows that an earlier change blocks it.
    const Case cases[] = {{5, 0, 0}, {6, 0, 1}, {6, 1, 0}, {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " counter " << int{c.counter});
        // The hack is selected one floor earlier, then the floor is entered with the turn counter
        // at 0, so that the tick below sees a real floor start.
        Play(c.floor - 1);
        Dungeon().Enter(c.floor);
        SetTurns(0);
        Mem().SetU8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter.Offset(), c.counter);
        Tick();
        // Two equal items are placed so that the expected count of 1 also proves the second one is
        // not changed.
        PlaceNewItemAt(kRecord, 159);
        PlaceNewItemAt(kRecord + 1, 159);
        DriverTick();
        // Each comparison counts as 0 or 1, so the sum is the number of hammers whichever of the
        // two records was changed.
        const int hammers = (ItemValue(ItemRecord::kKind) == 639) + (ItemValue(ItemRecord::kKind, kRecord + 1) == 639);
        EXPECT_EQ(hammers, c.hammers);
        // Both are identified either way.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, kRecord + 1) & ItemRecord::kFlagIdentified,
                  ItemRecord::kFlagIdentified);
    }
}

}  // namespace
