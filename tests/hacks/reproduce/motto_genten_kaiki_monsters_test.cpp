// MottoGentenKaiki's monsters through the real driver and per-object pass:
// the status rows as the game holds them, the monster hook's species fixes,
// mark and turn rules, the attack bytes and texts of a floor start, and the
// monster table mirrored around floor 50.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/monster/written_pop_rows.h"
#include "motto_genten_kaiki_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;

// More rows than the 58 the hack's monster table comes to.
constexpr std::size_t kMgkMonsterRows = 80;
constexpr std::size_t kMgkTrapRows = 40;
// Past each floor the tests look at, so a filler row never shows up among the expected monsters.
constexpr std::uint8_t kMgkUnlistedFloor = 150;

// The 30 kinds of the status table.
constexpr std::array<int, 30> kMgkStatusTypes{171, 174, 175, 182, 187, 190, 193, 196, 200, 210,
                                              214, 236, 240, 243, 246, 259, 262, 268, 272, 278,
                                              282, 283, 286, 296, 314, 317, 346, 344, 338, 332};

class MottoGentenKaikiMonsters
    : public sim::WrittenPopRows<sim::MottoGentenKaikiTest, kMgkMonsterRows, kMgkTrapRows> {
protected:
    // The hack on a block with room for every row of its monster table.
    hacks::VeyraHackMottoGentenKaiki& PlayRoomy(std::uint16_t floor) {
        sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
        // The added rows start on floor 150 and last one floor. They give the hack rows to write
        // into without changing what stands on floors 1 to 99.
        spec.monsters.resize(kMgkMonsterRows, {kMgkUnlistedFloor, 1, 1, 1, 1});
        return SelectIn<hacks::VeyraHackMottoGentenKaiki>(spec, floor);
    }
    // The hack on floor 6 just started, then at turn 1: the monsters are placed.
    void PlayOnPlacedFloor() {
        Play(5);
        StartFloor(6);
        SetTurns(1);
        Tick();
    }
    std::uint16_t MonsterU16(game::ObjField<std::uint16_t> field) { return Mem().Get(game.Record(kRecord) + field); }
    std::uint8_t MonsterU8(game::ObjField<std::uint8_t> field) { return Mem().Get(game.Record(kRecord) + field); }
    std::string MonsterName() {
        // The name field has a fixed width; the text ends at the first zero byte, or fills the
        // whole field if there is none.
        const Bytes field = Mem().Bytes(game.Record(kRecord) + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
        return std::string(field.begin(), std::find(field.begin(), field.end(), std::uint8_t{0}));
    }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Reads the status table as it is without the hack, so words borrowed from another type are
    // compared with their source and not with something the hack has written.
    static std::uint16_t PristineWord(int type, game::StatusWord word) {
        return sim::PristineStatus(Monster(type)).Status()[word];
    }
};

// Rows 175 (renamed), 296 (routines borrowed from 171, +16 from its +14)
// and 344 (renamed, the look of 381) byte for byte; word +18 of every row.
TEST_F(MottoGentenKaikiMonsters, StatusRowsAsTheGameHoldsThem) {
    auto& hack = Play(4);
    StartFloor(5);
    using Words = std::initializer_list<game::StatusWord>;
    // Routine words 2, 8, 10 and 12 are borrowed as a group. Word 4 is not among them, so the rows
    // that borrow it name it on its own.
    const Words k2To12{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12};
    // Each expected record is the type's own row with the listed changes on top, and the whole
    // record is compared, so a change to a byte not listed here fails too.
    const sim::ExpectedStatus gaze = sim::ExpectedStatus(175)
                                         .W(Rec::kRoutine18, 2348)
                                         .S(62, 32, 24, 2, 250)
                                         .From(k2To12, 188)
                                         .From({Rec::kRoutine16}, 184)
                                         .Drop(0, 41);
    EXPECT_EQ(sim::StatusRecordInGame(game, Monster(175)), gaze.record);
    EXPECT_EQ(hack.monsterStatus.GetOrCreate(Monster(175)).name, "おおめだま");

    // Words 2 to 14 come from the same words of 171, but +16 takes 171's +14. From copies a word
    // to its own place, so this one is set by value.
    const sim::ExpectedStatus pudding = sim::ExpectedStatus(296)
                                            .W(Rec::kRoutine18, 2348)
                                            .S(3, 30, 999, 4, 500)
                                            .B(Rec::kByte29, 0x10)
                                            .From({Rec::kRoutine4}, 222)
                                            .From(k2To12, 171)
                                            .From({Rec::kRoutine14}, 171)
                                            .W(Rec::kRoutine16, PristineWord(171, Rec::kRoutine14))
                                            .B(Rec::kWake46, 0xFF)
                                            .B(Rec::kWake47, 0xFF)
                                            .Drop(166, 0xFF)
                                            .B(Rec::kSleep, 0xFF);
    EXPECT_EQ(sim::StatusRecordInGame(game, Monster(296)), pudding.record);

    // Nearly all routine words come from 200, while words 20 and 22 get fixed numbers.
    const sim::ExpectedStatus mummy = sim::ExpectedStatus(344)
                                          .W(Rec::kRoutine18, 2348)
                                          .S(16, 10, 12, 2, 15)
                                          .W(Rec::kWord28, 0x0041)
                                          .From({Rec::kRoutine4}, 200)
                                          .Drop(0, 3)
                                          .W(game::StatusWord{20}, 2358)
                                          .W(game::StatusWord{22}, 2360)
                                          .B(Rec::kSleep, 0xA0)
                                          .B(Rec::kWake46, 0xC0)
                                          .B(Rec::kWake47, 0xFF)
                                          .From(k2To12, 200)
                                          .From({Rec::kRoutine14, Rec::kRoutine16}, 200);
    EXPECT_EQ(sim::StatusRecordInGame(game, Monster(344)), mummy.record);
    EXPECT_EQ(hack.monsterStatus.GetOrCreate(Monster(344)).name, "ミイラ男");
    const Bytes header = sim::StatusHeaderInGame(game, Monster(344));
    // The look is taken from the header of 381, not from the status record, so it needs a check of
    // its own.
    const std::uint16_t look = sim::PristineStatus(Monster(381)).Header()[game::MonsterStatusHeader::kLook];
    // The word is stored low byte first.
    EXPECT_EQ(header[0] | header[1] << 8, look);

    // Only three rows are compared in full above; the other kinds are checked for the one word
    // they all share. 2348 is 0x092C, stored as 0x2C, 0x09.
    for (const int type : kMgkStatusTypes) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, Monster(type));
        EXPECT_EQ(record[18] | record[19] << 8, 2348) << type;
    }
}

