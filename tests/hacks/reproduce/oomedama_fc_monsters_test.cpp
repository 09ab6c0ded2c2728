// OomedamaFC's monsters through the driver and the real pass: the statuses
// as the game's status table holds them after a floor start, the names,
// held items and rage of the monster hook, and the monster and house tables.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "hack/pop_control.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/oomedama_fc_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;
using Expect = sim::ExpectedStatus;

constexpr game::StatusWord kWord20{20};
constexpr game::StatusWord kWord22{22};
constexpr std::uint32_t kHeldItemRecord = 301;

class OomedamaFCMonsters : public sim::OomedamaFCTest {
protected:
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    template <game::GameScalar T>
    T Value(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
};

// The rows as the floor start leaves them in the game: 171 with its header's
// level count, 167's defence capped, 315's status also 314's.
TEST_F(OomedamaFCMonsters, StatusRowsByteForByte) {
    Play(5);
    StartFloor(5);
    const auto sleep = [](Expect e, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        return e.B(Rec::kSleep, a).B(Rec::kWake46, b).B(Rec::kWake47, c);
    };
    Expect gamara = Expect(171).S(43, 33, 2, 2, 40);
    gamara.From({Rec::kRoutine2}, 232)
        .From({Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14, Rec::kRoutine16}, 200)
        .From({Rec::kRoutine4}, 219)
        .From({Rec::kRoutine0}, 200)
        .W(Rec::kRoutine18, 2349)
        .W(kWord20, 2358)
        .W(kWord22, 2360)
        .W(Rec::kWord28, 0x00C0)
        .Drop(0, 0);
    EXPECT_EQ(InGame(171), sleep(gamara, 130, 64, 128).record);
    const std::vector<std::uint8_t> header = sim::StatusHeaderInGame(game, Monster(171));
    EXPECT_EQ(header.at(Header::kLevelCount.Offset()), 2);

    Expect strong = Expect(167).S(1000, 1200, 0x7FFF, 2, 7500);
    strong.W(Rec::kRoutine6, 0x0A03).W(Rec::kWord28, 0x0240).Drop(390, 15);
    EXPECT_EQ(InGame(167), strong.record);

    Expect shared = Expect(315).S(63, 30, 17, 2, 155);
    shared.W(Rec::kWord28, 0x0140).Drop(0, 8);
    const game::MonsterStatusBuffer expected = sleep(shared, 128, 255, 64).record;
    EXPECT_EQ(InGame(315), expected);
    EXPECT_EQ(InGame(314), expected);

    Expect byte29 = Expect(194);
    EXPECT_EQ(InGame(194), byte29.B(Rec::kByte29, 0x84).record);
}

// Names by kind and level, the mimics by the kind they show; a marked
// monster keeps its name.
TEST_F(OomedamaFCMonsters, NamesByKindAndLevel) {
    struct Case {
        std::uint16_t kind, level;
        std::uint16_t mimicKind, mimicLevel;
        std::string name;
        std::string after;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {104, 1, 88, 3, "ケルナ", "キングスライム+", 182},
        {104, 1, 0, 3, "ケルナ", "ケルナ+", 0},
        {73, 2, 0, 0, "ケルナ", "トルネコ+", 0},
        {64, 7, 0, 0, "ケルナ", "ホイミン+", 0},
        {129, 3, 0, 0, "ケルナ", "闇ぼうし+", 0},
        {76, 3, 0, 0, "ケルナ", "ケルナ+", 0},
        {105, 2, 0, 0, "ケルナ", "ケルナ+", 0},
        {88, 3, 0, 0, "ケルナ+", "ケルナ+", 0},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.level) + " as " + std::to_string(c.mimicKind));
        PlaceMonster(c.kind, c.level, 20, 20, c.name)
            .Set(CharaRecord::kMimicKind, c.mimicKind)
            .Set(CharaRecord::kMimicLevel, c.mimicLevel);
        DriverTick();
        EXPECT_EQ(Name(), c.after);
        EXPECT_EQ(Value(CharaRecord::kByte497), c.colour);
    }
}

// Kind 73's held item by level, the number drawn; none given when it holds
// nothing, none changed once marked.
TEST_F(OomedamaFCMonsters, HeldItemsReplacedOnce) {
    struct Case {
        std::uint16_t level;
        int draw;
        std::uint16_t kind;
        std::int32_t number;
    };
    const Case cases[] = {{1, 6, 388, 3}, {2, 4, 390, 2}, {3, 1, 401, 2}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ClearRecord(kHeldItemRecord);
        const std::array<game::GameAddress, 1> held{game.Item(kHeldItemRecord).Kind(30).Address()};
        PlaceMonster(73, c.level).Holding(held);
        // Every draw of the tick alike: the number does not hang on which one is taken.
        DriverTick({c.draw, c.draw, c.draw, c.draw});
        EXPECT_EQ(Mem().Get(held[0] + game::ItemRecord::kKind), c.kind);
        EXPECT_EQ(Mem().Get(held[0] + game::ItemRecord::kNumber), c.number);
        EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), c.level == 2 ? 3 : 2);
        // Marked: kept.
        game.Item(kHeldItemRecord).Kind(30);
        DriverTick();
        EXPECT_EQ(Mem().Get(held[0] + game::ItemRecord::kKind), 30);
    }
    PlaceMonster(73, 1);
    DriverTick();
    EXPECT_EQ(Value(CharaRecord::kHeldItems[0]), 0u);
}

