// The Readjustment pair's identity, custom items and traps, floor-start
// bytes, monster statuses, hero caps and technique rules against the
// simulated game through the real selection, driver and per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "items/original_item_staff.h"
#include "readjustment_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

// Plays two related hacks, Readjustment and its Hard variant, in dungeon types 15, 16, 17 and 22
// and checks what each leaves in the game's memory. Play selects a hack in a dungeon type; a test
// then often plants a marker value the rule would never produce, drives one step (StartFloor,
// NewTurn, DriverTick or a single hook through Run) and reads the bytes back. Markers have to go
// in after Play and before the step, or a leftover value could pass for a write. Where the
// variants differ, the same check runs on both, so a rule leaking from one into the other shows
// up.
constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kGinneko = 17;
constexpr std::uint8_t kChouhi = 22;

// These name two status words by their index in kRoutines; the status tests expect 2358 in the
// first and 2360 in the second.
constexpr game::StatusWord kWord20 = Rec::kRoutines[10];
constexpr game::StatusWord kWord22 = Rec::kRoutines[11];

class ReadjustmentSetup : public sim::ReadjustmentTest {
protected:
    // The hero record is looked up again on each call, so no address is held across a later Play
    // or floor start.
    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    std::uint8_t BlockByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    // Field +10 of a trap kind's record in the game.
    int TrapValue(std::uint16_t kind) {
        // The value leaves the Run callback through a captured local, which holds 0 until the
        // callback has run.
        int value = 0;
        Run([&] { value = game::TrapDataValueAt(kind, game::DataOffset{10}, 2); });
        return value;
    }
    // The index counts bytes, not words: 16, 18 and 20 are three neighbouring 16-bit words, so an
    // index has to be even to hit a word's start.
    game::GameAddress EffectWord(std::uint8_t index) {
        return (game.ObjTable() + game::GameWorkArea::kEffectWords).address + index;
    }
};

TEST_F(ReadjustmentSetup, IdentityAndRegistrations) {
    Readjustment& r = Play<Readjustment>(kHakuja);
    EXPECT_EQ(r.GetHackName(), "Readjustment");
    EXPECT_EQ(r.GetVersion(), "3.4.94");
    // Types 2 and 18 stand for dungeons outside the set; 18 lies between two accepted types, so a
    // plain range test from 15 to 22 would fail here.
    for (const std::uint8_t type : {2, 15, 16, 17, 18, 22}) {
        const bool plays = type == 15 || type == 16 || type == 17 || type == 22;
        EXPECT_EQ(r.CanPlayDungeon(type), plays) << int{type};
    }
    // The order is part of the check: the staffs are compared position by position, and the damage
    // staff below is taken from index 3, kind 383.
    const std::vector<std::uint16_t> staffKinds{380, 378, 382, 383};
    ASSERT_EQ(r.OriginalItems().size(), staffKinds.size());
    for (std::size_t k = 0; k < staffKinds.size(); ++k) EXPECT_EQ(r.OriginalItems()[k].itemKind, staffKinds[k]);
    // The pointer form of dynamic_cast gives null on a wrong type, and the ASSERT after it ends
    // the test before the pointer is used.
    const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(r.OriginalItems()[3].item.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->routineId, 4076);
    EXPECT_EQ(damage->damage, 25);
    EXPECT_TRUE(r.OriginalTraps().empty());

    Hard& h = Play<Hard>(kHakuja);
    EXPECT_EQ(h.GetHackName(), "ReadjustmentHard");
    EXPECT_EQ(h.GetVersion(), "1.1.20");
    EXPECT_TRUE(h.CanPlayDungeon(22));
    EXPECT_TRUE(h.OriginalItems().empty());
    // This has to be an ASSERT because both entries are indexed right below. The reference casts
    // throw std::bad_cast if a trap has another type, which also fails the test.
    ASSERT_EQ(h.OriginalTraps().size(), 2u);
    const auto& seal = dynamic_cast<const Hard::OriginalTrapFuuinbasami_l&>(*h.OriginalTraps()[0].trap);
    EXPECT_EQ(h.OriginalTraps()[0].trapKind, 10);
    EXPECT_EQ(seal.trapDataValue, 5);
    EXPECT_EQ(seal.parameter, 0xFF);
    const auto& stairs = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*h.OriginalTraps()[1].trap);
    EXPECT_EQ(h.OriginalTraps()[1].trapKind, 24);
    EXPECT_EQ(stairs.trapDataValue, 100);
}