// The species fixes run once, before the cached status and the mark; a
// marked monster is left alone. Levels without a cached status, whose name
// would replace the fixed one.
TEST_F(MottoGentenKaikiMonsters, FirstVisitBySpecies) {
    // The monster rules need a floor whose monsters are already placed, hence turn 1 and not the
    // floor start itself.
    PlayOnPlacedFloor();
    PlaceMonster(91, 1);
    Pass();
    EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), 50);
    EXPECT_EQ(MonsterU16(CharaRecord::kStrength), 24);
    EXPECT_EQ(MonsterU16(CharaRecord::kDefence), 24);
    EXPECT_EQ(MonsterU8(CharaRecord::kByte482), 44);
    // The mark is the "+" at the end of the name. It is added in the same pass as the fixes and
    // tells later passes that this monster is done.
    EXPECT_EQ(MonsterName(), "ケルナ+");

    // Bit 0x04 is cleared and bit 0x01 kept: 0x05 becomes 0x01. Setting both beforehand shows that
    // the byte is masked and not overwritten.
    PlaceMonster(92, 2).Set(CharaRecord::kFlagByte103, 0x05);
    Pass();
    EXPECT_EQ(MonsterU8(CharaRecord::kFlagByte103), 0x01);
    EXPECT_EQ(MonsterName(), "ケルナ+");

    PlaceMonster(121, 1);
    Pass();
    EXPECT_EQ(MonsterU8(CharaRecord::kPairByte148), 1);
    EXPECT_EQ(MonsterU8(CharaRecord::kPairByte504), 2);

    PlaceMonster(129, 2);
    Pass();
    // This species also gets a new name, and the mark follows the new name, so the name has to be
    // replaced before the mark is added.
    EXPECT_EQ(MonsterName(), "影ぼうし+");

    // Marked already: no fix, no write.
    PlaceMonster(91, 1, 20, 20, "ケルナ+");
    // The name ends in the mark from the start, so the pass has nothing to write; the maximum HP
    // stays 20 where an unmarked monster of this species gets 50.
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), 20);
    EXPECT_EQ(MonsterU8(CharaRecord::kByte482), 0);
}

