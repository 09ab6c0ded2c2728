// YarukaYarareruka's monsters through the real driver on the simulated
// game: the statuses its floor start stores, as the game's status table
// holds them after the tick; the special attacks' bytes; the monster table
// and the houses.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "support/house_lists.h"
#include "support/synthetic_chrdata.h"
#include "written_pop_rows.h"
#include "yaruka_fixture.h"

namespace {

using game::Monster;
using game::MonsterStatusRecord;
using game::StatusWord;

// Starts a floor with the hack selected and compares the bytes the game then holds with
// expectations built apart from them. For a status, a type number is turned into kind and level,
// these into a data-block offset, and the record there is set against one made afresh from the
// synthetic resource with the expected changes applied. The whole record is compared, so a stray
// write to another field fails too. The attack tests compare plain bytes at offsets, and the table
// tests give the block rows of their own and check which ones remain.
constexpr std::uint16_t kCap = 0x7FFF;

// The product is formed in 32 bits, so it cannot wrap before the cap is applied: 4000 times 10 is
// 40000 and becomes 0x7FFF, 32767.
std::uint16_t Scaled(std::uint16_t value, std::uint32_t factor) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(value * factor, kCap));
}

class YarukaStatuses : public sim::YarukaTest {
protected:
    // The floor start is done here, so the tests of this class only read and must not expect the
    // state before it.
    void SetUp() override {
        Play();
        StartFloor(5);
    }
    // Levels count from 1 and the records from 0. A level of 0 would wrap to a huge index, which
    // at() rejects by throwing.
    static std::uint32_t RecordOffset(int type) {
        const Monster key(type);
        return sim::SyntheticStatusEntryOf(key.kind).records.at(key.level - 1u);
    }
    // A type's status record as the game holds it, and as the synthetic
    // resource makes it.
    game::MonsterStatusBuffer GameRecord(int type) {
        game::MonsterStatusBuffer buffer{};
        const std::vector<std::uint8_t> bytes = Held(RecordOffset(type), game::MonsterStatusLayout::kSize);
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        return buffer;
    }
    // Built by the resource code and not read from game memory, so it stays the same after the
    // floor start has changed the records.
    static game::MonsterStatusBuffer PristineRecord(int type) {
        const Monster key(type);
        return sim::SyntheticStatusRecord(key.kind, key.level);
    }
    // The pristine record with max HP times hp and both attacks times attack.
    static game::MonsterStatusBuffer Factored(int type, std::uint32_t hp, std::uint32_t attack) {
        // The view writes into `record`, so the returned buffer carries the three scaled words and
        // keeps its other bytes as they were.
        game::MonsterStatusBuffer record = PristineRecord(type);
        const game::MonsterStatusView view(record);
        view.Set(MonsterStatusRecord::kMaxHp, Scaled(view[MonsterStatusRecord::kMaxHp], hp));
        view.Set(MonsterStatusRecord::kAttack, Scaled(view[MonsterStatusRecord::kAttack], attack));
        view.Set(MonsterStatusRecord::kAttack2, Scaled(view[MonsterStatusRecord::kAttack2], attack));
        return record;
    }
    std::array<std::uint16_t, 5> GameLevelRow(game::DataOffset rows, std::uint16_t level) {
        std::array<std::uint16_t, 5> row{};
        for (std::size_t v = 0; v < row.size(); ++v) {
            // A row is five 16-bit values, 10 bytes, and the level is the row index without
            // subtracting one. Value 1 of level 7 is therefore at 10 * 7 + 2 = 72 from the start
            // of the rows.
            row[v] = Mem().U16(Block() + rows.Value() + 10u * level + 2u * static_cast<std::uint32_t>(v));
        }
        return row;
    }
};