// The mode follows the dungeon type at each floor start; another type keeps it.
TEST_F(ReadjustmentSetup, DungeonModePerType) {
    // Selecting the hack alone leaves the mode at 0, even in type 17 whose mode is 2; only the
    // floor start in the loop below sets it.
    EXPECT_EQ(Play<Readjustment>(kGinneko).dungeonMode, 0);
    const std::pair<std::uint8_t, std::int32_t> cases[] = {{15, 1}, {16, 0}, {17, 2}, {22, 3}};
    for (const auto& [type, mode] : cases) {
        Readjustment& r = Play<Readjustment>(type);
        // 7 is no type's mode, so type 16's expected 0 proves a write and not just the initial
        // value.
        r.dungeonMode = 7;
        StartFloor(6);
        EXPECT_EQ(r.dungeonMode, mode) << int{type};
    }
    OnFloor(2, 5);
    // Dungeon type 2 is not one the hack plays. The mode is preset to 3, then floor 6 is entered
    // with the turn counter at 0, and both ticks have to leave the 3 in place.
    Hard& h = Select<Hard>();
    h.dungeonMode = 3;
    game.EnterDungeon(2, 6);
    SetTurns(0);
    Tick();
    DriverTick();
    EXPECT_EQ(h.dungeonMode, 3);
}

// Type 17: R sets every listed trap, H none; H's two TRAP bytes by floor.
TEST_F(ReadjustmentSetup, TrapValuesPerType) {
    struct Listed {
        std::uint16_t kind, value;
    };
    // Each pair is a trap kind and the value expected in field +10 of its record after the floor
    // start.
    const Listed ginneko[] = {{38, 5},   {35, 5},  {5, 5},   {10, 5},  {33, 5},  {11, 5},  {12, 5},  {13, 5},
                              {14, 5},   {15, 5},  {6, 5},   {34, 5},  {16, 5},  {36, 5},  {8, 5},   {7, 10},
                              {39, 10},  {23, 10}, {21, 10}, {37, 10}, {4, 10},  {27, 10}, {17, 12}, {18, 12},
                              {32, 20},  {30, 20}, {31, 20}, {28, 100}, {19, 100}, {29, 100}, {20, 100}};
    Play<Hard>(kGinneko);
    // Run returns the writes the hook made, so an empty list means Hard's trap hook touched
    // nothing in type 17.
    EXPECT_TRUE(Run(&hack::VeyraHack::Cds1Trap).empty());
    Play<Readjustment>(kGinneko);
    StartFloor(6);
    for (const Listed& l : ginneko) EXPECT_EQ(TrapValue(l.kind), l.value) << "R kind " << l.kind;

    Play<Readjustment>(kChouhi);
    StartFloor(6);
    for (const Listed l : {Listed{18, 100}, {32, 100}, {17, 100}, {25, 12}, {26, 15}, {27, 20}}) {
        EXPECT_EQ(TrapValue(l.kind), l.value) << "R 22 kind " << l.kind;
    }
    Play<Hard>(kChouhi);
    StartFloor(6);
    // In type 22 Hard gives these kinds one common value, while Readjustment above spreads 25, 26
    // and 27 over 12, 15 and 20.
    for (const std::uint16_t kind : {4, 10, 25, 26, 27, 35}) EXPECT_EQ(TrapValue(kind), 100) << "H 22 kind " << kind;

    // The pairs sit on both sides of each change: up to 33 the byte is 30, from 34 to 66 it is 50,
    // from 67 to 99 it is 100, and floor 100 drops back to 30.
    const std::pair<std::uint16_t, std::uint8_t> floors[] = {{33, 30}, {34, 50}, {66, 50},
                                                             {67, 100}, {99, 100}, {100, 30}};
    for (const auto& [floor, value] : floors) {
        // Play stands one floor lower so that StartFloor is a real change of floor, for example
        // from 33 to 34.
        Play<Hard>(kUraHakuja, floor - 1);
        StartFloor(floor);
        EXPECT_EQ(BlockByte(0x8AC3A), value) << floor;
        EXPECT_EQ(BlockByte(0x8E32E), value) << floor;
        EXPECT_EQ(TrapValue(32), 100);
        EXPECT_EQ(TrapValue(17), 100);
    }
}