// The cached status reaches an unmarked monster of a row's kind once.
TEST_F(MottoGentenKaikiMonsters, CachedStatusAppliedOnceWithTheMark) {
    PlayOnPlacedFloor();
    const game::Monster gaze(175);
    // Monsters are placed by kind and level, so the type id is split up first.
    PlaceMonster(static_cast<std::uint16_t>(gaze.kind), static_cast<std::uint16_t>(gaze.level));
    Pass();
    EXPECT_EQ(MonsterName(), "おおめだま+");
    // The mark stops the second pass, otherwise the name would gain another "+" on each visit.
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(MonsterName(), "おおめだま+");
}

// Species 76 is held at speed 2 and species 83 takes the routines of 190
// (holding an item) or 268 (empty-handed), on a new turn only.
TEST_F(MottoGentenKaikiMonsters, TurnRulesOfSpecies76And83) {
    PlayOnPlacedFloor();
    // Placed with the mark in its name, so the first-visit fixes stay out of the way and the turn
    // rule is seen alone. Speed 4 differs from the wanted 2.
    PlaceMonster(76, 1, 20, 20, "ガマラ+").Set(CharaRecord::kSpeeds[0], 4);
    // No new turn has come yet, so the speed must still be 4 after this pass.
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), 4);
    NewTurn(20);
    // Both speed words are set, although the test changed just the first.
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), 2);
    EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[1]), 2);
    SetTurns(21);
    // The speed is already 2, so nothing is written.
    EXPECT_TRUE(Pass().empty());

    const auto routines = [&] {
        // Words 1 to 4 here line up with routine words 2, 8, 10 and 12 of the status row, in the
        // order routinesOf lists them.
        return std::array<std::uint16_t, 4>{MonsterU16(CharaRecord::kRoutineWords[1]),
                                            MonsterU16(CharaRecord::kRoutineWords[2]),
                                            MonsterU16(CharaRecord::kRoutineWords[3]),
                                            MonsterU16(CharaRecord::kRoutineWords[4])};
    };
    const auto routinesOf = [](int type) {
        return std::array<std::uint16_t, 4>{PristineWord(type, Rec::kRoutine2), PristineWord(type, Rec::kRoutine8),
                                            PristineWord(type, Rec::kRoutine10), PristineWord(type, Rec::kRoutine12)};
    };
    // If 190 and 268 had the same routines, the two cases could not tell which one was chosen.
    ASSERT_NE(routinesOf(190), routinesOf(268));
    struct Case {
        bool holding;
        int type;
    };
    for (const Case c : {Case{true, 190}, Case{false, 268}}) {
        SCOPED_TRACE(c.type);
        PlaceMonster(83, 1, 20, 20, "ケルナ+");
        if (c.holding) {
            // The held item is a record of its own, and the monster refers to it by address.
            const game::GameAddress item = game.Record(301);
            game.Item(301).Kind(1);
            game.Monster(kRecord, 83).Holding(std::array{item});
        }
        Pass();
        // Before the new turn the monster must not have the target routines yet; this also shows
        // that the match below comes from the new turn.
        EXPECT_NE(routines(), routinesOf(c.type));
        // The turn numbers are 30 + 190 = 220 and then 30 + 268 = 298, both later than those used
        // before, so each case sees a turn that is really new.
        NewTurn(static_cast<std::uint16_t>(30 + c.type));
        EXPECT_EQ(routines(), routinesOf(c.type));
    }
}

