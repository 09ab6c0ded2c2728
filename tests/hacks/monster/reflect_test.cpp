// Reflect against the simulated game, selected as the menu selects it,
// through the driver's tick and its per-object pass with scripted draws:
// the seals shields lose on new turns, the ability each monster draws, the
// statuses stored at the floor start, the reflector and the item tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "hack/item_pop_control.h"
#include "hacks/monster/reflect.h"
#include "items/original_item_shield.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

#include "item_table_edits.h"
#include "planted_status.h"

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::ObjRecordBuffer;
using game::ObjView;
using Bytes = std::vector<std::uint8_t>;

class ReflectTest : public sim::MonsterHackTest {
protected:
    static constexpr std::uint8_t kType = 16;
    static constexpr std::uint16_t kFloor = 5;

    // Reflect selected on floor 5 at turn 10, its floor start ticked.
    hacks::VeyraHackReflect& Play(const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType)) {
        hacks::VeyraHackReflect& hack = SelectIn<hacks::VeyraHackReflect>(spec, kFloor);
        DriverTick();
        return hack;
    }
};

// ---- Seals.

// `before` with its kind stamped, as the pass leaves a new item.
ObjRecordBuffer Stamped(ObjRecordBuffer before) {
    game::StampItemKind(ObjView(before), game::KindStamp::kFirst);
    return before;
}

// Seals 56, 53 and 65 leave shields on a new turn, every slot of them, the
// rest close up; kind 72, shields whose first slot is empty, shields without
// those seals and other items stay. On a tick of the same turn nothing is
// removed.
TEST_F(ReflectTest, ShieldsLoseThreeSealsOnNewTurns) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::vector<std::uint8_t> left;
    };
    const Case cases[] = {
        {"seal 65 twice and the others", 45, {65, 12, 65, 56, 53, 7}, {12, 7}},
        {"only removed seals", 79, {53, 56}, {}},
        {"a full shield", 44, {65, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 65}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                                       11, 13, 14, 15}},
        {"kind 72", 72, {65, 56}, {65, 56}},
        {"first slot empty", 45, {0, 65}, {0, 65}},
        {"no removed seal", 45, {12, 7}, {12, 7}},
        {"a weapon", 2, {65, 56}, {65, 56}},
        {"a bracelet", 85, {65}, {65}},
    };
    Play();
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes slots(16, 0);
        std::copy(c.seals.begin(), c.seals.end(), slots.begin());
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 16).Set(ItemRecord::kSealCount, static_cast<std::int64_t>(c.seals.size()));
        Mem().SetBytes(game.Record(kRecord) + ItemRecord::kSealIds.Offset(), slots);
        const ObjRecordBuffer placed = Stamped(ReadRecord());
        DriverTick();
        EXPECT_EQ(ReadRecord(), placed) << "same turn";

        ObjRecordBuffer expected = placed;
        if (c.left != c.seals) {
            const ObjView record(expected);
            Bytes left(16, 0);
            std::copy(c.left.begin(), c.left.end(), left.begin());
            std::copy(left.begin(), left.end(), record[ItemRecord::kSealIds].begin());
            record.Set(ItemRecord::kSealCount, static_cast<std::uint8_t>(c.left.size()));
            game::RebuildSealBits(record);
        }
        NewTurn(++turns);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// ---- The ability draw.

constexpr std::uint8_t kMagicBit = 0x02;
constexpr std::uint8_t kPhysicalBit = 0x04;
constexpr std::uint16_t kDrawnRoutine = 3338;
constexpr std::uint16_t kOwnRoutine = 0x1234;