TEST_F(ReadjustmentSetup, ItemMapAndHouseBytes) {
    const std::array<std::pair<std::uint32_t, std::uint8_t>, 7> itemBytes{
        {{0x8868F, 0x53}, {0x886C5, 0x54}, {0x886C9, 0x0A}, {0x886D0, 0xA6}, {0x886D4, 0x0A}, {0x886E5, 0x58},
         {0x886E9, 0x00}}};
    for (const std::uint8_t type : kReadjustedTypes) {
        SCOPED_TRACE(int{type});
        Play<Hard>(type);
        // A byte never equals its own complement (0x53 becomes 0xAC), so each value read back
        // later must have been written by the floor start.
        for (const auto& [offset, value] : itemBytes) Mem().SetU8(Block() + offset, static_cast<std::uint8_t>(~value));
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        // Eight 16-bit words from state offset 350 to 364 get a marker, which tells an untouched
        // word from one that was set.
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(state + 350 + 2 * k, 0x7777);
        StartFloor(6);
        for (const auto& [offset, value] : itemBytes) EXPECT_EQ(BlockByte(offset), value) << offset;
        for (std::uint32_t k = 0; k < 8; ++k) {
            // Only type 22 sets words here, at k 2 and 3, which are state offsets 354 and 356;
            // both become 3 and the other six keep the marker.
            const bool set = type == kChouhi && (k == 2 || k == 3);
            EXPECT_EQ(Mem().U16(state + 350 + 2 * k), set ? 3 : 0x7777) << k;
        }
    }
}

// The item argument at 0x77DF7 of each class; Hard in type 22 takes item
// category 10 out of every section-1 row, the other weights kept.
TEST_F(ReadjustmentSetup, ItemArgumentAndHardWeights) {
    for (const std::uint8_t type : {kHakuja, kChouhi}) {
        for (const bool hard : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (hard ? " H" : " R"));
            if (hard) {
                Play<Hard>(type);
            } else {
                Play<Readjustment>(type);
            }
            // The rows are read before the floor start and edited into the expectation, so the
            // final comparison also catches a change to any other weight.
            auto rows = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            StartFloor(6);
            EXPECT_EQ(BlockByte(0x77DF7), hard ? 100 : 255);
            if (hard && type == kChouhi) {
                // Without a weight above zero to begin with, clearing column 10 would prove
                // nothing, so the test stops here if the block has none.
                ASSERT_NE(rows.front()[10], 0);
                for (auto& row : rows) row[10] = 0;
            }
            EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15), rows);
        }
    }
}

// Type 17's section-7 rows, their first value 15 from floor 51; other types keep theirs.
TEST_F(ReadjustmentSetup, GinnekoHouseRows) {
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{50, 30}, {51, 15}};
    for (const auto& [floor, first] : cases) {
        // The floor before is played first, so with 51 the start crosses the threshold: floor 50
        // expects 30 and floor 51 expects 15.
        Play<Hard>(kGinneko, floor - 1);
        StartFloor(floor);
        const std::vector<std::uint16_t> expected{first, 1, 1, 1, 1, 0, 0, 1, 1};
        for (const auto& row : sim::SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, expected) << floor;
    }
    // Floors 51 and 52 are already past type 17's threshold, so its rule would show here if it
    // also ran in type 15.
    Play<Readjustment>(kHakuja, 51);
    const auto before = sim::SectionRows(Mem(), game::kSection7, 6, 9);
    StartFloor(52);
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection7, 6, 9), before);
}