// Counter +402 of any monster is held at 0xFFFF; 0 stays.
TEST_F(MottoGentenKaikiMonsters, Counter402Held) {
    PlayOnPlacedFloor();
    struct Case {
        std::uint16_t counter, after;
    };
    // Any nonzero counter jumps straight to 0xFFFF, from 5 as well as from 0xFFFE. The two ends, 0
    // and 0xFFFF, are left as they are.
    for (const Case c : {Case{0, 0}, Case{5, 0xFFFF}, Case{0xFFFE, 0xFFFF}, Case{0xFFFF, 0xFFFF}}) {
        SCOPED_TRACE(c.counter);
        PlaceMonster(80, 1, 20, 20, "ケルナ+").Set(CharaRecord::kParalysisCounter, c.counter);
        const auto writes = Pass();
        EXPECT_EQ(MonsterU16(CharaRecord::kParalysisCounter), c.after);
        // A write may happen exactly when the value changes; a counter already at 0xFFFF is not
        // written again on each pass.
        EXPECT_EQ(writes.empty(), c.counter == c.after);
    }
}

// The attack bytes, the staff kinds and both texts, written without a
// terminator: the bytes behind each text stay.
TEST_F(MottoGentenKaikiMonsters, AttackBytesAndTextsAtFloorStart) {
    Play(5);
    // The offsets are text start plus text length: 17 and 31 bytes. This counts two bytes for each
    // Japanese character, so the literals below must be compiled in such an encoding; in UTF-8 草
    // alone would take three bytes and the comparisons would fail.
    const std::uint32_t behindDance = 0x24253 + 17;
    const std::uint32_t behindDrain = 0x243EA + 31;
    // One marker byte goes right behind each text. A terminator or a longer text would overwrite
    // it.
    Mem().SetBytes(Block() + behindDance, Bytes{0x5A});
    Mem().SetBytes(Block() + behindDrain, Bytes{0x5B});
    // Six neighbouring bytes are read before the floor start, so the test can show that it leaves
    // them alone.
    const Bytes untouched{GameBytes(0x1F42A, 1)[0], GameBytes(0x1F432, 1)[0], GameBytes(0x243B2, 1)[0],
                          GameBytes(0x243C4, 1)[0], GameBytes(0x243CC, 1)[0], GameBytes(0x243D3, 1)[0]};
    StartFloor(6);
    const std::string_view grass = "草";
    const std::string_view dance = "%sの 不思議な踊り";
    const std::string_view drain = "最大HPが吸い取られてしまった！ ";
    EXPECT_EQ(GameBytes(0x1EE5B, 1), Bytes{0xAE});
    EXPECT_EQ(GameBytes(0x1EF9C, 2), Bytes(grass.begin(), grass.end()));
    EXPECT_EQ(GameBytes(0x1EFEB, 2), Bytes(grass.begin(), grass.end()));
    EXPECT_EQ(GameBytes(0x1F413, 1), Bytes{25});
    EXPECT_EQ(GameBytes(0x27525, 2), (Bytes{0x01, 0x70}));
    EXPECT_EQ(GameBytes(0x27A9E, 2), (Bytes{0x01, 0x63}));
    EXPECT_EQ(GameBytes(0x2441D, 1), Bytes{0xFB});
    EXPECT_EQ(GameBytes(0x24424, 1), Bytes{198});
    const Bytes kept{GameBytes(0x1F42A, 1)[0], GameBytes(0x1F432, 1)[0], GameBytes(0x243B2, 1)[0],
                     GameBytes(0x243C4, 1)[0], GameBytes(0x243CC, 1)[0], GameBytes(0x243D3, 1)[0]};
    EXPECT_EQ(kept, untouched);
    // Reads one byte more than the text, 17 + 1, so text and marker are checked in one comparison.
    EXPECT_EQ(GameBytes(0x24253, 18), [&] {
        Bytes bytes(dance.begin(), dance.end());
        bytes.push_back(0x5A);
        return bytes;
    }());
    // Again one byte past the text, 31 + 1.
    EXPECT_EQ(GameBytes(0x243EA, 32), [&] {
        Bytes bytes(drain.begin(), drain.end());
        bytes.push_back(0x5B);
        return bytes;
    }());
}