// A new monster draws r(3); a family with a damaged routine of its own
// (every family of the synthetic data) but 132 draws again r(2), so it never
// takes the routine. Family 73 at level 2 and family 92 lose bit 0x04 of +103
// unless the draw that counts is 0.
TEST_F(ReflectTest, NewMonstersDrawOneAbility) {
    struct Case {
        std::uint16_t family, level;
        std::vector<int> draws;
        std::uint8_t bits = 0;
        std::uint16_t routine = kOwnRoutine;
        std::uint8_t flags103 = kPhysicalBit | 0x01;
        std::size_t drawsLeft = 0;
    };
    const Case cases[] = {
        {96, 1, {2, 0}, kMagicBit},
        {96, 1, {2, 5}, kPhysicalBit},
        {96, 1, {0, 1}, kPhysicalBit},
        {132, 1, {2, 9}, 0, kDrawnRoutine, kPhysicalBit | 0x01, 1},
        {132, 3, {3, 9}, kMagicBit, kOwnRoutine, kPhysicalBit | 0x01, 1},
        {73, 2, {1, 1}, kPhysicalBit, kOwnRoutine, 0x01},
        {73, 2, {2, 0}, kMagicBit},
        {73, 3, {1, 1}, kPhysicalBit},
        {92, 4, {0, 3}, kPhysicalBit, kOwnRoutine, 0x01},
        {92, 1, {0, 2}, kMagicBit},
        {72, 1, {2, 0}, 0, kOwnRoutine, kPhysicalBit | 0x01, 2},
        {133, 1, {2, 0}, 0, kOwnRoutine, kPhysicalBit | 0x01, 2},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " level " + std::to_string(c.level) + " draws " +
                     std::to_string(c.draws[0]) + ", " + std::to_string(c.draws[1]));
        PlaceMonster(c.family, c.level)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0)
            .Set(CharaRecord::kMove2, 0x08)
            .Set(CharaRecord::kRoutineWord478, kOwnRoutine)
            .Set(CharaRecord::kFlagByte103, kPhysicalBit | 0x01);
        ObjRecordBuffer expected = ReadRecord();
        const ObjView record(expected);
        record.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(0x08 | c.bits));
        record.Set(CharaRecord::kRoutineWord478, c.routine);
        record.Set(CharaRecord::kFlagByte103, c.flags103);
        record.Set(CharaRecord::kSpeciesAtCreation, c.family);
        record.Set(CharaRecord::kLevelAtCreation, static_cast<std::uint8_t>(c.level));
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// Routine words 0, 2320 and 2551 count as no damaged routine of the
// family's own: the first draw stands, so the routine can be drawn. Any
// other word draws again.
TEST_F(ReflectTest, DamagedRoutinesThatDoNotCountAsOwn) {
    struct Case {
        std::uint16_t pristineRoutine;
        std::uint16_t routine;
        std::size_t drawsLeft;
    };
    const Case cases[] = {{0, kDrawnRoutine, 1}, {2320, kDrawnRoutine, 1}, {2551, kDrawnRoutine, 1},
                          {2552, kOwnRoutine, 0}, {3172, kOwnRoutine, 0}};
    const int type = static_cast<int>(game::MonsterIdOfFamilyLevel(96, 1));
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("routine " + std::to_string(c.pristineRoutine));
        const sim::PlantedStatus planted(type, {{MonsterStatusRecord::kRoutine4, c.pristineRoutine}});
        PlaceMonster(96, 1)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0)
            .Set(CharaRecord::kMove2, 0)
            .Set(CharaRecord::kRoutineWord478, kOwnRoutine);
        DriverTick({2, 0});
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        const ObjRecordBuffer after = ReadRecord();
        const ConstObjView record(after);
        EXPECT_EQ(record[CharaRecord::kRoutineWord478], c.routine);
        EXPECT_EQ(record[CharaRecord::kMove2], c.routine == kDrawnRoutine ? 0 : kMagicBit);
    }
}

// Once stamped a monster keeps its ability, new turn or not; a change of
// level draws again. (A new turn's tick draws for the item tables too.)
TEST_F(ReflectTest, AbilityDrawnAgainOnlyAfterAChange) {
    Play();
    PlaceMonster(132, 1).Set(CharaRecord::kSpeciesAtCreation, 0).Set(CharaRecord::kLevelAtCreation, 0);
    DriverTick({2});
    EXPECT_EQ(ConstObjView(ReadRecord())[CharaRecord::kRoutineWord478], kDrawnRoutine);
    const ObjRecordBuffer drawn = ReadRecord();
    DriverTick({1});
    EXPECT_EQ(drawsLeft, 1u);
    NewTurn(11);
    EXPECT_EQ(ReadRecord(), drawn);

    game.Monster(kRecord, 132).Level(2);
    DriverTick({1});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(ConstObjView(ReadRecord())[CharaRecord::kMove2], kPhysicalBit);
}