// Hard's turn limit word by dungeon type and its technique fields.
TEST_F(ReadjustmentSetup, HardVeyraAndTechniquePatches) {
    // Read with the high byte first, the pairs are 0x00FA = 250 for types 15 and 16, and 0x015E =
    // 350 for types 17 and 22.
    const std::pair<std::uint8_t, std::vector<std::uint8_t>> cases[] = {
        {kHakuja, {0x00, 0xFA}}, {kUraHakuja, {0x00, 0xFA}}, {kGinneko, {0x01, 0x5E}}, {kChouhi, {0x01, 0x5E}}};
    for (const auto& [type, bytes] : cases) {
        Play<Hard>(type);
        StartFloor(6);
        EXPECT_EQ(Mem().Bytes(Block() + 0xC72D4, 2), bytes) << int{type};
        std::array<int, 3> fields{};
        // The three technique fields are read together inside Run; 296, 297 and 293 must give 5,
        // 10 and 8 in all four dungeon types.
        Run([&] {
            fields = {game::HigiValueAt(296, game::DataOffset{4}, 2), game::HigiValueAt(297, game::DataOffset{4}, 2),
                      game::HigiValueAt(293, game::DataOffset{4}, 2)};
        });
        EXPECT_EQ(fields, (std::array<int, 3>{5, 10, 8})) << int{type};
    }
    Play<Readjustment>(kHakuja);
    // The bytes are taken after Play and before the floor start, so the comparison shows that
    // Readjustment's floor start leaves this word alone.
    const std::vector<std::uint8_t> before = Mem().Bytes(Block() + 0xC72D4, 2);
    StartFloor(6);
    EXPECT_EQ(Mem().Bytes(Block() + 0xC72D4, 2), before);
}

// Hard draws the ITEM byte at every new turn, GetRandom() % 11 + 10.
TEST_F(ReadjustmentSetup, HardItemByteOnEveryNewTurn) {
    Play<Hard>(kHakuja);
    // The draws cover both ends and the wrap: 10 % 11 + 10 = 20, 11 % 11 + 10 = 10 again, and 16 %
    // 11 + 10 = 15.
    const std::pair<int, std::uint8_t> cases[] = {{0, 10}, {10, 20}, {11, 10}, {16, 15}};
    for (const auto& [draw, value] : cases) {
        RunDrawing({draw}, &hack::VeyraHack::Cds3Item);
        EXPECT_EQ(BlockByte(0x7A663), value) << draw;
    }
    // The same byte again writes nothing.
    EXPECT_TRUE(RunDrawing({16}, &hack::VeyraHack::Cds3Item).empty());
    // Zero lies outside 10 to 20, so the range check passes only if the new turn wrote the byte.
    // No draw is supplied here, which is why a range is checked and not one value.
    Mem().SetU8(Block() + 0x7A663, 0);
    NewTurn(11);
    EXPECT_GE(BlockByte(0x7A663), 10);
    EXPECT_LE(BlockByte(0x7A663), 20);
    // R leaves the byte.
    Play<Readjustment>(kHakuja);
    // 99 can't come from Hard's formula, so the byte would give away a draw made by Readjustment
    // even with the draw of 0 supplied.
    Mem().SetU8(Block() + 0x7A663, 99);
    NewTurn(20, {0});
    EXPECT_EQ(BlockByte(0x7A663), 99);
}

// Types 171-173: R keeps what this floor cached, H replaces it; the sleep
// bytes of 215, 216 and 252 by their thresholds.
TEST_F(ReadjustmentSetup, MonsterStatuses) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "H" : "R");
        // Both branches return references and Hard derives from Readjustment, so the result is a
        // base reference to the selected hack itself, not a copy.
        Readjustment& hack = hard ? Play<Hard>(kHakuja) : Play<Readjustment>(kHakuja);
        // The cached entry starts from the pristine status and differs in one word, set to 1, a
        // value the hook does not write. It has to be stored before the hook runs, or there would
        // be nothing to keep.
        MonsterStatusAll cached(Monster(172), game::DataSource::kPristine);
        cached.Status().Set(kWord20, 1);
        hack.monsterStatus.Put(Monster(172), cached);
        Run(&hack::VeyraHack::Cds1MonsterStatus);
        for (const int type : {171, 172, 173}) {
            const MonsterStatusAll& s = hack.monsterStatus.Statuses().at(Monster(type));
            // Only 172 was cached, so only there does Readjustment keep the 1; 171 and 173 get
            // 2358 under both hacks. The kept entry's second word is not checked, as it still
            // holds the pristine value.
            const bool kept = !hard && type == 172;
            EXPECT_EQ(s.Status()[kWord20], kept ? 1 : 2358) << type;
            if (!kept) {
                EXPECT_EQ(s.Status()[kWord22], 2360) << type;
            }
        }
    }
    struct Case {
        int type;
        std::uint16_t floor;
        std::array<std::uint8_t, 3> bytes;
    };
    // Each type is tried on the last floor before its threshold and on the threshold itself: 215
    // changes at floor 18, 216 at 77 and 252 at 10. The three bytes are kSleep, kWake46 and
    // kWake47, in that order.
    const Case cases[] = {{215, 17, {255, 255, 255}}, {215, 18, {204, 64, 128}}, {216, 76, {0, 0, 0}},
                          {216, 77, {204, 64, 128}},  {252, 9, {0, 0, 0}},       {252, 10, {204, 128, 128}}};
    for (const Case& c : cases) {
        Readjustment& hack = Play<Readjustment>(kUraHakuja, c.floor);
        Run(&hack::VeyraHack::Cds1MonsterStatus);
        const MonsterStatusAll& s = hack.monsterStatus.Statuses().at(Monster(c.type));
        const std::array<std::uint8_t, 3> bytes{s.Status()[Rec::kSleep], s.Status()[Rec::kWake46],
                                                s.Status()[Rec::kWake47]};
        EXPECT_EQ(bytes, c.bytes) << c.type << " F " << c.floor;
    }
}