// Each kind on its floors and, unless the range is its own mirror, on the
// floors mirrored around 50, as the game holds the written rows.
TEST_F(MottoGentenKaikiMonsters, MonsterTableMirroredAroundFloor50) {
    auto& hack = PlayRoomy(4);
    // Filled afresh, in table order (the floor start's merge orders it by kind).
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    // A stray row and mode 1 are in place before the call. The size of 58 and the mode of 0
    // checked below show that the table was built anew, not appended to.
    hack.monsterPop.mode = 1;
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    // Asserted, because the entries up to index 57 are read below.
    ASSERT_EQ(hack.monsterPop.table.size(), 58u);
    // Type, first floor, last floor, pop number.
    const auto entry = [&](std::size_t at) {
        const hack::PopData& row = hack.monsterPop.table[at];
        return std::tuple{sim::PopKey{row.id, row.level}, row.firstFloor, row.LastFloor(), row.popNumber};
    };
    EXPECT_EQ(entry(0), std::tuple(sim::TypeKey(200), 1, 3, 10));
    // The mirror of floors first to last is 100 - last to 100 - first: 1 to 3 gives 97 to 99. The
    // mirrored row comes directly after its source.
    EXPECT_EQ(entry(1), std::tuple(sim::TypeKey(200), 97, 99, 10));
    // Floors 10 to 90 mirror onto themselves, so there is one row. A second would double the
    // kind's weight; the same holds for 23 to 77 below.
    EXPECT_EQ(entry(28), std::tuple(sim::TypeKey(296), 10, 90, 1));
    EXPECT_EQ(entry(57), std::tuple(sim::TypeKey(338), 23, 77, 10));
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    const auto weights = [](std::initializer_list<std::pair<int, std::uint32_t>> types) {
        sim::PopWeights expected;
        // Adds instead of assigning, so types that share a kind and level would be summed under
        // one key.
        for (const auto& [type, weight] : types) expected[sim::TypeKey(type)] += weight;
        return expected;
    };
    // Floors 1 and 99, 21 and 79, and 9 and 91 are mirror pairs and must list the same monsters;
    // 50 is its own mirror. Type 296 runs from 10 to 90 and is therefore missing on 9 and 91.
    struct Case {
        std::uint16_t floor;
        sim::PopWeights expected;
    };
    const Case cases[] = {
        {1, weights({{200, 10}, {278, 10}, {193, 10}, {268, 10}})},
        {99, weights({{200, 10}, {278, 10}, {193, 10}, {268, 10}})},
        {50, weights({{296, 1}, {182, 10}, {187, 10}, {338, 10}})},
        {21, weights({{296, 1}, {317, 10}, {246, 10}, {283, 10}, {174, 10}, {314, 10}, {209, 10}, {210, 10},
                      {286, 10}, {175, 10}})},
        {79, weights({{296, 1}, {317, 10}, {246, 10}, {283, 10}, {174, 10}, {314, 10}, {209, 10}, {210, 10},
                      {286, 10}, {175, 10}})},
        {9, weights({{259, 10}, {196, 10}, {214, 10}, {171, 10}, {262, 10}, {282, 10}, {346, 10}, {344, 10}})},
        {91, weights({{259, 10}, {196, 10}, {214, 10}, {171, 10}, {262, 10}, {282, 10}, {346, 10}, {344, 10}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Here the table goes through a real floor start, so the rows are checked as written to
        // the game and not just as the hack holds them.
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.expected);
    }
}

}  // namespace