// The rage at a third of max HP on the next new turn, once; kind 137 rages
// without healing.
TEST_F(OomedamaFCMonsters, RageOnceAtAThirdOfMaxHp) {
    struct Case {
        std::uint16_t kind, level;
        std::uint16_t hp, maxHp;
        std::uint16_t healed;
    };
    const Case cases[] = {{82, 1, 10, 31, 31}, {82, 2, 10, 60, 40}, {137, 1, 10, 31, 10}};
    Play(50);
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceMonster(c.kind, c.level, c.hp, c.maxHp, "ケルナ+");
        DriverTick();
        EXPECT_EQ(Value(CharaRecord::kTierByte498), 0);
        NewTurn(++turns);
        EXPECT_EQ(Value(CharaRecord::kHp), c.healed);
        EXPECT_EQ(Value(CharaRecord::kTierByte498), 1);
        EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), 4);
        EXPECT_EQ(Value(CharaRecord::kDefence), 0);
        EXPECT_EQ(Value(CharaRecord::kAngerCounter), 50);
        EXPECT_EQ(Value(CharaRecord::kMove1) & 0x02, 0x02);
        // Once: hurt again, nothing more.
        Mem().Set(game.Record(kRecord) + CharaRecord::kHp, std::uint16_t{5});
        NewTurn(++turns);
        EXPECT_EQ(Value(CharaRecord::kHp), 5);
        EXPECT_EQ(Value(CharaRecord::kSpeeds[0]), 4);
    }
    // Above a third: no rage.
    PlaceMonster(82, 1, 11, 31, "ケルナ+");
    NewTurn(++turns);
    EXPECT_EQ(Value(CharaRecord::kTierByte498), 0);
    EXPECT_EQ(Value(CharaRecord::kHp), 11);
}

// The monster rows the floor starts write, summed by key.
sim::DungeonBlockSpec OomedamaFCPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    const Monster type249(249);
    spec.monsters = {{1, 99, 7, 73, 1},
                     {1, 99, 5, 96, 1},
                     {1, 99, 4, 76, 1},
                     {1, 99, 3, 78, 2},
                     {1, 99, 2, 128, 1},
                     {1, 99, 6, static_cast<std::uint8_t>(type249.kind), static_cast<std::uint8_t>(type249.level)}};
    spec.monsters.resize(80, {150, 1, 1, 1, 1});
    return spec;
}

class OomedamaFCPop : public sim::WrittenPopRows<sim::OomedamaFCTest, 80, 10> {};

TEST_F(OomedamaFCPop, MonsterRowsByFloor) {
    using sim::TypeKey;
    struct Case {
        std::uint16_t floor;
        std::vector<std::pair<int, std::uint32_t>> types;
        bool own73;
    };
    const Case cases[] = {
        {8, {{196, 10}, {249, 20}, {301, 10}, {338, 5}, {332, 1}, {348, 10}, {191, 10}}, false},
        {9, {{171, 10}, {249, 4}, {301, 10}, {315, 10}, {348, 10}}, true},
        {50, {{172, 5}, {176, 1}, {346, 2}}, true},
        {99, {{176, 40}, {316, 10}, {346, 8}}, true},
    };
    SelectIn<OomedamaFC>(OomedamaFCPopBlock(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        sim::PopWeights expected;
        if (c.own73) expected[{73, 1}] += 7;
        for (const auto& [type, weight] : c.types) expected[TypeKey(type)] += weight;
        EXPECT_EQ(MonstersOn(c.floor), expected);
    }
}

// A block whose house lists hold the removed types beside kind 73/1.
sim::DungeonBlockSpec OomedamaFCHouseBlock() {
    const auto entry = [](int type) {
        const Monster m(type);
        return sim::HouseEntrySpec{10, static_cast<std::uint8_t>(m.kind), static_cast<std::uint8_t>(m.level)};
    };
    const sim::HouseEntrySpec own{10, 73, 1};
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.houseLists[0] = {entry(222), own};
    spec.houseLists[3] = {own, entry(175), entry(177)};
    spec.houseLists[6] = {entry(184), entry(185), own, entry(186)};
    spec.houseLists[7] = {entry(262), own};
    return spec;
}

// The house lists the driver builds: the dungeon's own with kinds 1, 4, 7
// and 8 edited, once however often the dungeon type comes back.
TEST_F(OomedamaFCMonsters, HouseListsEdited) {
    using Row = std::tuple<int, int, int, int, int>;  // kind, level, first, last, weight
    const auto rows = [](hack::PopTable& table) {
        std::vector<Row> out;
        for (const hack::PopData& e : table) out.emplace_back(e.id, e.level, e.firstFloor, e.LastFloor(), e.popNumber);
        return out;
    };
    const auto type = [](int id, int first = 1, int last = 9999) {
        const Monster m(id);
        return Row{m.kind, m.level, first, last, 20};
    };
    const Row own{73, 1, 1, 9999, 20};
    const std::vector<std::pair<int, std::vector<Row>>> expected = {
        {1, {own}},
        {4, {own, type(348), type(346)}},
        {7, {own, type(334)}},
        {8, {own, type(262, 1, 10), type(262, 19, 21), type(262, 47, 49)}},
    };
    OomedamaFC& hack = SelectIn<OomedamaFC>(OomedamaFCHouseBlock(), 5);
    for (const std::uint16_t floor : {5, 6}) {
        SCOPED_TRACE(floor);
        hack.housePop.dungeonType = 0;
        StartFloor(floor);
        for (const auto& [kind, lists] : expected) EXPECT_EQ(rows(*hack.housePop.GetTable(kind)), lists) << kind;
    }
}

}  // namespace