// A hack derived from Readjustment that stores statuses its own way gets
// every status through its own store.
class CountingReadjustment : public hack::ProfiledHack<CountingReadjustment, hacks::VeyraHackReadjustment> {
public:
    static constexpr hack::HackProfile kProfile{.name = "CountingReadjustment"};
    // The kind is noted first and the call then passed on to the base class, so the normal cache
    // is still filled. The last check of the test below reads that cache.
    void ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) override {
        stored.push_back(key.kind);
        VeyraHackReadjustment::ChangeMonsterStatusAll(key, status);
    }
    std::vector<int> stored;
};

TEST_F(ReadjustmentSetup, StatusesGoThroughTheCallersStore) {
    // The setup is done by hand, as a locally defined hack is selected: the dungeon is built,
    // floor 5 entered and a tick run before Select.
    UseDungeon(sim::DeepDungeonSpec(kHakuja));
    Dungeon().Enter(5);
    Tick();
    CountingReadjustment& hack = Select<CountingReadjustment>();
    Run(&hack::VeyraHack::Cds1MonsterStatus);
    std::vector<int> kinds;
    for (const int type : {171, 172, 173, 215, 216, 252}) kinds.push_back(Monster(type).kind);
    // Comparing whole vectors checks the order and the number of calls too: each of the six types
    // goes through the override exactly once.
    EXPECT_EQ(hack.stored, kinds);
    EXPECT_EQ(hack.monsterStatus.Statuses().at(Monster(171)).Status()[kWord20], 2358);
}

// Hard's caps: a level 55 taken down to 50 in one tick, a level byte of
// 150 ends the loop; the play-time limit of type 15.
TEST_F(ReadjustmentSetup, HardCapsAndPlayTime) {
    // Every value is set over its limit in type 16, and a single DriverTick has to bring them all
    // down: experience 800000 to 750000, Gitan 30001 to 30000, and the running counter at +400
    // from 3 to 0xFFFF.
    Play<Hard>(kUraHakuja);
    game.Hero()
        .Level(55)
        .Hp(300)
        .Set(CharaRecord::kMaxHp, 300)
        .Set(CharaRecord::kExperience, 800000)
        .Set(CharaRecord::kGitan, 30001)
        .Set(CharaRecord::StatusCounterAt(400), 3);
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(354)), 50);
    // Losing five levels also costs maximum HP, so it must end strictly below 250, and current HP
    // must not be left above the new maximum.
    EXPECT_LT(HeroU16(362), 250);
    EXPECT_LE(HeroU16(358), HeroU16(362));
    EXPECT_EQ(Mem().U32(HeroAt(128)), 750000u);
    EXPECT_EQ(Mem().U32(HeroAt(132)), 30000u);
    EXPECT_EQ(HeroU16(400), 0xFFFF);

    // In type 17 the level byte of 150 stays as it is and so does the experience, yet maximum HP
    // is still cut from 400 to 350.
    Play<Hard>(kGinneko);
    game.Hero().Level(150).Hp(100).Set(CharaRecord::kMaxHp, 400).Set(CharaRecord::kExperience, 1850000);
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(354)), 150);
    EXPECT_EQ(HeroU16(362), 350);
    EXPECT_EQ(Mem().U32(HeroAt(128)), 1850000u);

    // The limit is strict: a play time of exactly 864000 leaves the word at +444 at 0, and one
    // more sets it to 1.
    for (const std::uint32_t time : {864000u, 864001u}) {
        Play<Hard>(kHakuja);
        game.Hero().Set(CharaRecord::kDeadMark, 0);
        game.SetWorkArea(game::GameWorkArea::kPlayTime, time);
        DriverTick();
        EXPECT_EQ(HeroU16(444), time > 864000u ? 1 : 0) << time;
    }
    // R has no caps and no limit.
    Play<Readjustment>(kHakuja);
    // Level 60 and a play time of 2000000 are both beyond Hard's limits, so either rule would show
    // if Readjustment applied it.
    game.Hero().Level(60).Hp(300).Set(CharaRecord::kMaxHp, 300);
    game.Hero().Set(CharaRecord::kDeadMark, 0);
    game.SetWorkArea(game::GameWorkArea::kPlayTime, 2000000);
    DriverTick();
    EXPECT_EQ(Mem().U8(HeroAt(354)), 60);
    EXPECT_EQ(HeroU16(444), 0);
}