TEST_F(YarukaStatuses, EnemyTypesTakeTheirFactors) {
    struct Case {
        int type;
        std::uint32_t hp, attack;
    };
    // Types 169 and 328 are the outermost ones tested here, with 168 and 329 just outside them in
    // the list below.
    const Case cases[] = {
        {169, 5, 10}, {202, 5, 10}, {205, 5, 10}, {254, 5, 10}, {328, 5, 10},
        // The metal mamuls keep theirs; the horse warriors keep their attack.
        {203, 1, 1}, {204, 1, 1}, {255, 5, 1}, {256, 5, 1}, {257, 5, 1}, {258, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EXPECT_EQ(GameRecord(c.type), Factored(c.type, c.hp, c.attack));
    }
    // Not enemy types: untouched.
    for (const int type : {168, 312, 313, 329}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        // Types 312 and 313 lie between types that do change, so the enemy types are not one
        // unbroken range.
        EXPECT_EQ(GameRecord(type), PristineRecord(type));
    }
}

TEST_F(YarukaStatuses, SwordsmenTakeTheChiefsWordsOverTheirFactors) {
    constexpr StatusWord kChiefWords[] = {MonsterStatusRecord::kRoutine2,  MonsterStatusRecord::kRoutine8,
                                          MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine12,
                                          MonsterStatusRecord::kRoutine14, MonsterStatusRecord::kRoutine16};
    // Taken from the pristine record of type 360, so the expected words do not depend on what the
    // floor start does to that type.
    game::MonsterStatusBuffer chief = PristineRecord(360);
    for (const int type : {272, 273, 274}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        // The factors come first and the six words are then laid over them, so the swordsmen must
        // show both changes at once.
        game::MonsterStatusBuffer expected = Factored(type, 5, 10);
        for (const StatusWord word : kChiefWords) {
            game::MonsterStatusView(expected).Set(word, game::MonsterStatusView(chief)[word]);
        }
        EXPECT_EQ(GameRecord(type), expected);
    }
}

// A type's pristine record with its own values (speed 2 is class 1) and
// routine words of another type.
struct OwnStatus {
    int type;
    std::uint16_t maxHp, attack, defence, exp;
    // The type whose pristine record supplies the routine words listed in `words`.
    int source;
    std::vector<StatusWord> words;
};

TEST_F(YarukaStatuses, OwnStatusesAndStaffDrops) {
    // These numbers are final: type 239 must hold exactly 725 HP, with no factor of 5 on top.
    // Fields not named here are expected to keep their pristine values.
    const OwnStatus own[] = {
        {239, 725, 0, 25, 400, 238, {MonsterStatusRecord::kRoutine16}},
        {189, 1500, 1300, 30, 9999, 188, {MonsterStatusRecord::kRoutine2, MonsterStatusRecord::kRoutine12}},
    };
    for (const OwnStatus& o : own) {
        SCOPED_TRACE(testing::Message() << "type " << o.type);
        game::MonsterStatusBuffer expected = PristineRecord(o.type);
        const game::MonsterStatusView view(expected);
        view.Set(MonsterStatusRecord::kMaxHp, o.maxHp);
        view.Set(MonsterStatusRecord::kAttack, o.attack);
        view.Set(MonsterStatusRecord::kDefence, o.defence);
        view.Set(MonsterStatusRecord::kSpeedClass, 1);
        view.Set(MonsterStatusRecord::kExp, o.exp);
        game::MonsterStatusBuffer source = PristineRecord(o.source);
        for (const StatusWord word : o.words) view.Set(word, game::MonsterStatusView(source)[word]);
        EXPECT_EQ(GameRecord(o.type), expected);
    }

    struct Drop {
        int type;
        std::uint16_t item;
    };
    // The six types keep the usual factors of 5 and 10, and two more words change: the item, which
    // the last three types share, and the rate, which must be 0.
    for (const Drop d : {Drop{259, 374}, Drop{260, 354}, Drop{261, 356}, Drop{262, 377}, Drop{263, 377},
                         Drop{264, 377}}) {
        SCOPED_TRACE(testing::Message() << "type " << d.type);
        game::MonsterStatusBuffer expected = Factored(d.type, 5, 10);
        game::MonsterStatusView(expected).Set(MonsterStatusRecord::kDropItem, d.item);
        game::MonsterStatusView(expected).Set(MonsterStatusRecord::kDropRate, 0);
        EXPECT_EQ(GameRecord(d.type), expected);
    }
}

// Every level of families 91, 94 and 95 from its own row; values with bit
// 15 set read as 0x7FFF, and a product above 0x7FFF is stored as 0x7FFF.
TEST_F(YarukaStatuses, LevelledFamiliesAtEveryLevel) {
    struct Family {
        std::uint16_t family;
        game::DataOffset rows;
    };
    const Family families[] = {{91, game::kNdobaLevelRows}, {94, game::kKaenLevelRows}, {95, game::kKiguniLevelRows}};
    for (const Family& f : families) {
        for (std::uint16_t level = 1; level <= 99; ++level) {
            SCOPED_TRACE(testing::Message() << "family " << f.family << " level " << level);
            std::array<std::uint16_t, 5> expected = sim::SyntheticLevelRow(f.family, level);
            // Applied to all five values, so the first and the last, which take no factor, are
            // capped as well.
            for (std::uint16_t& value : expected) value = std::min(value, kCap);
            // Value 1 takes the factor 5 and values 2 and 3 take 10, as max HP and the two attacks
            // do in Factored.
            expected[1] = Scaled(expected[1], 5);
            expected[2] = Scaled(expected[2], 10);
            expected[3] = Scaled(expected[3], 10);
            // Asserted so that one wrong row ends the test, where 297 rows could otherwise each
            // report the same fault.
            ASSERT_EQ(GameLevelRow(f.rows, level), expected);
        }
    }
    // Pins two rows that must reach the cap. The loop alone would also pass if no synthetic value
    // were large enough to need it.
    EXPECT_EQ(GameLevelRow(game::kKiguniLevelRows, 7)[1], kCap);
    EXPECT_EQ(GameLevelRow(game::kNdobaLevelRows, 99)[2], kCap);
}

// ---- Special attacks.

class YarukaAttacks : public sim::YarukaTest {};

// The scripts as the game's bytecode, byte for byte.
const std::vector<std::uint8_t> kScriptA = {
    0x1F, 0xB0, 0x04, 0x01, 0x01, 0x90, 0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0C,
    0x00, 0xFF, 0x1F, 0xB0, 0x04, 0x01, 0x01, 0x2C, 0x12, 0x12, 0x00, 0x15, 0x10, 0x70,
    0x09, 0x00, 0x01, 0x41, 0x09, 0x00, 0xFF, 0x1F, 0xB0, 0x04, 0x01, 0x00, 0xC8};
// 41 bytes long like script A, the length that the check after the sites adds to both offsets.
const std::vector<std::uint8_t> kScriptB = {
    0x1F, 0xB0, 0x08, 0x01, 0x01, 0x2C, 0x15, 0x10, 0x70, 0x09, 0x00, 0x02, 0x41, 0x0C,
    0x00, 0xFF, 0x1F, 0xB0, 0x08, 0x01, 0x00, 0xC8, 0x12, 0x12, 0x00, 0x15, 0x10, 0x70,
    0x09, 0x00, 0x01, 0x41, 0x09, 0x00, 0xFF, 0x1F, 0xB0, 0x08, 0x00, 0x64, 0x06};
// A function, because the padding needs a step of its own: 50 bytes are listed and resize adds 16
// more to reach 66.
std::vector<std::uint8_t> ScriptC() {
    std::vector<std::uint8_t> bytes = {
        0x15, 0x10, 0x70, 0x09, 0x00, 0x01, 0x41, 0x20, 0x00, 0xFF, 0x1A, 0x90, 0x02, 0x7D, 0x63, 0x38, 0x01,
        0x03, 0xB0, 0x03, 0xB0, 0x02, 0x01, 0x03, 0x04, 0x1F, 0x50, 0x06, 0x90, 0x02, 0x1F, 0xB0, 0x09, 0x01,
        0x00, 0xC8, 0x12, 0x0C, 0x00, 0x1F, 0x90, 0x02, 0x50, 0x06, 0x1F, 0xB0, 0x09, 0x01, 0x01, 0x2C};
    // No-ops to the site's end.
    bytes.resize(66, 0x06);
    return bytes;
}

TEST_F(YarukaAttacks, FloorStartWritesTheValuesAndScripts) {
    Play();
    StartFloor(5);
    struct Site {
        std::uint32_t offset;
        std::vector<std::uint8_t> bytes;
    };
    const Site sites[] = {
        // The second staff family's three levels: the speed staff.
        {0x27A9E, {0x01, 0x6B}}, {0x27AB9, {0x01, 0x6B}}, {0x27ACA, {0x01, 0x6B}},
        {0x1F1AD, {10}}, {0x1ED66, {5}},
        // The Kiguni seed at each level.
        {0x2247E, {0x00, 0xB3}}, {0x2246D, {0x00, 0xB3}}, {0x2243F, {0x00, 0xB3}},
        {0x37789, {50}}, {0x3779E, {50}}, {0x37A37, {50}}, {0x37A4C, {50}},
        {0x26199, {40}}, {0x261B0, {60}}, {0x261BD, {100}},
        {0x4C8A3, kScriptA},
        {0x25978, {127}},
        {0x39053, kScriptB},
        {0x83021, {127}},
        {0x1F3F1, ScriptC()},
    };
    for (const Site& site : sites) {
        SCOPED_TRACE(testing::Message() << std::hex << "offset 0x" << site.offset);
        // The length comes from the expected bytes, so a new site needs no separate count.
        EXPECT_EQ(Held(site.offset, static_cast<std::uint32_t>(site.bytes.size())), site.bytes);
    }
    // The byte after each script, and the kept value beside 0x83021.
    for (const std::uint32_t offset : {0x4C8A3u + 41, 0x39053u + 41, 0x1F3F1u + 66, 0x83029u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "offset 0x" << offset);
        // A script written one byte too long would change the byte read here, which must still
        // equal the resource's.
        EXPECT_EQ(Held(offset, 1), Pristine(offset, 1));
    }
}

// ---- The monster table and the houses.

constexpr std::size_t kMonsterRows = 30;
constexpr std::size_t kTrapRows = 10;
// Both house lists below have exactly this many entries, so rowsOf covers a full list, including
// the rows that removal leaves empty.
constexpr std::size_t kHouseRows = 4;

// The weights run from 1 to 13 without repeats, so a surviving row can be told by its weight
// alone.
sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(sim::kYarukaDungeon);
    // {first floor, floors, weight, family, level}: every removed key and
    // three kept ones.
    spec.monsters = {{1, 99, 1, 76, 1}, {1, 99, 2, 76, 2}, {1, 99, 3, 76, 3}, {1, 99, 4, 85, 1},
                     {1, 99, 5, 86, 1}, {1, 99, 6, 99, 1}, {1, 99, 7, 99, 2}, {1, 99, 8, 99, 3},
                     {1, 99, 9, 89, 1}, {1, 99, 10, 89, 2}, {1, 99, 11, 90, 1}, {1, 99, 12, 90, 2},
                     {1, 99, 13, 78, 1}};
    // Padding begins at floor 150 and so never shows among the monsters of floor 5.
    spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
    spec.traps.resize(kTrapRows, {150, 1, 1, 1});
    // House kinds 1 and 7 hold the bowman and the child tank among others.
    spec.houseLists[0] = {{10, 85, 1}, {10, 78, 1}, {10, 86, 1}, {10, 85, 2}};
    spec.houseLists[6] = {{10, 86, 1}, {10, 90, 1}, {10, 85, 1}, {10, 90, 2}};
    return spec;
}