// ---- The floor start.

// The natural abilities leave the statuses; family 92 at level 4 keeps its
// bit 0x80, family 132 takes the damaged routine of type 200.
TEST_F(ReflectTest, FloorStartStoresStatusesWithoutTheirAbilities) {
    struct Case {
        int type;
        std::uint8_t byte29 = 0;
        bool routineOf200 = false;
    };
    const Case cases[] = {{167}, {210}, {211}, {212}, {213, 0x80}, {298}, {299}, {300},
                          {326, 0, true}, {327, 0, true}, {328, 0, true}};
    Play();
    StartFloor(kFloor + 1);
    const game::MonsterStatusAll type200(game::Monster(200), game::DataSource::kPristine);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        game::MonsterStatusAll expected(game::Monster(c.type), game::DataSource::kPristine);
        ASSERT_NE(expected.kind, 0);
        if (c.routineOf200) {
            ASSERT_NE(expected.Status()[MonsterStatusRecord::kRoutine4], type200.Status()[MonsterStatusRecord::kRoutine4]);
            expected.Status().Set(MonsterStatusRecord::kRoutine4, type200.Status()[MonsterStatusRecord::kRoutine4]);
        } else {
            expected.Status().Set(MonsterStatusRecord::kByte29, c.byte29);
        }
        game::MonsterStatusAll inGame;
        Run([&] { inGame = game::MonsterStatusAll(game::Monster(c.type), game::DataSource::kGame); });
        EXPECT_EQ(inGame.statusRecord, expected.statusRecord);
    }
    // A type the table does not name keeps its abilities.
    game::MonsterStatusAll other;
    Run([&] { other = game::MonsterStatusAll(game::Monster(168), game::DataSource::kGame); });
    EXPECT_EQ(other.statusRecord, game::MonsterStatusAll(game::Monster(168), game::DataSource::kPristine).statusRecord);
}

// The reflector is kind 77 on every floor; shields 51 and 53 weigh 150 in
// the floor tables and 50 in the shops; shield 72 and the reflector come
// into the shield table, the normal shop and the shield shop.
TEST_F(ReflectTest, ReflectorAndItemTables) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    for (auto* tables : {&spec.items, &spec.shops}) {
        for (std::vector<sim::PopEntrySpec>& list : tables->lists) {
            for (const std::uint16_t kind : {51, 53, 52}) list.push_back({3, kind});
        }
    }
    hacks::VeyraHackReflect& hack = Play(spec);
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const hack::OriginalItemEntry& reflector = hack.OriginalItems()[0];
    EXPECT_NE(dynamic_cast<const items::OriginalItemShieldReflector*>(reflector.item.get()), nullptr);
    EXPECT_EQ(reflector.itemKind, 77);
    EXPECT_EQ(reflector.firstFloor, 1);
    EXPECT_EQ(reflector.lastFloor, 9999);

    Run(&hack::VeyraHack::SetItemPopControlData);
    hack::ItemPopControl defaults;
    Run([&] { defaults.LoadDefault(kType); });
    struct Added {
        int popType;
        std::uint16_t kind, weight;
    };
    const Added added[] = {{1, 72, 5}, {15, 72, 1}, {17, 72, 1}, {1, 77, 150}, {15, 77, 50}, {17, 77, 50}};
    int favoured = 0;
    sim::ExpectItemTablesEdited(
            hack.itemPop, defaults,
            [&](sim::ItemTable table, hack::PopData& entry) {
                if (entry.id == 51 || entry.id == 53) {
                    entry.popNumber = table == sim::ItemTable::kShop ? 50 : 150;
                    ++favoured;
                }
                return true;
            },
            [&](int popType) {
                std::vector<hack::PopData> appended;
                for (const Added& entry : added) {
                    if (entry.popType == popType) appended.push_back({1, 9999, entry.weight, entry.kind, 0, 0});
                }
                return appended;
            });
    EXPECT_GT(favoured, 0);
}

}  // namespace