// The effect word of +402: emptied while the counter runs, 0 once it ended;
// a word at 0 already is not written.
TEST_F(ReadjustmentSetup, HardEffectWord) {
    for (const std::uint8_t type : {kHakuja, kChouhi}) {
        SCOPED_TRACE(int{type});
        Play<Hard>(type);
        game.Hero().Set(CharaRecord::StatusCounterAt(402), 4);
        // The 9 matches neither expected result, so both the 0xFFFF while the counter is 4 and the
        // later 0 have to be real writes.
        Mem().SetU16(EffectWord(2), 9);
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWord(2)), 0xFFFF);
        game.Hero().Set(CharaRecord::StatusCounterAt(402), 0);
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWord(2)), 0);
        // The word is already 0 by now, so this third tick must not write it. The recorded writes
        // are searched by address, since reading the value could not show a repeated write.
        const std::vector<Write> steady = DriverTick();
        for (const Write& write : steady) EXPECT_NE(write.first, EffectWord(2).Value());
    }
}

// +434 at 0xFFFF becomes 500 in R only; the techniques of type 22.
TEST_F(ReadjustmentSetup, HeroRulesOfReadjustment) {
    Play<Readjustment>(kHakuja);
    game.Hero().Set(CharaRecord::StatusCounterAt(434), 0xFFFF);
    DriverTick();
    EXPECT_EQ(HeroU16(434), 500);
    Play<Hard>(kHakuja);
    game.Hero().Set(CharaRecord::StatusCounterAt(434), 0xFFFF);
    DriverTick();
    EXPECT_EQ(HeroU16(434), 0xFFFF);

    // All four combinations of learned or not and Hard or not are run, because the techniques act
    // the same under both hacks and do nothing when not learned.
    for (const bool learned : {false, true}) {
        for (const bool hard : {false, true}) {
            SCOPED_TRACE(std::string(learned ? "learned" : "not learned") + (hard ? " H" : " R"));
            if (hard) {
                Play<Hard>(kChouhi);
            } else {
                Play<Readjustment>(kChouhi);
            }
            if (learned) LearnTechniques({324, 328, 325, 326, 327});
            // The flag byte and the four words are preset after learning and before the floor
            // start, so the change can be traced to StartFloor alone.
            game.Hero().Set(CharaRecord::kFlagByte101, 0);
            for (const std::uint8_t index : {0, 16, 18, 20}) Mem().SetU16(EffectWord(index), 5);
            StartFloor(6);
            // Only bit 0 is compared; the other bits of the byte at +101 may hold anything.
            EXPECT_EQ(Mem().U8(HeroAt(101)) & 0x01, learned ? 1 : 0);
            for (const std::uint8_t index : {0, 16, 18, 20}) {
                EXPECT_EQ(Mem().U16(EffectWord(index)), learned ? 0xFFFF : 5) << int{index};
            }
        }
    }
    // Technique 317: 50 thousandths of fullness a turn.
    for (const bool learned : {false, true}) {
        Play<Readjustment>(kChouhi);
        if (learned) LearnTechniques({317});
        DriverTick();
        // The thousandths start close to a full point to force a carry. The new turn on 13 adds
        // 150, three times 50, so 40 and 900 become 41 and 50; without the technique both stay.
        game.Hero()
            .Set(CharaRecord::kFullness, 40)
            .Set(CharaRecord::kFullnessThousandths, 900)
            .Set(CharaRecord::kMaxFullness, 100);
        NewTurn(13);
        EXPECT_EQ(HeroU16(368), learned ? 41 : 40);
        EXPECT_EQ(HeroU16(370), learned ? 50 : 900);
    }
    // Outside the floor start the techniques of the floor start do nothing.
    Play<Readjustment>(kChouhi);
    LearnTechniques({324, 328});
    DriverTick();
    // The values are reset after the driver tick, so only the new turn that follows could change
    // them.
    game.Hero().Set(CharaRecord::kFlagByte101, 0);
    Mem().SetU16(EffectWord(0), 5);
    NewTurn(11);
    EXPECT_EQ(Mem().U8(HeroAt(101)) & 0x01, 0);
    EXPECT_EQ(Mem().U16(EffectWord(0)), 5);
}