class YarukaTables : public sim::WrittenPopRows<sim::YarukaTest, kMonsterRows, kTrapRows> {};

TEST_F(YarukaTables, MonstersAndHousesWithoutTheRemovedKinds) {
    PlayIn(OwnBlock(), 1);
    StartFloor(5);
    // The weights 11, 12 and 13 are those of the block, so the kept rows must come through
    // unchanged while the other ten disappear.
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{90, 1}, 11}, {{90, 2}, 12}, {{78, 1}, 13}}));
    // Types 196 and 197 are 85/1 and 86/1.
    ASSERT_EQ(Monster(196), Monster(85, 1));
    // Together with the check above, ties the type numbers to the family and level used in the
    // house lists; if they differed, the expected rows would rest on a wrong mapping.
    ASSERT_EQ(Monster(197), Monster(86, 1));
    const auto rowsOf = [](std::vector<std::pair<std::uint8_t, std::uint8_t>> keys) {
        // Starts from zeros, so rows past the given keys are expected empty. There must be no more
        // than kHouseRows keys, or the writes would run past the end.
        std::vector<std::uint8_t> rows(kHouseRows * game::kPopEntrySize, 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The block gave each entry 10 and the two that remain must hold 20, so the list's
            // total stays 40.
            rows[game::kPopEntrySize * i] = 20;
            rows[game::kPopEntrySize * i + 2] = keys[i].first;
            rows[game::kPopEntrySize * i + 3] = keys[i].second;
        }
        return rows;
    };
    // 78/1 was the second entry and is now the first: the kept entries close up and keep their
    // order.
    EXPECT_EQ(sim::HouseListRows(Mem(), 1), rowsOf({{78, 1}, {85, 2}}));
    EXPECT_EQ(sim::HouseListRows(Mem(), 7), rowsOf({{90, 1}, {90, 2}}));
}

}  // namespace