// Techniques 263, 300 and 301 are withdrawn on each new turn; nothing is
// written when none is held.
TEST_F(ReadjustmentSetup, WithdrawnTechniques) {
    Play<Readjustment>(kHakuja);
    // 320 is learned as a control: it is not withdrawn and must be the one flag left.
    LearnTechniques({263, 300, 301, 320});
    NewTurn(11);
    const std::vector<std::uint8_t> flags = Mem().Bytes(game::kHigiFlags.address, 12);
    // The expected bytes are built with the game's own flag helper, so the test does not repeat
    // which bit belongs to technique 320.
    game::HigiFlags expected{};
    game::ChangeHigiFlag(expected, 320, game::HigiFlagOp::kSet);
    EXPECT_EQ(flags, std::vector<std::uint8_t>(expected.begin(), expected.end()));
    const std::vector<Write> writes = NewTurn(12);
    for (const Write& write : writes) EXPECT_NE(write.first, game::kHigiFlags.address.Value());
}

TEST_F(ReadjustmentSetup, IdentificationInTypes17And22) {
    for (const std::uint8_t type : kReadjustedTypes) {
        Play<Readjustment>(type);
        // 3 is a marker: types 17 and 22 replace it with 0xFF, types 15 and 16 leave it. No
        // technique is learned here, so unlike IsIdentifyMode in type 22, this hook does not wait
        // for 320.
        Mem().SetU8(game::kStaffIdentification.address, 3);
        Tick();
        Run(&hack::VeyraHack::ChangeShikibetsu);
        const bool identifies = type == kGinneko || type == kChouhi;
        EXPECT_EQ(Mem().U8(game::kStaffIdentification.address), identifies ? 0xFF : 3) << int{type};
    }
}

// Mode 2 always identifies; mode 3 only with technique 320.
TEST_F(ReadjustmentSetup, IsIdentifyMode) {
    struct Case {
        std::uint8_t type;
        bool technique;
        bool identifies;
    };
    const Case cases[] = {{kGinneko, false, true}, {kChouhi, false, false}, {kChouhi, true, true},
                          {kHakuja, true, false},  {kUraHakuja, true, false}};
    for (const Case& c : cases) {
        Readjustment& hack = Play<Readjustment>(c.type);
        if (c.technique) LearnTechniques({320});
        // The floor start is needed because the answer depends on dungeonMode, which is still 0
        // after Play and is set only when a floor begins.
        StartFloor(6);
        bool identifies = false;
        Run([&] { identifies = hack.IsIdentifyMode(); });
        EXPECT_EQ(identifies, c.identifies) << int{c.type} << " " << c.technique;
    }
}

// The seal trap's texts by the hero's +400 on a new turn; type 22 raises its
// value to 100; type 17 leaves it inactive.
TEST_F(ReadjustmentSetup, SealTrapTextsByCounter) {
    const auto bearTrapName = [&] {
        constexpr std::uint32_t kBearTrapNameOffset = 562229;
        // Sixteen bytes are read and cut at the first zero; with no zero among them, all sixteen
        // are kept. In UTF-8 either name below takes 15 bytes, so the terminator just fits.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + kBearTrapNameOffset, 16);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    };
    Hard& hard = Play<Hard>(kChouhi);
    // The seal trap is the first registered one. Its value starts at 5, so the 100 expected after
    // the new turn shows the raise.
    auto& seal = dynamic_cast<Hard::OriginalTrapFuuinbasami_l&>(*hard.OriginalTraps()[0].trap);
    game.Hero().Set(CharaRecord::StatusCounterAt(400), 0);
    NewTurn(11);
    EXPECT_EQ(bearTrapName(), "封印バサミ");
    EXPECT_EQ(seal.trapDataValue, 100);
    game.Hero().Set(CharaRecord::StatusCounterAt(400), 1);
    NewTurn(12);
    EXPECT_EQ(bearTrapName(), "トラバサミ");

    Hard& ginneko = Play<Hard>(kGinneko);
    // The name is captured after Play and before the new turn, so the check covers what the turn
    // does and not what the block happens to contain.
    const std::string before = bearTrapName();
    NewTurn(11);
    EXPECT_EQ(bearTrapName(), before);
    EXPECT_EQ(dynamic_cast<Hard::OriginalTrapFuuinbasami_l&>(*ginneko.OriginalTraps()[0].trap).trapDataValue, 5);
}

TEST_F(ReadjustmentSetup, RandomKinds) {
    Play<Readjustment>(kUraHakuja);
    // The view writes into this zeroed buffer, so the vector has to outlive every use of the view.
    std::vector<std::uint8_t> record(game::ObjLayout::kSize, 0);
    game::ObjView item(record.data());
    struct Case {
        std::uint8_t place;
        std::uint16_t stampCopy;
        std::vector<int> draws;
        int kind;
    };
    // The second draw decides the list: 9 still goes to the 1 in 7 and the uncommon list, 10 goes
    // to the common one. The last draw picks the entry, as with {1, 10, 26}, where entry 26 is
    // kind 291.
    const Case cases[] = {
        {16, 1, {0}, 301},            // a stamped item on the 1-in-100 draw
        {16, 0, {0, 50, 3}, 273},     // neither stamped nor placed: on to the common list
        {16, 0, {1, 9, 0}, 328},      // type 16's 1 in 7
        {16, 0, {1, 9, 1, 5}, 263},   // else the uncommon list
        {16, 0, {1, 10, 26}, 291},
    };
    for (const Case& c : cases) {
        item.Set(game::ObjRecord::kPlaceState, c.place);
        item.Set(game::ItemRecord::kKindStampCopy, c.stampCopy);
        int kind = 0;
        RunDrawing(c.draws, [&] { kind = Readjustment::RandomHigiBookKind(game::ConstObjView(record.data())); });
        EXPECT_EQ(kind, c.kind) << c.draws.size();
        // Every supplied draw must be used up; a leftover would mean a step was skipped even if
        // the kind happened to match.
        EXPECT_EQ(drawsLeft, 0u);
    }
    // Other types skip the 1 in 7.
    Play<Readjustment>(kHakuja);
    int kind = 0;
    // The record still holds the last case's place 16 and stamp 0. Without the 1 in 7 draw the
    // third number already picks from the list, so {1, 9, 1} is enough and entry 1 gives 281.
    RunDrawing({1, 9, 1}, [&] { kind = Readjustment::RandomHigiBookKind(game::ConstObjView(record.data())); });
    EXPECT_EQ(kind, 281);

    // Draws 0 and 20 both give 45, so the draw wraps after 20 entries and 19 is the last of them.
    const std::pair<int, int> shields[] = {{0, 45}, {19, 75}, {20, 45}};
    for (const auto& [draw, expected] : shields) {
        RunDrawing({draw}, [&] { kind = Readjustment::RandomShieldKind(); });
        EXPECT_EQ(kind, expected);
    }
    const std::pair<int, int> weapons[] = {{0, 1}, {21, 40}, {7, 13}};
    for (const auto& [draw, expected] : weapons) {
        RunDrawing({draw}, [&] { kind = Readjustment::RandomWeaponKind(); });
        EXPECT_EQ(kind, expected);
    }
}

}  // namespace
